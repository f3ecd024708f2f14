<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Kolor...</translation>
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
    <name>dialogs::THelpViewer</name>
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
</TS>
