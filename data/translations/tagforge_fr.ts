<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>tagforge::BatchController</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This writes %1 PNG files, one per row. Write them all?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running number from %1, step %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data of a kind this version does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach CSV data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV data (*.csv *.tsv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot attach data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach running number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the CSV data &quot;%1&quot; with a running number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Running Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · row %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print which labels? The data has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows to print, like 2-5,9 (1 to %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save one PNG per row? The data has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save labels as PNGs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 PNGs: %2 … %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasRuler</name>
    <message>
        <source>Horizontal ruler, millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical ruler, millimetres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasStage</name>
    <message>
        <source>Feed direction: the label leaves the printer left edge first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasView</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2 px (%3 x %4 mm%5) · %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ⚠ %1 outside the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ⚠ %1 clipped at the label&apos;s edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ⚠ die-cut labels have a fixed length: choose Continuous media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag items to move · arrow keys nudge (Shift = 10 px) · Delete removes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label canvas area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item selected; %1 items. Tab selects the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 item %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, centre at %1, %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 by %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 items selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom, now %1 % (Ctrl+wheel; %2 / %3; %4 fits the label)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::DataPane</name>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::EmojiPicker</name>
    <message>
        <source>Emoji — click to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::FontChooser</name>
    <message>
        <source>Search fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not installed here: drawn in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::ItemKind</name>
    <message>
        <source>L (7 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M (15 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q (25 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H (30 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Error Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Symbology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Module Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human-readable text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Human-Readable Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floyd–Steinberg (photos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold (logos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordered (halftone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Dithering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a box around the whole label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::LabelApp</name>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line the selected items up on their leftmost edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Centres Across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre the selected items on one vertical line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line the selected items up on their rightmost edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line the selected items up on their topmost edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Centres Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre the selected items on one horizontal line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line the selected items up on their lowest edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal gaps across between three or more items; the outermost stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal gaps down between three or more items; the outermost stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag items to move, their handles to size (Shift keeps the shape, Alt does not snap) · arrow keys nudge (Shift = 10 px) · Tab steps through items · Delete removes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no items, picture or text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⟲ 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⟳ 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the grid and snap to it (Alt while dragging: no snapping)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While dragging, line up with the label&apos;s edges and centre and with other items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between the light and the dark theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tagforge Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>README</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List serial ports and paired Bluetooth devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Printer Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill fields from a CSV file or a running number, one label per row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label design (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting a new design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening another design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the template &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved template %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open label design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save label design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot paste picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagforge Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagforge Designer %1
A label designer for small thermal label printers.

Licence: %2
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagforge README</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The README is not part of this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recent design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save under another name, or as a template</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::LabelCanvas</name>
    <message>
        <source>Label canvas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::LabelDocument</name>
    <message>
        <source>Resize Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when Tagforge starts again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::PrintController</name>
    <message>
        <source>Printing row %1 (%2/%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, copy %1/%2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing %1/%2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing %1/%2, copy %3/%4…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a printer model for the calibration label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed · the print offset cut ink at the label&apos;s edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the printer&apos;s status…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer status unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for devices…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not list the devices: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial ports or paired Bluetooth devices found.

Pair the printer in your OS Bluetooth settings first, or plug in USB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer set to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterChooser</name>
    <message>
        <source>Via</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports and paired Bluetooth devices:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterPanel</name>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label %1/%2 · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Via</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels with gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer settings: print offset and calibration label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop printing; the printer stays ready for the next label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a whole number — Print refuses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is below 1 — the printer refuses it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterSettingsDialog</name>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the calibration label, read how far its centre cross sits off the middle of the tape, and enter the opposite shift (one step is one dot, 0.125 mm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print calibration label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print offset of the %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::PropertiesPanel</name>
    <message>
        <source>Change Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::SizeBox</name>
    <message>
        <source>Label size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank tape before the first and after the last ink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortest label, also the length of an empty one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::SpinBox</name>
    <message>
        <source>Not a number — %1%2 is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 %3 — %3%4 is used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::StatusLines</name>
    <message>
        <source>  ⚠ too wide for %1 (max %2px)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::TemplateGallery</name>
    <message>
        <source>New Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empty label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::UiLanguage</name>
    <message>
        <source>Language &quot;%1&quot; is not known; the system&apos;s language is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language setting is not a text; the system&apos;s language is used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateBar</name>
    <message>
        <source>Update now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach the releases page:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v%1 is the latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available (you have %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
