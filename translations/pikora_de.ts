<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Farbe...</translation>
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
    <name>dialogs::THelpViewer</name>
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
</TS>
