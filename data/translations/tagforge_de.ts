<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tagforge::Advice</name>
    <message>
        <source>Add your user to the &apos;dialout&apos; group, then log in again.</source>
        <translation>Fügen Sie Ihren Benutzer der Gruppe &apos;dialout&apos; hinzu und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <source>Close any other program that is using the printer.</source>
        <translation>Schließen Sie alle anderen Programme, die den Drucker verwenden.</translation>
    </message>
    <message>
        <source>Plug the printer in and switch it on, or check the port name.</source>
        <translation>Schließen Sie den Drucker an und schalten Sie ihn ein, oder prüfen Sie den Namen des Anschlusses.</translation>
    </message>
    <message>
        <source>Check the port name and the USB cable.</source>
        <translation>Prüfen Sie den Namen des Anschlusses und das USB-Kabel.</translation>
    </message>
    <message>
        <source>Enter the address as six pairs of hex digits joined by colons.</source>
        <translation>Geben Sie die Adresse als sechs Paare von Hexadezimalziffern ein, getrennt durch Doppelpunkte.</translation>
    </message>
    <message>
        <source>This computer has no Bluetooth, or it is switched off.</source>
        <translation>Dieser Computer hat kein Bluetooth, oder es ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Pair the printer in your system&apos;s Bluetooth settings first.</source>
        <translation>Koppeln Sie den Drucker zuerst in den Bluetooth-Einstellungen Ihres Systems.</translation>
    </message>
    <message>
        <source>Switch the printer off and on again, then print again.</source>
        <translation>Schalten Sie den Drucker aus und wieder ein und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>Check that the printer is on and in reach, then print again.</source>
        <translation>Prüfen Sie, ob der Drucker eingeschaltet und in Reichweite ist, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>Check the printer&apos;s connection, then try again.</source>
        <translation>Prüfen Sie die Verbindung zum Drucker und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Is the printer switched on and is this its address?</source>
        <translation>Ist der Drucker eingeschaltet und ist dies seine Adresse?</translation>
    </message>
    <message>
        <source>Check that a label roll is loaded and the lid is closed, then print again.</source>
        <translation>Prüfen Sie, ob eine Etikettenrolle eingelegt und der Deckel geschlossen ist, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>Check the label roll and the lid.</source>
        <translation>Prüfen Sie die Etikettenrolle und den Deckel.</translation>
    </message>
    <message>
        <source>Check the label roll and the lid, then print again.</source>
        <translation>Prüfen Sie die Etikettenrolle und den Deckel und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>Check that the chosen model is this printer&apos;s model.</source>
        <translation>Prüfen Sie, ob das gewählte Modell das Modell dieses Druckers ist.</translation>
    </message>
    <message>
        <source>Wait until the printer is idle, then switch it off and on again.</source>
        <translation>Warten Sie, bis der Drucker nicht mehr arbeitet, und schalten Sie ihn dann aus und wieder ein.</translation>
    </message>
    <message>
        <source>Plug the printer in by USB and switch it on.</source>
        <translation>Schließen Sie den Drucker per USB an und schalten Sie ihn ein.</translation>
    </message>
    <message>
        <source>Enter the printer&apos;s port as its address.</source>
        <translation>Geben Sie den Anschluss des Druckers als Adresse ein.</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Wählen Sie eines dieser Modelle: %1.</translation>
    </message>
    <message>
        <source>Choose a narrower label or the printer model that takes it.</source>
        <translation>Wählen Sie ein schmaleres Etikett oder das Druckermodell, das dafür geeignet ist.</translation>
    </message>
