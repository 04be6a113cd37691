<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AlignCommand</name>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="71"/>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="80"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="82"/>
        <source>Bandpass only: the passband ripple parameter, from 0.4 to 0.7 (0.7 is a flat passband, the default).</source>
        <translation>Nur Bandpass: der Welligkeitsparameter des Durchlassbereichs, von 0.4 bis 0.7 (0.7 ergibt einen ebenen Durchlassbereich und ist die Voreinstellung).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="84"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="86"/>
        <source>Bandpass only: the passband gain in dB, from -6 to 6 (default 0).</source>
        <translation>Nur Bandpass: die Verstärkung im Durchlassbereich in dB, von -6 bis 6 (Voreinstellung 0).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="86"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="87"/>
        <source>Also write the aligned project to this file.</source>
        <translation>Das abgestimmte Projekt zusätzlich in diese Datei schreiben.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="88"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="93"/>
        <source>%1 align PROJECT --box KIND --alignment NAME [--ripple VALUE --gain DB] [--out NEW.vnp]</source>
        <translation>%1 align PROJEKT --box ART --alignment NAME [--ripple WERT --gain DB] [--out NEU.vnp]</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="108"/>
        <source>The project file (.vnp).</source>
        <translation>Die Projektdatei (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="118"/>
        <source>the driver&apos;s %1 is %2; it must be above 0</source>
        <translation>der Wert %1 des Chassis beträgt %2; er muss größer als 0 sein</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="121"/>
        <source>the number of drivers must be at least 1</source>
        <translation>die Anzahl der Chassis muss mindestens 1 betragen</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="123"/>
        <source>the Zbinden alignment needs a driver Qts above 0.139, and this driver&apos;s Qts is %1</source>
        <translation>die Zbinden-Abstimmung verlangt ein Chassis mit einem Qts über 0.139, der Qts dieses Chassis beträgt aber %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="127"/>
        <source>with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2</source>
        <translation>bei dieser Welligkeit und Verstärkung muss der Qts des Chassis unter %1 liegen, der Qts dieses Chassis beträgt aber %2</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="131"/>
        <source>a sealed box reaches a total Q of 0.707 only with a driver Qts below 0.707, and this driver&apos;s Qts is %1</source>
        <translation>ein geschlossenes Gehäuse erreicht eine Gesamtgüte von 0.707 nur mit einem Chassis-Qts unter 0.707, der Qts dieses Chassis beträgt aber %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="135"/>
        <source>it gives no usable box for a driver Qts of %1</source>
        <translation>sie ergibt für ein Chassis mit einem Qts von %1 kein brauchbares Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="70"/>
        <source>The box to size: sealed, ported, bandpass or passive.</source>
        <translation>Die zu bemessende Box: sealed, ported, bandpass oder passive.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="74"/>
        <source>The alignment: %1. bessel, legendre, bb4 (Keele &amp; Hoge), sbb4 (Bullock), m4 (Zbinden) and maxflat size the ported box, qtc0707 (total Q 0.707) the sealed box, bandpass the bandpass box, passive-maxflat (the maxflat volume and tuning, reached by the radiators&apos; added mass) the passive-radiator box.</source>
        <translation>Die Abstimmung: %1. bessel, legendre, bb4 (Keele &amp; Hoge), sbb4 (Bullock), m4 (Zbinden) und maxflat bemessen die Bassreflexbox, qtc0707 (Gesamtgüte 0,707) die geschlossene Box, bandpass die Bandpassbox, passive-maxflat (Volumen und Abstimmung von maxflat, erreicht durch die Zusatzmasse der Passivmembranen) die Passivmembran-Box.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="100"/>
        <source>Sizes a box of the project by an alignment, as the window&apos;s menu does, and prints the box: volumes in L, tuning in Hz, the port in cm, the passive radiators&apos; masses in g.</source>
        <translation>Bemisst eine Box des Projekts nach einer Abstimmung, wie das Menü des Fensters, und gibt die Box aus: Volumen in L, Abstimmung in Hz, den Port in cm, die Massen der Passivmembranen in g.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="170"/>
        <source>--box is required: sealed, ported, bandpass or passive</source>
        <translation>--box ist erforderlich: sealed, ported, bandpass oder passive</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="172"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported, bandpass or passive</source>
        <translation>unbekannte Box „%1“: wählen Sie sealed, ported, bandpass oder passive</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="176"/>
        <source>--alignment is required: %1</source>
        <translation>--alignment ist erforderlich: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="184"/>
        <source>unknown alignment &apos;%1&apos;: choose %2</source>
        <translation>unbekannte Abstimmung „%1“; möglich sind: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="186"/>
        <source>the %1 alignment sizes a %2 box, not a %3 one</source>
        <translation>die Abstimmung %1 dimensioniert ein Gehäuse vom Typ %2, keines vom Typ %3</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="194"/>
        <source>--%1 applies to the bandpass alignment only</source>
        <translation>--%1 gilt nur für die Bandpass-Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="200"/>
        <source>--ripple: &apos;%1&apos; is not a ripple parameter from 0.4 to 0.7</source>
        <translation>--ripple: „%1“ ist kein Welligkeitsparameter von 0.4 bis 0.7</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="205"/>
        <source>--gain: &apos;%1&apos; is not a gain in dB from -6 to 6</source>
        <translation>--gain: „%1“ ist keine Verstärkung in dB von -6 bis 6</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="208"/>
        <source>--out needs a file name</source>
        <translation>--out braucht einen Dateinamen</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="228"/>
        <source>the %1 alignment is refused for %2: %3</source>
        <translation>die Abstimmung %1 wird für %2 abgelehnt: %3</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="236"/>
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
        <location filename="../../src/project/boxfield.cpp" line="67"/>
        <source>sealed volume</source>
        <translation>Volumen des geschlossenen Gehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="72"/>
        <source>ported volume</source>
        <translation>Volumen des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="76"/>
        <source>ported tuning frequency</source>
        <translation>Abstimmfrequenz des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="80"/>
        <source>ported quality loss factor</source>
        <translation>Verlustgüte des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="84"/>
        <source>ported port count</source>
        <translation>Anzahl der Bassreflexrohre</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="88"/>
        <source>ported port diameter</source>
        <translation>Rohrdurchmesser des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="92"/>
        <source>ported kept diameter</source>
        <translation>Beibehaltung des Rohrdurchmessers des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="96"/>
        <source>ported port end correction</source>
        <translation>Rohrendkorrektur des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="100"/>
        <source>ported slot port</source>
        <translation>Schlitzkanal des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="105"/>
        <source>ported slot width</source>
        <translation>Schlitzbreite des Bassreflexgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="110"/>
        <source>bandpass sealed volume</source>
        <translation>geschlossenes Volumen des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="114"/>
        <source>bandpass ported volume</source>
        <translation>Reflexvolumen des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="118"/>
        <source>bandpass tuning frequency</source>
        <translation>Abstimmfrequenz des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="123"/>
        <source>bandpass quality loss factor</source>
        <translation>Verlustgüte des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="127"/>
        <source>bandpass port count</source>
        <translation>Anzahl der Bandpassrohre</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="131"/>
        <source>bandpass port diameter</source>
        <translation>Rohrdurchmesser des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="135"/>
        <source>bandpass kept diameter</source>
        <translation>Beibehaltung des Rohrdurchmessers des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="139"/>
        <source>bandpass port end correction</source>
        <translation>Rohrendkorrektur des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="144"/>
        <source>bandpass slot port</source>
        <translation>Schlitzkanal des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="148"/>
        <source>bandpass slot width</source>
        <translation>Schlitzbreite des Bandpasses</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="153"/>
        <source>passive radiator box volume</source>
        <translation>Volumen der Passivmembran-Box</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="158"/>
        <source>passive radiator tuning frequency</source>
        <translation>Abstimmfrequenz der Passivmembran-Box</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="163"/>
        <source>passive radiator quality loss factor</source>
        <translation>Verlustgüte der Passivmembran-Box</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="167"/>
        <source>passive radiator count</source>
        <translation>Anzahl der Passivmembranen</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="176"/>
        <source>passive radiator cone area</source>
        <translation>Membranfläche der Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="180"/>
        <source>passive radiator Vas</source>
        <translation>Vas der Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="184"/>
        <source>passive radiator moving mass</source>
        <translation>bewegte Masse der Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="188"/>
        <source>passive radiator Qms</source>
        <translation>Qms der Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="192"/>
        <source>passive radiator Xmax</source>
        <translation>Xmax der Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="196"/>
        <source>passive radiator cut-out diameter</source>
        <translation>Ausschnittdurchmesser der Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="200"/>
        <source>passive radiator added mass</source>
        <translation>Zusatzmasse der Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="205"/>
        <source>passive radiator added mass limit</source>
        <translation>Höchste Zusatzmasse der Passivmembran</translation>
    </message>
</context>
<context>
    <name>BoxFieldHelp</name>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="24"/>
        <source>Net inner volume of the sealed box, without the volume taken by the driver and the bracing.</source>
        <translation>Netto-Innenvolumen des geschlossenen Gehäuses, ohne das Volumen von Treiber und Versteifungen.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="29"/>
        <source>Net inner volume of the ported box (Vb), without the volume taken by the driver, the ports and the bracing. A change sizes the port again.</source>
        <translation>Netto-Innenvolumen des Bassreflexgehäuses (Vb), ohne das Volumen von Treiber, Rohren und Versteifungen. Eine Änderung bemisst das Rohr neu.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="34"/>
        <source>Tuning frequency of the box and its ports (Fb): below it the port takes over from the cone. A change sizes the port again.</source>
        <translation>Abstimmfrequenz von Gehäuse und Rohren (Fb): darunter übernimmt das Rohr von der Membran. Eine Änderung bemisst das Rohr neu.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="39"/>
        <source>Quality loss factor of the box (Ql): how much the box leaks; lower is leakier. 7 suits most boxes.</source>
        <translation>Verlustgüte des Gehäuses (Ql): wie undicht es ist; kleiner ist undichter. 7 passt für die meisten Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="44"/>
        <source>Number of identical ports; their total area shares the air flow. A change sizes the port again.</source>
        <translation>Anzahl gleicher Rohre; ihre gesamte Fläche teilt sich den Luftstrom. Eine Änderung bemisst das Rohr neu.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="49"/>
        <source>Inner diameter of each round port. The length follows from it; a wider port is longer but its air moves slower.</source>
        <translation>Innendurchmesser jedes runden Rohrs. Die Länge ergibt sich daraus; ein weiteres Rohr ist länger, aber seine Luft bewegt sich langsamer.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="54"/>
        <location filename="../../src/project/boxfieldhelp.cpp" line="104"/>
        <source>When ticked, volume, tuning and port count changes keep this diameter and change the port length only. On or off.</source>
        <translation>Wenn angekreuzt, behalten Änderungen von Volumen, Abstimmung und Rohranzahl diesen Durchmesser und ändern nur die Rohrlänge. Ein oder aus.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="59"/>
        <location filename="../../src/project/boxfieldhelp.cpp" line="109"/>
        <source>How the port&apos;s ends are mounted: a flanged end (flush with a panel) adds more air to the port than a free one, so the port is shorter. One of three choices.</source>
        <translation>Wie die Enden des Rohrs eingebaut sind: ein Ende mit Flansch (bündig mit einer Wand) fügt dem Rohr mehr Luft hinzu als ein freies, das Rohr wird also kürzer. Eine von drei Möglichkeiten.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="65"/>
        <location filename="../../src/project/boxfieldhelp.cpp" line="115"/>
        <source>Use a rectangular slot port instead of round ports. On or off.</source>
        <translation>Einen rechteckigen Schlitz statt runder Rohre verwenden. Ein oder aus.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="69"/>
        <location filename="../../src/project/boxfieldhelp.cpp" line="119"/>
        <source>Width of the slot port; its height follows from the port area.</source>
        <translation>Breite des Schlitzes; seine Höhe ergibt sich aus der Rohrfläche.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="73"/>
        <source>Net inner volume of the bandpass box&apos;s closed chamber, behind the driver.</source>
        <translation>Netto-Innenvolumen der geschlossenen Kammer des Bandpassgehäuses, hinter dem Treiber.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="78"/>
        <source>Net inner volume of the bandpass box&apos;s ported chamber, in front of the driver; the only way out for the sound is its port. A change sizes the port again.</source>
        <translation>Netto-Innenvolumen der Kammer mit Rohr des Bandpassgehäuses, vor dem Treiber; der Schall tritt nur durch ihr Rohr aus. Eine Änderung bemisst das Rohr neu.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="84"/>
        <source>Tuning frequency of the ported chamber and its ports, near the middle of the passband. A change sizes the port again.</source>
        <translation>Abstimmfrequenz der Kammer mit Rohr und ihrer Rohre, nahe der Mitte des Durchlassbereichs. Eine Änderung bemisst das Rohr neu.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="89"/>
        <source>Quality loss factor of the bandpass box (Ql): how much it leaks; lower is leakier. 1000 or more stands for a box that does not leak at all.</source>
        <translation>Verlustgüte des Bandpassgehäuses (Ql): wie undicht es ist; kleiner ist undichter. 1000 oder mehr steht für ein völlig dichtes Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="94"/>
        <source>Number of identical ports of the ported chamber. A change sizes the port again.</source>
        <translation>Anzahl gleicher Rohre der Kammer mit Rohr. Eine Änderung bemisst das Rohr neu.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="99"/>
        <source>Inner diameter of each round port of the ported chamber. The length follows from it.</source>
        <translation>Innendurchmesser jedes runden Rohrs der Kammer mit Rohr. Die Länge ergibt sich daraus.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="123"/>
        <source>Net inner volume of the passive-radiator box. A change gives the radiators the added mass that keeps the tuning.</source>
        <translation>Netto-Innenvolumen der Passivmembran-Box. Eine Änderung gibt den Passivmembranen die Zusatzmasse, die die Abstimmung hält.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="128"/>
        <source>Tuning frequency the radiators are sized for (Fb). A change gives them the added mass that reaches it.</source>
        <translation>Abstimmfrequenz, für die die Passivmembranen ausgelegt sind (Fb). Eine Änderung gibt ihnen die Zusatzmasse, die sie erreicht.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="133"/>
        <source>Quality loss factor of the box (Ql) at its tuning: how much it leaks; lower is leakier.</source>
        <translation>Verlustgüte der Box (Ql) bei ihrer Abstimmung: wie stark sie leckt; niedriger ist undichter.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="138"/>
        <source>Number of identical passive radiators; they move together as one.</source>
        <translation>Anzahl gleicher Passivmembranen; sie bewegen sich gemeinsam wie eine.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="142"/>
        <source>Effective cone area of one passive radiator (Sd).</source>
        <translation>Wirksame Membranfläche einer Passivmembran (Sd).</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="145"/>
        <source>Air volume as stiff as one radiator&apos;s suspension (Vas).</source>
        <translation>Luftvolumen mit der Steifigkeit der Aufhängung einer Passivmembran (Vas).</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="148"/>
        <source>Moving mass of one radiator as published, without added mass (Mms).</source>
        <translation>Bewegte Masse einer Passivmembran laut Datenblatt, ohne Zusatzmasse (Mms).</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="152"/>
        <source>Mechanical quality factor of one radiator (Qms): higher is a deeper notch.</source>
        <translation>Mechanische Güte einer Passivmembran (Qms): höher ergibt einen tieferen Einbruch.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="157"/>
        <source>Largest excursion of one radiator, one way (Xmax); the maximum power keeps within it.</source>
        <translation>Größte Auslenkung einer Passivmembran in eine Richtung (Xmax); die Höchstleistung bleibt darin.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="162"/>
        <source>Diameter of the hole one radiator needs in the back panel.</source>
        <translation>Durchmesser des Ausschnitts, den eine Passivmembran in der Rückwand braucht.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="166"/>
        <source>Mass added to each radiator. Typing it sets the tuning it gives; negative means the radiators are too heavy already.</source>
        <translation>Zusatzmasse je Passivmembran. Eine Eingabe setzt die Abstimmung, die sie ergibt; negativ heißt, die Passivmembranen sind schon zu schwer.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="171"/>
        <source>Most mass each radiator takes, as its maker says; 0 for no limit. More added mass is warned about.</source>
        <translation>Höchste Masse, die jede Passivmembran laut Hersteller verträgt; 0 für keine Grenze. Mehr Zusatzmasse wird gemeldet.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="203"/>
        <source>No unit. Typical: %1 to %2.</source>
        <translation>Ohne Einheit. Üblich: %1 bis %2.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="205"/>
        <source>Unit: %1. Typical: %2 to %3 %1.</source>
        <translation>Einheit: %1. Üblich: %2 bis %3 %1.</translation>
    </message>
</context>
<context>
    <name>BuildCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="112"/>
        <source>Change how the box is built</source>
        <translation>Bauweise des Gehäuses ändern</translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="77"/>
        <source>The thickness of the boards the box is built from</source>
        <translation>Die Stärke der Platten, aus denen das Gehäuse gebaut wird</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="80"/>
        <source>Golden ratio (0.618 : 1 : 1.618)</source>
        <translation>Goldener Schnitt (0,618 : 1 : 1,618)</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="81"/>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="82"/>
        <source>1 : 1.26 : 1.59</source>
        <translation>1 : 1,26 : 1,59</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="83"/>
        <source>Custom width : height : depth</source>
        <translation>Eigenes Breite : Höhe : Tiefe</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="84"/>
        <source>The proportions of the inside; the presets stand with the depth the least and the height the most</source>
        <translation>Die Proportionen des Innenraums; die Vorgaben stehen mit der kleinsten Tiefe und der größten Höhe</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="88"/>
        <source>W:H:D</source>
        <translation>B:H:T</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="89"/>
        <source>Width : height : depth of a custom shape, three numbers above 0</source>
        <translation>Breite : Höhe : Tiefe einer eigenen Form, drei Zahlen über 0</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="91"/>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="93"/>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="104"/>
        <source>The share of the gross internal volume that the bracing takes</source>
        <translation>Der Anteil des inneren Bruttovolumens, den die Versteifungen einnehmen</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="106"/>
        <source>Bracing</source>
        <translation>Versteifung</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="107"/>
        <source>Bracing, sealed chamber</source>
        <translation>Versteifung, geschlossene Kammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="108"/>
        <source>Bracing, ported chamber</source>
        <translation>Versteifung, Bassreflexkammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="118"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="119"/>
        <source>The diameter of the hole each driver needs, kept with the design; 0 estimates it from the cone area</source>
        <translation>Der Durchmesser des Lochs, das jeder Treiber braucht, im Entwurf gespeichert; 0 schätzt ihn aus der Membranfläche</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="123"/>
        <source>Driver cut-out</source>
        <translation>Treiberausschnitt</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="132"/>
        <source>Fixed inside (W, H, D)</source>
        <translation>Feste Innenmaße (B, H, T)</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="133"/>
        <source>Inside (W, H, D)</source>
        <translation>Innen (B, H, T)</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="136"/>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="137"/>
        <source>An inner dimension the box must have; the shape gives the others</source>
        <translation>Ein Innenmaß, das das Gehäuse haben muss; die Form ergibt die anderen</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="147"/>
        <source>The inside of the whole box</source>
        <translation>Das Innere des ganzen Gehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="148"/>
        <source>A typed inner dimension gives the box a new net volume; the shape and the fixed dimensions stay</source>
        <translation>Ein eingegebenes Innenmaß gibt dem Gehäuse ein neues Nettovolumen; Form und feste Maße bleiben</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Panel</source>
        <translation>Platte</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="174"/>
        <source>The panels of a butt-jointed box: top and bottom over the whole box, the sides between them, front, back and divider inside</source>
        <translation>Die Platten eines stumpf gestoßenen Gehäuses: Deckel und Boden über das ganze Gehäuse, die Seiten dazwischen, Front, Rückwand und Trennwand innen</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="263"/>
        <source>estimated from Sd</source>
        <translation>aus Sd geschätzt</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="275"/>
        <source>sealed chamber</source>
        <translation>geschlossene Kammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="275"/>
        <source>ported chamber</source>
        <translation>Bassreflexkammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="280"/>
        <source>unknown, counted as 0</source>
        <translation>unbekannt, als 0 gezählt</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="282"/>
        <source>Net %1, gross %2: drivers %3, ports %4, bracing %5</source>
        <translation>Netto %1, brutto %2: Treiber %3, Ports %4, Versteifung %5</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="287"/>
        <source>inside %1</source>
        <translation>innen %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="290"/>
        <source>Outside %1 (W × H × D)</source>
        <translation>Außen %1 (B × H × T)</translation>
    </message>
</context>
<context>
    <name>BuildSummary</name>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="87"/>
        <source>The panels&apos; thickness in cm for every chamber, instead of the project&apos;s (1.8 cm unless it says otherwise).</source>
        <translation>Die Plattenstärke in cm für jede Kammer, statt der des Projekts (1,8 cm, sofern es nichts anderes angibt).</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="89"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="91"/>
        <source>The inside&apos;s proportions for every chamber: cube, golden (0.618:1:1.618), 1.26 (1:1.26:1.59) or a ratio W:H:D, instead of the project&apos;s.</source>
        <translation>Die Innenproportionen für jede Kammer: cube, golden (0.618:1:1.618), 1.26 (1:1.26:1.59) oder ein Verhältnis B:H:T als W:H:D, statt der des Projekts.</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="94"/>
        <source>shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="104"/>
        <source>wall &apos;%1&apos; is not a thickness from %2 to %3 cm</source>
        <translation>Wand &apos;%1&apos; ist keine Stärke von %2 bis %3 cm</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="114"/>
        <source>unknown shape &apos;%1&apos;: choose cube, golden, 1.26 or three numbers W:H:D above 0</source>
        <translation>unbekannte Form &apos;%1&apos;: wählen Sie cube, golden, 1.26 oder drei Zahlen W:H:D über 0</translation>
    </message>
</context>
<context>
    <name>ChainDialog</name>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="53"/>
        <source>Signal chain and wiring: %1 box</source>
        <translation>Signalkette und Verdrahtung: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="57"/>
        <source>Signal chain, applied in this order</source>
        <translation>Signalkette, in dieser Reihenfolge angewandt</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="63"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="65"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="67"/>
        <source>&amp;Up</source>
        <translation>&amp;Auf</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="69"/>
        <source>&amp;Down</source>
        <translation>A&amp;b</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="81"/>
        <source>Amplifier and drivers (all tabs)</source>
        <translation>Verstärker und Treiber (alle Reiter)</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="86"/>
        <source>The amplifier&apos;s output resistance and the cable&apos;s, in series with the drivers.</source>
        <translation>Der Ausgangswiderstand des Verstärkers und der des Kabels, in Serie zu den Treibern.</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="88"/>
        <source>Series resistance:</source>
        <translation>Serienwiderstand:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="90"/>
        <source>All in parallel</source>
        <translation>Alle parallel</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="90"/>
        <source>All in series</source>
        <translation>Alle in Serie</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="90"/>
        <source>Series-parallel groups</source>
        <translation>Serien-Parallel-Gruppen</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="91"/>
        <source>Wiring:</source>
        <translation>Verdrahtung:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="96"/>
        <source>Drivers in series per group:</source>
        <translation>Treiber in Serie je Gruppe:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="97"/>
        <source>In parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="97"/>
        <source>In series</source>
        <translation>In Serie</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="98"/>
        <source>How the voice coils of a dual voice coil driver are joined; the driver&apos;s Re, Le and Bl are taken as those of its coils in parallel.</source>
        <translation>Wie die Schwingspulen eines Treibers mit Doppelschwingspule verbunden sind; Re, Le und Bl des Treibers gelten für seine Spulen parallel.</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="100"/>
        <source>Voice coils:</source>
        <translation>Schwingspulen:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="102"/>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="102"/>
        <source>Isobaric, compound</source>
        <translation>Isobarisch, Compound</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="103"/>
        <source>Isobaric, clamshell</source>
        <translation>Isobarisch, Clamshell</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="103"/>
        <source>Isobaric, push-pull</source>
        <translation>Isobarisch, Push-Pull</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="104"/>
        <source>An isobaric pair acts as one driver of the same Sd, Fs and Qts with half the Vas and twice the moving mass.</source>
        <translation>Ein isobarisches Paar wirkt wie ein Treiber mit gleichem Sd, Fs und Qts, halbem Vas und doppelter bewegter Masse.</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="106"/>
        <source>Mounting:</source>
        <translation>Montage:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="137"/>
        <source>High pass</source>
        <translation>Hochpass</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="137"/>
        <source>Low pass</source>
        <translation>Tiefpass</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="137"/>
        <source>Linkwitz transform</source>
        <translation>Linkwitz-Transformation</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="138"/>
        <source>Peaking EQ</source>
        <translation>Glockenfilter</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="138"/>
        <source>Room gain</source>
        <translation>Raumverstärkung</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="139"/>
        <source>Stage:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="141"/>
        <source>Butterworth</source>
        <translation>Butterworth</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="141"/>
        <source>Linkwitz-Riley</source>
        <translation>Linkwitz-Riley</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="141"/>
        <source>Bessel</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="142"/>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="146"/>
        <source>Order:</source>
        <translation>Ordnung:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="156"/>
        <source>Target fp:</source>
        <translation>Ziel fp:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="160"/>
        <source>Target Qp:</source>
        <translation>Ziel Qp:</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/chaindialog.cpp" line="212"/>
        <source>Groups of %1 in series do not divide %n driver(s) evenly.</source>
        <translation>
            <numerusform>Gruppen zu %1 in Serie teilen %n Treiber nicht gleichmäßig auf.</numerusform>
            <numerusform>Gruppen zu %1 in Serie teilen %n Treiber nicht gleichmäßig auf.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="217"/>
        <source>Isobaric pairs need an even number of drivers.</source>
        <translation>Isobarische Paare brauchen eine gerade Zahl von Treibern.</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="261"/>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="262"/>
        <source>Driver f0:</source>
        <translation>Treiber f0:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="263"/>
        <source>Centre:</source>
        <translation>Mitte:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="264"/>
        <source>Corner:</source>
        <translation>Eckfrequenz:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="265"/>
        <source>Driver Q0:</source>
        <translation>Treiber Q0:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="265"/>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="266"/>
        <source>Largest gain:</source>
        <translation>Größte Verstärkung:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="266"/>
        <source>Gain:</source>
        <translation>Verstärkung:</translation>
    </message>
</context>
<context>
    <name>ChainPanel</name>
    <message>
        <location filename="../../src/ui/chainpanel.cpp" line="20"/>
        <source>Chain…</source>
        <translation>Kette…</translation>
    </message>
    <message>
        <location filename="../../src/ui/chainpanel.cpp" line="22"/>
        <source>The filters, equalisation and room gain in front of the amplifier, and how the drivers are wired</source>
        <translation>Die Filter, die Entzerrung und die Raumverstärkung vor dem Verstärker, und wie die Treiber verdrahtet sind</translation>
    </message>
    <message>
        <location filename="../../src/ui/chainpanel.cpp" line="39"/>
        <source>boost %1 dB at %2 Hz: %3 W from the amplifier</source>
        <translation>Anhebung %1 dB bei %2 Hz: %3 W vom Verstärker</translation>
    </message>
    <message>
        <location filename="../../src/ui/chainpanel.cpp" line="52"/>
        <source>No chain</source>
        <translation>Keine Kette</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/chainpanel.cpp" line="52"/>
        <source>%n stage(s)</source>
        <translation>
            <numerusform>%n Stufe</numerusform>
            <numerusform>%n Stufen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliCommand</name>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="20"/>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="26"/>
        <source>Lengths, volumes and speeds in metric units (L, cm, mm, m/s; the default) or in imperial units (ft3, in, ft/s).</source>
        <translation>Längen, Volumen und Geschwindigkeiten in metrischen Einheiten (L, cm, mm, m/s; Vorgabe) oder in imperialen Einheiten (ft3, in, ft/s).</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="28"/>
        <source>system</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="36"/>
        <source>unknown unit system &apos;%1&apos;: choose metric or imperial</source>
        <translation>unbekanntes Einheitensystem &apos;%1&apos;: metric oder imperial wählen</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="115"/>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Mehr dazu mit „%1 %2 --help“.</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="128"/>
        <source>--power: &apos;%1&apos; is not a power in W (a number above 0)</source>
        <translation>--power: „%1“ ist keine Leistung in W (eine Zahl größer als 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="135"/>
        <source>--port-velocity-limit: &apos;%1&apos; is not a velocity in m/s from %2 to %3</source>
        <translation>--port-velocity-limit: &apos;%1&apos; ist keine Geschwindigkeit in m/s von %2 bis %3</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="147"/>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="151"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="164"/>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="171"/>
        <source>not a project: %1</source>
        <translation>kein Projekt: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="173"/>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="175"/>
        <source>the project would be too large to open again (%1)</source>
        <translation>das Projekt wäre zu groß, um es wieder zu öffnen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="187"/>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="191"/>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="193"/>
        <source>%1 is a FIFO (named pipe), not a regular file</source>
        <translation>%1 ist ein FIFO (benannte Pipe), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="195"/>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="198"/>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="204"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="206"/>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="208"/>
        <source>no permission to write in the folder %1</source>
        <translation>keine Berechtigung, im Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="210"/>
        <source>no permission to read %1</source>
        <translation>keine Berechtigung, %1 zu lesen</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="212"/>
        <source>the folder %1 is on a read-only file system</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="214"/>
        <source>no space left on the disk of %1</source>
        <translation>kein Platz mehr auf dem Datenträger von %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="216"/>
        <source>%1 would be larger than the file size limit allows (%2)</source>
        <translation>%1 wäre größer, als die Dateigrößenbegrenzung erlaubt (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="229"/>
        <source>cannot open the project %1: %2</source>
        <translation>das Projekt %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="15"/>
        <source>order</source>
        <translation>Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="17"/>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="19"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="21"/>
        <source>gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="23"/>
        <source>F0</source>
        <translation>F0</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="25"/>
        <source>Q0</source>
        <translation>Q0</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="27"/>
        <source>FP</source>
        <translation>FP</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="29"/>
        <source>QP</source>
        <translation>QP</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="41"/>
        <source>a Linkwitz-Riley filter has order 2, 4 or 8</source>
        <translation>ein Linkwitz-Riley-Filter hat die Ordnung 2, 4 oder 8</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="43"/>
        <source>a Bessel filter has order 2</source>
        <translation>ein Bessel-Filter hat die Ordnung 2</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="44"/>
        <source>a Butterworth filter has an order from 1 to 8</source>
        <translation>ein Butterworth-Filter hat eine Ordnung von 1 bis 8</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="46"/>
        <source>a frequency must be above 0 and at most %1 Hz</source>
        <translation>eine Frequenz muss über 0 und höchstens %1 Hz sein</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="49"/>
        <source>a Q must be above 0 and at most %1</source>
        <translation>ein Q muss über 0 und höchstens %1 sein</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="53"/>
        <source>the room&apos;s gain must be from 0 to %1 dB</source>
        <translation>die Raumverstärkung muss zwischen 0 und %1 dB liegen</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="55"/>
        <source>the gain must be from -%1 to %1 dB</source>
        <translation>die Verstärkung muss zwischen -%1 und %1 dB liegen</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="70"/>
        <source>&apos;%1&apos; is no stage type: use hp, lp, lt, peq or room</source>
        <translation>&apos;%1&apos; ist keine Stufenart: hp, lp, lt, peq oder room verwenden</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="74"/>
        <source>this stage takes %1 fields separated by &apos;:&apos;</source>
        <translation>diese Stufe nimmt %1 durch &apos;:&apos; getrennte Felder</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="77"/>
        <source>&apos;%1&apos; is no filter: use butterworth, linkwitz-riley or bessel</source>
        <translation>&apos;%1&apos; ist kein Filter: butterworth, linkwitz-riley oder bessel verwenden</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="81"/>
        <source>the %1 &apos;%2&apos; is not a number</source>
        <translation>%1 &apos;%2&apos; ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="97"/>
        <source>--filter &apos;%1&apos;: %2</source>
        <translation>--filter &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="104"/>
        <source>A stage after the project&apos;s own chain; repeat for more, in order. %1</source>
        <translation>Eine Stufe nach der eigenen Kette des Projekts; für weitere wiederholen, in dieser Reihenfolge. %1</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="106"/>
        <source>stage</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="107"/>
        <source>Leave out the project&apos;s own chain.</source>
        <translation>Die eigene Kette des Projekts weglassen.</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="109"/>
        <source>How the drivers are wired: parallel, series, or SxP (S in series, P such groups in parallel, S*P drivers).</source>
        <translation>Wie die Treiber verdrahtet sind: parallel, series oder SxP (S in Serie, P solche Gruppen parallel, S*P Treiber).</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="111"/>
        <source>wiring</source>
        <translation>Verdrahtung</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="113"/>
        <source>Mount the drivers in isobaric pairs (an even number of them).</source>
        <translation>Die Treiber in isobarischen Paaren montieren (eine gerade Zahl davon).</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="115"/>
        <source>The amplifier&apos;s output resistance and the cable&apos;s, in ohms.</source>
        <translation>Der Ausgangswiderstand des Verstärkers und der des Kabels, in Ohm.</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="116"/>
        <source>ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="132"/>
        <source>STAGE is hp:butterworth:ORDER:HZ (orders 1 to 8), hp:linkwitz-riley:ORDER:HZ (2, 4, 8), hp:bessel:2:HZ, the same with lp: for a low pass, lt:F0:Q0:FP:QP (a Linkwitz transform), peq:HZ:Q:DB (a peaking EQ) or room:HZ:DB (room gain).</source>
        <translation>STAGE ist hp:butterworth:ORDER:HZ (Ordnungen 1 bis 8), hp:linkwitz-riley:ORDER:HZ (2, 4, 8), hp:bessel:2:HZ, dasselbe mit lp: für einen Tiefpass, lt:F0:Q0:FP:QP (eine Linkwitz-Transformation), peq:HZ:Q:DB (ein Glockenfilter) oder room:HZ:DB (Raumverstärkung).</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="151"/>
        <source>--filter: at most %1 stages</source>
        <translation>--filter: höchstens %1 Stufen</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="156"/>
        <source>--wiring &apos;%1&apos;: use parallel, series or SxP such as 2x2</source>
        <translation>--wiring &apos;%1&apos;: parallel, series oder SxP wie 2x2 verwenden</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="164"/>
        <source>--series-resistance &apos;%1&apos;: a resistance from 0 to %2 ohms</source>
        <translation>--series-resistance &apos;%1&apos;: ein Widerstand von 0 bis %2 Ohm</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="178"/>
        <source>--filter: at most %1 stages with the project&apos;s</source>
        <translation>--filter: höchstens %1 Stufen mit denen des Projekts</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="186"/>
        <source>--wiring %1x%2 is for %3 drivers; the project has %4</source>
        <translation>--wiring %1x%2 ist für %3 Treiber; das Projekt hat %4</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="198"/>
        <source>--isobaric needs an even number of drivers; the project has %1</source>
        <translation>--isobaric braucht eine gerade Zahl von Treibern; das Projekt hat %1</translation>
    </message>
</context>
<context>
    <name>CurveCommand</name>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="38"/>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="38"/>
        <source>The box to analyse: sealed, ported, bandpass or passive.</source>
        <translation>Die zu berechnende Box: sealed, ported, bandpass oder passive.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="40"/>
        <source>What to compute: %1.</source>
        <translation>Die zu berechnende Größe: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="41"/>
        <location filename="../../src/app/curvecommand.cpp" line="70"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="43"/>
        <source>Input power in W, instead of the project&apos;s (1 W unless it says otherwise).</source>
        <translation>Eingangsleistung in W statt der des Projekts (1 W, sofern es nichts anderes angibt).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="45"/>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="47"/>
        <source>Comma-separated frequencies in Hz, instead of the window&apos;s 201 points from 10 Hz to 1 kHz.</source>
        <translation>Durch Kommas getrennte Frequenzen in Hz statt der 201 Punkte des Fensters von 10 Hz bis 1 kHz.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="49"/>
        <location filename="../../src/app/curvecommand.cpp" line="60"/>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="51"/>
        <source>The port air velocity limit in m/s peak, instead of the project&apos;s (17 m/s unless it says otherwise).</source>
        <translation>Die Grenze der Luftgeschwindigkeit im Rohr in m/s Spitze, statt der des Projekts (17 m/s, sofern es nichts anderes angibt).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="53"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="55"/>
        <source>The maximum power and SPL of a vented box keep the port&apos;s air velocity within the limit too, as when the project asks for it.</source>
        <translation>Maximale Leistung und maximaler Schalldruck eines Gehäuses mit Rohr halten auch die Luftgeschwindigkeit im Rohr unter der Grenze, wie wenn das Projekt es verlangt.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="66"/>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="68"/>
        <source>A design kept for comparison in the project, by its name, instead of the project&apos;s own: its box, driver, driver count and input power.</source>
        <translation>Ein im Projekt zum Vergleich behaltener Entwurf, nach seinem Namen, statt des eigenen Entwurfs des Projekts: sein Gehäuse, Lautsprecher, die Zahl der Lautsprecher und die Eingangsleistung.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="72"/>
        <source>The relative response with the box&apos;s signal chain (its filters and equalisers, and room gain), as the window&apos;s &quot;With chain&quot; shows it; the other quantities always include the chain.</source>
        <translation>Der relative Frequenzgang mit der Signalkette des Gehäuses (ihren Filtern und Entzerrern und der Raumverstärkung), wie ihn „Mit Kette“ im Fenster zeigt; die anderen Größen enthalten die Kette immer.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="58"/>
        <source>Comma-separated times in ms for the step and impulse responses, instead of 401 points from 0 to a length that shows the decay.</source>
        <translation>Kommagetrennte Zeiten in ms für die Sprung- und Impulsantwort, statt 401 Punkten von 0 bis zu einer Länge, die das Abklingen zeigt.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="62"/>
        <source>Output as text (the default), csv or json; or as an FRD file (quantity spl: frequency, dB, phase) or a ZMA file (quantity impedance: frequency, ohm, phase) for crossover tools, by default on 48 points per octave from 10 Hz to 20 kHz.</source>
        <translation>Ausgabe als Text (Vorgabe), csv oder json; oder als FRD-Datei (Größe spl: Frequenz, dB, Phase) oder ZMA-Datei (Größe impedance: Frequenz, Ohm, Phase) für Frequenzweichenprogramme, vorgegeben mit 48 Punkten pro Oktave von 10 Hz bis 20 kHz.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="79"/>
        <source>%1 curve PROJECT (--box KIND | --kept NAME) --quantity NAME [--power W] [--freq F1,F2,...] [--time T1,T2,...] [--port-velocity-limit M/S] [--limit-port-velocity] [--with-chain] [--format text|csv|json|frd|zma]</source>
        <translation>%1 curve PROJEKT (--box ART | --kept NAME) --quantity NAME [--power W] [--freq F1,F2,...] [--time T1,T2,...] [--port-velocity-limit M/S] [--limit-port-velocity] [--with-chain] [--format text|csv|json|frd|zma]</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="88"/>
        <source>Prints one quantity of a box of the project over frequency: one line per frequency, the frequency in Hz and the value, in text form. The excursion is in mm and the port air velocity in m/s, or in in and ft/s with --units imperial. With --kept the curve is that of a design kept for comparison, at its own input power unless --power says otherwise. The step and impulse responses are printed over time instead: the time in ms and the pressure in Pa at 1 m after the amplifier&apos;s voltage steps to that of the input power, or its rate in Pa/ms.</source>
        <translation>Gibt eine Größe eines Gehäuses des Projekts über der Frequenz aus: eine Zeile je Frequenz, die Frequenz in Hz und der Wert, in Textform. Der Hub ist in mm und die Luftgeschwindigkeit im Port in m/s, oder in in und ft/s mit --units imperial. Mit --kept ist die Kurve die eines zum Vergleich behaltenen Entwurfs, bei seiner eigenen Eingangsleistung, sofern --power nichts anderes sagt. Die Sprung- und Impulsantwort werden stattdessen über der Zeit ausgegeben: die Zeit in ms und der Schalldruck in Pa in 1 m, nachdem die Spannung des Verstärkers auf die der Eingangsleistung springt, oder seine Änderungsrate in Pa/ms.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="104"/>
        <source>The project file (.vnp).</source>
        <translation>Die Projektdatei (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="119"/>
        <source>the design has fewer than one driver</source>
        <translation>der Entwurf hat weniger als ein Chassis</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="121"/>
        <source>the driver has no resonance frequency Fs</source>
        <translation>das Chassis hat keine Resonanzfrequenz Fs</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="123"/>
        <source>the driver has no equivalent volume Vas</source>
        <translation>das Chassis hat kein Äquivalenzvolumen Vas</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="125"/>
        <source>the driver has no total Q (Qts)</source>
        <translation>das Chassis hat keine Gesamtgüte (Qts)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="127"/>
        <source>the driver has no cone area Sd</source>
        <translation>das Chassis hat keine Membranfläche Sd</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="129"/>
        <source>the driver has no voice coil resistance Re</source>
        <translation>das Chassis hat keinen Gleichstromwiderstand Re der Schwingspule</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="131"/>
        <source>the driver has neither a force factor Bl nor an electrical Q (Qes)</source>
        <translation>das Chassis hat weder einen Antriebsfaktor Bl noch eine elektrische Güte (Qes)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="133"/>
        <source>the driver has no mechanical Q (Qms), nor a Qts and Qes to work it out from</source>
        <translation>das Chassis hat keine mechanische Güte (Qms) und auch keine Qts und Qes, aus denen sie sich berechnen ließe</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="136"/>
        <source>the driver has no maximum excursion Xmax</source>
        <translation>das Chassis hat keinen maximalen Hub Xmax</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="138"/>
        <source>the driver has no power handling Pe</source>
        <translation>das Chassis hat keine Belastbarkeit Pe</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="140"/>
        <source>a chamber of the box has no volume</source>
        <translation>eine Kammer des Gehäuses hat kein Volumen</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="142"/>
        <source>the box has no tuning frequency</source>
        <translation>das Gehäuse hat keine Abstimmfrequenz</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="144"/>
        <source>the box&apos;s loss factor QL is not above 0</source>
        <translation>die Verlustgüte QL des Gehäuses ist nicht größer als 0</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="146"/>
        <source>a sealed box has no port</source>
        <translation>ein geschlossenes Gehäuse hat kein Bassreflexrohr</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="148"/>
        <source>the port has no area (no diameter, or a slot without width)</source>
        <translation>das Rohr hat keine Fläche (kein Durchmesser, oder ein Schlitz ohne Breite)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="150"/>
        <source>the input power is not above 0</source>
        <translation>die Eingangsleistung ist nicht größer als 0</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="152"/>
        <source>the series-parallel groups do not divide the drivers evenly</source>
        <translation>die Serien-Parallel-Gruppen teilen die Treiber nicht gleichmäßig auf</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="154"/>
        <source>isobaric pairs need an even number of drivers</source>
        <translation>isobarische Paare brauchen eine gerade Zahl von Treibern</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="156"/>
        <source>the box has no passive radiators, or they lack Sd, Vas, Mms or Qms</source>
        <translation>die Box hat keine Passivmembranen, oder ihnen fehlen Sd, Vas, Mms oder Qms</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="186"/>
        <source>--freq: &apos;%1&apos; is not a frequency in Hz (a number above 0)</source>
        <translation>--freq: „%1“ ist keine Frequenz in Hz (eine Zahl größer als 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="194"/>
        <source>--time: &apos;%1&apos; is not a time in ms (a number not below 0)</source>
        <translation>--time: „%1“ ist keine Zeit in ms (eine Zahl nicht unter 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="206"/>
        <source>--box is required: sealed, ported, bandpass or passive</source>
        <translation>--box ist erforderlich: sealed, ported, bandpass oder passive</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="208"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported, bandpass or passive</source>
        <translation>unbekannte Box „%1“: wählen Sie sealed, ported, bandpass oder passive</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="236"/>
        <source>unknown format &apos;%1&apos;: choose text, csv, json, frd or zma</source>
        <translation>unbekanntes Format „%1“: text, csv, json, frd oder zma wählen</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="238"/>
        <source>--format frd holds the quantity spl, not &apos;%1&apos;</source>
        <translation>--format frd enthält die Größe spl, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="241"/>
        <source>--format zma holds the quantity impedance, not &apos;%1&apos;</source>
        <translation>--format zma enthält die Größe impedance, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="244"/>
        <source>--quantity %1 is over time: use --time, not --freq</source>
        <translation>--quantity %1 verläuft über der Zeit: --time verwenden, nicht --freq</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="247"/>
        <source>--time is for the step and impulse responses, not &apos;%1&apos;</source>
        <translation>--time gilt für die Sprung- und Impulsantwort, nicht für „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="214"/>
        <source>--quantity is required: %1</source>
        <translation>--quantity ist erforderlich: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="222"/>
        <source>unknown quantity &apos;%1&apos;: choose %2</source>
        <translation>unbekannte Größe „%1“; möglich sind: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="281"/>
        <source>%1 keeps no design named &apos;%2&apos;</source>
        <translation>%1 enthält keinen behaltenen Entwurf namens „%2“</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="283"/>
        <source>%1 keeps several designs named &apos;%2&apos;; rename them in the window</source>
        <translation>%1 enthält mehrere behaltene Entwürfe namens „%2“; benennen Sie sie im Fenster um</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="287"/>
        <source>&apos;%1&apos; in %2 is a curve imported from a file, not a design</source>
        <translation>„%1“ in %2 ist eine aus einer Datei importierte Kurve, kein Entwurf</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="290"/>
        <source>the kept design &apos;%1&apos; is a %2 box, not a %3 box</source>
        <translation>der behaltene Entwurf „%1“ ist ein %2-Gehäuse, kein %3-Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="311"/>
        <source>cannot compute %1 for the kept design &apos;%2&apos; of %3: %4</source>
        <translation>%1 kann für den behaltenen Entwurf „%2“ von %3 nicht berechnet werden: %4</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="313"/>
        <source>cannot compute %1 for the %2 box of %3: %4</source>
        <translation>%1 lässt sich für das Gehäuse %2 aus %3 nicht berechnen: %4</translation>
    </message>
</context>
<context>
    <name>CurveFileDialog</name>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="18"/>
        <source>Export for a Crossover Tool</source>
        <translation>Export für ein Frequenzweichenprogramm</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="23"/>
        <source>How many frequencies per octave the file lists, from 10 Hz to 20 kHz</source>
        <translation>Wie viele Frequenzen pro Oktave die Datei enthält, von 10 Hz bis 20 kHz</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="25"/>
        <source>Points per octave:</source>
        <translation>Punkte pro Oktave:</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="28"/>
        <source>Import Curve</source>
        <translation>Kurve importieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="31"/>
        <source>Frequency response (FRD): dB</source>
        <translation>Frequenzgang (FRD): dB</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="32"/>
        <source>Impedance (ZMA): ohm</source>
        <translation>Impedanz (ZMA): Ohm</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="33"/>
        <source>The file holds:</source>
        <translation>Die Datei enthält:</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="39"/>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="40"/>
        <source>Shifts the curve by this level: a measurement at another distance or voltage laid over the simulation</source>
        <translation>Verschiebt die Kurve um diesen Pegel: eine Messung in anderem Abstand oder bei anderer Spannung über der Simulation</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="42"/>
        <source>Level offset:</source>
        <translation>Pegelversatz:</translation>
    </message>
</context>
<context>
    <name>CutoutCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="125"/>
        <source>Change driver cut-out</source>
        <translation>Treiberausschnitt ändern</translation>
    </message>
</context>
<context>
    <name>DatabaseCommand</name>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="81"/>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="83"/>
        <source>larger than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="86"/>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="88"/>
        <source>no first line naming the vendor and model columns</source>
        <translation>keine erste Zeile, die die Spalten für Hersteller und Modell benennt</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="90"/>
        <source>the column %1 is named twice</source>
        <translation>die Spalte %1 ist doppelt benannt</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="92"/>
        <source>%1 columns, more than the %2 a table may have</source>
        <translation>%1 Spalten, mehr als die %2, die eine Tabelle haben darf</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="96"/>
        <source>more than %1 rows</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="99"/>
        <source>a line longer than %1 characters</source>
        <translation>eine Zeile länger als %1 Zeichen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="101"/>
        <source>a line longer than %1 characters; row skipped</source>
        <translation>eine Zeile länger als %1 Zeichen; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="104"/>
        <source>unknown column %1 ignored</source>
        <translation>unbekannte Spalte %1 ignoriert</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="110"/>
        <source>only %n field, fewer than the columns; row skipped</source>
        <translation>
            <numerusform>nur %n Feld, weniger als Spalten; Zeile übersprungen</numerusform>
            <numerusform>nur %n Felder, weniger als Spalten; Zeile übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="112"/>
        <source>only %n fields, fewer than the columns; row skipped</source>
        <translation>
            <numerusform>nur %n Feld, weniger als Spalten; Zeile übersprungen</numerusform>
            <numerusform>nur %n Felder, weniger als Spalten; Zeile übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="116"/>
        <source>%n fields, more than the columns; row skipped</source>
        <translation>
            <numerusform>%n Feld, mehr als Spalten; Zeile übersprungen</numerusform>
            <numerusform>%n Felder, mehr als Spalten; Zeile übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="119"/>
        <source>a quoted field runs to the end of the file; row skipped</source>
        <translation>ein Feld in Anführungszeichen reicht bis zum Dateiende; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="121"/>
        <source>text after a closing quote; row skipped</source>
        <translation>Text nach einem schließenden Anführungszeichen; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="123"/>
        <source>no %1; row skipped</source>
        <translation>kein Wert für %1; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="125"/>
        <source>&apos;%1&apos; in column %2 is not a number; row skipped</source>
        <translation>„%1“ in Spalte %2 ist keine Zahl; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="128"/>
        <source>&apos;%1&apos; in column %2 is below 0; row skipped</source>
        <translation>„%1“ in Spalte %2 ist kleiner als 0; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="131"/>
        <source>&apos;%1&apos; in column %2 is not a whole number of at least 1; row skipped</source>
        <translation>„%1“ in Spalte %2 ist keine ganze Zahl ab 1; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="135"/>
        <source>the same driver as line %1; row skipped</source>
        <translation>dasselbe Chassis wie in Zeile %1; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="138"/>
        <source>the same driver as line %1 after cleaning the name; row skipped</source>
        <translation>nach dem Bereinigen des Namens dasselbe Chassis wie in Zeile %1; Zeile übersprungen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="153"/>
        <source>Work on this database file instead of the user&apos;s.</source>
        <translation>Mit dieser Datenbankdatei statt der des Benutzers arbeiten.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="153"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="154"/>
        <source>Only the drivers of this vendor.</source>
        <translation>Nur die Chassis dieses Herstellers.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="154"/>
        <source>vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="156"/>
        <source>The parameter to search by: %1.</source>
        <translation>Der Parameter, nach dem gesucht wird: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="156"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="157"/>
        <source>The smallest value to find.</source>
        <translation>Der kleinste gesuchte Wert.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="157"/>
        <location filename="../../src/app/databasecommand.cpp" line="158"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="158"/>
        <source>The largest value to find.</source>
        <translation>Der größte gesuchte Wert.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="192"/>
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
        <location filename="../../src/app/databasecommand.cpp" line="205"/>
        <source>the database %1 is damaged (%2); it is left unchanged</source>
        <translation>die Datenbank %1 ist beschädigt (%2); sie bleibt unverändert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="208"/>
        <source>the database %1 is refused as unsafe (%2); it is left unchanged</source>
        <translation>die Datenbank %1 wird als unsicher zurückgewiesen (%2); sie bleibt unverändert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="212"/>
        <source>the database %1 cannot be read: %2</source>
        <translation>die Datenbank %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="214"/>
        <source>the database %1 cannot be read (%2)</source>
        <translation>die Datenbank %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="224"/>
        <source>%1 db list [--vendor VENDOR] [--database FILE]</source>
        <translation>%1 db list [--vendor HERSTELLER] [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="226"/>
        <source>%1 db search --parameter NAME --min VALUE --max VALUE [--database FILE]</source>
        <translation>%1 db search --parameter NAME --min WERT --max WERT [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="229"/>
        <source>%1 db show VENDOR MODEL [--database FILE]</source>
        <translation>%1 db show HERSTELLER MODELL [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="231"/>
        <source>%1 db import FILE.csv [--database FILE]</source>
        <translation>%1 db import DATEI.csv [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="235"/>
        <source>%1 db export FILE.csv [--database FILE]</source>
        <translation>%1 db export DATEI.csv [--database DATEI]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="242"/>
        <source>Lists the drivers of the database, one a line: the vendor, a tab and the model.</source>
        <translation>Listet die Chassis der Datenbank auf, eines je Zeile: Hersteller, ein Tabulator und Modell.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="245"/>
        <source>Lists the drivers whose parameter lies between the two values, both included, as list does. A parameter not published reads as 0.</source>
        <translation>Listet wie list die Chassis auf, deren Parameter zwischen den beiden Werten liegt, beide eingeschlossen. Ein nicht veröffentlichter Parameter zählt als 0.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="248"/>
        <source>Prints every value of one driver, one a line: the name, the value and its unit. 0 means not published.</source>
        <translation>Gibt alle Werte eines Chassis aus, einen je Zeile: Name, Wert und Einheit. 0 bedeutet: nicht veröffentlicht.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="251"/>
        <source>Adds the drivers of a CSV file to the database, each replacing the driver of the same vendor and model. Rows that cannot be read are skipped and reported; the others are imported (exit status 3 when rows were skipped).</source>
        <translation>Fügt die Chassis einer CSV-Datei der Datenbank hinzu; jedes ersetzt das Chassis mit demselben Hersteller und Modell. Unlesbare Zeilen werden übersprungen und gemeldet, die übrigen importiert (Exit-Status 3, wenn Zeilen übersprungen wurden).</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="257"/>
        <source>Writes every driver of the database to a CSV file that import reads back.</source>
        <translation>Schreibt alle Chassis der Datenbank in eine CSV-Datei, die import wieder einliest.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="271"/>
        <source>The driver&apos;s vendor.</source>
        <translation>Der Hersteller des Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="272"/>
        <source>The driver&apos;s model.</source>
        <translation>Das Modell des Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="275"/>
        <source>The file to read.</source>
        <translation>Die zu lesende Datei.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="279"/>
        <source>The file to write; it is replaced.</source>
        <translation>Die zu schreibende Datei; sie wird ersetzt.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="293"/>
        <source>cannot use the database %1: %2</source>
        <translation>die Datenbank %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="298"/>
        <source>there is no database %1</source>
        <translation>es gibt keine Datenbank %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="317"/>
        <source>--database needs a file name</source>
        <translation>--database braucht einen Dateinamen</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="354"/>
        <source>--parameter is required: %1</source>
        <translation>--parameter ist erforderlich: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="356"/>
        <source>unknown parameter &apos;%1&apos;: choose %2</source>
        <translation>unbekannter Parameter „%1“; möglich sind: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="362"/>
        <source>%1 is required</source>
        <translation>%1 ist erforderlich</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="364"/>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="367"/>
        <source>--min %1 is above --max %2</source>
        <translation>--min %1 ist größer als --max %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="385"/>
        <source>no driver &apos;%1&apos; &apos;%2&apos; in the database %3</source>
        <translation>kein Chassis „%1“ „%2“ in der Datenbank %3</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="417"/>
        <source>there is no file %1</source>
        <translation>es gibt keine Datei %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="420"/>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="443"/>
        <source>%n more problem not shown</source>
        <translation>
            <numerusform>%n weiteres Problem nicht angezeigt</numerusform>
            <numerusform>%n weitere Probleme nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="444"/>
        <source>%n more problems not shown</source>
        <translation>
            <numerusform>%n weiteres Problem nicht angezeigt</numerusform>
            <numerusform>%n weitere Probleme nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="447"/>
        <source>nothing imported from %1</source>
        <translation>nichts aus %1 importiert</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="451"/>
        <source>imported %n driver into %1</source>
        <translation>
            <numerusform>%n Chassis in %1 importiert</numerusform>
            <numerusform>%n Chassis in %1 importiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="452"/>
        <source>imported %n drivers into %1</source>
        <translation>
            <numerusform>%n Chassis in %1 importiert</numerusform>
            <numerusform>%n Chassis in %1 importiert</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="466"/>
        <source>the database %1 is locked by another program; nothing imported</source>
        <translation>die Datenbank %1 ist von einem anderen Programm gesperrt; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="468"/>
        <source>cannot lock the database %1: %2; nothing imported</source>
        <translation>die Datenbank %1 kann nicht gesperrt werden: %2; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="471"/>
        <source>the database %1 would be larger than the %2 MiB a database may hold; nothing imported</source>
        <translation>die Datenbank %1 wäre größer als die %2 MiB, die eine Datenbank fassen darf; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="476"/>
        <source>cannot write the database %1: it would not read back (%2); nothing imported</source>
        <translation>die Datenbank %1 kann nicht geschrieben werden: Sie ließe sich nicht wieder lesen (%2); nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="484"/>
        <source>cannot write the database %1; nothing imported</source>
        <translation>die Datenbank %1 kann nicht geschrieben werden; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="485"/>
        <source>cannot write the database %1: %2; nothing imported</source>
        <translation>die Datenbank %1 kann nicht geschrieben werden: %2; nichts importiert</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="498"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>DriverSource</name>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="53"/>
        <source>data sheet</source>
        <translation>Datenblatt</translation>
    </message>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="72"/>
        <source>Where the driver&apos;s figures come from, as the driver database says.</source>
        <translation>Woher die Werte des Treibers stammen, laut Treiberdatenbank.</translation>
    </message>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="75"/>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="78"/>
        <source>SPL measured at: %1</source>
        <translation>SPL gemessen bei: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="80"/>
        <source>Data sheet: %1</source>
        <translation>Datenblatt: %1</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="33"/>
        <source>The slot port has no width. Enter a slot width, or use a round port.</source>
        <translation>Der Schlitzkanal hat keine Breite. Geben Sie eine Schlitzbreite ein oder verwenden Sie ein rundes Bassreflexrohr.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="35"/>
        <source>The port length cannot be computed. Check the box volume, the tuning frequency and the number of ports.</source>
        <translation>Die Rohrlänge lässt sich nicht berechnen. Prüfen Sie das Gehäusevolumen, die Abstimmfrequenz und die Anzahl der Rohre.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="38"/>
        <source>The port cannot be built: its length comes out at %1 %2. Use more or wider ports, a lower tuning frequency or a smaller box.</source>
        <translation>Das Rohr lässt sich nicht bauen: Seine Länge ergibt sich zu %1 %2. Verwenden Sie mehr Rohre oder Rohre mit größerem Querschnitt, eine tiefere Abstimmfrequenz oder ein kleineres Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="42"/>
        <source>The port cannot be built: at %1 %3 it is longer than the box is large inside (about %2 %3). Use fewer or narrower ports, a higher tuning frequency or a larger box.</source>
        <translation>Das Rohr lässt sich nicht bauen: Mit %1 %3 ist es länger als das Gehäuse innen groß ist (etwa %2 %3). Verwenden Sie weniger Rohre oder Rohre mit kleinerem Querschnitt, eine höhere Abstimmfrequenz oder ein größeres Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="67"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="69"/>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="71"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="74"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="78"/>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="88"/>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="90"/>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 ist %2, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="92"/>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="94"/>
        <source>there is no permission to write in the folder %1</source>
        <translation>es fehlt die Berechtigung, im Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="96"/>
        <source>there is no permission to read %1</source>
        <translation>es fehlt die Berechtigung, %1 zu lesen</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="98"/>
        <source>the folder %1 is on a read-only file system</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="100"/>
        <source>there is no space left on the disk of %1</source>
        <translation>auf dem Datenträger von %1 ist kein Platz mehr</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="102"/>
        <source>%1 would be larger than the file size limit allows (%2)</source>
        <translation>%1 wäre größer, als die Dateigrößenbegrenzung erlaubt (%2)</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="106"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="117"/>
        <source>Nothing was exported: the design needs at least one driver.</source>
        <translation>Es wurde nichts exportiert: Der Entwurf braucht mindestens ein Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="119"/>
        <source>Nothing was exported: the driver has neither a cutout diameter nor a cone area (Sd) to estimate one from. Enter either in the driver&apos;s data.</source>
        <translation>Nichts wurde exportiert: Der Treiber hat weder einen Ausschnittdurchmesser noch eine Membranfläche (Sd), aus der er sich schätzen ließe. Tragen Sie eines davon in den Treiberdaten ein.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="122"/>
        <source>Nothing was exported: every volume of the box must be above 0 L.</source>
        <translation>Es wurde nichts exportiert: Jedes Volumen des Gehäuses muss größer als 0 L sein.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="124"/>
        <source>Nothing was exported. %1</source>
        <translation>Es wurde nichts exportiert. %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="127"/>
        <source>Nothing was exported: the port diameter, and a slot port&apos;s width and height, must be above 0 cm.</source>
        <translation>Es wurde nichts exportiert: Der Rohrdurchmesser sowie Breite und Höhe eines Schlitzkanals müssen größer als 0 cm sein.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="130"/>
        <source>Nothing was exported: the margin and the saw kerf must not be below 0 mm, and the wood must be thicker than 0 mm.</source>
        <translation>Es wurde nichts exportiert: Rand und Schnittbreite der Säge dürfen nicht unter 0 mm liegen, und das Holz muss dicker als 0 mm sein.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="133"/>
        <source>Nothing was exported: the box cannot be built as it stands. %1 Change it under Build on the tab.</source>
        <translation>Nichts wurde exportiert: Das Gehäuse lässt sich so nicht bauen. %1 Ändern Sie es unter „Bauen“ auf dem Reiter.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="137"/>
        <source>Nothing was exported: the value for %1 is not a number.</source>
        <translation>Es wurde nichts exportiert: Der Wert für %1 ist keine Zahl.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="139"/>
        <source>Nothing was exported: choose the sealed, ported or bandpass tab.</source>
        <translation>Es wurde nichts exportiert: Wählen Sie den Reiter des geschlossenen Gehäuses, des Bassreflex- oder des Bandpassgehäuses.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="141"/>
        <source>Nothing was exported: the OpenSCAD template %1 was not found. Reinstall Ventaro, or put the template in %2.</source>
        <translation>Es wurde nichts exportiert: Die OpenSCAD-Vorlage %1 wurde nicht gefunden. Installieren Sie Ventaro neu oder legen Sie die Vorlage in %2 ab.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="145"/>
        <source>Nothing was exported: the OpenSCAD template %1 cannot be read (%2).</source>
        <translation>Es wurde nichts exportiert: Die OpenSCAD-Vorlage %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="150"/>
        <source>%1 could not be written (%2). Nothing was changed there.</source>
        <translation>%1 konnte nicht geschrieben werden (%2). Dort wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="153"/>
        <source>Nothing was written: %1. It was left as it is.</source>
        <translation>Es wurde nichts geschrieben: %1. Dort wurde nichts verändert.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="154"/>
        <source>%1 could not be written: %2. Nothing was changed there.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Dort wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="157"/>
        <source>Nothing was printed: the printer cannot be used.</source>
        <translation>Es wurde nichts gedruckt: Der Drucker kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="160"/>
        <source>The report could not be written to %1.</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="161"/>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location filename="../../src/export/scadexport.cpp" line="458"/>
        <source>inner dimensions</source>
        <translation>Innenmaße</translation>
    </message>
    <message>
        <location filename="../../src/export/scadexport.cpp" line="470"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>FieldCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="141"/>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
</context>
<context>
    <name>FindActions</name>
    <message>
        <location filename="../../src/ui/findactions.cpp" line="19"/>
        <source>&amp;Find drivers...</source>
        <translation>Chassis &amp;finden...</translation>
    </message>
    <message>
        <location filename="../../src/ui/findactions.cpp" line="21"/>
        <source>Find the drivers of the database that meet a box&apos;s targets: its volume, F3, level and port</source>
        <translation>Die Chassis der Datenbank finden, die die Ziele eines Gehäuses erfüllen: Volumen, F3, Pegel und Rohr</translation>
    </message>
    <message>
        <location filename="../../src/ui/findactions.cpp" line="23"/>
        <source>Find the drivers that meet a box&apos;s targets</source>
        <translation>Die Chassis finden, die die Ziele eines Gehäuses erfüllen</translation>
    </message>
    <message>
        <location filename="../../src/ui/findactions.cpp" line="57"/>
        <source>Load %1 %2 in the %3 box</source>
        <translation>%1 %2 im Gehäuse %3 laden</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="69"/>
        <source>Search this database file instead of the user&apos;s.</source>
        <translation>Diese Datenbankdatei statt der des Benutzers durchsuchen.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="69"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="71"/>
        <source>The kinds of box to try, separated by commas: %1 (default: all).</source>
        <translation>Die zu versuchenden Gehäusearten, durch Kommas getrennt: %1 (Vorgabe: alle).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="77"/>
        <source>kinds</source>
        <translation>Arten</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="79"/>
        <source>How many identical drivers share the box (default 1).</source>
        <translation>Wie viele gleiche Chassis sich das Gehäuse teilen (Vorgabe 1).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="79"/>
        <location filename="../../src/app/findcommand.cpp" line="108"/>
        <source>count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="81"/>
        <source>The largest net box volume in L; a bandpass box&apos;s two chambers together.</source>
        <translation>Das größte Nettovolumen des Gehäuses in L; bei einem Bandpass beide Kammern zusammen.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="83"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="84"/>
        <source>The highest -3 dB point in Hz.</source>
        <translation>Der höchste -3-dB-Punkt in Hz.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="84"/>
        <location filename="../../src/app/findcommand.cpp" line="95"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="86"/>
        <source>The lowest level in dB SPL at 1 W and 1 m, at the --frequency.</source>
        <translation>Der niedrigste Pegel in dB SPL bei 1 W und 1 m, bei der --frequency.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="87"/>
        <location filename="../../src/app/findcommand.cpp" line="91"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="89"/>
        <source>The lowest maximum SPL in dB at 1 m, at the --frequency, with the most power the drivers take (Xmax and Pe).</source>
        <translation>Der niedrigste maximale SPL in dB bei 1 m, bei der --frequency, mit der größten Leistung, die die Chassis vertragen (Xmax und Pe).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="93"/>
        <source>The frequency in Hz of the sensitivity and the maximum SPL (default 50).</source>
        <translation>Die Frequenz in Hz des Kennschalldrucks und des maximalen SPL (Vorgabe 50).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="97"/>
        <source>The input power in W of the port air velocity (default 1).</source>
        <translation>Die Eingangsleistung in W für die Luftgeschwindigkeit im Rohr (Vorgabe 1).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="97"/>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="99"/>
        <source>The longest port in cm (a sealed box has none).</source>
        <translation>Das längste Rohr in cm (ein geschlossenes Gehäuse hat keins).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="99"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="101"/>
        <source>The port air velocity limit in m/s peak at the --power.</source>
        <translation>Die Grenze der Luftgeschwindigkeit im Rohr in m/s (Spitze) bei der --power.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="102"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="104"/>
        <source>The smallest cut-out diameter of the driver in m.</source>
        <translation>Der kleinste Ausschnittdurchmesser des Chassis in m.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="104"/>
        <location filename="../../src/app/findcommand.cpp" line="106"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="106"/>
        <source>The largest cut-out diameter of the driver in m.</source>
        <translation>Der größte Ausschnittdurchmesser des Chassis in m.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="107"/>
        <source>At most this many lines, after sorting.</source>
        <translation>Höchstens so viele Zeilen, nach dem Sortieren.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="110"/>
        <source>Sort by this column: vendor, model, box, volume, f3 (the default), fb, port-length, sensitivity or max-spl.</source>
        <translation>Nach dieser Spalte sortieren: vendor, model, box, volume, f3 (Vorgabe), fb, port-length, sensitivity oder max-spl.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="112"/>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="113"/>
        <source>Sort from the largest value down.</source>
        <translation>Vom größten Wert abwärts sortieren.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="114"/>
        <source>Output as text (the default), csv or json.</source>
        <translation>Ausgabe als Text (Vorgabe), csv oder json.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="115"/>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="120"/>
        <source>%1 find [--database FILE] [--box KINDS] [--drivers N] [--max-volume L] [--max-f3 HZ] [--min-sensitivity DB] [--min-spl DB] [--frequency HZ] [--power W] [--max-port-length CM] [--max-port-velocity M/S] [--min-cutout M] [--max-cutout M] [--limit N] [--sort COLUMN] [--descending] [--format text|csv|json]</source>
        <translation>%1 find [--database DATEI] [--box ARTEN] [--drivers N] [--max-volume L] [--max-f3 HZ] [--min-sensitivity DB] [--min-spl DB] [--frequency HZ] [--power W] [--max-port-length CM] [--max-port-velocity M/S] [--min-cutout M] [--max-cutout M] [--limit N] [--sort SPALTE] [--descending] [--format text|csv|json]</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="130"/>
        <source>Finds the drivers for a box: every driver of the database in every kind of box asked for, sized as the window&apos;s Optimize sizes it, and checked against the targets. Prints one line per driver and box that meets every target: the net volume in L, the -3 dB point and the tuning in Hz, the port length in cm, the level at 1 W and the maximum SPL in dB at the frequency; then how many fell out for each reason. The figures are those align followed by summary gives.</source>
        <translation>Findet die Chassis für ein Gehäuse: jedes Chassis der Datenbank in jeder gewünschten Gehäuseart, dimensioniert wie mit „Optimieren“ im Fenster und an den Zielen geprüft. Gibt eine Zeile je Chassis und Gehäuse aus, das alle Ziele erfüllt: das Nettovolumen in L, den -3-dB-Punkt und die Abstimmung in Hz, die Rohrlänge in cm, den Pegel bei 1 W und den maximalen SPL in dB bei der Frequenz; danach, wie viele aus welchem Grund herausfielen. Die Werte sind die, die align gefolgt von summary liefert.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="161"/>
        <source>there is no database %1</source>
        <translation>es gibt keine Datenbank %1</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="165"/>
        <source>cannot use the database %1: %2</source>
        <translation>die Datenbank %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="189"/>
        <source>--box: unknown box &apos;%1&apos;</source>
        <translation>--box: unbekanntes Gehäuse „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="201"/>
        <source>--drivers: &apos;%1&apos; is not a count from 1 to %2</source>
        <translation>--drivers: „%1“ ist keine Anzahl von 1 bis %2</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="213"/>
        <source>--%1: &apos;%2&apos; is not a number above 0</source>
        <translation>--%1: „%2“ ist keine Zahl über 0</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="214"/>
        <source>--%1: &apos;%2&apos; is not a number</source>
        <translation>--%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="223"/>
        <source>--frequency: &apos;%1&apos; is not a frequency in Hz (a number above 0)</source>
        <translation>--frequency: „%1“ ist keine Frequenz in Hz (eine Zahl über 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="243"/>
        <source>--database needs a file name</source>
        <translation>--database braucht einen Dateinamen</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="249"/>
        <source>--sort: unknown column &apos;%1&apos;</source>
        <translation>--sort: unbekannte Spalte „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="256"/>
        <source>--limit: &apos;%1&apos; is not a count (0 or more)</source>
        <translation>--limit: „%1“ ist keine Anzahl (0 oder mehr)</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="261"/>
        <source>unknown format &apos;%1&apos;: choose text, csv or json</source>
        <translation>unbekanntes Format „%1“; möglich sind: text, csv oder json</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="320"/>
        <source>No driver meets every target; the %1 target took out the most (%2).</source>
        <translation>Kein Chassis erfüllt alle Ziele; das Ziel %1 hat die meisten ausgeschlossen (%2).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="324"/>
        <source>No driver meets every target: the database is empty.</source>
        <translation>Kein Chassis erfüllt alle Ziele: die Datenbank ist leer.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="326"/>
        <source>No driver meets every target.</source>
        <translation>Kein Chassis erfüllt alle Ziele.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="36"/>
        <source>Find drivers</source>
        <translation>Chassis finden</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="46"/>
        <source>Boxes:</source>
        <translation>Gehäuse:</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="56"/>
        <source>Drivers per box:</source>
        <translation>Chassis je Gehäuse:</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="74"/>
        <source>Largest net volume</source>
        <translation>Größtes Nettovolumen</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="77"/>
        <source>Highest F3</source>
        <translation>Höchste F3</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="79"/>
        <source>Longest port</source>
        <translation>Längstes Rohr</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="82"/>
        <source>Port air velocity limit</source>
        <translation>Grenze der Luftgeschwindigkeit im Rohr</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="86"/>
        <source>Lowest level at 1 W</source>
        <translation>Niedrigster Pegel bei 1 W</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="88"/>
        <source>Lowest maximum SPL</source>
        <translation>Niedrigster maximaler SPL</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="90"/>
        <source>Smallest cut-out diameter</source>
        <translation>Kleinster Ausschnittdurchmesser</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="92"/>
        <source>Largest cut-out diameter</source>
        <translation>Größter Ausschnittdurchmesser</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="98"/>
        <source>Levels at</source>
        <translation>Pegel bei</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="107"/>
        <source>Port velocity at</source>
        <translation>Luftgeschwindigkeit im Rohr bei</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="129"/>
        <source>Double-click a row to load that driver and box into its tab</source>
        <translation>Doppelklick auf eine Zeile lädt dieses Chassis und Gehäuse in seinen Reiter</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="211"/>
        <source>Searching…</source>
        <translation>Suche…</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/finddialog.cpp" line="221"/>
        <source>Searching %n drivers…</source>
        <translation>
            <numerusform>Durchsuche %n Chassis…</numerusform>
            <numerusform>Durchsuche %n Chassis…</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="245"/>
        <source>kept</source>
        <translation>behalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="247"/>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="249"/>
        <source>no alignment</source>
        <translation>keine Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="251"/>
        <source>cut-out diameter</source>
        <translation>Ausschnittdurchmesser</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="253"/>
        <source>net volume</source>
        <translation>Nettovolumen</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="255"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="257"/>
        <source>port length</source>
        <translation>Rohrlänge</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="259"/>
        <source>port air velocity</source>
        <translation>Luftgeschwindigkeit im Rohr</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="261"/>
        <source>level at 1 W</source>
        <translation>Pegel bei 1 W</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="263"/>
        <source>maximum SPL</source>
        <translation>maximaler SPL</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="275"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="280"/>
        <source>The database holds no driver.</source>
        <translation>Die Datenbank enthält kein Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="283"/>
        <source>No driver meets every target; the %1 target took out the most (%2).</source>
        <translation>Kein Chassis erfüllt alle Ziele; das Ziel „%1“ hat die meisten ausgeschlossen (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="285"/>
        <source>No driver meets every target.</source>
        <translation>Kein Chassis erfüllt alle Ziele.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/finddialog.cpp" line="287"/>
        <source>%n driver and box pair(s) meet every target.</source>
        <translation>
            <numerusform>%n Paar aus Chassis und Gehäuse erfüllt alle Ziele.</numerusform>
            <numerusform>%n Paare aus Chassis und Gehäuse erfüllen alle Ziele.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="290"/>
        <source>Left out: %1.</source>
        <translation>Ausgeschlossen: %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="83"/>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="85"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="87"/>
        <source>Box</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="89"/>
        <source>Volume (%1)</source>
        <translation>Volumen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="91"/>
        <source>F3 (Hz)</source>
        <translation>F3 (Hz)</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="93"/>
        <source>Fb (Hz)</source>
        <translation>Fb (Hz)</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="95"/>
        <source>Port (%1)</source>
        <translation>Rohr (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="97"/>
        <source>1 W (dB)</source>
        <translation>1 W (dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="99"/>
        <source>Max SPL (dB)</source>
        <translation>Max. SPL (dB)</translation>
    </message>
</context>
<context>
    <name>FitPortCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="73"/>
        <source>Fit port</source>
        <translation>Rohr anpassen</translation>
    </message>
</context>
<context>
    <name>HelpActions</name>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="74"/>
        <location filename="../../src/ui/helpactions.cpp" line="81"/>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="75"/>
        <source>The user manual was not found. It is installed with the program; it was looked for in:
%1</source>
        <translation>Das Benutzerhandbuch wurde nicht gefunden. Es wird mit dem Programm installiert; gesucht wurde in:
%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="82"/>
        <source>The user manual could not be shown: no program to show web pages was found. Open %1 in a web browser.</source>
        <translation>Das Benutzerhandbuch konnte nicht angezeigt werden: Es wurde kein Programm für Webseiten gefunden. Öffnen Sie %1 in einem Webbrowser.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="90"/>
        <source>Number of identical drivers in the box; they act as one driver with N times Vas and N times Sd.
No unit. Typical: 1 to 4.</source>
        <translation>Anzahl gleicher Treiber im Gehäuse; sie wirken wie ein Treiber mit N-fachem Vas und N-facher Sd.
Ohne Einheit. Üblich: 1 bis 4.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="92"/>
        <source>Maker of the driver, from your driver database; choosing one lists its models.</source>
        <translation>Hersteller des Treibers, aus Ihrer Treiberdatenbank; die Wahl eines Herstellers listet seine Modelle.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="94"/>
        <source>Model of the driver; its figures are shown below and every tab is drawn for it.</source>
        <translation>Modell des Treibers; seine Werte stehen darunter, und jeder Reiter wird für ihn berechnet.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="97"/>
        <source>The amplifier power that the SPL, excursion and port velocity graphs are drawn for.
Unit: W. Typical: 1 to 500 W.</source>
        <translation>Die Verstärkerleistung, für die die Kurven von Schalldruck, Auslenkung und Rohrgeschwindigkeit gezeichnet werden.
Einheit: W. Üblich: 1 bis 500 W.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="107"/>
        <source>Sensitivity of the driver: its SPL at 1 m, from the data sheet.
Unit: dB. Typical: 82 to 98 dB.</source>
        <translation>Empfindlichkeit des Treibers: sein Schalldruckpegel in 1 m, laut Datenblatt.
Einheit: dB. Üblich: 82 bis 98 dB.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="110"/>
        <source>Resonance frequency of the driver in free air (Fs).
Unit: Hz. Typical: 18 to 60 Hz for a woofer.</source>
        <translation>Resonanzfrequenz des Treibers in freier Luft (Fs).
Einheit: Hz. Üblich: 18 bis 60 Hz für einen Tieftöner.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="113"/>
        <source>Total Q of the driver at its resonance (Qts): about 0.2 to 0.4 suits a ported box, 0.4 to 0.7 a sealed one.
No unit. Typical: 0.2 to 0.7.</source>
        <translation>Gesamtgüte des Treibers bei seiner Resonanz (Qts): etwa 0,2 bis 0,4 passt zu einem Bassreflexgehäuse, 0,4 bis 0,7 zu einem geschlossenen.
Ohne Einheit. Üblich: 0,2 bis 0,7.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="116"/>
        <source>Equivalent compliance volume (Vas): the volume of air as stiff as the driver&apos;s suspension.
Unit: L. Typical: 10 to 300 L.</source>
        <translation>Äquivalentes Luftvolumen (Vas): das Luftvolumen, das so steif ist wie die Aufhängung des Treibers.
Einheit: L. Üblich: 10 bis 300 L.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="119"/>
        <source>Diameter of the hole the driver needs in the baffle, used by the OpenSCAD exports.
Unit: m. Typical: 0.15 to 0.45 m.</source>
        <translation>Durchmesser des Ausschnitts, den der Treiber in der Schallwand braucht, für die OpenSCAD-Exporte.
Einheit: m. Üblich: 0,15 bis 0,45 m.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="122"/>
        <source>Nominal impedance of the driver.
Unit: Ohm. Typical: 2, 4 or 8 Ohm.</source>
        <translation>Nennimpedanz des Treibers.
Einheit: Ohm. Üblich: 2, 4 oder 8 Ohm.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="124"/>
        <source>Number of voice coils of the driver.
No unit. Typical: 1 or 2.</source>
        <translation>Anzahl der Schwingspulen des Treibers.
Ohne Einheit. Üblich: 1 oder 2.</translation>
    </message>
</context>
<context>
    <name>KeptActions</name>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="29"/>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="38"/>
        <source>&amp;Keep for comparison</source>
        <translation>Zum &amp;Vergleich behalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="41"/>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="43"/>
        <source>Keep this tab&apos;s design for comparison (%1)</source>
        <translation>Den Entwurf dieses Reiters zum Vergleich behalten (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="45"/>
        <source>Keep the design of this tab, with its driver, driver count and input power, and draw it on every chart beside the current design</source>
        <translation>Den Entwurf dieses Reiters mit Lautsprecher, Zahl der Lautsprecher und Eingangsleistung behalten und in jedem Diagramm neben dem aktuellen Entwurf zeichnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="50"/>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="62"/>
        <source>&amp;Comparison list</source>
        <translation>&amp;Vergleichsliste</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="63"/>
        <source>Show or hide the list of kept designs</source>
        <translation>Die Liste der behaltenen Entwürfe zeigen oder ausblenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="64"/>
        <source>Show or hide the list of the designs kept for comparison, beside the charts</source>
        <translation>Die Liste der zum Vergleich behaltenen Entwürfe neben den Diagrammen zeigen oder ausblenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="83"/>
        <source>Rename kept design &quot;%1&quot;</source>
        <translation>Behaltenen Entwurf „%1“ umbenennen</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="89"/>
        <source>Show kept design &quot;%1&quot;</source>
        <translation>Behaltenen Entwurf „%1“ zeigen</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="90"/>
        <source>Hide kept design &quot;%1&quot;</source>
        <translation>Behaltenen Entwurf „%1“ ausblenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="98"/>
        <source>Remove kept design &quot;%1&quot;</source>
        <translation>Behaltenen Entwurf „%1“ entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="111"/>
        <source>%1 ×%2</source>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="115"/>
        <source>%1, sealed %2</source>
        <translation>%1, geschlossen %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="117"/>
        <source>%1, ported %2, %3</source>
        <translation>%1, Bassreflex %2, %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="120"/>
        <source>%1, passive radiator %2, %3</source>
        <translation>%1, Passivmembran %2, %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="123"/>
        <source>%1, bandpass %2 + %3, %4</source>
        <translation>%1, Bandpass %2 + %3, %4</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="133"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="150"/>
        <source>Keep design &quot;%1&quot;</source>
        <translation>Entwurf „%1“ behalten</translation>
    </message>
</context>
<context>
    <name>KeptCurves</name>
    <message numerus="yes">
        <location filename="../../src/ui/keptcurves.cpp" line="107"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/keptcurves.cpp" line="177"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptcurves.cpp" line="179"/>
        <source>%1 (cannot be computed)</source>
        <translation>%1 (nicht berechenbar)</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptcurves.cpp" line="202"/>
        <source>This design</source>
        <translation>Dieser Entwurf</translation>
    </message>
</context>
<context>
    <name>KeptList</name>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="41"/>
        <source>Response read from %1</source>
        <translation>Frequenzgang aus %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="42"/>
        <source>Impedance read from %1</source>
        <translation>Impedanz aus %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/keptlist.cpp" line="44"/>
        <source>%n points, offset %1 dB</source>
        <translation>
            <numerusform>%n Punkt, Versatz %1 dB</numerusform>
            <numerusform>%n Punkte, Versatz %1 dB</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="51"/>
        <source>Sealed box, %1</source>
        <translation>Geschlossenes Gehäuse, %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="53"/>
        <source>Ported box, %1 tuned to %2 Hz</source>
        <translation>Bassreflexgehäuse, %1, abgestimmt auf %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="56"/>
        <source>Passive-radiator box, %1 tuned to %2 Hz</source>
        <translation>Passivmembran-Box, %1, abgestimmt auf %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="59"/>
        <source>Bandpass box, %1 sealed and %2 ported, tuned to %3 Hz</source>
        <translation>Bandpassgehäuse, %1 geschlossen und %2 mit Rohr, abgestimmt auf %3 Hz</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/keptlist.cpp" line="63"/>
        <source>%1
%n × %2 %3, kept at %4 W</source>
        <translation>
            <numerusform>%1
%n × %2 %3, behalten bei %4 W</numerusform>
            <numerusform>%1
%n × %2 %3, behalten bei %4 W</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="81"/>
        <source>The designs kept for comparison. The check box shows a design&apos;s curves on every chart; double-click a name to change it.</source>
        <translation>Die zum Vergleich behaltenen Entwürfe. Das Kästchen zeigt die Kurven eines Entwurfs in jedem Diagramm; ein Doppelklick auf einen Namen ändert ihn.</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="85"/>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="87"/>
        <source>Make the selected kept design the current design of its tab: its driver, driver count, input power and box</source>
        <translation>Den gewählten behaltenen Entwurf zum aktuellen Entwurf seines Reiters machen: Lautsprecher, Zahl der Lautsprecher, Eingangsleistung und Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="89"/>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="91"/>
        <source>Remove the selected kept design</source>
        <translation>Den gewählten behaltenen Entwurf entfernen</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <location filename="../../src/ui/listdialog.cpp" line="57"/>
        <source>Please select an item</source>
        <translation>Bitte einen Eintrag auswählen</translation>
    </message>
</context>
<context>
    <name>LoadKeptCommand</name>
    <message>
        <location filename="../../src/ui/keptcommands.cpp" line="28"/>
        <source>Load kept design &quot;%1&quot;</source>
        <translation>Behaltenen Entwurf „%1“ laden</translation>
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
        <location filename="../../src/ui/mainwindow.ui" line="348"/>
        <location filename="../../src/ui/mainwindow.ui" line="490"/>
        <location filename="../../src/ui/mainwindow.ui" line="590"/>
        <location filename="../../src/ui/mainwindow.ui" line="730"/>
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
        <location filename="../../src/ui/mainwindow.ui" line="276"/>
        <location filename="../../src/ui/mainwindow.ui" line="329"/>
        <location filename="../../src/ui/mainwindow.ui" line="553"/>
        <location filename="../../src/ui/mainwindow.ui" line="571"/>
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
        <location filename="../../src/ui/mainwindow.ui" line="224"/>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="239"/>
        <source>Sealed enclosure</source>
        <translation>Geschlossenes Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="240"/>
        <source>1st order filter</source>
        <translation>Filter 1. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="241"/>
        <source>Simple, safe enclosure good for several speakers.</source>
        <translation>Einfaches, unkritisches Gehäuse, das zu vielen Chassis passt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="263"/>
        <source>Enclosure volume</source>
        <translation>Gehäusevolumen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="298"/>
        <source>Ported enclosure</source>
        <translation>Bassreflexgehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="299"/>
        <source>2nd order filter</source>
        <translation>Filter 2. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="300"/>
        <source>Popular enclosure type to enhance bass for most speakers.</source>
        <translation>Beliebte Gehäuseart, die bei den meisten Chassis den Bass verstärkt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="316"/>
        <source>Enclosure volume (Vb)</source>
        <translation>Gehäusevolumen (Vb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="334"/>
        <source>Enclosure filter resonance (Fb)</source>
        <translation>Abstimmfrequenz des Gehäuses (Fb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="353"/>
        <source>Enclosure quality loss factor (Ql)</source>
        <translation>Verlustgüte des Gehäuses (Ql)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="378"/>
        <location filename="../../src/ui/mainwindow.ui" line="620"/>
        <source>Number of ports</source>
        <translation>Anzahl der Bassreflexrohre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="391"/>
        <location filename="../../src/ui/mainwindow.ui" line="633"/>
        <source>Port diameter</source>
        <translation>Rohrdurchmesser</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="404"/>
        <location filename="../../src/ui/mainwindow.ui" line="422"/>
        <location filename="../../src/ui/mainwindow.ui" line="453"/>
        <location filename="../../src/ui/mainwindow.ui" line="646"/>
        <location filename="../../src/ui/mainwindow.ui" line="664"/>
        <location filename="../../src/ui/mainwindow.ui" line="693"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="427"/>
        <location filename="../../src/ui/mainwindow.ui" line="669"/>
        <source>Slot port</source>
        <translation>Schlitzkanal</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="440"/>
        <location filename="../../src/ui/mainwindow.ui" line="681"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="409"/>
        <location filename="../../src/ui/mainwindow.ui" line="651"/>
        <source>Port length</source>
        <translation>Rohrlänge</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="458"/>
        <location filename="../../src/ui/mainwindow.ui" line="698"/>
        <source>Port ends</source>
        <translation>Rohrenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="472"/>
        <location filename="../../src/ui/mainwindow.ui" line="712"/>
        <source>Keep diameter</source>
        <translation>Durchmesser halten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="477"/>
        <location filename="../../src/ui/mainwindow.ui" line="717"/>
        <source>Pipe resonance</source>
        <translation>Rohrresonanz</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="522"/>
        <source>Bandpass enclosure</source>
        <translation>Bandpassgehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="523"/>
        <source>4th order filter</source>
        <translation>Filter 4. Ordnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="524"/>
        <source>Enclosure for subwoofer, mostly used in 2:1, 5:1 and 7:1 systems.</source>
        <translation>Gehäuse für Subwoofer, meist in 2.1-, 5.1- und 7.1-Systemen eingesetzt.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="540"/>
        <source>Sealed enclosure volume</source>
        <translation>Volumen der geschlossenen Kammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="558"/>
        <source>Ported enclosure volume</source>
        <translation>Volumen der Bassreflexkammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="576"/>
        <source>Ported enclosure filter resonance</source>
        <translation>Abstimmfrequenz der Bassreflexkammer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="595"/>
        <source>Bandpass enclosure quality loss factor</source>
        <translation>Verlustgüte des Bandpassgehäuses</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="768"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="779"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="781"/>
        <source>Ported alignments</source>
        <translation>Bassreflex-Abstimmungen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="796"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="802"/>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="809"/>
        <source>Exports</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="831"/>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="832"/>
        <source>Open a speaker project</source>
        <translation>Ein Lautsprecherprojekt öffnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="833"/>
        <source>Open a project file (.vnp): its driver, boxes and properties replace the current design</source>
        <translation>Eine Projektdatei (.vnp) öffnen: Ihr Treiber, ihre Gehäuse und Eigenschaften ersetzen den aktuellen Entwurf</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="834"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="837"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="838"/>
        <source>Save the current project</source>
        <translation>Das aktuelle Projekt speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="839"/>
        <source>Save the design to its project file, the one named in the window title (the program&apos;s own save file when none is named)</source>
        <translation>Den Entwurf in seine Projektdatei speichern, die im Fenstertitel genannte (die eigene Sicherungsdatei des Programms, wenn keine genannt ist)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="840"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="843"/>
        <source>Save copy...</source>
        <translation>Kopie speichern...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="844"/>
        <source>Save the current project in a copy</source>
        <translation>Eine Kopie des aktuellen Projekts speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="845"/>
        <source>Save a copy of the design to a project file of your choice; Save goes on writing the current file</source>
        <translation>Eine Kopie des Entwurfs in eine Projektdatei Ihrer Wahl speichern; Speichern schreibt weiter in die aktuelle Datei</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="846"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="849"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="850"/>
        <source>Print the current project</source>
        <translation>Das aktuelle Projekt drucken</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="851"/>
        <source>Print the report of the tab on screen (the driver, the box, its sizes and the chart), or save it as a PDF file</source>
        <translation>Den Bericht des angezeigten Reiters drucken (Treiber, Gehäuse, seine Maße und die Kurve) oder als PDF-Datei speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="852"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="855"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="856"/>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="857"/>
        <source>Close the window; asks first when the design is not saved</source>
        <translation>Das Fenster schließen; fragt vorher, wenn der Entwurf nicht gespeichert ist</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="858"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="861"/>
        <location filename="../../src/ui/mainwindow.cpp" line="463"/>
        <source>About Ventaro</source>
        <translation>Über Ventaro</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="862"/>
        <source>About the program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="863"/>
        <source>Show the program&apos;s version and licence</source>
        <translation>Version und Lizenz des Programms anzeigen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="864"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="867"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="868"/>
        <source>New speaker parameters</source>
        <translation>Parameter eines neuen Lautsprechers eingeben</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="869"/>
        <source>Enter a new driver&apos;s Thiele-Small parameters and add it to your driver database</source>
        <translation>Die Thiele-Small-Parameter eines neuen Treibers eingeben und ihn Ihrer Treiberdatenbank hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="870"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="873"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="874"/>
        <source>Search a speaker</source>
        <translation>Einen Lautsprecher suchen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="875"/>
        <source>Find drivers whose parameter lies in a range (for example Fs from 20 to 30 Hz)</source>
        <translation>Treiber finden, deren Parameter in einem Bereich liegt (zum Beispiel Fs von 20 bis 30 Hz)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="878"/>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="879"/>
        <source>Optimize frequency response</source>
        <translation>Den Frequenzgang optimieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="880"/>
        <source>Size the box of the tab on screen for the current driver: a sealed box of total Q 0.707, a ported box by the max flat rule, a bandpass box of flat passband (ripple 0.7, gain 0 dB)</source>
        <translation>Das Gehäuse des angezeigten Reiters für den aktuellen Treiber bemessen: ein geschlossenes Gehäuse mit Gesamtgüte 0,707, ein Bassreflexgehäuse nach der Max-Flat-Regel, ein Bandpassgehäuse mit flachem Durchlassbereich (Welligkeit 0,7, Verstärkung 0 dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="881"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="884"/>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="885"/>
        <source>Modify the current speaker</source>
        <translation>Den aktuellen Lautsprecher ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="886"/>
        <source>Change the current driver&apos;s parameters in your driver database</source>
        <translation>Die Parameter des aktuellen Treibers in Ihrer Treiberdatenbank ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="887"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="890"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="891"/>
        <source>Remove the current speaker</source>
        <translation>Den aktuellen Lautsprecher entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="892"/>
        <source>Remove the current driver from your driver database</source>
        <translation>Den aktuellen Treiber aus Ihrer Treiberdatenbank entfernen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="895"/>
        <source>Bessel</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="896"/>
        <source>Linear phase and fast transient response alignment</source>
        <translation>Abstimmung mit linearer Phase und schnellem Einschwingverhalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="897"/>
        <source>Size the ported box by the Bessel alignment: linear phase and a fast transient response</source>
        <translation>Das Bassreflexgehäuse nach der Bessel-Abstimmung bemessen: linearer Phasengang und schnelles Einschwingverhalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="900"/>
        <source>Legendre</source>
        <translation>Legendre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="901"/>
        <source>Extended bass response with minimum ripple</source>
        <translation>Erweiterter Bassbereich bei minimaler Welligkeit</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="902"/>
        <source>Size the ported box by the Legendre alignment: extended bass with minimum ripple</source>
        <translation>Das Bassreflexgehäuse nach der Legendre-Abstimmung bemessen: erweiterter Bass mit minimaler Welligkeit</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="905"/>
        <source>Hoge BB4</source>
        <translation>Hoge BB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="906"/>
        <source>Boom box butterworth 4th order alignment</source>
        <translation>Butterworth-Abstimmung 4. Ordnung nach Art einer Boombox (BB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="907"/>
        <source>Size the ported box by Keele and Hoge&apos;s boom box Butterworth alignment (BB4)</source>
        <translation>Das Bassreflexgehäuse nach Keeles und Hoges Boom-Box-Butterworth-Abstimmung (BB4) bemessen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="910"/>
        <source>Bullock SBB4</source>
        <translation>Bullock SBB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="911"/>
        <source>Super boom box butterworth 4th order alignment</source>
        <translation>Butterworth-Abstimmung 4. Ordnung nach Art einer Super-Boombox (SBB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="912"/>
        <source>Size the ported box by Bullock&apos;s super boom box Butterworth alignment (SBB4)</source>
        <translation>Das Bassreflexgehäuse nach Bullocks Super-Boom-Box-Butterworth-Abstimmung (SBB4) bemessen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="915"/>
        <source>Zbinden M4</source>
        <translation>Zbinden M4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="916"/>
        <source>Moderate alignment (infinite baffle)</source>
        <translation>Gemäßigte Abstimmung (unendliche Schallwand)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="917"/>
        <source>Size the ported box by Zbinden&apos;s moderate alignment (M4)</source>
        <translation>Das Bassreflexgehäuse nach Zbindens moderater Abstimmung (M4) bemessen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="920"/>
        <source>Bandpass alignment</source>
        <translation>Bandpass-Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="921"/>
        <source>Size the bandpass box from a ripple and a gain</source>
        <translation>Das Bandpassgehäuse aus Welligkeit und Verstärkung bemessen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="922"/>
        <source>Size the bandpass box from the passband ripple (0.4 to 0.7) and gain (dB) you choose</source>
        <translation>Das Bandpassgehäuse aus der gewählten Welligkeit (0,4 bis 0,7) und Verstärkung (dB) im Durchlassbereich bemessen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="926"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="927"/>
        <source>Undo action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="928"/>
        <source>Undo the last change of the design</source>
        <translation>Die letzte Änderung des Entwurfs rückgängig machen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="929"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="933"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="934"/>
        <source>Redo action</source>
        <translation>Die rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="935"/>
        <source>Redo the change that was undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="936"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="939"/>
        <source>3D OpenScad</source>
        <translation>3D-Modell (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="940"/>
        <source>Export the box as an OpenSCAD 3D model</source>
        <translation>Das Gehäuse als OpenSCAD-3D-Modell exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="941"/>
        <source>Write an OpenSCAD script (.scad) of the box of the tab on screen as a 3D model, for a given wood thickness and margin</source>
        <translation>Ein OpenSCAD-Skript (.scad) des Gehäuses des angezeigten Reiters als 3D-Modell schreiben, für eine gegebene Holzstärke und einen Rand</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="944"/>
        <source>2D OpenScad</source>
        <translation>2D-Zuschnittplan (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="945"/>
        <source>Export the box as an OpenSCAD cutting plan</source>
        <translation>Das Gehäuse als OpenSCAD-Zuschnittplan exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="946"/>
        <source>Write an OpenSCAD script (.scad) of the panels of the box of the tab on screen laid out flat, for a given wood thickness, margin and saw cut</source>
        <translation>Ein OpenSCAD-Skript (.scad) der flach ausgelegten Platten des Gehäuses des angezeigten Reiters schreiben, für eine gegebene Holzstärke, einen Rand und eine Schnittbreite</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="949"/>
        <source>Curve Plot</source>
        <translation>Kurvendaten (Gnuplot)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="950"/>
        <source>Export the response curve for Gnuplot</source>
        <translation>Die Frequenzgangkurve für Gnuplot exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="951"/>
        <source>Write the relative response of the tab on screen as Gnuplot data (.dat): frequency in Hz and level in dB</source>
        <translation>Den relativen Frequenzgang des angezeigten Reiters als Gnuplot-Daten (.dat) schreiben: Frequenz in Hz und Pegel in dB</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="954"/>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="955"/>
        <source>Open the user manual</source>
        <translation>Das Benutzerhandbuch öffnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="956"/>
        <source>Open the user manual, installed with the program, in your web browser</source>
        <translation>Das mit dem Programm installierte Benutzerhandbuch in Ihrem Webbrowser öffnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="957"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="960"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="961"/>
        <source>Edit the project&apos;s title and note</source>
        <translation>Titel und Notiz des Projekts bearbeiten</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="962"/>
        <source>Edit the project&apos;s title and note, saved with the project and printed on the report</source>
        <translation>Titel und Notiz des Projekts bearbeiten, die mit dem Projekt gespeichert und auf den Bericht gedruckt werden</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="564"/>
        <source>The loudspeaker database %1 is damaged (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 ist beschädigt (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="568"/>
        <source>The loudspeaker database %1 was refused (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 wurde zurückgewiesen (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="572"/>
        <source>The loudspeaker database %1 cannot be read (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>Die Lautsprecherdatenbank %1 kann nicht gelesen werden (%2). Sie bleibt unverändert; Änderungen an der Datenbank können erst gespeichert werden, wenn sie repariert oder entfernt wurde.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="164"/>
        <source>The current project has not been saved. Do you want to save your changes?</source>
        <translation>Das aktuelle Projekt wurde nicht gespeichert. Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="391"/>
        <source>Graph:</source>
        <translation>Diagramm:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="101"/>
        <source>The file is left as it is.</source>
        <translation>Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="183"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="185"/>
        <source>Input power:</source>
        <translation>Eingangsleistung:</translation>
    </message>
    <message>
        <location filename="../../src/ui/undoactions.cpp" line="77"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/undoactions.cpp" line="82"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="187"/>
        <source>Could not save project!</source>
        <translation>Das Projekt konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="218"/>
        <location filename="../../src/ui/projectactions.cpp" line="242"/>
        <source>untitled.vnp</source>
        <translation>unbenannt.vnp</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="199"/>
        <location filename="../../src/ui/projectactions.cpp" line="263"/>
        <source>Ventaro project (*.vnp)</source>
        <translation>Ventaro-Projekt (*.vnp)</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="43"/>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="45"/>
        <source>Save the current project in a file of your choice</source>
        <translation>Das aktuelle Projekt in einer Datei Ihrer Wahl speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="118"/>
        <source>Open the project %1</source>
        <translation>Das Projekt %1 öffnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="207"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="218"/>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="242"/>
        <source>Save Copy of Project</source>
        <translation>Kopie des Projekts speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="253"/>
        <source>A copy of the project was saved to %1.</source>
        <translation>Eine Kopie des Projekts wurde unter %1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="274"/>
        <source>Unsaved speaker</source>
        <translation>Nicht gespeicherter Lautsprecher</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="275"/>
        <source>Speaker driver %1 is not present in the database. Do you want to insert it before to continue?</source>
        <translation>Das Chassis %1 ist nicht in der Datenbank. Möchten Sie es eintragen, bevor Sie fortfahren?</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="310"/>
        <source>Another program kept the loudspeaker database %1 locked; try again.</source>
        <translation>Ein anderes Programm hielt die Lautsprecherdatenbank %1 gesperrt; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="312"/>
        <source>The loudspeaker database %1 would be larger than the %2 MiB a database may hold.</source>
        <translation>Die Lautsprecherdatenbank %1 wäre größer als die %2 MiB, die eine Datenbank fassen darf.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="316"/>
        <source>The loudspeaker database %1 could not be written: %2.</source>
        <translation>Die Lautsprecherdatenbank %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="319"/>
        <source>The loudspeaker database %1 could not be written.</source>
        <translation>Die Lautsprecherdatenbank %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="320"/>
        <source>The change was not stored. %1</source>
        <translation>Die Änderung wurde nicht gespeichert. %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="452"/>
        <source>Removal confirmation</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="453"/>
        <source>Do you really want to remove the loudspeaker %1 %2 from the database?</source>
        <translation>Möchten Sie den Lautsprecher %1 %2 wirklich aus der Datenbank entfernen?</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="177"/>
        <source>Zbinden alignment refused: it needs a driver Qts above %1, and this driver&apos;s Qts is %2.</source>
        <translation>Zbinden-Abstimmung abgelehnt: Sie verlangt ein Chassis mit einem Qts über %1, der Qts dieses Chassis beträgt aber %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="181"/>
        <source>Bandpass alignment refused: with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Bandpass-Abstimmung abgelehnt: Bei dieser Welligkeit und Verstärkung muss der Qts des Chassis unter %1 liegen, der Qts dieses Chassis beträgt aber %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="57"/>
        <source>Export Curve Data</source>
        <translation>Kurvendaten exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="127"/>
        <source>Export Cutting Plan</source>
        <translation>Zuschnittplan exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="127"/>
        <source>Export 3D Model</source>
        <translation>3D-Modell exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="212"/>
        <location filename="../../src/ui/handoffactions.cpp" line="118"/>
        <location filename="../../src/ui/handoffactions.cpp" line="143"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="217"/>
        <location filename="../../src/ui/handoffactions.cpp" line="147"/>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="59"/>
        <source>Gnuplot data (*.dat)</source>
        <translation>Gnuplot-Daten (*.dat)</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="131"/>
        <source>OpenSCAD script (*.scad)</source>
        <translation>OpenSCAD-Skript (*.scad)</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="34"/>
        <source>Fit port</source>
        <translation>Rohr anpassen</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="36"/>
        <source>Gives the box the port that can be built, as the tab&apos;s Fit port button does</source>
        <translation>Gibt dem Gehäuse das baubare Rohr, wie die Schaltfläche „Rohr anpassen“ des Reiters</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="172"/>
        <source>Alignment refused: the driver&apos;s %1 is %2; it must be above 0.</source>
        <translation>Abstimmung abgelehnt: Der Wert %1 des Chassis beträgt %2; er muss größer als 0 sein.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="175"/>
        <source>Alignment refused: the number of drivers must be at least 1.</source>
        <translation>Abstimmung abgelehnt: Die Anzahl der Chassis muss mindestens 1 betragen.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="189"/>
        <source>Alignment refused: it gives no usable enclosure for a driver Qts of %1.</source>
        <translation>Abstimmung abgelehnt: Sie ergibt für ein Chassis mit einem Qts von %1 kein brauchbares Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="81"/>
        <source>Recently opened</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="66"/>
        <source>Sealed box</source>
        <translation>Geschlossenes Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="78"/>
        <source>Ported box</source>
        <translation>Bassreflexgehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="90"/>
        <source>Bandpass box</source>
        <translation>Bandpassgehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="102"/>
        <source>Passive-radiator box</source>
        <translation>Passivmembran-Box</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="234"/>
        <source>Height of the slot port, computed from the port area and the slot width; read only.
Unit: cm.</source>
        <translation>Höhe des Schlitzes, aus Rohrfläche und Schlitzbreite berechnet; nur lesbar.
Einheit: cm.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="238"/>
        <source>Length of each port, computed from the volume, the tuning, the port area and the end correction; read only.
Unit: cm. Typical: 10 to 60 cm; it must fit inside the box.</source>
        <translation>Länge jedes Rohrs, aus Volumen, Abstimmung, Rohrfläche und Endkorrektur berechnet; nur lesbar.
Einheit: cm. Üblich: 10 bis 60 cm; es muss ins Gehäuse passen.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="244"/>
        <source>First resonance of the air column in the port, computed from its length; read only. It should lie well above the frequencies the box plays.
Unit: Hz. Typical: 300 to 2000 Hz.</source>
        <translation>Erste Resonanz der Luftsäule im Rohr, aus seiner Länge berechnet; nur lesbar. Sie sollte weit über den Frequenzen liegen, die das Gehäuse wiedergibt.
Einheit: Hz. Üblich: 300 bis 2000 Hz.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="260"/>
        <source>%1 × diameter</source>
        <translation>%1 × Durchmesser</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="321"/>
        <source>Both flanged</source>
        <translation>Beide mit Flansch</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="323"/>
        <source>One flanged, one free</source>
        <translation>Flansch und frei</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="325"/>
        <source>Both free</source>
        <translation>Beide frei</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="373"/>
        <source>What the chart draws: over frequency, the relative response, the SPL at 1 m, the impedance, the cone excursion, the port air velocity (boxes with a port), the radiators&apos; excursion (passive-radiator boxes), the group delay, the maximum SPL, the maximum power or the signal chain&apos;s transfer; over time, the step and impulse responses. A view only: the design is unchanged.</source>
        <translation>Was das Diagramm zeichnet: über der Frequenz der relative Frequenzgang, der Schalldruck in 1 m, die Impedanz, die Membranauslenkung, die Luftgeschwindigkeit im Rohr (Gehäuse mit Rohr), die Auslenkung der Passivmembranen (Gehäuse mit Passivmembran), die Gruppenlaufzeit, der maximale Schalldruck, die maximale Leistung oder die Übertragung der Signalkette; über der Zeit die Sprung- und die Impulsantwort. Nur eine Ansicht: Der Entwurf bleibt unverändert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="384"/>
        <source>Relative response: the port&apos;s output alone, as the bandpass alignment computes it. SPL and the other graphs: the whole box, with what leaks out of the front chamber; with a low loss factor (QL) the two part above the passband.</source>
        <translation>Relativer Frequenzgang: nur der Schall aus dem Rohr, wie ihn die Bandpass-Abstimmung berechnet. Schalldruckpegel und die übrigen Diagramme: das ganze Gehäuse, samt dem, was aus der vorderen Kammer entweicht; bei kleiner Verlustgüte (QL) weichen beide oberhalb des Durchlassbereichs voneinander ab.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="396"/>
        <source>With chain</source>
        <translation>Mit Kette</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="399"/>
        <source>Draw the relative response with the box&apos;s signal chain: its filters, equalisers and room gain</source>
        <translation>Den relativen Frequenzgang mit der Signalkette des Gehäuses zeichnen: ihren Filtern, Entzerrern und der Raumverstärkung</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="407"/>
        <source>5 Hz to 2 kHz</source>
        <translation>5 Hz bis 2 kHz</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="409"/>
        <source>Draw the graphs of every tab from 5 Hz to 2 kHz instead of 10 Hz to 1 kHz</source>
        <translation>Die Diagramme aller Reiter von 5 Hz bis 2 kHz statt von 10 Hz bis 1 kHz zeichnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="433"/>
        <source>Build</source>
        <translation>Bauen</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="438"/>
        <source>Shows the box to build instead of the graph</source>
        <translation>Zeigt statt des Diagramms das zu bauende Gehäuse</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="439"/>
        <source>Shows the box to build instead of the graph: its dimensions, what the drivers, ports and bracing take from the inside, and the panels to cut</source>
        <translation>Zeigt statt des Diagramms das zu bauende Gehäuse: seine Maße, was Treiber, Ports und Versteifungen vom Innenraum einnehmen, und die zu sägenden Platten</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="151"/>
        <location filename="../../src/ui/projectactions.cpp" line="230"/>
        <source>Project saved to %1.</source>
        <translation>Projekt unter %1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="163"/>
        <source>Project not saved</source>
        <translation>Projekt nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="29"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="180"/>
        <source>Could not open project!</source>
        <translation>Das Projekt konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="185"/>
        <source>Optimization refused: a sealed box reaches a total Q of %1 only with a driver Qts below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Optimierung abgelehnt: Ein geschlossenes Gehäuse erreicht eine Gesamtgüte von %1 nur mit einem Chassis-Qts unter %1, der Qts dieses Chassis beträgt aber %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="262"/>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="321"/>
        <source>Could not open %1: the file does not exist.</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="323"/>
        <source>Could not open %1: the file cannot be read (%2).</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="326"/>
        <source>Could not open %1: it is not a Ventaro project, but %2.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist kein Ventaro-Projekt, sondern %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="328"/>
        <source>Could not open %1: it is not a Ventaro project (%2).</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist kein Ventaro-Projekt (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="330"/>
        <source>Could not open %1: it was refused as unsafe (%2).</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei wurde als unsicher zurückgewiesen (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="336"/>
        <source>Could not open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="343"/>
        <source>The project was not saved to %1: it is larger than the %2 MiB a project file may hold. Shorten the project note.</source>
        <translation>Das Projekt wurde nicht unter %1 gespeichert: Es ist größer als die %2 MiB, die eine Projektdatei fassen darf. Kürzen Sie die Projektnotiz.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="348"/>
        <source>The project was not saved: %1 is %2, not a regular file, and was left as it is.</source>
        <translation>Das Projekt wurde nicht gespeichert: %1 ist %2, keine gewöhnliche Datei, und wurde nicht verändert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="351"/>
        <source>The project was not saved: %1 could not be written (%2).</source>
        <translation>Das Projekt wurde nicht gespeichert: %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="464"/>
        <source>Ventaro version %1 (%2)

This program simulates common acoustical enclosures behaviour to help designing loudspeaker systems.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the licence that comes with it for the terms under which it may be used, copied and shared.</source>
        <translation>Ventaro Version %1 (%2)

Dieses Programm simuliert das Verhalten gängiger akustischer Gehäuse und hilft so bei der Entwicklung von Lautsprechersystemen.

Dieses Programm wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTGÄNGIGKEIT oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Unter welchen Bedingungen es benutzt, kopiert und weitergegeben werden darf, steht in der beiliegenden Lizenz.</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="33"/>
        <source>Export &amp;FRD Response...</source>
        <translation>&amp;FRD-Frequenzgang exportieren...</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="35"/>
        <source>Export the SPL and its phase for a crossover tool</source>
        <translation>Schalldruckpegel mit Phase für ein Frequenzweichenprogramm exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="36"/>
        <source>Write this tab&apos;s SPL with its phase as an FRD file for a crossover tool</source>
        <translation>Den Schalldruckpegel dieses Reiters mit seiner Phase als FRD-Datei für ein Frequenzweichenprogramm schreiben</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="38"/>
        <source>Export &amp;ZMA Impedance...</source>
        <translation>&amp;ZMA-Impedanz exportieren...</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="40"/>
        <source>Export the impedance and its phase for a crossover tool</source>
        <translation>Impedanz mit Phase für ein Frequenzweichenprogramm exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="41"/>
        <source>Write this tab&apos;s impedance with its phase as a ZMA file for a crossover tool</source>
        <translation>Die Impedanz dieses Reiters mit ihrer Phase als ZMA-Datei für ein Frequenzweichenprogramm schreiben</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="43"/>
        <source>&amp;Import Curve for Comparison...</source>
        <translation>Kurve zum Vergleich &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="45"/>
        <source>Import an FRD or ZMA file into the comparison list</source>
        <translation>Eine FRD- oder ZMA-Datei in die Vergleichsliste importieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="46"/>
        <source>Read a measured or simulated response (FRD) or impedance (ZMA) and draw it beside the design</source>
        <translation>Einen gemessenen oder simulierten Frequenzgang (FRD) oder eine Impedanz (ZMA) einlesen und neben dem Entwurf zeichnen</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="55"/>
        <source>Change Level &amp;Offset...</source>
        <translation>Pegel&amp;versatz ändern...</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="57"/>
        <source>Change the level offset of the selected curve</source>
        <translation>Den Pegelversatz der gewählten Kurve ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="58"/>
        <source>Shift the selected imported curve by another level</source>
        <translation>Die gewählte importierte Kurve um einen anderen Pegel verschieben</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="91"/>
        <source>Level Offset</source>
        <translation>Pegelversatz</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="91"/>
        <source>Level offset of &quot;%1&quot; (dB):</source>
        <translation>Pegelversatz von „%1“ (dB):</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="105"/>
        <source>Change the offset of &quot;%1&quot;</source>
        <translation>Versatz von „%1“ ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="119"/>
        <source>Nothing to export: %1</source>
        <translation>Nichts zu exportieren: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="130"/>
        <source>Export FRD Response</source>
        <translation>FRD-Frequenzgang exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="130"/>
        <source>Export ZMA Impedance</source>
        <translation>ZMA-Impedanz exportieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="135"/>
        <source>Frequency response (*.frd)</source>
        <translation>Frequenzgang (*.frd)</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="135"/>
        <source>Impedance (*.zma)</source>
        <translation>Impedanz (*.zma)</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="153"/>
        <location filename="../../src/ui/handoffactions.cpp" line="170"/>
        <location filename="../../src/ui/handoffactions.cpp" line="176"/>
        <source>Import Curve</source>
        <translation>Kurve importieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="154"/>
        <source>Response or impedance (*.frd *.zma *.txt *.csv);;All files (*)</source>
        <translation>Frequenzgang oder Impedanz (*.frd *.zma *.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="171"/>
        <source>The comparison list is full: remove a design or curve first.</source>
        <translation>Die Vergleichsliste ist voll: zuerst einen Entwurf oder eine Kurve entfernen.</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="190"/>
        <source>Import curve &quot;%1&quot;</source>
        <translation>Kurve „%1“ importieren</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="195"/>
        <source>Read: %1, %2 of its %3 points kept</source>
        <translation>Gelesen: %1, %2 seiner %3 Punkte behalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="199"/>
        <source>Read: %1</source>
        <translation>Gelesen: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="212"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="214"/>
        <source>the file is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="217"/>
        <source>the file has more than %1 lines</source>
        <translation>die Datei hat mehr als %1 Zeilen</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="220"/>
        <source>this is not a text file</source>
        <translation>dies ist keine Textdatei</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="223"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="226"/>
        <source>a frequency and a value are needed, and &quot;%1&quot; has only one</source>
        <translation>eine Frequenz und ein Wert sind nötig, und „%1“ hat nur eines</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="229"/>
        <source>&quot;%1&quot; has more than three columns</source>
        <translation>„%1“ hat mehr als drei Spalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="232"/>
        <source>&quot;%1&quot; does not have the %2 columns of the first row</source>
        <translation>„%1“ hat nicht die %2 Spalten der ersten Zeile</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="237"/>
        <source>the frequency of &quot;%1&quot; is not above 0</source>
        <translation>die Frequenz von „%1“ ist nicht über 0</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="240"/>
        <source>the frequency of &quot;%1&quot; is not above the one before</source>
        <translation>die Frequenz von „%1“ ist nicht höher als die vorige</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="243"/>
        <source>the impedance of &quot;%1&quot; is below 0</source>
        <translation>die Impedanz von „%1“ ist unter 0</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="246"/>
        <source>%1 holds no rows of frequencies and values.</source>
        <translation>%1 enthält keine Zeilen mit Frequenzen und Werten.</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="248"/>
        <source>%1, line %2: %3. Nothing was imported.</source>
        <translation>%1, Zeile %2: %3. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="34"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="36"/>
        <source>Tuning</source>
        <translation>Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="38"/>
        <source>QL</source>
        <translation>QL</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="40"/>
        <source>Radiators</source>
        <translation>Passivmembranen</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="41"/>
        <source>Sd</source>
        <translation>Sd</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="42"/>
        <source>Vas</source>
        <translation>Vas</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="43"/>
        <source>Mms</source>
        <translation>Mms</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="44"/>
        <source>Qms</source>
        <translation>Qms</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="45"/>
        <source>Xmax</source>
        <translation>Xmax</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="47"/>
        <source>Cut-out</source>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="49"/>
        <source>Added mass</source>
        <translation>Zusatzmasse</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="51"/>
        <source>Mass limit</source>
        <translation>Höchstmasse</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="115"/>
        <source>Radiator:</source>
        <translation>Passivmembran:</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="123"/>
        <source>Fb</source>
        <translation>Fb</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="124"/>
        <source>Fs with mass</source>
        <translation>Fs mit Masse</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="143"/>
        <source>Passive radiator</source>
        <translation>Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="154"/>
        <source>As typed</source>
        <translation>Wie eingegeben</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="157"/>
        <source>Gives the radiators the published parameters of a shipped radiator; the added mass follows the tuning.</source>
        <translation>Gibt den Passivmembranen die veröffentlichten Werte einer mitgelieferten Passivmembran; die Zusatzmasse folgt der Abstimmung.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="162"/>
        <source>The tuning the radiators&apos; mass and both compliances give; read only.</source>
        <translation>Die Abstimmung, die Masse der Passivmembranen und beide Nachgiebigkeiten ergeben; nur lesbar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="165"/>
        <source>The radiators&apos; free-air resonance with their added mass: the output has a deep null there; read only.</source>
        <translation>Die Freiluftresonanz der Passivmembranen mit Zusatzmasse: dort hat die Ausgabe einen tiefen Einbruch; nur lesbar.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="205"/>
        <source>The radiators are too heavy for this tuning already: the added mass is negative. Choose a lower tuning, a smaller box or more radiators.</source>
        <translation>Die Passivmembranen sind für diese Abstimmung schon zu schwer: die Zusatzmasse ist negativ. Wählen Sie eine tiefere Abstimmung, eine kleinere Box oder mehr Passivmembranen.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="209"/>
        <source>The added mass is above the limit set for these radiators.</source>
        <translation>Die Zusatzmasse liegt über der für diese Passivmembranen gesetzten Grenze.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="212"/>
        <source>The radiators displace less at their Xmax (N·Sd·Xmax) than the drivers do: they will reach their limit first.</source>
        <translation>Die Passivmembranen verdrängen bei Xmax (N·Sd·Xmax) weniger als die Treiber: sie erreichen ihre Grenze zuerst.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="216"/>
        <source>At %1 W the radiators pass their Xmax above Fb/2; they stay within it up to %2 W.</source>
        <translation>Bei %1 W überschreiten die Passivmembranen oberhalb Fb/2 ihr Xmax; bis %2 W bleiben sie darunter.</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <location filename="../../src/ui/numberspinbox.cpp" line="200"/>
        <source>Not a number: the value stays %1 until the text is corrected.</source>
        <translation>Keine Zahl: Der Wert bleibt %1, bis der Text berichtigt ist.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../../src/ui/plot.cpp" line="413"/>
        <location filename="../../src/ui/plot.cpp" line="502"/>
        <source>%1 dB at %2 Hz</source>
        <translation>%1 dB bei %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="147"/>
        <source>Frequency [Hz]</source>
        <translation>Frequenz [Hz]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="185"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="186"/>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="188"/>
        <source>Sound pressure [dB]</source>
        <translation>Schalldruck [dB]</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="156"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="157"/>
        <source>Ω</source>
        <translation>Ω</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="44"/>
        <location filename="../../src/project/chartcontent.cpp" line="55"/>
        <source>Xmax %1 %2</source>
        <translation>Xmax %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="48"/>
        <source>%1 %2 peak</source>
        <translation>%1 %2 Spitze</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="158"/>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="159"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="189"/>
        <source>Relative response</source>
        <translation>Relativer Frequenzgang</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="191"/>
        <source>SPL at 1 m</source>
        <translation>Schalldruckpegel in 1 m</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="193"/>
        <source>Impedance</source>
        <translation>Impedanz</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="195"/>
        <source>Cone excursion (peak)</source>
        <translation>Membranauslenkung (Spitze)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="197"/>
        <source>Port air velocity (peak)</source>
        <translation>Luftgeschwindigkeit im Rohr (Spitze)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="199"/>
        <source>Group delay</source>
        <translation>Gruppenlaufzeit</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="201"/>
        <source>Maximum SPL</source>
        <translation>Maximaler Schalldruckpegel</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="203"/>
        <source>Radiator excursion (peak)</source>
        <translation>Auslenkung der Passivmembran (Spitze)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="205"/>
        <source>Chain transfer</source>
        <translation>Übertragung der Kette</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="209"/>
        <source>Maximum power</source>
        <translation>Maximale Leistung</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="220"/>
        <source>there is no driver in the box.</source>
        <translation>im Gehäuse ist kein Chassis.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="223"/>
        <source>the driver has no resonance frequency (Fs).</source>
        <translation>das Chassis hat keine Resonanzfrequenz (Fs).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="226"/>
        <source>the driver has no equivalent volume (Vas).</source>
        <translation>das Chassis hat kein Äquivalenzvolumen (Vas).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="229"/>
        <source>the driver has no total Q (Qts).</source>
        <translation>das Chassis hat keine Gesamtgüte (Qts).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="232"/>
        <source>the driver has no cone area (Sd).</source>
        <translation>das Chassis hat keine Membranfläche (Sd).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="236"/>
        <source>the driver has no voice coil resistance (Re).</source>
        <translation>das Chassis hat keinen Gleichstromwiderstand der Schwingspule (Re).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="239"/>
        <source>the driver has neither a force factor (Bl) nor an electrical Q (Qes).</source>
        <translation>das Chassis hat weder einen Antriebsfaktor (Bl) noch eine elektrische Güte (Qes).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="243"/>
        <source>the driver has no mechanical Q (Qms), nor the Qts and Qes that give it.</source>
        <translation>das Chassis hat keine mechanische Güte (Qms) und auch keine Qts und Qes, aus denen sie sich ergibt.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="247"/>
        <source>the driver has no maximum excursion (Xmax).</source>
        <translation>das Chassis hat keinen maximalen Hub (Xmax).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="250"/>
        <source>the driver has no power handling (Pe).</source>
        <translation>das Chassis hat keine Belastbarkeit (Pe).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="253"/>
        <source>a volume of the box is not above 0.</source>
        <translation>ein Volumen des Gehäuses ist nicht größer als 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="256"/>
        <source>the tuning frequency is not above 0.</source>
        <translation>die Abstimmfrequenz ist nicht größer als 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="259"/>
        <source>the loss factor (QL) is not above 0.</source>
        <translation>die Verlustgüte (QL) ist nicht größer als 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="262"/>
        <source>a sealed box has no port.</source>
        <translation>ein geschlossenes Gehäuse hat kein Bassreflexrohr.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="265"/>
        <source>the port has no area: give it a diameter or a slot width.</source>
        <translation>das Rohr hat keine Fläche: Geben Sie einen Durchmesser oder eine Schlitzbreite an.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="269"/>
        <source>the input power is not above 0 W.</source>
        <translation>die Eingangsleistung ist nicht größer als 0 W.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="272"/>
        <source>the wiring does not fit the number of drivers, or its series resistance is out of range.</source>
        <translation>die Verdrahtung passt nicht zur Zahl der Treiber, oder ihr Serienwiderstand liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="278"/>
        <source>isobaric pairs need an even number of drivers.</source>
        <translation>isobarische Paare brauchen eine gerade Zahl von Treibern.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="281"/>
        <source>the passive radiators need a cone area, Vas, moving mass and Qms.</source>
        <translation>die Passivmembranen brauchen Membranfläche, Vas, bewegte Masse und Qms.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="285"/>
        <source>Nothing to draw: %1</source>
        <translation>Nichts zu zeichnen: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="190"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="454"/>
        <source>Pipe resonance %1 Hz</source>
        <translation>Rohrresonanz %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="503"/>
        <source>%1 %2 at %3 Hz</source>
        <translation>%1 %2 bei %3 Hz</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="61"/>
        <source>N·Pe %1 W</source>
        <translation>N·Pe %1 W</translation>
    </message>
</context>
<context>
    <name>PortFitPanel</name>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="93"/>
        <source>The peak air velocity in the port above which port noise is to be expected; a port that can be built stays within it</source>
        <translation>Die Spitzengeschwindigkeit der Luft im Rohr, ab der Strömungsgeräusche zu erwarten sind; ein baubares Rohr bleibt darunter</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="95"/>
        <source>Port velocity limit</source>
        <translation>Grenze der Luftgeschwindigkeit im Rohr</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="104"/>
        <source>Respect the port velocity limit</source>
        <translation>Grenze der Luftgeschwindigkeit im Rohr einhalten</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="106"/>
        <source>The maximum power and SPL graphs keep the port&apos;s air velocity within the limit too, beside Xmax and the power handling</source>
        <translation>Die Kurven der maximalen Leistung und des maximalen Schalldrucks halten auch die Luftgeschwindigkeit im Rohr unter der Grenze, neben Xmax und der Belastbarkeit</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="108"/>
        <source>Fit port</source>
        <translation>Rohr anpassen</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="110"/>
        <source>Gives the box the fewest and smallest ports (or a slot) that stay within the velocity limit at the input power and fit inside the box, at the same tuning</source>
        <translation>Gibt dem Gehäuse die wenigsten und kleinsten Rohre (oder einen Schlitz), die bei der Eingangsleistung unter der Geschwindigkeitsgrenze bleiben und in das Gehäuse passen, bei gleicher Abstimmung</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="172"/>
        <source>a slot of %1 × %2 %3</source>
        <translation>ein Schlitz von %1 × %2 %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="174"/>
        <source>%1 × Ø %2 %3</source>
        <translation>%1 × Ø %2 %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="189"/>
        <source>The port&apos;s air reaches %1 %4 peak at %2 W, above the limit of %3 %4.</source>
        <translation>Die Luft im Rohr erreicht bei %2 W %1 %4 Spitze, über der Grenze von %3 %4.</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="196"/>
        <source>A port that can be built: %1, %2 %4 long, %3 %5 peak. Fit port gives the box this port.</source>
        <translation>Ein baubares Rohr: %1, %2 %4 lang, %3 %5 Spitze. „Rohr anpassen“ gibt dem Gehäuse dieses Rohr.</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="200"/>
        <source>No port that fits the box stays within %1 %5 at %2 W: even %3 reaches %4 %5.</source>
        <translation>Kein Rohr, das in das Gehäuse passt, bleibt bei %2 W unter %1 %5: selbst %3 erreicht %4 %5.</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="205"/>
        <source>No port quiet enough at %1 W fits the box: the shortest, %2, is %3 %5 long, the box about %4 %5 inside.</source>
        <translation>Kein bei %1 W ausreichend leises Rohr passt in das Gehäuse: das kürzeste, %2, ist %3 %5 lang, das Gehäuse innen etwa %4 %5.</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="213"/>
        <source>Ways out: a slot folded along the walls, a lower tuning, or a passive radiator.</source>
        <translation>Auswege: ein entlang der Wände gefalteter Schlitz, eine tiefere Abstimmung oder eine Passivmembran.</translation>
    </message>
</context>
<context>
    <name>PortLimitsCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="46"/>
        <source>Change port velocity limit</source>
        <translation>Grenze der Luftgeschwindigkeit im Rohr ändern</translation>
    </message>
    <message>
        <location filename="../../src/ui/commands.cpp" line="47"/>
        <source>Change maximum power by port velocity</source>
        <translation>Maximale Leistung nach Luftgeschwindigkeit im Rohr ändern</translation>
    </message>
</context>
<context>
    <name>PreferencesActions</name>
    <message>
        <location filename="../../src/ui/preferencesactions.cpp" line="21"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesactions.cpp" line="25"/>
        <source>Choose the units of the window and the report</source>
        <translation>Die Einheiten des Fensters und des Berichts wählen</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesactions.cpp" line="26"/>
        <source>Choose the units the fields, the charts and the report use: metric (L, cm, mm, m/s) or imperial (ft³, in, ft/s)</source>
        <translation>Die Einheiten der Felder, der Diagramme und des Berichts wählen: metrisch (L, cm, mm, m/s) oder imperial (ft³, in, ft/s)</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="12"/>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="15"/>
        <source>Metric (L, cm, mm, m/s)</source>
        <translation>Metrisch (L, cm, mm, m/s)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="16"/>
        <source>Imperial (ft³, in, ft/s)</source>
        <translation>Imperial (ft³, in, ft/s)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="18"/>
        <source>Fields, charts, warnings, the report and the exports show values in these units. Project files and the driver database always keep metric values.</source>
        <translation>Felder, Diagramme, Warnungen, der Bericht und die Exporte zeigen Werte in diesen Einheiten. Projektdateien und die Treiberdatenbank speichern stets metrische Werte.</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="28"/>
        <source>&amp;Units:</source>
        <translation>&amp;Einheiten:</translation>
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
        <location filename="../../src/app/clicommand.cpp" line="41"/>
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
        <location filename="../../src/model/alignmentoptimizer.cpp" line="56"/>
        <source>applying Bessel alignment</source>
        <translation>Bessel-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="66"/>
        <source>applying Legendre alignment</source>
        <translation>Legendre-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="76"/>
        <source>applying Keele &amp; Hoge alignment</source>
        <translation>Abstimmung nach Keele &amp; Hoge anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="86"/>
        <source>applying Bullock alignment</source>
        <translation>Bullock-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="98"/>
        <source>applying Zbinden alignment</source>
        <translation>Zbinden-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="178"/>
        <source>applying bandpass box alignment</source>
        <translation>Bandpass-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="116"/>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="133"/>
        <source>applying &apos;max flat&apos; alignment</source>
        <translation>„Max-Flat“-Abstimmung anwenden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="207"/>
        <source>optimizing sealed box</source>
        <translation>Geschlossenes Gehäuse optimieren</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="40"/>
        <source>sealed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="42"/>
        <source>ported</source>
        <translation>Bassreflex</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="44"/>
        <source>bandpass</source>
        <translation>Bandpass</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="47"/>
        <source>passive radiator</source>
        <translation>Passivmembran</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="173"/>
        <source>Loudspeaker(s): %1</source>
        <translation>Lautsprecher: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="176"/>
        <source>Enclosure: %1</source>
        <translation>Gehäuse: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="179"/>
        <source>Slot port: %1 x %2 %3</source>
        <translation>Schlitzkanal: %1 x %2 %3</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="183"/>
        <source>Port Diameter: %1 %2</source>
        <translation>Rohrdurchmesser: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="185"/>
        <source>Port Length: %1 %2</source>
        <translation>Rohrlänge: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="188"/>
        <source>Pipe resonance: %1 Hz</source>
        <translation>Rohrresonanz: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="189"/>
        <source>Port #: %1</source>
        <translation>Anzahl Rohre: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="149"/>
        <location filename="../../src/model/portedbox.cpp" line="190"/>
        <source>Fb: %1 Hz</source>
        <translation>Fb: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="104"/>
        <location filename="../../src/export/reportdrawing.cpp" line="115"/>
        <location filename="../../src/export/reportdrawing.cpp" line="146"/>
        <source>Volume: %1 %2</source>
        <translation>Volumen: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="68"/>
        <source>Spl: %1 dB</source>
        <translation>Spl: %1 dB</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="69"/>
        <source>Fs: %1 Hz</source>
        <translation>Fs: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="70"/>
        <source>Qts: %1</source>
        <translation>Qts: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="71"/>
        <source>Vas: %1 %2</source>
        <translation>Vas: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="74"/>
        <source>Dia: %1 %2</source>
        <translation>Durchm.: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="77"/>
        <source>Xmax: %1 %2</source>
        <translation>Xmax: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="80"/>
        <source>Z: %1 Ohm</source>
        <translation>Z: %1 Ohm</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="81"/>
        <source>Re: %1 Ohm</source>
        <translation>Re: %1 Ohm</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="82"/>
        <source>Vc: %1</source>
        <translation>Vc: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="150"/>
        <source>Radiators: %1</source>
        <translation>Passivmembranen: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="151"/>
        <source>Added mass: %1 g</source>
        <translation>Zusatzmasse: %1 g</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="153"/>
        <source>Notch: %1 Hz</source>
        <translation>Einbruch: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="336"/>
        <source>changing loudspeaker</source>
        <translation>Lautsprecher wechseln</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="39"/>
        <source>Port air velocity: %1 m/s peak at %2 W (limit %3 m/s).</source>
        <translation>Luftgeschwindigkeit im Rohr: %1 m/s Spitze bei %2 W (Grenze %3 m/s).</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="43"/>
        <source>The port fits the box.</source>
        <translation>Das Rohr passt in das Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="45"/>
        <source>No port that can be built fits the box.</source>
        <translation>Kein baubares Rohr passt in das Gehäuse.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="48"/>
        <source>a slot of %1 x %2 cm</source>
        <translation>ein Schlitz von %1 x %2 cm</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="50"/>
        <source>%1 x %2 cm</source>
        <translation>%1 x %2 cm</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="52"/>
        <source>A port that fits the box: %1, %2 cm long.</source>
        <translation>Ein Rohr, das in das Gehäuse passt: %1, %2 cm lang.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="66"/>
        <source>Signal chain: %1.</source>
        <translation>Signalkette: %1.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="69"/>
        <source>Largest boost: %1 dB at %2 Hz, %3 W from the amplifier.</source>
        <translation>Größte Anhebung: %1 dB bei %2 Hz, %3 W vom Verstärker.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="74"/>
        <source>Wiring: %1.</source>
        <translation>Verdrahtung: %1.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="112"/>
        <source>Input power: %1 W</source>
        <translation>Eingangsleistung: %1 W</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="128"/>
        <source>Sealed Volume: %1 %2</source>
        <translation>Geschlossenes Volumen: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="131"/>
        <source>Ported Volume: %1 %2</source>
        <translation>Bassreflexvolumen: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="31"/>
        <source>The bracing and displacements leave no room for the air.</source>
        <translation>Versteifung und Verdrängung lassen keinen Raum für die Luft.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="33"/>
        <source>All three dimensions are fixed: the depth follows the volume.</source>
        <translation>Alle drei Maße sind fest: Die Tiefe folgt dem Volumen.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="35"/>
        <source>The port is longer than the box is deep inside: choose a deeper shape or a shorter port.</source>
        <translation>Der Port ist länger als das Gehäuse innen tief ist: Wählen Sie eine tiefere Form oder einen kürzeren Port.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="38"/>
        <source>The port is wider than the front panel.</source>
        <translation>Der Port ist breiter als die Frontplatte.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="40"/>
        <source>The drivers&apos; cut-outs do not fit on the panel that holds them.</source>
        <translation>Die Ausschnitte der Treiber passen nicht auf die Platte, die sie trägt.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="42"/>
        <source>The passive radiator&apos;s cut-out is wider than the back panel.</source>
        <translation>Der Ausschnitt der Passivmembran ist breiter als die Rückwand.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="51"/>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="53"/>
        <source>Back</source>
        <translation>Rückwand</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="55"/>
        <source>Top and bottom</source>
        <translation>Deckel und Boden</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="57"/>
        <source>Sides</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="59"/>
        <source>Divider</source>
        <translation>Trennwand</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="72"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="73"/>
        <source>gross %1 (net %2, drivers %3, ports %4, bracing %5)</source>
        <translation>brutto %1 (netto %2, Treiber %3, Ports %4, Versteifung %5)</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="78"/>
        <source>Box to build: outside %1 × %2 × %3 %4 (W × H × D), wall %5 %4; %6.</source>
        <translation>Zu bauendes Gehäuse: außen %1 × %2 × %3 %4 (B × H × T), Wand %5 %4; %6.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="83"/>
        <source>Driver cut-out Ø %1 %2, estimated from Sd.</source>
        <translation>Treiberausschnitt Ø %1 %2, aus Sd geschätzt.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="84"/>
        <source>Driver cut-out Ø %1 %2.</source>
        <translation>Treiberausschnitt Ø %1 %2.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="88"/>
        <source>%1 %2 × %3 × %4</source>
        <translation>%1 %2 × %3 × %4</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="91"/>
        <source>Panels of %1 %2 (count × width × height): %3.</source>
        <translation>Platten von %1 %2 (Anzahl × Breite × Höhe): %3.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="97"/>
        <source>Cannot be built as drawn: %1</source>
        <translation>So nicht baubar: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaincommands.cpp" line="12"/>
        <source>changing the signal chain</source>
        <translation>Ändern der Signalkette</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaincommands.cpp" line="36"/>
        <source>changing the wiring</source>
        <translation>Ändern der Verdrahtung</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="192"/>
        <source>choosing passive radiator %1</source>
        <translation>Passivmembran %1 wählen</translation>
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
        <location filename="../../src/ui/speakerdialog.cpp" line="33"/>
        <source>Fs (Hz)</source>
        <translation>Fs (Hz)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="34"/>
        <source>Qts</source>
        <translation>Qts</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="35"/>
        <source>Vas (L)</source>
        <translation>Vas (L)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="36"/>
        <source>Cut-out diameter (mm)</source>
        <translation>Ausschnittdurchmesser (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="37"/>
        <source>Z (Ohm)</source>
        <translation>Z (Ohm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="38"/>
        <source>Sd (m²)</source>
        <translation>Sd (m²)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="39"/>
        <source>Re (Ohm)</source>
        <translation>Re (Ohm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="40"/>
        <source>Le (mH)</source>
        <translation>Le (mH)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="41"/>
        <source>Xmax (mm)</source>
        <translation>Xmax (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="42"/>
        <source>Qms</source>
        <translation>Qms</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="43"/>
        <source>Qes</source>
        <translation>Qes</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="44"/>
        <source>Spl (dB)</source>
        <translation>Spl (dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="45"/>
        <source>Pe (W)</source>
        <translation>Pe (W)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="46"/>
        <source>BL (Tm)</source>
        <translation>BL (Tm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="47"/>
        <source>Displacement (L)</source>
        <translation>Verdrängung (L)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="115"/>
        <source>Loudspeaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="130"/>
        <source>speaker vendor name</source>
        <translation>Name des Herstellers</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="133"/>
        <source>speaker name or reference number</source>
        <translation>Modellname oder Typnummer</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="151"/>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="152"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="153"/>
        <source>Voice Coil (#)</source>
        <translation>Schwingspulen (Anzahl)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="181"/>
        <source>Mms (g), derived</source>
        <translation>Mms (g), abgeleitet</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="182"/>
        <source>Cms (mm/N), derived</source>
        <translation>Cms (mm/N), abgeleitet</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="183"/>
        <source>BL (Tm), derived</source>
        <translation>BL (Tm), abgeleitet</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="184"/>
        <source>Cut-out (mm), estimated from Sd</source>
        <translation>Ausschnitt (mm), aus Sd geschätzt</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="187"/>
        <source>About 10 % wider than the piston diameter that Sd gives; used while no cut-out diameter is typed. Check it against the datasheet before cutting.</source>
        <translation>Etwa 10 % größer als der Kolbendurchmesser, den Sd ergibt; gilt, solange kein Ausschnittdurchmesser eingetragen ist. Vor dem Sägen mit dem Datenblatt vergleichen.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="189"/>
        <source>Computed from Fs, Vas, Sd, Re and Qes</source>
        <translation>Berechnet aus Fs, Vas, Sd, Re und Qes</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="203"/>
        <location filename="../../src/ui/speakerdialog.cpp" line="210"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="215"/>
        <source>Qts %1 differs by %2 % from %3, the Qts that Qes and Qms give (Qes·Qms/(Qes+Qms)). Check the three figures.</source>
        <translation>Qts %1 weicht um %2 % von %3 ab, dem Qts, das sich aus Qes und Qms ergibt (Qes·Qms/(Qes+Qms)). Prüfen Sie die drei Werte.</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="195"/>
        <source>Only this box: sealed, ported, bandpass or passive (default: the first three).</source>
        <translation>Nur diese Box: sealed, ported, bandpass oder passive (Vorgabe: die ersten drei).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="196"/>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="198"/>
        <source>Input power in W, instead of the project&apos;s (1 W unless it says otherwise).</source>
        <translation>Eingangsleistung in W statt der des Projekts (1 W, sofern es nichts anderes angibt).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="200"/>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="202"/>
        <source>The port air velocity limit in m/s peak, instead of the project&apos;s (17 m/s unless it says otherwise).</source>
        <translation>Die Grenze der Luftgeschwindigkeit im Rohr in m/s Spitze, statt der des Projekts (17 m/s, sofern es nichts anderes angibt).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="204"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="205"/>
        <source>Output as text (the default) or json.</source>
        <translation>Ausgabe als Text (Vorgabe) oder json.</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="206"/>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="211"/>
        <source>%1 summary PROJECT [--box KIND] [--power W] [--port-velocity-limit M/S] [--wall CM] [--shape cube|golden|1.26|W:H:D] [--format text|json]</source>
        <translation>%1 summary PROJEKT [--box ART] [--power W] [--port-velocity-limit M/S] [--wall CM] [--shape cube|golden|1.26|W:H:D] [--format text|json]</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="219"/>
        <source>Prints the figures of the project&apos;s boxes as the window shows them: the response&apos;s -3 dB points in Hz, the volumes in L, the tuning in Hz, the port in cm with its end correction, pipe resonance in Hz and kept diameter, and whether the port fits the box with its peak air velocity (m/s) within the limit, with a port that can be built when it does not; then the box to build: net and gross volume, inner and outer dimensions, the wall, what the drivers, ports and bracing take from the inside, the panels to cut, and why the box cannot be built as it stands. With --units imperial the volumes are in ft3, the port and the box in in and the velocities in ft/s. The designs kept for comparison follow the boxes, each with its name, driver, driver count, input power and figures.</source>
        <translation>Gibt die Werte der Gehäuse des Projekts aus, wie das Fenster sie zeigt: die -3-dB-Punkte des Frequenzgangs in Hz, die Volumen in L, die Abstimmung in Hz, den Port in cm mit Endkorrektur, Pfeifenresonanz in Hz und beibehaltenem Durchmesser, und ob der Port mit seiner Spitzen-Luftgeschwindigkeit (m/s) innerhalb der Grenze ins Gehäuse passt, mit einem baubaren Port, wenn nicht; dann das zu bauende Gehäuse: Netto- und Bruttovolumen, Innen- und Außenmaße, die Wand, was Treiber, Ports und Versteifungen vom Innenraum einnehmen, die zu sägenden Platten und warum das Gehäuse so nicht gebaut werden kann. Mit --units imperial sind die Volumen in ft3, Port und Gehäuse in in und die Geschwindigkeiten in ft/s. Die zum Vergleich behaltenen Entwürfe folgen nach den Gehäusen, jeder mit seinem Namen, Lautsprecher, der Zahl der Lautsprecher, der Eingangsleistung und seinen Werten.</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="237"/>
        <source>The project file (.vnp).</source>
        <translation>Die Projektdatei (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="402"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported, bandpass or passive</source>
        <translation>unbekannte Box „%1“: wählen Sie sealed, ported, bandpass oder passive</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="408"/>
        <source>unknown format &apos;%1&apos;: choose text or json</source>
        <translation>unbekanntes Format „%1“; möglich sind: text oder json</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="447"/>
        <source>cannot summarise the %1 box of %2: its response cannot be computed; the driver needs Fs, Vas and Qts above 0, and the box its volumes and tuning above 0</source>
        <translation>die Kennwerte des Gehäuses %1 von %2 lassen sich nicht angeben: sein Frequenzgang ist nicht berechenbar; das Chassis braucht Fs, Vas und Qts über 0 und das Gehäuse Volumen und Abstimmung über 0</translation>
    </message>
</context>
<context>
    <name>TimeChart</name>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="39"/>
        <source>This design</source>
        <translation>Dieser Entwurf</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="45"/>
        <source>Time [ms]</source>
        <translation>Zeit [ms]</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="60"/>
        <source>Step response</source>
        <translation>Sprungantwort</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="60"/>
        <source>Impulse response</source>
        <translation>Impulsantwort</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="67"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="68"/>
        <source>Pressure [Pa]</source>
        <translation>Schalldruck [Pa]</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="69"/>
        <source>Rate of pressure [Pa/ms]</source>
        <translation>Druckänderung [Pa/ms]</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../../src/model/unitsystem.cpp" line="23"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../src/model/unitsystem.cpp" line="24"/>
        <source>ft³</source>
        <translation>ft³</translation>
    </message>
    <message>
        <location filename="../../src/model/unitsystem.cpp" line="25"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../../src/model/unitsystem.cpp" line="26"/>
        <location filename="../../src/model/unitsystem.cpp" line="28"/>
        <location filename="../../src/model/unitsystem.cpp" line="32"/>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <location filename="../../src/model/unitsystem.cpp" line="27"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../../src/model/unitsystem.cpp" line="29"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../src/model/unitsystem.cpp" line="30"/>
        <source>ft/s</source>
        <translation>ft/s</translation>
    </message>
    <message>
        <location filename="../../src/model/unitsystem.cpp" line="31"/>
        <source>m</source>
        <translation>m</translation>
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
        <location filename="../../src/app/ventarocli.cpp" line="23"/>
        <source>name a command: curve, align, summary, find or db</source>
        <translation>einen Befehl angeben: curve, align, summary, find oder db</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="35"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="48"/>
        <source>unknown command &apos;%1&apos;: choose curve, align, summary, find or db</source>
        <translation>unbekannter Befehl „%1“; möglich sind: curve, align, summary, find oder db</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="55"/>
        <source>name an action: list, search, show, import or export</source>
        <translation>eine Aktion angeben: list, search, show, import oder export</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="64"/>
        <source>unknown action &apos;%1&apos;: choose list, search, show, import or export</source>
        <translation>unbekannte Aktion „%1“; möglich sind: list, search, show, import oder export</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="70"/>
        <source>Usage: %1 COMMAND [options] [arguments]

Loudspeaker enclosure computations from the command line, on Ventaro&apos;s
project files and driver database.

Commands:
  curve     a quantity of a box over frequency: the response, SPL, impedance,
            cone excursion, port air velocity, group delay, maximum SPL or power
  align     size a box by an alignment, as the window&apos;s menu does
  summary   the figures of the boxes: -3 dB points, volumes, tuning, port
  find      the drivers of the database that meet a box&apos;s targets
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
  find      die Chassis der Datenbank, die die Ziele eines Gehäuses erfüllen
  db        die Chassis-Datenbank: list, search, show, import, export

Optionen:
  -h, --help     Diese Hilfe anzeigen und beenden.
  -v, --version  Die Version anzeigen und beenden.

„%1 BEFEHL --help“ beschreibt einen Befehl. Zahlen werden mit Punkt und
6 signifikanten Stellen geschrieben.</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="94"/>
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
        <location filename="../../src/app/ventarocli.cpp" line="102"/>
        <source>
&apos;%1 db ACTION --help&apos; describes an action.</source>
        <translation>
„%1 db AKTION --help“ beschreibt eine Aktion.</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="110"/>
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
