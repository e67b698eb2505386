<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Grundfar&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Benutzer&amp;definierte Farben</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Farbe vom Bildschirm wählen</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Helligkeit:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;u:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lphakanal:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>HT&amp;ML:</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zel Grad Component - Demo Application</source>
        <extracomment>Form1.Caption</extracomment>
        <translation>Zel-Grad-Komponente – Demoprogramm</translation>
    </message>
    <message>
        <source>Zel GRAD</source>
        <extracomment>ZelVertLabel1.Caption
----------
ZelVertLabel2.Caption</extracomment>
        <translation>Zel GRAD</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <extracomment>TTabPage.Caption</extracomment>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>Demo Area</source>
        <extracomment>GroupBox1.Caption</extracomment>
        <translation>Demobereich</translation>
    </message>
    <message>
        <source>Gradient Style</source>
        <extracomment>rgbStyle.Caption</extracomment>
        <translation>Verlaufsart</translation>
    </message>
    <message>
        <source>gdUpDown</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdUpDown</translation>
    </message>
    <message>
        <source>gdRightLeft</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdRightLeft</translation>
    </message>
    <message>
        <source>gdUpLeftDownRight</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdUpLeftDownRight</translation>
    </message>
    <message>
        <source>gdUpRightDownLeft</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdUpRightDownLeft</translation>
    </message>
    <message>
        <source>gdHorizMiddle</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdHorizMiddle</translation>
    </message>
    <message>
        <source>gdVertMiddle</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdVertMiddle</translation>
    </message>
    <message>
        <source>gdDiag1Middle</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdDiag1Middle</translation>
    </message>
    <message>
        <source>gdDiag2Middle</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdDiag2Middle</translation>
    </message>
    <message>
        <source>gdEllipse</source>
        <extracomment>rgbStyle.Items</extracomment>
        <translation>gdEllipse</translation>
    </message>
    <message>
        <source>&amp;Exit Demo</source>
        <extracomment>Button1.Caption</extracomment>
        <translation>Demo b&amp;eenden</translation>
    </message>
    <message>
        <source>Colors</source>
        <extracomment>GroupBox2.Caption</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>From:</source>
        <extracomment>Label1.Caption</extracomment>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>Label2.Caption</extracomment>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>&amp;Ordering</source>
        <extracomment>TTabPage.Caption</extracomment>
        <translation>&amp;Bestellung</translation>
    </message>
    <message>
        <source>Ordering information</source>
        <extracomment>memInfo.AccessibleName</extracomment>
        <translation>Bestellinformationen</translation>
    </message>
    <message>
        <source>Ordering:</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>Bestellung:</translation>
    </message>
    <message>
        <source>Please print and fill out the file &quot;order.txt&quot;.  </source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>Bitte drucken Sie die Datei „order.txt“ aus und füllen Sie sie aus.  </translation>
    </message>
    <message>
        <source>Then mail it, together with the fee, to the address below:</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>Schicken Sie sie dann mit der Gebühr an diese Adresse:</translation>
    </message>
    <message>
        <source>Pat Example</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>Pat Example</translation>
    </message>
    <message>
        <source>1234 Sample Street</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>1234 Sample Street</translation>
    </message>
    <message>
        <source>Springfield, EX 12345</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>Springfield, EX 12345</translation>
    </message>
    <message>
        <source>Questions:</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>Fragen:</translation>
    </message>
    <message>
        <source>Any questions/suggestions/etc., please </source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>Fragen, Anregungen usw. richten Sie bitte </translation>
    </message>
    <message>
        <source>contact me at:</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>an mich unter:</translation>
    </message>
    <message>
        <source>Internet:  zel@example.com</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>Internet:  zel@example.com</translation>
    </message>
    <message>
        <source>ExampleNet:  70000,1234</source>
        <extracomment>memInfo.Lines</extracomment>
        <translation>ExampleNet:  70000,1234</translation>
    </message>
    <message>
        <source>&amp;Show Order.txt</source>
        <extracomment>Button2.Caption</extracomment>
        <translation>Order.txt &amp;anzeigen</translation>
    </message>
    <message>
        <source>Chooses the start color of the gradient</source>
        <extracomment>cdgFromColor.AccessibleDescription</extracomment>
        <translation>Wählt die Anfangsfarbe des Farbverlaufs</translation>
    </message>
    <message>
        <source>Chooses the end color of the gradient</source>
        <extracomment>cdgToColor.AccessibleDescription</extracomment>
        <translation>Wählt die Endfarbe des Farbverlaufs</translation>
    </message>
