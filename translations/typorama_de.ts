<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutPage</name>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>The About page&apos;s release date, in QLocale&apos;s date format codes (MMMM the month&apos;s name).</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source> About </source>
        <translation> Über </translation>
    </message>
    <message>
        <source>Author: Mira Lindqvist, Quillfen</source>
        <translation>Autorin: Mira Lindqvist, Quillfen</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>Visit the Typorama homepage.</source>
        <translation>Die Homepage von Typorama besuchen.</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>&lt;write subject here&gt;</source>
        <translation>&lt;Betreff hier eingeben&gt;</translation>
    </message>
    <message>
        <source>Send me an email (please do :)</source>
        <translation>Schreiben Sie mir eine E-Mail (gerne :)</translation>
    </message>
    <message>
        <source>Open &amp;Help File</source>
        <translation>&amp;Hilfe öffnen</translation>
    </message>
    <message>
        <source>Opens Typorama Help File.</source>
        <translation>Öffnet die Hilfe von Typorama.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Besonderer Dank an:</translation>
    </message>
</context>
<context>
    <name>CaptionButton</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>Other colour</source>
        <translation>Andere Farbe</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Andere</translation>
    </message>
</context>
<context>
    <name>DropInstall</name>
    <message>
        <source>Install Fonts</source>
        <translation>Schriften installieren</translation>
    </message>
    <message>
        <source>Install into %1?

%2</source>
        <translation>Nach %1 installieren?

%2</translation>
    </message>
    <message>
        <source>Installed %1 as %2</source>
        <translation>%1 installiert als %2</translation>
    </message>
    <message>
        <source>%1 It was left alone.</source>
        <translation>%1 Sie wurde nicht angerührt.</translation>
    </message>
</context>
<context>
    <name>FontFaces</name>
    <message>
        <source>The font library could not be started.</source>
        <translation>Die Schriftbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>“%1” is not a font file.</source>
        <translation>„%1“ ist keine Schriftdatei.</translation>
    </message>
    <message>
        <source>“%1” is a damaged font file (error %2).</source>
        <translation>„%1“ ist eine beschädigte Schriftdatei (Fehler %2).</translation>
    </message>
    <message>
        <source>“%1” is a damaged font file (it holds no face).</source>
        <translation>„%1“ ist eine beschädigte Schriftdatei (sie enthält keinen Schriftschnitt).</translation>
    </message>
    <message>
        <source>“%1” is a damaged font file (error %2 in face %3).</source>
        <translation>„%1“ ist eine beschädigte Schriftdatei (Fehler %2 in Schriftschnitt %3).</translation>
    </message>
    <message>
        <source>The file “%1” does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>“%1” is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>“%1” is too large for a font file.</source>
        <translation>„%1“ ist zu groß für eine Schriftdatei.</translation>
    </message>
</context>
<context>
    <name>FontFilterModel</name>
    <message>
        <source>%1 of %2 families</source>
        <translation>%1 von %2 Schriftfamilien</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>%1 cannot be written to</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>there is no home folder to hold the trash</source>
        <translation>es gibt keinen persönlichen Ordner für den Papierkorb</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 lies on another file system than the trash %2</source>
        <translation>%1 liegt auf einem anderen Dateisystem als der Papierkorb %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a font file.</source>
        <translation>%1 ist keine Schriftdatei.</translation>
    </message>
    <message>
        <source>The fonts folder %1 could not be made.</source>
        <translation>Der Schriftenordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 could not be copied into %2: %3.</source>
        <translation>%1 konnte nicht nach %2 kopiert werden: %3.</translation>
    </message>
    <message>
        <source>%1 could not be copied into %2: too many files have its name.</source>
        <translation>%1 konnte nicht nach %2 kopiert werden: zu viele Dateien tragen ihren Namen.</translation>
    </message>
    <message>
        <source>Nothing was moved to the trash: %1.</source>
        <translation>Nichts wurde in den Papierkorb verschoben: %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash: %2.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden: %2.</translation>
    </message>
