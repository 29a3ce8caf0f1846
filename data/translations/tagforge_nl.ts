<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>tagforge::Advice</name>
    <message>
        <source>Add your user to the &apos;dialout&apos; group, then log in again.</source>
        <translation>Voeg uw gebruiker toe aan de groep &apos;dialout&apos; en meld u daarna opnieuw aan.</translation>
    </message>
    <message>
        <source>Close any other program that is using the printer.</source>
        <translation>Sluit alle andere programma&apos;s die de printer gebruiken.</translation>
    </message>
    <message>
        <source>Plug the printer in and switch it on, or check the port name.</source>
        <translation>Sluit de printer aan en zet hem aan, of controleer de poortnaam.</translation>
    </message>
    <message>
        <source>Check the port name and the USB cable.</source>
        <translation>Controleer de poortnaam en de USB-kabel.</translation>
    </message>
    <message>
        <source>Enter the address as six pairs of hex digits joined by colons.</source>
        <translation>Voer het adres in als zes paren hexadecimale cijfers, gescheiden door dubbele punten.</translation>
    </message>
    <message>
        <source>This computer has no Bluetooth, or it is switched off.</source>
        <translation>Deze computer heeft geen Bluetooth, of Bluetooth staat uit.</translation>
    </message>
    <message>
        <source>Pair the printer in your system&apos;s Bluetooth settings first.</source>
        <translation>Koppel de printer eerst in de Bluetooth-instellingen van uw systeem.</translation>
    </message>
    <message>
        <source>Switch the printer off and on again, then print again.</source>
        <translation>Zet de printer uit en weer aan en druk daarna opnieuw af.</translation>
    </message>
    <message>
        <source>Check that the printer is on and in reach, then print again.</source>
        <translation>Controleer of de printer aan staat en binnen bereik is, en druk daarna opnieuw af.</translation>
    </message>
    <message>
        <source>Check the printer&apos;s connection, then try again.</source>
        <translation>Controleer de verbinding van de printer en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Is the printer switched on and is this its address?</source>
        <translation>Staat de printer aan en is dit het adres ervan?</translation>
    </message>
    <message>
        <source>Check that a label roll is loaded and the lid is closed, then print again.</source>
        <translation>Controleer of er een etiketrol is geplaatst en de klep dicht is, en druk daarna opnieuw af.</translation>
    </message>
    <message>
        <source>Check the label roll and the lid.</source>
        <translation>Controleer de etiketrol en de klep.</translation>
    </message>
    <message>
        <source>Check the label roll and the lid, then print again.</source>
        <translation>Controleer de etiketrol en de klep, en druk daarna opnieuw af.</translation>
    </message>
    <message>
        <source>Check that the chosen model is this printer&apos;s model.</source>
        <translation>Controleer of het gekozen model het model van deze printer is.</translation>
    </message>
    <message>
        <source>Wait until the printer is idle, then switch it off and on again.</source>
        <translation>Wacht tot de printer klaar is en zet hem daarna uit en weer aan.</translation>
    </message>
    <message>
        <source>Plug the printer in by USB and switch it on.</source>
        <translation>Sluit de printer via USB aan en zet hem aan.</translation>
    </message>
    <message>
        <source>Enter the printer&apos;s port as its address.</source>
        <translation>Voer de poort van de printer in als adres.</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Kies een van %1.</translation>
    </message>
    <message>
        <source>Choose a narrower label or the printer model that takes it.</source>
        <translation>Kies een smaller etiket of het printermodel dat dit etiket aankan.</translation>
    </message>