</context>
<context>
    <name>TfrmOrder</name>
    <message>
        <source>Order.txt</source>
        <extracomment>frmOrder.Caption</extracomment>
        <translation>Order.txt</translation>
    </message>
    <message>
        <source>Order form text</source>
        <extracomment>memOrder.AccessibleName</extracomment>
        <translation>Text des Bestellformulars</translation>
    </message>
    <message>
        <source>		Zel Software - Order Form</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>		Zel Software - Bestellung</translation>
    </message>
    <message>
        <source>		=-=-=-=-=-=-=-=-=-=-=-=-=</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>		=-=-=-=-=-=-=-=-=-=-=-=-=</translation>
    </message>
    <message>
        <source>(Please Print)</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>(Bitte in Druckschrift)</translation>
    </message>
    <message>
        <source>Name:______________________________________________________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Name:______________________________________________________</translation>
    </message>
    <message>
        <source>Street:____________________________________________________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Straße:____________________________________________________</translation>
    </message>
    <message>
        <source>       ____________________________________________________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>       ____________________________________________________</translation>
    </message>
    <message>
        <source>City:_______________________________  State:_______________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Ort:________________________________  Bundesland:__________</translation>
    </message>
    <message>
        <source>Zip:__________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>PLZ:__________</translation>
    </message>
    <message>
        <source>EMail Address (Optional):__________________________________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>E-Mail-Adresse (freiwillig):_______________________________</translation>
    </message>
    <message>
        <source>Where did you find this software? (Optional):</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Wo haben Sie diese Software gefunden? (freiwillig):</translation>
    </message>
    <message>
        <source>___ ExampleNet online service, software forum</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ Onlinedienst ExampleNet, Softwareforum</translation>
    </message>
    <message>
        <source>___ www.example.com</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ www.example.com</translation>
    </message>
    <message>
        <source>___ shareware.example.com</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ shareware.example.com</translation>
    </message>
    <message>
        <source>___ Other - please list:  _________________________________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ Anderswo, bitte angeben:  _____________________________</translation>
    </message>
    <message>
        <source>Comments/Suggestions (Optional):</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Anmerkungen/Vorschläge (freiwillig):</translation>
    </message>
    <message>
        <source>___________________________________________________________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___________________________________________________________</translation>
    </message>
    <message>
        <source>Which Zel Software components are you ordering?</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Welche Komponenten von Zel Software bestellen Sie?</translation>
    </message>
    <message>
        <source>___ TZelGrad gradient component ($10.00)</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ TZelGrad, Farbverlauf (10,00 $)</translation>
    </message>
    <message>
        <source>___ TZelVertLabel vertical label component ($10.00)</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ TZelVertLabel, senkrechte Beschriftung (10,00 $)</translation>
    </message>
    <message>
        <source>___ TZelGrad and TZelVertLabel together, with the full</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ TZelGrad und TZelVertLabel zusammen, mit dem</translation>
    </message>
    <message>
        <source>      source code of both ($25.00)</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>      vollständigen Quelltext beider (25,00 $)</translation>
    </message>
    <message>
        <source>___ TZelClock analog clock component ($8.00)</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ TZelClock, analoge Uhr (8,00 $)</translation>
    </message>
    <message>
        <source>___ TZelLed status light component ($5.00)</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>___ TZelLed, Statusleuchte (5,00 $)</translation>
    </message>
    <message>
        <source>Total:  $________</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Gesamt:  ________ $</translation>
    </message>
    <message>
        <source>Please make your checks payable in US currency to:  </source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Bitte stellen Sie Ihren Scheck in US-Dollar aus auf:  </translation>
    </message>
    <message>
        <source>Pat Example</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Pat Example</translation>
    </message>
    <message>
        <source>Please send this form and your payment to:</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Bitte senden Sie dieses Formular und Ihre Zahlung an:</translation>
    </message>
    <message>
        <source>1234 Sample Street</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>1234 Sample Street</translation>
    </message>
    <message>
        <source>Springfield, EX 12345</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>Springfield, EX 12345</translation>
    </message>
    <message>
        <source>USA</source>
        <extracomment>memOrder.Lines</extracomment>
        <translation>USA</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>Button2.Caption</extracomment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Button1.Caption</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>Demonstrates the Zel components: a gradient in nine styles with colours of your
choice, two vertical labels, and an order form that prints. Needs a display.</source>
        <translation>Führt die Zel-Komponenten vor: einen Farbverlauf in neun Arten mit Farben Ihrer
Wahl, zwei senkrechte Beschriftungen und ein Bestellformular, das sich drucken
lässt. Braucht eine Anzeige.</translation>
    </message>
    <message>
        <source>zeldemo: ignoring %1 (see zeldemo --help)</source>
        <translation>zeldemo: nicht beachtet: %1 (siehe zeldemo --help)</translation>
    </message>
    <message>
        <source>%1 - Printing</source>
        <translation>%1 – Wird gedruckt</translation>
    </message>
    <message>
        <source>%1 - Waiting for the printer (%2 s)</source>
        <translation>%1 – Warten auf den Drucker (%2 s)</translation>
    </message>
</context>
<context>
    <name>toolkit/controls</name>
    <message>
        <source>the form description is missing</source>
        <translation>die Formularbeschreibung fehlt</translation>
    </message>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Ein sichtbares Fenster kann nicht modal werden</translation>
    </message>