</context>
<context>
    <name>FontsPage</name>
    <message>
        <source> Fonts </source>
        <translation> Schriften </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Generating fontlist...</source>
        <translation>Schriftenliste wird erstellt …</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Drag to resize height of sample window.</source>
        <translation>Ziehen, um die Höhe des Musterfensters zu ändern.</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Mustertext</translation>
    </message>
    <message>
        <source>Bold text.</source>
        <translation>Fett.</translation>
    </message>
    <message>
        <source>Italic text.</source>
        <translation>Kursiv.</translation>
    </message>
    <message>
        <source>Underline text.</source>
        <translation>Unterstrichen.</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Text ändern</translation>
    </message>
    <message>
        <source>Change text in sample-window.</source>
        <translation>Den Text im Musterfenster ändern.</translation>
    </message>
    <message>
        <source>Alphabet Lower-case</source>
        <translation>Alphabet Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Alphabet Upper-case</source>
        <translation>Alphabet Großbuchstaben</translation>
    </message>
    <message>
        <source>Alphabet Upper &amp;&amp; Lower</source>
        <translation>Alphabet Groß- &amp;&amp; Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Mixed Characters</source>
        <translation>Gemischte Zeichen</translation>
    </message>
    <message>
        <source>Custom Text</source>
        <translation>Eigener Text</translation>
    </message>
    <message>
        <source>&amp;View font</source>
        <translation>Schrift &amp;anzeigen</translation>
    </message>
    <message>
        <source>Open standard Windows 95 fontsample.</source>
        <translation>Das Schriftmuster im Schriftbetrachter öffnen.</translation>
    </message>
    <message>
        <source>&amp;Print font</source>
        <translation>Schrift &amp;drucken</translation>
    </message>
    <message>
        <source>Print standard Windows 95 fontsample.</source>
        <translation>Das Schriftmuster des Schriftbetrachters drucken.</translation>
    </message>
    <message>
        <source>&amp;Remove Font...</source>
        <translation>Schrift &amp;entfernen …</translation>
    </message>
    <message>
        <source>Move the font files of a family you installed to the trash.</source>
        <translation>Die Schriftdateien einer selbst installierten Schriftfamilie in den Papierkorb verschieben.</translation>
    </message>
    <message>
        <source>&amp;Copy Name</source>
        <translation>Namen &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the family&apos;s name to the clipboard.</source>
        <translation>Den Namen der Schriftfamilie in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Add to &amp;Favourites</source>
        <translation>Zu &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Mark the family, which QuickView then lists first.</source>
        <translation>Die Schriftfamilie markieren; QuickView führt sie dann zuerst auf.</translation>
    </message>
    <message>
        <source>Remove from &amp;Favourites</source>
        <translation>Aus &amp;Favoriten entfernen</translation>
    </message>
    <message>
        <source>Remove %1?

Its files go to the trash:
%2</source>
        <translation>%1 entfernen?

Ihre Dateien kommen in den Papierkorb:
%2</translation>
    </message>
    <message>
        <source>Remove Font</source>
        <translation>Schrift entfernen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Words of the name; :TEXT, characters the font must have; lang:CODE, a language it must write (Ctrl+F).</source>
        <translation>Wörter des Namens; :TEXT, Zeichen, die die Schrift haben muss; lang:CODE, eine Sprache, die sie schreiben muss (Strg+F).</translation>
    </message>
