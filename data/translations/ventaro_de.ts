<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AlignCommand</name>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="60"/>
        <source>The box to size: sealed, ported or bandpass.</source>
        <translation>Das zu dimensionierende Gehäuse: sealed (geschlossen), ported (Bassreflex) oder bandpass (Bandpass).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="61"/>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="63"/>
        <source>The alignment: %1. bessel, legendre, bb4 (Keele &amp; Hoge), sbb4 (Bullock), m4 (Zbinden) and maxflat size the ported box, qtc0707 (total Q 0.707) the sealed box, bandpass the bandpass box.</source>
        <translation>Die Abstimmung: %1. bessel, legendre, bb4 (Keele &amp; Hoge), sbb4 (Bullock), m4 (Zbinden) und maxflat dimensionieren das Bassreflexgehäuse, qtc0707 (Gesamtgüte 0.707) das geschlossene Gehäuse, bandpass das Bandpassgehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="67"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="69"/>
        <source>Bandpass only: the passband ripple parameter, from 0.4 to 0.7 (0.7 is a flat passband, the default).</source>
        <translation>Nur Bandpass: der Welligkeitsparameter des Durchlassbereichs, von 0.4 bis 0.7 (0.7 ergibt einen ebenen Durchlassbereich und ist die Voreinstellung).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="71"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="73"/>
        <source>Bandpass only: the passband gain in dB, from -6 to 6 (default 0).</source>
        <translation>Nur Bandpass: die Verstärkung im Durchlassbereich in dB, von -6 bis 6 (Voreinstellung 0).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="73"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="74"/>
        <source>Also write the aligned project to this file.</source>
        <translation>Das abgestimmte Projekt zusätzlich in diese Datei schreiben.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="75"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="80"/>
        <source>%1 align PROJECT --box KIND --alignment NAME [--ripple VALUE --gain DB] [--out NEW.vnp]</source>
        <translation>%1 align PROJEKT --box ART --alignment NAME [--ripple WERT --gain DB] [--out NEU.vnp]</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="87"/>
        <source>Sizes a box of the project by an alignment, as the window&apos;s menu does, and prints the box: volumes in L, tuning in Hz, the port in cm.</source>
        <translation>Dimensioniert ein Gehäuse des Projekts nach einer Abstimmung, wie es das Menü des Fensters tut, und gibt das Gehäuse aus: Volumina in L, Abstimmfrequenz in Hz, das Bassreflexrohr in cm.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="94"/>
        <source>The project file (.vnp).</source>
        <translation>Die Projektdatei (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="104"/>
        <source>the driver&apos;s %1 is %2; it must be above 0</source>
        <translation>der Wert %1 des Chassis beträgt %2; er muss größer als 0 sein</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="107"/>
        <source>the number of drivers must be at least 1</source>
        <translation>die Anzahl der Chassis muss mindestens 1 betragen</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="109"/>
        <source>the Zbinden alignment needs a driver Qts above 0.139, and this driver&apos;s Qts is %1</source>
        <translation>die Zbinden-Abstimmung verlangt ein Chassis mit einem Qts über 0.139, der Qts dieses Chassis beträgt aber %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="113"/>
        <source>with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2</source>
        <translation>bei dieser Welligkeit und Verstärkung muss der Qts des Chassis unter %1 liegen, der Qts dieses Chassis beträgt aber %2</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="117"/>
        <source>a sealed box reaches a total Q of 0.707 only with a driver Qts below 0.707, and this driver&apos;s Qts is %1</source>
        <translation>ein geschlossenes Gehäuse erreicht eine Gesamtgüte von 0.707 nur mit einem Chassis-Qts unter 0.707, der Qts dieses Chassis beträgt aber %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="121"/>
        <source>it gives no usable box for a driver Qts of %1</source>
        <translation>sie ergibt für ein Chassis mit einem Qts von %1 kein brauchbares Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="151"/>
        <source>--box is required: sealed, ported or bandpass</source>
        <translation>--box ist erforderlich: sealed, ported oder bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="154"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported or bandpass</source>
        <translation>unbekanntes Gehäuse „%1“; möglich sind: sealed, ported oder bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="157"/>
        <source>--alignment is required: %1</source>
        <translation>--alignment ist erforderlich: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="165"/>
        <source>unknown alignment &apos;%1&apos;: choose %2</source>
        <translation>unbekannte Abstimmung „%1“; möglich sind: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="167"/>
        <source>the %1 alignment sizes a %2 box, not a %3 one</source>
        <translation>die Abstimmung %1 dimensioniert ein Gehäuse vom Typ %2, keines vom Typ %3</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="175"/>
        <source>--%1 applies to the bandpass alignment only</source>
        <translation>--%1 gilt nur für die Bandpass-Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="181"/>
        <source>--ripple: &apos;%1&apos; is not a ripple parameter from 0.4 to 0.7</source>
        <translation>--ripple: „%1“ ist kein Welligkeitsparameter von 0.4 bis 0.7</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="186"/>
        <source>--gain: &apos;%1&apos; is not a gain in dB from -6 to 6</source>
        <translation>--gain: „%1“ ist keine Verstärkung in dB von -6 bis 6</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="189"/>
        <source>--out needs a file name</source>
        <translation>--out braucht einen Dateinamen</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="218"/>
        <source>the %1 alignment is refused for %2: %3</source>
        <translation>die Abstimmung %1 wird für %2 abgelehnt: %3</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="225"/>
        <source>cannot write the project %1: %2</source>
        <translation>das Projekt %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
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
    <message>
        <location filename="../../src/ui/bandpassdialog.cpp" line="11"/>
        <source>Curve ripple (%1 = 0dB)</source>
        <translation>Welligkeit der Kurve (%1 = 0 dB)</translation>
    </message>
</context>
<context>
    <name>BoxField</name>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="41"/>
        <source>sealed volume</source>
        <translation>Volumen des geschlossenen Gehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="46"/>
        <source>ported volume</source>
        <translation>Volumen des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="50"/>
        <source>ported tuning frequency</source>
        <translation>Abstimmfrequenz des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="54"/>
        <source>ported quality loss factor</source>
        <translation>Verlustgüte des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="58"/>
        <source>ported port count</source>
        <translation>Anzahl der Bassreflexrohre</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="62"/>
        <source>ported port diameter</source>
        <translation>Rohrdurchmesser des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="66"/>
        <source>ported kept diameter</source>
        <translation>Beibehaltung des Rohrdurchmessers des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="70"/>
        <source>ported port end correction</source>
        <translation>Rohrendkorrektur des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="74"/>
        <source>ported slot port</source>
        <translation>Schlitzkanal des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="79"/>
        <source>ported slot width</source>
        <translation>Schlitzbreite des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="84"/>
        <source>bandpass sealed volume</source>
        <translation>geschlossenes Volumen des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="88"/>
        <source>bandpass ported volume</source>
        <translation>Reflexvolumen des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="92"/>
        <source>bandpass tuning frequency</source>
        <translation>Abstimmfrequenz des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="96"/>
        <source>bandpass quality loss factor</source>
        <translation>Verlustgüte des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="100"/>
        <source>bandpass port count</source>
        <translation>Anzahl der Bandpassrohre</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="104"/>
        <source>bandpass port diameter</source>
        <translation>Rohrdurchmesser des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="108"/>
        <source>bandpass kept diameter</source>
        <translation>Beibehaltung des Rohrdurchmessers des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="112"/>
        <source>bandpass port end correction</source>
        <translation>Rohrendkorrektur des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="117"/>
        <source>bandpass slot port</source>
        <translation>Schlitzkanal des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="121"/>
        <source>bandpass slot width</source>
        <translation>Schlitzbreite des Bandpasses</translation>
    </message>
</context>
<context>
    <name>CliCommand</name>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="19"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="102"/>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Mehr dazu mit „%1 %2 --help“.</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="110"/>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="114"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="127"/>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="134"/>
        <source>not a project: %1</source>
        <translation>kein Projekt: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="136"/>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="138"/>
        <source>the project would be too large to open again (%1)</source>
        <translation>das Projekt wäre zu groß, um es wieder zu öffnen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="150"/>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="154"/>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="156"/>
        <source>%1 is a FIFO (named pipe), not a regular file</source>
        <translation>%1 ist ein FIFO (benannte Pipe), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="158"/>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="161"/>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="167"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="169"/>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="171"/>
        <source>no permission to write in the folder %1</source>
        <translation>keine Berechtigung, im Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="173"/>
        <source>no permission to read %1</source>
        <translation>keine Berechtigung, %1 zu lesen</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="175"/>
        <source>the folder %1 is on a read-only file system</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="177"/>
        <source>no space left on the disk of %1</source>
        <translation>kein Platz mehr auf dem Datenträger von %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="179"/>
        <source>%1 would be larger than the file size limit allows (%2)</source>
        <translation>%1 wäre größer, als die Dateigrößenbegrenzung erlaubt (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="192"/>
        <source>cannot open the project %1: %2</source>
        <translation>das Projekt %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>CurveCommand</name>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="28"/>
        <source>The box to analyse: sealed, ported or bandpass.</source>
        <translation>Das zu untersuchende Gehäuse: sealed (geschlossen), ported (Bassreflex) oder bandpass (Bandpass).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="29"/>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="31"/>
        <source>What to compute: %1.</source>
        <translation>Die zu berechnende Größe: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="32"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="34"/>
        <source>Input power in W, instead of the project&apos;s (1 W unless it says otherwise).</source>
        <translation>Eingangsleistung in W statt der des Projekts (1 W, sofern es nichts anderes angibt).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="36"/>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="38"/>
        <source>Comma-separated frequencies in Hz, instead of the window&apos;s 201 points from 10 Hz to 1 kHz.</source>
        <translation>Durch Kommas getrennte Frequenzen in Hz statt der 201 Punkte des Fensters von 10 Hz bis 1 kHz.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="40"/>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="41"/>
        <source>Output as text (the default), csv or json.</source>
        <translation>Ausgabe als text (Voreinstellung), csv oder json.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="42"/>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="47"/>
        <source>%1 curve PROJECT --box KIND --quantity NAME [--power W] [--freq F1,F2,...] [--format text|csv|json]</source>
        <translation>%1 curve PROJEKT --box ART --quantity NAME [--power W] [--freq F1,F2,...] [--format text|csv|json]</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="54"/>
        <source>Prints one quantity of a box of the project over frequency: one line per frequency, the frequency in Hz and the value, in text form.</source>
        <translation>Gibt eine Größe eines Gehäuses des Projekts über der Frequenz aus: eine Zeile je Frequenz mit der Frequenz in Hz und dem Wert, im Textformat.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="61"/>
        <source>The project file (.vnp).</source>
        <translation>Die Projektdatei (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="76"/>
        <source>the design has fewer than one driver</source>
        <translation>der Entwurf hat weniger als ein Chassis</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="78"/>
        <source>the driver has no resonance frequency Fs</source>
        <translation>das Chassis hat keine Resonanzfrequenz Fs</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="80"/>
        <source>the driver has no equivalent volume Vas</source>
        <translation>das Chassis hat kein Äquivalenzvolumen Vas</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="82"/>
        <source>the driver has no total Q (Qts)</source>
        <translation>das Chassis hat keine Gesamtgüte (Qts)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="84"/>
        <source>the driver has no cone area Sd</source>
        <translation>das Chassis hat keine Membranfläche Sd</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="86"/>
        <source>the driver has no voice coil resistance Re</source>
        <translation>das Chassis hat keinen Gleichstromwiderstand Re der Schwingspule</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="88"/>
        <source>the driver has neither a force factor Bl nor an electrical Q (Qes)</source>
        <translation>das Chassis hat weder einen Antriebsfaktor Bl noch eine elektrische Güte (Qes)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="90"/>
        <source>the driver has no mechanical Q (Qms), nor a Qts and Qes to work it out from</source>
        <translation>das Chassis hat keine mechanische Güte (Qms) und auch keine Qts und Qes, aus denen sie sich berechnen ließe</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="93"/>
        <source>the driver has no maximum excursion Xmax</source>
        <translation>das Chassis hat keinen maximalen Hub Xmax</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="95"/>
        <source>the driver has no power handling Pe</source>
        <translation>das Chassis hat keine Belastbarkeit Pe</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="97"/>
        <source>a chamber of the box has no volume</source>
        <translation>eine Kammer des Gehäuses hat kein Volumen</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="99"/>
        <source>the box has no tuning frequency</source>
        <translation>das Gehäuse hat keine Abstimmfrequenz</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="101"/>
        <source>the box&apos;s loss factor QL is not above 0</source>
        <translation>die Verlustgüte QL des Gehäuses ist nicht größer als 0</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="103"/>
        <source>a sealed box has no port</source>
        <translation>ein geschlossenes Gehäuse hat kein Bassreflexrohr</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="105"/>
        <source>the port has no area (no diameter, or a slot without width)</source>
        <translation>das Rohr hat keine Fläche (kein Durchmesser, oder ein Schlitz ohne Breite)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="107"/>
        <source>the input power is not above 0</source>
        <translation>die Eingangsleistung ist nicht größer als 0</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="118"/>
        <source>--freq: &apos;%1&apos; is not a frequency in Hz (a number above 0)</source>
        <translation>--freq: „%1“ ist keine Frequenz in Hz (eine Zahl größer als 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="133"/>
        <source>--box is required: sealed, ported or bandpass</source>
        <translation>--box ist erforderlich: sealed, ported oder bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="136"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported or bandpass</source>
        <translation>unbekanntes Gehäuse „%1“; möglich sind: sealed, ported oder bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="141"/>
        <source>--quantity is required: %1</source>
        <translation>--quantity ist erforderlich: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="144"/>
        <source>unknown quantity &apos;%1&apos;: choose %2</source>
        <translation>unbekannte Größe „%1“; möglich sind: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="153"/>
        <source>unknown format &apos;%1&apos;: choose text, csv or json</source>
        <translation>unbekanntes Format „%1“; möglich sind: text, csv oder json</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="157"/>
        <source>--power: &apos;%1&apos; is not a power in W (a number above 0)</source>
        <translation>--power: „%1“ ist keine Leistung in W (eine Zahl größer als 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="182"/>
        <source>cannot compute %1 for the %2 box of %3: %4</source>
        <translation>%1 lässt sich für das Gehäuse %2 aus %3 nicht berechnen: %4</translation>
    </message>
</context>
<context>
    <name>DatabaseCommand</name>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="80"/>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="82"/>
        <source>larger than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="85"/>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="87"/>
        <source>no first line naming the vendor and model columns</source>
        <translation>keine erste Zeile, die die Spalten für Hersteller und Modell benennt</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="89"/>
        <source>the column %1 is named twice</source>
        <translation>die Spalte %1 ist doppelt benannt</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="91"/>
        <source>%1 columns, more than the %2 a table may have</source>
        <translation>%1 Spalten, mehr als die %2, die eine Tabelle haben darf</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="95"/>
        <source>more than %1 rows</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="98"/>
        <source>a line longer than %1 characters</source>
        <translation>eine Zeile länger als %1 Zeichen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="100"/>
        <source>a line longer than %1 characters; row skipped</source>
        <translation>eine Zeile länger als %1 Zeichen; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="103"/>
        <source>unknown column %1 ignored</source>
        <translation>unbekannte Spalte %1 ignoriert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="105"/>
        <source>only %1 fields, fewer than the columns; row skipped</source>
        <translation>nur %1 Felder, weniger als Spalten; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="108"/>
        <source>%1 fields, more than the columns; row skipped</source>
        <translation>%1 Felder, mehr als Spalten; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="111"/>
        <source>a quoted field runs to the end of the file; row skipped</source>
        <translation>ein Feld in Anführungszeichen reicht bis zum Dateiende; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="113"/>
        <source>text after a closing quote; row skipped</source>
        <translation>Text nach einem schließenden Anführungszeichen; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="115"/>
        <source>no %1; row skipped</source>
        <translation>kein Wert für %1; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="117"/>
        <source>&apos;%1&apos; in column %2 is not a number; row skipped</source>
        <translation>„%1“ in Spalte %2 ist keine Zahl; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="120"/>
        <source>&apos;%1&apos; in column %2 is below 0; row skipped</source>
        <translation>„%1“ in Spalte %2 ist kleiner als 0; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="123"/>
        <source>&apos;%1&apos; in column %2 is not a whole number of at least 1; row skipped</source>
        <translation>„%1“ in Spalte %2 ist keine ganze Zahl ab 1; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="127"/>
        <source>the same driver as line %1; row skipped</source>
        <translation>dasselbe Chassis wie in Zeile %1; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="130"/>
        <source>the same driver as line %1 after cleaning the name; row skipped</source>
        <translation>nach dem Bereinigen des Namens dasselbe Chassis wie in Zeile %1; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="145"/>
        <source>Work on this database file instead of the user&apos;s.</source>
        <translation>Mit dieser Datenbankdatei statt der des Benutzers arbeiten.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="145"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="146"/>
        <source>Only the drivers of this vendor.</source>
        <translation>Nur die Chassis dieses Herstellers.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="146"/>
        <source>vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="148"/>
        <source>The parameter to search by: %1.</source>
        <translation>Der Parameter, nach dem gesucht wird: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="148"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="149"/>
        <source>The smallest value to find.</source>
        <translation>Der kleinste gesuchte Wert.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="149"/>
        <location filename="../../src/app/databasecommand.cpp" line="150"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="150"/>
        <source>The largest value to find.</source>
        <translation>Der größte gesuchte Wert.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="184"/>
        <source>  list      the drivers, one a line: vendor, a tab, model
  search    the drivers with a parameter within a range
  show      every value of one driver
  import    add or replace drivers from a CSV file
  export    write every driver to a CSV file
</source>
        <translation>  list      die Chassis, eines je Zeile: Hersteller, Tabulator, Modell
  search    die Chassis, deren Parameter in einem Bereich liegt
  show      alle Werte eines Chassis
  import    Chassis aus einer CSV-Datei hinzufügen oder ersetzen
  export    alle Chassis in eine CSV-Datei schreiben
</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="197"/>
        <source>the database %1 is damaged (%2); it is left unchanged</source>
        <translation>die Datenbank %1 ist beschädigt (%2); sie bleibt unverändert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="200"/>
        <source>the database %1 is refused as unsafe (%2); it is left unchanged</source>
        <translation>die Datenbank %1 wird als unsicher zurückgewiesen (%2); sie bleibt unverändert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="204"/>
        <source>the database %1 cannot be read: %2</source>
        <translation>die Datenbank %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="206"/>
        <source>the database %1 cannot be read (%2)</source>
        <translation>die Datenbank %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="216"/>
        <source>%1 db list [--vendor VENDOR] [--database FILE]</source>
        <translation>%1 db list [--vendor HERSTELLER] [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="218"/>
        <source>%1 db search --parameter NAME --min VALUE --max VALUE [--database FILE]</source>
        <translation>%1 db search --parameter NAME --min WERT --max WERT [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="221"/>
        <source>%1 db show VENDOR MODEL [--database FILE]</source>
        <translation>%1 db show HERSTELLER MODELL [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="223"/>
        <source>%1 db import FILE.csv [--database FILE]</source>
        <translation>%1 db import DATEI.csv [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="227"/>
        <source>%1 db export FILE.csv [--database FILE]</source>
        <translation>%1 db export DATEI.csv [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="234"/>
        <source>Lists the drivers of the database, one a line: the vendor, a tab and the model.</source>
        <translation>Listet die Chassis der Datenbank auf, eines je Zeile: Hersteller, ein Tabulator und Modell.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="237"/>
        <source>Lists the drivers whose parameter lies between the two values, both included, as list does. A parameter not published reads as 0.</source>
        <translation>Listet wie list die Chassis auf, deren Parameter zwischen den beiden Werten liegt, beide eingeschlossen. Ein nicht veröffentlichter Parameter zählt als 0.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="240"/>
        <source>Prints every value of one driver, one a line: the name, the value and its unit. 0 means not published.</source>
        <translation>Gibt alle Werte eines Chassis aus, einen je Zeile: Name, Wert und Einheit. 0 bedeutet: nicht veröffentlicht.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="243"/>
        <source>Adds the drivers of a CSV file to the database, each replacing the driver of the same vendor and model. Rows that cannot be read are skipped and reported; the others are imported (exit status 3 when rows were skipped).</source>
        <translation>Fügt die Chassis einer CSV-Datei der Datenbank hinzu; jedes ersetzt das Chassis mit demselben Hersteller und Modell. Unlesbare Zeilen werden übersprungen und gemeldet, die übrigen importiert (Exit-Status 3, wenn Zeilen übersprungen wurden).</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="249"/>
        <source>Writes every driver of the database to a CSV file that import reads back.</source>
        <translation>Schreibt alle Chassis der Datenbank in eine CSV-Datei, die import wieder einliest.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="263"/>
        <source>The driver&apos;s vendor.</source>
        <translation>Der Hersteller des Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="264"/>
        <source>The driver&apos;s model.</source>
        <translation>Das Modell des Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="267"/>
        <source>The file to read.</source>
        <translation>Die zu lesende Datei.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="271"/>
        <source>The file to write; it is replaced.</source>
        <translation>Die zu schreibende Datei; sie wird ersetzt.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="285"/>
        <source>cannot use the database %1: %2</source>
        <translation>die Datenbank %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="290"/>
        <source>there is no database %1</source>
        <translation>es gibt keine Datenbank %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="309"/>
        <source>--database needs a file name</source>
        <translation>--database braucht einen Dateinamen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="346"/>
        <source>--parameter is required: %1</source>
        <translation>--parameter ist erforderlich: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="348"/>
        <source>unknown parameter &apos;%1&apos;: choose %2</source>
        <translation>unbekannter Parameter „%1“; möglich sind: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="354"/>
        <source>%1 is required</source>
        <translation>%1 ist erforderlich</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="356"/>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="359"/>
        <source>--min %1 is above --max %2</source>
        <translation>--min %1 ist größer als --max %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="377"/>
        <source>no driver &apos;%1&apos; &apos;%2&apos; in the database %3</source>
        <translation>kein Chassis „%1“ „%2“ in der Datenbank %3</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="409"/>
        <source>there is no file %1</source>
        <translation>es gibt keine Datei %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="412"/>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="435"/>
        <source>%n more problem(s) not shown</source>
        <translation>
            <numerusform>%n weiteres Problem nicht angezeigt</numerusform>
            <numerusform>%n weitere Probleme nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="438"/>
        <source>nothing imported from %1</source>
        <translation>nichts aus %1 importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="456"/>
        <source>the database %1 is locked by another program; nothing imported</source>
        <translation>die Datenbank %1 ist von einem anderen Programm gesperrt; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="441"/>
        <source>imported %1 drivers into %2</source>
        <translation>%1 Chassis in %2 importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="458"/>
        <source>cannot lock the database %1: %2; nothing imported</source>
        <translation>die Datenbank %1 kann nicht gesperrt werden: %2; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="461"/>
        <source>the database %1 would be larger than the %2 MiB a database may hold; nothing imported</source>
        <translation>die Datenbank %1 wäre größer als die %2 MiB, die eine Datenbank fassen darf; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="466"/>
        <source>cannot write the database %1: it would not read back (%2); nothing imported</source>
        <translation>die Datenbank %1 kann nicht geschrieben werden: Sie ließe sich nicht wieder lesen (%2); nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="474"/>
        <source>cannot write the database %1; nothing imported</source>
        <translation>die Datenbank %1 kann nicht geschrieben werden; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="475"/>
        <source>cannot write the database %1: %2; nothing imported</source>
        <translation>die Datenbank %1 kann nicht geschrieben werden: %2; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="488"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="28"/>
        <source>The slot port has no width. Enter a slot width, or use a round port.</source>
        <translation>Der Schlitzkanal hat keine Breite. Geben Sie eine Schlitzbreite ein oder verwenden Sie ein rundes Bassreflexrohr.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="30"/>
        <source>The port length cannot be computed. Check the box volume, the tuning frequency and the number of ports.</source>
        <translation>Die Rohrlänge lässt sich nicht berechnen. Prüfen Sie das Gehäusevolumen, die Abstimmfrequenz und die Anzahl der Rohre.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="33"/>
        <source>The port cannot be built: its length comes out at %1 cm. Use more or wider ports, a lower tuning frequency or a smaller box.</source>
        <translation>Das Rohr lässt sich nicht bauen: Seine Länge ergibt sich zu %1 cm. Verwenden Sie mehr Rohre oder Rohre mit größerem Querschnitt, eine tiefere Abstimmfrequenz oder ein kleineres Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="37"/>
        <source>The port cannot be built: at %1 cm it is longer than the box is large inside (about %2 cm). Use fewer or narrower ports, a higher tuning frequency or a larger box.</source>
        <translation>Das Rohr lässt sich nicht bauen: Mit %1 cm ist es länger als das Gehäuse innen groß ist (etwa %2 cm). Verwenden Sie weniger Rohre oder Rohre mit kleinerem Querschnitt, eine höhere Abstimmfrequenz oder ein größeres Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="62"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="64"/>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="66"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="69"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="73"/>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="83"/>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="85"/>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 ist %2, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="87"/>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="89"/>
        <source>there is no permission to write in the folder %1</source>
        <translation>es fehlt die Berechtigung, im Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="91"/>
        <source>there is no permission to read %1</source>
        <translation>es fehlt die Berechtigung, %1 zu lesen</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="93"/>
        <source>the folder %1 is on a read-only file system</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="95"/>
        <source>there is no space left on the disk of %1</source>
        <translation>auf dem Datenträger von %1 ist kein Platz mehr</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="97"/>
        <source>%1 would be larger than the file size limit allows (%2)</source>
        <translation>%1 wäre größer, als die Dateigrößenbegrenzung erlaubt (%2)</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="101"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="112"/>
        <source>Nothing was exported: the design needs at least one driver.</source>
        <translation>Es wurde nichts exportiert: Der Entwurf braucht mindestens ein Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="114"/>
        <source>Nothing was exported: the driver has no cutout diameter. Enter it in the driver&apos;s data.</source>
        <translation>Es wurde nichts exportiert: Für das Chassis ist kein Ausschnittdurchmesser angegeben. Tragen Sie ihn in den Daten des Chassis ein.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="117"/>
        <source>Nothing was exported: every volume of the box must be above 0 L.</source>
        <translation>Es wurde nichts exportiert: Jedes Volumen des Gehäuses muss größer als 0 L sein.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="119"/>
        <source>Nothing was exported. %1</source>
        <translation>Es wurde nichts exportiert. %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="122"/>
        <source>Nothing was exported: the port diameter, and a slot port&apos;s width and height, must be above 0 cm.</source>
        <translation>Es wurde nichts exportiert: Der Rohrdurchmesser sowie Breite und Höhe eines Schlitzkanals müssen größer als 0 cm sein.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="125"/>
        <source>Nothing was exported: the margin and the saw kerf must not be below 0 mm, and the wood must be thicker than 0 mm.</source>
        <translation>Es wurde nichts exportiert: Rand und Schnittbreite der Säge dürfen nicht unter 0 mm liegen, und das Holz muss dicker als 0 mm sein.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="128"/>
        <source>Nothing was exported: the value for %1 is not a number.</source>
        <translation>Es wurde nichts exportiert: Der Wert für %1 ist keine Zahl.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="130"/>
        <source>Nothing was exported: choose the sealed, ported or bandpass tab.</source>
        <translation>Es wurde nichts exportiert: Wählen Sie den Reiter des geschlossenen Gehäuses, des Bassreflex- oder des Bandpassgehäuses.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="132"/>
        <source>Nothing was exported: the OpenSCAD template %1 was not found. Reinstall Ventaro, or put the template in %2.</source>
        <translation>Es wurde nichts exportiert: Die OpenSCAD-Vorlage %1 wurde nicht gefunden. Installieren Sie Ventaro neu oder legen Sie die Vorlage in %2 ab.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="136"/>
        <source>Nothing was exported: the OpenSCAD template %1 cannot be read (%2).</source>
        <translation>Es wurde nichts exportiert: Die OpenSCAD-Vorlage %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="141"/>
        <source>%1 could not be written (%2). Nothing was changed there.</source>
        <translation>%1 konnte nicht geschrieben werden (%2). Dort wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="144"/>
        <source>Nothing was written: %1. It was left as it is.</source>
        <translation>Es wurde nichts geschrieben: %1. Dort wurde nichts verändert.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="145"/>
        <source>%1 could not be written: %2. Nothing was changed there.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Dort wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="148"/>
        <source>Nothing was printed: the printer cannot be used.</source>
        <translation>Es wurde nichts gedruckt: Der Drucker kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="151"/>
        <source>The report could not be written to %1.</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="152"/>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location filename="../../src/export/scadexport.cpp" line="419"/>
        <source>inner dimensions</source>
        <translation>Innenmaße</translation>
    </message>
    <message>
        <location filename="../../src/export/scadexport.cpp" line="431"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>FieldCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="56"/>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <location filename="../../src/ui/listdialog.cpp" line="17"/>
        <source>Please select an item</source>
        <translation>Bitte einen Eintrag auswählen</translation>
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
        <location filename="../../src/ui/mainwindow.ui" line="28"/>
        <source>number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="40"/>
        <source>vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="50"/>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="73"/>
        <source>Spl:</source>
        <translation>Spl:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="78"/>
        <location filename="../../src/ui/mainwindow.ui" line="101"/>
        <location filename="../../src/ui/mainwindow.ui" line="124"/>
        <location filename="../../src/ui/mainwindow.ui" line="142"/>
        <location filename="../../src/ui/mainwindow.ui" line="165"/>
        <location filename="../../src/ui/mainwindow.ui" line="188"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="83"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="96"/>
        <source>Fs:</source>
        <translation>Fs:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="106"/>
        <location filename="../../src/ui/mainwindow.ui" line="339"/>
        <location filename="../../src/ui/mainwindow.ui" line="482"/>
        <location filename="../../src/ui/mainwindow.ui" line="582"/>
        <location filename="../../src/ui/mainwindow.ui" line="723"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="119"/>
        <source>Qts:</source>
        <translation>Qts:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="137"/>
        <source>Vas:</source>
        <translation>Vas:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="147"/>
        <location filename="../../src/ui/mainwindow.ui" line="267"/>
        <location filename="../../src/ui/mainwindow.ui" line="320"/>
        <location filename="../../src/ui/mainwindow.ui" line="545"/>
        <location filename="../../src/ui/mainwindow.ui" line="563"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="160"/>
        <source>Dia:</source>
        <translation>Durchm.:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="170"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="183"/>
        <source>Z:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="193"/>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="206"/>
        <source>Vc:</source>
        <translation>Vc:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="211"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="230"/>
        <source>Sealed enclosure</source>
        <translation>Geschlossenes Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="231"/>
        <source>1st order filter</source>
        <translation>Filter 1. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="232"/>
        <source>Simple, safe enclosure good for several speakers.</source>
        <translation>Einfaches, unkritisches Gehäuse, das zu vielen Chassis passt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="254"/>
        <source>Enclosure volume</source>
        <translation>Gehäusevolumen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="289"/>
        <source>Ported enclosure</source>
        <translation>Bassreflexgehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="290"/>
        <source>2nd order filter</source>
        <translation>Filter 2. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="291"/>
        <source>Popular enclosure type to enhance bass for most speakers.</source>
        <translation>Beliebte Gehäuseart, die bei den meisten Chassis den Bass verstärkt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="307"/>
        <source>Enclosure volume (Vb)</source>
        <translation>Gehäusevolumen (Vb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="325"/>
        <source>Enclosure filter resonance (Fb)</source>
        <translation>Abstimmfrequenz des Gehäuses (Fb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="344"/>
        <source>Enclosure quality loss factor (Ql)</source>
        <translation>Verlustgüte des Gehäuses (Ql)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="369"/>
        <location filename="../../src/ui/mainwindow.ui" line="612"/>
        <source>Number of ports</source>
        <translation>Anzahl der Bassreflexrohre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="382"/>
        <location filename="../../src/ui/mainwindow.ui" line="625"/>
        <source>Port diameter</source>
        <translation>Rohrdurchmesser</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="395"/>
        <location filename="../../src/ui/mainwindow.ui" line="413"/>
        <location filename="../../src/ui/mainwindow.ui" line="444"/>
        <location filename="../../src/ui/mainwindow.ui" line="638"/>
        <location filename="../../src/ui/mainwindow.ui" line="656"/>
        <location filename="../../src/ui/mainwindow.ui" line="685"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="418"/>
        <location filename="../../src/ui/mainwindow.ui" line="661"/>
        <source>Slot port</source>
        <translation>Schlitzkanal</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="431"/>
        <location filename="../../src/ui/mainwindow.ui" line="673"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="400"/>
        <location filename="../../src/ui/mainwindow.ui" line="643"/>
        <source>Port length</source>
        <translation>Rohrlänge</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="449"/>
        <location filename="../../src/ui/mainwindow.ui" line="690"/>
        <source>Port ends</source>
        <translation>Rohrenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="463"/>
        <location filename="../../src/ui/mainwindow.ui" line="704"/>
        <source>Keep diameter</source>
        <translation>Durchmesser halten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="464"/>
        <location filename="../../src/ui/mainwindow.ui" line="705"/>
        <source>Volume, tuning and port count changes keep this diameter and change the port length only</source>
        <translation>Änderungen von Volumen, Abstimmung und Rohranzahl behalten diesen Durchmesser bei und ändern nur die Rohrlänge</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="469"/>
        <location filename="../../src/ui/mainwindow.ui" line="710"/>
        <source>Pipe resonance</source>
        <translation>Rohrresonanz</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="514"/>
        <source>Bandpass enclosure</source>
        <translation>Bandpassgehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="515"/>
        <source>4th order filter</source>
        <translation>Filter 4. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="516"/>
        <source>Enclosure for subwoofer, mostly used in 2:1, 5:1 and 7:1 systems.</source>
        <translation>Gehäuse für Subwoofer, meist in 2.1-, 5.1- und 7.1-Systemen eingesetzt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="532"/>
        <source>Sealed enclosure volume</source>
        <translation>Volumen der geschlossenen Kammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="550"/>
        <source>Ported enclosure volume</source>
        <translation>Volumen der Bassreflexkammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="568"/>
        <source>Ported enclosure filter resonance</source>
        <translation>Abstimmfrequenz der Bassreflexkammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="587"/>
        <source>Bandpass enclosure quality loss factor</source>
        <translation>Verlustgüte des Bandpassgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="761"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="772"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="774"/>
        <source>Ported alignments</source>
        <translation>Bassreflex-Abstimmungen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="789"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="793"/>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="800"/>
        <source>Exports</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="822"/>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="823"/>
        <source>Open a speaker project</source>
        <translation>Ein Lautsprecherprojekt öffnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="824"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="827"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="828"/>
        <source>Save the current project</source>
        <translation>Das aktuelle Projekt speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="829"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="832"/>
        <source>Save copy...</source>
        <translation>Kopie speichern...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="833"/>
        <source>Save the current project in a copy</source>
        <translation>Eine Kopie des aktuellen Projekts speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="834"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="837"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="838"/>
        <source>Print the current project</source>
        <translation>Das aktuelle Projekt drucken</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="839"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="842"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="843"/>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="844"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="847"/>
        <location filename="../../src/ui/mainwindow.cpp" line="488"/>
        <source>About Ventaro</source>
        <translation>Über Ventaro</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="848"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="851"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="852"/>
        <source>New speaker parameters</source>
        <translation>Parameter eines neuen Lautsprechers eingeben</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="853"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="856"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="857"/>
        <source>Search a speaker</source>
        <translation>Einen Lautsprecher suchen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="860"/>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="861"/>
        <source>Optimize frequency response</source>
        <translation>Den Frequenzgang optimieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="862"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="865"/>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="866"/>
        <source>Modify the current speaker</source>
        <translation>Den aktuellen Lautsprecher ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="867"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="870"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="871"/>
        <source>Remove the current speaker</source>
        <translation>Den aktuellen Lautsprecher entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="874"/>
        <source>Bessel</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="875"/>
        <source>Linear phase and fast transient response alignment</source>
        <translation>Abstimmung mit linearer Phase und schnellem Einschwingverhalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="878"/>
        <source>Legendre</source>
        <translation>Legendre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="879"/>
        <source>Extended bass response with minimum ripple</source>
        <translation>Erweiterter Bassbereich bei minimaler Welligkeit</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="882"/>
        <source>Hoge BB4</source>
        <translation>Hoge BB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="883"/>
        <source>Boom box butterworth 4th order alignment</source>
        <translation>Butterworth-Abstimmung 4. Ordnung nach Art einer Boombox (BB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="886"/>
        <source>Bullock SBB4</source>
        <translation>Bullock SBB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="887"/>
        <source>Super boom box butterworth 4th order alignment</source>
        <translation>Butterworth-Abstimmung 4. Ordnung nach Art einer Super-Boombox (SBB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="890"/>
        <source>Zbinden M4</source>
        <translation>Zbinden M4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="891"/>
        <source>Moderate alignment (infinite baffle)</source>
        <translation>Gemäßigte Abstimmung (unendliche Schallwand)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="894"/>
        <source>Bandpass alignment</source>
        <translation>Bandpass-Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="898"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="899"/>
        <source>Undo action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="900"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="904"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="905"/>
        <source>Redo action</source>
        <translation>Die rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="906"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="909"/>
        <source>3D OpenScad</source>
        <translation>3D-Modell (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="912"/>
        <source>2D OpenScad</source>
        <translation>2D-Zuschnittplan (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="915"/>
        <source>Curve Plot</source>
        <translation>Kurvendaten (Gnuplot)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="918"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="489"/>
        <source>The loudspeaker database %1 is damaged (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 ist beschädigt (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="493"/>
        <source>The loudspeaker database %1 was refused (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 wurde zurückgewiesen (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="497"/>
        <source>The loudspeaker database %1 cannot be read (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 kann nicht gelesen werden (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="145"/>
        <source>The current project has not been saved. Do you want to save your changes?</source>
        <translation>Das aktuelle Projekt wurde nicht gespeichert. Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="250"/>
        <source>Graph:</source>
        <translation>Diagramm:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="193"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="196"/>
        <source>The amplifier power that the SPL, excursion and port velocity graphs are drawn for</source>
        <translation>Die Verstärkerleistung, für die die Diagramme von Schalldruckpegel, Auslenkung und Luftgeschwindigkeit im Rohr gezeichnet werden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="197"/>
        <source>Input power:</source>
        <translation>Eingangsleistung:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="219"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="222"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="168"/>
        <source>Could not save project!</source>
        <translation>Das Projekt konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="178"/>
        <location filename="../../src/ui/projectactions.cpp" line="187"/>
        <source>Export File</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="179"/>
        <source>untitled.vnp</source>
        <translation>unbenannt.vnp</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="180"/>
        <location filename="../../src/ui/projectactions.cpp" line="211"/>
        <source>Ventaro project (*.vnp)</source>
        <translation>Ventaro-Projekt (*.vnp)</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="188"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="202"/>
        <source>A copy of the project was saved to %1.</source>
        <translation>Eine Kopie des Projekts wurde unter %1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="210"/>
        <source>Import File</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="257"/>
        <source>Unsaved speaker</source>
        <translation>Nicht gespeicherter Lautsprecher</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="258"/>
        <source>Speaker driver %1 is not present in the database. Do you want to insert it before to continue?</source>
        <translation>Das Chassis %1 ist nicht in der Datenbank. Möchten Sie es eintragen, bevor Sie fortfahren?</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="293"/>
        <source>Another program kept the loudspeaker database %1 locked; try again.</source>
        <translation>Ein anderes Programm hielt die Lautsprecherdatenbank %1 gesperrt; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="295"/>
        <source>The loudspeaker database %1 would be larger than the %2 MiB a database may hold.</source>
        <translation>Die Lautsprecherdatenbank %1 wäre größer als die %2 MiB, die eine Datenbank fassen darf.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="299"/>
        <source>The loudspeaker database %1 could not be written: %2.</source>
        <translation>Die Lautsprecherdatenbank %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="302"/>
        <source>The loudspeaker database %1 could not be written.</source>
        <translation>Die Lautsprecherdatenbank %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="303"/>
        <source>The change was not stored. %1</source>
        <translation>Die Änderung wurde nicht gespeichert. %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="410"/>
        <source>Removal confirmation</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="411"/>
        <source>Do you really want to remove this loudspeaker from the database?</source>
        <translation>Möchten Sie diesen Lautsprecher wirklich aus der Datenbank entfernen?</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="149"/>
        <source>Zbinden alignment refused: it needs a driver Qts above %1, and this driver&apos;s Qts is %2.</source>
        <translation>Zbinden-Abstimmung abgelehnt: Sie verlangt ein Chassis mit einem Qts über %1, der Qts dieses Chassis beträgt aber %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="153"/>
        <source>Bandpass alignment refused: with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Bandpass-Abstimmung abgelehnt: Bei dieser Welligkeit und Verstärkung muss der Qts des Chassis unter %1 liegen, der Qts dieses Chassis beträgt aber %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="186"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="191"/>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="45"/>
        <source>Export for Gnuplot</source>
        <translation>Export für Gnuplot</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="47"/>
        <source>Gnuplot data (*.dat)</source>
        <translation>Gnuplot-Daten (*.dat)</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="104"/>
        <source>Export for 2D OpenSCAD</source>
        <translation>2D-Zuschnittplan für OpenSCAD exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="104"/>
        <source>Export for 3D OpenSCAD</source>
        <translation>3D-Modell für OpenSCAD exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="108"/>
        <source>OpenSCAD script (*.scad)</source>
        <translation>OpenSCAD-Skript (*.scad)</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="144"/>
        <source>Alignment refused: the driver&apos;s %1 is %2; it must be above 0.</source>
        <translation>Abstimmung abgelehnt: Der Wert %1 des Chassis beträgt %2; er muss größer als 0 sein.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="147"/>
        <source>Alignment refused: the number of drivers must be at least 1.</source>
        <translation>Abstimmung abgelehnt: Die Anzahl der Chassis muss mindestens 1 betragen.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="161"/>
        <source>Alignment refused: it gives no usable enclosure for a driver Qts of %1.</source>
        <translation>Abstimmung abgelehnt: Sie ergibt für ein Chassis mit einem Qts von %1 kein brauchbares Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="69"/>
        <source>Recently opened</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="112"/>
        <source>The file is left as it is; Save keeps your work in the program&apos;s own save file.</source>
        <translation>Die Datei bleibt unverändert; Speichern sichert Ihre Arbeit in der programmeigenen Sicherungsdatei.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="45"/>
        <source>Sealed volume frequency response</source>
        <translation>Frequenzgang des geschlossenen Gehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="56"/>
        <source>Ported volume frequency response</source>
        <translation>Frequenzgang des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="67"/>
        <source>Bandpass volumes frequency response</source>
        <translation>Frequenzgang des Bandpassgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="166"/>
        <source>%1 × diameter</source>
        <translation>%1 × Durchmesser</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="217"/>
        <source>Both flanged</source>
        <translation>Beide mit Flansch</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="219"/>
        <source>One flanged, one free</source>
        <translation>Flansch und frei</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="221"/>
        <source>Both free</source>
        <translation>Beide frei</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="245"/>
        <source>Relative response: the port&apos;s output alone, as the bandpass alignment computes it. SPL and the other graphs: the whole box, with what leaks out of the front chamber; with a low loss factor (QL) the two part above the passband.</source>
        <translation>Relativer Frequenzgang: nur der Schall aus dem Rohr, wie ihn die Bandpass-Abstimmung berechnet. Schalldruckpegel und die übrigen Diagramme: das ganze Gehäuse, samt dem, was aus der vorderen Kammer entweicht; bei kleiner Verlustgüte (QL) weichen beide oberhalb des Durchlassbereichs voneinander ab.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="132"/>
        <source>Project saved to %1.</source>
        <translation>Projekt unter %1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="144"/>
        <source>Project not saved</source>
        <translation>Projekt nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="34"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="161"/>
        <source>Could not open project!</source>
        <translation>Das Projekt konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="157"/>
        <source>Optimization refused: a sealed box reaches a total Q of %1 only with a driver Qts below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Optimierung abgelehnt: Ein geschlossenes Gehäuse erreicht eine Gesamtgüte von %1 nur mit einem Chassis-Qts unter %1, der Qts dieses Chassis beträgt aber %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="269"/>
        <source>Could not open %1: the file does not exist.</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="271"/>
        <source>Could not open %1: the file cannot be read (%2).</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="274"/>
        <source>Could not open %1: it is not a Ventaro project, but %2.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist kein Ventaro-Projekt, sondern %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="276"/>
        <source>Could not open %1: it is not a Ventaro project (%2).</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist kein Ventaro-Projekt (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="278"/>
        <source>Could not open %1: it was refused as unsafe (%2).</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei wurde als unsicher zurückgewiesen (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="284"/>
        <source>Could not open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="291"/>
        <source>The project was not saved to %1: it is larger than the %2 MiB a project file may hold. Shorten the project note.</source>
        <translation>Das Projekt wurde nicht unter %1 gespeichert: Es ist größer als die %2 MiB, die eine Projektdatei fassen darf. Kürzen Sie die Projektnotiz.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="296"/>
        <source>The project was not saved: %1 is %2, not a regular file, and was left as it is.</source>
        <translation>Das Projekt wurde nicht gespeichert: %1 ist %2, keine gewöhnliche Datei, und wurde nicht verändert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="299"/>
        <source>The project was not saved: %1 could not be written (%2).</source>
        <translation>Das Projekt wurde nicht gespeichert: %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="489"/>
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
        <location filename="../../src/ui/plot.cpp" line="410"/>
        <location filename="../../src/ui/plot.cpp" line="499"/>
        <source>%1 dB at %2 Hz</source>
        <translation>%1 dB bei %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="140"/>
        <source>Frequency [Hz]</source>
        <translation>Frequenz [Hz]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="149"/>
        <location filename="../../src/ui/plot.cpp" line="203"/>
        <source>Sound pressure [dB]</source>
        <translation>Schalldruck [dB]</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="34"/>
        <source>%1 m/s peak</source>
        <translation>%1 m/s Spitze</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="103"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="104"/>
        <source>Ω</source>
        <translation>Ω</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="106"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="107"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="108"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="109"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="140"/>
        <source>Relative response</source>
        <translation>Relativer Frequenzgang</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="142"/>
        <source>SPL at 1 m</source>
        <translation>Schalldruckpegel in 1 m</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="144"/>
        <source>Impedance</source>
        <translation>Impedanz</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="146"/>
        <source>Cone excursion (peak)</source>
        <translation>Membranauslenkung (Spitze)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="148"/>
        <source>Port air velocity (peak)</source>
        <translation>Luftgeschwindigkeit im Rohr (Spitze)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="150"/>
        <source>Group delay</source>
        <translation>Gruppenlaufzeit</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="152"/>
        <source>Maximum SPL</source>
        <translation>Maximaler Schalldruckpegel</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="156"/>
        <source>Maximum power</source>
        <translation>Maximale Leistung</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="167"/>
        <source>there is no driver in the box.</source>
        <translation>im Gehäuse ist kein Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="170"/>
        <source>the driver has no resonance frequency (Fs).</source>
        <translation>das Chassis hat keine Resonanzfrequenz (Fs).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="173"/>
        <source>the driver has no equivalent volume (Vas).</source>
        <translation>das Chassis hat kein Äquivalenzvolumen (Vas).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="176"/>
        <source>the driver has no total Q (Qts).</source>
        <translation>das Chassis hat keine Gesamtgüte (Qts).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="179"/>
        <source>the driver has no cone area (Sd).</source>
        <translation>das Chassis hat keine Membranfläche (Sd).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="183"/>
        <source>the driver has no voice coil resistance (Re).</source>
        <translation>das Chassis hat keinen Gleichstromwiderstand der Schwingspule (Re).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="186"/>
        <source>the driver has neither a force factor (Bl) nor an electrical Q (Qes).</source>
        <translation>das Chassis hat weder einen Antriebsfaktor (Bl) noch eine elektrische Güte (Qes).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="190"/>
        <source>the driver has no mechanical Q (Qms), nor the Qts and Qes that give it.</source>
        <translation>das Chassis hat keine mechanische Güte (Qms) und auch keine Qts und Qes, aus denen sie sich ergibt.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="194"/>
        <source>the driver has no maximum excursion (Xmax).</source>
        <translation>das Chassis hat keinen maximalen Hub (Xmax).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="197"/>
        <source>the driver has no power handling (Pe).</source>
        <translation>das Chassis hat keine Belastbarkeit (Pe).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="200"/>
        <source>a volume of the box is not above 0.</source>
        <translation>ein Volumen des Gehäuses ist nicht größer als 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="203"/>
        <source>the tuning frequency is not above 0.</source>
        <translation>die Abstimmfrequenz ist nicht größer als 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="206"/>
        <source>the loss factor (QL) is not above 0.</source>
        <translation>die Verlustgüte (QL) ist nicht größer als 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="209"/>
        <source>a sealed box has no port.</source>
        <translation>ein geschlossenes Gehäuse hat kein Bassreflexrohr.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="212"/>
        <source>the port has no area: give it a diameter or a slot width.</source>
        <translation>das Rohr hat keine Fläche: Geben Sie einen Durchmesser oder eine Schlitzbreite an.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="216"/>
        <source>the input power is not above 0 W.</source>
        <translation>die Eingangsleistung ist nicht größer als 0 W.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="219"/>
        <source>Nothing to draw: %1</source>
        <translation>Nichts zu zeichnen: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="205"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="500"/>
        <source>%1 %2 at %3 Hz</source>
        <translation>%1 %2 bei %3 Hz</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="30"/>
        <source>Xmax %1 mm</source>
        <translation>Xmax %1 mm</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="38"/>
        <source>N·Pe %1 W</source>
        <translation>N·Pe %1 W</translation>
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
    <message>
        <location filename="../../src/ui/propertiesdialog.cpp" line="21"/>
        <source>A note holds at most %1 characters; the rest was not inserted.</source>
        <translation>Eine Notiz fasst höchstens %1 Zeichen; der Rest wurde nicht eingefügt.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="28"/>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/main.cpp" line="49"/>
        <source>Loudspeaker enclosure computation program.</source>
        <translation>Programm zur Berechnung von Lautsprechergehäusen.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="51"/>
        <source>applying Bessel alignment</source>
        <translation>Bessel-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="61"/>
        <source>applying Legendre alignment</source>
        <translation>Legendre-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="71"/>
        <source>applying Keele &amp; Hoge alignment</source>
        <translation>Abstimmung nach Keele &amp; Hoge anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="81"/>
        <source>applying Bullock alignment</source>
        <translation>Bullock-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="93"/>
        <source>applying Zbinden alignment</source>
        <translation>Zbinden-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="149"/>
        <source>applying bandpass box alignment</source>
        <translation>Bandpass-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="111"/>
        <source>applying &apos;max flat&apos; alignment</source>
        <translation>„Max-Flat“-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="178"/>
        <source>optimizing sealed box</source>
        <translation>Geschlossenes Gehäuse optimieren</translation>
    </message>
    <message>
        <location filename="../../src/model/bandpassbox.cpp" line="56"/>
        <source>Sealed Volume: %1 L</source>
        <translation>Geschlossenes Volumen: %1 L</translation>
    </message>
    <message>
        <location filename="../../src/model/bandpassbox.cpp" line="57"/>
        <source>Ported Volume: %1 L</source>
        <translation>Bassreflexvolumen: %1 L</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="39"/>
        <source>sealed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="41"/>
        <source>ported</source>
        <translation>Bassreflex</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="43"/>
        <source>bandpass</source>
        <translation>Bandpass</translation>
    </message>
    <message>
        <location filename="../../src/model/enclosureresponse.cpp" line="122"/>
        <source>Loudspeaker(s): %1</source>
        <translation>Lautsprecher: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/enclosureresponse.cpp" line="125"/>
        <source>Enclosure: %1</source>
        <translation>Gehäuse: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="179"/>
        <source>Slot port: %1 x %2 cm</source>
        <translation>Schlitzkanal: %1 x %2 cm</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="182"/>
        <source>Port Diameter: %1 cm</source>
        <translation>Rohrdurchmesser: %1 cm</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="183"/>
        <source>Port Length: %1 cm</source>
        <translation>Rohrlänge: %1 cm</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="185"/>
        <source>Pipe resonance: %1 Hz</source>
        <translation>Rohrresonanz: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="186"/>
        <source>Port #: %1</source>
        <translation>Anzahl Rohre: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="187"/>
        <source>Fb: %1 Hz</source>
        <translation>Fb: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="198"/>
        <location filename="../../src/model/sealedbox.cpp" line="49"/>
        <source>Volume: %1 L</source>
        <translation>Volumen: %1 L</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="138"/>
        <source>Spl: %1 dB</source>
        <translation>Spl: %1 dB</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="139"/>
        <source>Fs: %1 Hz</source>
        <translation>Fs: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="140"/>
        <source>Qts: %1</source>
        <translation>Qts: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="141"/>
        <source>Vas: %1 L</source>
        <translation>Vas: %1 L</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="142"/>
        <source>Dia: %1 m</source>
        <translation>Durchm.: %1 m</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="143"/>
        <source>Xmax: %1 mm</source>
        <translation>Xmax: %1 mm</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="144"/>
        <source>Z: %1 Ohm</source>
        <translation>Z: %1 Ohm</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="145"/>
        <source>Re: %1 Ohm</source>
        <translation>Re: %1 Ohm</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="146"/>
        <source>Vc: %1</source>
        <translation>Vc: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="319"/>
        <source>changing loudspeaker</source>
        <translation>Lautsprecher wechseln</translation>
    </message>
</context>
<context>
    <name>ScadDialog</name>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="13"/>
        <source>Loudspeaker margin (mm)</source>
        <translation>Rand um den Lautsprecher (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="13"/>
        <source>Wood thick (mm)</source>
        <translation>Holzstärke (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="14"/>
        <source>Saw thick (mm)</source>
        <translation>Sägeblattstärke (mm)</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <location filename="../../src/ui/searchdialog.cpp" line="31"/>
        <source>Loudspeaker parameter</source>
        <translation>Lautsprecherparameter</translation>
    </message>
    <message>
        <location filename="../../src/ui/searchdialog.cpp" line="38"/>
        <source>is between</source>
        <translation>liegt zwischen</translation>
    </message>
    <message>
        <location filename="../../src/ui/searchdialog.cpp" line="42"/>
        <source>and</source>
        <translation>und</translation>
    </message>
</context>
<context>
    <name>SpeakerDialog</name>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="27"/>
        <source>Fs (Hz)</source>
        <translation>Fs (Hz)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="28"/>
        <source>Qts</source>
        <translation>Qts</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="29"/>
        <source>Vas (L)</source>
        <translation>Vas (L)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="30"/>
        <source>Dia cutout (m)</source>
        <translation>Ausschnittdurchmesser (m)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="31"/>
        <source>Z (Ohm)</source>
        <translation>Z (Ohm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="32"/>
        <source>Sd (m²)</source>
        <translation>Sd (m²)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="33"/>
        <source>Re (Ohm)</source>
        <translation>Re (Ohm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="34"/>
        <source>Le (mH)</source>
        <translation>Le (mH)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="35"/>
        <source>Xmax (mm)</source>
        <translation>Xmax (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="36"/>
        <source>Qms</source>
        <translation>Qms</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="37"/>
        <source>Qes</source>
        <translation>Qes</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="38"/>
        <source>Spl (dB)</source>
        <translation>Spl (dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="39"/>
        <source>Pe (W)</source>
        <translation>Pe (W)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="40"/>
        <source>BL (Tm)</source>
        <translation>BL (Tm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="96"/>
        <source>Loudspeaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="110"/>
        <source>speaker vendor name</source>
        <translation>Name des Herstellers</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="113"/>
        <source>speaker name or reference number</source>
        <translation>Modellname oder Typnummer</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="128"/>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="129"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="130"/>
        <source>Voice Coil (#)</source>
        <translation>Schwingspulen (Anzahl)</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="61"/>
        <source>Only this box: sealed, ported or bandpass (default: all three).</source>
        <translation>Nur dieses Gehäuse: sealed, ported oder bandpass (ohne Angabe alle drei).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="61"/>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="63"/>
        <source>Input power in W, instead of the project&apos;s (1 W unless it says otherwise).</source>
        <translation>Eingangsleistung in W statt der des Projekts (1 W, sofern es nichts anderes angibt).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="65"/>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="66"/>
        <source>Output as text (the default) or json.</source>
        <translation>Ausgabe als Text (Vorgabe) oder json.</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="67"/>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="72"/>
        <source>%1 summary PROJECT [--box KIND] [--power W] [--format text|json]</source>
        <translation>%1 summary PROJEKT [--box ART] [--power W] [--format text|json]</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="78"/>
        <source>Prints the figures of the project&apos;s boxes as the window shows them: the response&apos;s -3 dB points in Hz, the volumes in L, the tuning in Hz, and the port in cm with its end correction, pipe resonance in Hz and kept diameter.</source>
        <translation>Gibt die Kennwerte der Gehäuse des Projekts aus, wie das Fenster sie zeigt: die -3-dB-Punkte des Frequenzgangs in Hz, die Volumen in L, die Abstimmung in Hz und das Rohr in cm mit Endkorrektur, Rohrresonanz in Hz und beibehaltenem Durchmesser.</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="86"/>
        <source>The project file (.vnp).</source>
        <translation>Die Projektdatei (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="176"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported or bandpass</source>
        <translation>unbekanntes Gehäuse „%1“; möglich sind: sealed, ported oder bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="182"/>
        <source>unknown format &apos;%1&apos;: choose text or json</source>
        <translation>unbekanntes Format „%1“; möglich sind: text oder json</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="185"/>
        <source>--power: &apos;%1&apos; is not a power in W (a number above 0)</source>
        <translation>--power: „%1“ ist keine Leistung in W (eine Zahl größer als 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="204"/>
        <source>cannot summarise the %1 box of %2: its response cannot be computed; the driver needs Fs, Vas and Qts above 0, and the box its volumes and tuning above 0</source>
        <translation>die Kennwerte des Gehäuses %1 von %2 lassen sich nicht angeben: sein Frequenzgang ist nicht berechenbar; das Chassis braucht Fs, Vas und Qts über 0 und das Gehäuse Volumen und Abstimmung über 0</translation>
    </message>
</context>
<context>
    <name>VentaroCli</name>
    <message>
        <location filename="../../src/app/climain.cpp" line="60"/>
        <source>%1: cannot write the output: %2
</source>
        <translation>%1: die Ausgabe kann nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="34"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="51"/>
        <source>name an action: list, search, show, import or export</source>
        <translation>eine Aktion angeben: list, search, show, import oder export</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="60"/>
        <source>unknown action &apos;%1&apos;: choose list, search, show, import or export</source>
        <translation>unbekannte Aktion „%1“; möglich sind: list, search, show, import oder export</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="22"/>
        <source>name a command: curve, align, summary or db</source>
        <translation>einen Befehl angeben: curve, align, summary oder db</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="44"/>
        <source>unknown command &apos;%1&apos;: choose curve, align, summary or db</source>
        <translation>unbekannter Befehl „%1“; möglich sind: curve, align, summary oder db</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="66"/>
        <source>Usage: %1 COMMAND [options] [arguments]

Loudspeaker enclosure computations from the command line, on Ventaro&apos;s
project files and driver database.

Commands:
  curve     a quantity of a box over frequency: the response, SPL, impedance,
            cone excursion, port air velocity, group delay, maximum SPL or power
  align     size a box by an alignment, as the window&apos;s menu does
  summary   the figures of the boxes: -3 dB points, volumes, tuning, port
  db        the driver database: list, search, show, import, export

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

&apos;%1 COMMAND --help&apos; describes a command. Numbers are written with a point
and 6 significant digits.</source>
        <translation>Aufruf: %1 BEFEHL [Optionen] [Argumente]

Berechnungen von Lautsprechergehäusen auf der Kommandozeile, mit den
Projektdateien und der Chassis-Datenbank von Ventaro.

Befehle:
  curve     eine Größe eines Gehäuses über der Frequenz: Frequenzgang, SPL,
            Impedanz, Membranauslenkung, Luftgeschwindigkeit im Rohr,
            Gruppenlaufzeit, maximaler SPL oder Leistung
  align     ein Gehäuse nach einer Abstimmung dimensionieren, wie im Menü
            des Fensters
  summary   die Kennwerte der Gehäuse: -3-dB-Punkte, Volumen, Abstimmung,
            Rohr
  db        die Chassis-Datenbank: list, search, show, import, export

Optionen:
  -h, --help     Diese Hilfe anzeigen und beenden.
  -v, --version  Die Version anzeigen und beenden.

„%1 BEFEHL --help“ beschreibt einen Befehl. Zahlen werden mit Punkt und
6 signifikanten Stellen geschrieben.</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="89"/>
        <source>Usage: %1 db ACTION [options] [arguments]

The driver database: the user&apos;s, as the window shows it, or the file
--database FILE names.

Actions:
</source>
        <translation>Aufruf: %1 db AKTION [Optionen] [Argumente]

Die Chassis-Datenbank: die des Benutzers, wie sie das Fenster zeigt, oder
die mit --database DATEI angegebene Datei.

Aktionen:
</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="97"/>
        <source>
&apos;%1 db ACTION --help&apos; describes an action.</source>
        <translation>
„%1 db AKTION --help“ beschreibt eine Aktion.</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="105"/>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Mehr dazu mit „%1 --help“.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../src/app/main.cpp" line="53"/>
        <source>Project file to work on.</source>
        <translation>Zu bearbeitende Projektdatei.</translation>
    </message>
</context>
</TS>