</context>
<context>
    <name>toolkit/objects</name>
    <message>
        <source>A control cannot be its own parent</source>
        <translation>Ein Steuerelement kann nicht sein eigenes übergeordnetes Element sein</translation>
    </message>
    <message>
        <source>Control &apos;%1&apos; has no parent window</source>
        <translation>Das Steuerelement &apos;%1&apos; hat kein übergeordnetes Fenster</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Ungültiges Laufwerk</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Error reading form %1, line %2: %3</source>
        <translation>Fehler beim Lesen des Formulars %1, Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>toolkit/printing</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Es wird bereits gedruckt</translation>
    </message>
    <message>
        <source>Printer is not currently printing</source>
        <translation>Der Drucker druckt gerade nicht</translation>
    </message>
    <message>
        <source>No font is installed to print with</source>
        <translation>Es ist keine Schrift zum Drucken installiert</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>too many programs are running</source>
        <translation>zu viele Programme laufen</translation>
    </message>
    <message>
        <source>it may not be run</source>
        <translation>es darf nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>it is not a program</source>
        <translation>es ist kein Programm</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>The printer %1 no longer exists</source>
        <translation>Den Drucker %1 gibt es nicht mehr</translation>
    </message>
    <message>
        <source>The printing service is not running</source>
        <translation>Der Druckdienst läuft nicht</translation>
    </message>
    <message>
        <source>The printing service&apos;s client lp is not installed</source>
        <translation>Das Programm lp des Druckdienstes ist nicht installiert</translation>
    </message>
    <message>
        <source>Printing was stopped before the printing service confirmed the document</source>
        <translation>Der Druck wurde abgebrochen, bevor der Druckdienst das Dokument bestätigt hat</translation>
    </message>
    <message>
        <source>Printing was interrupted: the program is ending</source>
        <translation>Der Druck wurde unterbrochen: Das Programm wird beendet</translation>
    </message>
    <message>
        <source>The printing service did not answer within %1 %2</source>
        <translation>Der Druckdienst hat nicht innerhalb von %1 %2 geantwortet</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>The printing service&apos;s client %1 could not be started</source>
        <translation>Das Programm %1 des Druckdienstes konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The printer %1 did not take the document</source>
        <translation>Der Drucker %1 hat das Dokument nicht angenommen</translation>
    </message>
    <message>
        <source>created</source>
        <translation>angelegt</translation>
    </message>
    <message>
        <source>written</source>
        <translation>beschrieben</translation>
    </message>
    <message>
        <source>The document could not be written to its spool file</source>
        <translation>Das Dokument konnte nicht in seine Spool-Datei geschrieben werden</translation>
    </message>
    <message>
        <source>%1 (user %2)</source>
        <translation>%1 (Benutzer %2)</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>er lässt sich nicht prüfen</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>er ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to %1</source>
        <translation>er gehört %1</translation>
    </message>
    <message>
        <source>its mode is %1, not 0700</source>
        <translation>seine Zugriffsrechte sind %1, nicht 0700</translation>
    </message>
    <message>
        <source>it is no absolute path</source>
        <translation>er ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>The spool folder %1 cannot be used: %2</source>
        <translation>Der Spool-Ordner %1 kann nicht benutzt werden: %2</translation>
    </message>
    <message>
        <source>No spool folder can be made in %1: %2</source>
        <translation>In %1 kann kein Spool-Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>No spool folder can be made in %1</source>
        <translation>In %1 kann kein Spool-Ordner angelegt werden</translation>
    </message>
    <message>
        <source>The spool folder %1 cannot be %2: %3</source>
        <translation>Der Spool-Ordner %1 kann nicht %2 werden: %3</translation>
    </message>
    <message>
        <source>The spool folder %1 cannot be %2</source>
        <translation>Der Spool-Ordner %1 kann nicht %2 werden</translation>
    </message>
</context>
<context>
    <name>toolkit/program</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>%1: ending on signal %2 (%3)</source>
        <translation>%1: wird durch Signal %2 (%3) beendet</translation>
    </message>
    <message>
        <source>Exception %1 in module %2 at %3.
%4.</source>
        <translation>Ausnahme %1 im Modul %2 bei %3.
%4.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <source>%1: No font is installed: every text will show as empty boxes. Install the faces the windows are drawn with: sudo apt-get install fonts-urw-base35 fonts-liberation fonts-dejavu-core</source>
        <translation>%1: Es ist keine Schrift installiert: Jeder Text erscheint als leere Kästchen. Installieren Sie die Schriften, mit denen die Fenster gezeichnet werden: sudo apt-get install fonts-urw-base35 fonts-liberation fonts-dejavu-core</translation>
    </message>
