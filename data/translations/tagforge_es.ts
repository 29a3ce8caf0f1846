<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>tagforge::Advice</name>
    <message>
        <source>Add your user to the &apos;dialout&apos; group, then log in again.</source>
        <translation>Añada su usuario al grupo &apos;dialout&apos; y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Close any other program that is using the printer.</source>
        <translation>Cierre cualquier otro programa que esté usando la impresora.</translation>
    </message>
    <message>
        <source>Plug the printer in and switch it on, or check the port name.</source>
        <translation>Conecte la impresora y enciéndala, o compruebe el nombre del puerto.</translation>
    </message>
    <message>
        <source>Check the port name and the USB cable.</source>
        <translation>Compruebe el nombre del puerto y el cable USB.</translation>
    </message>
    <message>
        <source>Enter the address as six pairs of hex digits joined by colons.</source>
        <translation>Introduzca la dirección como seis pares de dígitos hexadecimales separados por dos puntos.</translation>
    </message>
    <message>
        <source>This computer has no Bluetooth, or it is switched off.</source>
        <translation>Este equipo no tiene Bluetooth o lo tiene desactivado.</translation>
    </message>
    <message>
        <source>Pair the printer in your system&apos;s Bluetooth settings first.</source>
        <translation>Primero empareje la impresora en los ajustes de Bluetooth del sistema.</translation>
    </message>
    <message>
        <source>Switch the printer off and on again, then print again.</source>
        <translation>Apague y vuelva a encender la impresora, y luego imprima de nuevo.</translation>
    </message>
    <message>
        <source>Check that the printer is on and in reach, then print again.</source>
        <translation>Compruebe que la impresora está encendida y al alcance, y luego imprima de nuevo.</translation>
    </message>
    <message>
        <source>Check the printer&apos;s connection, then try again.</source>
        <translation>Compruebe la conexión de la impresora y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Is the printer switched on and is this its address?</source>
        <translation>¿Está encendida la impresora y es esta su dirección?</translation>
    </message>
    <message>
        <source>Check that a label roll is loaded and the lid is closed, then print again.</source>
        <translation>Compruebe que hay un rollo de etiquetas cargado y la tapa cerrada, y luego imprima de nuevo.</translation>
    </message>
    <message>
        <source>Check the label roll and the lid.</source>
        <translation>Compruebe el rollo de etiquetas y la tapa.</translation>
    </message>
    <message>
        <source>Check the label roll and the lid, then print again.</source>
        <translation>Compruebe el rollo de etiquetas y la tapa, y luego imprima de nuevo.</translation>
    </message>
    <message>
        <source>Check that the chosen model is this printer&apos;s model.</source>
        <translation>Compruebe que el modelo elegido es el de esta impresora.</translation>
    </message>
    <message>
        <source>Wait until the printer is idle, then switch it off and on again.</source>
        <translation>Espere a que la impresora esté inactiva y luego apáguela y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>Plug the printer in by USB and switch it on.</source>
        <translation>Conecte la impresora por USB y enciéndala.</translation>
    </message>
    <message>
        <source>Enter the printer&apos;s port as its address.</source>
        <translation>Introduzca el puerto de la impresora como su dirección.</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Elija uno de %1.</translation>
    </message>
    <message>
        <source>Choose a narrower label or the printer model that takes it.</source>
        <translation>Elija una etiqueta más estrecha o el modelo de impresora que la admita.</translation>
    </message>
