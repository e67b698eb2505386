<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>painting</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>horizontal bands</source>
        <translation>waagerechte Streifen</translation>
    </message>
    <message>
        <source>vertical bands</source>
        <translation>senkrechte Streifen</translation>
    </message>
    <message>
        <source>diagonal bands from the top-left corner</source>
        <translation>schräge Streifen von der linken oberen Ecke</translation>
    </message>
    <message>
        <source>diagonal bands from the top-right corner</source>
        <translation>schräge Streifen von der rechten oberen Ecke</translation>
    </message>
    <message>
        <source>horizontal bands mirrored at the middle</source>
        <translation>waagerechte Streifen, in der Mitte gespiegelt</translation>
    </message>
    <message>
        <source>vertical bands mirrored at the middle</source>
        <translation>senkrechte Streifen, in der Mitte gespiegelt</translation>
    </message>
    <message>
        <source>diagonal bands from the top-left corner, mirrored at the middle</source>
        <translation>schräge Streifen von der linken oberen Ecke, in der Mitte gespiegelt</translation>
    </message>
    <message>
        <source>diagonal bands from the top-right corner, mirrored at the middle</source>
        <translation>schräge Streifen von der rechten oberen Ecke, in der Mitte gespiegelt</translation>
    </message>
    <message>
        <source>concentric ellipses</source>
        <translation>konzentrische Ellipsen</translation>
    </message>
    <message>
        <source>no gradient (style %1)</source>
        <translation>kein Farbverlauf (Art %1)</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>A gradient&apos;s description for screen readers: its shape, then its two colours as #rrggbb</extracomment>
        <translation>%1 von %2 bis %3</translation>
    </message>
    <message>
        <source>concentric diamonds</source>
        <translation>konzentrische Rauten</translation>
    </message>
    <message>
        <source>concentric rectangles</source>
        <translation>konzentrische Rechtecke</translation>
    </message>
    <message>
        <source>sectors turning clockwise from twelve o&apos;clock</source>
        <translation>Sektoren im Uhrzeigersinn von zwölf Uhr an</translation>
    </message>
</context>
<context>
    <name>widgets/designer</name>
    <message>
        <source>A two-colour gradient in one of nine styles</source>
        <translation>Ein Farbverlauf zwischen zwei Farben in einer von neun Arten</translation>
    </message>
    <message>
        <source>Fills its area with a gradient from one colour to another: bands from a side, diagonal strips from a corner, the same mirrored about the middle, or concentric ellipses. Use it as a backdrop or a preview of colours; it takes the room its layout gives it.</source>
        <translation>Füllt seine Fläche mit einem Farbverlauf von einer Farbe zur anderen: Streifen von einer Seite, schräge Streifen von einer Ecke, dasselbe in der Mitte gespiegelt oder konzentrische Ellipsen. Geeignet als Hintergrund oder als Vorschau von Farben; es nimmt den Platz ein, den ihm sein Layout gibt.</translation>
    </message>
    <message>
        <source>Text as a column of upright characters or as a row, with a shadow and a raised or lowered look</source>
        <translation>Text als Spalte aufrechter Zeichen oder als Zeile, mit Schatten und erhabenem oder vertieftem Aussehen</translation>
    </message>
    <message>
        <source>Shows a short text as a column of upright characters reading down or up, or as one row reading forward or backward, with a drop shadow and a raised or lowered look: a caption along the side of a panel. Its size hint fits the text in its font, shadow included.</source>
        <translation>Zeigt einen kurzen Text als Spalte aufrechter Zeichen, von oben nach unten oder von unten nach oben zu lesen, oder als eine Zeile, vorwärts oder rückwärts zu lesen, mit Schlagschatten und erhabenem oder vertieftem Aussehen: eine Beschriftung an der Seite einer Fläche. Die empfohlene Größe fasst den Text in seiner Schrift, den Schatten eingeschlossen.</translation>
    </message>
    <message>
        <source>Zel components</source>
        <translation>Zel-Komponenten</translation>
    </message>
</context>
</TS>