</context>
<context>
    <name>tagforge::BatchController</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>PNG speichern</translation>
    </message>
    <message>
        <source>This writes %1 PNG files, one per row. Write them all?</source>
        <translation>Dabei werden %1 PNG-Dateien geschrieben, eine pro Zeile. Alle schreiben?</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n Etikett</numerusform>
            <numerusform>%n Etiketten</numerusform>
        </translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation>Keine Daten verknüpft</translation>
    </message>
    <message>
        <source>Running number from %1, step %2</source>
        <translation>Laufende Nummer ab %1, Schrittweite %2</translation>
    </message>
    <message>
        <source>Data of a kind this version does not read</source>
        <translation>Daten einer Art, die diese Version nicht lesen kann</translation>
    </message>
    <message>
        <source>Data not loaded: %1</source>
        <translation>Daten nicht geladen: %1</translation>
    </message>
    <message>
        <source>Data not loaded</source>
        <translation>Daten nicht geladen</translation>
    </message>
    <message>
        <source>Attach CSV data</source>
        <translation>CSV-Daten verknüpfen</translation>
    </message>
    <message>
        <source>CSV data (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>CSV-Daten (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot attach data</source>
        <translation>Daten können nicht verknüpft werden</translation>
    </message>
    <message>
        <source>Attach Data</source>
        <translation>Daten verknüpfen</translation>
    </message>
    <message>
        <source>Attached %1 (%2)</source>
        <translation>%1 verknüpft (%2)</translation>
    </message>
    <message>
        <source>Attach running number</source>
        <translation>Laufende Nummer verknüpfen</translation>
    </message>
    <message>
        <source>Replace the CSV data &quot;%1&quot; with a running number?</source>
        <translation>Die CSV-Daten „%1“ durch eine laufende Nummer ersetzen?</translation>
    </message>
    <message>
        <source>Attach Running Number</source>
        <translation>Laufende Nummer verknüpfen</translation>
    </message>
    <message>
        <source>Detach Data</source>
        <translation>Daten trennen</translation>
    </message>
    <message>
        <source> · row %1 of %2</source>
        <translation> · Zeile %1 von %2</translation>
    </message>
    <message>
        <source>Preparing %1…</source>
        <translation>Vorbereitung: %1…</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>Drucken nicht möglich</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print which labels? The data has %1.</source>
        <translation>Welche Etiketten drucken? Die Daten haben %1.</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>Diese Zeile</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Alle Zeilen</translation>
    </message>
    <message>
        <source>Rows…</source>
        <translation>Zeilen…</translation>
    </message>
    <message>
        <source>Print rows</source>
        <translation>Zeilen drucken</translation>
    </message>
    <message>
        <source>Rows to print, like 2-5,9 (1 to %1):</source>
        <translation>Zu druckende Zeilen, z. B. 2-5,9 (1 bis %1):</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Zeilen: %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Save one PNG per row? The data has %1.</source>
        <translation>Ein PNG pro Zeile speichern? Die Daten haben %1.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation>Etikett als PNG speichern</translation>
    </message>
    <message>
        <source>Save labels as PNGs</source>
        <translation>Etiketten als PNGs speichern</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Saved %1 PNGs: %2 … %3</source>
        <translation>%1 PNGs gespeichert: %2 … %3</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasRuler</name>
    <message>
        <source>Horizontal ruler, millimetres</source>
        <translation>Horizontales Lineal, Millimeter</translation>
    </message>
    <message>
        <source>Vertical ruler, millimetres</source>
        <translation>Vertikales Lineal, Millimeter</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasStage</name>
    <message>
        <source>Feed direction: the label leaves the printer left edge first</source>
        <translation>Vorschubrichtung: Das Etikett verlässt den Drucker mit der linken Kante voran</translation>
    </message>
    <message>
        <source>feed</source>
        <translation>Vorschub</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasView</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2 px (%3 x %4 mm%5) · %6</source>
        <translation>%1 x %2 px (%3 x %4 mm%5) · %6</translation>
    </message>
    <message>
        <source>, auto</source>
        <translation>, automatisch</translation>
    </message>
    <message>
        <source> · %1 selected</source>
        <translation> · %1 ausgewählt</translation>
    </message>
    <message>
        <source>  ⚠ %1 outside the label</source>
        <translation>  ⚠ %1 außerhalb des Etiketts</translation>
    </message>
    <message>
        <source>  ⚠ %1 clipped at the label&apos;s edge</source>
        <translation>  ⚠ %1 am Etikettenrand abgeschnitten</translation>
    </message>
    <message>
        <source>  ⚠ die-cut labels have a fixed length: choose Continuous media</source>
        <translation>  ⚠ Stanzetiketten haben eine feste Länge: wählen Sie Endlos als Medium</translation>
    </message>
    <message>
        <source>Drag items to move · arrow keys nudge (Shift = 10 px) · Delete removes</source>
        <translation>Elemente ziehen zum Verschieben · Pfeiltasten verschieben fein (Umschalt = 10 px) · Entf löscht</translation>
    </message>
    <message>
        <source>Label canvas area</source>
        <translation>Bereich der Etiketten-Zeichenfläche</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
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
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>; %1 items selected</source>
        <translation>; %1 Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Zoom, now %1 % (Ctrl+wheel; %2 / %3; %4 fits the label)</source>
        <translation>Zoom, jetzt %1 % (Strg+Mausrad; %2 / %3; %4 passt das Etikett ein)</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Kein Element ausgewählt</translation>
    </message>
    <message>
        <source>, %1 × %2 mm at %3, %4 mm</source>
        <translation>, %1 × %2 mm bei %3, %4 mm</translation>
    </message>
    <message>
        <source>; item %1 of %2</source>
        <translation>; Element %1 von %2</translation>
    </message>
</context>
<context>
    <name>tagforge::DataPane</name>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Attach CSV…</source>
        <translation>CSV verknüpfen…</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Running number</source>
        <translation>Laufende Nummer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation>Keine Daten verknüpft</translation>
    </message>
</context>
<context>
    <name>tagforge::EmojiPicker</name>
    <message>
        <source>Emoji — click to add</source>
        <translation>Emoji — zum Einfügen klicken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and numbered outputs are not written through links</source>
        <translation>es ist ein symbolischer Link, und nummerierte Ausgabedateien werden nicht über Links geschrieben</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Dithering needs a grey image</source>
        <translation>Dithering erfordert ein Graustufenbild</translation>
    </message>
    <message>
        <source>Invalid field value</source>
        <translation>Ungültiger Feldwert</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Framing error</source>
        <translation>Rahmenfehler</translation>
    </message>
    <message>
        <source>Reply format error</source>
        <translation>Fehler im Antwortformat</translation>
    </message>
    <message>
        <source>Port selection error</source>
        <translation>Fehler bei der Anschlussauswahl</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2, too large for %3</source>
        <translation>%1 ist größer als %2 und damit zu groß für %3</translation>
    </message>
    <message>
        <source>Cannot read %1: it is %2, not a regular file</source>
        <translation>%1 kann nicht gelesen werden: es ist %2, keine reguläre Datei</translation>
    </message>
    <message>
        <source>Image size %1 x %2 is invalid</source>
        <translation>Bildgröße %1 x %2 ist ungültig</translation>
    </message>
    <message>
        <source>Image of %1 x %2 pixels is too large</source>
        <translation>Ein Bild mit %1 x %2 Pixeln ist zu groß</translation>
    </message>
    <message>
        <source>%1: cannot place a %2-channel image onto a %3-channel image</source>
        <translation>%1: ein Bild mit %2 Kanälen kann nicht auf ein Bild mit %3 Kanälen gelegt werden</translation>
    </message>
    <message>
        <source>paste: the mask must be a grey image</source>
        <translation>paste: die Maske muss ein Graustufenbild sein</translation>
    </message>
    <message>
        <source>paste: the mask is %1 x %2 but the image is %3 x %4</source>
        <translation>paste: die Maske ist %1 x %2, das Bild aber %3 x %4</translation>
    </message>
    <message>
        <source>Cannot crop to the box (%1, %2, %3, %4)</source>
        <translation>Zuschneiden auf den Bereich (%1, %2, %3, %4) nicht möglich</translation>
    </message>
    <message>
        <source>Only an RGBA or RGB image can be flattened onto white</source>
        <translation>Nur ein RGBA- oder RGB-Bild kann auf weißen Hintergrund reduziert werden</translation>
    </message>
    <message>
        <source>Cannot resize an image to %1 x %2 pixels</source>
        <translation>Ein Bild kann nicht auf %1 x %2 Pixel skaliert werden</translation>
    </message>
    <message>
        <source>Cannot resize an empty image</source>
        <translation>Ein leeres Bild kann nicht skaliert werden</translation>
    </message>
    <message>
        <source>Cannot enlarge an image by a factor of %1</source>
        <translation>Ein Bild kann nicht um den Faktor %1 vergrößert werden</translation>
    </message>
    <message>
        <source>Cannot turn an image by a non-finite angle</source>
        <translation>Ein Bild kann nicht um einen nicht endlichen Winkel gedreht werden</translation>
    </message>
    <message>
        <source>The JSON text is nested too deeply (more than %1 levels)</source>
        <translation>Der JSON-Text ist zu tief verschachtelt (mehr als %1 Ebenen)</translation>
    </message>
    <message>
        <source>The %1 picture has no pixels</source>
        <translation>Das %1-Bild hat keine Pixel</translation>
    </message>
    <message>
        <source>The %1 picture is too large (%2 x %3 pixels; at most %4 million)</source>
        <translation>Das %1-Bild ist zu groß (%2 x %3 Pixel; höchstens %4 Millionen)</translation>
    </message>
    <message>
        <source>The PNG picture is damaged: %1</source>
        <translation>Das PNG-Bild ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The PNG picture has a pixel layout that cannot be read</source>
        <translation>Das PNG-Bild hat ein Pixelformat, das nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>The JPEG decoder could not be started</source>
        <translation>Der JPEG-Decoder konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged: %1</source>
        <translation>Das JPEG-Bild ist beschädigt: %1</translation>
    </message>
    <message>
        <source>CMYK JPEG pictures are not supported; save the picture as RGB</source>
        <translation>CMYK-JPEG-Bilder werden nicht unterstützt; speichern Sie das Bild als RGB</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged: it repeats its scans too often (%1)</source>
        <translation>Das JPEG-Bild ist beschädigt: es wiederholt seine Scans zu oft (%1)</translation>
    </message>
    <message>
        <source>The picture is neither PNG nor JPEG</source>
        <translation>Das Bild ist weder PNG noch JPEG</translation>
    </message>
    <message>
        <source>Cannot write %1: only grey images are written as PNG</source>
        <translation>%1 kann nicht geschrieben werden: nur Graustufenbilder werden als PNG geschrieben</translation>
    </message>
    <message>
        <source>Cannot write %1: the image is empty</source>
        <translation>%1 kann nicht geschrieben werden: das Bild ist leer</translation>
    </message>
    <message>
        <source>An image without pixels cannot be encoded as a picture</source>
        <translation>Ein Bild ohne Pixel kann nicht als Bilddatei kodiert werden</translation>
    </message>
    <message>
        <source>Cannot encode the picture as PNG: %1</source>
        <translation>Das Bild kann nicht als PNG kodiert werden: %1</translation>
    </message>
    <message>
        <source>could not connect to %1: %2</source>
        <translation>keine Verbindung zu %1 möglich: %2</translation>
    </message>
    <message>
        <source>could not connect to %1: bad Bluetooth address</source>
        <translation>keine Verbindung zu %1 möglich: ungültige Bluetooth-Adresse</translation>
    </message>
    <message>
        <source>Bluetooth read failed: %2</source>
        <translation>Lesen über Bluetooth fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Bluetooth write failed: %2</source>
        <translation>Schreiben über Bluetooth fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Bluetooth write failed: the printer stopped taking data</source>
        <translation>Schreiben über Bluetooth fehlgeschlagen: der Drucker nimmt keine Daten mehr an</translation>
    </message>
    <message>
        <source>Enter the printer&apos;s Bluetooth MAC address</source>
        <translation>Geben Sie die Bluetooth-MAC-Adresse des Druckers ein</translation>
    </message>
    <message>
        <source>Unknown printer model: %1</source>
        <translation>Unbekanntes Druckermodell: %1</translation>
    </message>
    <message>
        <source>Image width %1px too big for %2 (max %3px)</source>
        <translation>Bildbreite %1px zu groß für %2 (max. %3px)</translation>
    </message>
    <message>
        <source>Print offset %1,%2 dots is beyond %3 dots (4 mm)</source>
        <translation>Druckversatz %1,%2 Punkte überschreitet %3 Punkte (4 mm)</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Packet type %1 does not fit one byte</source>
        <translation>Pakettyp %1 passt nicht in ein Byte</translation>
    </message>
    <message>
        <source>Packet data of %1 bytes does not fit one frame (at most 255)</source>
        <translation>Paketdaten von %1 Bytes passen nicht in einen Rahmen (höchstens 255)</translation>
    </message>
    <message>
        <source>Cannot encode an image row of width 0</source>
        <translation>Eine Bildzeile der Breite 0 kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>Cannot encode row %1 (row numbers end at 65535)</source>
        <translation>Zeile %1 kann nicht kodiert werden (Zeilennummern enden bei 65535)</translation>
    </message>
    <message>
        <source>Image width %1px does not fit one row packet</source>
        <translation>Bildbreite %1px passt nicht in ein Zeilenpaket</translation>
    </message>
    <message>
        <source>Printer reported an error during printing</source>
        <translation>Der Drucker hat während des Drucks einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>Printer did not confirm the end of the print after %1 requests</source>
        <translation>Der Drucker hat das Ende des Drucks nach %1 Anfragen nicht bestätigt</translation>
    </message>
    <message>
        <source>Printer declined to start the print (request 0x01)</source>
        <translation>Der Drucker hat den Start des Drucks abgelehnt (Anfrage 0x01)</translation>
    </message>
    <message>
        <source>Printer declined to start the page (request 0x03)</source>
        <translation>Der Drucker hat den Start der Seite abgelehnt (Anfrage 0x03)</translation>
    </message>
    <message>
        <source>Printer declined the page size of %1 rows of %2 dots (request 0x13)</source>
        <translation>Der Drucker hat die Seitengröße von %1 Zeilen zu je %2 Punkten abgelehnt (Anfrage 0x13)</translation>
    </message>
    <message>
        <source>%1 %2 does not fit 16 bits (0..65535)</source>
        <translation>%1 %2 passt nicht in 16 Bit (0..65535)</translation>
    </message>
    <message>
        <source>%1 reply %2</source>
        <translation>%1-Antwort %2</translation>
    </message>
    <message>
        <source>number of %1 bytes is too long (at most 8)</source>
        <translation>eine Zahl aus %1 Bytes ist zu lang (höchstens 8)</translation>
    </message>
    <message>
        <source>PrinterClient needs a transport</source>
        <translation>PrinterClient benötigt einen Transport</translation>
    </message>
    <message>
        <source>Printer rejected request %1</source>
        <translation>Der Drucker hat Anfrage %1 abgelehnt</translation>
    </message>
    <message>
        <source>Request %1 not supported</source>
        <translation>Anfrage %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>No response to request %1</source>
        <translation>Keine Antwort auf Anfrage %1</translation>
    </message>
    <message>
        <source>reply to request %1 carries no data</source>
        <translation>die Antwort auf Anfrage %1 enthält keine Daten</translation>
    </message>
    <message>
        <source>Info key %1 does not fit one byte</source>
        <translation>Info-Schlüssel %1 passt nicht in ein Byte</translation>
    </message>
    <message>
        <source>carries no data</source>
        <translation>enthält keine Daten</translation>
    </message>
    <message>
        <source>ends inside the %1</source>
        <translation>endet innerhalb von %1</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>has %1 bytes after the serial, not 5</source>
        <translation>hat %1 Bytes nach der Seriennummer, nicht 5</translation>
    </message>
    <message>
        <source>has %1 bytes, at least 3 needed</source>
        <translation>hat %1 Bytes, mindestens 3 sind nötig</translation>
    </message>
    <message>
        <source>could not configure port %1: %2</source>
        <translation>Anschluss %1 konnte nicht konfiguriert werden: %2</translation>
    </message>
    <message>
        <source>could not set 115200 baud on %1: %2</source>
        <translation>Baudrate 115200 konnte auf %1 nicht eingestellt werden: %2</translation>
    </message>
    <message>
        <source>could not open port %1: %2</source>
        <translation>Anschluss %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>could not read from %1: %2</source>
        <translation>Lesen von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>could not write to %1: %2</source>
        <translation>Schreiben auf %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>could not write to %1: the printer stopped taking data (nothing sent for %2 s)</source>
        <translation>Schreiben auf %1 fehlgeschlagen: der Drucker nimmt keine Daten mehr an (seit %2 s nichts gesendet)</translation>
    </message>
    <message>
        <source>device %1 disconnected</source>
        <translation>Gerät %1 wurde getrennt</translation>
    </message>
    <message>
        <source>No serial ports detected</source>
        <translation>Keine seriellen Anschlüsse gefunden</translation>
    </message>
    <message>
        <source>Too many serial ports, please select specific one:%1</source>
        <translation>Zu viele serielle Anschlüsse, bitte wählen Sie einen bestimmten aus:%1</translation>
    </message>
    <message>
        <source>No printer connection has been chosen</source>
        <translation>Es wurde keine Druckerverbindung gewählt</translation>
    </message>
    <message>
        <source>There is nothing to print</source>
        <translation>Es gibt nichts zu drucken</translation>
    </message>
    <message>
        <source>At most %1 copies of each label can be printed</source>
        <translation>Von jedem Etikett können höchstens %1 Kopien gedruckt werden</translation>
    </message>
    <message>
        <source>A batch needs data</source>
        <translation>Ein Seriendruck benötigt Daten</translation>
    </message>
    <message>
        <source>Row %1 is beyond the last row (%2)</source>
        <translation>Zeile %1 liegt hinter der letzten Zeile (%2)</translation>
    </message>
    <message>
        <source>&quot;ecc&quot; must be &quot;L&quot;, &quot;M&quot;, &quot;Q&quot; or &quot;H&quot;, not %1</source>
        <translation>&quot;ecc&quot; muss &quot;L&quot;, &quot;M&quot;, &quot;Q&quot; oder &quot;H&quot; sein, nicht %1</translation>
    </message>
    <message>
        <source>The content of this label is too long to render</source>
        <translation>Der Inhalt dieses Etiketts ist zu lang für die Darstellung</translation>
    </message>
    <message>
        <source>Label of %1 mm width is too large to render</source>
        <translation>Ein Etikett mit %1 mm Breite ist zu groß für die Darstellung</translation>
    </message>
    <message>
        <source>Label of %1 mm width cannot be rendered: the width must be at least 1 mm</source>
        <translation>Ein Etikett mit %1 mm Breite kann nicht dargestellt werden: die Breite muss mindestens 1 mm betragen</translation>
    </message>
    <message>
        <source>Label of %1 x %2 mm cannot be rendered: width and length must be at least 1 mm</source>
        <translation>Ein Etikett mit %1 x %2 mm kann nicht dargestellt werden: Breite und Länge müssen mindestens 1 mm betragen</translation>
    </message>
    <message>
        <source>Label of %1 x %2 mm is too large to render</source>
        <translation>Ein Etikett mit %1 x %2 mm ist zu groß für die Darstellung</translation>
    </message>
    <message>
        <source>No picture: the item&apos;s text is empty</source>
        <translation>Kein Bild: der Text des Elements ist leer</translation>
    </message>
    <message>
        <source>The picture must be a data URI (data:image/png;base64,... or data:image/jpeg;base64,...)</source>
        <translation>Das Bild muss als data URI vorliegen (data:image/png;base64,... oder data:image/jpeg;base64,...)</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI has no data</source>
        <translation>Der data URI des Bildes enthält keine Daten</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI is not base64-encoded</source>
        <translation>Der data URI des Bildes ist nicht base64-kodiert</translation>
    </message>
    <message>
        <source>Pictures of type &quot;%1&quot; are not supported (PNG or JPEG only)</source>
        <translation>Bilder vom Typ „%1“ werden nicht unterstützt (nur PNG oder JPEG)</translation>
    </message>
    <message>
        <source>The picture is too large (more than %1 MB)</source>
        <translation>Das Bild ist zu groß (mehr als %1 MB)</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI holds invalid base64 text</source>
        <translation>Der data URI des Bildes enthält ungültigen base64-Text</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI holds no bytes</source>
        <translation>Der data URI des Bildes enthält keine Bytes</translation>
    </message>
    <message>
        <source>Emoji text of %1 characters is too long to render (at most %2)</source>
        <translation>Emoji-Text mit %1 Zeichen ist zu lang für die Darstellung (höchstens %2)</translation>
    </message>
    <message>
        <source>Emoji of %1 glyphs is too large to render</source>
        <translation>Ein Emoji aus %1 Glyphen ist zu groß für die Darstellung</translation>
    </message>
    <message>
        <source>Emoji of %1 px is too large to render</source>
        <translation>Ein Emoji mit %1 px ist zu groß für die Darstellung</translation>
    </message>
    <message>
        <source>Emoji height %1 px is out of range (1 to %2)</source>
        <translation>Emoji-Höhe %1 px liegt außerhalb des zulässigen Bereichs (1 bis %2)</translation>
    </message>
    <message>
        <source>Thumbnail size %1 px is out of range</source>
        <translation>Vorschaubildgröße %1 px liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>Cannot initialise the FreeType library</source>
        <translation>Die FreeType-Bibliothek kann nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Cannot open font %1: %2</source>
        <translation>Schrift %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot size font %1 at %2 px: %3</source>
        <translation>Schriftgröße %2 px kann für %1 nicht eingestellt werden: %3</translation>
    </message>
    <message>
        <source>Cannot open font %1 at %2 px: %3</source>
        <translation>Schrift %1 kann in %2 px nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>Font %1 not found (looked in assets/fonts and system dirs)</source>
        <translation>Schrift %1 nicht gefunden (gesucht in assets/fonts und den Systemverzeichnissen)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of &quot;%2&quot; items</source>
        <translation>&quot;%1&quot; ist kein Schlüssel von &quot;%2&quot;-Elementen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3, not %4</source>
        <translation>&quot;%1&quot; muss eine ganze Zahl von %2 bis %3 sein, nicht %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3, not %4</source>
        <translation>&quot;%1&quot; muss eine Zahl von %2 bis %3 sein, nicht %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text of 1 to %2 bytes, not %3</source>
        <translation>&quot;%1&quot; muss ein Text mit 1 bis %2 Bytes sein, nicht %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false, not %2</source>
        <translation>&quot;%1&quot; muss true oder false sein, nicht %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be one of %2, not %3</source>
        <translation>&quot;%1&quot; muss einer dieser Werte sein: %2, nicht %3</translation>
    </message>
    <message>
        <source>The content needs a label longer than %1 mm, the longest automatic length</source>
        <translation>Der Inhalt benötigt ein Etikett, das länger ist als %1 mm (die größte automatische Länge)</translation>
    </message>
    <message>
        <source>A template needs a name</source>
        <translation>Eine Vorlage braucht einen Namen</translation>
    </message>
    <message>
        <source>A template name may have at most %1 characters</source>
        <translation>Ein Vorlagenname darf höchstens %1 Zeichen haben</translation>
    </message>
    <message>
        <source>A template name cannot start with &quot;.&quot;</source>
        <translation>Ein Vorlagenname darf nicht mit „.“ beginnen</translation>
    </message>
    <message>
        <source>A template name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>Ein Vorlagenname darf weder „/“ noch „\“ enthalten</translation>
    </message>
    <message>
        <source>A template name cannot hold a line break or a control character</source>
        <translation>Ein Vorlagenname darf keinen Zeilenumbruch und kein Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>A template called &quot;%1&quot; exists already</source>
        <translation>Eine Vorlage namens „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2</source>
        <translation>%1 kann nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>%1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 muss eine ganze Zahl sein, nicht %2</translation>
    </message>
    <message>
        <source>Item %1: %2 is nested too deeply</source>
        <translation>Element %1: %2 ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>Item %1: unknown key %2 for a %3 item</source>
        <translation>Element %1: unbekannter Schlüssel %2 für ein %3-Element</translation>
    </message>
    <message>
        <source>Item %1: %2</source>
        <translation>Element %1: %2</translation>
    </message>
    <message>
        <source>Item %1 must be an object, not %2</source>
        <translation>Element %1 muss ein Objekt sein, nicht %2</translation>
    </message>
    <message>
        <source>Item %1: missing key %2</source>
        <translation>Element %1: Schlüssel %2 fehlt</translation>
    </message>
    <message>
        <source>Item %1: unknown key %2</source>
        <translation>Element %1: unbekannter Schlüssel %2</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot;: %1 must be a number from %2 to %3, not %4</source>
        <translation>&quot;auto_length&quot;: %1 muss eine Zahl von %2 bis %3 sein, nicht %4</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot; must be an object, not %1</source>
        <translation>&quot;auto_length&quot; muss ein Objekt sein, nicht %1</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot;: unknown key %1</source>
        <translation>&quot;auto_length&quot;: unbekannter Schlüssel %1</translation>
    </message>
    <message>
        <source>A design must be a JSON object, not %1</source>
        <translation>Ein Entwurf muss ein JSON-Objekt sein, nicht %1</translation>
    </message>
    <message>
        <source>&quot;preset&quot; is nested too deeply</source>
        <translation>&quot;preset&quot; ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>&quot;items&quot; must be an array, not %1</source>
        <translation>&quot;items&quot; muss ein Array sein, nicht %1</translation>
    </message>
    <message>
        <source>The design has %1 items; at most %2 are allowed</source>
        <translation>Der Entwurf hat %1 Elemente; höchstens %2 sind erlaubt</translation>
    </message>
    <message>
        <source>Not a JSON file: %1</source>
        <translation>Keine JSON-Datei: %1</translation>
    </message>
    <message>
        <source>The picture would be %1 px wide at %2 px high (at most %3)</source>
        <translation>Das Bild wäre %1 px breit bei %2 px Höhe (höchstens %3)</translation>
    </message>
    <message>
        <source>A picture cannot be fitted into %1 x %2 pixels</source>
        <translation>Ein Bild passt nicht in %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>Picture size %1 px is outside 1..%2</source>
        <translation>Bildgröße %1 px liegt außerhalb von 1..%2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is too large for a picture (more than %2 MB)</source>
        <translation>%1 ist zu groß für ein Bild (mehr als %2 MB)</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>Das Bild hat keine Pixel</translation>
    </message>
    <message>
        <source>The bold text font has not been located</source>
        <translation>Die fette Textschrift wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The regular text font has not been located</source>
        <translation>Die normale Textschrift wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The emoji font has not been located</source>
        <translation>Die Emoji-Schrift wurde nicht gefunden</translation>
    </message>
    <message>
        <source>%1 would take the render beyond its limit of %2 pixels</source>
        <translation>%1 würde die Darstellung über ihre Grenze von %2 Pixeln hinaus vergrößern</translation>
    </message>
    <message>
        <source>Shape height (size) %1 px is outside %2..%3</source>
        <translation>Formhöhe (Größe) %1 px liegt außerhalb von %2..%3</translation>
    </message>
    <message>
        <source>Text size %1 px is out of range (1 to %2)</source>
        <translation>Textgröße %1 px liegt außerhalb des zulässigen Bereichs (1 bis %2)</translation>
    </message>
    <message>
        <source>Text of %1 bytes is too long to render (at most %2)</source>
        <translation>Ein Text mit %1 Bytes ist zu lang für die Darstellung (höchstens %2)</translation>
    </message>
    <message>
        <source>Text block of %1 x %2 pixels is too large to render</source>
        <translation>Ein Textblock mit %1 x %2 Pixeln ist zu groß für die Darstellung</translation>
    </message>
    <message>
        <source>Line %1: the quoted value %2 is not closed</source>
        <translation>Zeile %1: das Anführungszeichen des Werts %2 wird nicht geschlossen</translation>
    </message>
    <message>
        <source>Line %1: unexpected text after the closing quote of value %2 (a quote inside a quoted value is written twice)</source>
        <translation>Zeile %1: unerwarteter Text nach dem schließenden Anführungszeichen von Wert %2 (ein Anführungszeichen innerhalb eines Werts in Anführungszeichen wird doppelt geschrieben)</translation>
    </message>
    <message>
        <source>Line %1: %2 values, but the header names %3 column</source>
        <translation>Zeile %1: %2 Werte, aber die Kopfzeile nennt %3 Spalte</translation>
    </message>
    <message>
        <source>Line %1: %2 values, but the header names %3 columns</source>
        <translation>Zeile %1: %2 Werte, aber die Kopfzeile nennt %3 Spalten</translation>
    </message>
    <message>
        <source>More than %1 rows of data</source>
        <translation>Mehr als %1 Datenzeilen</translation>
    </message>
    <message>
        <source>The data has no header line naming its columns</source>
        <translation>Die Daten haben keine Kopfzeile mit den Namen ihrer Spalten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;data&quot; is not understood and is kept as it is: %1</source>
        <translation>&quot;data&quot; wird nicht erkannt und bleibt unverändert erhalten: %1</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number</source>
        <translation>&quot;%1&quot; muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>a running number needs &quot;count&quot;</source>
        <translation>eine laufende Nummer braucht &quot;count&quot;</translation>
    </message>
    <message>
        <source>it must be an object</source>
        <translation>es muss ein Objekt sein</translation>
    </message>
    <message>
        <source>it needs a &quot;kind&quot; text</source>
        <translation>es braucht einen &quot;kind&quot;-Text</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;</source>
        <translation>unbekannte Art &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a CSV source needs a &quot;path&quot; text</source>
        <translation>eine CSV-Quelle braucht einen &quot;path&quot;-Text</translation>
    </message>
    <message>
        <source>the count of a running number must be from 1 to %1, not %2</source>
        <translation>die Anzahl einer laufenden Nummer muss 1 bis %1 betragen, nicht %2</translation>
    </message>
    <message>
        <source>the running number %1:%2:%3 runs beyond the largest number</source>
        <translation>die laufende Nummer %1:%2:%3 reicht über die größte Zahl hinaus</translation>
    </message>
    <message>
        <source>expected START:STEP:COUNT (for example 1:1:100), not &quot;%1&quot;</source>
        <translation>erwartet wird START:STEP:COUNT (zum Beispiel 1:1:100), nicht „%1“</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is too small (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 „%2“ ist zu klein (erwartet wird START:STEP:COUNT, zum Beispiel 1:1:100)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is too large (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 „%2“ ist zu groß (erwartet wird START:STEP:COUNT, zum Beispiel 1:1:100)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 „%2“ ist keine ganze Zahl (erwartet wird START:STEP:COUNT, zum Beispiel 1:1:100)</translation>
    </message>
    <message>
        <source>%1 (rows are written like 2-5,9: numbers from 1 and ranges, separated by commas)</source>
        <translation>%1 (Zeilen werden wie 2-5,9 geschrieben: Zahlen ab 1 und Bereiche, durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a row number or a range</source>
        <translation>„%1“ ist weder eine Zeilennummer noch ein Bereich</translation>
    </message>
    <message>
        <source>row %1 is beyond any batch</source>
        <translation>Zeile %1 liegt außerhalb jedes möglichen Seriendrucks</translation>
    </message>
    <message>
        <source>rows are counted from 1, so &quot;%1&quot; names no row</source>
        <translation>Zeilen werden ab 1 gezählt, daher bezeichnet „%1“ keine Zeile</translation>
    </message>
    <message>
        <source>no rows given</source>
        <translation>keine Zeilen angegeben</translation>
    </message>
    <message>
        <source>an empty entry between commas in &quot;%1&quot;</source>
        <translation>ein leerer Eintrag zwischen Kommas in „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no first row</source>
        <translation>„%1“ hat keine erste Zeile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs backwards; write %2-%3</source>
        <translation>„%1“ läuft rückwärts; schreiben Sie %2-%3</translation>
    </message>
    <message>
        <source>row %1 is beyond the last row (%2)</source>
        <translation>Zeile %1 liegt hinter der letzten Zeile (%2)</translation>
    </message>
    <message>
        <source>The download&apos;s Content-Length &quot;%1&quot; is not a whole number</source>
        <translation>Die Content-Length „%1“ des Downloads ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>The download from %1 is larger than the %2 an update may have</source>
        <translation>Der Download von %1 ist größer als die für eine Aktualisierung zulässigen %2</translation>
    </message>
    <message>
        <source>The temporary directory is unknown: %1</source>
        <translation>Das temporäre Verzeichnis ist unbekannt: %1</translation>
    </message>
    <message>
        <source>Could not create a private directory in %1: %2</source>
        <translation>In %1 konnte kein privates Verzeichnis angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not start %1: error %2</source>
        <translation>%1 konnte nicht gestartet werden: Fehler %2</translation>
    </message>
    <message>
        <source>Could not start /bin/sh %1: %2</source>
        <translation>/bin/sh %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Could not find the running program&apos;s path</source>
        <translation>Der Pfad des laufenden Programms wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not find the running program&apos;s path: %1</source>
        <translation>Der Pfad des laufenden Programms wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The program&apos;s file %1 has been removed or replaced since the program started; start it again to update it</source>
        <translation>Die Programmdatei %1 wurde seit dem Programmstart entfernt oder ersetzt; starten Sie das Programm neu, um es zu aktualisieren</translation>
    </message>
    <message>
        <source>The verified update %1 has vanished</source>
        <translation>Die geprüfte Aktualisierung %1 ist verschwunden</translation>
    </message>
    <message>
        <source>The verified update %1 is not a regular file</source>
        <translation>Die geprüfte Aktualisierung %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Could not create a file beside %1: %2</source>
        <translation>Neben %1 konnte keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not make %1 executable: %2</source>
        <translation>%1 konnte nicht ausführbar gemacht werden: %2</translation>
    </message>
    <message>
        <source>Could not start a request for %1</source>
        <translation>Für %1 konnte keine Anfrage gestartet werden</translation>
    </message>
    <message>
        <source>it did not finish within %1</source>
        <translation>sie wurde nicht innerhalb von %1 abgeschlossen</translation>
    </message>
    <message>
        <source>Request for %1 failed: %2</source>
        <translation>Anfrage für %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than %2 bytes</source>
        <translation>Die Antwort von %1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>The home directory is unknown, so the program&apos;s fonts cannot be unpacked</source>
        <translation>Das Benutzerverzeichnis ist unbekannt, daher können die Schriften des Programms nicht entpackt werden</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>%1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>The release service gave an unexpected answer: %1</source>
        <translation>Der Dienst für die Versionen lieferte eine unerwartete Antwort: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>&quot;%1&quot; ist kein Text</translation>
    </message>
    <message>
        <source>asset %1 has no &quot;browser_download_url&quot; text</source>
        <translation>die Datei %1 hat keinen &quot;browser_download_url&quot;-Text</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>es ist kein JSON</translation>
    </message>
    <message>
        <source>it is nested too deeply (more than %1 levels)</source>
        <translation>es ist zu tief verschachtelt (mehr als %1 Ebenen)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>es ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>&quot;assets&quot; is not an array</source>
        <translation>&quot;assets&quot; ist kein Array</translation>
    </message>
    <message>
        <source>&quot;assets&quot; is not an array of objects</source>
        <translation>&quot;assets&quot; ist kein Array aus Objekten</translation>
    </message>
    <message>
        <source>asset %1 has no &quot;name&quot; text</source>
        <translation>die Datei %1 hat keinen &quot;name&quot;-Text</translation>
    </message>
    <message>
        <source>the signature is for version %1, not for %2</source>
        <translation>die Signatur gilt für Version %1, nicht für %2</translation>
    </message>
    <message>
        <source>the signature is for the file %1, not for %2</source>
        <translation>die Signatur gilt für die Datei %1, nicht für %2</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment does not name the release (it must contain &quot;version:%1 file:%2&quot;)</source>
        <translation>der vertrauenswürdige Kommentar der Signatur nennt die Version nicht (er muss &quot;version:%1 file:%2&quot; enthalten)</translation>
    </message>
    <message>
        <source>the signature file is malformed (%1)</source>
        <translation>die Signaturdatei ist fehlerhaft (%1)</translation>
    </message>
    <message>
        <source>the update public key is not a minisign Ed25519 public key</source>
        <translation>der öffentliche Schlüssel für Aktualisierungen ist kein öffentlicher minisign-Ed25519-Schlüssel</translation>
    </message>
    <message>
        <source>it has fewer than four lines</source>
        <translation>sie hat weniger als vier Zeilen</translation>
    </message>
    <message>
        <source>it has more than four lines</source>
        <translation>sie hat mehr als vier Zeilen</translation>
    </message>
    <message>
        <source>no untrusted comment line</source>
        <translation>keine Zeile mit nicht vertrauenswürdigem Kommentar</translation>
    </message>
    <message>
        <source>the signature line has the wrong length</source>
        <translation>die Signaturzeile hat die falsche Länge</translation>
    </message>
    <message>
        <source>unknown signature algorithm</source>
        <translation>unbekannter Signaturalgorithmus</translation>
    </message>
    <message>
        <source>no trusted comment line</source>
        <translation>keine Zeile mit vertrauenswürdigem Kommentar</translation>
    </message>
    <message>
        <source>the trusted comment&apos;s signature has the wrong length</source>
        <translation>die Signatur des vertrauenswürdigen Kommentars hat die falsche Länge</translation>
    </message>
    <message>
        <source>the signature was made by another key (key %1, expected %2)</source>
        <translation>die Signatur wurde mit einem anderen Schlüssel erstellt (Schlüssel %1, erwartet %2)</translation>
    </message>
    <message>
        <source>the file is too large for the legacy signature form; it must be signed prehashed (minisign&apos;s default)</source>
        <translation>die Datei ist zu groß für die alte Signaturform; sie muss vorab gehasht signiert werden (Standard von minisign)</translation>
    </message>
    <message>
        <source>the signature does not match the downloaded file</source>
        <translation>die Signatur passt nicht zur heruntergeladenen Datei</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment does not match</source>
        <translation>der vertrauenswürdige Kommentar der Signatur passt nicht</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was deleted: %1.</source>
        <translation>Die heruntergeladene Aktualisierung konnte nicht geprüft werden und wurde gelöscht: %1.</translation>
    </message>
    <message>
        <source>the release publishes no signature (%1)</source>
        <translation>zu dieser Version wurde keine Signatur veröffentlicht (%1)</translation>
    </message>
    <message>
        <source>its signature %1 could not be fetched: %2</source>
        <translation>ihre Signatur %1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>Release %1 has no file %2.</source>
        <translation>Version %1 hat keine Datei %2.</translation>
    </message>
    <message>
        <source>Release %1 is not newer than this version (%2).</source>
        <translation>Version %1 ist nicht neuer als die installierte Version (%2).</translation>
    </message>
    <message>
        <source>Cannot make web requests: libcurl (%1) could not be loaded</source>
        <translation>Keine Webanfragen möglich: libcurl (%1) konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>tagforge::FontChooser</name>
    <message>
        <source>Search fonts</source>
        <translation>Schriften suchen</translation>
    </message>
    <message>
        <source>%1 is not installed here: drawn in %2</source>
        <translation>%1 ist hier nicht installiert: dargestellt in %2</translation>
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
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>Change Error Correction</source>
        <translation>Fehlerkorrektur ändern</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Codetyp</translation>
    </message>
    <message>
        <source>Change Symbology</source>
        <translation>Codetyp ändern</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Change Module Width</source>
        <translation>Modulbreite ändern</translation>
    </message>
    <message>
        <source>Human-readable text</source>
        <translation>Klarschrift</translation>
    </message>
    <message>
        <source>Change Human-Readable Text</source>
        <translation>Klarschrift ändern</translation>
    </message>
    <message>
        <source>+ QR</source>
        <translation>+ QR</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>QR-Code hinzufügen</translation>
    </message>
    <message>
        <source>+ Barcode</source>
        <translation>+ Barcode</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Barcode hinzufügen</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>Daten bearbeiten</translation>
    </message>
    <message>
        <source>Floyd–Steinberg (photos)</source>
        <translation>Floyd–Steinberg (Fotos)</translation>
    </message>
    <message>
        <source>Threshold (logos)</source>
        <translation>Schwellenwert (Logos)</translation>
    </message>
    <message>
        <source>Ordered (halftone)</source>
        <translation>Geordnet (Halbton)</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Change Dithering</source>
        <translation>Dithering ändern</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Change Threshold</source>
        <translation>Schwellenwert ändern</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Change Invert</source>
        <translation>Invertierung ändern</translation>
    </message>
    <message>
        <source>+ Picture…</source>
        <translation>+ Bild…</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Change Width</source>
        <translation>Breite ändern</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Change Stroke</source>
        <translation>Linienstärke ändern</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Füllung ändern</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Eckenradius ändern</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Add Shape</source>
        <translation>Form hinzufügen</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rounded Box</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Add a box around the whole label</source>
        <translation>Einen Rahmen um das ganze Etikett hinzufügen</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Rahmen hinzufügen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Change Style</source>
        <translation>Stil ändern</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Box width</source>
        <translation>Boxbreite</translation>
    </message>
    <message>
        <source>Change Box</source>
        <translation>Box ändern</translation>
    </message>
    <message>
        <source>Box height</source>
        <translation>Boxhöhe</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>Passend verkleinern</translation>
    </message>
    <message>
        <source>Min size</source>
        <translation>Min. Größe</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Change Spacing</source>
        <translation>Zeilenabstand ändern</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Text</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Emoji</source>
        <translation>Emoji hinzufügen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelApp</name>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Line the selected items up on their leftmost edge</source>
        <translation>Die ausgewählten Elemente an der äußersten linken Kante ausrichten</translation>
    </message>
    <message>
        <source>Align Centres Across</source>
        <translation>Horizontal mittig ausrichten</translation>
    </message>
    <message>
        <source>Centre the selected items on one vertical line</source>
        <translation>Die ausgewählten Elemente auf einer senkrechten Linie zentrieren</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Line the selected items up on their rightmost edge</source>
        <translation>Die ausgewählten Elemente an der äußersten rechten Kante ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Line the selected items up on their topmost edge</source>
        <translation>Die ausgewählten Elemente an der obersten Kante ausrichten</translation>
    </message>
    <message>
        <source>Align Centres Down</source>
        <translation>Vertikal mittig ausrichten</translation>
    </message>
    <message>
        <source>Centre the selected items on one horizontal line</source>
        <translation>Die ausgewählten Elemente auf einer waagrechten Linie zentrieren</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Line the selected items up on their lowest edge</source>
        <translation>Die ausgewählten Elemente an der untersten Kante ausrichten</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Equal gaps across between three or more items; the outermost stay</source>
        <translation>Gleiche waagrechte Abstände zwischen drei oder mehr Elementen; die äußeren bleiben stehen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Equal gaps down between three or more items; the outermost stay</source>
        <translation>Gleiche senkrechte Abstände zwischen drei oder mehr Elementen; die äußeren bleiben stehen</translation>
    </message>
    <message>
        <source>Render error: %1</source>
        <translation>Darstellungsfehler: %1</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Verteilen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Drag items to move, their handles to size (Shift keeps the shape, Alt does not snap) · arrow keys nudge (Shift = 10 px) · Tab steps through items · Delete removes</source>
        <translation>Elemente ziehen zum Verschieben, ihre Griffe zum Skalieren (Umschalt behält die Form, Alt rastet nicht ein) · Pfeiltasten verschieben fein (Umschalt = 10 px) · Tab wechselt durch die Elemente · Entf löscht</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation>Einfügen nicht möglich</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no items, picture or text</source>
        <translation>Nichts einzufügen: Die Zwischenablage enthält keine Elemente, kein Bild und keinen Text</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Save as Template…</source>
        <translation>Als Vorlage speichern…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Printer settings…</source>
        <translation>Druckereinstellungen…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Center V</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Show the grid and snap to it (Alt while dragging: no snapping)</source>
        <translation>Raster anzeigen und daran einrasten (Alt beim Ziehen: kein Einrasten)</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>An Hilfslinien einrasten</translation>
    </message>
    <message>
        <source>While dragging, line up with the label&apos;s edges and centre and with other items</source>
        <translation>Beim Ziehen an den Kanten und der Mitte des Etiketts sowie an anderen Elementen ausrichten</translation>
    </message>
    <message>
        <source>Data…</source>
        <translation>Daten…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Switch between the light and the dark theme</source>
        <translation>Zwischen hellem und dunklem Design wechseln</translation>
    </message>
    <message>
        <source>About Tagforge Designer</source>
        <translation>Über Tagforge Designer</translation>
    </message>
    <message>
        <source>README</source>
        <translation>README</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>List serial ports and paired Bluetooth devices</source>
        <translation>Serielle Anschlüsse und gekoppelte Bluetooth-Geräte auflisten</translation>
    </message>
    <message>
        <source>Read Printer Status</source>
        <translation>Druckerstatus abfragen</translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation>Druckerstatus abfragen</translation>
    </message>
    <message>
        <source>Fill fields from a CSV file or a running number, one label per row</source>
        <translation>Felder aus einer CSV-Datei oder mit einer laufenden Nummer füllen, ein Etikett pro Zeile</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Label design (*.json)</source>
        <translation>Etikettenentwurf (*.json)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>starting a new design</source>
        <translation>ein neuer Entwurf begonnen wird</translation>
    </message>
    <message>
        <source>opening another design</source>
        <translation>ein anderer Entwurf geöffnet wird</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>das Fenster geschlossen wird</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before %2?</source>
        <translation>Änderungen an „%1“ speichern, bevor %2?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Name der Vorlage:</translation>
    </message>
    <message>
        <source>Cannot save template</source>
        <translation>Vorlage kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Replace the template &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ ersetzen?</translation>
    </message>
    <message>
        <source>Saved template %1</source>
        <translation>Vorlage %1 gespeichert</translation>
    </message>
    <message>
        <source>Open label design</source>
        <translation>Etikettenentwurf öffnen</translation>
    </message>
    <message>
        <source>Save label design</source>
        <translation>Etikettenentwurf speichern</translation>
    </message>
    <message>
        <source>No recent designs</source>
        <translation>Keine zuletzt geöffneten Entwürfe</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation>Etikett als PNG speichern</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Form</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Cannot add picture</source>
        <translation>Bild kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no picture</source>
        <translation>Nichts einzufügen: Die Zwischenablage enthält kein Bild</translation>
    </message>
    <message>
        <source>Cannot paste picture</source>
        <translation>Bild kann nicht eingefügt werden</translation>
    </message>
    <message>
        <source>Tagforge Designer</source>
        <translation>Tagforge Designer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Einstellungen nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Tagforge Designer %1
A label designer for small thermal label printers.

Licence: %2
%3</source>
        <translation>Tagforge Designer %1
Ein Etiketten-Designer für kleine Thermo-Etikettendrucker.

Lizenz: %2
%3</translation>
    </message>
    <message>
        <source>Tagforge README</source>
        <translation>Tagforge README</translation>
    </message>
    <message>
        <source>The README is not part of this build.</source>
        <translation>Das README ist nicht Teil dieses Builds.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>PNG speichern…</translation>
    </message>
    <message>
        <source>Open a recent design</source>
        <translation>Zuletzt geöffneten Entwurf öffnen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Save under another name, or as a template</source>
        <translation>Unter anderem Namen oder als Vorlage speichern</translation>
    </message>
    <message>
        <source>Mirror the selected pictures and shapes left to right</source>
        <translation>Die ausgewählten Bilder und Formen von links nach rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirror the selected pictures and shapes top to bottom</source>
        <translation>Die ausgewählten Bilder und Formen von oben nach unten spiegeln</translation>
    </message>
    <message>
        <source>Cannot flip: %1</source>
        <translation>Spiegeln nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelCanvas</name>
    <message>
        <source>Label canvas</source>
        <translation>Etiketten-Zeichenfläche</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelDocument</name>
    <message>
        <source>Resize Label</source>
        <translation>Etikettengröße ändern</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
</context>
<context>
    <name>tagforge::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>An&amp;ordnen</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>D&amp;rucker</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>tagforge::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes when Tagforge starts again.</source>
        <translation>Die Sprache ändert sich beim nächsten Start von Tagforge.</translation>
    </message>
</context>
<context>
    <name>tagforge::PrintController</name>
    <message>
        <source>Printing row %1 (%2/%3)</source>
        <translation>Druck: Zeile %1 (%2/%3)</translation>
    </message>
    <message>
        <source>, copy %1/%2…</source>
        <translation>, Kopie %1/%2…</translation>
    </message>
    <message>
        <source>Printing %1/%2…</source>
        <translation>Druck: %1/%2…</translation>
    </message>
    <message>
        <source>Printing %1/%2, copy %3/%4…</source>
        <translation>Druck: %1/%2, Kopie %3/%4…</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>Drucken nicht möglich</translation>
    </message>
    <message>
        <source>Choose a printer model for the calibration label</source>
        <translation>Wählen Sie ein Druckermodell für das Kalibrieretikett</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Printed %1 of %2</source>
        <translation>%1 von %2 gedruckt</translation>
    </message>
    <message>
        <source>Printed · the print offset cut ink at the label&apos;s edge</source>
        <translation>Gedruckt · der Druckversatz hat Druckbild am Etikettenrand abgeschnitten</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Druck abgebrochen</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Druck fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reading the printer&apos;s status…</source>
        <translation>Druckerstatus wird abgefragt…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Printer status unavailable</source>
        <translation>Druckerstatus nicht verfügbar</translation>
    </message>
    <message>
        <source>Searching for devices…</source>
        <translation>Suche nach Geräten…</translation>
    </message>
    <message>
        <source>Find printer</source>
        <translation>Drucker suchen</translation>
    </message>
    <message>
        <source>Could not list the devices: %1</source>
        <translation>Geräte konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>No serial ports or paired Bluetooth devices found.

Pair the printer in your OS Bluetooth settings first, or plug in USB.</source>
        <translation>Keine seriellen Anschlüsse oder gekoppelten Bluetooth-Geräte gefunden.

Koppeln Sie den Drucker zuerst in den Bluetooth-Einstellungen Ihres Systems oder schließen Sie ihn per USB an.</translation>
    </message>
    <message>
        <source>Printer set to %1</source>
        <translation>Drucker eingestellt: %1</translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterChooser</name>
    <message>
        <source>Via</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Drucker auswählen</translation>
    </message>
    <message>
        <source>Serial ports and paired Bluetooth devices:</source>
        <translation>Serielle Anschlüsse und gekoppelte Bluetooth-Geräte:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use selected</source>
        <translation>Auswahl verwenden</translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterPanel</name>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Label type</source>
        <translation>Etikettentyp</translation>
    </message>
    <message>
        <source>Labels left</source>
        <translation>Etiketten übrig</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Label %1/%2 · </source>
        <translation>Etikett %1/%2 · </translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Druckdichte</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Labels with gaps</source>
        <translation>Etiketten mit Lücken</translation>
    </message>
    <message>
        <source>Black marks</source>
        <translation>Schwarzmarken</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Printer settings: print offset and calibration label</source>
        <translation>Druckereinstellungen: Druckversatz und Kalibrieretikett</translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation>Druckerstatus abfragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop printing; the printer stays ready for the next label</source>
        <translation>Druck abbrechen; der Drucker bleibt für das nächste Etikett bereit</translation>
    </message>
    <message>
        <source>Not a whole number — Print refuses it</source>
        <translation>Keine ganze Zahl — so wird nicht gedruckt</translation>
    </message>
    <message>
        <source>%1 is below 1 — the printer refuses it</source>
        <translation>%1 ist kleiner als 1 — der Drucker lehnt das ab</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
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
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s bottom edge</source>
        <translation>Positive Werte verschieben den Druck zur Unterkante des Etiketts</translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s end</source>
        <translation>Positive Werte verschieben den Druck zum Ende des Etiketts</translation>
    </message>
    <message>
        <source>Offset across</source>
        <translation>Versatz quer</translation>
    </message>
    <message>
        <source>Offset along</source>
        <translation>Versatz längs</translation>
    </message>
    <message>
        <source>Print the calibration label, read how far its centre cross sits off the middle of the tape, and enter the opposite shift (one step is one dot, 0.125 mm).</source>
        <translation>Drucken Sie das Kalibrieretikett, lesen Sie ab, wie weit sein Mittelkreuz von der Mitte des Bandes abweicht, und geben Sie die entgegengesetzte Verschiebung ein (ein Schritt ist ein Punkt, 0,125 mm).</translation>
    </message>
    <message>
        <source>Print calibration label</source>
        <translation>Kalibrieretikett drucken</translation>
    </message>
    <message>
        <source>Print offset of the %1</source>
        <translation>Druckversatz für %1</translation>
    </message>
</context>
<context>
    <name>tagforge::PropertiesPanel</name>
    <message>
        <source>Change Item</source>
        <translation>Element ändern</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation>Ausgewähltes Element</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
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
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>Mindestlänge</translation>
    </message>
    <message>
        <source>W mm</source>
        <translation>B mm</translation>
    </message>
    <message>
        <source>L mm</source>
        <translation>L mm</translation>
    </message>
    <message>
        <source>Margin mm</source>
        <translation>Rand mm</translation>
    </message>
    <message>
        <source>Blank tape before the first and after the last ink</source>
        <translation>Leeres Band vor und nach dem bedruckten Bereich</translation>
    </message>
    <message>
        <source>Min mm</source>
        <translation>Min. mm</translation>
    </message>
    <message>
        <source>The shortest label, also the length of an empty one</source>
        <translation>Das kürzeste Etikett, zugleich die Länge eines leeren</translation>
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
        <translation>Keine Zahl — %1%2 wird verwendet</translation>
    </message>
    <message>
        <source>below</source>
        <translation>kleiner als</translation>
    </message>
    <message>
        <source>above</source>
        <translation>größer als</translation>
    </message>
    <message>
        <source>%1 is %2 %3 — %3%4 is used</source>
        <translation>%1 ist %2 %3 — %3%4 wird verwendet</translation>
    </message>
</context>
<context>
    <name>tagforge::StatusLines</name>
    <message>
        <source>  ⚠ too wide for %1 (max %2px)</source>
        <translation>  ⚠ zu breit für %1 (max. %2px)</translation>
    </message>
</context>
<context>
    <name>tagforge::TemplateGallery</name>
    <message>
        <source>New Label</source>
        <translation>Neues Etikett</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>An empty label</source>
        <translation>Ein leeres Etikett</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Meine Vorlagen</translation>
    </message>
    <message>
        <source>%1 mm tape</source>
        <translation>%1-mm-Band</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename template</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Cannot rename</source>
        <translation>Umbenennen nicht möglich</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Löschen nicht möglich</translation>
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
        <translation>Die Sprache „%1“ ist unbekannt; die Systemsprache wird verwendet</translation>
    </message>
    <message>
        <source>Language setting is not a text; the system&apos;s language is used</source>
        <translation>Die Spracheinstellung ist kein Text; die Systemsprache wird verwendet</translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateBar</name>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Version überspringen</translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Aktualisierungen…</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Could not reach the releases page:
</source>
        <translation>Die Seite mit den Versionen war nicht erreichbar:
</translation>
    </message>
    <message>
        <source>v%1 is the latest version</source>
        <translation>v%1 ist die neueste Version</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <translation>Aktualisierung verfügbar: v%1</translation>
    </message>
    <message>
        <source>Version %1 is available (you have %2).</source>
        <translation>Version %1 ist verfügbar (installiert: %2).</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
</context>
</TS>
