<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Color...</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Couleur...</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics file is damaged and has been set aside as &quot;%1&quot;.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Le fichier des statistiques est endommagé et a été mis de côté sous le nom « %1 ».</translation>
    </message>
    <message>
        <source>The statistics file is damaged and could not be set aside. It is left as it is, and the statistics of this run will not be saved.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Le fichier des statistiques est endommagé et n&apos;a pas pu être mis de côté. Il est laissé tel quel, et les statistiques de cette session ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>Unable to save the statistics.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossible d&apos;enregistrer les statistiques.</translation>
    </message>
</context>
<context>
    <name>dialogs::TAboutDialog</name>
    <message>
        <source>About</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Thank you</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Merci</translation>
    </message>
    <message>
        <source>Pikora for </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pikora pour </translation>
    </message>
    <message>
        <source>This software is based in part on the work of the Independent JPEG Group.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ce logiciel repose en partie sur les travaux de l&apos;Independent JPEG Group.</translation>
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
        <translation>Case vide</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Row:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>Column:</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Colonne :</translation>
    </message>
    <message>
        <source> Preview </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation> Aperçu </translation>
    </message>
    <message>
        <source>Position of Empty Space</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Position de la case vide</translation>
    </message>
    <message>
        <source>Number of Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nombre de pièces</translation>
    </message>
</context>
<context>
    <name>dialogs::THelpViewer</name>
    <message>
        <source>Back</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Pikora Help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Aide de Pikora</translation>
    </message>
    <message>
        <source>Contents</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The help file could not be opened.</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide.</translation>
    </message>
</context>
<context>
    <name>pictures::TCustomOpenDialog</name>
    <message>
        <source>All supported file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Tous les fichiers pris en charge</translation>
    </message>
    <message>
        <source>JPEG file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Fichier JPEG</translation>
    </message>
    <message>
        <source>Bitmap file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Fichier bitmap</translation>
    </message>
    <message>
        <source>PNG, GIF, WebP and TIFF file</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Fichier PNG, GIF, WebP et TIFF</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Aperçu de l&apos;image</translation>
    </message>
</context>
<context>
    <name>scores::StatisticsDialog</name>
    <message>
        <source>Picture</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Type</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Started</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Commencées</translation>
    </message>
    <message>
        <source>Finished</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Without help</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Sans aide</translation>
    </message>
    <message>
        <source>Best time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Average time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Average moves</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Coups en moyenne</translation>
    </message>
    <message>
        <source>Last played</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Taquin</translation>
    </message>
    <message>
        <source>Jigsaw</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Puzzle classique</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Do you really want to reset the statistics?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Voulez-vous vraiment réinitialiser les statistiques ?</translation>
    </message>
</context>
<context>
    <name>scores::TBestDialog</name>
    <message>
        <source>Best Times</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Name</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Time</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Do you really want to reset this high scores list?</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Voulez-vous vraiment effacer cette liste des meilleurs scores ?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>Best Times - Sliding Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Meilleurs temps - Taquin</translation>
    </message>
    <message>
        <source>Best Times - Jigsaw Puzzle</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>Meilleurs temps - Puzzle classique</translation>
    </message>
    <message>
        <source>(%1 pieces)</source>
        <translatorcomment>needs review by a native speaker</translatorcomment>
        <translation>(%1 pièces)</translation>
    </message>
</context>
</TS>