</context>
<context>
    <name>toolkit/streaming</name>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>unerwartetes Zeichen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid number</source>
        <translation>&apos;%1&apos; ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>bad character code in a string</source>
        <translation>ungültiger Zeichencode in einer Zeichenkette</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>nicht abgeschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>a string longer than %1 characters</source>
        <translation>eine Zeichenkette mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>text after the end of the form</source>
        <translation>Text nach dem Ende des Formulars</translation>
    </message>
    <message>
        <source>expected a value</source>
        <translation>Wert erwartet</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>erwartet: %1</translation>
    </message>
    <message>
        <source>expected &apos;%1&apos;</source>
        <translation>&apos;%1&apos; erwartet</translation>
    </message>
    <message>
        <source>expected &apos;object&apos;</source>
        <translation>&apos;object&apos; erwartet</translation>
    </message>
    <message>
        <source>objects nested more than %1 deep</source>
        <translation>Objekte mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>more than %1 objects in one form</source>
        <translation>mehr als %1 Objekte in einem Formular</translation>
    </message>
    <message>
        <source>an object&apos;s name or class</source>
        <translation>der Name oder die Klasse eines Objekts</translation>
    </message>
    <message>
        <source>a class name</source>
        <translation>ein Klassenname</translation>
    </message>
    <message>
        <source>&apos;end&apos; missing for object &apos;%1&apos;</source>
        <translation>&apos;end&apos; fehlt für das Objekt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a property name</source>
        <translation>ein Eigenschaftsname</translation>
    </message>
    <message>
        <source>a set member</source>
        <translation>ein Element einer Menge</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;]&apos;</source>
        <translation>&apos;,&apos; oder &apos;]&apos; erwartet</translation>
    </message>
    <message>
        <source>expected a string or &apos;)&apos;</source>
        <translation>eine Zeichenkette oder &apos;)&apos; erwartet</translation>
    </message>
    <message>
        <source>more than %1 items in one list</source>
        <translation>mehr als %1 Einträge in einer Liste</translation>
    </message>
    <message>
        <source>text after the value</source>
        <translation>Text nach dem Wert</translation>
    </message>
    <message>
        <source>the form describes a %1, not a %2</source>
        <translation>das Formular beschreibt ein %1, kein %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid component name</source>
        <translation>&apos;%1&apos; ist kein gültiger Komponentenname</translation>
    </message>
    <message>
        <source>a component named %1 already exists</source>
        <translation>eine Komponente namens %1 gibt es bereits</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>ein %1</translation>
    </message>
    <message>
        <source>%1 cannot go inside %2: a %3 holds no controls</source>
        <translation>%1 kann nicht in %2 stehen: Ein %3 enthält keine Steuerelemente</translation>
    </message>
    <message>
        <source>unknown class %1</source>
        <translation>unbekannte Klasse %1</translation>
    </message>
    <message>
        <source>the field %1 is a %2, not a %3</source>
        <translation>das Feld %1 ist ein %2, kein %3</translation>
    </message>
    <message>
        <source>%1 has no properties of its own</source>
        <translation>%1 hat keine eigenen Eigenschaften</translation>
    </message>
    <message>
        <source>property %1 is read-only</source>
        <translation>die Eigenschaft %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>property %1: %2</source>
        <translation>Eigenschaft %1: %2</translation>
    </message>
    <message>
        <source>property %1 cannot take this value</source>
        <translation>die Eigenschaft %1 kann diesen Wert nicht annehmen</translation>
    </message>
    <message>
        <source>unknown property %1 of %2</source>
        <translation>unbekannte Eigenschaft %1 von %2</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>the identifier &apos;%1&apos;</source>
        <translation>der Bezeichner &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>a set</source>
        <translation>eine Menge</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>erwartet: %1, gefunden: %2</translation>
    </message>
    <message>
        <source>%1 is out of range (%2..%3)</source>
        <translation>%1 liegt außerhalb des Bereichs (%2..%3)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no member of %2</source>
        <translation>&apos;%1&apos; ist kein Element von %2</translation>
    </message>
    <message>
        <source>an identifier of %1</source>
        <translation>ein Bezeichner von %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no value of %2</source>
        <translation>&apos;%1&apos; ist kein Wert von %2</translation>
    </message>
    <message>
        <source>a component&apos;s name</source>
        <translation>der Name einer Komponente</translation>
    </message>
    <message>
        <source>no component named &apos;%1&apos;</source>
        <translation>keine Komponente namens &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no %2</source>
        <translation>&apos;%1&apos; ist kein %2</translation>
    </message>
    <message>
        <source>a method&apos;s name</source>
        <translation>der Name einer Methode</translation>
    </message>
    <message>
        <source>the form has no method &apos;%1&apos; that fits %2</source>
        <translation>das Formular hat keine Methode &apos;%1&apos;, die zu %2 passt</translation>
    </message>
    <message>
        <source>a colour</source>
        <translation>eine Farbe</translation>
    </message>
    <message>
        <source>a cursor</source>
        <translation>ein Mauszeiger</translation>
    </message>
    <message>
        <source>True or False</source>
        <translation>True oder False</translation>
    </message>
    <message>
        <source>a list of strings</source>
        <translation>eine Liste von Zeichenketten</translation>
    </message>
    <message>
        <source>properties of type %1 cannot be stored</source>
        <translation>Eigenschaften vom Typ %1 lassen sich nicht speichern</translation>
    </message>
    <message>
        <source>a type of its own</source>
        <translation>ein eigener Typ</translation>
    </message>
    <message>
        <source>%1 has bits that no member of %2 names</source>
        <translation>%1 hat Bits, die kein Element von %2 benennt</translation>
    </message>
    <message>
        <source>%1 is no value of %2</source>
        <translation>%1 ist kein Wert von %2</translation>
    </message>
    <message>
        <source>Cannot write property %1 of %2: %3</source>
        <translation>Die Eigenschaft %1 von %2 lässt sich nicht schreiben: %3</translation>
    </message>
    <message>
        <source>Cannot write a %1 named &apos;%2&apos;: it is not a valid component name</source>
        <translation>Ein %1 namens &apos;%2&apos; lässt sich nicht schreiben: Das ist kein gültiger Komponentenname</translation>
    </message>
    <message>
        <source>Cannot write %1: another component of %2 has that name</source>
        <translation>%1 lässt sich nicht schreiben: Eine andere Komponente von %2 hat diesen Namen</translation>
    </message>
    <message>
        <source>a %1 without a name</source>
        <translation>ein %1 ohne Namen</translation>
    </message>