</context>
<context>
    <name>FramedWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>&amp;Schließen	Alt+F4</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>InformationPage</name>
    <message>
        <source> Information </source>
        <translation> Information </translation>
    </message>
    <message>
        <source>&amp;Full Names</source>
        <translation>&amp;Vollständige Namen</translation>
    </message>
    <message>
        <source>All names in selected font.</source>
        <translation>Alle Namen der gewählten Schrift.</translation>
    </message>
    <message>
        <source>Sc&amp;ripts</source>
        <translation>Sch&amp;riftsysteme</translation>
    </message>
    <message>
        <source>All scripts in selected font.</source>
        <translation>Alle Schriftsysteme der gewählten Schrift.</translation>
    </message>
    <message>
        <source>Point &amp;size</source>
        <translation>&amp;Punktgröße</translation>
    </message>
    <message>
        <source>Decrease or increase size of viewed character.</source>
        <translation>Das angezeigte Zeichen verkleinern oder vergrößern.</translation>
    </message>
    <message>
        <source>Previous or next character in font.</source>
        <translation>Voriges oder nächstes Zeichen der Schrift.</translation>
    </message>
    <message>
        <source>This face has no glyph for this character.</source>
        <translation>Dieser Schriftschnitt hat keine Glyphe für dieses Zeichen.</translation>
    </message>
    <message>
        <source>&amp;Character</source>
        <translation>Zei&amp;chen</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Punktgröße</translation>
    </message>
    <message>
        <source>ASCII: #%1</source>
        <translation>ASCII: #%1</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkt</translation>
    </message>
</context>
<context>
    <name>InstallBar</name>
    <message>
        <source>This font is not installed.</source>
        <translation>Diese Schrift ist nicht installiert.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Copy the font into %1 for your programs.</source>
        <translation>Die Schrift für Ihre Programme nach %1 kopieren.</translation>
    </message>
    <message>
        <source>Installed as %1</source>
        <translation>Installiert als %1</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source> Draw &amp;Selector using </source>
        <translation> &amp;Liste zeichnen in </translation>
    </message>
    <message>
        <source>a standard readable font</source>
        <translation>einer gut lesbaren Schrift</translation>
    </message>
    <message>
        <source>the font itself</source>
        <translation>der Schrift selbst</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Size of font in Selector.</source>
        <translation>Schriftgröße in der Liste.</translation>
    </message>
    <message>
        <source> S&amp;ample </source>
        <translation> M&amp;uster </translation>
    </message>
    <message>
        <source>Size of font in sample-window</source>
        <translation>Schriftgröße im Musterfenster</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Fontcolor used in sample-window.</source>
        <translation>Schriftfarbe im Musterfenster.</translation>
    </message>
    <message>
        <source>Horizontal scrollbar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Puts a horizontal scrollbar in sample-window.</source>
        <translation>Zeigt im Musterfenster eine horizontale Bildlaufleiste.</translation>
    </message>
    <message>
        <source> &amp;Other </source>
        <translation> &amp;Sonstiges </translation>
    </message>
    <message>
        <source>Show window on Top</source>
        <translation>Fenster im Vordergrund</translation>
    </message>
    <message>
        <source>Keep this window above *all* other windows.</source>
        <translation>Dieses Fenster über *allen* anderen Fenstern halten.</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>In Infobereich minimieren</translation>
    </message>
    <message>
        <source>Minimize window to tray.</source>
        <translation>Das Fenster in den Infobereich minimieren.</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Hinweise zeigen</translation>
    </message>
    <message>
        <source>Show hints in bottom of window.</source>
        <translation>Hinweise am unteren Fensterrand zeigen.</translation>
    </message>
    <message>
        <source>Show About tab</source>
        <translation>Reiter »Über« zeigen</translation>
    </message>
    <message>
        <source>Show About-tab in bottom-right of window.</source>
        <translation>Den Reiter »Über« unten rechts im Fenster zeigen.</translation>
    </message>
    <message>
        <source> Show in the &amp;list </source>
        <translation> In der Liste &amp;zeigen </translation>
    </message>
    <message>
        <source>the family names</source>
        <translation>die Familiennamen</translation>
    </message>
    <message>
        <source>the sample text</source>
        <translation>den Mustertext</translation>
    </message>
    <message>
        <source>Each family shows the sample&apos;s text in its face, its name where there is room.</source>
        <translation>Jede Schriftfamilie zeigt den Mustertext in ihrer Schrift, und ihren Namen, wo Platz ist.</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>Print %1 - Font Viewer</source>
        <translation>%1 drucken – Schriftbetrachter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print %1?</source>
        <translation>%1 drucken?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sent the sample sheet of %1 to %2.</source>
        <translation>Das Musterblatt von %1 wurde an %2 gesendet.</translation>
    </message>
    <message>
        <source>The sample sheet of %1 could not be printed.</source>
        <translation>Das Musterblatt von %1 konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Saved the sample sheet of %1 as
