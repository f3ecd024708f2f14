<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Pikora, a picture puzzle game. FILE may be a BMP, JPEG, PNG, GIF, WebP or TIFF
picture, opened as Open image opens it, or a saved game (.pkr), loaded as Load
game loads it.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora, un gioco di puzzle con le immagini. FILE può essere un&apos;immagine BMP,
JPEG, PNG, GIF, WebP o TIFF, aperta come con «Apri immagine», o una partita
salvata (.pkr), caricata come con «Carica partita».</translation>
    </message>
    <message>
        <source>A picture or a saved game to start with.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Un&apos;immagine o una partita salvata con cui iniziare.</translation>
    </message>
    <message>
        <source>Only one FILE can be given.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Si può indicare un solo FILE.</translation>
    </message>
    <message>
        <source>Try &apos;pikora --help&apos; for more information.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Usare «pikora --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>no display found (set DISPLAY or WAYLAND_DISPLAY to play)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>nessuno schermo trovato (impostare DISPLAY o WAYLAND_DISPLAY per giocare)</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Pezzi</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Barra degli s&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Mescola</translation>
    </message>
    <message>
        <source>Scramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mescola il puzzle</translation>
    </message>
    <message>
        <source>&amp;Unscramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Riordina</translation>
    </message>
    <message>
        <source>Unscramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Riordina il puzzle</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Annulla l&apos;ultima mossa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ri&amp;peti</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ripeti la mossa annullata</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Show which piece to move next</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra quale pezzo spostare ora</translation>
    </message>
    <message>
        <source>Sol&amp;ve</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ris&amp;olvi</translation>
    </message>
    <message>
        <source>Let Pikora solve the puzzle; any key or click stops it</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora risolve il puzzle; un tasto qualsiasi o un clic lo ferma</translation>
    </message>
    <message>
        <source>&amp;Open image...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Apri immagine...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Incolla dagli appunti</translation>
    </message>
    <message>
        <source>Paste an image from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Incolla un&apos;immagine dagli appunti</translation>
    </message>
    <message>
        <source>&amp;Load game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Carica partita...</translation>
    </message>
    <message>
        <source>Load a saved game from hard disk</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Carica una partita salvata dal disco</translation>
    </message>
    <message>
        <source>S&amp;ave game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Sal&amp;va partita...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Salva la partita in corso</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Migliori &amp;tempi...</translation>
    </message>
    <message>
        <source>Display Best Times dialog box</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra la finestra dei migliori tempi</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit from this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>&amp;3 x 3 (9 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;3 x 3 (9 pezzi)</translation>
    </message>
    <message>
        <source>&amp;4 x 4 (16 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;4 x 4 (16 pezzi)</translation>
    </message>
    <message>
        <source>&amp;5 x 5 (25 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;5 x 5 (25 pezzi)</translation>
    </message>
    <message>
        <source>&amp;6 x 6 (36 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;6 x 6 (36 pezzi)</translation>
    </message>
    <message>
        <source>&amp;7 x 7 (49 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;7 x 7 (49 pezzi)</translation>
    </message>
    <message>
        <source>&amp;8 x 8 (64 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;8 x 8 (64 pezzi)</translation>
    </message>
    <message>
        <source>&amp;9 x 9 (81 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;9 x 9 (81 pezzi)</translation>
    </message>
    <message>
        <source>&amp;10 x 10 (100 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;10 x 10 (100 pezzi)</translation>
    </message>
    <message>
        <source>&amp;A  11 x 11 (121 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;A  11 x 11 (121 pezzi)</translation>
    </message>
    <message>
        <source>&amp;B  12 x 12 (144 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;B  12 x 12 (144 pezzi)</translation>
    </message>
    <message>
        <source>&amp;C  13 x 13 (169 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;C  13 x 13 (169 pezzi)</translation>
    </message>
    <message>
        <source>&amp;D  14 x 14 (196 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;D  14 x 14 (196 pezzi)</translation>
    </message>
    <message>
        <source>&amp;E  15 x 15 (225 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;E  15 x 15 (225 pezzi)</translation>
    </message>
    <message>
        <source>Create a puzzle with %1 pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Crea un puzzle di %1 pezzi</translation>
    </message>
    <message>
        <source>Custom &amp;pieces...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Pezzi personalizzati...</translation>
    </message>
    <message>
        <source>Change the number of pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Cambia il numero di pezzi</translation>
    </message>
    <message>
        <source>Set empty &amp;space...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Imposta spazio &amp;vuoto...</translation>
    </message>
    <message>
        <source>Set the position of the empty space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Imposta la posizione dello spazio vuoto</translation>
    </message>
    <message>
        <source>&amp;Sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Puzzle &amp;scorrevole</translation>
    </message>
    <message>
        <source>Play with sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gioca con il puzzle scorrevole</translation>
    </message>
    <message>
        <source>&amp;Jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Puzzle a &amp;incastro</translation>
    </message>
    <message>
        <source>Play with jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gioca con il puzzle a incastro</translation>
    </message>
    <message>
        <source>&amp;Alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Puzzle &amp;alfabetico</translation>
    </message>
    <message>
        <source>Play with alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gioca con il puzzle alfabetico</translation>
    </message>
    <message>
        <source>&amp;Numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Puzzle &amp;numerico</translation>
    </message>
    <message>
        <source>Play with numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gioca con il puzzle numerico</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>Resize the image to normal size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Riporta l&apos;immagine alle dimensioni normali</translation>
    </message>
    <message>
        <source>&amp;Fit in window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Adatta alla finestra</translation>
    </message>
    <message>
        <source>Resize the image so that it fits in the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ridimensiona l&apos;immagine per adattarla alla finestra</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Zoom out the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Riduci l&apos;immagine</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom in the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ingrandisci l&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>A &amp;sinistra</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the left of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>La barra degli strumenti è mostrata a sinistra della finestra</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>In &amp;alto</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the top of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>La barra degli strumenti è mostrata in alto nella finestra</translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Mobile</translation>
    </message>
    <message>
        <source>Toolbar is displayed in a floating window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>La barra degli strumenti è mostrata in una finestra mobile</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <source>Show or hide status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra o nascondi la barra di stato</translation>
    </message>
    <message>
        <source>Show f&amp;alse pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra pezzi &amp;errati</translation>
    </message>
    <message>
        <source>Mark or unmark the misplaced pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Evidenzia o no i pezzi fuori posto</translation>
    </message>
    <message>
        <source>Show &amp;thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra &amp;miniatura</translation>
    </message>
    <message>
        <source>Show or hide a window showing the whole image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra o nascondi una finestra con l&apos;immagine intera</translation>
    </message>
    <message>
        <source>Set &amp;font...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Imposta &amp;carattere...</translation>
    </message>
    <message>
        <source>Set the font of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Imposta il carattere del puzzle alfabetico o numerico</translation>
    </message>
    <message>
        <source>Set &amp;pieces color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Colore dei &amp;pezzi...</translation>
    </message>
    <message>
        <source>Set the color of pieces of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Imposta il colore dei pezzi del puzzle alfabetico o numerico</translation>
    </message>
    <message>
        <source>Set &amp;background color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Colore di s&amp;fondo...</translation>
    </message>
    <message>
        <source>Set the color of client window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Imposta il colore di sfondo della finestra</translation>
    </message>
    <message>
        <source>Add &amp;3D effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Effetto &amp;3D</translation>
    </message>
    <message>
        <source>Add or remove 3 dimension effect on each piece</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Aggiungi o rimuovi l&apos;effetto 3D su ogni pezzo</translation>
    </message>
    <message>
        <source>Show &amp;grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra &amp;griglia</translation>
    </message>
    <message>
        <source>Show or hide the grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra o nascondi la griglia</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Suono attivo</translation>
    </message>
    <message>
        <source>Turn on or turn off the sound effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Attiva o disattiva gli effetti sonori</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Sommario della guida</translation>
    </message>
    <message>
        <source>Display the contents of the help file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra il sommario della guida</translation>
    </message>
    <message>
        <source>&amp;Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Sito &amp;web di Pikora</translation>
    </message>
    <message>
        <source>Visit Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Visita il sito web di Pikora</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Display some information about this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra informazioni su questo programma</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Pause the game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Metti in pausa la partita</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Statistic&amp;he...</translation>
    </message>
    <message>
        <source>Show the statistics of the games played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mostra le statistiche delle partite giocate</translation>
    </message>
    <message>
        <source>Hide the &amp;clock</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nascondi il &amp;cronometro</translation>
    </message>
    <message>
        <source>Hide the Timer bar&apos;s clock; it still runs</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nascondi l&apos;indicazione della barra «Cronometro»; il cronometro continua a correre</translation>
    </message>
    <message>
        <source>Let the pieces glide into place</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Fai scivolare i pezzi al loro posto</translation>
    </message>
    <message>
        <source>Animate &amp;moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>A&amp;nima le mosse</translation>
    </message>
    <message>
        <source>Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Apri un&apos;immagine BMP, JPEG, PNG, GIF, WebP o TIFF</translation>
    </message>
</context>
<context>
    <name>Migration</name>
    <message>
        <source>The new version of Pikora uses a timer to track the high scores, instead of number of moves. Your current high scores now will be deleted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>La nuova versione di Pikora misura i record con un cronometro invece che con il numero di mosse. I tuoi record attuali verranno ora cancellati.</translation>
    </message>
    <message>
        <source>Pikora found the high scores lists of the previous version of Pikora. Do you want to use them in this new version?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora ha trovato gli elenchi dei record della versione precedente di Pikora. Vuoi usarli in questa nuova versione?</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>JPEG Library Error</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Errore della libreria JPEG</translation>
    </message>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>This program does NOT support compressed BMP file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Questo programma NON supporta i file BMP compressi.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Colore...</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Unable to save the game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile salvare la partita.</translation>
    </message>
    <message>
        <source>Unable to write to the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile scrivere nel file.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>This is not a Pikora file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Questo non è un file di Pikora.</translation>
    </message>
    <message>
        <source>This file may be corrupted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Questo file potrebbe essere danneggiato.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics file is damaged and has been set aside as &quot;%1&quot;.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Il file delle statistiche è danneggiato ed è stato messo da parte come «%1».</translation>
    </message>
    <message>
        <source>The statistics file is damaged and could not be set aside. It is left as it is, and the statistics of this run will not be saved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Il file delle statistiche è danneggiato e non è stato possibile metterlo da parte. Viene lasciato com&apos;è e le statistiche di questa sessione non verranno salvate.</translation>
    </message>
    <message>
        <source>Unable to save the statistics.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile salvare le statistiche.</translation>
    </message>
</context>
<context>
    <name>TSevenGadget</name>
    <message>
        <source>Elapsed time %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Tempo trascorso %1</translation>
    </message>
</context>
<context>
    <name>app::FrameBars</name>
    <message>
        <source>Puzzle pieces: %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pezzi del puzzle: %1 x %2</translation>
    </message>
    <message>
        <source>Incorrect pieces: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pezzi errati: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mosse: %1</translation>
    </message>
    <message>
        <source>Pikora</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora</translation>
    </message>
    <message>
        <source>Timer</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Cronometro</translation>
    </message>
</context>
<context>
    <name>app::Game</name>
    <message>
        <source>Unable to copy image from clipboard.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile copiare l&apos;immagine dagli appunti.</translation>
    </message>
</context>
<context>
    <name>app::HelpMenu</name>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile aprire %1.</translation>
    </message>
</context>
<context>
    <name>app::PausePanel</name>
    <message>
        <source>The game is paused. Press P or click to go on.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>La partita è in pausa. Premi P o fai clic per continuare.</translation>
    </message>
</context>
<context>
    <name>app::TMyWindow</name>
    <message>
        <source>The folder %1 cannot be written: nothing will be kept this time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile scrivere nella cartella %1: questa volta non verrà conservato nulla.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept. Exit anyway?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>La partita in corso non può essere conservata. Uscire comunque?</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Il puzzle è risolto.</translation>
    </message>
    <message>
        <source>No best time is kept for a game played with Hint.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Per una partita giocata con Suggerimento non viene registrato il miglior tempo.</translation>
    </message>
    <message>
        <source>Do you really want to exit Pikora?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Vuoi davvero uscire da Pikora?</translation>
    </message>
    <message>
        <source>These pieces cannot be put in order from where they are.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Questi pezzi non possono essere riordinati dalla posizione in cui sono.</translation>
    </message>
    <message>
        <source>Congratulations. You solved the puzzle in </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Congratulazioni. Hai risolto il puzzle in </translation>
    </message>
    <message>
        <source>%2d hour </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d ora </translation>
    </message>
    <message>
        <source>%2d hours </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d ore </translation>
    </message>
    <message>
        <source>%2d minute </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d minuto </translation>
    </message>
    <message>
        <source>%2d minutes </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d minuti </translation>
    </message>
    <message>
        <source>%2d second.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d secondo.</translation>
    </message>
    <message>
        <source>%2d seconds.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d secondi.</translation>
    </message>
    <message>
        <source> You have the best times. Please enter your name:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> Hai ottenuto uno dei migliori tempi. Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>Unable to save the best time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile salvare il miglior tempo.</translation>
    </message>
    <message>
        <source>Pikora files (*.PKR)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>File di Pikora (*.PKR)</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Unable to save the settings.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Miniatura</translation>
    </message>
</context>
<context>
    <name>dialogs::HelpViewer</name>
    <message>
        <source>Back</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Pikora Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Guida di Pikora</translation>
    </message>
    <message>
        <source>Contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>The help file could not be opened.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossibile aprire il file della guida.</translation>
    </message>
</context>
<context>
    <name>dialogs::TAboutDialog</name>
    <message>
        <source>About</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Thank you</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Grazie</translation>
    </message>
    <message>
        <source>Pikora for </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora per </translation>
    </message>
    <message>
        <source>This software is based in part on the work of the Independent JPEG Group.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Questo software si basa in parte sul lavoro dell&apos;Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>dialogs::TEmptyDialog</name>
    <message>
        <source>Set Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spazio vuoto</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Row:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Colonna:</translation>
    </message>
    <message>
        <source> Preview </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> Anteprima </translation>
    </message>
    <message>
        <source>Position of Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Posizione dello spazio vuoto</translation>
    </message>
    <message>
        <source>Number of Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Numero di pezzi</translation>
    </message>
</context>
<context>
    <name>pictures::TCustomOpenDialog</name>
    <message>
        <source>All supported file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Tutti i file supportati</translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>File JPEG</translation>
    </message>
    <message>
        <source>Bitmap file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>File bitmap</translation>
    </message>
    <message>
        <source>PNG, GIF, WebP and TIFF file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>File PNG, GIF, WebP e TIFF</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Anteprima dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>scores::StatisticsDialog</name>
    <message>
        <source>Picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Started</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Iniziate</translation>
    </message>
    <message>
        <source>Finished</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Completate</translation>
    </message>
    <message>
        <source>Without help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Senza aiuto</translation>
    </message>
    <message>
        <source>Best time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Miglior tempo</translation>
    </message>
    <message>
        <source>Average time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Tempo medio</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Meno mosse</translation>
    </message>
    <message>
        <source>Average moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mosse in media</translation>
    </message>
    <message>
        <source>Last played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Scorrevole</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>A incastro</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Azzera statistiche</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Vuoi davvero azzerare le statistiche?</translation>
    </message>
</context>
<context>
    <name>scores::TBestDialog</name>
    <message>
        <source>Best Times</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>A&amp;zzera record</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Do you really want to reset this high scores list?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Vuoi davvero azzerare questo elenco dei record?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nome del file: </translation>
    </message>
    <message>
        <source>Best Times - Sliding Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Migliori tempi - Puzzle scorrevole</translation>
    </message>
    <message>
        <source>Best Times - Jigsaw Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Migliori tempi - Puzzle a incastro</translation>
    </message>
    <message>
        <source>(%1 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>(%1 pezzi)</translation>
    </message>
</context>
<context>
    <name>view::TPuzzle</name>
    <message>
        <source>Puzzle board, %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Tavola del puzzle, %1 x %2</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nessuna partita in corso.</translation>
    </message>
    <message>
        <source>Game in progress, incorrect pieces: %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Partita in corso, pezzi sbagliati: %1.</translation>
    </message>
    <message>
        <source>Empty space at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spazio vuoto alla riga %1, colonna %2.</translation>
    </message>
    <message>
        <source>Cursor at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Cursore alla riga %1, colonna %2.</translation>
    </message>
    <message>
        <source>Select Game | Scramble or press &lt;F2&gt; to start a new game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Scegli Gioco | Mescola o premi &lt;F2&gt; per iniziare una nuova partita.</translation>
    </message>
</context>
</TS>