</context>
<context>
    <name>tools/zel-render</name>
    <message>
        <source>bad value for %1: %2 characters (at most %3)</source>
        <translation>falscher Wert für %1: %2 Zeichen (höchstens %3)</translation>
    </message>
    <message>
        <source>-o needs a picture at least 1x1, but the label is %1x%2 (give --caption TEXT)</source>
        <translation>-o braucht ein Bild von mindestens 1x1, aber die Beschriftung ist %1x%2 (--caption TEXT angeben)</translation>
    </message>
    <message>
        <source>a TZelGrad gradient control</source>
        <translation>ein TZelGrad-Farbverlauf</translation>
    </message>
    <message>
        <source>a TZelVertLabel vertical label</source>
        <translation>eine senkrechte TZelVertLabel-Beschriftung</translation>
    </message>
    <message>
        <source>no mode given: gradient or label (see zel-render --help)</source>
        <translation>kein Modus angegeben: gradient oder label (siehe zel-render --help)</translation>
    </message>
    <message>
        <source>unknown mode &apos;%1&apos;: gradient or label (see zel-render --help)</source>
        <translation>unbekannter Modus &apos;%1&apos;: gradient oder label (siehe zel-render --help)</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos; for the %2 mode (see zel-render %2 --help)</source>
        <translation>unbekanntes Argument &apos;%1&apos; für den Modus %2 (siehe zel-render %2 --help)</translation>
    </message>
    <message>
        <source>bad colour for %1: &apos;%2&apos; (an identifier such as clBlue, a number, or $ or 0x hexadecimal)</source>
        <translation>falsche Farbe für %1: &apos;%2&apos; (ein Bezeichner wie clBlue, eine Zahl oder hexadezimal mit $ oder 0x)</translation>
    </message>
    <message>
        <source>bad value for %1: &apos;%2&apos; (a whole number from %3 to %4)</source>
        <translation>falscher Wert für %1: &apos;%2&apos; (eine ganze Zahl von %3 bis %4)</translation>
    </message>
    <message>
        <source>bad size for %1: &apos;%2&apos; (WxH, each side 0 to 32767)</source>
        <translation>falsche Größe für %1: &apos;%2&apos; (BxH, jede Seite 0 bis 32767)</translation>
    </message>
    <message>
        <source>nothing to do: give -o FILE.png, --trace or both</source>
        <translation>nichts zu tun: -o DATEI.png, --trace oder beides angeben</translation>
    </message>
    <message>
        <source>-o needs a picture at least 1x1, the size is %1x%2 (give --size WxH)</source>
        <translation>-o braucht ein Bild von mindestens 1x1, die Größe ist %1x%2 (--size BxH angeben)</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>cannot write the trace to standard output: %1</source>
        <translation>die Aufzeichnung kann nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot encode the picture as PNG: %1</source>
        <translation>das Bild kann nicht als PNG kodiert werden: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot allocate a %1x%2 picture (%3 MB): not enough memory</source>
        <translation>für ein Bild von %1x%2 (%3 MB) ist nicht genügend Speicher da</translation>
    </message>
    <message>
        <source>bad value for %1: &apos;%2&apos; (one of %3)</source>
        <translation>falscher Wert für %1: &apos;%2&apos; (einer von %3)</translation>
    </message>
    <message>
        <source>Usage: zel-render MODE [OPTIONS] [--trace] [-o FILE.png]
       zel-render MODE --help
       zel-render --version

Renders one of the demo&apos;s components with the properties given into a PNG file, without a
display, and with --trace prints every canvas call it makes, one a line, on stdout.

Modes:
%1
Every mode takes
  --trace        print each canvas call (FillRectangle, DrawPolygon, DrawEllipse, TextOut ...)
  -o FILE.png    write the picture
  --help         explain the mode&apos;s own options
and needs at least one of --trace and -o.

Exit codes: 0 done; 2 a bad argument or a failure, explained in one line on stderr.
</source>
        <translation>Aufruf: zel-render MODUS [OPTIONEN] [--trace] [-o DATEI.png]
        zel-render MODUS --help
        zel-render --version

Zeichnet eine der Komponenten des Demoprogramms mit den angegebenen Eigenschaften in eine
PNG-Datei, ohne Anzeige, und gibt mit --trace jeden Aufruf der Zeichenfläche auf der
Standardausgabe aus, einen je Zeile.

Modi:
%1
Jeder Modus nimmt
  --trace        jeden Aufruf der Zeichenfläche ausgeben (FillRectangle, DrawPolygon, DrawEllipse, TextOut ...)
  -o DATEI.png   das Bild schreiben
  --help         die eigenen Optionen des Modus erklären
und braucht mindestens eines von --trace und -o.

Rückgabewerte: 0 fertig; 2 ein falsches Argument oder ein Fehler, in einer Zeile auf stderr erklärt.
</translation>
    </message>
    <message>
        <source>Usage: zel-render gradient [--style NAME] [--from COLOR] [--to COLOR] [--size WxH]
                          [--color-space NAME] [--bands N]
                          [--contrast COLOR [--area X,Y,W,H]]
                          [--trace] [-o FILE.png | -o FILE.svg]