</context>
<context>
    <name>tagforge::BatchController</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rij</numerusform>
            <numerusform>%n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>PNG opslaan</translation>
    </message>
    <message>
        <source>This writes %1 PNG files, one per row. Write them all?</source>
        <translation>Er worden %1 PNG-bestanden geschreven, één per rij. Allemaal schrijven?</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n etiket</numerusform>
            <numerusform>%n etiketten</numerusform>
        </translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation>Geen gegevens gekoppeld</translation>
    </message>
    <message>
        <source>Running number from %1, step %2</source>
        <translation>Volgnummer vanaf %1, stap %2</translation>
    </message>
    <message>
        <source>Data of a kind this version does not read</source>
        <translation>Gegevens van een soort die deze versie niet kan lezen</translation>
    </message>
    <message>
        <source>Data not loaded: %1</source>
        <translation>Gegevens niet geladen: %1</translation>
    </message>
    <message>
        <source>Data not loaded</source>
        <translation>Gegevens niet geladen</translation>
    </message>
    <message>
        <source>Attach CSV data</source>
        <translation>CSV-gegevens koppelen</translation>
    </message>
    <message>
        <source>CSV data (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>CSV-gegevens (*.csv *.tsv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Cannot attach data</source>
        <translation>Kan gegevens niet koppelen</translation>
    </message>
    <message>
        <source>Attach Data</source>
        <translation>Gegevens koppelen</translation>
    </message>
    <message>
        <source>Attached %1 (%2)</source>
        <translation>%1 gekoppeld (%2)</translation>
    </message>
    <message>
        <source>Attach running number</source>
        <translation>Volgnummer koppelen</translation>
    </message>
    <message>
        <source>Replace the CSV data &quot;%1&quot; with a running number?</source>
        <translation>De CSV-gegevens “%1” vervangen door een volgnummer?</translation>
    </message>
    <message>
        <source>Attach Running Number</source>
        <translation>Volgnummer koppelen</translation>
    </message>
    <message>
        <source>Detach Data</source>
        <translation>Gegevens ontkoppelen</translation>
    </message>
    <message>
        <source> · row %1 of %2</source>
        <translation> · rij %1 van %2</translation>
    </message>
    <message>
        <source>Preparing %1…</source>
        <translation>%1 voorbereiden…</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>Kan niet afdrukken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print which labels? The data has %1.</source>
        <translation>Welke etiketten afdrukken? De gegevens hebben %1.</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>Deze rij</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Alle rijen</translation>
    </message>
    <message>
        <source>Rows…</source>
        <translation>Rijen…</translation>
    </message>
    <message>
        <source>Print rows</source>
        <translation>Rijen afdrukken</translation>
    </message>
    <message>
        <source>Rows to print, like 2-5,9 (1 to %1):</source>
        <translation>Af te drukken rijen, bijv. 2-5,9 (1 t/m %1):</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Rijen: %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Kan niet opslaan</translation>
    </message>
    <message>
        <source>Save one PNG per row? The data has %1.</source>
        <translation>Eén PNG per rij opslaan? De gegevens hebben %1.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation>Etiket opslaan als PNG</translation>
    </message>
    <message>
        <source>Save labels as PNGs</source>
        <translation>Etiketten opslaan als PNG&apos;s</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Saved %1 PNGs: %2 … %3</source>
        <translation>%1 PNG&apos;s opgeslagen: %2 … %3</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasRuler</name>
    <message>
        <source>Horizontal ruler, millimetres</source>
        <translation>Horizontale liniaal, millimeter</translation>
    </message>
    <message>
        <source>Vertical ruler, millimetres</source>
        <translation>Verticale liniaal, millimeter</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasStage</name>
    <message>
        <source>Feed direction: the label leaves the printer left edge first</source>
        <translation>Doorvoerrichting: het etiket verlaat de printer met de linkerrand eerst</translation>
    </message>
    <message>
        <source>feed</source>
        <translation>doorvoer</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasView</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objecten</numerusform>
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
        <translation> · %1 geselecteerd</translation>
    </message>
    <message>
        <source>  ⚠ %1 outside the label</source>
        <translation>  ⚠ %1 buiten het etiket</translation>
    </message>
    <message>
        <source>  ⚠ %1 clipped at the label&apos;s edge</source>
        <translation>  ⚠ %1 afgesneden aan de rand van het etiket</translation>
    </message>
    <message>
        <source>  ⚠ die-cut labels have a fixed length: choose Continuous media</source>
        <translation>  ⚠ gestanste etiketten hebben een vaste lengte: kies doorlopende media</translation>
    </message>
    <message>
        <source>Drag items to move · arrow keys nudge (Shift = 10 px) · Delete removes</source>
        <translation>Sleep objecten om ze te verplaatsen · pijltjestoetsen schuiven (Shift = 10 px) · Delete verwijdert</translation>
    </message>
    <message>
        <source>Label canvas area</source>
        <translation>Gebied van het etiketcanvas</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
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
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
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
        <translation>; %1 objecten geselecteerd</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Zoom, now %1 % (Ctrl+wheel; %2 / %3; %4 fits the label)</source>
        <translation>Zoomen, nu %1 % (Ctrl+muiswiel; %2 / %3; %4 toont het hele etiket)</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Geen object geselecteerd</translation>
    </message>
    <message>
        <source>, %1 × %2 mm at %3, %4 mm</source>
        <translation>, %1 × %2 mm op %3; %4 mm</translation>
    </message>
    <message>
        <source>; item %1 of %2</source>
        <translation>; object %1 van %2</translation>
    </message>
</context>
<context>
    <name>tagforge::DataPane</name>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Attach CSV…</source>
        <translation>CSV koppelen…</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Running number</source>
        <translation>Volgnummer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation>Geen gegevens gekoppeld</translation>
    </message>
</context>
<context>
    <name>tagforge::EmojiPicker</name>
    <message>
        <source>Emoji — click to add</source>
        <translation>Emoji — klik om toe te voegen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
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
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>I/O-fout</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systeemfout</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Ongeldige waarde</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and numbered outputs are not written through links</source>
        <translation>het is een symbolische koppeling en genummerde uitvoerbestanden worden niet via koppelingen geschreven</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>het is %1, geen gewoon bestand</translation>
    </message>
    <message>
        <source>Dithering needs a grey image</source>
        <translation>Dithering vereist een grijswaardenafbeelding</translation>
    </message>
    <message>
        <source>Invalid field value</source>
        <translation>Ongeldige veldwaarde</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Framing error</source>
        <translation>Framingfout</translation>
    </message>
    <message>
        <source>Reply format error</source>
        <translation>Fout in antwoordformaat</translation>
    </message>
    <message>
        <source>Port selection error</source>
        <translation>Fout bij poortselectie</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2, too large for %3</source>
        <translation>%1 is groter dan %2, te groot voor %3</translation>
    </message>
    <message>
        <source>Cannot read %1: it is %2, not a regular file</source>
        <translation>Kan %1 niet lezen: het is %2, geen gewoon bestand</translation>
    </message>
    <message>
        <source>Image size %1 x %2 is invalid</source>
        <translation>Afbeeldingsformaat %1 x %2 is ongeldig</translation>
    </message>
    <message>
        <source>Image of %1 x %2 pixels is too large</source>
        <translation>Afbeelding van %1 x %2 pixels is te groot</translation>
    </message>
    <message>
        <source>%1: cannot place a %2-channel image onto a %3-channel image</source>
        <translation>%1: kan geen afbeelding met %2 kanalen op een afbeelding met %3 kanalen plaatsen</translation>
    </message>
    <message>
        <source>paste: the mask must be a grey image</source>
        <translation>plakken: het masker moet een grijswaardenafbeelding zijn</translation>
    </message>
    <message>
        <source>paste: the mask is %1 x %2 but the image is %3 x %4</source>
        <translation>plakken: het masker is %1 x %2, maar de afbeelding is %3 x %4</translation>
    </message>
    <message>
        <source>Cannot crop to the box (%1, %2, %3, %4)</source>
        <translation>Kan niet bijsnijden tot het kader (%1, %2, %3, %4)</translation>
    </message>
    <message>
        <source>Only an RGBA or RGB image can be flattened onto white</source>
        <translation>Alleen een RGBA- of RGB-afbeelding kan op een witte achtergrond worden samengevoegd</translation>
    </message>
    <message>
        <source>Cannot resize an image to %1 x %2 pixels</source>
        <translation>Kan het formaat van een afbeelding niet wijzigen naar %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Cannot resize an empty image</source>
        <translation>Kan het formaat van een lege afbeelding niet wijzigen</translation>
    </message>
    <message>
        <source>Cannot enlarge an image by a factor of %1</source>
        <translation>Kan een afbeelding niet met een factor %1 vergroten</translation>
    </message>
    <message>
        <source>Cannot turn an image by a non-finite angle</source>
        <translation>Kan een afbeelding niet over een niet-eindige hoek draaien</translation>
    </message>
    <message>
        <source>The JSON text is nested too deeply (more than %1 levels)</source>
        <translation>De JSON-tekst is te diep genest (meer dan %1 niveaus)</translation>
    </message>
    <message>
        <source>The %1 picture has no pixels</source>
        <translation>De %1-afbeelding heeft geen pixels</translation>
    </message>
    <message>
        <source>The %1 picture is too large (%2 x %3 pixels; at most %4 million)</source>
        <translation>De %1-afbeelding is te groot (%2 x %3 pixels; hoogstens %4 miljoen)</translation>
    </message>
    <message>
        <source>The PNG picture is damaged: %1</source>
        <translation>De PNG-afbeelding is beschadigd: %1</translation>
    </message>
    <message>
        <source>The PNG picture has a pixel layout that cannot be read</source>
        <translation>De PNG-afbeelding heeft een pixelindeling die niet kan worden gelezen</translation>
    </message>
    <message>
        <source>The JPEG decoder could not be started</source>
        <translation>De JPEG-decoder kon niet worden gestart</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged: %1</source>
        <translation>De JPEG-afbeelding is beschadigd: %1</translation>
    </message>
    <message>
        <source>CMYK JPEG pictures are not supported; save the picture as RGB</source>
        <translation>CMYK-JPEG-afbeeldingen worden niet ondersteund; sla de afbeelding op als RGB</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged: it repeats its scans too often (%1)</source>
        <translation>De JPEG-afbeelding is beschadigd: de scans worden te vaak herhaald (%1)</translation>
    </message>
    <message>
        <source>The picture is neither PNG nor JPEG</source>
        <translation>De afbeelding is geen PNG en ook geen JPEG</translation>
    </message>
    <message>
        <source>Cannot write %1: only grey images are written as PNG</source>
        <translation>Kan %1 niet schrijven: alleen grijswaardenafbeeldingen worden als PNG geschreven</translation>
    </message>
    <message>
        <source>Cannot write %1: the image is empty</source>
        <translation>Kan %1 niet schrijven: de afbeelding is leeg</translation>
    </message>
    <message>
        <source>An image without pixels cannot be encoded as a picture</source>
        <translation>Een afbeelding zonder pixels kan niet als beeldbestand worden gecodeerd</translation>
    </message>
    <message>
        <source>Cannot encode the picture as PNG: %1</source>
        <translation>Kan de afbeelding niet als PNG coderen: %1</translation>
    </message>
    <message>
        <source>could not connect to %1: %2</source>
        <translation>kan geen verbinding maken met %1: %2</translation>
    </message>
    <message>
        <source>could not connect to %1: bad Bluetooth address</source>
        <translation>kan geen verbinding maken met %1: ongeldig Bluetooth-adres</translation>
    </message>
    <message>
        <source>Bluetooth read failed: %2</source>
        <translation>Lezen via Bluetooth mislukt: %2</translation>
    </message>
    <message>
        <source>Bluetooth write failed: %2</source>
        <translation>Schrijven via Bluetooth mislukt: %2</translation>
    </message>
    <message>
        <source>Bluetooth write failed: the printer stopped taking data</source>
        <translation>Schrijven via Bluetooth mislukt: de printer neemt geen gegevens meer aan</translation>
    </message>
    <message>
        <source>Enter the printer&apos;s Bluetooth MAC address</source>
        <translation>Voer het Bluetooth-MAC-adres van de printer in</translation>
    </message>
    <message>
        <source>Unknown printer model: %1</source>
        <translation>Onbekend printermodel: %1</translation>
    </message>
    <message>
        <source>Image width %1px too big for %2 (max %3px)</source>
        <translation>Afbeeldingsbreedte %1px te groot voor %2 (max. %3px)</translation>
    </message>
    <message>
        <source>Print offset %1,%2 dots is beyond %3 dots (4 mm)</source>
        <translation>Afdrukverschuiving van %1,%2 punten is groter dan %3 punten (4 mm)</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Printerfout</translation>
    </message>
    <message>
        <source>Packet type %1 does not fit one byte</source>
        <translation>Pakkettype %1 past niet in één byte</translation>
    </message>
    <message>
        <source>Packet data of %1 bytes does not fit one frame (at most 255)</source>
        <translation>Pakketgegevens van %1 bytes passen niet in één frame (hoogstens 255)</translation>
    </message>
    <message>
        <source>Cannot encode an image row of width 0</source>
        <translation>Kan geen afbeeldingsrij met breedte 0 coderen</translation>
    </message>
    <message>
        <source>Cannot encode row %1 (row numbers end at 65535)</source>
        <translation>Kan rij %1 niet coderen (rijnummers gaan tot en met 65535)</translation>
    </message>
    <message>
        <source>Image width %1px does not fit one row packet</source>
        <translation>Afbeeldingsbreedte %1px past niet in één rijpakket</translation>
    </message>
    <message>
        <source>Printer reported an error during printing</source>
        <translation>Printer meldde een fout tijdens het afdrukken</translation>
    </message>
    <message>
        <source>Printer did not confirm the end of the print after %1 requests</source>
        <translation>Printer heeft het einde van de afdruk na %1 verzoeken niet bevestigd</translation>
    </message>
    <message>
        <source>Printer declined to start the print (request 0x01)</source>
        <translation>Printer weigerde de afdruk te starten (verzoek 0x01)</translation>
    </message>
    <message>
        <source>Printer declined to start the page (request 0x03)</source>
        <translation>Printer weigerde de pagina te starten (verzoek 0x03)</translation>
    </message>
    <message>
        <source>Printer declined the page size of %1 rows of %2 dots (request 0x13)</source>
        <translation>Printer weigerde het paginaformaat van %1 rijen van %2 punten (verzoek 0x13)</translation>
    </message>
    <message>
        <source>%1 %2 does not fit 16 bits (0..65535)</source>
        <translation>%1 %2 past niet in 16 bits (0..65535)</translation>
    </message>
    <message>
        <source>%1 reply %2</source>
        <translation>Antwoord op %1 %2</translation>
    </message>
    <message>
        <source>number of %1 bytes is too long (at most 8)</source>
        <translation>getal van %1 bytes is te lang (hoogstens 8)</translation>
    </message>
    <message>
        <source>PrinterClient needs a transport</source>
        <translation>PrinterClient heeft een transport nodig</translation>
    </message>
    <message>
        <source>Printer rejected request %1</source>
        <translation>Printer heeft verzoek %1 geweigerd</translation>
    </message>
    <message>
        <source>Request %1 not supported</source>
        <translation>Verzoek %1 wordt niet ondersteund</translation>
    </message>
    <message>
        <source>No response to request %1</source>
        <translation>Geen antwoord op verzoek %1</translation>
    </message>
    <message>
        <source>reply to request %1 carries no data</source>
        <translation>antwoord op verzoek %1 bevat geen gegevens</translation>
    </message>
    <message>
        <source>Info key %1 does not fit one byte</source>
        <translation>Infosleutel %1 past niet in één byte</translation>
    </message>
    <message>
        <source>carries no data</source>
        <translation>bevat geen gegevens</translation>
    </message>
    <message>
        <source>ends inside the %1</source>
        <translation>eindigt midden in %1</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 is geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>has %1 bytes after the serial, not 5</source>
        <translation>heeft %1 bytes na het serienummer, niet 5</translation>
    </message>
    <message>
        <source>has %1 bytes, at least 3 needed</source>
        <translation>heeft %1 bytes, er zijn er minstens 3 nodig</translation>
    </message>
    <message>
        <source>could not configure port %1: %2</source>
        <translation>kan poort %1 niet configureren: %2</translation>
    </message>
    <message>
        <source>could not set 115200 baud on %1: %2</source>
        <translation>kan 115200 baud niet instellen op %1: %2</translation>
    </message>
    <message>
        <source>could not open port %1: %2</source>
        <translation>kan poort %1 niet openen: %2</translation>
    </message>
    <message>
        <source>could not read from %1: %2</source>
        <translation>kan niet lezen van %1: %2</translation>
    </message>
    <message>
        <source>could not write to %1: %2</source>
        <translation>kan niet schrijven naar %1: %2</translation>
    </message>
    <message>
        <source>could not write to %1: the printer stopped taking data (nothing sent for %2 s)</source>
        <translation>kan niet schrijven naar %1: de printer neemt geen gegevens meer aan (%2 s lang niets verzonden)</translation>
    </message>
    <message>
        <source>device %1 disconnected</source>
        <translation>verbinding met apparaat %1 verbroken</translation>
    </message>
    <message>
        <source>No serial ports detected</source>
        <translation>Geen seriële poorten gevonden</translation>
    </message>
    <message>
        <source>Too many serial ports, please select specific one:%1</source>
        <translation>Te veel seriële poorten, kies er een:%1</translation>
    </message>
    <message>
        <source>No printer connection has been chosen</source>
        <translation>Er is geen printerverbinding gekozen</translation>
    </message>
    <message>
        <source>There is nothing to print</source>
        <translation>Er is niets om af te drukken</translation>
    </message>
    <message>
        <source>At most %1 copies of each label can be printed</source>
        <translation>Van elk etiket kunnen hoogstens %1 exemplaren worden afgedrukt</translation>
    </message>
    <message>
        <source>A batch needs data</source>
        <translation>Een batch heeft gegevens nodig</translation>
    </message>
    <message>
        <source>Row %1 is beyond the last row (%2)</source>
        <translation>Rij %1 ligt na de laatste rij (%2)</translation>
    </message>
    <message>
        <source>&quot;ecc&quot; must be &quot;L&quot;, &quot;M&quot;, &quot;Q&quot; or &quot;H&quot;, not %1</source>
        <translation>&quot;ecc&quot; moet &quot;L&quot;, &quot;M&quot;, &quot;Q&quot; of &quot;H&quot; zijn, niet %1</translation>
    </message>
    <message>
        <source>The content of this label is too long to render</source>
        <translation>De inhoud van dit etiket is te lang om te renderen</translation>
    </message>
    <message>
        <source>Label of %1 mm width is too large to render</source>
        <translation>Etiket met een breedte van %1 mm is te groot om te renderen</translation>
    </message>
    <message>
        <source>Label of %1 mm width cannot be rendered: the width must be at least 1 mm</source>
        <translation>Etiket met een breedte van %1 mm kan niet worden gerenderd: de breedte moet minstens 1 mm zijn</translation>
    </message>
    <message>
        <source>Label of %1 x %2 mm cannot be rendered: width and length must be at least 1 mm</source>
        <translation>Etiket van %1 x %2 mm kan niet worden gerenderd: breedte en lengte moeten minstens 1 mm zijn</translation>
    </message>
    <message>
        <source>Label of %1 x %2 mm is too large to render</source>
        <translation>Etiket van %1 x %2 mm is te groot om te renderen</translation>
    </message>
    <message>
        <source>No picture: the item&apos;s text is empty</source>
        <translation>Geen afbeelding: de tekst van het object is leeg</translation>
    </message>
    <message>
        <source>The picture must be a data URI (data:image/png;base64,... or data:image/jpeg;base64,...)</source>
        <translation>De afbeelding moet een data URI zijn (data:image/png;base64,... of data:image/jpeg;base64,...)</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI has no data</source>
        <translation>De data URI van de afbeelding bevat geen gegevens</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI is not base64-encoded</source>
        <translation>De data URI van de afbeelding is niet base64-gecodeerd</translation>
    </message>
    <message>
        <source>Pictures of type &quot;%1&quot; are not supported (PNG or JPEG only)</source>
        <translation>Afbeeldingen van het type “%1” worden niet ondersteund (alleen PNG of JPEG)</translation>
    </message>
    <message>
        <source>The picture is too large (more than %1 MB)</source>
        <translation>De afbeelding is te groot (meer dan %1 MB)</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI holds invalid base64 text</source>
        <translation>De data URI van de afbeelding bevat ongeldige base64-tekst</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI holds no bytes</source>
        <translation>De data URI van de afbeelding bevat geen bytes</translation>
    </message>
    <message>
        <source>Emoji text of %1 characters is too long to render (at most %2)</source>
        <translation>Emojitekst van %1 tekens is te lang om te renderen (hoogstens %2)</translation>
    </message>
    <message>
        <source>Emoji of %1 glyphs is too large to render</source>
        <translation>Emoji van %1 glyphs is te groot om te renderen</translation>
    </message>
    <message>
        <source>Emoji of %1 px is too large to render</source>
        <translation>Emoji van %1 px is te groot om te renderen</translation>
    </message>
    <message>
        <source>Emoji height %1 px is out of range (1 to %2)</source>
        <translation>Emojihoogte %1 px valt buiten het bereik (1 tot en met %2)</translation>
    </message>
    <message>
        <source>Thumbnail size %1 px is out of range</source>
        <translation>Miniatuurgrootte %1 px valt buiten het bereik</translation>
    </message>
    <message>
        <source>Cannot initialise the FreeType library</source>
        <translation>Kan de FreeType-bibliotheek niet initialiseren</translation>
    </message>
    <message>
        <source>Cannot open font %1: %2</source>
        <translation>Kan lettertype %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot size font %1 at %2 px: %3</source>
        <translation>Kan lettertype %1 niet op %2 px instellen: %3</translation>
    </message>
    <message>
        <source>Cannot open font %1 at %2 px: %3</source>
        <translation>Kan lettertype %1 niet openen op %2 px: %3</translation>
    </message>
    <message>
        <source>Font %1 not found (looked in assets/fonts and system dirs)</source>
        <translation>Lettertype %1 niet gevonden (gezocht in assets/fonts en de systeemmappen)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of &quot;%2&quot; items</source>
        <translation>&quot;%1&quot; is geen sleutel van &quot;%2&quot;-objecten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3, not %4</source>
        <translation>&quot;%1&quot; moet een geheel getal zijn van %2 tot en met %3, niet %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3, not %4</source>
        <translation>&quot;%1&quot; moet een getal zijn van %2 tot en met %3, niet %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text of 1 to %2 bytes, not %3</source>
        <translation>&quot;%1&quot; moet een tekst zijn van 1 tot en met %2 bytes, niet %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false, not %2</source>
        <translation>&quot;%1&quot; moet true of false zijn, niet %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be one of %2, not %3</source>
        <translation>&quot;%1&quot; moet een van %2 zijn, niet %3</translation>
    </message>
    <message>
        <source>The content needs a label longer than %1 mm, the longest automatic length</source>
        <translation>De inhoud vereist een etiket langer dan %1 mm, de grootste automatische lengte</translation>
    </message>
    <message>
        <source>A template needs a name</source>
        <translation>Een sjabloon heeft een naam nodig</translation>
    </message>
    <message>
        <source>A template name may have at most %1 characters</source>
        <translation>Een sjabloonnaam mag hoogstens %1 tekens hebben</translation>
    </message>
    <message>
        <source>A template name cannot start with &quot;.&quot;</source>
        <translation>Een sjabloonnaam mag niet met “.” beginnen</translation>
    </message>
    <message>
        <source>A template name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>Een sjabloonnaam mag geen “/” of “\” bevatten</translation>
    </message>
    <message>
        <source>A template name cannot hold a line break or a control character</source>
        <translation>Een sjabloonnaam mag geen regeleinde of stuurteken bevatten</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Kan de map %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>A template called &quot;%1&quot; exists already</source>
        <translation>Er bestaat al een sjabloon met de naam “%1”</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2</source>
        <translation>Kan %1 niet hernoemen: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>Kan %1 niet verwijderen</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 moet een geheel getal zijn, niet %2</translation>
    </message>
    <message>
        <source>Item %1: %2 is nested too deeply</source>
        <translation>Object %1: %2 is te diep genest</translation>
    </message>
    <message>
        <source>Item %1: unknown key %2 for a %3 item</source>
        <translation>Object %1: onbekende sleutel %2 voor een %3-object</translation>
    </message>
    <message>
        <source>Item %1: %2</source>
        <translation>Object %1: %2</translation>
    </message>
    <message>
        <source>Item %1 must be an object, not %2</source>
        <translation>Object %1 moet een JSON-object zijn, niet %2</translation>
    </message>
    <message>
        <source>Item %1: missing key %2</source>
        <translation>Object %1: sleutel %2 ontbreekt</translation>
    </message>
    <message>
        <source>Item %1: unknown key %2</source>
        <translation>Object %1: onbekende sleutel %2</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot;: %1 must be a number from %2 to %3, not %4</source>
        <translation>&quot;auto_length&quot;: %1 moet een getal zijn van %2 tot en met %3, niet %4</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot; must be an object, not %1</source>
        <translation>&quot;auto_length&quot; moet een object zijn, niet %1</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot;: unknown key %1</source>
        <translation>&quot;auto_length&quot;: onbekende sleutel %1</translation>
    </message>
    <message>
        <source>A design must be a JSON object, not %1</source>
        <translation>Een ontwerp moet een JSON-object zijn, niet %1</translation>
    </message>
    <message>
        <source>&quot;preset&quot; is nested too deeply</source>
        <translation>&quot;preset&quot; is te diep genest</translation>
    </message>
    <message>
        <source>&quot;items&quot; must be an array, not %1</source>
        <translation>&quot;items&quot; moet een array zijn, niet %1</translation>
    </message>
    <message>
        <source>The design has %1 items; at most %2 are allowed</source>
        <translation>Het ontwerp heeft %1 objecten; hoogstens %2 zijn toegestaan</translation>
    </message>
    <message>
        <source>Not a JSON file: %1</source>
        <translation>Geen JSON-bestand: %1</translation>
    </message>
    <message>
        <source>The picture would be %1 px wide at %2 px high (at most %3)</source>
        <translation>De afbeelding zou %1 px breed zijn bij %2 px hoog (hoogstens %3)</translation>
    </message>
    <message>
        <source>A picture cannot be fitted into %1 x %2 pixels</source>
        <translation>Een afbeelding past niet in %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Picture size %1 px is outside 1..%2</source>
        <translation>Afbeeldingsgrootte %1 px valt buiten 1..%2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>%1 is too large for a picture (more than %2 MB)</source>
        <translation>%1 is te groot voor een afbeelding (meer dan %2 MB)</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>De afbeelding heeft geen pixels</translation>
    </message>
    <message>
        <source>The bold text font has not been located</source>
        <translation>Het vette tekstlettertype is niet gevonden</translation>
    </message>
    <message>
        <source>The regular text font has not been located</source>
        <translation>Het normale tekstlettertype is niet gevonden</translation>
    </message>
    <message>
        <source>The emoji font has not been located</source>
        <translation>Het emojilettertype is niet gevonden</translation>
    </message>
    <message>
        <source>%1 would take the render beyond its limit of %2 pixels</source>
        <translation>%1 zou de rendering boven de limiet van %2 pixels brengen</translation>
    </message>
    <message>
        <source>Shape height (size) %1 px is outside %2..%3</source>
        <translation>Vormhoogte (grootte) %1 px valt buiten %2..%3</translation>
    </message>
    <message>
        <source>Text size %1 px is out of range (1 to %2)</source>
        <translation>Tekstgrootte %1 px valt buiten het bereik (1 tot en met %2)</translation>
    </message>
    <message>
        <source>Text of %1 bytes is too long to render (at most %2)</source>
        <translation>Tekst van %1 bytes is te lang om te renderen (hoogstens %2)</translation>
    </message>
    <message>
        <source>Text block of %1 x %2 pixels is too large to render</source>
        <translation>Tekstblok van %1 x %2 pixels is te groot om te renderen</translation>
    </message>
    <message>
        <source>Line %1: the quoted value %2 is not closed</source>
        <translation>Regel %1: de waarde %2 tussen aanhalingstekens is niet afgesloten</translation>
    </message>
    <message>
        <source>Line %1: unexpected text after the closing quote of value %2 (a quote inside a quoted value is written twice)</source>
        <translation>Regel %1: onverwachte tekst na het afsluitende aanhalingsteken van waarde %2 (een aanhalingsteken binnen een waarde tussen aanhalingstekens wordt dubbel geschreven)</translation>
    </message>
    <message>
        <source>Line %1: %2 values, but the header names %3 column</source>
        <translation>Regel %1: %2 waarden, maar de kopregel noemt %3 kolom</translation>
    </message>
    <message>
        <source>Line %1: %2 values, but the header names %3 columns</source>
        <translation>Regel %1: %2 waarden, maar de kopregel noemt %3 kolommen</translation>
    </message>
    <message>
        <source>More than %1 rows of data</source>
        <translation>Meer dan %1 gegevensrijen</translation>
    </message>
    <message>
        <source>The data has no header line naming its columns</source>
        <translation>De gegevens hebben geen kopregel met de namen van de kolommen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;data&quot; is not understood and is kept as it is: %1</source>
        <translation>&quot;data&quot; wordt niet begrepen en blijft ongewijzigd: %1</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>onbekende sleutel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number</source>
        <translation>&quot;%1&quot; moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>a running number needs &quot;count&quot;</source>
        <translation>een volgnummer vereist &quot;count&quot;</translation>
    </message>
    <message>
        <source>it must be an object</source>
        <translation>het moet een object zijn</translation>
    </message>
    <message>
        <source>it needs a &quot;kind&quot; text</source>
        <translation>het vereist een tekst &quot;kind&quot;</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;</source>
        <translation>onbekende soort &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a CSV source needs a &quot;path&quot; text</source>
        <translation>een CSV-bron vereist een tekst &quot;path&quot;</translation>
    </message>
    <message>
        <source>the count of a running number must be from 1 to %1, not %2</source>
        <translation>het aantal van een volgnummer moet van 1 tot en met %1 zijn, niet %2</translation>
    </message>
    <message>
        <source>the running number %1:%2:%3 runs beyond the largest number</source>
        <translation>het volgnummer %1:%2:%3 loopt voorbij het grootste getal</translation>
    </message>
    <message>
        <source>expected START:STEP:COUNT (for example 1:1:100), not &quot;%1&quot;</source>
        <translation>START:STEP:COUNT verwacht (bijvoorbeeld 1:1:100), niet “%1”</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is too small (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 “%2” is te klein (START:STEP:COUNT verwacht, bijvoorbeeld 1:1:100)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is too large (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 “%2” is te groot (START:STEP:COUNT verwacht, bijvoorbeeld 1:1:100)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 “%2” is geen geheel getal (START:STEP:COUNT verwacht, bijvoorbeeld 1:1:100)</translation>
    </message>
    <message>
        <source>%1 (rows are written like 2-5,9: numbers from 1 and ranges, separated by commas)</source>
        <translation>%1 (rijen schrijft u als 2-5,9: getallen vanaf 1 en bereiken, gescheiden door komma&apos;s)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a row number or a range</source>
        <translation>“%1” is geen rijnummer of bereik</translation>
    </message>
    <message>
        <source>row %1 is beyond any batch</source>
        <translation>rij %1 ligt buiten elke batch</translation>
    </message>
    <message>
        <source>rows are counted from 1, so &quot;%1&quot; names no row</source>
        <translation>rijen worden vanaf 1 geteld, dus “%1” duidt geen rij aan</translation>
    </message>
    <message>
        <source>no rows given</source>
        <translation>geen rijen opgegeven</translation>
    </message>
    <message>
        <source>an empty entry between commas in &quot;%1&quot;</source>
        <translation>een lege invoer tussen komma&apos;s in “%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no first row</source>
        <translation>“%1” heeft geen eerste rij</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs backwards; write %2-%3</source>
        <translation>“%1” loopt achteruit; schrijf %2-%3</translation>
    </message>
    <message>
        <source>row %1 is beyond the last row (%2)</source>
        <translation>rij %1 ligt na de laatste rij (%2)</translation>
    </message>
    <message>
        <source>The download&apos;s Content-Length &quot;%1&quot; is not a whole number</source>
        <translation>De Content-Length “%1” van de download is geen geheel getal</translation>
    </message>
    <message>
        <source>The download from %1 is larger than the %2 an update may have</source>
        <translation>De download van %1 is groter dan de %2 die een update mag hebben</translation>
    </message>
    <message>
        <source>The temporary directory is unknown: %1</source>
        <translation>De tijdelijke map is onbekend: %1</translation>
    </message>
    <message>
        <source>Could not create a private directory in %1: %2</source>
        <translation>Kan geen privémap aanmaken in %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Could not start %1: error %2</source>
        <translation>Kan %1 niet starten: fout %2</translation>
    </message>
    <message>
        <source>Could not start /bin/sh %1: %2</source>
        <translation>Kan /bin/sh %1 niet starten: %2</translation>
    </message>
    <message>
        <source>Could not find the running program&apos;s path</source>
        <translation>Kan het pad van het actieve programma niet vinden</translation>
    </message>
    <message>
        <source>Could not find the running program&apos;s path: %1</source>
        <translation>Kan het pad van het actieve programma niet vinden: %1</translation>
    </message>
    <message>
        <source>The program&apos;s file %1 has been removed or replaced since the program started; start it again to update it</source>
        <translation>Het programmabestand %1 is verwijderd of vervangen sinds het programma is gestart; start het opnieuw om het bij te werken</translation>
    </message>
    <message>
        <source>The verified update %1 has vanished</source>
        <translation>De geverifieerde update %1 is verdwenen</translation>
    </message>
    <message>
        <source>The verified update %1 is not a regular file</source>
        <translation>De geverifieerde update %1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Could not create a file beside %1: %2</source>
        <translation>Kan geen bestand naast %1 aanmaken: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Could not make %1 executable: %2</source>
        <translation>Kan %1 niet uitvoerbaar maken: %2</translation>
    </message>
    <message>
        <source>Could not start a request for %1</source>
        <translation>Kan geen verzoek voor %1 starten</translation>
    </message>
    <message>
        <source>it did not finish within %1</source>
        <translation>het is niet binnen %1 voltooid</translation>
    </message>
    <message>
        <source>Request for %1 failed: %2</source>
        <translation>Verzoek voor %1 mislukt: %2</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than %2 bytes</source>
        <translation>Het antwoord van %1 is groter dan %2 bytes</translation>
    </message>
    <message>
        <source>The home directory is unknown, so the program&apos;s fonts cannot be unpacked</source>
        <translation>De thuismap is onbekend, dus de lettertypen van het programma kunnen niet worden uitgepakt</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Kan %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>The release service gave an unexpected answer: %1</source>
        <translation>De uitgaveservice gaf een onverwacht antwoord: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>&quot;%1&quot; is geen tekst</translation>
    </message>
    <message>
        <source>asset %1 has no &quot;browser_download_url&quot; text</source>
        <translation>asset %1 heeft geen tekst &quot;browser_download_url&quot;</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>het is geen JSON</translation>
    </message>
    <message>
        <source>it is nested too deeply (more than %1 levels)</source>
        <translation>het is te diep genest (meer dan %1 niveaus)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>het is geen JSON-object</translation>
    </message>
    <message>
        <source>&quot;assets&quot; is not an array</source>
        <translation>&quot;assets&quot; is geen array</translation>
    </message>
    <message>
        <source>&quot;assets&quot; is not an array of objects</source>
        <translation>&quot;assets&quot; is geen array van objecten</translation>
    </message>
    <message>
        <source>asset %1 has no &quot;name&quot; text</source>
        <translation>asset %1 heeft geen tekst &quot;name&quot;</translation>
    </message>
    <message>
        <source>the signature is for version %1, not for %2</source>
        <translation>de handtekening is voor versie %1, niet voor %2</translation>
    </message>
    <message>
        <source>the signature is for the file %1, not for %2</source>
        <translation>de handtekening is voor het bestand %1, niet voor %2</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment does not name the release (it must contain &quot;version:%1 file:%2&quot;)</source>
        <translation>het vertrouwde commentaar van de handtekening noemt de uitgave niet (het moet &quot;version:%1 file:%2&quot; bevatten)</translation>
    </message>
    <message>
        <source>the signature file is malformed (%1)</source>
        <translation>het handtekeningbestand is onjuist opgemaakt (%1)</translation>
    </message>
    <message>
        <source>the update public key is not a minisign Ed25519 public key</source>
        <translation>de openbare sleutel voor updates is geen openbare minisign-Ed25519-sleutel</translation>
    </message>
    <message>
        <source>it has fewer than four lines</source>
        <translation>het heeft minder dan vier regels</translation>
    </message>
    <message>
        <source>it has more than four lines</source>
        <translation>het heeft meer dan vier regels</translation>
    </message>
    <message>
        <source>no untrusted comment line</source>
        <translation>geen regel met onvertrouwd commentaar</translation>
    </message>
    <message>
        <source>the signature line has the wrong length</source>
        <translation>de handtekeningregel heeft de verkeerde lengte</translation>
    </message>
    <message>
        <source>unknown signature algorithm</source>
        <translation>onbekend handtekeningalgoritme</translation>
    </message>
    <message>
        <source>no trusted comment line</source>
        <translation>geen regel met vertrouwd commentaar</translation>
    </message>
    <message>
        <source>the trusted comment&apos;s signature has the wrong length</source>
        <translation>de handtekening van het vertrouwde commentaar heeft de verkeerde lengte</translation>
    </message>
    <message>
        <source>the signature was made by another key (key %1, expected %2)</source>
        <translation>de handtekening is met een andere sleutel gemaakt (sleutel %1, verwacht %2)</translation>
    </message>
    <message>
        <source>the file is too large for the legacy signature form; it must be signed prehashed (minisign&apos;s default)</source>
        <translation>het bestand is te groot voor de verouderde handtekeningvorm; het moet prehashed worden ondertekend (standaard bij minisign)</translation>
    </message>
    <message>
        <source>the signature does not match the downloaded file</source>
        <translation>de handtekening komt niet overeen met het gedownloade bestand</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment does not match</source>
        <translation>het vertrouwde commentaar van de handtekening komt niet overeen</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was deleted: %1.</source>
        <translation>De gedownloade update kon niet worden geverifieerd en is verwijderd: %1.</translation>
    </message>
    <message>
        <source>the release publishes no signature (%1)</source>
        <translation>de uitgave publiceert geen handtekening (%1)</translation>
    </message>
    <message>
        <source>its signature %1 could not be fetched: %2</source>
        <translation>de handtekening %1 kon niet worden opgehaald: %2</translation>
    </message>
    <message>
        <source>Release %1 has no file %2.</source>
        <translation>Uitgave %1 heeft geen bestand %2.</translation>
    </message>
    <message>
        <source>Release %1 is not newer than this version (%2).</source>
        <translation>Uitgave %1 is niet nieuwer dan deze versie (%2).</translation>
    </message>
    <message>
        <source>Cannot make web requests: libcurl (%1) could not be loaded</source>
        <translation>Geen webverzoeken mogelijk: libcurl (%1) kon niet worden geladen</translation>
    </message>
</context>
<context>
    <name>tagforge::FontChooser</name>
    <message>
        <source>Search fonts</source>
        <translation>Lettertypen zoeken</translation>
    </message>
    <message>
        <source>%1 is not installed here: drawn in %2</source>
        <translation>%1 is hier niet geïnstalleerd: weergegeven in %2</translation>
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
        <translation>Foutcorrectie</translation>
    </message>
    <message>
        <source>Change Error Correction</source>
        <translation>Foutcorrectie wijzigen</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Codetype</translation>
    </message>
    <message>
        <source>Change Symbology</source>
        <translation>Codetype wijzigen</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Change Module Width</source>
        <translation>Modulebreedte wijzigen</translation>
    </message>
    <message>
        <source>Human-readable text</source>
        <translation>Leesbare tekst</translation>
    </message>
    <message>
        <source>Change Human-Readable Text</source>
        <translation>Leesbare tekst wijzigen</translation>
    </message>
    <message>
        <source>+ QR</source>
        <translation>+ QR</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>QR-code toevoegen</translation>
    </message>
    <message>
        <source>+ Barcode</source>
        <translation>+ Barcode</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Barcode toevoegen</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>Gegevens bewerken</translation>
    </message>
    <message>
        <source>Floyd–Steinberg (photos)</source>
        <translation>Floyd–Steinberg (foto&apos;s)</translation>
    </message>
    <message>
        <source>Threshold (logos)</source>
        <translation>Drempel (logo&apos;s)</translation>
    </message>
    <message>
        <source>Ordered (halftone)</source>
        <translation>Geordend (halftoon)</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Change Dithering</source>
        <translation>Dithering wijzigen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Change Threshold</source>
        <translation>Drempel wijzigen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverteren</translation>
    </message>
    <message>
        <source>Change Invert</source>
        <translation>Inverteren wijzigen</translation>
    </message>
    <message>
        <source>+ Picture…</source>
        <translation>+ Afbeelding…</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Afbeelding plakken</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Change Width</source>
        <translation>Breedte wijzigen</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <source>Change Stroke</source>
        <translation>Lijndikte wijzigen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vulling</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Vulling wijzigen</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Hoekradius</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Hoekradius wijzigen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Add Shape</source>
        <translation>Vorm toevoegen</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Rounded Box</source>
        <translation>Afgeronde rechthoek</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Add a box around the whole label</source>
        <translation>Voeg een kader rond het hele etiket toe</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Kader toevoegen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Change Style</source>
        <translation>Stijl wijzigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Lettertype wijzigen</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstreept</translation>
    </message>
    <message>
        <source>Box width</source>
        <translation>Vakbreedte</translation>
    </message>
    <message>
        <source>Change Box</source>
        <translation>Tekstvak wijzigen</translation>
    </message>
    <message>
        <source>Box height</source>
        <translation>Vakhoogte</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>Passend verkleinen</translation>
    </message>
    <message>
        <source>Min size</source>
        <translation>Min. grootte</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Regelafstand</translation>
    </message>
    <message>
        <source>Change Spacing</source>
        <translation>Regelafstand wijzigen</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Tekst</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>Add Emoji</source>
        <translation>Emoji toevoegen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Object</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelApp</name>
    <message>
        <source>Align Left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Line the selected items up on their leftmost edge</source>
        <translation>Lijn de geselecteerde objecten uit op hun meest linkse rand</translation>
    </message>
    <message>
        <source>Align Centres Across</source>
        <translation>Middens horizontaal uitlijnen</translation>
    </message>
    <message>
        <source>Centre the selected items on one vertical line</source>
        <translation>Centreer de geselecteerde objecten op één verticale lijn</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts uitlijnen</translation>
    </message>
    <message>
        <source>Line the selected items up on their rightmost edge</source>
        <translation>Lijn de geselecteerde objecten uit op hun meest rechtse rand</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Line the selected items up on their topmost edge</source>
        <translation>Lijn de geselecteerde objecten uit op hun bovenste rand</translation>
    </message>
    <message>
        <source>Align Centres Down</source>
        <translation>Middens verticaal uitlijnen</translation>
    </message>
    <message>
        <source>Centre the selected items on one horizontal line</source>
        <translation>Centreer de geselecteerde objecten op één horizontale lijn</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <source>Line the selected items up on their lowest edge</source>
        <translation>Lijn de geselecteerde objecten uit op hun onderste rand</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontaal verdelen</translation>
    </message>
    <message>
        <source>Equal gaps across between three or more items; the outermost stay</source>
        <translation>Gelijke horizontale tussenruimtes tussen drie of meer objecten; de buitenste blijven staan</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Verticaal verdelen</translation>
    </message>
    <message>
        <source>Equal gaps down between three or more items; the outermost stay</source>
        <translation>Gelijke verticale tussenruimtes tussen drie of meer objecten; de buitenste blijven staan</translation>
    </message>
    <message>
        <source>Render error: %1</source>
        <translation>Renderfout: %1</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Verdelen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Drag items to move, their handles to size (Shift keeps the shape, Alt does not snap) · arrow keys nudge (Shift = 10 px) · Tab steps through items · Delete removes</source>
        <translation>Sleep objecten om ze te verplaatsen en hun grepen om het formaat te wijzigen (Shift behoudt de vorm, Alt: niet kleven) · pijltjestoetsen schuiven (Shift = 10 px) · Tab loopt door de objecten · Delete verwijdert</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation>Kan niet plakken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no items, picture or text</source>
        <translation>Niets te plakken: het klembord bevat geen objecten, afbeelding of tekst</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Tekst plakken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Openen…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Save as Template…</source>
        <translation>Opslaan als sjabloon…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>PNG exporteren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Printer settings…</source>
        <translation>Printerinstellingen…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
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
        <translation>Centreren H</translation>
    </message>
    <message>
        <source>Center V</source>
        <translation>Centreren V</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Niets selecteren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Passend zoomen</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <source>Show the grid and snap to it (Alt while dragging: no snapping)</source>
        <translation>Toon het raster en kleef eraan (Alt tijdens het slepen: niet kleven)</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Kleven aan hulplijnen</translation>
    </message>
    <message>
        <source>While dragging, line up with the label&apos;s edges and centre and with other items</source>
        <translation>Tijdens het slepen uitlijnen op de randen en het midden van het etiket en op andere objecten</translation>
    </message>
    <message>
        <source>Data…</source>
        <translation>Gegevens…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Donker thema</translation>
    </message>
    <message>
        <source>Switch between the light and the dark theme</source>
        <translation>Wissel tussen het lichte en het donkere thema</translation>
    </message>
    <message>
        <source>About Tagforge Designer</source>
        <translation>Over Tagforge Designer</translation>
    </message>
    <message>
        <source>README</source>
        <translation>README</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>List serial ports and paired Bluetooth devices</source>
        <translation>Seriële poorten en gekoppelde Bluetooth-apparaten weergeven</translation>
    </message>
    <message>
        <source>Read Printer Status</source>
        <translation>Printerstatus uitlezen</translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation>Printerstatus uitlezen</translation>
    </message>
    <message>
        <source>Fill fields from a CSV file or a running number, one label per row</source>
        <translation>Vul velden uit een CSV-bestand of met een volgnummer, één etiket per rij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 ongedaan maken</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Label design (*.json)</source>
        <translation>Etiketontwerp (*.json)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Kan niet opslaan</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>starting a new design</source>
        <translation>het starten van een nieuw ontwerp</translation>
    </message>
    <message>
        <source>opening another design</source>
        <translation>het openen van een ander ontwerp</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>het afsluiten</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before %2?</source>
        <translation>Wijzigingen in “%1” opslaan vóór %2?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Kan niet openen</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Opslaan als sjabloon</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Sjabloonnaam:</translation>
    </message>
    <message>
        <source>Cannot save template</source>
        <translation>Kan sjabloon niet opslaan</translation>
    </message>
    <message>
        <source>Replace the template &quot;%1&quot;?</source>
        <translation>Het sjabloon “%1” vervangen?</translation>
    </message>
    <message>
        <source>Saved template %1</source>
        <translation>Sjabloon %1 opgeslagen</translation>
    </message>
    <message>
        <source>Open label design</source>
        <translation>Etiketontwerp openen</translation>
    </message>
    <message>
        <source>Save label design</source>
        <translation>Etiketontwerp opslaan</translation>
    </message>
    <message>
        <source>No recent designs</source>
        <translation>Geen recente ontwerpen</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation>Etiket opslaan als PNG</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Vorm</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Rangschikken</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Cannot add picture</source>
        <translation>Kan afbeelding niet toevoegen</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no picture</source>
        <translation>Niets te plakken: het klembord bevat geen afbeelding</translation>
    </message>
    <message>
        <source>Cannot paste picture</source>
        <translation>Kan afbeelding niet plakken</translation>
    </message>
    <message>
        <source>Tagforge Designer</source>
        <translation>Tagforge Designer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Instellingen niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Tagforge Designer %1
A label designer for small thermal label printers.

Licence: %2
%3</source>
        <translation>Tagforge Designer %1
Een etiketontwerper voor kleine thermische etiketprinters.

Licentie: %2
%3</translation>
    </message>
    <message>
        <source>Tagforge README</source>
        <translation>Tagforge README</translation>
    </message>
    <message>
        <source>The README is not part of this build.</source>
        <translation>De README maakt geen deel uit van deze build.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>PNG opslaan…</translation>
    </message>
    <message>
        <source>Open a recent design</source>
        <translation>Een recent ontwerp openen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Save under another name, or as a template</source>
        <translation>Onder een andere naam opslaan, of als sjabloon</translation>
    </message>
    <message>
        <source>Mirror the selected pictures and shapes left to right</source>
        <translation>De geselecteerde afbeeldingen en vormen van links naar rechts spiegelen</translation>
    </message>
    <message>
        <source>Mirror the selected pictures and shapes top to bottom</source>
        <translation>De geselecteerde afbeeldingen en vormen van boven naar beneden spiegelen</translation>
    </message>
    <message>
        <source>Cannot flip: %1</source>
        <translation>Kan niet spiegelen: %1</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelCanvas</name>
    <message>
        <source>Label canvas</source>
        <translation>Etiketcanvas</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelDocument</name>
    <message>
        <source>Resize Label</source>
        <translation>Etiketformaat wijzigen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Naar achteren</translation>
    </message>
</context>
<context>
    <name>tagforge::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Invoegen</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Rangschikken</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>tagforge::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The language changes when Tagforge starts again.</source>
        <translation>De taal verandert wanneer Tagforge opnieuw wordt gestart.</translation>
    </message>
</context>
<context>
    <name>tagforge::PrintController</name>
    <message>
        <source>Printing row %1 (%2/%3)</source>
        <translation>Rij %1 wordt afgedrukt (%2/%3)</translation>
    </message>
    <message>
        <source>, copy %1/%2…</source>
        <translation>, exemplaar %1/%2…</translation>
    </message>
    <message>
        <source>Printing %1/%2…</source>
        <translation>Afdrukken %1/%2…</translation>
    </message>
    <message>
        <source>Printing %1/%2, copy %3/%4…</source>
        <translation>Afdrukken %1/%2, exemplaar %3/%4…</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>Kan niet afdrukken</translation>
    </message>
    <message>
        <source>Choose a printer model for the calibration label</source>
        <translation>Kies een printermodel voor het kalibratie-etiket</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annuleren…</translation>
    </message>
    <message>
        <source>Printed %1 of %2</source>
        <translation>%1 van %2 afgedrukt</translation>
    </message>
    <message>
        <source>Printed · the print offset cut ink at the label&apos;s edge</source>
        <translation>Afgedrukt · door de afdrukverschuiving is de afdruk aan de rand van het etiket afgesneden</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Afgedrukt</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Afdrukken geannuleerd</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Afdrukken mislukt</translation>
    </message>
    <message>
        <source>Reading the printer&apos;s status…</source>
        <translation>Printerstatus uitlezen…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Printer status unavailable</source>
        <translation>Printerstatus niet beschikbaar</translation>
    </message>
    <message>
        <source>Searching for devices…</source>
        <translation>Zoeken naar apparaten…</translation>
    </message>
    <message>
        <source>Find printer</source>
        <translation>Printer zoeken</translation>
    </message>
    <message>
        <source>Could not list the devices: %1</source>
        <translation>Kan geen lijst van apparaten opvragen: %1</translation>
    </message>
    <message>
        <source>No serial ports or paired Bluetooth devices found.

Pair the printer in your OS Bluetooth settings first, or plug in USB.</source>
        <translation>Geen seriële poorten of gekoppelde Bluetooth-apparaten gevonden.

Koppel de printer eerst in de Bluetooth-instellingen van uw besturingssysteem, of sluit hem aan via USB.</translation>
    </message>
    <message>
        <source>Printer set to %1</source>
        <translation>Printer ingesteld op %1</translation>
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
        <translation>Adres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Printer kiezen</translation>
    </message>
    <message>
        <source>Serial ports and paired Bluetooth devices:</source>
        <translation>Seriële poorten en gekoppelde Bluetooth-apparaten:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Use selected</source>
        <translation>Selectie gebruiken</translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterPanel</name>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Label type</source>
        <translation>Etikettype</translation>
    </message>
    <message>
        <source>Labels left</source>
        <translation>Etiketten over</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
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
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Label %1/%2 · </source>
        <translation>Etiket %1/%2 · </translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplaren</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Labels with gaps</source>
        <translation>Met tussenruimte</translation>
    </message>
    <message>
        <source>Black marks</source>
        <translation>Zwarte markeringen</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Doorlopend</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Printer settings: print offset and calibration label</source>
        <translation>Printerinstellingen: afdrukverschuiving en kalibratie-etiket</translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation>Printerstatus uitlezen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stop printing; the printer stays ready for the next label</source>
        <translation>Stopt het afdrukken; de printer blijft gereed voor het volgende etiket</translation>
    </message>
    <message>
        <source>Not a whole number — Print refuses it</source>
        <translation>Geen geheel getal — Afdrukken weigert het</translation>
    </message>
    <message>
        <source>%1 is below 1 — the printer refuses it</source>
        <translation>%1 is lager dan 1 — de printer weigert het</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annuleren…</translation>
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
        <translation>Printerinstellingen</translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s bottom edge</source>
        <translation>Positief verschuift de afdruk naar de onderrand van het etiket</translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s end</source>
        <translation>Positief verschuift de afdruk naar het einde van het etiket</translation>
    </message>
    <message>
        <source>Offset across</source>
        <translation>Verschuiving dwars</translation>
    </message>
    <message>
        <source>Offset along</source>
        <translation>Verschuiving langs</translation>
    </message>
    <message>
        <source>Print the calibration label, read how far its centre cross sits off the middle of the tape, and enter the opposite shift (one step is one dot, 0.125 mm).</source>
        <translation>Druk het kalibratie-etiket af, lees af hoe ver het middenkruis van het midden van de tape afwijkt, en voer de tegengestelde verschuiving in (één stap is één punt, 0,125 mm).</translation>
    </message>
    <message>
        <source>Print calibration label</source>
        <translation>Kalibratie-etiket afdrukken</translation>
    </message>
    <message>
        <source>Print offset of the %1</source>
        <translation>Afdrukverschuiving van de %1</translation>
    </message>
</context>
<context>
    <name>tagforge::PropertiesPanel</name>
    <message>
        <source>Change Item</source>
        <translation>Object wijzigen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation>Geselecteerd object</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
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
        <translation>Etiketformaat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>Minimale lengte</translation>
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
        <translation>Marge mm</translation>
    </message>
    <message>
        <source>Blank tape before the first and after the last ink</source>
        <translation>Lege tape vóór het eerste en na het laatste bedrukte punt</translation>
    </message>
    <message>
        <source>Min mm</source>
        <translation>Min. mm</translation>
    </message>
    <message>
        <source>The shortest label, also the length of an empty one</source>
        <translation>Het kortste etiket, ook de lengte van een leeg etiket</translation>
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
        <translation>Geen getal — %1%2 wordt gebruikt</translation>
    </message>
    <message>
        <source>below</source>
        <translation>lager dan</translation>
    </message>
    <message>
        <source>above</source>
        <translation>hoger dan</translation>
    </message>
    <message>
        <source>%1 is %2 %3 — %3%4 is used</source>
        <translation>%1 is %2 %3 — %3%4 wordt gebruikt</translation>
    </message>
</context>
<context>
    <name>tagforge::StatusLines</name>
    <message>
        <source>  ⚠ too wide for %1 (max %2px)</source>
        <translation>  ⚠ te breed voor %1 (max. %2px)</translation>
    </message>
</context>
<context>
    <name>tagforge::TemplateGallery</name>
    <message>
        <source>New Label</source>
        <translation>Nieuw etiket</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leeg</translation>
    </message>
    <message>
        <source>An empty label</source>
        <translation>Een leeg etiket</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Mijn sjablonen</translation>
    </message>
    <message>
        <source>%1 mm tape</source>
        <translation>Tape van %1 mm</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Hernoemen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rename template</source>
        <translation>Sjabloon hernoemen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>Cannot rename</source>
        <translation>Kan niet hernoemen</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Sjabloon verwijderen</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Het sjabloon “%1” verwijderen?</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Kan niet verwijderen</translation>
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
        <translation>Taal “%1” is onbekend; de taal van het systeem wordt gebruikt</translation>
    </message>
    <message>
        <source>Language setting is not a text; the system&apos;s language is used</source>
        <translation>De taalinstelling is geen tekst; de taal van het systeem wordt gebruikt</translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateBar</name>
    <message>
        <source>Update now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Uitgavenotities</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Deze versie overslaan</translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Zoeken naar updates mislukt</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Could not reach the releases page:
</source>
        <translation>Kan de uitgavenpagina niet bereiken:
</translation>
    </message>
    <message>
        <source>v%1 is the latest version</source>
        <translation>v%1 is de nieuwste versie</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <translation>Update beschikbaar: v%1</translation>
    </message>
    <message>
        <source>Version %1 is available (you have %2).</source>
        <translation>Versie %1 is beschikbaar (u hebt %2).</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Nu bijwerken</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Bijwerken mislukt</translation>
    </message>
</context>
</TS>