</context>
<context>
    <name>tagforge::BatchController</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>Save PNG</source>
        <translation>Guardar PNG</translation>
    </message>
    <message>
        <source>This writes %1 PNG files, one per row. Write them all?</source>
        <translation>Se escribirán %1 archivos PNG, uno por fila. ¿Escribirlos todos?</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation>No hay datos vinculados</translation>
    </message>
    <message>
        <source>Running number from %1, step %2</source>
        <translation>Numeración desde %1, paso %2</translation>
    </message>
    <message>
        <source>Data of a kind this version does not read</source>
        <translation>Datos de un tipo que esta versión no puede leer</translation>
    </message>
    <message>
        <source>Data not loaded: %1</source>
        <translation>Datos no cargados: %1</translation>
    </message>
    <message>
        <source>Data not loaded</source>
        <translation>Datos no cargados</translation>
    </message>
    <message>
        <source>Attach CSV data</source>
        <translation>Vincular datos CSV</translation>
    </message>
    <message>
        <source>CSV data (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Datos CSV (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot attach data</source>
        <translation>No se pueden vincular los datos</translation>
    </message>
    <message>
        <source>Attach Data</source>
        <translation>Vincular datos</translation>
    </message>
    <message>
        <source>Attached %1 (%2)</source>
        <translation>Vinculado %1 (%2)</translation>
    </message>
    <message>
        <source>Attach running number</source>
        <translation>Vincular numeración</translation>
    </message>
    <message>
        <source>Replace the CSV data &quot;%1&quot; with a running number?</source>
        <translation>¿Sustituir los datos CSV «%1» por una numeración?</translation>
    </message>
    <message>
        <source>Attach Running Number</source>
        <translation>Vincular numeración</translation>
    </message>
    <message>
        <source>Detach Data</source>
        <translation>Desvincular datos</translation>
    </message>
    <message>
        <source> · row %1 of %2</source>
        <translation> · fila %1 de %2</translation>
    </message>
    <message>
        <source>Preparing %1…</source>
        <translation>Preparando %1…</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>No se puede imprimir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print which labels? The data has %1.</source>
        <translation>¿Qué etiquetas imprimir? Los datos tienen %1.</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>Esta fila</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Todas las filas</translation>
    </message>
    <message>
        <source>Rows…</source>
        <translation>Filas…</translation>
    </message>
    <message>
        <source>Print rows</source>
        <translation>Imprimir filas</translation>
    </message>
    <message>
        <source>Rows to print, like 2-5,9 (1 to %1):</source>
        <translation>Filas que imprimir, p. ej. 2-5,9 (de 1 a %1):</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Filas: %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>Save one PNG per row? The data has %1.</source>
        <translation>¿Guardar un PNG por fila? Los datos tienen %1.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation>Guardar etiqueta como PNG</translation>
    </message>
    <message>
        <source>Save labels as PNGs</source>
        <translation>Guardar etiquetas como PNG</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Saved %1 PNGs: %2 … %3</source>
        <translation>Guardados %1 PNG: %2 … %3</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasRuler</name>
    <message>
        <source>Horizontal ruler, millimetres</source>
        <translation>Regla horizontal, milímetros</translation>
    </message>
    <message>
        <source>Vertical ruler, millimetres</source>
        <translation>Regla vertical, milímetros</translation>
    </message>
</context>
<context>
    <name>tagforge::CanvasStage</name>
    <message>
        <source>Feed direction: the label leaves the printer left edge first</source>
        <translation>Sentido de avance: la etiqueta sale de la impresora por el borde izquierdo</translation>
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
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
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
        <translation> · %1 seleccionados</translation>
    </message>
    <message>
        <source>  ⚠ %1 outside the label</source>
        <translation>  ⚠ %1 fuera de la etiqueta</translation>
    </message>
    <message>
        <source>  ⚠ %1 clipped at the label&apos;s edge</source>
        <translation>  ⚠ el borde de la etiqueta recorta %1</translation>
    </message>
    <message>
        <source>  ⚠ die-cut labels have a fixed length: choose Continuous media</source>
        <translation>  ⚠ las etiquetas troqueladas tienen longitud fija: elija el soporte Continuo</translation>
    </message>
    <message>
        <source>Drag items to move · arrow keys nudge (Shift = 10 px) · Delete removes</source>
        <translation>Arrastre los elementos para moverlos · las flechas los desplazan (Mayús = 10 px) · Supr los elimina</translation>
    </message>
    <message>
        <source>Label canvas area</source>
        <translation>Área del lienzo de la etiqueta</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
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
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>; %1 items selected</source>
        <translation>; %1 elementos seleccionados</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Zoom, now %1 % (Ctrl+wheel; %2 / %3; %4 fits the label)</source>
        <translation>Zoom, ahora %1 % (Ctrl+rueda; %2 / %3; %4 muestra la etiqueta entera)</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Ningún elemento seleccionado</translation>
    </message>
    <message>
        <source>, %1 × %2 mm at %3, %4 mm</source>
        <translation>, %1 × %2 mm en %3; %4 mm</translation>
    </message>
    <message>
        <source>; item %1 of %2</source>
        <translation>; elemento %1 de %2</translation>
    </message>
</context>
<context>
    <name>tagforge::DataPane</name>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Attach CSV…</source>
        <translation>Vincular CSV…</translation>
    </message>
    <message>
        <source>Detach</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Running number</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>No data attached</source>
        <translation>No hay datos vinculados</translation>
    </message>
</context>
<context>
    <name>tagforge::EmojiPicker</name>
    <message>
        <source>Emoji — click to add</source>
        <translation>Emoji — clic para añadir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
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
        <translation>Memoria agotada</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>Error de E/S</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valor no válido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link, and numbered outputs are not written through links</source>
        <translation>es un enlace simbólico, y las salidas numeradas no se escriben a través de enlaces</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>Dithering needs a grey image</source>
        <translation>El tramado requiere una imagen en escala de grises</translation>
    </message>
    <message>
        <source>Invalid field value</source>
        <translation>Valor de campo no válido</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Framing error</source>
        <translation>Error de entramado</translation>
    </message>
    <message>
        <source>Reply format error</source>
        <translation>Error de formato de la respuesta</translation>
    </message>
    <message>
        <source>Port selection error</source>
        <translation>Error de selección de puerto</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2, too large for %3</source>
        <translation>%1 ocupa más de %2: es demasiado grande para %3</translation>
    </message>
    <message>
        <source>Cannot read %1: it is %2, not a regular file</source>
        <translation>No se puede leer %1: es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>Image size %1 x %2 is invalid</source>
        <translation>El tamaño de imagen %1 x %2 no es válido</translation>
    </message>
    <message>
        <source>Image of %1 x %2 pixels is too large</source>
        <translation>Una imagen de %1 x %2 píxeles es demasiado grande</translation>
    </message>
    <message>
        <source>%1: cannot place a %2-channel image onto a %3-channel image</source>
        <translation>%1: no se puede colocar una imagen de %2 canales sobre una imagen de %3 canales</translation>
    </message>
    <message>
        <source>paste: the mask must be a grey image</source>
        <translation>paste: la máscara debe ser una imagen en escala de grises</translation>
    </message>
    <message>
        <source>paste: the mask is %1 x %2 but the image is %3 x %4</source>
        <translation>paste: la máscara mide %1 x %2, pero la imagen mide %3 x %4</translation>
    </message>
    <message>
        <source>Cannot crop to the box (%1, %2, %3, %4)</source>
        <translation>No se puede recortar al rectángulo (%1, %2, %3, %4)</translation>
    </message>
    <message>
        <source>Only an RGBA or RGB image can be flattened onto white</source>
        <translation>Solo una imagen RGBA o RGB se puede acoplar sobre fondo blanco</translation>
    </message>
    <message>
        <source>Cannot resize an image to %1 x %2 pixels</source>
        <translation>No se puede redimensionar una imagen a %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>Cannot resize an empty image</source>
        <translation>No se puede redimensionar una imagen vacía</translation>
    </message>
    <message>
        <source>Cannot enlarge an image by a factor of %1</source>
        <translation>No se puede ampliar una imagen por un factor de %1</translation>
    </message>
    <message>
        <source>Cannot turn an image by a non-finite angle</source>
        <translation>No se puede girar una imagen un ángulo no finito</translation>
    </message>
    <message>
        <source>The JSON text is nested too deeply (more than %1 levels)</source>
        <translation>El texto JSON está anidado a demasiada profundidad (más de %1 niveles)</translation>
    </message>
    <message>
        <source>The %1 picture has no pixels</source>
        <translation>La imagen %1 no tiene píxeles</translation>
    </message>
    <message>
        <source>The %1 picture is too large (%2 x %3 pixels; at most %4 million)</source>
        <translation>La imagen %1 es demasiado grande (%2 x %3 píxeles; como máximo %4 millones)</translation>
    </message>
    <message>
        <source>The PNG picture is damaged: %1</source>
        <translation>La imagen PNG está dañada: %1</translation>
    </message>
    <message>
        <source>The PNG picture has a pixel layout that cannot be read</source>
        <translation>La imagen PNG tiene una disposición de píxeles que no se puede leer</translation>
    </message>
    <message>
        <source>The JPEG decoder could not be started</source>
        <translation>No se pudo iniciar el decodificador JPEG</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged: %1</source>
        <translation>La imagen JPEG está dañada: %1</translation>
    </message>
    <message>
        <source>CMYK JPEG pictures are not supported; save the picture as RGB</source>
        <translation>No se admiten imágenes JPEG en CMYK; guarde la imagen como RGB</translation>
    </message>
    <message>
        <source>The JPEG picture is damaged: it repeats its scans too often (%1)</source>
        <translation>La imagen JPEG está dañada: repite sus pasadas demasiadas veces (%1)</translation>
    </message>
    <message>
        <source>The picture is neither PNG nor JPEG</source>
        <translation>La imagen no es PNG ni JPEG</translation>
    </message>
    <message>
        <source>Cannot write %1: only grey images are written as PNG</source>
        <translation>No se puede escribir %1: solo las imágenes en escala de grises se escriben como PNG</translation>
    </message>
    <message>
        <source>Cannot write %1: the image is empty</source>
        <translation>No se puede escribir %1: la imagen está vacía</translation>
    </message>
    <message>
        <source>An image without pixels cannot be encoded as a picture</source>
        <translation>Una imagen sin píxeles no se puede codificar como archivo de imagen</translation>
    </message>
    <message>
        <source>Cannot encode the picture as PNG: %1</source>
        <translation>No se puede codificar la imagen como PNG: %1</translation>
    </message>
    <message>
        <source>could not connect to %1: %2</source>
        <translation>no se pudo conectar con %1: %2</translation>
    </message>
    <message>
        <source>could not connect to %1: bad Bluetooth address</source>
        <translation>no se pudo conectar con %1: dirección Bluetooth no válida</translation>
    </message>
    <message>
        <source>Bluetooth read failed: %2</source>
        <translation>Falló la lectura Bluetooth: %2</translation>
    </message>
    <message>
        <source>Bluetooth write failed: %2</source>
        <translation>Falló la escritura Bluetooth: %2</translation>
    </message>
    <message>
        <source>Bluetooth write failed: the printer stopped taking data</source>
        <translation>Falló la escritura Bluetooth: la impresora dejó de aceptar datos</translation>
    </message>
    <message>
        <source>Enter the printer&apos;s Bluetooth MAC address</source>
        <translation>Introduzca la dirección MAC Bluetooth de la impresora</translation>
    </message>
    <message>
        <source>Unknown printer model: %1</source>
        <translation>Modelo de impresora desconocido: %1</translation>
    </message>
    <message>
        <source>Image width %1px too big for %2 (max %3px)</source>
        <translation>El ancho de imagen de %1px es demasiado grande para %2 (máx. %3px)</translation>
    </message>
    <message>
        <source>Print offset %1,%2 dots is beyond %3 dots (4 mm)</source>
        <translation>El desplazamiento de impresión de %1,%2 puntos supera los %3 puntos (4 mm)</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Error de la impresora</translation>
    </message>
    <message>
        <source>Packet type %1 does not fit one byte</source>
        <translation>El tipo de paquete %1 no cabe en un byte</translation>
    </message>
    <message>
        <source>Packet data of %1 bytes does not fit one frame (at most 255)</source>
        <translation>Los datos de paquete de %1 bytes no caben en una trama (como máximo 255)</translation>
    </message>
    <message>
        <source>Cannot encode an image row of width 0</source>
        <translation>No se puede codificar una fila de imagen de ancho 0</translation>
    </message>
    <message>
        <source>Cannot encode row %1 (row numbers end at 65535)</source>
        <translation>No se puede codificar la fila %1 (los números de fila terminan en 65535)</translation>
    </message>
    <message>
        <source>Image width %1px does not fit one row packet</source>
        <translation>El ancho de imagen de %1px no cabe en un paquete de fila</translation>
    </message>
    <message>
        <source>Printer reported an error during printing</source>
        <translation>La impresora informó de un error durante la impresión</translation>
    </message>
    <message>
        <source>Printer did not confirm the end of the print after %1 requests</source>
        <translation>La impresora no confirmó el final de la impresión tras %1 solicitudes</translation>
    </message>
    <message>
        <source>Printer declined to start the print (request 0x01)</source>
        <translation>La impresora rechazó iniciar la impresión (solicitud 0x01)</translation>
    </message>
    <message>
        <source>Printer declined to start the page (request 0x03)</source>
        <translation>La impresora rechazó iniciar la página (solicitud 0x03)</translation>
    </message>
    <message>
        <source>Printer declined the page size of %1 rows of %2 dots (request 0x13)</source>
        <translation>La impresora rechazó el tamaño de página de %1 filas de %2 puntos (solicitud 0x13)</translation>
    </message>
    <message>
        <source>%1 %2 does not fit 16 bits (0..65535)</source>
        <translation>%1 %2 no cabe en 16 bits (0..65535)</translation>
    </message>
    <message>
        <source>%1 reply %2</source>
        <translation>Respuesta de %1: %2</translation>
    </message>
    <message>
        <source>number of %1 bytes is too long (at most 8)</source>
        <translation>un número de %1 bytes es demasiado largo (como máximo 8)</translation>
    </message>
    <message>
        <source>PrinterClient needs a transport</source>
        <translation>PrinterClient necesita un transporte</translation>
    </message>
    <message>
        <source>Printer rejected request %1</source>
        <translation>La impresora rechazó la solicitud %1</translation>
    </message>
    <message>
        <source>Request %1 not supported</source>
        <translation>Solicitud %1 no admitida</translation>
    </message>
    <message>
        <source>No response to request %1</source>
        <translation>Sin respuesta a la solicitud %1</translation>
    </message>
    <message>
        <source>reply to request %1 carries no data</source>
        <translation>la respuesta a la solicitud %1 no contiene datos</translation>
    </message>
    <message>
        <source>Info key %1 does not fit one byte</source>
        <translation>La clave de información %1 no cabe en un byte</translation>
    </message>
    <message>
        <source>carries no data</source>
        <translation>no contiene datos</translation>
    </message>
    <message>
        <source>ends inside the %1</source>
        <translation>termina dentro del campo %1</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>has %1 bytes after the serial, not 5</source>
        <translation>tiene %1 bytes tras el número de serie, no 5</translation>
    </message>
    <message>
        <source>has %1 bytes, at least 3 needed</source>
        <translation>tiene %1 bytes; se necesitan al menos 3</translation>
    </message>
    <message>
        <source>could not configure port %1: %2</source>
        <translation>no se pudo configurar el puerto %1: %2</translation>
    </message>
    <message>
        <source>could not set 115200 baud on %1: %2</source>
        <translation>no se pudo establecer 115200 baudios en %1: %2</translation>
    </message>
    <message>
        <source>could not open port %1: %2</source>
        <translation>no se pudo abrir el puerto %1: %2</translation>
    </message>
    <message>
        <source>could not read from %1: %2</source>
        <translation>no se pudo leer de %1: %2</translation>
    </message>
    <message>
        <source>could not write to %1: %2</source>
        <translation>no se pudo escribir en %1: %2</translation>
    </message>
    <message>
        <source>could not write to %1: the printer stopped taking data (nothing sent for %2 s)</source>
        <translation>no se pudo escribir en %1: la impresora dejó de aceptar datos (no se envió nada durante %2 s)</translation>
    </message>
    <message>
        <source>device %1 disconnected</source>
        <translation>el dispositivo %1 se desconectó</translation>
    </message>
    <message>
        <source>No serial ports detected</source>
        <translation>No se detectaron puertos serie</translation>
    </message>
    <message>
        <source>Too many serial ports, please select specific one:%1</source>
        <translation>Hay demasiados puertos serie; seleccione uno concreto:%1</translation>
    </message>
    <message>
        <source>No printer connection has been chosen</source>
        <translation>No se ha elegido ninguna conexión de impresora</translation>
    </message>
    <message>
        <source>There is nothing to print</source>
        <translation>No hay nada que imprimir</translation>
    </message>
    <message>
        <source>At most %1 copies of each label can be printed</source>
        <translation>Se pueden imprimir como máximo %1 copias de cada etiqueta</translation>
    </message>
    <message>
        <source>A batch needs data</source>
        <translation>Un lote necesita datos</translation>
    </message>
    <message>
        <source>Row %1 is beyond the last row (%2)</source>
        <translation>La fila %1 está más allá de la última fila (%2)</translation>
    </message>
    <message>
        <source>&quot;ecc&quot; must be &quot;L&quot;, &quot;M&quot;, &quot;Q&quot; or &quot;H&quot;, not %1</source>
        <translation>&quot;ecc&quot; debe ser &quot;L&quot;, &quot;M&quot;, &quot;Q&quot; o &quot;H&quot;, no %1</translation>
    </message>
    <message>
        <source>The content of this label is too long to render</source>
        <translation>El contenido de esta etiqueta es demasiado largo para renderizarlo</translation>
    </message>
    <message>
        <source>Label of %1 mm width is too large to render</source>
        <translation>Una etiqueta de %1 mm de ancho es demasiado grande para renderizarla</translation>
    </message>
    <message>
        <source>Label of %1 mm width cannot be rendered: the width must be at least 1 mm</source>
        <translation>No se puede renderizar una etiqueta de %1 mm de ancho: el ancho debe ser de al menos 1 mm</translation>
    </message>
    <message>
        <source>Label of %1 x %2 mm cannot be rendered: width and length must be at least 1 mm</source>
        <translation>No se puede renderizar una etiqueta de %1 x %2 mm: el ancho y la longitud deben ser de al menos 1 mm</translation>
    </message>
    <message>
        <source>Label of %1 x %2 mm is too large to render</source>
        <translation>Una etiqueta de %1 x %2 mm es demasiado grande para renderizarla</translation>
    </message>
    <message>
        <source>No picture: the item&apos;s text is empty</source>
        <translation>No hay imagen: el texto del elemento está vacío</translation>
    </message>
    <message>
        <source>The picture must be a data URI (data:image/png;base64,... or data:image/jpeg;base64,...)</source>
        <translation>La imagen debe ser un data URI (data:image/png;base64,... o data:image/jpeg;base64,...)</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI has no data</source>
        <translation>El data URI de la imagen no tiene datos</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI is not base64-encoded</source>
        <translation>El data URI de la imagen no está codificado en base64</translation>
    </message>
    <message>
        <source>Pictures of type &quot;%1&quot; are not supported (PNG or JPEG only)</source>
        <translation>No se admiten imágenes de tipo «%1» (solo PNG o JPEG)</translation>
    </message>
    <message>
        <source>The picture is too large (more than %1 MB)</source>
        <translation>La imagen es demasiado grande (más de %1 MB)</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI holds invalid base64 text</source>
        <translation>El data URI de la imagen contiene texto base64 no válido</translation>
    </message>
    <message>
        <source>The picture&apos;s data URI holds no bytes</source>
        <translation>El data URI de la imagen no contiene ningún byte</translation>
    </message>
    <message>
        <source>Emoji text of %1 characters is too long to render (at most %2)</source>
        <translation>Un texto de emoji de %1 caracteres es demasiado largo para renderizarlo (como máximo %2)</translation>
    </message>
    <message>
        <source>Emoji of %1 glyphs is too large to render</source>
        <translation>Un emoji de %1 glifos es demasiado grande para renderizarlo</translation>
    </message>
    <message>
        <source>Emoji of %1 px is too large to render</source>
        <translation>Un emoji de %1 px es demasiado grande para renderizarlo</translation>
    </message>
    <message>
        <source>Emoji height %1 px is out of range (1 to %2)</source>
        <translation>La altura de emoji de %1 px está fuera de rango (de 1 a %2)</translation>
    </message>
    <message>
        <source>Thumbnail size %1 px is out of range</source>
        <translation>El tamaño de miniatura de %1 px está fuera de rango</translation>
    </message>
    <message>
        <source>Cannot initialise the FreeType library</source>
        <translation>No se puede inicializar la biblioteca FreeType</translation>
    </message>
    <message>
        <source>Cannot open font %1: %2</source>
        <translation>No se puede abrir la fuente %1: %2</translation>
    </message>
    <message>
        <source>Cannot size font %1 at %2 px: %3</source>
        <translation>No se puede ajustar la fuente %1 a %2 px: %3</translation>
    </message>
    <message>
        <source>Cannot open font %1 at %2 px: %3</source>
        <translation>No se puede abrir la fuente %1 a %2 px: %3</translation>
    </message>
    <message>
        <source>Font %1 not found (looked in assets/fonts and system dirs)</source>
        <translation>No se encontró la fuente %1 (se buscó en assets/fonts y en las carpetas del sistema)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key of &quot;%2&quot; items</source>
        <translation>&quot;%1&quot; no es una clave de los elementos &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3, not %4</source>
        <translation>&quot;%1&quot; debe ser un número entero de %2 a %3, no %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3, not %4</source>
        <translation>&quot;%1&quot; debe ser un número de %2 a %3, no %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a text of 1 to %2 bytes, not %3</source>
        <translation>&quot;%1&quot; debe ser un texto de 1 a %2 bytes, no %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be true or false, not %2</source>
        <translation>&quot;%1&quot; debe ser true o false, no %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be one of %2, not %3</source>
        <translation>&quot;%1&quot; debe ser uno de %2, no %3</translation>
    </message>
    <message>
        <source>The content needs a label longer than %1 mm, the longest automatic length</source>
        <translation>El contenido necesita una etiqueta de más de %1 mm, la longitud automática máxima</translation>
    </message>
    <message>
        <source>A template needs a name</source>
        <translation>Una plantilla necesita un nombre</translation>
    </message>
    <message>
        <source>A template name may have at most %1 characters</source>
        <translation>El nombre de una plantilla puede tener como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>A template name cannot start with &quot;.&quot;</source>
        <translation>El nombre de una plantilla no puede empezar por «.»</translation>
    </message>
    <message>
        <source>A template name cannot hold &quot;/&quot; or &quot;\&quot;</source>
        <translation>El nombre de una plantilla no puede contener «/» ni «\»</translation>
    </message>
    <message>
        <source>A template name cannot hold a line break or a control character</source>
        <translation>El nombre de una plantilla no puede contener saltos de línea ni caracteres de control</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>A template called &quot;%1&quot; exists already</source>
        <translation>Ya existe una plantilla llamada «%1»</translation>
    </message>
    <message>
        <source>Cannot rename %1: %2</source>
        <translation>No se puede renombrar %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>Cannot delete %1</source>
        <translation>No se puede eliminar %1</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not %2</source>
        <translation>%1 debe ser un número entero, no %2</translation>
    </message>
    <message>
        <source>Item %1: %2 is nested too deeply</source>
        <translation>Elemento %1: %2 está anidado a demasiada profundidad</translation>
    </message>
    <message>
        <source>Item %1: unknown key %2 for a %3 item</source>
        <translation>Elemento %1: clave %2 desconocida para un elemento de tipo %3</translation>
    </message>
    <message>
        <source>Item %1: %2</source>
        <translation>Elemento %1: %2</translation>
    </message>
    <message>
        <source>Item %1 must be an object, not %2</source>
        <translation>El elemento %1 debe ser un objeto, no %2</translation>
    </message>
    <message>
        <source>Item %1: missing key %2</source>
        <translation>Elemento %1: falta la clave %2</translation>
    </message>
    <message>
        <source>Item %1: unknown key %2</source>
        <translation>Elemento %1: clave %2 desconocida</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot;: %1 must be a number from %2 to %3, not %4</source>
        <translation>&quot;auto_length&quot;: %1 debe ser un número de %2 a %3, no %4</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot; must be an object, not %1</source>
        <translation>&quot;auto_length&quot; debe ser un objeto, no %1</translation>
    </message>
    <message>
        <source>&quot;auto_length&quot;: unknown key %1</source>
        <translation>&quot;auto_length&quot;: clave %1 desconocida</translation>
    </message>
    <message>
        <source>A design must be a JSON object, not %1</source>
        <translation>Un diseño debe ser un objeto JSON, no %1</translation>
    </message>
    <message>
        <source>&quot;preset&quot; is nested too deeply</source>
        <translation>&quot;preset&quot; está anidado a demasiada profundidad</translation>
    </message>
    <message>
        <source>&quot;items&quot; must be an array, not %1</source>
        <translation>&quot;items&quot; debe ser una lista, no %1</translation>
    </message>
    <message>
        <source>The design has %1 items; at most %2 are allowed</source>
        <translation>El diseño tiene %1 elementos; se permiten como máximo %2</translation>
    </message>
    <message>
        <source>Not a JSON file: %1</source>
        <translation>No es un archivo JSON: %1</translation>
    </message>
    <message>
        <source>The picture would be %1 px wide at %2 px high (at most %3)</source>
        <translation>La imagen tendría %1 px de ancho con %2 px de alto (como máximo %3)</translation>
    </message>
    <message>
        <source>A picture cannot be fitted into %1 x %2 pixels</source>
        <translation>No se puede encajar una imagen en %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>Picture size %1 px is outside 1..%2</source>
        <translation>El tamaño de imagen %1 px está fuera de 1..%2</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 is too large for a picture (more than %2 MB)</source>
        <translation>%1 es demasiado grande para una imagen (más de %2 MB)</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>La imagen no tiene píxeles</translation>
    </message>
    <message>
        <source>The bold text font has not been located</source>
        <translation>No se ha encontrado la fuente de texto en negrita</translation>
    </message>
    <message>
        <source>The regular text font has not been located</source>
        <translation>No se ha encontrado la fuente de texto normal</translation>
    </message>
    <message>
        <source>The emoji font has not been located</source>
        <translation>No se ha encontrado la fuente de emoji</translation>
    </message>
    <message>
        <source>%1 would take the render beyond its limit of %2 pixels</source>
        <translation>%1 llevaría el renderizado más allá de su límite de %2 píxeles</translation>
    </message>
    <message>
        <source>Shape height (size) %1 px is outside %2..%3</source>
        <translation>La altura de la forma (tamaño) %1 px está fuera de %2..%3</translation>
    </message>
    <message>
        <source>Text size %1 px is out of range (1 to %2)</source>
        <translation>El tamaño de texto %1 px está fuera de rango (de 1 a %2)</translation>
    </message>
    <message>
        <source>Text of %1 bytes is too long to render (at most %2)</source>
        <translation>Un texto de %1 bytes es demasiado largo para renderizarlo (como máximo %2)</translation>
    </message>
    <message>
        <source>Text block of %1 x %2 pixels is too large to render</source>
        <translation>Un bloque de texto de %1 x %2 píxeles es demasiado grande para renderizarlo</translation>
    </message>
    <message>
        <source>Line %1: the quoted value %2 is not closed</source>
        <translation>Línea %1: el valor entre comillas %2 no está cerrado</translation>
    </message>
    <message>
        <source>Line %1: unexpected text after the closing quote of value %2 (a quote inside a quoted value is written twice)</source>
        <translation>Línea %1: texto inesperado tras las comillas de cierre del valor %2 (una comilla dentro de un valor entre comillas se escribe dos veces)</translation>
    </message>
    <message>
        <source>Line %1: %2 values, but the header names %3 column</source>
        <translation>Línea %1: %2 valores, pero el encabezado define %3 columna</translation>
    </message>
    <message>
        <source>Line %1: %2 values, but the header names %3 columns</source>
        <translation>Línea %1: %2 valores, pero el encabezado define %3 columnas</translation>
    </message>
    <message>
        <source>More than %1 rows of data</source>
        <translation>Más de %1 filas de datos</translation>
    </message>
    <message>
        <source>The data has no header line naming its columns</source>
        <translation>Los datos no tienen una línea de encabezado que nombre sus columnas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;data&quot; is not understood and is kept as it is: %1</source>
        <translation>&quot;data&quot; no se entiende y se conserva tal cual: %1</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clave &quot;%1&quot; desconocida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number</source>
        <translation>&quot;%1&quot; debe ser un número entero</translation>
    </message>
    <message>
        <source>a running number needs &quot;count&quot;</source>
        <translation>una numeración necesita &quot;count&quot;</translation>
    </message>
    <message>
        <source>it must be an object</source>
        <translation>debe ser un objeto</translation>
    </message>
    <message>
        <source>it needs a &quot;kind&quot; text</source>
        <translation>necesita un texto &quot;kind&quot;</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;</source>
        <translation>tipo &quot;%1&quot; desconocido</translation>
    </message>
    <message>
        <source>a CSV source needs a &quot;path&quot; text</source>
        <translation>un origen CSV necesita un texto &quot;path&quot;</translation>
    </message>
    <message>
        <source>the count of a running number must be from 1 to %1, not %2</source>
        <translation>la cantidad de una numeración debe ser de 1 a %1, no %2</translation>
    </message>
    <message>
        <source>the running number %1:%2:%3 runs beyond the largest number</source>
        <translation>la numeración %1:%2:%3 sobrepasa el número más grande posible</translation>
    </message>
    <message>
        <source>expected START:STEP:COUNT (for example 1:1:100), not &quot;%1&quot;</source>
        <translation>se esperaba START:STEP:COUNT (por ejemplo 1:1:100), no «%1»</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is too small (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 «%2» es demasiado pequeño (se esperaba START:STEP:COUNT, por ejemplo 1:1:100)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is too large (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 «%2» es demasiado grande (se esperaba START:STEP:COUNT, por ejemplo 1:1:100)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a whole number (expected START:STEP:COUNT, for example 1:1:100)</source>
        <translation>%1 «%2» no es un número entero (se esperaba START:STEP:COUNT, por ejemplo 1:1:100)</translation>
    </message>
    <message>
        <source>%1 (rows are written like 2-5,9: numbers from 1 and ranges, separated by commas)</source>
        <translation>%1 (las filas se escriben como 2-5,9: números desde 1 e intervalos, separados por comas)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a row number or a range</source>
        <translation>«%1» no es un número de fila ni un intervalo</translation>
    </message>
    <message>
        <source>row %1 is beyond any batch</source>
        <translation>la fila %1 queda fuera de cualquier lote</translation>
    </message>
    <message>
        <source>rows are counted from 1, so &quot;%1&quot; names no row</source>
        <translation>las filas se cuentan desde 1, así que «%1» no designa ninguna fila</translation>
    </message>
    <message>
        <source>no rows given</source>
        <translation>no se indicó ninguna fila</translation>
    </message>
    <message>
        <source>an empty entry between commas in &quot;%1&quot;</source>
        <translation>una entrada vacía entre comas en «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no first row</source>
        <translation>«%1» no tiene primera fila</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs backwards; write %2-%3</source>
        <translation>«%1» va hacia atrás; escriba %2-%3</translation>
    </message>
    <message>
        <source>row %1 is beyond the last row (%2)</source>
        <translation>la fila %1 está más allá de la última fila (%2)</translation>
    </message>
    <message>
        <source>The download&apos;s Content-Length &quot;%1&quot; is not a whole number</source>
        <translation>El Content-Length «%1» de la descarga no es un número entero</translation>
    </message>
    <message>
        <source>The download from %1 is larger than the %2 an update may have</source>
        <translation>La descarga de %1 supera los %2 que puede tener una actualización</translation>
    </message>
    <message>
        <source>The temporary directory is unknown: %1</source>
        <translation>Se desconoce la carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Could not create a private directory in %1: %2</source>
        <translation>No se pudo crear una carpeta privada en %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not start %1: error %2</source>
        <translation>No se pudo iniciar %1: error %2</translation>
    </message>
    <message>
        <source>Could not start /bin/sh %1: %2</source>
        <translation>No se pudo iniciar /bin/sh %1: %2</translation>
    </message>
    <message>
        <source>Could not find the running program&apos;s path</source>
        <translation>No se encontró la ruta del programa en ejecución</translation>
    </message>
    <message>
        <source>Could not find the running program&apos;s path: %1</source>
        <translation>No se encontró la ruta del programa en ejecución: %1</translation>
    </message>
    <message>
        <source>The program&apos;s file %1 has been removed or replaced since the program started; start it again to update it</source>
        <translation>El archivo del programa %1 se ha eliminado o sustituido desde que se inició el programa; vuelva a iniciarlo para actualizarlo</translation>
    </message>
    <message>
        <source>The verified update %1 has vanished</source>
        <translation>La actualización verificada %1 ha desaparecido</translation>
    </message>
    <message>
        <source>The verified update %1 is not a regular file</source>
        <translation>La actualización verificada %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>Could not create a file beside %1: %2</source>
        <translation>No se pudo crear un archivo junto a %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not make %1 executable: %2</source>
        <translation>No se pudo hacer ejecutable %1: %2</translation>
    </message>
    <message>
        <source>Could not start a request for %1</source>
        <translation>No se pudo iniciar una solicitud a %1</translation>
    </message>
    <message>
        <source>it did not finish within %1</source>
        <translation>no terminó en un plazo de %1</translation>
    </message>
    <message>
        <source>Request for %1 failed: %2</source>
        <translation>Falló la solicitud a %1: %2</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than %2 bytes</source>
        <translation>La respuesta de %1 supera los %2 bytes</translation>
    </message>
    <message>
        <source>The home directory is unknown, so the program&apos;s fonts cannot be unpacked</source>
        <translation>Se desconoce la carpeta personal, así que no se pueden desempaquetar las fuentes del programa</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>The release service gave an unexpected answer: %1</source>
        <translation>El servicio de versiones dio una respuesta inesperada: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>&quot;%1&quot; no es texto</translation>
    </message>
    <message>
        <source>asset %1 has no &quot;browser_download_url&quot; text</source>
        <translation>el recurso %1 no tiene texto &quot;browser_download_url&quot;</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>no es JSON</translation>
    </message>
    <message>
        <source>it is nested too deeply (more than %1 levels)</source>
        <translation>está anidado a demasiada profundidad (más de %1 niveles)</translation>
    </message>
    <message>
        <source>it is not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>&quot;assets&quot; is not an array</source>
        <translation>&quot;assets&quot; no es una lista</translation>
    </message>
    <message>
        <source>&quot;assets&quot; is not an array of objects</source>
        <translation>&quot;assets&quot; no es una lista de objetos</translation>
    </message>
    <message>
        <source>asset %1 has no &quot;name&quot; text</source>
        <translation>el recurso %1 no tiene texto &quot;name&quot;</translation>
    </message>
    <message>
        <source>the signature is for version %1, not for %2</source>
        <translation>la firma es para la versión %1, no para la %2</translation>
    </message>
    <message>
        <source>the signature is for the file %1, not for %2</source>
        <translation>la firma es para el archivo %1, no para %2</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment does not name the release (it must contain &quot;version:%1 file:%2&quot;)</source>
        <translation>el comentario de confianza de la firma no nombra la versión (debe contener &quot;version:%1 file:%2&quot;)</translation>
    </message>
    <message>
        <source>the signature file is malformed (%1)</source>
        <translation>el archivo de firma está mal formado (%1)</translation>
    </message>
    <message>
        <source>the update public key is not a minisign Ed25519 public key</source>
        <translation>la clave pública de actualización no es una clave pública Ed25519 de minisign</translation>
    </message>
    <message>
        <source>it has fewer than four lines</source>
        <translation>tiene menos de cuatro líneas</translation>
    </message>
    <message>
        <source>it has more than four lines</source>
        <translation>tiene más de cuatro líneas</translation>
    </message>
    <message>
        <source>no untrusted comment line</source>
        <translation>falta la línea de comentario sin confianza</translation>
    </message>
    <message>
        <source>the signature line has the wrong length</source>
        <translation>la línea de firma tiene una longitud incorrecta</translation>
    </message>
    <message>
        <source>unknown signature algorithm</source>
        <translation>algoritmo de firma desconocido</translation>
    </message>
    <message>
        <source>no trusted comment line</source>
        <translation>falta la línea de comentario de confianza</translation>
    </message>
    <message>
        <source>the trusted comment&apos;s signature has the wrong length</source>
        <translation>la firma del comentario de confianza tiene una longitud incorrecta</translation>
    </message>
    <message>
        <source>the signature was made by another key (key %1, expected %2)</source>
        <translation>la firma se hizo con otra clave (clave %1, se esperaba %2)</translation>
    </message>
    <message>
        <source>the file is too large for the legacy signature form; it must be signed prehashed (minisign&apos;s default)</source>
        <translation>el archivo es demasiado grande para el formato de firma antiguo; debe firmarse con prehash (el modo predeterminado de minisign)</translation>
    </message>
    <message>
        <source>the signature does not match the downloaded file</source>
        <translation>la firma no coincide con el archivo descargado</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment does not match</source>
        <translation>el comentario de confianza de la firma no coincide</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified and was deleted: %1.</source>
        <translation>No se pudo verificar la actualización descargada y se ha eliminado: %1.</translation>
    </message>
    <message>
        <source>the release publishes no signature (%1)</source>
        <translation>la versión no publica ninguna firma (%1)</translation>
    </message>
    <message>
        <source>its signature %1 could not be fetched: %2</source>
        <translation>no se pudo obtener su firma %1: %2</translation>
    </message>
    <message>
        <source>Release %1 has no file %2.</source>
        <translation>La versión %1 no tiene el archivo %2.</translation>
    </message>
    <message>
        <source>Release %1 is not newer than this version (%2).</source>
        <translation>La versión %1 no es más reciente que la actual (%2).</translation>
    </message>
    <message>
        <source>Cannot make web requests: libcurl (%1) could not be loaded</source>
        <translation>No se pueden hacer solicitudes web: no se pudo cargar libcurl (%1)</translation>
    </message>
</context>
<context>
    <name>tagforge::FontChooser</name>
    <message>
        <source>Search fonts</source>
        <translation>Buscar fuentes</translation>
    </message>
    <message>
        <source>%1 is not installed here: drawn in %2</source>
        <translation>%1 no está instalada aquí: se dibuja con %2</translation>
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
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Change Error Correction</source>
        <translation>Cambiar corrección de errores</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Simbología</translation>
    </message>
    <message>
        <source>Change Symbology</source>
        <translation>Cambiar simbología</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Change Module Width</source>
        <translation>Cambiar ancho de módulo</translation>
    </message>
    <message>
        <source>Human-readable text</source>
        <translation>Texto legible</translation>
    </message>
    <message>
        <source>Change Human-Readable Text</source>
        <translation>Cambiar texto legible</translation>
    </message>
    <message>
        <source>+ QR</source>
        <translation>+ QR</translation>
    </message>
    <message>
        <source>Add QR Code</source>
        <translation>Añadir código QR</translation>
    </message>
    <message>
        <source>+ Barcode</source>
        <translation>+ Cód. barras</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Añadir código de barras</translation>
    </message>
    <message>
        <source>Edit Data</source>
        <translation>Editar datos</translation>
    </message>
    <message>
        <source>Floyd–Steinberg (photos)</source>
        <translation>Floyd–Steinberg (fotos)</translation>
    </message>
    <message>
        <source>Threshold (logos)</source>
        <translation>Umbral (logotipos)</translation>
    </message>
    <message>
        <source>Ordered (halftone)</source>
        <translation>Ordenado (semitonos)</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Change Dithering</source>
        <translation>Cambiar tramado</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Change Threshold</source>
        <translation>Cambiar umbral</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Change Invert</source>
        <translation>Cambiar inversión</translation>
    </message>
    <message>
        <source>+ Picture…</source>
        <translation>+ Imagen…</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Change Width</source>
        <translation>Cambiar ancho</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>Change Stroke</source>
        <translation>Cambiar trazo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation>Cambiar relleno</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Radio de esquina</translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation>Cambiar radio de esquina</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Add Shape</source>
        <translation>Añadir forma</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rounded Box</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Add a box around the whole label</source>
        <translation>Añade un rectángulo alrededor de toda la etiqueta</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Añadir marco</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Change Style</source>
        <translation>Cambiar estilo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Box width</source>
        <translation>Ancho del cuadro</translation>
    </message>
    <message>
        <source>Change Box</source>
        <translation>Cambiar cuadro</translation>
    </message>
    <message>
        <source>Box height</source>
        <translation>Alto del cuadro</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>Reducir para ajustar</translation>
    </message>
    <message>
        <source>Min size</source>
        <translation>Tamaño mín.</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Change Spacing</source>
        <translation>Cambiar interlineado</translation>
    </message>
    <message>
        <source>+ Text</source>
        <translation>+ Texto</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add Emoji</source>
        <translation>Añadir emoji</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Voltear en horizontal</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear en horizontal</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Voltear en vertical</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear en vertical</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelApp</name>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Line the selected items up on their leftmost edge</source>
        <translation>Alinea los elementos seleccionados por su borde más a la izquierda</translation>
    </message>
    <message>
        <source>Align Centres Across</source>
        <translation>Alinear centros en horizontal</translation>
    </message>
    <message>
        <source>Centre the selected items on one vertical line</source>
        <translation>Centra los elementos seleccionados en una misma línea vertical</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Line the selected items up on their rightmost edge</source>
        <translation>Alinea los elementos seleccionados por su borde más a la derecha</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Line the selected items up on their topmost edge</source>
        <translation>Alinea los elementos seleccionados por su borde superior</translation>
    </message>
    <message>
        <source>Align Centres Down</source>
        <translation>Alinear centros en vertical</translation>
    </message>
    <message>
        <source>Centre the selected items on one horizontal line</source>
        <translation>Centra los elementos seleccionados en una misma línea horizontal</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Line the selected items up on their lowest edge</source>
        <translation>Alinea los elementos seleccionados por su borde inferior</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Equal gaps across between three or more items; the outermost stay</source>
        <translation>Mismo espacio horizontal entre tres o más elementos; los de los extremos no se mueven</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Equal gaps down between three or more items; the outermost stay</source>
        <translation>Mismo espacio vertical entre tres o más elementos; los de los extremos no se mueven</translation>
    </message>
    <message>
        <source>Render error: %1</source>
        <translation>Error de renderizado: %1</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Drag items to move, their handles to size (Shift keeps the shape, Alt does not snap) · arrow keys nudge (Shift = 10 px) · Tab steps through items · Delete removes</source>
        <translation>Arrastre los elementos para moverlos y sus tiradores para cambiar el tamaño (Mayús conserva la forma, Alt desactiva el ajuste) · las flechas los desplazan (Mayús = 10 px) · Tab recorre los elementos · Supr los elimina</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation>No se puede pegar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no items, picture or text</source>
        <translation>Nada que pegar: el portapapeles no contiene elementos, imágenes ni texto</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Pegar texto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Save as Template…</source>
        <translation>Guardar como plantilla…</translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation>Exportar PNG…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Printer settings…</source>
        <translation>Ajustes de la impresora…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Centrar H</translation>
    </message>
    <message>
        <source>Center V</source>
        <translation>Centrar V</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show the grid and snap to it (Alt while dragging: no snapping)</source>
        <translation>Muestra la cuadrícula y ajusta los elementos a ella (Alt al arrastrar: sin ajuste)</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Ajustar a las guías</translation>
    </message>
    <message>
        <source>While dragging, line up with the label&apos;s edges and centre and with other items</source>
        <translation>Al arrastrar, alinea con los bordes y el centro de la etiqueta y con otros elementos</translation>
    </message>
    <message>
        <source>Data…</source>
        <translation>Datos…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>Switch between the light and the dark theme</source>
        <translation>Cambia entre el tema claro y el oscuro</translation>
    </message>
    <message>
        <source>About Tagforge Designer</source>
        <translation>Acerca de Tagforge Designer</translation>
    </message>
    <message>
        <source>README</source>
        <translation>README</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>List serial ports and paired Bluetooth devices</source>
        <translation>Lista los puertos serie y los dispositivos Bluetooth emparejados</translation>
    </message>
    <message>
        <source>Read Printer Status</source>
        <translation>Leer estado de la impresora</translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation>Leer el estado de la impresora</translation>
    </message>
    <message>
        <source>Fill fields from a CSV file or a running number, one label per row</source>
        <translation>Rellena los campos con un archivo CSV o una numeración, una etiqueta por fila</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Label design (*.json)</source>
        <translation>Diseño de etiqueta (*.json)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>starting a new design</source>
        <translation>empezar un diseño nuevo</translation>
    </message>
    <message>
        <source>opening another design</source>
        <translation>abrir otro diseño</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before %2?</source>
        <translation>¿Guardar los cambios de «%1» antes de %2?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Nombre de la plantilla:</translation>
    </message>
    <message>
        <source>Cannot save template</source>
        <translation>No se puede guardar la plantilla</translation>
    </message>
    <message>
        <source>Replace the template &quot;%1&quot;?</source>
        <translation>¿Sustituir la plantilla «%1»?</translation>
    </message>
    <message>
        <source>Saved template %1</source>
        <translation>Plantilla %1 guardada</translation>
    </message>
    <message>
        <source>Open label design</source>
        <translation>Abrir diseño de etiqueta</translation>
    </message>
    <message>
        <source>Save label design</source>
        <translation>Guardar diseño de etiqueta</translation>
    </message>
    <message>
        <source>No recent designs</source>
        <translation>No hay diseños recientes</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Borrar recientes</translation>
    </message>
    <message>
        <source>Save label as PNG</source>
        <translation>Guardar etiqueta como PNG</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>+ Shape</source>
        <translation>+ Forma</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Cannot add picture</source>
        <translation>No se puede añadir la imagen</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no picture</source>
        <translation>Nada que pegar: el portapapeles no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>Cannot paste picture</source>
        <translation>No se puede pegar la imagen</translation>
    </message>
    <message>
        <source>Tagforge Designer</source>
        <translation>Tagforge Designer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Ajustes no guardados: %1</translation>
    </message>
    <message>
        <source>Tagforge Designer %1
A label designer for small thermal label printers.

Licence: %2
%3</source>
        <translation>Tagforge Designer %1
Un diseñador de etiquetas para pequeñas impresoras térmicas de etiquetas.

Licencia: %2
%3</translation>
    </message>
    <message>
        <source>Tagforge README</source>
        <translation>README de Tagforge</translation>
    </message>
    <message>
        <source>The README is not part of this build.</source>
        <translation>El README no forma parte de esta compilación.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Guardar PNG…</translation>
    </message>
    <message>
        <source>Open a recent design</source>
        <translation>Abrir un diseño reciente</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Save under another name, or as a template</source>
        <translation>Guardar con otro nombre o como plantilla</translation>
    </message>
    <message>
        <source>Mirror the selected pictures and shapes left to right</source>
        <translation>Voltear de izquierda a derecha las imágenes y formas seleccionadas</translation>
    </message>
    <message>
        <source>Mirror the selected pictures and shapes top to bottom</source>
        <translation>Voltear de arriba abajo las imágenes y formas seleccionadas</translation>
    </message>
    <message>
        <source>Cannot flip: %1</source>
        <translation>No se puede voltear: %1</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelCanvas</name>
    <message>
        <source>Label canvas</source>
        <translation>Lienzo de la etiqueta</translation>
    </message>
</context>
<context>
    <name>tagforge::LabelDocument</name>
    <message>
        <source>Resize Label</source>
        <translation>Cambiar tamaño de la etiqueta</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
</context>
<context>
    <name>tagforge::MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <source>&amp;Printer</source>
        <translation>Im&amp;presora</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>tagforge::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes when Tagforge starts again.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Tagforge.</translation>
    </message>
</context>
<context>
    <name>tagforge::PrintController</name>
    <message>
        <source>Printing row %1 (%2/%3)</source>
        <translation>Imprimiendo fila %1 (%2/%3)</translation>
    </message>
    <message>
        <source>, copy %1/%2…</source>
        <translation>, copia %1/%2…</translation>
    </message>
    <message>
        <source>Printing %1/%2…</source>
        <translation>Imprimiendo %1/%2…</translation>
    </message>
    <message>
        <source>Printing %1/%2, copy %3/%4…</source>
        <translation>Imprimiendo %1/%2, copia %3/%4…</translation>
    </message>
    <message>
        <source>Cannot print</source>
        <translation>No se puede imprimir</translation>
    </message>
    <message>
        <source>Choose a printer model for the calibration label</source>
        <translation>Elija un modelo de impresora para la etiqueta de calibración</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Printed %1 of %2</source>
        <translation>Impresas %1 de %2</translation>
    </message>
    <message>
        <source>Printed · the print offset cut ink at the label&apos;s edge</source>
        <translation>Impreso · el desplazamiento de impresión recortó tinta en el borde de la etiqueta</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>Impresión cancelada</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Falló la impresión</translation>
    </message>
    <message>
        <source>Reading the printer&apos;s status…</source>
        <translation>Leyendo el estado de la impresora…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Printer status unavailable</source>
        <translation>Estado de la impresora no disponible</translation>
    </message>
    <message>
        <source>Searching for devices…</source>
        <translation>Buscando dispositivos…</translation>
    </message>
    <message>
        <source>Find printer</source>
        <translation>Buscar impresora</translation>
    </message>
    <message>
        <source>Could not list the devices: %1</source>
        <translation>No se pudieron listar los dispositivos: %1</translation>
    </message>
    <message>
        <source>No serial ports or paired Bluetooth devices found.

Pair the printer in your OS Bluetooth settings first, or plug in USB.</source>
        <translation>No se encontraron puertos serie ni dispositivos Bluetooth emparejados.

Primero empareje la impresora en los ajustes de Bluetooth del sistema, o conéctela por USB.</translation>
    </message>
    <message>
        <source>Printer set to %1</source>
        <translation>Impresora establecida en %1</translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterChooser</name>
    <message>
        <source>Via</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Select printer</source>
        <translation>Seleccionar impresora</translation>
    </message>
    <message>
        <source>Serial ports and paired Bluetooth devices:</source>
        <translation>Puertos serie y dispositivos Bluetooth emparejados:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use selected</source>
        <translation>Usar selección</translation>
    </message>
</context>
<context>
    <name>tagforge::PrinterPanel</name>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Label type</source>
        <translation>Tipo de etiqueta</translation>
    </message>
    <message>
        <source>Labels left</source>
        <translation>Etiquetas restantes</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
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
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Label %1/%2 · </source>
        <translation>Etiqueta %1/%2 · </translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Via</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Labels with gaps</source>
        <translation>Etiquetas con separación</translation>
    </message>
    <message>
        <source>Black marks</source>
        <translation>Marcas negras</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Printer settings: print offset and calibration label</source>
        <translation>Ajustes de la impresora: desplazamiento de impresión y etiqueta de calibración</translation>
    </message>
    <message>
        <source>Read the printer&apos;s status</source>
        <translation>Leer el estado de la impresora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop printing; the printer stays ready for the next label</source>
        <translation>Detener la impresión; la impresora queda lista para la siguiente etiqueta</translation>
    </message>
    <message>
        <source>Not a whole number — Print refuses it</source>
        <translation>No es un número entero — Imprimir lo rechaza</translation>
    </message>
    <message>
        <source>%1 is below 1 — the printer refuses it</source>
        <translation>%1 es menor que 1 — la impresora lo rechaza</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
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
        <translation>Ajustes de la impresora</translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s bottom edge</source>
        <translation>Un valor positivo mueve la impresión hacia el borde inferior de la etiqueta</translation>
    </message>
    <message>
        <source>Positive moves the print towards the label&apos;s end</source>
        <translation>Un valor positivo mueve la impresión hacia el final de la etiqueta</translation>
    </message>
    <message>
        <source>Offset across</source>
        <translation>Desplazamiento transversal</translation>
    </message>
    <message>
        <source>Offset along</source>
        <translation>Desplazamiento longitudinal</translation>
    </message>
    <message>
        <source>Print the calibration label, read how far its centre cross sits off the middle of the tape, and enter the opposite shift (one step is one dot, 0.125 mm).</source>
        <translation>Imprima la etiqueta de calibración, mida cuánto se aparta su cruz central del centro de la cinta e introduzca el desplazamiento contrario (cada paso es un punto, 0,125 mm).</translation>
    </message>
    <message>
        <source>Print calibration label</source>
        <translation>Imprimir etiqueta de calibración</translation>
    </message>
    <message>
        <source>Print offset of the %1</source>
        <translation>Desplazamiento de impresión de la %1</translation>
    </message>
</context>
<context>
    <name>tagforge::PropertiesPanel</name>
    <message>
        <source>Change Item</source>
        <translation>Cambiar elemento</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Selected item</source>
        <translation>Elemento seleccionado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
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
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>Longitud mínima</translation>
    </message>
    <message>
        <source>W mm</source>
        <translation>An. mm</translation>
    </message>
    <message>
        <source>L mm</source>
        <translation>L. mm</translation>
    </message>
    <message>
        <source>Margin mm</source>
        <translation>Margen mm</translation>
    </message>
    <message>
        <source>Blank tape before the first and after the last ink</source>
        <translation>Cinta en blanco antes y después de la parte impresa</translation>
    </message>
    <message>
        <source>Min mm</source>
        <translation>Mín. mm</translation>
    </message>
    <message>
        <source>The shortest label, also the length of an empty one</source>
        <translation>Longitud de la etiqueta más corta; también la de una etiqueta vacía</translation>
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
        <translation>No es un número — se usa %1%2</translation>
    </message>
    <message>
        <source>below</source>
        <translation>menor que</translation>
    </message>
    <message>
        <source>above</source>
        <translation>mayor que</translation>
    </message>
    <message>
        <source>%1 is %2 %3 — %3%4 is used</source>
        <translation>%1 es %2 %3 — se usa %3%4</translation>
    </message>
</context>
<context>
    <name>tagforge::StatusLines</name>
    <message>
        <source>  ⚠ too wide for %1 (max %2px)</source>
        <translation>  ⚠ demasiado ancha para %1 (máx. %2px)</translation>
    </message>
</context>
<context>
    <name>tagforge::TemplateGallery</name>
    <message>
        <source>New Label</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>An empty label</source>
        <translation>Una etiqueta vacía</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>Mis plantillas</translation>
    </message>
    <message>
        <source>%1 mm tape</source>
        <translation>Cinta de %1 mm</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename template</source>
        <translation>Renombrar plantilla</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Cannot rename</source>
        <translation>No se puede renombrar</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>¿Eliminar la plantilla «%1»?</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>No se puede eliminar</translation>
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
        <translation>No se conoce el idioma «%1»; se usa el idioma del sistema</translation>
    </message>
    <message>
        <source>Language setting is not a text; the system&apos;s language is used</source>
        <translation>El ajuste de idioma no es un texto; se usa el idioma del sistema</translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateBar</name>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Omitir esta versión</translation>
    </message>
</context>
<context>
    <name>tagforge::UpdateController</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falló la búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Could not reach the releases page:
</source>
        <translation>No se pudo acceder a la página de versiones:
</translation>
    </message>
    <message>
        <source>v%1 is the latest version</source>
        <translation>v%1 es la última versión</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <translation>Actualización disponible: v%1</translation>
    </message>
    <message>
        <source>Version %1 is available (you have %2).</source>
        <translation>La versión %1 está disponible (tiene la %2).</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falló la actualización</translation>
    </message>
</context>
</TS>