Renders a TZelGrad gradient control into a PNG of exactly the control&apos;s size, or into an SVG
picture of the same shapes. Pixels the control does not paint (the corners outside the first
ellipse of gdEllipse or rhombus of gdDiamond) stay fully transparent. Whatever is not given
keeps the value the control&apos;s constructor gives it.

  --style NAME        the style (ZelGradDir), one of
                      %1;
                      default gdUpDown
  --from COLOR        the start colour (ZelFromColor), default clBlue
  --to COLOR          the end colour (ZelToColor), default clBlack
  --size WxH          the control&apos;s Width and Height, 0 to 32767 each; default 0x0, the
                      constructor&apos;s, so -o needs --size
  --color-space NAME  where the colours between are taken from, one of %2; default csSrgb
  --bands N           0 for the style&apos;s own count of bands (the default), or 2 to 256 equal
                      bands
  --contrast COLOR    print the WCAG 2 contrast ratio of COLOR against the colour of least
                      contrast that the gradient paints, and the band that paints it (counted
                      from 1 in drawing order), as
                        contrast 4.5172:1 of #ffffff against #7f7f7f, band 128 of 256
  --area X,Y,W,H      the part of the control --contrast looks at; default all of it
  --trace             print every canvas call on stdout, one a line, with the brush colour
                      as a TColor in eight hex digits (low byte red):
                        FillRectangle L T R B 0x00BBGGRR
                        DrawPolygon X0 Y0 X1 Y1 X2 Y2 X3 Y3 0x00BBGGRR
                        DrawEllipse L T R B 0x00BBGGRR
  -o FILE.png         write the picture (both sides of --size above 0); a name that ends in
                      .svg writes SVG: one element for each canvas call, in its colour, with
                      crisp edges
  --help              show this text

COLOR is written as in a stored form: an identifier (clBlue, clYellow, clBtnFace, ...), a
decimal number, or $ or 0x hexadecimal; negative values are system colours (the painter takes
their bytes as they are). An option&apos;s value follows it or is joined to it by &apos;=&apos; (--size=343x118).
Without -o and --trace, --contrast alone prints the contrast.

Example:
  zel-render gradient --style gdEllipse --from clYellow --to clRed --size 343x118 -o ellipse.png
</source>
        <translation>Aufruf: zel-render gradient [--style NAME] [--from FARBE] [--to FARBE] [--size BxH]
                            [--color-space NAME] [--bands N]
                            [--contrast FARBE [--area X,Y,B,H]]
                            [--trace] [-o DATEI.png | -o DATEI.svg]

Zeichnet einen TZelGrad-Farbverlauf in eine PNG-Datei von genau der Größe des Steuerelements
oder in ein SVG-Bild derselben Formen. Pixel, die das Steuerelement nicht malt (die Ecken
außerhalb der ersten Ellipse von gdEllipse oder der ersten Raute von gdDiamond), bleiben völlig
durchsichtig. Was nicht angegeben ist, behält den Wert, den ihm der Konstruktor des
Steuerelements gibt.

  --style NAME        die Art (ZelGradDir), eine von
                      %1;
                      Vorgabe gdUpDown
  --from FARBE        die Anfangsfarbe (ZelFromColor), Vorgabe clBlue
  --to FARBE          die Endfarbe (ZelToColor), Vorgabe clBlack
  --size BxH          Width und Height des Steuerelements, je 0 bis 32767; Vorgabe 0x0, die
                      des Konstruktors, also braucht -o auch --size
  --color-space NAME  woher die Farben dazwischen genommen werden, einer von %2; Vorgabe
                      csSrgb
  --bands N           0 für die eigene Zahl der Streifen der Art (die Vorgabe) oder 2 bis 256
                      gleiche Streifen
  --contrast FARBE    das Kontrastverhältnis nach WCAG 2 von FARBE zu der Farbe des geringsten
                      Kontrasts ausgeben, die der Verlauf malt, und den Streifen, der sie malt
                      (von 1 an in der Reihenfolge des Zeichnens gezählt), als
                        contrast 4.5172:1 of #ffffff against #7f7f7f, band 128 of 256
  --area X,Y,B,H      der Teil des Steuerelements, den --contrast betrachtet; Vorgabe das
                      ganze
  --trace             jeden Aufruf der Zeichenfläche auf der Standardausgabe ausgeben, einen
                      je Zeile, mit der Pinselfarbe als TColor in acht Hexadezimalziffern (das
                      niedrigste Byte ist Rot):
                        FillRectangle L T R B 0x00BBGGRR
                        DrawPolygon X0 Y0 X1 Y1 X2 Y2 X3 Y3 0x00BBGGRR
                        DrawEllipse L T R B 0x00BBGGRR
  -o DATEI.png        das Bild schreiben (beide Seiten von --size größer als 0); ein Name, der
                      auf .svg endet, schreibt SVG: ein Element je Aufruf der Zeichenfläche, in
                      seiner Farbe, mit scharfen Kanten
  --help              diesen Text zeigen

FARBE wird geschrieben wie in einem gespeicherten Formular: ein Bezeichner (clBlue, clYellow,
clBtnFace, ...), eine Dezimalzahl oder eine Hexadezimalzahl mit $ oder 0x; negative Werte sind
Systemfarben (gezeichnet wird mit ihren Bytes, wie sie sind). Der Wert einer Option folgt ihr
oder wird mit &apos;=&apos; an sie angehängt (--size=343x118). Ohne -o und --trace gibt
--contrast allein den Kontrast aus.

Beispiel:
  zel-render gradient --style gdEllipse --from clYellow --to clRed --size 343x118 -o ellipse.png
