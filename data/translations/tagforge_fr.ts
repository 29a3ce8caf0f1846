<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>tagforge::Advice</name>
    <message>
        <source>Add your user to the &apos;dialout&apos; group, then log in again.</source>
        <translation>Ajoutez votre utilisateur au groupe &apos;dialout&apos;, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Close any other program that is using the printer.</source>
        <translation>Fermez tout autre programme qui utilise l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Plug the printer in and switch it on, or check the port name.</source>
        <translation>Branchez l&apos;imprimante et allumez-la, ou vérifiez le nom du port.</translation>
    </message>
    <message>
        <source>Check the port name and the USB cable.</source>
        <translation>Vérifiez le nom du port et le câble USB.</translation>
    </message>
    <message>
        <source>Enter the address as six pairs of hex digits joined by colons.</source>
        <translation>Saisissez l&apos;adresse sous la forme de six paires de chiffres hexadécimaux séparées par des deux-points.</translation>
    </message>
    <message>
        <source>This computer has no Bluetooth, or it is switched off.</source>
        <translation>Cet ordinateur n&apos;a pas de Bluetooth, ou il est désactivé.</translation>
    </message>
    <message>
        <source>Pair the printer in your system&apos;s Bluetooth settings first.</source>
        <translation>Appairez d&apos;abord l&apos;imprimante dans les réglages Bluetooth de votre système.</translation>
    </message>
    <message>
        <source>Switch the printer off and on again, then print again.</source>
        <translation>Éteignez et rallumez l&apos;imprimante, puis imprimez à nouveau.</translation>
    </message>
    <message>
        <source>Check that the printer is on and in reach, then print again.</source>
        <translation>Vérifiez que l&apos;imprimante est allumée et à portée, puis imprimez à nouveau.</translation>
    </message>
    <message>
        <source>Check the printer&apos;s connection, then try again.</source>
        <translation>Vérifiez la connexion de l&apos;imprimante, puis réessayez.</translation>
    </message>
    <message>
        <source>Is the printer switched on and is this its address?</source>
        <translation>L&apos;imprimante est-elle allumée et est-ce bien son adresse&#xa0;?</translation>
    </message>
    <message>
        <source>Check that a label roll is loaded and the lid is closed, then print again.</source>
        <translation>Vérifiez qu&apos;un rouleau d&apos;étiquettes est en place et que le capot est fermé, puis imprimez à nouveau.</translation>
    </message>
    <message>
        <source>Check the label roll and the lid.</source>
        <translation>Vérifiez le rouleau d&apos;étiquettes et le capot.</translation>
    </message>
    <message>
        <source>Check the label roll and the lid, then print again.</source>
        <translation>Vérifiez le rouleau d&apos;étiquettes et le capot, puis imprimez à nouveau.</translation>
    </message>
    <message>
        <source>Check that the chosen model is this printer&apos;s model.</source>
        <translation>Vérifiez que le modèle choisi est bien celui de cette imprimante.</translation>
    </message>
    <message>
        <source>Wait until the printer is idle, then switch it off and on again.</source>
        <translation>Attendez que l&apos;imprimante soit inactive, puis éteignez-la et rallumez-la.</translation>
    </message>
    <message>
        <source>Plug the printer in by USB and switch it on.</source>
        <translation>Branchez l&apos;imprimante en USB et allumez-la.</translation>
    </message>
    <message>
        <source>Enter the printer&apos;s port as its address.</source>
        <translation>Saisissez le port de l&apos;imprimante comme adresse.</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Choisissez parmi %1.</translation>
    </message>
    <message>
        <source>Choose a narrower label or the printer model that takes it.</source>
        <translation>Choisissez une étiquette moins large ou le modèle d&apos;imprimante qui l&apos;accepte.</translation>
    </message>
