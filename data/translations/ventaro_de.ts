<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BandpassDialog</name>
    <message>
        <location filename="../../src/ui/bandpassdialog.ui" line="14"/>
        <source>Alignment</source>
        <translation>Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/ui/bandpassdialog.ui" line="22"/>
        <source>Curve gain (dB)</source>
        <translation>Verstärkung der Kurve (dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/bandpassdialog.ui" line="45"/>
        <source>Curve ripple (0.7 = 0dB)</source>
        <translation>Welligkeit der Kurve (0,7 = 0 dB)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="16"/>
        <source>Loudspeaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="25"/>
        <source>number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="37"/>
        <source>vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="47"/>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="65"/>
        <source>Spl:</source>
        <translation>Spl:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="70"/>
        <location filename="../../src/ui/mainwindow.ui" line="86"/>
        <location filename="../../src/ui/mainwindow.ui" line="102"/>
        <location filename="../../src/ui/mainwindow.ui" line="113"/>
        <location filename="../../src/ui/mainwindow.ui" line="129"/>
        <location filename="../../src/ui/mainwindow.ui" line="145"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="75"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="81"/>
        <source>Fs:</source>
        <translation>Fs:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="91"/>
        <location filename="../../src/ui/mainwindow.ui" line="289"/>
        <location filename="../../src/ui/mainwindow.ui" line="518"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="97"/>
        <source>Qts:</source>
        <translation>Qts:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="108"/>
        <source>Vas:</source>
        <translation>Vas:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="118"/>
        <location filename="../../src/ui/mainwindow.ui" line="207"/>
        <location filename="../../src/ui/mainwindow.ui" line="265"/>
        <location filename="../../src/ui/mainwindow.ui" line="458"/>
        <location filename="../../src/ui/mainwindow.ui" line="494"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="124"/>
        <source>Dia:</source>
        <translation>Durchm.:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="134"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="140"/>
        <source>Z:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="150"/>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="156"/>
        <source>Vc:</source>
        <translation>Vc:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="161"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="171"/>
        <source>Sealed enclosure</source>
        <translation>Geschlossenes Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="172"/>
        <source>1st order filter</source>
        <translation>Filter 1. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="173"/>
        <source>Simple, safe enclosure good for several speakers.</source>
        <translation>Einfaches, unkritisches Gehäuse, das zu vielen Chassis passt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="196"/>
        <source>Enclosure volume</source>
        <translation>Gehäusevolumen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="229"/>
        <source>Ported enclosure</source>
        <translation>Bassreflexgehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="230"/>
        <source>2nd order filter</source>
        <translation>Filter 2. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="231"/>
        <source>Popular enclosure type to enhance bass for most speakers.</source>
        <translation>Beliebte Gehäuseart, die bei den meisten Chassis den Bass verstärkt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="254"/>
        <source>Enclosure volume (Vb)</source>
        <translation>Gehäusevolumen (Vb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="277"/>
        <source>Enclosure filter resonance (Fb)</source>
        <translation>Abstimmfrequenz des Gehäuses (Fb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="301"/>
        <source>Enclosure quality loss factor (Ql)</source>
        <translation>Verlustgüte des Gehäuses (Ql)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="330"/>
        <location filename="../../src/ui/mainwindow.ui" line="559"/>
        <source>Number of ports</source>
        <translation>Anzahl der Bassreflexrohre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="341"/>
        <location filename="../../src/ui/mainwindow.ui" line="570"/>
        <source>Port diameter</source>
        <translation>Rohrdurchmesser</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="352"/>
        <location filename="../../src/ui/mainwindow.ui" line="389"/>
        <location filename="../../src/ui/mainwindow.ui" line="412"/>
        <location filename="../../src/ui/mainwindow.ui" line="581"/>
        <location filename="../../src/ui/mainwindow.ui" line="614"/>
        <location filename="../../src/ui/mainwindow.ui" line="637"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="364"/>
        <location filename="../../src/ui/mainwindow.ui" line="593"/>
        <source>Slot port</source>
        <translation>Schlitzkanal</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="377"/>
        <location filename="../../src/ui/mainwindow.ui" line="605"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="401"/>
        <location filename="../../src/ui/mainwindow.ui" line="626"/>
        <source>Port length</source>
        <translation>Rohrlänge</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="422"/>
        <source>Bandpass enclosure</source>
        <translation>Bandpassgehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="423"/>
        <source>4th order filter</source>
        <translation>Filter 4. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="424"/>
        <source>Enclosure for subwoofer, mostly used in 2:1, 5:1 and 7:1 systems.</source>
        <translation>Gehäuse für Subwoofer, meist in 2.1-, 5.1- und 7.1-Systemen eingesetzt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="447"/>
        <source>Sealed enclosure volume</source>
        <translation>Volumen der geschlossenen Kammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="483"/>
        <source>Ported enclosure volume</source>
        <translation>Volumen der Bassreflexkammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="506"/>
        <source>Ported enclosure filter resonance</source>
        <translation>Abstimmfrequenz der Bassreflexkammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="530"/>
        <source>Bandpass enclosure quality loss factor</source>
        <translation>Verlustgüte des Bandpassgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="653"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="664"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="666"/>
        <source>Ported alignments</source>
        <translation>Bassreflex-Abstimmungen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="681"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="685"/>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="692"/>
        <source>Exports</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="714"/>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="715"/>
        <source>Open a speaker project</source>
        <translation>Ein Lautsprecherprojekt öffnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="716"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="719"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="720"/>
        <source>Save the current project</source>
        <translation>Das aktuelle Projekt speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="721"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="724"/>
        <source>Save copy...</source>
        <translation>Kopie speichern...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="725"/>
        <source>Save the current project in a copy</source>
        <translation>Eine Kopie des aktuellen Projekts speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="726"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="729"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="730"/>
        <source>Print the current project</source>
        <translation>Das aktuelle Projekt drucken</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="731"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="734"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="735"/>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="736"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="739"/>
        <location filename="../../src/ui/mainwindow.cpp" line="975"/>
        <source>About Ventaro</source>
        <translation>Über Ventaro</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="740"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="743"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="744"/>
        <source>New speaker parameters</source>
        <translation>Parameter eines neuen Lautsprechers eingeben</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="745"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="748"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="749"/>
        <source>Search a speaker</source>
        <translation>Einen Lautsprecher suchen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="752"/>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="753"/>
        <source>Optimize frequency response</source>
        <translation>Den Frequenzgang optimieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="754"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="757"/>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="758"/>
        <source>Modify the current speaker</source>
        <translation>Den aktuellen Lautsprecher ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="759"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="762"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="763"/>
        <source>Remove the current speaker</source>
        <translation>Den aktuellen Lautsprecher entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="766"/>
        <source>Bessel</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="767"/>
        <source>Linear phase and fast transient response alignment</source>
        <translation>Abstimmung mit linearer Phase und schnellem Einschwingverhalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="770"/>
        <source>Legendre</source>
        <translation>Legendre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="771"/>
        <source>Extended bass response with minimum ripple</source>
        <translation>Erweiterter Bassbereich bei minimaler Welligkeit</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="774"/>
        <source>Hoge BB4</source>
        <translation>Hoge BB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="775"/>
        <source>Boom box butterworth 4th order alignment</source>
        <translation>Butterworth-Abstimmung 4. Ordnung nach Art einer Boombox (BB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="778"/>
        <source>Bullock SBB4</source>
        <translation>Bullock SBB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="779"/>
        <source>Super boom box butterworth 4th order alignment</source>
        <translation>Butterworth-Abstimmung 4. Ordnung nach Art einer Super-Boombox (SBB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="782"/>
        <source>Zbinden M4</source>
        <translation>Zbinden M4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="783"/>
        <source>Moderate alignment (infinite baffle)</source>
        <translation>Gemäßigte Abstimmung (unendliche Schallwand)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="786"/>
        <source>Bandpass alignment</source>
        <translation>Bandpass-Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="790"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="791"/>
        <source>Undo action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="792"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="796"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="797"/>
        <source>Redo action</source>
        <translation>Die rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="798"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="801"/>
        <source>3D OpenScad</source>
        <translation>3D-Modell (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="804"/>
        <source>2D OpenScad</source>
        <translation>2D-Zuschnittplan (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="807"/>
        <source>Curve Plot</source>
        <translation>Kurvendaten (Gnuplot)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="810"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location filename="../../src/db/speakerdatabase.cpp" line="49"/>
        <source>The loudspeaker database %1 is damaged (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 ist beschädigt (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/db/speakerdatabase.cpp" line="55"/>
        <source>The loudspeaker database %1 was refused (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 wurde zurückgewiesen (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/db/speakerdatabase.cpp" line="61"/>
        <source>The loudspeaker database %1 cannot be read (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 kann nicht gelesen werden (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="86"/>
        <source>Zbinden alignment refused: it needs a driver Qts above 0.139, and this driver&apos;s Qts is %1.</source>
        <translation>Zbinden-Abstimmung abgelehnt: Sie verlangt ein Chassis mit einem Qts über 0,139, der Qts dieses Chassis beträgt aber %1.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="102"/>
        <source>Bandpass alignment refused: with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Bandpass-Abstimmung abgelehnt: Bei dieser Welligkeit und Verstärkung muss der Qts des Chassis unter %1 liegen, der Qts dieses Chassis beträgt aber %2.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="142"/>
        <source>Optimization refused: a sealed box reaches a total Q of 0.707 only with a driver Qts below 0.707, and this driver&apos;s Qts is %1.</source>
        <translation>Optimierung abgelehnt: Ein geschlossenes Gehäuse erreicht eine Gesamtgüte von 0,707 nur mit einem Chassis-Qts unter 0,707, der Qts dieses Chassis beträgt aber %1.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="207"/>
        <source>Alignment refused: the driver&apos;s %1 is %2; it must be above 0.</source>
        <translation>Abstimmung abgelehnt: Der Wert %1 des Chassis beträgt %2; er muss größer als 0 sein.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="212"/>
        <source>Alignment refused: the number of drivers must be at least 1.</source>
        <translation>Abstimmung abgelehnt: Die Anzahl der Chassis muss mindestens 1 betragen.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="219"/>
        <source>Alignment refused: it gives no usable enclosure for a driver Qts of %1.</source>
        <translation>Abstimmung abgelehnt: Sie ergibt für ein Chassis mit einem Qts von %1 kein brauchbares Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="173"/>
        <source>Recently opened</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="208"/>
        <source>Sealed volume frequency response</source>
        <translation>Frequenzgang des geschlossenen Gehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="210"/>
        <source>Ported volume frequency response</source>
        <translation>Frequenzgang des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="212"/>
        <source>Bandpass volumes frequency response</source>
        <translation>Frequenzgang des Bandpassgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="631"/>
        <source>Project not saved</source>
        <translation>Projekt nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="632"/>
        <source>Current project has not been saved. Continue anyway?</source>
        <translation>Das aktuelle Projekt wurde nicht gespeichert. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="640"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="640"/>
        <source>Could not open project!</source>
        <translation>Das Projekt konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="976"/>
        <source>Ventaro version %1 (%2)

This program simulates common acoustical enclosures behaviour to help designing loudspeaker systems.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the licence that comes with it for the terms under which it may be used, copied and shared.</source>
        <translation>Ventaro Version %1 (%2)

Dieses Programm simuliert das Verhalten gängiger akustischer Gehäuse und hilft so bei der Entwicklung von Lautsprechersystemen.

Dieses Programm wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTGÄNGIGKEIT oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Unter welchen Bedingungen es benutzt, kopiert und weitergegeben werden darf, steht in der beiliegenden Lizenz.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../../src/ui/plot.cpp" line="29"/>
        <source>%1 dB at %2 Hz</source>
        <translation>%1 dB bei %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="77"/>
        <source>Frequency [Hz]</source>
        <translation>Frequenz [Hz]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="85"/>
        <source>Sound pressure [dB]</source>
        <translation>Schalldruck [dB]</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../src/ui/propertiesdialog.ui" line="14"/>
        <source>Project Properties</source>
        <translation>Projekteigenschaften</translation>
    </message>
    <message>
        <location filename="../../src/ui/propertiesdialog.ui" line="20"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../../src/ui/propertiesdialog.ui" line="30"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/main.cpp" line="35"/>
        <source>Loudspeaker enclosure computation program.</source>
        <translation>Programm zur Berechnung von Lautsprechergehäusen.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="50"/>
        <source>applying Bessel alignment</source>
        <translation>Bessel-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="59"/>
        <source>applying Legendre alignment</source>
        <translation>Legendre-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="68"/>
        <source>applying Keele &amp; Hoge alignment</source>
        <translation>Abstimmung nach Keele &amp; Hoge anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="77"/>
        <source>applying Bullock alignment</source>
        <translation>Bullock-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="92"/>
        <source>applying Zbinden alignment</source>
        <translation>Zbinden-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="112"/>
        <source>applying bandpass box alignment</source>
        <translation>Bandpass-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="133"/>
        <source>applying &apos;max flat&apos; alignment</source>
        <translation>„Max-Flat“-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="154"/>
        <source>optimizing sealed box</source>
        <translation>Geschlossenes Gehäuse optimieren</translation>
    </message>
</context>
<context>
    <name>ScadDialog</name>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="12"/>
        <source>Loudspeaker margin (mm)</source>
        <translation>Rand um den Lautsprecher (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="12"/>
        <source>Wood thick (mm)</source>
        <translation>Holzstärke (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="13"/>
        <source>Saw thick (mm)</source>
        <translation>Sägeblattstärke (mm)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../src/app/main.cpp" line="39"/>
        <source>Project file to work on.</source>
        <translation>Zu bearbeitende Projektdatei.</translation>
    </message>
</context>
</TS>