</translation>
    </message>
    <message>
        <source>bad value for %1: &apos;%2&apos; (0, or %3 to %4)</source>
        <translation>falscher Wert für %1: &apos;%2&apos; (0 oder %3 bis %4)</translation>
    </message>
    <message>
        <source>bad area for %1: &apos;%2&apos; (X,Y,W,H)</source>
        <translation>falscher Bereich für %1: &apos;%2&apos; (X,Y,B,H)</translation>
    </message>
    <message>
        <source>the gradient paints nothing in the area %1,%2,%3,%4</source>
        <translation>der Farbverlauf malt nichts im Bereich %1,%2,%3,%4</translation>
    </message>
    <message>
        <source>contrast %1:1 of %2 against %3, band %4 of %5</source>
        <translation>Kontrast %1:1 von %2 zu %3, Streifen %4 von %5</translation>
    </message>
    <message>
        <source>--area goes with --contrast</source>
        <translation>--area gehört zu --contrast</translation>
    </message>
    <message>
        <source>Usage: zel-render label [--caption TEXT] [--direction NAME] [--shadow] [--shadow-color COLOR]
                       [--shadow-offset N] [--shadow-blur N] [--squeeze N] [--effect NAME]
                       [--shadow-direction NAME] [--text-orientation NAME] [--font NAME]
                       [--font-height N] [--font-color COLOR] [--bold | --no-bold]
                       [--opaque COLOR] [--size WxH] [--alignment FLAGS] [--right-to-left]
                       [--trace] [-o FILE.png]

Renders a TZelVertLabel vertical label at the size it gives itself: the label is painted once
to learn its size, then painted again onto a picture of exactly that size, or of --size with
the label placed in it. Pixels the label does not paint stay fully transparent. Whatever is
not given keeps the value the label&apos;s constructor gives it, except the font, which is the
demonstration&apos;s.

  --caption TEXT           the caption, at most 255 characters; default empty
  --direction NAME         the layout (ZelDirection), one of %1;
                           default drForward; the sideways ones turn the forward row
  --shadow                 draw the drop shadow (ZelShadow)
  --shadow-color COLOR     the shadow&apos;s colour (ZelShadowColor), default clGray
  --shadow-offset N        the shadow&apos;s displacement in pixels (ZelShadowOffset), -32768 to
                           32767; default 3
  --shadow-blur N          pixels by which the shadow is blurred (ZelShadowBlur), 0 to %4;
                           default 0, a hard shadow
  --squeeze N              pixels by which each line of a column is pulled up against the one
                           before (ZelSqueeze), -32768 to 32767; default 2
  --effect NAME            the look (Zel3DEffect), one of %2; default efNormal; efOutline is
                           a halo of a pixel in the shadow&apos;s colour
  --shadow-direction NAME  the side the shadow and the 3D passes move to
                           (ZelShadowDirection), one of %3; default sdRight
  --text-orientation NAME  how a column sets its characters (ZelTextOrientation), one of %5;
                           default toUpright; toMixed sets it as vertical CJK text
  --font NAME              the font face, default &quot;Bookman Old Style&quot; (a face the system
                           lacks is replaced by its nearest match)
  --font-height N          negative: the character height in pixels; positive: the cell
                           height; -1000 to 1000, default -24
  --font-color COLOR       the colour of the face pass, default clBlack
  --bold, --no-bold        the font&apos;s weight; default bold
  --opaque COLOR           make the label opaque (Transparent False) with this Color: the first
                           pass drawn gets the colour behind its character cells
  --size WxH               the picture&apos;s size, 0 to 32767 each; a side smaller than the label&apos;s
                           is the label&apos;s; default the label&apos;s own
  --alignment FLAGS        where the label stands in a larger picture: Qt&apos;s alignment flags
                           joined by &apos;|&apos; (AlignRight|AlignBottom); default AlignLeft|AlignTop
  --right-to-left          place it as a right-to-left layout does: AlignLeft is then the
                           right unless AlignAbsolute is given
  --trace                  print every canvas call on stdout, one a line, with the font colour
                           as a TColor in eight hex digits (low byte red); &quot; solid 0x00BBGGRR&quot;
                           is added when the brush fills the text cells first:
                             TextOut X Y 0x00BBGGRR TEXT
                           and a layer (turned text, a blurred shadow, a placed label) as
                             BeginLayer X Y none|clockwise|counterclockwise BLUR
                             ...
                             EndLayer
                           In TEXT a backslash is written \\, and a control, format or
                           separator character (a line break, an escape, a right-to-left
                           override) as \u and four hex digits, \U and eight beyond them
  -o FILE.png              write the picture
  --help                   show this text

COLOR is written as in a stored form: an identifier (clRed, clGray, clBtnFace, ...), a decimal
number, or $ or 0x hexadecimal; negative values are system colours. An option&apos;s value follows
it or is joined to it by &apos;=&apos; (--caption=&quot;Zel GRAD&quot;).

Example, the demonstration&apos;s left label:
  zel-render label --caption &quot;Zel GRAD&quot; --direction drDown --shadow --shadow-color clRed -o left.png
</source>
        <translation>Aufruf: zel-render label [--caption TEXT] [--direction NAME] [--shadow] [--shadow-color FARBE]
                         [--shadow-offset N] [--shadow-blur N] [--squeeze N] [--effect NAME]
                         [--shadow-direction NAME] [--text-orientation NAME] [--font NAME]
                         [--font-height N] [--font-color FARBE] [--bold | --no-bold]
                         [--opaque FARBE] [--size BxH] [--alignment FLAGS] [--right-to-left]
                         [--trace] [-o DATEI.png]