</context>
<context>
    <name>tagforge::BatchController</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Enregistrer en PNG</translation>
    </message>
    <message>
        <source>This writes %1 PNG files, one per row. Write them all?</source>
        <translation>Cela va écrire %1 fichiers PNG, un par ligne. Les écrire tous&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation>Aucune donnée associée</translation>
    </message>
    <message>
        <source>Running number from %1, step %2</source>
        <translation>Numérotation à partir de %1, pas de %2</translation>
    </message>
    <message>
        <source>Data of a kind this version does not read</source>
        <translation>Données d&apos;un type que cette version ne sait pas lire</translation>
    </message>
    <message>
        <source>Data not loaded: %1</source>
        <translation>Données non chargées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Data not loaded</source>
        <translation>Données non chargées</translation>
    </message>
    <message>
        <source>Attach CSV data</source>
        <translation>Associer des données CSV</translation>
    </message>
    <message>
        <source>CSV data (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Données CSV (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot attach data</source>
        <translation>Impossible d&apos;associer les données</translation>
    </message>
    <message>
        <source>Attach Data</source>
        <translation>Associer des données</translation>
    </message>
    <message>
        <source>Attached %1 (%2)</source>
        <translation>%1 associé (%2)</translation>
    </message>
    <message>
        <source>Attach running number</source>
        <translation>Associer une numérotation</translation>
    </message>
    <message>
        <source>Replace the CSV data &quot;%1&quot; with a running number?</source>
        <translation>Remplacer les données CSV «&#xa0;%1&#xa0;» par une numérotation&#xa0;?</translation>
    </message>
    <message>
        <source>Attach Running Number</source>
        <translation>Associer une numérotation</translation>
    </message>
    <message>
        <source>Detach Data</source>
        <translation>Dissocier les données</translation>
    </message>
    <message>
        <source> · row %1 of %2</source>
        <translation> · ligne %1 sur %2</translation>
    </message>
    <message>
        <source>Preparing %1…</source>
        <translation>Préparation de %1…</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>Impossible d&apos;imprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print which labels? The data has %1.</source>
        <translation>Quelles étiquettes imprimer&#xa0;? Les données comptent %1.</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>Cette ligne</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Toutes les lignes</translation>
    </message>
    <message>
        <source>Rows…</source>
        <translation>Lignes…</translation>
    </message>
    <message>
        <source>Print rows</source>
        <translation>Imprimer des lignes</translation>
    </message>
    <message>
        <source>Rows to print, like 2-5,9 (1 to %1):</source>
        <translation>Lignes à imprimer, par ex. 2-5,9 (1 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Lignes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Save one PNG per row? The data has %1.</source>
        <translation>Enregistrer un PNG par ligne&#xa0;? Les données comptent %1.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation>Enregistrer l&apos;étiquette en PNG</translation>
    </message>
    <message>
        <source>Save labels as PNGs</source>
        <translation>Enregistrer les étiquettes en PNG</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Saved %1 PNGs: %2 … %3</source>
        <translation>%1 PNG enregistrés&#xa0;: %2 … %3</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasRuler</name>
    <message>
        <source>Horizontal ruler, millimetres</source>
        <translation>Règle horizontale, millimètres</translation>
    </message>
    <message>
        <source>Vertical ruler, millimetres</source>
        <translation>Règle verticale, millimètres</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasStage</name>
    <message>
        <source>Feed direction: the label leaves the printer left edge first</source>
        <translation>Sens d&apos;avance&#xa0;: l&apos;étiquette sort de l&apos;imprimante par le bord gauche</translation>
    </message>
    <message>
        <source>feed</source>
        <translation>avance</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasView</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2 px (%3 x %4 mm%5) · %6</source>
        <translation>%1 x %2 px (%3 x %4 mm%5) · %6</translation>
    </message>
    <message>
        <source>, auto</source>
        <translation>, auto</translation>
    </message>
    <message>
        <source> · %1 selected</source>
        <translation> · %1 sélectionnés</translation>
    </message>
    <message>
        <source>  ⚠ %1 outside the label</source>
        <translation>  ⚠ %1 hors de l&apos;étiquette</translation>
    </message>
    <message>
        <source>  ⚠ %1 clipped at the label&apos;s edge</source>
        <translation>  ⚠ rognage au bord de l&apos;étiquette&#xa0;: %1</translation>
    </message>
    <message>
        <source>  ⚠ die-cut labels have a fixed length: choose Continuous media</source>
        <translation>  ⚠ les étiquettes prédécoupées ont une longueur fixe&#xa0;: choisissez le support Continu</translation>
    </message>
    <message>
        <source>Drag items to move · arrow keys nudge (Shift = 10 px) · Delete removes</source>
        <translation>Glisser les éléments pour les déplacer · flèches pour décaler (Maj = 10 px) · Suppr pour supprimer</translation>
    </message>
    <message>
        <source>Label canvas area</source>
        <translation>Zone de dessin de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>; %1 items selected</source>
        <translation>; %1 éléments sélectionnés</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Zoom, now %1 % (Ctrl+wheel; %2 / %3; %4 fits the label)</source>
        <translation>Zoom, actuellement %1&#xa0;% (Ctrl+molette&#xa0;; %2 / %3&#xa0;; %4 ajuste à l&apos;étiquette)</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>, %1 × %2 mm at %3, %4 mm</source>
        <translation>, %1 × %2 mm à %3 ; %4 mm</translation>
    </message>
    <message>
        <source>; item %1 of %2</source>
        <translation>; élément %1 sur %2</translation>
    </message>
</context>
<context>
    <name>tagforge::DataPane</name>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Attach CSV…</source>
        <translation>Associer un CSV…</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Running number</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation>Aucune donnée associée</translation>
    </message>
</context>
<context>
    <name>tagforge::EmojiPicker</name>
    <message>
        <source>Emoji — click to add</source>
        <translation>Émojis — cliquer pour ajouter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>tagforge::Error</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valeur non valide</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and numbered outputs are not written through links</source>
        <translation>c&apos;est un lien symbolique, et les fichiers numérotés ne sont pas écrits à travers un lien</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Dithering needs a grey image</source>
        <translation>Le tramage nécessite une image en niveaux de gris</translation>
    </message>
    <message>
        <source>Invalid field value</source>
        <translation>Valeur de champ non valide</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Framing error</source>
        <translation>Erreur de trame</translation>
    </message>
    <message>
        <source>Reply format error</source>
        <translation>Erreur de format de réponse</translation>
    </message>
    <message>
        <source>Port selection error</source>
        <translation>Erreur de sélection du port</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2, too large for %3</source>
        <translation>%1 dépasse %2 : c&apos;est trop pour %3</translation>
    </message>
    <message>
        <source>Cannot read %1: it is %2, not a regular file</source>
        <translation>Impossible de lire %1 : c&apos;est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Image size %1 x %2 is invalid</source>
        <translation>La taille d&apos;image %1 x %2 n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Image of %1 x %2 pixels is too large</source>
        <translation>Une image de %1 x %2 pixels est trop grande</translation>
    </message>
    <message>
        <source>%1: cannot place a %2-channel image onto a %3-channel image</source>
        <translation>%1 : impossible de placer une image à %2 canaux sur une image à %3 canaux</translation>
    </message>
    <message>
        <source>paste: the mask must be a grey image</source>
        <translation>collage : le masque doit être une image en niveaux de gris</translation>
    </message>
    <message>
        <source>paste: the mask is %1 x %2 but the image is %3 x %4</source>
        <translation>collage : le masque fait %1 x %2 mais l&apos;image fait %3 x %4</translation>
    </message>
    <message>
        <source>Cannot crop to the box (%1, %2, %3, %4)</source>
        <translation>Impossible de recadrer sur la zone (%1, %2, %3, %4)</translation>
    </message>
    <message>
        <source>Only an RGBA or RGB image can be flattened onto white</source>
        <translation>Seule une image RGBA ou RGB peut être aplatie sur fond blanc</translation>
    </message>
    <message>
        <source>Cannot resize an image to %1 x %2 pixels</source>
        <translation>Impossible de redimensionner une image à %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Cannot resize an empty image</source>
        <translation>Impossible de redimensionner une image vide</translation>
    </message>
    <message>
        <source>Cannot enlarge an image by a factor of %1</source>
        <translation>Impossible d&apos;agrandir une image d&apos;un facteur %1</translation>
    </message>
    <message>
        <source>Cannot turn an image by a non-finite angle</source>
        <translation>Impossible de faire pivoter une image d&apos;un angle non fini</translation>
    </message>
    <message>
        <source>The JSON text is nested too deeply (more than %1 levels)</source>
        <translation>Le texte JSON est trop profondément imbriqué (plus de %1 niveaux)</translation>
    </message>
    <message>
        <source>The %1 picture has no pixels</source>
        <translation>L&apos;image %1 ne contient aucun pixel</translation>
    </message>
    <message>
        <source>The %1 picture is too large (%2 x %3 pixels; at most %4 million)</source>
        <translation>L&apos;image %1 est trop grande (%2 x %3 pixels ; au plus %4 millions)</translation>
    </message>
    <message>
        <source>The PNG picture is damaged: %1</source>
        <translation>L&apos;image PNG est endommagée : %1</translation>
    </message>
    <message>
        <source>The PNG picture has a pixel layout that cannot be read</source>
        <translation>L&apos;image PNG a une disposition de pixels illisible</translation>
    </message>
    <message>
        <source>The JPEG decoder could not be started</source>
        <translation>Le décodeur JPEG n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged: %1</source>
        <translation>L&apos;image JPEG est endommagée : %1</translation>
    </message>
    <message>
        <source>CMYK JPEG pictures are not supported; save the picture as RGB</source>
        <translation>Les images JPEG en CMYK ne sont pas prises en charge ; enregistrez l&apos;image en RGB</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged: it repeats its scans too often (%1)</source>
        <translation>L&apos;image JPEG est endommagée : elle répète ses passes trop souvent (%1)</translation>
    </message>
    <message>
        <source>The picture is neither PNG nor JPEG</source>
        <translation>L&apos;image n&apos;est ni au format PNG ni au format JPEG</translation>
    </message>
    <message>
        <source>Cannot write %1: only grey images are written as PNG</source>
        <translation>Impossible d&apos;écrire %1 : seules les images en niveaux de gris sont écrites en PNG</translation>
    </message>
    <message>
        <source>Cannot write %1: the image is empty</source>
        <translation>Impossible d&apos;écrire %1 : l&apos;image est vide</translation>
    </message>
    <message>
        <source>An image without pixels cannot be encoded as a picture</source>
        <translation>Une image sans pixels ne peut pas être encodée</translation>
    </message>
    <message>
        <source>Cannot encode the picture as PNG: %1</source>
        <translation>Impossible d&apos;encoder l&apos;image en PNG : %1</translation>
    </message>
    <message>
        <source>could not connect to %1: %2</source>
        <translation>impossible de se connecter à %1 : %2</translation>
    </message>
    <message>
        <source>could not connect to %1: bad Bluetooth address</source>
        <translation>impossible de se connecter à %1 : adresse Bluetooth incorrecte</translation>
    </message>
    <message>
        <source>Bluetooth read failed: %2</source>
        <translation>Échec de la lecture Bluetooth : %2</translation>
    </message>
    <message>
        <source>Bluetooth write failed: %2</source>
        <translation>Échec de l&apos;écriture Bluetooth : %2</translation>
    </message>
    <message>
        <source>Bluetooth write failed: the printer stopped taking data</source>
        <translation>Échec de l&apos;écriture Bluetooth : l&apos;imprimante n&apos;accepte plus de données</translation>
    </message>
    <message>
        <source>Enter the printer&apos;s Bluetooth MAC address</source>
        <translation>Saisissez l&apos;adresse MAC Bluetooth de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Unknown printer model: %1</source>
        <translation>Modèle d&apos;imprimante inconnu : %1</translation>
    </message>
    <message>
        <source>Image width %1px too big for %2 (max %3px)</source>
        <translation>Largeur d&apos;image de %1 px trop grande pour %2 (max. %3 px)</translation>
    </message>
    <message>
        <source>Print offset %1,%2 dots is beyond %3 dots (4 mm)</source>
        <translation>Le décalage d&apos;impression (%1 ; %2 points) dépasse %3 points (4 mm)</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
    <message>
        <source>Packet type %1 does not fit one byte</source>
        <translation>Le type de paquet %1 ne tient pas sur un octet</translation>
    </message>
    <message>
        <source>Packet data of %1 bytes does not fit one frame (at most 255)</source>
        <translation>Des données de paquet de %1 octets ne tiennent pas dans une trame (au plus 255)</translation>
    </message>
    <message>
        <source>Cannot encode an image row of width 0</source>
        <translation>Impossible d&apos;encoder une ligne d&apos;image de largeur 0</translation>
    </message>
    <message>
        <source>Cannot encode row %1 (row numbers end at 65535)</source>
        <translation>Impossible d&apos;encoder la ligne %1 (les numéros de ligne s&apos;arrêtent à 65535)</translation>
    </message>
    <message>
        <source>Image width %1px does not fit one row packet</source>
        <translation>Une largeur d&apos;image de %1 px ne tient pas dans un paquet de ligne</translation>
    </message>
    <message>
        <source>Printer reported an error during printing</source>
        <translation>L&apos;imprimante a signalé une erreur pendant l&apos;impression</translation>
    </message>
    <message>
        <source>Printer did not confirm the end of the print after %1 requests</source>
        <translation>L&apos;imprimante n&apos;a pas confirmé la fin de l&apos;impression après %1 requêtes</translation>
    </message>
    <message>
        <source>Printer declined to start the print (request 0x01)</source>
        <translation>L&apos;imprimante a refusé de démarrer l&apos;impression (requête 0x01)</translation>
    </message>
    <message>
        <source>Printer declined to start the page (request 0x03)</source>
        <translation>L&apos;imprimante a refusé de commencer la page (requête 0x03)</translation>
    </message>
    <message>
        <source>Printer declined the page size of %1 rows of %2 dots (request 0x13)</source>
        <translation>L&apos;imprimante a refusé la taille de page de %1 lignes de %2 points (requête 0x13)</translation>
    </message>
    <message>
        <source>%1 %2 does not fit 16 bits (0..65535)</source>
        <translation>%1 %2 ne tient pas sur 16 bits (0..65535)</translation>
    </message>
    <message>
        <source>%1 reply %2</source>
        <translation>La réponse %1 %2</translation>
    </message>
    <message>
        <source>number of %1 bytes is too long (at most 8)</source>
        <translation>un nombre sur %1 octets est trop long (au plus 8)</translation>
    </message>
    <message>
        <source>PrinterClient needs a transport</source>
        <translation>PrinterClient nécessite un transport</translation>
    </message>
    <message>
        <source>Printer rejected request %1</source>
        <translation>L&apos;imprimante a rejeté la requête %1</translation>
    </message>
    <message>
        <source>Request %1 not supported</source>
        <translation>Requête %1 non prise en charge</translation>
    </message>
    <message>
        <source>No response to request %1</source>
        <translation>Aucune réponse à la requête %1</translation>
    </message>
    <message>
        <source>reply to request %1 carries no data</source>
        <translation>la réponse à la requête %1 ne contient aucune donnée</translation>
    </message>
    <message>
        <source>Info key %1 does not fit one byte</source>
        <translation>La clé d&apos;information %1 ne tient pas sur un octet</translation>
    </message>
    <message>
        <source>carries no data</source>
        <translation>ne contient aucune donnée</translation>
    </message>
    <message>
        <source>ends inside the %1</source>
        <translation>s&apos;interrompt au milieu du champ %1</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>has %1 bytes after the serial, not 5</source>
        <translation>compte %1 octets après le numéro de série, et non 5</translation>
    </message>
    <message>
        <source>has %1 bytes, at least 3 needed</source>
        <translation>compte %1 octets, il en faut au moins 3</translation>
    </message>
    <message>
        <source>could not configure port %1: %2</source>
        <translation>impossible de configurer le port %1 : %2</translation>
    </message>
    <message>
        <source>could not set 115200 baud on %1: %2</source>
        <translation>impossible de régler %1 sur 115200 bauds : %2</translation>
    </message>
    <message>
        <source>could not open port %1: %2</source>
        <translation>impossible d&apos;ouvrir le port %1 : %2</translation>
    </message>
    <message>
        <source>could not read from %1: %2</source>
        <translation>impossible de lire depuis %1 : %2</translation>
    </message>
    <message>
        <source>could not write to %1: %2</source>
        <translation>impossible d&apos;écrire sur %1 : %2</translation>
    </message>
    <message>
        <source>could not write to %1: the printer stopped taking data (nothing sent for %2 s)</source>
        <translation>impossible d&apos;écrire sur %1 : l&apos;imprimante n&apos;accepte plus de données (rien n&apos;a pu être envoyé depuis %2 s)</translation>
    </message>
    <message>
        <source>device %1 disconnected</source>
        <translation>appareil %1 déconnecté</translation>
    </message>
    <message>
        <source>No serial ports detected</source>
        <translation>Aucun port série détecté</translation>
    </message>
    <message>
        <source>Too many serial ports, please select specific one:%1</source>
        <translation>Trop de ports série, veuillez en choisir un précis :%1</translation>
    </message>
    <message>
        <source>No printer connection has been chosen</source>
        <translation>Aucune connexion d&apos;imprimante n&apos;a été choisie</translation>
    </message>
    <message>
        <source>There is nothing to print</source>
        <translation>Il n&apos;y a rien à imprimer</translation>
    </message>
    <message>
        <source>At most %1 copies of each label can be printed</source>
        <translation>Impossible d&apos;imprimer plus de %1 copies de chaque étiquette</translation>
    </message>
    <message>
        <source>A batch needs data</source>
        <translation>Un lot nécessite des données</translation>
    </message>
    <message>
        <source>Row %1 is beyond the last row (%2)</source>
        <translation>La ligne %1 est au-delà de la dernière ligne (%2)</translation>
    </message>
    <message>
        <source>&quot;ecc&quot; must be &quot;L&quot;, &quot;M&quot;, &quot;Q&quot; or &quot;H&quot;, not %1</source>
        <translation>&quot;ecc&quot; doit valoir &quot;L&quot;, &quot;M&quot;, &quot;Q&quot; ou &quot;H&quot;, et non %1</translation>
    </message>
    <message>
        <source>The content of this label is too long to render</source>
        <translation>Le contenu de cette étiquette est trop long pour être rendu</translation>
    </message>
    <message>
        <source>Label of %1 mm width is too large to render</source>
        <translation>Une étiquette de %1 mm de large est trop grande pour être rendue</translation>
    </message>
    <message>
        <source>Label of %1 mm width cannot be rendered: the width must be at least 1 mm</source>
        <translation>Impossible de rendre une étiquette de %1 mm de large : la largeur doit être d&apos;au moins 1 mm</translation>
    </message>
    <message>
        <source>Label of %1 x %2 mm cannot be rendered: width and length must be at least 1 mm</source>
        <translation>Impossible de rendre une étiquette de %1 x %2 mm : la largeur et la longueur doivent être d&apos;au moins 1 mm</translation>
    </message>
    <message>
        <source>Label of %1 x %2 mm is too large to render</source>
        <translation>Une étiquette de %1 x %2 mm est trop grande pour être rendue</translation>
    </message>
    <message>
        <source>No picture: the item&apos;s text is empty</source>
        <translation>Aucune image : le texte de l&apos;élément est vide</translation>
    </message>
    <message>
        <source>The picture must be a data URI (data:image/png;base64,... or data:image/jpeg;base64,...)</source>
        <translation>L&apos;image doit être fournie sous forme de data URI (data:image/png;base64,... ou data:image/jpeg;base64,...)</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI has no data</source>
        <translation>Le data URI de l&apos;image ne contient aucune donnée</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI is not base64-encoded</source>
        <translation>Le data URI de l&apos;image n&apos;est pas encodé en base64</translation>
    </message>
    <message>
        <source>Pictures of type &quot;%1&quot; are not supported (PNG or JPEG only)</source>
        <translation>Les images de type « %1 » ne sont pas prises en charge (PNG ou JPEG uniquement)</translation>
    </message>
    <message>
        <source>The picture is too large (more than %1 MB)</source>
        <translation>L&apos;image est trop volumineuse (plus de %1 Mo)</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI holds invalid base64 text</source>
        <translation>Le data URI de l&apos;image contient du texte base64 non valide</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI holds no bytes</source>
        <translation>Le data URI de l&apos;image ne contient aucun octet</translation>
    </message>
    <message>
        <source>Emoji text of %1 characters is too long to render (at most %2)</source>
        <translation>Un texte d&apos;émojis de %1 caractères est trop long pour être rendu (au plus %2)</translation>
    </message>
    <message>
        <source>Emoji of %1 glyphs is too large to render</source>
        <translation>Un émoji de %1 glyphes est trop grand pour être rendu</translation>
    </message>
    <message>
        <source>Emoji of %1 px is too large to render</source>
        <translation>Un émoji de %1 px est trop grand pour être rendu</translation>
    </message>
    <message>
        <source>Emoji height %1 px is out of range (1 to %2)</source>
        <translation>La hauteur d&apos;émoji de %1 px est hors limites (1 à %2)</translation>
    </message>
    <message>
        <source>Thumbnail size %1 px is out of range</source>
        <translation>La taille de vignette de %1 px est hors limites</translation>
    </message>
    <message>
        <source>Cannot initialise the FreeType library</source>
        <translation>Impossible d&apos;initialiser la bibliothèque FreeType</translation>
    </message>
    <message>
        <source>Cannot open font %1: %2</source>
        <translation>Impossible d&apos;ouvrir la police %1 : %2</translation>
    </message>
    <message>
        <source>Cannot size font %1 at %2 px: %3</source>
        <translation>Impossible de régler la police %1 à %2 px : %3</translation>
    </message>
    <message>
        <source>Cannot open font %1 at %2 px: %3</source>
        <translation>Impossible d&apos;ouvrir la police %1 à %2 px : %3</translation>
    </message>
    <message>
        <source>Font %1 not found (looked in assets/fonts and system dirs)</source>
        <translation>Police %1 introuvable (recherchée dans assets/fonts et dans les dossiers système)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of &quot;%2&quot; items</source>
        <translation>&quot;%1&quot; n&apos;est pas une clé des éléments &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3, not %4</source>
        <translation>&quot;%1&quot; doit être un nombre entier de %2 à %3, et non %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3, not %4</source>
        <translation>&quot;%1&quot; doit être un nombre de %2 à %3, et non %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text of 1 to %2 bytes, not %3</source>
        <translation>&quot;%1&quot; doit être un texte de 1 à %2 octets, et non %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false, not %2</source>
        <translation>&quot;%1&quot; doit valoir true ou false, et non %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be one of %2, not %3</source>
        <translation>&quot;%1&quot; doit être parmi %2, et non %3</translation>
    </message>
    <message>
        <source>The content needs a label longer than %1 mm, the longest automatic length</source>
        <translation>Le contenu nécessite une étiquette de plus de %1 mm, la longueur automatique maximale</translation>
    </message>
    <message>
        <source>A template needs a name</source>
        <translation>Un modèle doit avoir un nom</translation>
    </message>
    <message>
        <source>A template name may have at most %1 characters</source>
        <translation>Un nom de modèle peut comporter au plus %1 caractères</translation>
    </message>
    <message>
        <source>A template name cannot start with &quot;.&quot;</source>
        <translation>Un nom de modèle ne peut pas commencer par « . »</translation>
    </message>
    <message>
        <source>A template name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>Un nom de modèle ne peut contenir ni « / » ni « \ »</translation>
    </message>
    <message>
        <source>A template name cannot hold a line break or a control character</source>
        <translation>Un nom de modèle ne peut contenir ni saut de ligne ni caractère de contrôle</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>A template called &quot;%1&quot; exists already</source>
        <translation>Un modèle nommé « %1 » existe déjà</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2</source>
        <translation>Impossible de renommer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 doit être un nombre entier, et non %2</translation>
    </message>
    <message>
        <source>Item %1: %2 is nested too deeply</source>
        <translation>Élément %1 : %2 est trop profondément imbriqué</translation>
    </message>
    <message>
        <source>Item %1: unknown key %2 for a %3 item</source>
        <translation>Élément %1 : clé %2 inconnue pour un élément de type %3</translation>
    </message>
    <message>
        <source>Item %1: %2</source>
        <translation>Élément %1 : %2</translation>
    </message>
    <message>
        <source>Item %1 must be an object, not %2</source>
        <translation>L&apos;élément %1 doit être un objet, et non %2</translation>
    </message>
    <message>
        <source>Item %1: missing key %2</source>
        <translation>Élément %1 : clé %2 manquante</translation>
    </message>
    <message>
        <source>Item %1: unknown key %2</source>
        <translation>Élément %1 : clé %2 inconnue</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot;: %1 must be a number from %2 to %3, not %4</source>
        <translation>&quot;auto_length&quot; : %1 doit être un nombre de %2 à %3, et non %4</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot; must be an object, not %1</source>
        <translation>&quot;auto_length&quot; doit être un objet, et non %1</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot;: unknown key %1</source>
        <translation>&quot;auto_length&quot; : clé %1 inconnue</translation>
    </message>
    <message>
        <source>A design must be a JSON object, not %1</source>
        <translation>Une maquette doit être un objet JSON, et non %1</translation>
    </message>
    <message>
        <source>&quot;preset&quot; is nested too deeply</source>
        <translation>&quot;preset&quot; est trop profondément imbriqué</translation>
    </message>
    <message>
        <source>&quot;items&quot; must be an array, not %1</source>
        <translation>&quot;items&quot; doit être un tableau, et non %1</translation>
    </message>
    <message>
        <source>The design has %1 items; at most %2 are allowed</source>
        <translation>La maquette contient %1 éléments ; %2 au plus sont autorisés</translation>
    </message>
    <message>
        <source>Not a JSON file: %1</source>
        <translation>Pas un fichier JSON : %1</translation>
    </message>
    <message>
        <source>The picture would be %1 px wide at %2 px high (at most %3)</source>
        <translation>L&apos;image ferait %1 px de large sur %2 px de haut (au plus %3)</translation>
    </message>
    <message>
        <source>A picture cannot be fitted into %1 x %2 pixels</source>
        <translation>Impossible de faire tenir une image dans %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Picture size %1 px is outside 1..%2</source>
        <translation>La taille d&apos;image de %1 px est hors de 1..%2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 is too large for a picture (more than %2 MB)</source>
        <translation>%1 est trop volumineux pour une image (plus de %2 Mo)</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>L&apos;image ne contient aucun pixel</translation>
    </message>
    <message>
        <source>The bold text font has not been located</source>
        <translation>La police du texte gras est introuvable</translation>
    </message>
    <message>
        <source>The regular text font has not been located</source>
        <translation>La police du texte normal est introuvable</translation>
    </message>
    <message>
        <source>The emoji font has not been located</source>
        <translation>La police des émojis est introuvable</translation>
    </message>
    <message>
        <source>%1 would take the render beyond its limit of %2 pixels</source>
        <translation>%1 ferait dépasser au rendu sa limite de %2 pixels</translation>
    </message>
    <message>
        <source>Shape height (size) %1 px is outside %2..%3</source>
        <translation>La hauteur de la forme (taille) de %1 px est hors de %2..%3</translation>
    </message>
    <message>
        <source>Text size %1 px is out of range (1 to %2)</source>
        <translation>La taille de texte de %1 px est hors limites (1 à %2)</translation>
    </message>
    <message>
        <source>Text of %1 bytes is too long to render (at most %2)</source>
        <translation>Un texte de %1 octets est trop long pour être rendu (au plus %2)</translation>
    </message>
    <message>
        <source>Text block of %1 x %2 pixels is too large to render</source>
        <translation>Un bloc de texte de %1 x %2 pixels est trop grand pour être rendu</translation>
    </message>
    <message>
        <source>Line %1: the quoted value %2 is not closed</source>
        <translation>Ligne %1 : la valeur entre guillemets %2 n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>Line %1: unexpected text after the closing quote of value %2 (a quote inside a quoted value is written twice)</source>
        <translation>Ligne %1 : texte inattendu après le guillemet fermant de la valeur %2 (un guillemet à l&apos;intérieur d&apos;une valeur entre guillemets s&apos;écrit en double)</translation>
    </message>
    <message>
        <source>Line %1: %2 values, but the header names %3 column</source>
        <translation>Ligne %1 : %2 valeurs, mais l&apos;en-tête nomme %3 colonne</translation>
    </message>
    <message>
        <source>Line %1: %2 values, but the header names %3 columns</source>
        <translation>Ligne %1 : %2 valeurs, mais l&apos;en-tête nomme %3 colonnes</translation>
    </message>
    <message>
        <source>More than %1 rows of data</source>
        <translation>Plus de %1 lignes de données</translation>
    </message>
    <message>
        <source>The data has no header line naming its columns</source>
        <translation>Les données n&apos;ont pas de ligne d&apos;en-tête nommant leurs colonnes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>&quot;data&quot; is not understood and is kept as it is: %1</source>
        <translation>&quot;data&quot; n&apos;est pas compris et est conservé tel quel : %1</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clé &quot;%1&quot; inconnue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number</source>
        <translation>&quot;%1&quot; doit être un nombre entier</translation>
    </message>
    <message>
        <source>a running number needs &quot;count&quot;</source>
        <translation>une numérotation nécessite &quot;count&quot;</translation>
    </message>
    <message>
        <source>it must be an object</source>
        <translation>ce doit être un objet</translation>
    </message>
    <message>
        <source>it needs a &quot;kind&quot; text</source>
        <translation>il lui faut un texte &quot;kind&quot;</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;</source>
        <translation>type &quot;%1&quot; inconnu</translation>
    </message>
    <message>
        <source>a CSV source needs a &quot;path&quot; text</source>
        <translation>une source CSV nécessite un texte &quot;path&quot;</translation>
    </message>
    <message>
        <source>the count of a running number must be from 1 to %1, not %2</source>
        <translation>le nombre d&apos;une numérotation doit être compris entre 1 et %1, et non %2</translation>
    </message>
    <message>
        <source>the running number %1:%2:%3 runs beyond the largest number</source>
        <translation>la numérotation %1:%2:%3 dépasse le plus grand nombre possible</translation>
    </message>
    <message>
        <source>expected START:STEP:COUNT (for example 1:1:100), not &quot;%1&quot;</source>
        <translation>format attendu : START:STEP:COUNT (par exemple 1:1:100), et non « %1 »</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is too small (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 « %2 » est trop petit (format attendu : START:STEP:COUNT, par exemple 1:1:100)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is too large (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 « %2 » est trop grand (format attendu : START:STEP:COUNT, par exemple 1:1:100)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 « %2 » n&apos;est pas un nombre entier (format attendu : START:STEP:COUNT, par exemple 1:1:100)</translation>
    </message>
    <message>
        <source>%1 (rows are written like 2-5,9: numbers from 1 and ranges, separated by commas)</source>
        <translation>%1 (les lignes s&apos;écrivent comme 2-5,9 : des numéros à partir de 1 et des plages, séparés par des virgules)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a row number or a range</source>
        <translation>« %1 » n&apos;est ni un numéro de ligne ni une plage</translation>
    </message>
    <message>
        <source>row %1 is beyond any batch</source>
        <translation>la ligne %1 dépasse la taille maximale d&apos;un lot</translation>
    </message>
    <message>
        <source>rows are counted from 1, so &quot;%1&quot; names no row</source>
        <translation>les lignes sont numérotées à partir de 1 : « %1 » ne désigne donc aucune ligne</translation>
    </message>
    <message>
        <source>no rows given</source>
        <translation>aucune ligne indiquée</translation>
    </message>
    <message>
        <source>an empty entry between commas in &quot;%1&quot;</source>
        <translation>une entrée vide entre deux virgules dans « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no first row</source>
        <translation>« %1 » n&apos;a pas de première ligne</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs backwards; write %2-%3</source>
        <translation>« %1 » est à l&apos;envers ; écrivez %2-%3</translation>
    </message>
    <message>
        <source>row %1 is beyond the last row (%2)</source>
        <translation>la ligne %1 est au-delà de la dernière ligne (%2)</translation>
    </message>
    <message>
        <source>The download&apos;s Content-Length &quot;%1&quot; is not a whole number</source>
        <translation>L&apos;en-tête Content-Length « %1 » du téléchargement n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>The download from %1 is larger than the %2 an update may have</source>
        <translation>Le téléchargement depuis %1 dépasse les %2 autorisés pour une mise à jour</translation>
    </message>
    <message>
        <source>The temporary directory is unknown: %1</source>
        <translation>Le dossier temporaire est inconnu : %1</translation>
    </message>
    <message>
        <source>Could not create a private directory in %1: %2</source>
        <translation>Impossible de créer un dossier privé dans %1 : %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Could not start %1: error %2</source>
        <translation>Impossible de lancer %1 : erreur %2</translation>
    </message>
    <message>
        <source>Could not start /bin/sh %1: %2</source>
        <translation>Impossible de lancer /bin/sh %1 : %2</translation>
    </message>
    <message>
        <source>Could not find the running program&apos;s path</source>
        <translation>Impossible de trouver le chemin du programme en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Could not find the running program&apos;s path: %1</source>
        <translation>Impossible de trouver le chemin du programme en cours d&apos;exécution : %1</translation>
    </message>
    <message>
        <source>The program&apos;s file %1 has been removed or replaced since the program started; start it again to update it</source>
        <translation>Le fichier du programme %1 a été supprimé ou remplacé depuis le démarrage du programme ; relancez-le pour le mettre à jour</translation>
    </message>
    <message>
        <source>The verified update %1 has vanished</source>
        <translation>La mise à jour vérifiée %1 a disparu</translation>
    </message>
    <message>
        <source>The verified update %1 is not a regular file</source>
        <translation>La mise à jour vérifiée %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Could not create a file beside %1: %2</source>
        <translation>Impossible de créer un fichier à côté de %1 : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Could not make %1 executable: %2</source>
        <translation>Impossible de rendre %1 exécutable : %2</translation>
    </message>
    <message>
        <source>Could not start a request for %1</source>
        <translation>Impossible de lancer une requête vers %1</translation>
    </message>
    <message>
        <source>it did not finish within %1</source>
        <translation>elle ne s&apos;est pas terminée dans le délai de %1</translation>
    </message>
    <message>
        <source>Request for %1 failed: %2</source>
        <translation>La requête vers %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than %2 bytes</source>
        <translation>La réponse de %1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>The home directory is unknown, so the program&apos;s fonts cannot be unpacked</source>
        <translation>Le dossier personnel est inconnu : les polices du programme ne peuvent donc pas être extraites</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>The release service gave an unexpected answer: %1</source>
        <translation>Le service des versions a donné une réponse inattendue : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>&quot;%1&quot; n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>asset %1 has no &quot;browser_download_url&quot; text</source>
        <translation>la ressource %1 n&apos;a pas de texte &quot;browser_download_url&quot;</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>ce n&apos;est pas du JSON</translation>
    </message>
    <message>
        <source>it is nested too deeply (more than %1 levels)</source>
        <translation>son imbrication est trop profonde (plus de %1 niveaux)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>ce n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>&quot;assets&quot; is not an array</source>
        <translation>&quot;assets&quot; n&apos;est pas un tableau</translation>
    </message>
    <message>
        <source>&quot;assets&quot; is not an array of objects</source>
        <translation>&quot;assets&quot; n&apos;est pas un tableau d&apos;objets</translation>
    </message>
    <message>
        <source>asset %1 has no &quot;name&quot; text</source>
        <translation>la ressource %1 n&apos;a pas de texte &quot;name&quot;</translation>
    </message>
    <message>
        <source>the signature is for version %1, not for %2</source>
        <translation>la signature concerne la version %1, et non la %2</translation>
    </message>
    <message>
        <source>the signature is for the file %1, not for %2</source>
        <translation>la signature concerne le fichier %1, et non %2</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment does not name the release (it must contain &quot;version:%1 file:%2&quot;)</source>
        <translation>le commentaire de confiance de la signature ne désigne pas la version publiée (il doit contenir &quot;version:%1 file:%2&quot;)</translation>
    </message>
    <message>
        <source>the signature file is malformed (%1)</source>
        <translation>le fichier de signature est mal formé (%1)</translation>
    </message>
    <message>
        <source>the update public key is not a minisign Ed25519 public key</source>
        <translation>la clé publique des mises à jour n&apos;est pas une clé publique minisign Ed25519</translation>
    </message>
    <message>
        <source>it has fewer than four lines</source>
        <translation>il compte moins de quatre lignes</translation>
    </message>
    <message>
        <source>it has more than four lines</source>
        <translation>il compte plus de quatre lignes</translation>
    </message>
    <message>
        <source>no untrusted comment line</source>
        <translation>aucune ligne de commentaire non fiable</translation>
    </message>
    <message>
        <source>the signature line has the wrong length</source>
        <translation>la ligne de signature n&apos;a pas la bonne longueur</translation>
    </message>
    <message>
        <source>unknown signature algorithm</source>
        <translation>algorithme de signature inconnu</translation>
    </message>
    <message>
        <source>no trusted comment line</source>
        <translation>aucune ligne de commentaire de confiance</translation>
    </message>
    <message>
        <source>the trusted comment&apos;s signature has the wrong length</source>
        <translation>la signature du commentaire de confiance n&apos;a pas la bonne longueur</translation>
    </message>
    <message>
        <source>the signature was made by another key (key %1, expected %2)</source>
        <translation>la signature a été faite avec une autre clé (clé %1, attendue : %2)</translation>
    </message>
    <message>
        <source>the file is too large for the legacy signature form; it must be signed prehashed (minisign&apos;s default)</source>
        <translation>le fichier est trop volumineux pour l&apos;ancienne forme de signature ; il doit être signé avec pré-hachage (le mode par défaut de minisign)</translation>
    </message>
    <message>
        <source>the signature does not match the downloaded file</source>
        <translation>la signature ne correspond pas au fichier téléchargé</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment does not match</source>
        <translation>le commentaire de confiance de la signature ne correspond pas</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was deleted: %1.</source>
        <translation>La mise à jour téléchargée n&apos;a pas pu être vérifiée et a été supprimée : %1.</translation>
    </message>
    <message>
        <source>the release publishes no signature (%1)</source>
        <translation>la version publiée ne fournit aucune signature (%1)</translation>
    </message>
    <message>
        <source>its signature %1 could not be fetched: %2</source>
        <translation>sa signature %1 n&apos;a pas pu être récupérée : %2</translation>
    </message>
    <message>
        <source>Release %1 has no file %2.</source>
        <translation>La version publiée %1 ne contient pas de fichier %2.</translation>
    </message>
    <message>
        <source>Release %1 is not newer than this version (%2).</source>
        <translation>La version publiée %1 n&apos;est pas plus récente que la version actuelle (%2).</translation>
    </message>
    <message>
        <source>Cannot make web requests: libcurl (%1) could not be loaded</source>
        <translation>Impossible de faire des requêtes web : libcurl (%1) n’a pas pu être chargée</translation>
    </message>
</context>
<context>
    <name>tagforge::FontChooser</name>
    <message>
        <source>Search fonts</source>
        <translation>Rechercher une police</translation>
    </message>
    <message>
        <source>%1 is not installed here: drawn in %2</source>
        <translation>%1 n&apos;est pas installée ici&#xa0;: rendu en %2</translation>
    </message>
</context>
<context>
    <name>tagforge::ItemKind</name>
    <message>
        <source>L (7 %)</source>
        <translation>L (7 %)</translation>
    </message>
    <message>
        <source>M (15 %)</source>
        <translation>M (15 %)</translation>
    </message>
    <message>
        <source>Q (25 %)</source>
        <translation>Q (25 %)</translation>
    </message>
    <message>
        <source>H (30 %)</source>
        <translation>H (30 %)</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Correction d&apos;erreurs</translation>
    </message>
    <message>
        <source>Change Error Correction</source>
        <translation>Modifier la correction d&apos;erreurs</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Change Symbology</source>
        <translation>Modifier la symbologie</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Change Module Width</source>
        <translation>Modifier la largeur de module</translation>
    </message>
    <message>
        <source>Human-readable text</source>
        <translation>Texte en clair</translation>
    </message>
    <message>
        <source>Change Human-Readable Text</source>
        <translation>Modifier le texte en clair</translation>
    </message>
    <message>
        <source>+ QR</source>
        <translation>+ QR</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>Ajouter un code QR</translation>
    </message>
    <message>
        <source>+ Barcode</source>
        <translation>+ Code-barres</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Ajouter un code-barres</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>Modifier les données</translation>
    </message>
    <message>
        <source>Floyd–Steinberg (photos)</source>
        <translation>Floyd–Steinberg (photos)</translation>
    </message>
    <message>
        <source>Threshold (logos)</source>
        <translation>Seuil (logos)</translation>
    </message>
    <message>
        <source>Ordered (halftone)</source>
        <translation>Ordonné (demi-teintes)</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Change Dithering</source>
        <translation>Modifier le tramage</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Change Threshold</source>
        <translation>Modifier le seuil</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Change Invert</source>
        <translation>Modifier l&apos;inversion</translation>
    </message>
    <message>
        <source>+ Picture…</source>
        <translation>+ Image…</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Change Width</source>
        <translation>Modifier la largeur</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Change Stroke</source>
        <translation>Modifier l&apos;épaisseur</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Modifier le remplissage</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Rayon des coins</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Modifier le rayon des coins</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Add Shape</source>
        <translation>Ajouter une forme</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded Box</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Add a box around the whole label</source>
        <translation>Ajouter un cadre autour de toute l&apos;étiquette</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Ajouter un cadre</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Change Style</source>
        <translation>Modifier le style</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Modifier la police</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Box width</source>
        <translation>Largeur de zone</translation>
    </message>
    <message>
        <source>Change Box</source>
        <translation>Modifier la zone de texte</translation>
    </message>
    <message>
        <source>Box height</source>
        <translation>Hauteur de zone</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>Réduire pour ajuster</translation>
    </message>
    <message>
        <source>Min size</source>
        <translation>Taille min.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Modifier la taille</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Change Spacing</source>
        <translation>Modifier l&apos;interligne</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Texte</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Add Emoji</source>
        <translation>Ajouter un émoji</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Émoji</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelApp</name>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Line the selected items up on their leftmost edge</source>
        <translation>Aligner les éléments sélectionnés sur leur bord le plus à gauche</translation>
    </message>
    <message>
        <source>Align Centres Across</source>
        <translation>Centrer sur l&apos;axe vertical</translation>
    </message>
    <message>
        <source>Centre the selected items on one vertical line</source>
        <translation>Centrer les éléments sélectionnés sur une même ligne verticale</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Line the selected items up on their rightmost edge</source>
        <translation>Aligner les éléments sélectionnés sur leur bord le plus à droite</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Line the selected items up on their topmost edge</source>
        <translation>Aligner les éléments sélectionnés sur leur bord le plus haut</translation>
    </message>
    <message>
        <source>Align Centres Down</source>
        <translation>Centrer sur l&apos;axe horizontal</translation>
    </message>
    <message>
        <source>Centre the selected items on one horizontal line</source>
        <translation>Centrer les éléments sélectionnés sur une même ligne horizontale</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Line the selected items up on their lowest edge</source>
        <translation>Aligner les éléments sélectionnés sur leur bord le plus bas</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Equal gaps across between three or more items; the outermost stay</source>
        <translation>Espacements horizontaux égaux entre trois éléments ou plus&#xa0;; les éléments extrêmes restent en place</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>Equal gaps down between three or more items; the outermost stay</source>
        <translation>Espacements verticaux égaux entre trois éléments ou plus&#xa0;; les éléments extrêmes restent en place</translation>
    </message>
    <message>
        <source>Render error: %1</source>
        <translation>Erreur de rendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Répartir</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Drag items to move, their handles to size (Shift keeps the shape, Alt does not snap) · arrow keys nudge (Shift = 10 px) · Tab steps through items · Delete removes</source>
        <translation>Glisser les éléments pour les déplacer, leurs poignées pour les redimensionner (Maj garde les proportions, Alt sans aimantation) · flèches pour décaler (Maj = 10 px) · Tab passe d&apos;un élément à l&apos;autre · Suppr pour supprimer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation>Impossible de coller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no items, picture or text</source>
        <translation>Rien à coller&#xa0;: le presse-papiers ne contient ni élément, ni image, ni texte</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Coller le texte</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save as Template…</source>
        <translation>Enregistrer comme modèle…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Exporter en PNG…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Printer settings…</source>
        <translation>Réglages de l&apos;imprimante…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>⟲ 90°</source>
        <translation>⟲ 90°</translation>
    </message>
    <message>
        <source>⟳ 90°</source>
        <translation>⟳ 90°</translation>
    </message>
    <message>
        <source>Center H</source>
        <translation>Centrer H</translation>
    </message>
    <message>
        <source>Center V</source>
        <translation>Centrer V</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Show the grid and snap to it (Alt while dragging: no snapping)</source>
        <translation>Afficher la grille et y aimanter les éléments (Alt pendant le glissement&#xa0;: sans aimantation)</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Aimanter aux repères</translation>
    </message>
    <message>
        <source>While dragging, line up with the label&apos;s edges and centre and with other items</source>
        <translation>Pendant le glissement, aligner sur les bords et le centre de l&apos;étiquette et sur les autres éléments</translation>
    </message>
    <message>
        <source>Data…</source>
        <translation>Données…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <source>Switch between the light and the dark theme</source>
        <translation>Basculer entre le thème clair et le thème sombre</translation>
    </message>
    <message>
        <source>About Tagforge Designer</source>
        <translation>À propos de Tagforge Designer</translation>
    </message>
    <message>
        <source>README</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Chercher…</translation>
    </message>
    <message>
        <source>List serial ports and paired Bluetooth devices</source>
        <translation>Lister les ports série et les appareils Bluetooth appairés</translation>
    </message>
    <message>
        <source>Read Printer Status</source>
        <translation>Lire l&apos;état de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation>Lire l&apos;état de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Fill fields from a CSV file or a running number, one label per row</source>
        <translation>Remplir les champs à partir d&apos;un fichier CSV ou d&apos;une numérotation, une étiquette par ligne</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Label design (*.json)</source>
        <translation>Maquette d&apos;étiquette (*.json)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>starting a new design</source>
        <translation>de commencer une nouvelle maquette</translation>
    </message>
    <message>
        <source>opening another design</source>
        <translation>d&apos;ouvrir une autre maquette</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>de fermer</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before %2?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant %2&#xa0;?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nom du modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot save template</source>
        <translation>Impossible d&apos;enregistrer le modèle</translation>
    </message>
    <message>
        <source>Replace the template &quot;%1&quot;?</source>
        <translation>Remplacer le modèle «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Saved template %1</source>
        <translation>Modèle %1 enregistré</translation>
    </message>
    <message>
        <source>Open label design</source>
        <translation>Ouvrir une maquette d&apos;étiquette</translation>
    </message>
    <message>
        <source>Save label design</source>
        <translation>Enregistrer la maquette d&apos;étiquette</translation>
    </message>
    <message>
        <source>No recent designs</source>
        <translation>Aucune maquette récente</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation>Enregistrer l&apos;étiquette en PNG</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Forme</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Cannot add picture</source>
        <translation>Impossible d&apos;ajouter l&apos;image</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no picture</source>
        <translation>Rien à coller&#xa0;: le presse-papiers ne contient aucune image</translation>
    </message>
    <message>
        <source>Cannot paste picture</source>
        <translation>Impossible de coller l&apos;image</translation>
    </message>
    <message>
        <source>Tagforge Designer</source>
        <translation>Tagforge Designer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Réglages non enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tagforge Designer %1
A label designer for small thermal label printers.

Licence: %2
%3</source>
        <translation>Tagforge Designer %1
Logiciel de création d&apos;étiquettes pour petites imprimantes thermiques.

Licence : %2
%3</translation>
    </message>
    <message>
        <source>Tagforge README</source>
        <translation>Lisez-moi de Tagforge</translation>
    </message>
    <message>
        <source>The README is not part of this build.</source>
        <translation>Le fichier Lisez-moi n&apos;est pas inclus dans cette version.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Exporter en PNG…</translation>
    </message>
    <message>
        <source>Open a recent design</source>
        <translation>Ouvrir une maquette récente</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Save under another name, or as a template</source>
        <translation>Enregistrer sous un autre nom, ou comme modèle</translation>
    </message>
    <message>
        <source>Mirror the selected pictures and shapes left to right</source>
        <translation>Retourner les images et formes sélectionnées de gauche à droite</translation>
    </message>
    <message>
        <source>Mirror the selected pictures and shapes top to bottom</source>
        <translation>Retourner les images et formes sélectionnées de haut en bas</translation>
    </message>
    <message>
        <source>Cannot flip: %1</source>
        <translation>Impossible de retourner : %1</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelCanvas</name>
    <message>
        <source>Label canvas</source>
        <translation>Zone de l&apos;étiquette</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelDocument</name>
    <message>
        <source>Resize Label</source>
        <translation>Redimensionner l&apos;étiquette</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
</context>
<context>
    <name>tagforge::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Maquettes &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organiser</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>Im&amp;primante</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>tagforge::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language changes when Tagforge starts again.</source>
        <translation>La langue change au prochain démarrage de Tagforge.</translation>
    </message>
</context>
<context>
    <name>tagforge::PrintController</name>
    <message>
        <source>Printing row %1 (%2/%3)</source>
        <translation>Impression de la ligne %1 (%2/%3)</translation>
    </message>
    <message>
        <source>, copy %1/%2…</source>
        <translation>, copie %1/%2…</translation>
    </message>
    <message>
        <source>Printing %1/%2…</source>
        <translation>Impression %1/%2…</translation>
    </message>
    <message>
        <source>Printing %1/%2, copy %3/%4…</source>
        <translation>Impression %1/%2, copie %3/%4…</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>Impossible d&apos;imprimer</translation>
    </message>
    <message>
        <source>Choose a printer model for the calibration label</source>
        <translation>Choisissez un modèle d&apos;imprimante pour l&apos;étiquette d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Printed %1 of %2</source>
        <translation>Étiquettes imprimées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Printed · the print offset cut ink at the label&apos;s edge</source>
        <translation>Imprimé · le décalage d&apos;impression a rogné une partie de l&apos;impression au bord de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Impression annulée</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Reading the printer&apos;s status…</source>
        <translation>Lecture de l&apos;état de l&apos;imprimante…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Printer status unavailable</source>
        <translation>État de l&apos;imprimante indisponible</translation>
    </message>
    <message>
        <source>Searching for devices…</source>
        <translation>Recherche d&apos;appareils…</translation>
    </message>
    <message>
        <source>Find printer</source>
        <translation>Chercher une imprimante</translation>
    </message>
    <message>
        <source>Could not list the devices: %1</source>
        <translation>Impossible de lister les appareils&#xa0;: %1</translation>
    </message>
    <message>
        <source>No serial ports or paired Bluetooth devices found.

Pair the printer in your OS Bluetooth settings first, or plug in USB.</source>
        <translation>Aucun port série ni appareil Bluetooth appairé n&apos;a été trouvé.

Appairez d&apos;abord l&apos;imprimante dans les réglages Bluetooth de votre système, ou branchez-la en USB.</translation>
    </message>
    <message>
        <source>Printer set to %1</source>
        <translation>Imprimante définie sur %1</translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterChooser</name>
    <message>
        <source>Via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Choisir l&apos;imprimante</translation>
    </message>
    <message>
        <source>Serial ports and paired Bluetooth devices:</source>
        <translation>Ports série et appareils Bluetooth appairés&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use selected</source>
        <translation>Utiliser la sélection</translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterPanel</name>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Label type</source>
        <translation>Type d&apos;étiquette</translation>
    </message>
    <message>
        <source>Labels left</source>
        <translation>Étiquettes restantes</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Label %1/%2 · </source>
        <translation>Étiquette %1/%2 · </translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Chercher…</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Labels with gaps</source>
        <translation>Étiquettes avec espaces</translation>
    </message>
    <message>
        <source>Black marks</source>
        <translation>Marques noires</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Printer settings: print offset and calibration label</source>
        <translation>Réglages de l&apos;imprimante&#xa0;: décalage d&apos;impression et étiquette d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation>Lire l&apos;état de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop printing; the printer stays ready for the next label</source>
        <translation>Arrêter l&apos;impression&#xa0;; l&apos;imprimante reste prête pour l&apos;étiquette suivante</translation>
    </message>
    <message>
        <source>Not a whole number — Print refuses it</source>
        <translation>Pas un nombre entier — «&#xa0;Imprimer&#xa0;» le refuse</translation>
    </message>
    <message>
        <source>%1 is below 1 — the printer refuses it</source>
        <translation>%1 est inférieur à 1 — l&apos;imprimante le refuse</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterSettingsDialog</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Réglages de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s bottom edge</source>
        <translation>Une valeur positive déplace l&apos;impression vers le bord inférieur de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s end</source>
        <translation>Une valeur positive déplace l&apos;impression vers la fin de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Offset across</source>
        <translation>Décalage transversal</translation>
    </message>
    <message>
        <source>Offset along</source>
        <translation>Décalage longitudinal</translation>
    </message>
    <message>
        <source>Print the calibration label, read how far its centre cross sits off the middle of the tape, and enter the opposite shift (one step is one dot, 0.125 mm).</source>
        <translation>Imprimez l&apos;étiquette d&apos;étalonnage, mesurez l&apos;écart entre sa croix centrale et le milieu du ruban, puis saisissez le décalage inverse (un pas = un point, soit 0,125 mm).</translation>
    </message>
    <message>
        <source>Print calibration label</source>
        <translation>Imprimer l&apos;étiquette d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Print offset of the %1</source>
        <translation>Décalage d&apos;impression&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tagforge::PropertiesPanel</name>
    <message>
        <source>Change Item</source>
        <translation>Modifier l&apos;élément</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Modifier la taille</translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation>Élément sélectionné</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>tagforge::SizeBox</name>
    <message>
        <source>Label size</source>
        <translation>Taille de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>Longueur minimale</translation>
    </message>
    <message>
        <source>W mm</source>
        <translation>Larg. mm</translation>
    </message>
    <message>
        <source>L mm</source>
        <translation>Long. mm</translation>
    </message>
    <message>
        <source>Margin mm</source>
        <translation>Marge mm</translation>
    </message>
    <message>
        <source>Blank tape before the first and after the last ink</source>
        <translation>Ruban vierge avant la première et après la dernière zone imprimée</translation>
    </message>
    <message>
        <source>Min mm</source>
        <translation>Min mm</translation>
    </message>
    <message>
        <source>The shortest label, also the length of an empty one</source>
        <translation>L&apos;étiquette la plus courte, c&apos;est aussi la longueur d&apos;une étiquette vide</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>tagforge::SpinBox</name>
    <message>
        <source>Not a number — %1%2 is used</source>
        <translation>Pas un nombre — %1%2 est utilisé</translation>
    </message>
    <message>
        <source>below</source>
        <translation>inférieur à</translation>
    </message>
    <message>
        <source>above</source>
        <translation>supérieur à</translation>
    </message>
    <message>
        <source>%1 is %2 %3 — %3%4 is used</source>
        <translation>%1 est %2 %3 — %3%4 est utilisé</translation>
    </message>
</context>
<context>
    <name>tagforge::StatusLines</name>
    <message>
        <source>  ⚠ too wide for %1 (max %2px)</source>
        <translation>  ⚠ trop large pour %1 (max. %2&#xa0;px)</translation>
    </message>
</context>
<context>
    <name>tagforge::TemplateGallery</name>
    <message>
        <source>New Label</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>An empty label</source>
        <translation>Une étiquette vide</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Mes modèles</translation>
    </message>
    <message>
        <source>%1 mm tape</source>
        <translation>Ruban de %1 mm</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename template</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot rename</source>
        <translation>Impossible de renommer</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Supprimer le modèle «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Impossible de supprimer</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
</context>
<context>
    <name>tagforge::UiLanguage</name>
    <message>
        <source>Language &quot;%1&quot; is not known; the system&apos;s language is used</source>
        <translation>Langue « %1 » inconnue ; la langue du système est utilisée</translation>
    </message>
    <message>
        <source>Language setting is not a text; the system&apos;s language is used</source>
        <translation>Le réglage de langue n&apos;est pas un texte ; la langue du système est utilisée</translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateBar</name>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Ignorer cette version</translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Could not reach the releases page:
</source>
        <translation>Impossible d&apos;accéder à la page des versions&#xa0;:
</translation>
    </message>
    <message>
        <source>v%1 is the latest version</source>
        <translation>v%1 est la dernière version</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <translation>Mise à jour disponible&#xa0;: v%1</translation>
    </message>
    <message>
        <source>Version %1 is available (you have %2).</source>
        <translation>La version %1 est disponible (vous avez la %2).</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
</TS>
