<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Pikora, a picture puzzle game. FILE may be a BMP, JPEG, PNG, GIF, WebP or TIFF
picture, opened as Open image opens it, or a saved game (.pkr), loaded as Load
game loads it.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora, gra w układanie obrazków. FILE może być obrazem BMP, JPEG, PNG, GIF,
WebP lub TIFF, otwieranym jak przez „Otwórz obraz”, albo zapisaną grą (.pkr),
wczytywaną jak przez „Wczytaj grę”.</translation>
    </message>
    <message>
        <source>A picture or a saved game to start with.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Obraz lub zapisana gra na początek.</translation>
    </message>
    <message>
        <source>Only one FILE can be given.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Można podać tylko jeden FILE.</translation>
    </message>
    <message>
        <source>Try &apos;pikora --help&apos; for more information.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Więcej informacji: „pikora --help”.</translation>
    </message>
    <message>
        <source>no display found (set DISPLAY or WAYLAND_DISPLAY to play)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>nie znaleziono ekranu (ustaw DISPLAY lub WAYLAND_DISPLAY, aby grać)</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Elementy</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pasek na&amp;rzędzi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Scramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Wymieszaj</translation>
    </message>
    <message>
        <source>Scramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wymieszaj układankę</translation>
    </message>
    <message>
        <source>&amp;Unscramble</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Uporządkuj</translation>
    </message>
    <message>
        <source>Unscramble the puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ułóż układankę z powrotem</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Take back the last move</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Cofnij ostatni ruch</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Make the move taken back again</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ponów cofnięty ruch</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>Show which piece to move next</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż, który element przesunąć jako następny</translation>
    </message>
    <message>
        <source>Sol&amp;ve</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Rozwiąż</translation>
    </message>
    <message>
        <source>Let Pikora solve the puzzle; any key or click stops it</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora ułoży układankę; dowolny klawisz lub kliknięcie przerywa</translation>
    </message>
    <message>
        <source>&amp;Open image...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Otwórz obraz...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wkl&amp;ej ze schowka</translation>
    </message>
    <message>
        <source>Paste an image from clipboard</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wklej obraz ze schowka</translation>
    </message>
    <message>
        <source>&amp;Load game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wczy&amp;taj grę...</translation>
    </message>
    <message>
        <source>Load a saved game from hard disk</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wczytaj zapisaną grę z dysku</translation>
    </message>
    <message>
        <source>S&amp;ave game...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Zapisz grę...</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zapisz bieżącą grę</translation>
    </message>
    <message>
        <source>&amp;Best times...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Najlepsze czasy...</translation>
    </message>
    <message>
        <source>Display Best Times dialog box</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż okno najlepszych czasów</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit from this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zakończ ten program</translation>
    </message>
    <message>
        <source>&amp;3 x 3 (9 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;3 x 3 (9 elementów)</translation>
    </message>
    <message>
        <source>&amp;4 x 4 (16 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;4 x 4 (16 elementów)</translation>
    </message>
    <message>
        <source>&amp;5 x 5 (25 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;5 x 5 (25 elementów)</translation>
    </message>
    <message>
        <source>&amp;6 x 6 (36 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;6 x 6 (36 elementów)</translation>
    </message>
    <message>
        <source>&amp;7 x 7 (49 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;7 x 7 (49 elementów)</translation>
    </message>
    <message>
        <source>&amp;8 x 8 (64 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;8 x 8 (64 elementy)</translation>
    </message>
    <message>
        <source>&amp;9 x 9 (81 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;9 x 9 (81 elementów)</translation>
    </message>
    <message>
        <source>&amp;10 x 10 (100 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;10 x 10 (100 elementów)</translation>
    </message>
    <message>
        <source>&amp;A  11 x 11 (121 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;A  11 x 11 (121 elementów)</translation>
    </message>
    <message>
        <source>&amp;B  12 x 12 (144 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;B  12 x 12 (144 elementy)</translation>
    </message>
    <message>
        <source>&amp;C  13 x 13 (169 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;C  13 x 13 (169 elementów)</translation>
    </message>
    <message>
        <source>&amp;D  14 x 14 (196 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;D  14 x 14 (196 elementów)</translation>
    </message>
    <message>
        <source>&amp;E  15 x 15 (225 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;E  15 x 15 (225 elementów)</translation>
    </message>
    <message>
        <source>Create a puzzle with %1 pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Utwórz układankę z %1 elementów</translation>
    </message>
    <message>
        <source>Custom &amp;pieces...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Własna liczba elementów...</translation>
    </message>
    <message>
        <source>Change the number of pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zmień liczbę elementów</translation>
    </message>
    <message>
        <source>Set empty &amp;space...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ustaw &amp;puste pole...</translation>
    </message>
    <message>
        <source>Set the position of the empty space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ustaw położenie pustego pola</translation>
    </message>
    <message>
        <source>&amp;Sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Przesuwanka</translation>
    </message>
    <message>
        <source>Play with sliding puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Graj w przesuwankę</translation>
    </message>
    <message>
        <source>&amp;Jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Układanka</translation>
    </message>
    <message>
        <source>Play with jigsaw puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Graj w układankę</translation>
    </message>
    <message>
        <source>&amp;Alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Łamigłówka &amp;literowa</translation>
    </message>
    <message>
        <source>Play with alphabet puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Graj w łamigłówkę literową</translation>
    </message>
    <message>
        <source>&amp;Numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Łamigłówka &amp;cyfrowa</translation>
    </message>
    <message>
        <source>Play with numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Graj w łamigłówkę cyfrową</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Normalny</translation>
    </message>
    <message>
        <source>Resize the image to normal size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Przywróć normalny rozmiar obrazu</translation>
    </message>
    <message>
        <source>&amp;Fit in window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Dopasuj do okna</translation>
    </message>
    <message>
        <source>Resize the image so that it fits in the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dopasuj rozmiar obrazu do okna</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom out the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pomniejsz obraz</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom in the image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Powiększ obraz</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Po &amp;lewej</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the left of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pasek narzędzi jest wyświetlany z lewej strony okna</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>U &amp;góry</translation>
    </message>
    <message>
        <source>Toolbar is displayed at the top of the window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pasek narzędzi jest wyświetlany u góry okna</translation>
    </message>
    <message>
        <source>&amp;Floating</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Pływający</translation>
    </message>
    <message>
        <source>Toolbar is displayed in a floating window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pasek narzędzi jest wyświetlany w pływającym oknie</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Show or hide status bar</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż lub ukryj pasek stanu</translation>
    </message>
    <message>
        <source>Show f&amp;alse pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż &amp;błędne elementy</translation>
    </message>
    <message>
        <source>Mark or unmark the misplaced pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zaznacz lub odznacz źle ułożone elementy</translation>
    </message>
    <message>
        <source>Show &amp;thumbnail</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż &amp;miniaturę</translation>
    </message>
    <message>
        <source>Show or hide a window showing the whole image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż lub ukryj okno z całym obrazem</translation>
    </message>
    <message>
        <source>Set &amp;font...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Czcionka...</translation>
    </message>
    <message>
        <source>Set the font of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ustaw czcionkę łamigłówki literowej lub cyfrowej</translation>
    </message>
    <message>
        <source>Set &amp;pieces color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Kolor &amp;elementów...</translation>
    </message>
    <message>
        <source>Set the color of pieces of alphabet or numeric puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ustaw kolor elementów łamigłówki literowej lub cyfrowej</translation>
    </message>
    <message>
        <source>Set &amp;background color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Kolor &amp;tła...</translation>
    </message>
    <message>
        <source>Set the color of client window</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ustaw kolor tła okna</translation>
    </message>
    <message>
        <source>Add &amp;3D effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Efekt &amp;3D</translation>
    </message>
    <message>
        <source>Add or remove 3 dimension effect on each piece</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dodaj lub usuń efekt 3D na każdym elemencie</translation>
    </message>
    <message>
        <source>Show &amp;grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż &amp;siatkę</translation>
    </message>
    <message>
        <source>Show or hide the grid</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż lub ukryj siatkę</translation>
    </message>
    <message>
        <source>&amp;Sound on</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Dźwięk włączony</translation>
    </message>
    <message>
        <source>Turn on or turn off the sound effect</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Włącz lub wyłącz efekty dźwiękowe</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Spis treści pomocy</translation>
    </message>
    <message>
        <source>Display the contents of the help file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż spis treści pomocy</translation>
    </message>
    <message>
        <source>&amp;Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Strona &amp;WWW Pikory</translation>
    </message>
    <message>
        <source>Visit Pikora Web site</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Odwiedź stronę WWW Pikory</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Display some information about this program</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż informacje o programie</translation>
    </message>
    <message>
        <source>Pause &amp;game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>P&amp;auza</translation>
    </message>
    <message>
        <source>Pause the game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wstrzymaj grę</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Stat&amp;ystyki...</translation>
    </message>
    <message>
        <source>Show the statistics of the games played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pokaż statystyki rozegranych gier</translation>
    </message>
    <message>
        <source>Hide the &amp;clock</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Ukryj zegar</translation>
    </message>
    <message>
        <source>Hide the Timer bar&apos;s clock; it still runs</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ukryj zegar na pasku „Zegar”; czas jest nadal mierzony</translation>
    </message>
    <message>
        <source>Let the pieces glide into place</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Płynnie przesuwaj elementy na miejsce</translation>
    </message>
    <message>
        <source>Animate &amp;moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Animuj &amp;ruchy</translation>
    </message>
    <message>
        <source>Open a BMP, JPEG, PNG, GIF, WebP or TIFF picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Otwórz obraz BMP, JPEG, PNG, GIF, WebP lub TIFF</translation>
    </message>
</context>
<context>
    <name>Migration</name>
    <message>
        <source>The new version of Pikora uses a timer to track the high scores, instead of number of moves. Your current high scores now will be deleted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nowa wersja Pikory mierzy najlepsze wyniki zegarem zamiast liczbą ruchów. Dotychczasowe najlepsze wyniki zostaną teraz usunięte.</translation>
    </message>
    <message>
        <source>Pikora found the high scores lists of the previous version of Pikora. Do you want to use them in this new version?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora znalazła listy najlepszych wyników z poprzedniej wersji Pikory. Czy użyć ich w tej nowej wersji?</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>JPEG Library Error</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Błąd biblioteki JPEG</translation>
    </message>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można otworzyć %1.</translation>
    </message>
    <message>
        <source>This program does NOT support compressed BMP file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ten program NIE obsługuje skompresowanych plików BMP.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Kolor...</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Unable to save the game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można zapisać gry.</translation>
    </message>
    <message>
        <source>Unable to write to the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można zapisać do pliku.</translation>
    </message>
    <message>
        <source>Unable to read the file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>This is not a Pikora file.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>To nie jest plik Pikory.</translation>
    </message>
    <message>
        <source>This file may be corrupted.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ten plik może być uszkodzony.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics file is damaged and has been set aside as &quot;%1&quot;.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Plik statystyk jest uszkodzony i został odłożony jako „%1”.</translation>
    </message>
    <message>
        <source>The statistics file is damaged and could not be set aside. It is left as it is, and the statistics of this run will not be saved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Plik statystyk jest uszkodzony i nie udało się go odłożyć. Pozostaje bez zmian, a statystyki tej sesji nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>Unable to save the statistics.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można zapisać statystyk.</translation>
    </message>
</context>
<context>
    <name>TSevenGadget</name>
    <message>
        <source>Elapsed time %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Upłynęło %1</translation>
    </message>
</context>
<context>
    <name>app::FrameBars</name>
    <message>
        <source>Puzzle pieces: %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Elementy układanki: %1 x %2</translation>
    </message>
    <message>
        <source>Incorrect pieces: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Błędne elementy: %1</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ruchy: %1</translation>
    </message>
    <message>
        <source>Pikora</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora</translation>
    </message>
    <message>
        <source>Timer</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zegar</translation>
    </message>
</context>
<context>
    <name>app::Game</name>
    <message>
        <source>Unable to copy image from clipboard.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można skopiować obrazu ze schowka.</translation>
    </message>
</context>
<context>
    <name>app::HelpMenu</name>
    <message>
        <source>Unable to open %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można otworzyć %1.</translation>
    </message>
</context>
<context>
    <name>app::PausePanel</name>
    <message>
        <source>The game is paused. Press P or click to go on.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gra jest wstrzymana. Naciśnij P lub kliknij, aby kontynuować.</translation>
    </message>
</context>
<context>
    <name>app::TMyWindow</name>
    <message>
        <source>The folder %1 cannot be written: nothing will be kept this time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można zapisywać w folderze %1: tym razem nic nie zostanie zachowane.</translation>
    </message>
    <message>
        <source>The game in progress cannot be kept. Exit anyway?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Trwającej gry nie można zachować. Mimo to zakończyć?</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Układanka jest ułożona.</translation>
    </message>
    <message>
        <source>No best time is kept for a game played with Hint.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dla gry z użyciem Podpowiedzi najlepszy czas nie jest zapisywany.</translation>
    </message>
    <message>
        <source>Do you really want to exit Pikora?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Czy na pewno zakończyć Pikorę?</translation>
    </message>
    <message>
        <source>These pieces cannot be put in order from where they are.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Tych elementów nie da się ułożyć z obecnego położenia.</translation>
    </message>
    <message>
        <source>Congratulations. You solved the puzzle in </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gratulacje. Układanka ułożona w czasie: </translation>
    </message>
    <message>
        <source>%2d hour </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d godz. </translation>
    </message>
    <message>
        <source>%2d hours </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d godz. </translation>
    </message>
    <message>
        <source>%2d minute </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d min </translation>
    </message>
    <message>
        <source>%2d minutes </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d min </translation>
    </message>
    <message>
        <source>%2d second.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d s.</translation>
    </message>
    <message>
        <source>%2d seconds.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%2d s.</translation>
    </message>
    <message>
        <source> You have the best times. Please enter your name:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> To jeden z najlepszych czasów. Wpisz swoje imię:</translation>
    </message>
    <message>
        <source>Unable to save the best time.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można zapisać najlepszego czasu.</translation>
    </message>
    <message>
        <source>Pikora files (*.PKR)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pliki Pikory (*.PKR)</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wczytaj grę</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Unable to save the settings.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można zapisać ustawień.</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Pikora Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pomoc Pikory</translation>
    </message>
    <message>
        <source>Contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>The help file could not be opened.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nie można otworzyć pliku pomocy.</translation>
    </message>
</context>
<context>
    <name>dialogs::TAboutDialog</name>
    <message>
        <source>About</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Thank you</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dziękuję</translation>
    </message>
    <message>
        <source>Pikora for </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora dla </translation>
    </message>
    <message>
        <source>This software is based in part on the work of the Independent JPEG Group.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>To oprogramowanie jest częściowo oparte na pracy Independent JPEG Group.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>dialogs::TEmptyDialog</name>
    <message>
        <source>Set Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ustaw puste pole</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Row:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wiersz:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Kolumna:</translation>
    </message>
    <message>
        <source> Preview </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> Podgląd </translation>
    </message>
    <message>
        <source>Position of Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Położenie pustego pola</translation>
    </message>
    <message>
        <source>Number of Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Liczba elementów</translation>
    </message>
</context>
<context>
    <name>pictures::TCustomOpenDialog</name>
    <message>
        <source>All supported file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wszystkie obsługiwane pliki</translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Plik JPEG</translation>
    </message>
    <message>
        <source>Bitmap file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Plik mapy bitowej</translation>
    </message>
    <message>
        <source>PNG, GIF, WebP and TIFF file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Plik PNG, GIF, WebP i TIFF</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Podgląd obrazu</translation>
    </message>
</context>
<context>
    <name>scores::StatisticsDialog</name>
    <message>
        <source>Picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Started</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Rozpoczęte</translation>
    </message>
    <message>
        <source>Finished</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Without help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Bez pomocy</translation>
    </message>
    <message>
        <source>Best time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Average time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Średni czas</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Najmniej ruchów</translation>
    </message>
    <message>
        <source>Average moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Średnio ruchów</translation>
    </message>
    <message>
        <source>Last played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ostatnia gra</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Przesuwanka</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Układanka</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Wyczyść statystyki</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Czy na pewno wyczyścić statystyki?</translation>
    </message>
</context>
<context>
    <name>scores::TBestDialog</name>
    <message>
        <source>Best Times</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Wyczyść wyniki</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Do you really want to reset this high scores list?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Czy na pewno wyczyścić tę listę najlepszych wyników?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nazwa pliku: </translation>
    </message>
    <message>
        <source>Best Times - Sliding Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Najlepsze czasy - Przesuwanka</translation>
    </message>
    <message>
        <source>Best Times - Jigsaw Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Najlepsze czasy - Układanka</translation>
    </message>
    <message>
        <source>(%1 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>(elementy: %1)</translation>
    </message>
</context>
<context>
    <name>view::TPuzzle</name>
    <message>
        <source>Puzzle board, %1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Plansza układanki, %1 x %2</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Brak gry w toku.</translation>
    </message>
    <message>
        <source>Game in progress, incorrect pieces: %1.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Gra w toku, błędne elementy: %1.</translation>
    </message>
    <message>
        <source>Empty space at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Puste pole w wierszu %1, kolumnie %2.</translation>
    </message>
    <message>
        <source>Cursor at row %1, column %2.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Kursor w wierszu %1, kolumnie %2.</translation>
    </message>
    <message>
        <source>Select Game | Scramble or press &lt;F2&gt; to start a new game.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Wybierz Gra | Wymieszaj albo naciśnij &lt;F2&gt;, aby zacząć nową grę.</translation>
    </message>
</context>
</TS>