%2</source>
        <translation>Das Musterblatt von %1 wurde gespeichert als
%2</translation>
    </message>
    <message>
        <source>The sample sheet of %1 could not be saved as
%2:
%3.</source>
        <translation>Das Musterblatt von %1 konnte nicht gespeichert werden als
%2:
%3.</translation>
    </message>
    <message>
        <source>the sheet could not be drawn</source>
        <translation>das Blatt konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>ProgramLauncher</name>
    <message>
        <source> (Error: %1)</source>
        <translation> (Fehler: %1)</translation>
    </message>
</context>
<context>
    <name>QuickView</name>
    <message>
        <source>QuickView</source>
        <translation>QuickView</translation>
    </message>
</context>
<context>
    <name>RollerButton</name>
    <message>
        <source>Roll down</source>
        <translation>Ausrollen</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Aufrollen</translation>
    </message>
</context>
<context>
    <name>SampleSheet</name>
    <message>
        <source>The quick brown fox jumps over the lazy dog.</source>
        <extracomment>A pangram of the language: one line that holds every letter of its alphabet.</extracomment>
        <translation>Victor jagt zwölf Boxkämpfer quer über den großen Sylter Deich.</translation>
    </message>
    <message>
        <source>The sheet shows the first %L1 faces of the file and leaves out %L2 more.</source>
        <translation>Das Blatt zeigt die ersten %L1 Schriftschnitte der Datei und lässt %L2 weitere aus.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Gestaltung</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The face&apos;s names cannot be read; its file&apos;s name stands in for them.</source>
        <translation>Die Namen des Schriftschnitts sind nicht lesbar; der Dateiname steht an ihrer Stelle.</translation>
    </message>
    <message>
        <source>This face has neither outlines nor bitmaps to show.</source>
        <translation>Dieser Schriftschnitt hat weder Konturen noch Bitmaps zum Zeigen.</translation>
    </message>
    <message>
        <source>Some of the face&apos;s glyphs are blank or cannot be read: the file may be damaged.</source>
        <translation>Einige Glyphen des Schriftschnitts sind leer oder nicht lesbar: die Datei ist vielleicht beschädigt.</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Western</source>
        <translation>Westlich</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>CHINESE_GB2312</source>
        <translation>Chinesisch (GB2312)</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>Hangul</translation>
    </message>
    <message>
        <source>CHINESE_BIG5</source>
        <translation>Chinesisch (Big5)</translation>
    </message>
    <message>
        <source>Hangul(Johab)</source>
        <translation>Hangul (Johab)</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>For Help, press F1</source>
        <translation>Hilfe mit F1</translation>
    </message>
    <message>
        <source>Pages</source>
        <extracomment>The accessible name of the tab widget that holds the window&apos;s pages.</extracomment>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>fontview</name>
    <message>
        <source>Font Viewer</source>
        <translation>Schriftbetrachter</translation>
    </message>
    <message>
        <source>No font file was given.

Usage: fontview [/p] FILE</source>
        <translation>Es wurde keine Schriftdatei angegeben.

Aufruf: fontview [/p] DATEI</translation>
    </message>
</context>
<context>
    <name>shortList</name>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
</TS>
