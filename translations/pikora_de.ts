<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Pikora, a picture puzzle game. FILE may be a BMP, JPEG, PNG, GIF, WebP or TIFF
picture, opened as Open image opens it, or a saved game (.pkr), loaded as Load
game loads it.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora, ein Bilderpuzzlespiel. FILE kann ein BMP-, JPEG-, PNG-, GIF-, WebP-
oder TIFF-Bild sein, das wie mit „Bild öffnen“ geöffnet wird, oder ein
gespeichertes Spiel (.pkr), das wie mit „Spiel laden“ geladen wird.</translation>
    </message>
    <message>
        <source>A picture or a saved game to start with.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ein Bild oder ein gespeichertes Spiel, mit dem begonnen wird.</translation>
    </message>
    <message>
        <source>Only one FILE can be given.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Es kann nur eine FILE angegeben werden.</translation>
    </message>
    <message>
        <source>Try &apos;pikora --help&apos; for more information.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mehr dazu mit „pikora --help“.</translation>
    </message>
    <message>
        <source>no display found (set DISPLAY or WAYLAND_DISPLAY to play)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>kein Bildschirm gefunden (DISPLAY oder WAYLAND_DISPLAY setzen, um zu spielen)</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Teile</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>T&amp;yp</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Mischen</translation>
    </message>
    <message>
        <source>Scramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Puzzle mischen</translation>
    </message>
    <message>
        <source>&amp;Unscramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Ordnen</translation>
    </message>
    <message>
        <source>Unscramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Puzzle wieder ordnen</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Den zurückgenommenen Zug erneut ausführen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show which piece to move next</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zeigen, welches Teil als Nächstes zu bewegen ist</translation>
    </message>
    <message>
        <source>Sol&amp;ve</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>Let Pikora solve the puzzle; any key or click stops it</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora löst das Puzzle; eine beliebige Taste oder ein Klick hält es an</translation>
    </message>
    <message>
        <source>&amp;Open image...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Bild öffnen...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Aus &amp;Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste an image from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ein Bild aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Load game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spiel l&amp;aden...</translation>
    </message>
    <message>
        <source>Load a saved game from hard disk</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ein gespeichertes Spiel von der Festplatte laden</translation>
    </message>
    <message>
        <source>S&amp;ave game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spiel &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das laufende Spiel speichern</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bestze&amp;iten...</translation>
    </message>
    <message>
        <source>Display Best Times dialog box</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Fenster mit den Bestzeiten anzeigen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Exit from this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;3 x 3 (9 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;3 x 3 (9 Teile)</translation>
    </message>
    <message>
        <source>&amp;4 x 4 (16 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;4 x 4 (16 Teile)</translation>
    </message>
    <message>
        <source>&amp;5 x 5 (25 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;5 x 5 (25 Teile)</translation>
    </message>
    <message>
        <source>&amp;6 x 6 (36 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;6 x 6 (36 Teile)</translation>
    </message>
    <message>
        <source>&amp;7 x 7 (49 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;7 x 7 (49 Teile)</translation>
    </message>
    <message>
        <source>&amp;8 x 8 (64 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;8 x 8 (64 Teile)</translation>
    </message>
    <message>
        <source>&amp;9 x 9 (81 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;9 x 9 (81 Teile)</translation>
    </message>
    <message>
        <source>&amp;10 x 10 (100 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;10 x 10 (100 Teile)</translation>
    </message>
    <message>
        <source>&amp;A  11 x 11 (121 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;A  11 x 11 (121 Teile)</translation>
    </message>
    <message>
        <source>&amp;B  12 x 12 (144 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;B  12 x 12 (144 Teile)</translation>
    </message>
    <message>
        <source>&amp;C  13 x 13 (169 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;C  13 x 13 (169 Teile)</translation>
    </message>
    <message>
        <source>&amp;D  14 x 14 (196 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;D  14 x 14 (196 Teile)</translation>
    </message>
    <message>
        <source>&amp;E  15 x 15 (225 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;E  15 x 15 (225 Teile)</translation>
    </message>
    <message>
        <source>Create a puzzle with %1 pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ein Puzzle mit %1 Teilen erstellen</translation>
    </message>
    <message>
        <source>Custom &amp;pieces...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Eigene &amp;Teilezahl...</translation>
    </message>
    <message>
        <source>Change the number of pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Anzahl der Teile ändern</translation>
    </message>
    <message>
        <source>Set empty &amp;space...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Leerfeld festlegen...</translation>
    </message>
    <message>
        <source>Set the position of the empty space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Lage des leeren Feldes festlegen</translation>
    </message>
    <message>
        <source>&amp;Sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Schiebepuzzle</translation>
    </message>
    <message>
        <source>Play with sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mit dem Schiebepuzzle spielen</translation>
    </message>
    <message>
        <source>&amp;Jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Legepuzzle</translation>
    </message>
    <message>
        <source>Play with jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mit dem Legepuzzle spielen</translation>
    </message>
    <message>
        <source>&amp;Alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Buchstabenpuzzle</translation>
    </message>
    <message>
        <source>Play with alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mit dem Buchstabenpuzzle spielen</translation>
    </message>
    <message>
        <source>&amp;Numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Zahlenpuzzle</translation>
    </message>
    <message>
        <source>Play with numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Mit dem Zahlenpuzzle spielen</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Resize the image to normal size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Bild in normaler Größe zeigen</translation>
    </message>
    <message>
        <source>&amp;Fit in window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Resize the image so that it fits in the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Bild an die Größe des Fensters anpassen</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom out the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Bild verkleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Bild vergrößern</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the left of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Werkzeugleiste wird links im Fenster angezeigt</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the top of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Werkzeugleiste wird oben im Fenster angezeigt</translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Schwebend</translation>
    </message>
    <message>
        <source>Toolbar is displayed in a floating window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Werkzeugleiste wird in einem schwebenden Fenster angezeigt</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Statusleiste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Show f&amp;alse pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Falsche Teile zeigen</translation>
    </message>
    <message>
        <source>Mark or unmark the misplaced pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Markierung falsch liegender Teile ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Show &amp;thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Miniaturbild zeigen</translation>
    </message>
    <message>
        <source>Show or hide a window showing the whole image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ein Fenster mit dem ganzen Bild zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Set &amp;font...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>Set the font of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Schriftart für Buchstaben- und Zahlenpuzzle festlegen</translation>
    </message>
    <message>
        <source>Set &amp;pieces color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Teilefarbe...</translation>
    </message>
    <message>
        <source>Set the color of pieces of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Farbe der Teile für Buchstaben- und Zahlenpuzzle festlegen</translation>
    </message>
    <message>
        <source>Set &amp;background color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>Set the color of client window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Hintergrundfarbe des Fensters festlegen</translation>
    </message>
    <message>
        <source>Add &amp;3D effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;3D-Effekt</translation>
    </message>
    <message>
        <source>Add or remove 3 dimension effect on each piece</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Den 3D-Effekt auf jedem Teil ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Show &amp;grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Gitter zeigen</translation>
    </message>
    <message>
        <source>Show or hide the grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Gitter zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>T&amp;on an</translation>
    </message>
    <message>
        <source>Turn on or turn off the sound effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Toneffekte ein- oder ausschalten</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>Display the contents of the help file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Inhaltsverzeichnis der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Pikora-Webseite</translation>
    </message>
    <message>
        <source>Visit Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Webseite von Pikora besuchen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Display some information about this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Informationen über dieses Programm anzeigen</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spiel an&amp;halten</translation>
    </message>
    <message>
        <source>Pause the game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Spiel anhalten</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Statisti&amp;k...</translation>
    </message>
    <message>
        <source>Show the statistics of the games played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Statistik der gespielten Spiele anzeigen</translation>
    </message>
    <message>
        <source>Hide the &amp;clock</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Uhr ausblenden</translation>
    </message>
    <message>
        <source>Hide the Timer bar&apos;s clock; it still runs</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Anzeige der Leiste „Uhr“ ausblenden; die Uhr läuft weiter</translation>
    </message>
    <message>
        <source>Let the pieces glide into place</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Teile an ihren Platz gleiten lassen</translation>
    </message>
    <message>
        <source>Animate &amp;moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Züge a&amp;nimieren</translation>
    </message>
    <message>
        <source>Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ein BMP-, JPEG-, PNG-, GIF-, WebP- oder TIFF-Bild öffnen</translation>
    </message>
</context>
<context>
    <name>Migration</name>
    <message>
        <source>The new version of Pikora uses a timer to track the high scores, instead of number of moves. Your current high scores now will be deleted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die neue Version von Pikora misst die Bestleistungen mit einer Uhr statt mit der Anzahl der Züge. Ihre bisherigen Bestleistungen werden jetzt gelöscht.</translation>
    </message>
    <message>
        <source>Pikora found the high scores lists of the previous version of Pikora. Do you want to use them in this new version?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora hat die Bestenlisten der vorigen Version von Pikora gefunden. Möchten Sie sie in dieser neuen Version verwenden?</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>JPEG Library Error</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Fehler der JPEG-Bibliothek</translation>
    </message>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This program does NOT support compressed BMP file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dieses Programm unterstützt KEINE komprimierten BMP-Dateien.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Farbe...</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Unable to save the game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Spiel kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to write to the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>In die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This is not a Pikora file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dies ist keine Pikora-Datei.</translation>
    </message>
    <message>
        <source>This file may be corrupted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Diese Datei ist möglicherweise beschädigt.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics file is damaged and has been set aside as &quot;%1&quot;.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Statistikdatei ist beschädigt und wurde als „%1“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>The statistics file is damaged and could not be set aside. It is left as it is, and the statistics of this run will not be saved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Statistikdatei ist beschädigt und konnte nicht beiseitegelegt werden. Sie bleibt, wie sie ist, und die Statistik dieser Sitzung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Unable to save the statistics.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Statistik kann nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TSevenGadget</name>
    <message>
        <source>Elapsed time %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Verstrichene Zeit %1</translation>
    </message>
</context>
<context>
    <name>app::FrameBars</name>
    <message>
        <source>Puzzle pieces: %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Puzzleteile: %1 x %2</translation>
    </message>
    <message>
        <source>Incorrect pieces: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Falsche Teile: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Pikora</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora</translation>
    </message>
    <message>
        <source>Timer</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>app::Game</name>
    <message>
        <source>Unable to copy image from clipboard.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Bild kann nicht aus der Zwischenablage übernommen werden.</translation>
    </message>
</context>
<context>
    <name>app::HelpMenu</name>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>app::PausePanel</name>
    <message>
        <source>The game is paused. Press P or click to go on.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Spiel ist angehalten. Drücken Sie P oder klicken Sie, um weiterzuspielen.</translation>
    </message>
</context>
<context>
    <name>app::TMyWindow</name>
    <message>
        <source>The folder %1 cannot be written: nothing will be kept this time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>In den Ordner %1 kann nicht geschrieben werden: Diesmal wird nichts aufbewahrt.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept. Exit anyway?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das laufende Spiel kann nicht aufbewahrt werden. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Das Puzzle ist gelöst.</translation>
    </message>
    <message>
        <source>No best time is kept for a game played with Hint.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Für ein Spiel mit Tipp wird keine Bestzeit gespeichert.</translation>
    </message>
    <message>
        <source>Do you really want to exit Pikora?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Möchten Sie Pikora wirklich beenden?</translation>
    </message>
    <message>
        <source>These pieces cannot be put in order from where they are.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Diese Teile lassen sich von ihrer jetzigen Lage aus nicht ordnen.</translation>
    </message>
    <message>
        <source>Congratulations. You solved the puzzle in </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Herzlichen Glückwunsch. Ihre Zeit für das Puzzle: </translation>
    </message>
    <message>
        <source>%2d hour </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d Stunde </translation>
    </message>
    <message>
        <source>%2d hours </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d Stunden </translation>
    </message>
    <message>
        <source>%2d minute </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d Minute </translation>
    </message>
    <message>
        <source>%2d minutes </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d Minuten </translation>
    </message>
    <message>
        <source>%2d second.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d Sekunde.</translation>
    </message>
    <message>
        <source>%2d seconds.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d Sekunden.</translation>
    </message>
    <message>
        <source> You have the best times. Please enter your name:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> Sie haben eine Bestzeit erreicht. Bitte geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>Unable to save the best time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Bestzeit kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Pikora files (*.PKR)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora-Dateien (*.PKR)</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Unable to save the settings.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Einstellungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Miniaturbild</translation>
    </message>
</context>
<context>
    <name>dialogs::HelpViewer</name>
    <message>
        <source>Back</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pikora Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The help file could not be opened.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Die Hilfedatei konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>dialogs::TAboutDialog</name>
    <message>
        <source>About</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Über Pikora</translation>
    </message>
    <message>
        <source>Thank you</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Danke</translation>
    </message>
    <message>
        <source>Pikora for </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora für </translation>
    </message>
    <message>
        <source>This software is based in part on the work of the Independent JPEG Group.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Diese Software beruht zum Teil auf der Arbeit der Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>dialogs::TEmptyDialog</name>
    <message>
        <source>Set Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Leerfeld festlegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Row:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spalte:</translation>
    </message>
    <message>
        <source> Preview </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> Vorschau </translation>
    </message>
    <message>
        <source>Position of Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Lage des Leerfelds</translation>
    </message>
    <message>
        <source>Number of Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Anzahl der Teile</translation>
    </message>
</context>
<context>
    <name>pictures::TCustomOpenDialog</name>
    <message>
        <source>All supported file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Alle unterstützten Dateien</translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>JPEG-Datei</translation>
    </message>
    <message>
        <source>Bitmap file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bitmap-Datei</translation>
    </message>
    <message>
        <source>PNG, GIF, WebP and TIFF file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>PNG-, GIF-, WebP- und TIFF-Datei</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bildvorschau</translation>
    </message>
</context>
<context>
    <name>scores::StatisticsDialog</name>
    <message>
        <source>Picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Started</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Without help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <source>Best time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Average time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Durchschnittszeit</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Average moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Züge im Schnitt</translation>
    </message>
    <message>
        <source>Last played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Schiebepuzzle</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Legepuzzle</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Statistik &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Möchten Sie die Statistik wirklich zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>scores::TBestDialog</name>
    <message>
        <source>Best Times</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Do you really want to reset this high scores list?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Möchten Sie diese Bestenliste wirklich löschen?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>Best Times - Sliding Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bestzeiten - Schiebepuzzle</translation>
    </message>
    <message>
        <source>Best Times - Jigsaw Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bestzeiten - Legepuzzle</translation>
    </message>
    <message>
        <source>(%1 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>(%1 Teile)</translation>
    </message>
</context>
<context>
    <name>view::TPuzzle</name>
    <message>
        <source>Puzzle board, %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spielfeld, %1 x %2</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Kein Spiel im Gange.</translation>
    </message>
    <message>
        <source>Game in progress, incorrect pieces: %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spiel im Gange, falsche Teile: %1.</translation>
    </message>
    <message>
        <source>Empty space at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Leeres Feld in Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>Cursor at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Cursor in Zeile %1, Spalte %2.</translation>
    </message>
    <message>
        <source>Select Game | Scramble or press &lt;F2&gt; to start a new game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wählen Sie Spiel | Mischen oder drücken Sie &lt;F2&gt;, um ein neues Spiel zu beginnen.</translation>
    </message>
</context>
</TS>
