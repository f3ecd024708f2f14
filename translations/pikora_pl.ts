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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics file is damaged and could not be set aside. It is left as it is, and the statistics of this run will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the statistics.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translation type="unfinished"></translation>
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