Zeichnet eine senkrechte TZelVertLabel-Beschriftung in der Größe, die sie sich selbst gibt:
Die Beschriftung wird einmal gezeichnet, um ihre Größe zu erfahren, dann noch einmal in ein
Bild von genau dieser Größe oder von der Größe, die --size angibt, in das sie gesetzt wird.
Pixel, die die Beschriftung nicht malt, bleiben völlig durchsichtig. Was nicht angegeben ist,
behält den Wert, den ihm der Konstruktor der Beschriftung gibt, außer der Schrift: Das ist die
des Demoprogramms.

  --caption TEXT           der Text, höchstens 255 Zeichen; Vorgabe leer
  --direction NAME         die Anordnung (ZelDirection), eine von %1;
                           Vorgabe drForward; die seitlichen drehen die Zeile vorwärts
  --shadow                 den Schlagschatten zeichnen (ZelShadow)
  --shadow-color FARBE     die Farbe des Schattens (ZelShadowColor), Vorgabe clGray
  --shadow-offset N        die Verschiebung des Schattens in Pixeln (ZelShadowOffset), -32768
                           bis 32767; Vorgabe 3
  --shadow-blur N          die Pixel, um die der Schatten weichgezeichnet wird (ZelShadowBlur),
                           0 bis %4; Vorgabe 0, ein harter Schatten
  --squeeze N              die Pixel, um die jede Zeile einer Spalte an die vorige
                           herangerückt wird (ZelSqueeze), -32768 bis 32767; Vorgabe 2
  --effect NAME            das Aussehen (Zel3DEffect), eines von %2; Vorgabe efNormal;
                           efOutline ist ein Rand von einem Pixel in der Farbe des Schattens
  --shadow-direction NAME  die Seite, zu der der Schatten und die 3D-Durchgänge rücken
                           (ZelShadowDirection), eine von %3; Vorgabe sdRight
  --text-orientation NAME  wie eine Spalte ihre Zeichen setzt (ZelTextOrientation), eine von
                           %5; Vorgabe toUpright; toMixed setzt sie wie senkrechten CJK-Text
  --font NAME              die Schriftart, Vorgabe &quot;Bookman Old Style&quot; (eine Schriftart, die
                           dem System fehlt, wird durch die ähnlichste ersetzt)
  --font-height N          negativ: die Zeichenhöhe in Pixeln; positiv: die Zellenhöhe;
                           -1000 bis 1000, Vorgabe -24
  --font-color FARBE       die Farbe des Textdurchgangs, Vorgabe clBlack
  --bold, --no-bold        die Stärke der Schrift; Vorgabe fett
  --opaque FARBE           die Beschriftung deckend machen (Transparent False) mit dieser
                           Color: Der erste gezeichnete Durchgang bekommt die Farbe hinter
                           seinen Zeichenzellen
  --size BxH               die Größe des Bildes, je 0 bis 32767; eine Seite, die kleiner ist
                           als die der Beschriftung, ist die der Beschriftung; Vorgabe die
                           eigene Größe der Beschriftung
  --alignment FLAGS        wo die Beschriftung in einem größeren Bild steht: Qts
                           Ausrichtungsflags, mit &apos;|&apos; verbunden (AlignRight|AlignBottom);
                           Vorgabe AlignLeft|AlignTop
  --right-to-left          sie setzen, wie es eine Anordnung von rechts nach links tut:
                           AlignLeft ist dann rechts, außer mit AlignAbsolute
  --trace                  jeden Aufruf der Zeichenfläche auf der Standardausgabe ausgeben,
                           einen je Zeile, mit der Schriftfarbe als TColor in acht
                           Hexadezimalziffern (das niedrigste Byte ist Rot); &quot; solid
                           0x00BBGGRR&quot; kommt hinzu, wenn der Pinsel zuerst die Textzellen
                           füllt:
                             TextOut X Y 0x00BBGGRR TEXT
                           und eine Ebene (gedrehter Text, ein weicher Schatten, eine
                           gesetzte Beschriftung) als
                             BeginLayer X Y none|clockwise|counterclockwise BLUR
                             ...
                             EndLayer
                           In TEXT wird ein umgekehrter Schrägstrich als \\ geschrieben und
                           ein Steuer-, Format- oder Trennzeichen (ein Zeilenumbruch, ein
                           Escape, eine Umkehrung der Schreibrichtung) als \u und vier
                           Hexadezimalziffern, jenseits davon als \U und acht
  -o DATEI.png             das Bild schreiben
  --help                   diesen Text zeigen

FARBE wird geschrieben wie in einem gespeicherten Formular: ein Bezeichner (clRed, clGray,
clBtnFace, ...), eine Dezimalzahl oder eine Hexadezimalzahl mit $ oder 0x; negative Werte sind
Systemfarben. Der Wert einer Option folgt ihr oder wird mit &apos;=&apos; an sie angehängt
(--caption=&quot;Zel GRAD&quot;).

Beispiel, die linke Beschriftung des Demoprogramms:
  zel-render label --caption &quot;Zel GRAD&quot; --direction drDown --shadow --shadow-color clRed -o left.png
</translation>
    </message>
    <message>
        <source>bad value for %1: &apos;%2&apos; (Qt&apos;s alignment flags joined by &apos;|&apos;, of %3)</source>
        <translation>falscher Wert für %1: &apos;%2&apos; (Qts Ausrichtungsflags, mit &apos;|&apos; verbunden, aus %3)</translation>
    </message>
</context>
</TS>
