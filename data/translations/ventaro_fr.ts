<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AlignCommand</name>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="71"/>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="80"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="82"/>
        <source>Bandpass only: the passband ripple parameter, from 0.4 to 0.7 (0.7 is a flat passband, the default).</source>
        <translation>Passe-bande seulement&#xa0;: le paramètre d&apos;ondulation de la bande passante, de 0.4 à 0.7 (0.7 donne une bande passante plate et est la valeur par défaut).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="84"/>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="86"/>
        <source>Bandpass only: the passband gain in dB, from -6 to 6 (default 0).</source>
        <translation>Passe-bande seulement&#xa0;: le gain de la bande passante en dB, de -6 à 6 (0 par défaut).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="86"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="87"/>
        <source>Also write the aligned project to this file.</source>
        <translation>Écrire aussi le projet aligné dans ce fichier.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="88"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="93"/>
        <source>%1 align PROJECT --box KIND --alignment NAME [--ripple VALUE --gain DB] [--out NEW.vnp]</source>
        <translation>%1 align PROJET --box TYPE --alignment NOM [--ripple VALEUR --gain DB] [--out NOUVEAU.vnp]</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="108"/>
        <source>The project file (.vnp).</source>
        <translation>Le fichier de projet (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="118"/>
        <source>the driver&apos;s %1 is %2; it must be above 0</source>
        <translation>le paramètre %1 du haut-parleur vaut %2&#xa0;; il doit être supérieur à 0</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="121"/>
        <source>the number of drivers must be at least 1</source>
        <translation>le nombre de haut-parleurs doit être d&apos;au moins 1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="123"/>
        <source>the Zbinden alignment needs a driver Qts above 0.139, and this driver&apos;s Qts is %1</source>
        <translation>l&apos;alignement de Zbinden exige un haut-parleur dont le Qts dépasse 0.139, or le Qts de ce haut-parleur vaut %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="127"/>
        <source>with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2</source>
        <translation>avec cette ondulation et ce gain, le Qts du haut-parleur doit être inférieur à %1, or le Qts de ce haut-parleur vaut %2</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="131"/>
        <source>a sealed box reaches a total Q of 0.707 only with a driver Qts below 0.707, and this driver&apos;s Qts is %1</source>
        <translation>une enceinte close n&apos;atteint un Q total de 0.707 qu&apos;avec un haut-parleur dont le Qts est inférieur à 0.707, or le Qts de ce haut-parleur vaut %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="135"/>
        <source>it gives no usable box for a driver Qts of %1</source>
        <translation>il ne donne aucune enceinte utilisable pour un haut-parleur dont le Qts vaut %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="70"/>
        <source>The box to size: sealed, ported, bandpass or passive.</source>
        <translation>Le caisson à dimensionner&#xa0;: sealed, ported, bandpass ou passive.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="74"/>
        <source>The alignment: %1. bessel, legendre, bb4 (Keele &amp; Hoge), sbb4 (Bullock), m4 (Zbinden) and maxflat size the ported box, qtc0707 (total Q 0.707) the sealed box, bandpass the bandpass box, passive-maxflat (the maxflat volume and tuning, reached by the radiators&apos; added mass) the passive-radiator box.</source>
        <translation>L’alignement&#xa0;: %1. bessel, legendre, bb4 (Keele &amp; Hoge), sbb4 (Bullock), m4 (Zbinden) et maxflat dimensionnent le caisson bass-reflex, qtc0707 (Q total 0,707) le caisson clos, bandpass le caisson passe-bande, passive-maxflat (volume et accord de maxflat, atteints par la masse ajoutée des membranes) le caisson à membrane passive.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="100"/>
        <source>Sizes a box of the project by an alignment, as the window&apos;s menu does, and prints the box: volumes in L, tuning in Hz, the port in cm, the passive radiators&apos; masses in g.</source>
        <translation>Dimensionne un caisson du projet selon un alignement, comme le menu de la fenêtre, et affiche le caisson&#xa0;: volumes en L, accord en Hz, l’évent en cm, les masses des membranes passives en g.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="170"/>
        <source>--box is required: sealed, ported, bandpass or passive</source>
        <translation>--box est requis&#xa0;: sealed, ported, bandpass ou passive</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="172"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported, bandpass or passive</source>
        <translation>caisson inconnu «&#xa0;%1&#xa0;»&#xa0;: choisissez sealed, ported, bandpass ou passive</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="176"/>
        <source>--alignment is required: %1</source>
        <translation>--alignment est obligatoire&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="184"/>
        <source>unknown alignment &apos;%1&apos;: choose %2</source>
        <translation>alignement inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir parmi %2</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="186"/>
        <source>the %1 alignment sizes a %2 box, not a %3 one</source>
        <translation>l&apos;alignement %1 dimensionne une enceinte de type %2, pas de type %3</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="194"/>
        <source>--%1 applies to the bandpass alignment only</source>
        <translation>--%1 ne s&apos;applique qu&apos;à l&apos;alignement passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="200"/>
        <source>--ripple: &apos;%1&apos; is not a ripple parameter from 0.4 to 0.7</source>
        <translation>--ripple&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un paramètre d&apos;ondulation de 0.4 à 0.7</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="205"/>
        <source>--gain: &apos;%1&apos; is not a gain in dB from -6 to 6</source>
        <translation>--gain&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un gain en dB de -6 à 6</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="208"/>
        <source>--out needs a file name</source>
        <translation>--out demande un nom de fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="228"/>
        <source>the %1 alignment is refused for %2: %3</source>
        <translation>l&apos;alignement %1 est refusé pour %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="236"/>
        <source>cannot write the project %1: %2</source>
        <translation>impossible d&apos;écrire le projet %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BandpassDialog</name>
    <message>
        <location filename="../../src/ui/bandpassdialog.ui" line="14"/>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location filename="../../src/ui/bandpassdialog.ui" line="22"/>
        <source>Curve gain (dB)</source>
        <translation>Gain de la courbe (dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/bandpassdialog.ui" line="45"/>
        <source>Curve ripple (0.7 = 0dB)</source>
        <translation>Ondulation de la courbe (0,7 = 0 dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/bandpassdialog.cpp" line="11"/>
        <source>Curve ripple (%1 = 0dB)</source>
        <translation>Ondulation de la courbe (%1 = 0 dB)</translation>
    </message>
</context>
<context>
    <name>BoxField</name>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="67"/>
        <source>sealed volume</source>
        <translation>volume de l&apos;enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="72"/>
        <source>ported volume</source>
        <translation>volume de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="76"/>
        <source>ported tuning frequency</source>
        <translation>fréquence d&apos;accord de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="80"/>
        <source>ported quality loss factor</source>
        <translation>facteur de pertes de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="84"/>
        <source>ported port count</source>
        <translation>nombre d&apos;évents de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="88"/>
        <source>ported port diameter</source>
        <translation>diamètre d&apos;évent de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="92"/>
        <source>ported kept diameter</source>
        <translation>conservation du diamètre d&apos;évent de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="96"/>
        <source>ported port end correction</source>
        <translation>correction d&apos;extrémité d&apos;évent de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="100"/>
        <source>ported slot port</source>
        <translation>évent en fente de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="105"/>
        <source>ported slot width</source>
        <translation>largeur de fente de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="110"/>
        <source>bandpass sealed volume</source>
        <translation>volume clos du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="114"/>
        <source>bandpass ported volume</source>
        <translation>volume accordé du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="118"/>
        <source>bandpass tuning frequency</source>
        <translation>fréquence d&apos;accord du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="123"/>
        <source>bandpass quality loss factor</source>
        <translation>facteur de pertes du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="127"/>
        <source>bandpass port count</source>
        <translation>nombre d&apos;évents du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="131"/>
        <source>bandpass port diameter</source>
        <translation>diamètre d&apos;évent du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="135"/>
        <source>bandpass kept diameter</source>
        <translation>conservation du diamètre d&apos;évent du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="139"/>
        <source>bandpass port end correction</source>
        <translation>correction d&apos;extrémité d&apos;évent du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="144"/>
        <source>bandpass slot port</source>
        <translation>évent en fente du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="148"/>
        <source>bandpass slot width</source>
        <translation>largeur de fente du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="153"/>
        <source>passive radiator box volume</source>
        <translation>volume du caisson à membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="158"/>
        <source>passive radiator tuning frequency</source>
        <translation>fréquence d’accord du caisson à membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="163"/>
        <source>passive radiator quality loss factor</source>
        <translation>facteur de pertes du caisson à membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="167"/>
        <source>passive radiator count</source>
        <translation>nombre de membranes passives</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="176"/>
        <source>passive radiator cone area</source>
        <translation>surface de la membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="180"/>
        <source>passive radiator Vas</source>
        <translation>Vas de la membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="184"/>
        <source>passive radiator moving mass</source>
        <translation>masse mobile de la membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="188"/>
        <source>passive radiator Qms</source>
        <translation>Qms de la membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="192"/>
        <source>passive radiator Xmax</source>
        <translation>Xmax de la membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="196"/>
        <source>passive radiator cut-out diameter</source>
        <translation>diamètre de découpe de la membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="200"/>
        <source>passive radiator added mass</source>
        <translation>masse ajoutée de la membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="205"/>
        <source>passive radiator added mass limit</source>
        <translation>masse ajoutée maximale de la membrane passive</translation>
    </message>
</context>
<context>
    <name>BoxFieldHelp</name>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="24"/>
        <source>Net inner volume of the sealed box, without the volume taken by the driver and the bracing.</source>
        <translation>Volume intérieur net de l&apos;enceinte close, sans le volume occupé par le haut-parleur et les renforts.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="29"/>
        <source>Net inner volume of the ported box (Vb), without the volume taken by the driver, the ports and the bracing. A change sizes the port again.</source>
        <translation>Volume intérieur net de l&apos;enceinte bass-reflex (Vb), sans le volume occupé par le haut-parleur, les évents et les renforts. Une modification redimensionne l&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="34"/>
        <source>Tuning frequency of the box and its ports (Fb): below it the port takes over from the cone. A change sizes the port again.</source>
        <translation>Fréquence d&apos;accord de l&apos;enceinte et de ses évents (Fb)&#xa0;: en dessous, l&apos;évent prend le relais de la membrane. Une modification redimensionne l&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="39"/>
        <source>Quality loss factor of the box (Ql): how much the box leaks; lower is leakier. 7 suits most boxes.</source>
        <translation>Facteur de pertes de l&apos;enceinte (Ql)&#xa0;: son défaut d&apos;étanchéité&#xa0;; plus bas, plus de fuites. 7 convient à la plupart des enceintes.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="44"/>
        <source>Number of identical ports; their total area shares the air flow. A change sizes the port again.</source>
        <translation>Nombre d&apos;évents identiques&#xa0;; leur surface totale se partage le flux d&apos;air. Une modification redimensionne l&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="49"/>
        <source>Inner diameter of each round port. The length follows from it; a wider port is longer but its air moves slower.</source>
        <translation>Diamètre intérieur de chaque évent rond. La longueur en découle&#xa0;; un évent plus large est plus long, mais l&apos;air y circule plus lentement.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="54"/>
        <location filename="../../src/project/boxfieldhelp.cpp" line="104"/>
        <source>When ticked, volume, tuning and port count changes keep this diameter and change the port length only. On or off.</source>
        <translation>Si coché, les modifications du volume, de l&apos;accord et du nombre d&apos;évents gardent ce diamètre et ne changent que la longueur de l&apos;évent. Activé ou non.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="59"/>
        <location filename="../../src/project/boxfieldhelp.cpp" line="109"/>
        <source>How the port&apos;s ends are mounted: a flanged end (flush with a panel) adds more air to the port than a free one, so the port is shorter. One of three choices.</source>
        <translation>Montage des extrémités de l&apos;évent&#xa0;: une extrémité à collerette (affleurant une paroi) ajoute plus d&apos;air à l&apos;évent qu&apos;une extrémité libre, l&apos;évent est donc plus court. Un choix parmi trois.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="65"/>
        <location filename="../../src/project/boxfieldhelp.cpp" line="115"/>
        <source>Use a rectangular slot port instead of round ports. On or off.</source>
        <translation>Utiliser un évent à fente rectangulaire au lieu d&apos;évents ronds. Activé ou non.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="69"/>
        <location filename="../../src/project/boxfieldhelp.cpp" line="119"/>
        <source>Width of the slot port; its height follows from the port area.</source>
        <translation>Largeur de l&apos;évent à fente&#xa0;; sa hauteur découle de la surface de l&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="73"/>
        <source>Net inner volume of the bandpass box&apos;s closed chamber, behind the driver.</source>
        <translation>Volume intérieur net de la chambre close de l&apos;enceinte passe-bande, derrière le haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="78"/>
        <source>Net inner volume of the bandpass box&apos;s ported chamber, in front of the driver; the only way out for the sound is its port. A change sizes the port again.</source>
        <translation>Volume intérieur net de la chambre accordée de l&apos;enceinte passe-bande, devant le haut-parleur&#xa0;; le son ne sort que par son évent. Une modification redimensionne l&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="84"/>
        <source>Tuning frequency of the ported chamber and its ports, near the middle of the passband. A change sizes the port again.</source>
        <translation>Fréquence d&apos;accord de la chambre accordée et de ses évents, vers le milieu de la bande passante. Une modification redimensionne l&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="89"/>
        <source>Quality loss factor of the bandpass box (Ql): how much it leaks; lower is leakier. 1000 or more stands for a box that does not leak at all.</source>
        <translation>Facteur de pertes de l&apos;enceinte passe-bande (Ql)&#xa0;: son défaut d&apos;étanchéité&#xa0;; plus bas, plus de fuites. 1000 ou plus représente une enceinte parfaitement étanche.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="94"/>
        <source>Number of identical ports of the ported chamber. A change sizes the port again.</source>
        <translation>Nombre d&apos;évents identiques de la chambre accordée. Une modification redimensionne l&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="99"/>
        <source>Inner diameter of each round port of the ported chamber. The length follows from it.</source>
        <translation>Diamètre intérieur de chaque évent rond de la chambre accordée. La longueur en découle.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="123"/>
        <source>Net inner volume of the passive-radiator box. A change gives the radiators the added mass that keeps the tuning.</source>
        <translation>Volume intérieur net du caisson à membrane passive. Une modification donne aux membranes la masse ajoutée qui garde l’accord.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="128"/>
        <source>Tuning frequency the radiators are sized for (Fb). A change gives them the added mass that reaches it.</source>
        <translation>Fréquence d’accord visée par les membranes (Fb). Une modification leur donne la masse ajoutée qui l’atteint.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="133"/>
        <source>Quality loss factor of the box (Ql) at its tuning: how much it leaks; lower is leakier.</source>
        <translation>Facteur de pertes du caisson (Ql) à son accord&#xa0;: combien il fuit&#xa0;; plus bas fuit davantage.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="138"/>
        <source>Number of identical passive radiators; they move together as one.</source>
        <translation>Nombre de membranes passives identiques&#xa0;; elles bougent ensemble comme une seule.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="142"/>
        <source>Effective cone area of one passive radiator (Sd).</source>
        <translation>Surface effective d’une membrane passive (Sd).</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="145"/>
        <source>Air volume as stiff as one radiator&apos;s suspension (Vas).</source>
        <translation>Volume d’air aussi raide que la suspension d’une membrane (Vas).</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="148"/>
        <source>Moving mass of one radiator as published, without added mass (Mms).</source>
        <translation>Masse mobile d’une membrane telle que publiée, sans masse ajoutée (Mms).</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="152"/>
        <source>Mechanical quality factor of one radiator (Qms): higher is a deeper notch.</source>
        <translation>Facteur de qualité mécanique d’une membrane (Qms)&#xa0;: plus haut donne un creux plus profond.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="157"/>
        <source>Largest excursion of one radiator, one way (Xmax); the maximum power keeps within it.</source>
        <translation>Débattement maximal d’une membrane, dans un sens (Xmax)&#xa0;; la puissance maximale le respecte.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="162"/>
        <source>Diameter of the hole one radiator needs in the back panel.</source>
        <translation>Diamètre du trou qu’une membrane demande dans le panneau arrière.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="166"/>
        <source>Mass added to each radiator. Typing it sets the tuning it gives; negative means the radiators are too heavy already.</source>
        <translation>Masse ajoutée à chaque membrane. La saisir fixe l’accord qu’elle donne&#xa0;; négative signifie que les membranes sont déjà trop lourdes.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="171"/>
        <source>Most mass each radiator takes, as its maker says; 0 for no limit. More added mass is warned about.</source>
        <translation>Masse maximale que chaque membrane accepte selon son fabricant&#xa0;; 0 pour aucune limite. Une masse ajoutée supérieure est signalée.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="203"/>
        <source>No unit. Typical: %1 to %2.</source>
        <translation>Sans unité. Habituel&#xa0;: %1 à %2.</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfieldhelp.cpp" line="205"/>
        <source>Unit: %1. Typical: %2 to %3 %1.</source>
        <translation>Unité&#xa0;: %1. Habituel&#xa0;: %2 à %3 %1.</translation>
    </message>
</context>
<context>
    <name>BuildCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="112"/>
        <source>Change how the box is built</source>
        <translation>Modifier la construction du caisson</translation>
    </message>
</context>
<context>
    <name>BuildPanel</name>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="77"/>
        <source>The thickness of the boards the box is built from</source>
        <translation>L&apos;épaisseur des panneaux dont le caisson est construit</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="80"/>
        <source>Golden ratio (0.618 : 1 : 1.618)</source>
        <translation>Nombre d&apos;or (0,618&#xa0;: 1&#xa0;: 1,618)</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="81"/>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="82"/>
        <source>1 : 1.26 : 1.59</source>
        <translation>1&#xa0;: 1,26&#xa0;: 1,59</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="83"/>
        <source>Custom width : height : depth</source>
        <translation>Personnalisé largeur&#xa0;: hauteur&#xa0;: profondeur</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="84"/>
        <source>The proportions of the inside; the presets stand with the depth the least and the height the most</source>
        <translation>Les proportions de l&apos;intérieur&#xa0;; les préréglages sont debout, la profondeur la plus petite et la hauteur la plus grande</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="88"/>
        <source>W:H:D</source>
        <translation>L:H:P</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="89"/>
        <source>Width : height : depth of a custom shape, three numbers above 0</source>
        <translation>Largeur&#xa0;: hauteur&#xa0;: profondeur d&apos;une forme personnalisée, trois nombres supérieurs à 0</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="91"/>
        <source>Wall</source>
        <translation>Paroi</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="93"/>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="104"/>
        <source>The share of the gross internal volume that the bracing takes</source>
        <translation>La part du volume intérieur brut que prennent les renforts</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="106"/>
        <source>Bracing</source>
        <translation>Renforts</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="107"/>
        <source>Bracing, sealed chamber</source>
        <translation>Renforts, chambre close</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="108"/>
        <source>Bracing, ported chamber</source>
        <translation>Renforts, chambre à évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="118"/>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="119"/>
        <source>The diameter of the hole each driver needs, kept with the design; 0 estimates it from the cone area</source>
        <translation>Le diamètre du trou qu’il faut à chaque haut-parleur, gardé avec la conception&#xa0;; 0 l’estime d’après la surface de membrane</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="123"/>
        <source>Driver cut-out</source>
        <translation>Découpe du haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="132"/>
        <source>Fixed inside (W, H, D)</source>
        <translation>Intérieur fixé (L, H, P)</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="133"/>
        <source>Inside (W, H, D)</source>
        <translation>Intérieur (L, H, P)</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="136"/>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="137"/>
        <source>An inner dimension the box must have; the shape gives the others</source>
        <translation>Une dimension intérieure imposée au caisson&#xa0;; la forme donne les autres</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="147"/>
        <source>The inside of the whole box</source>
        <translation>L&apos;intérieur du caisson entier</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="148"/>
        <source>A typed inner dimension gives the box a new net volume; the shape and the fixed dimensions stay</source>
        <translation>Une dimension intérieure saisie donne au caisson un nouveau volume net&#xa0;; la forme et les dimensions fixées restent</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="168"/>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="174"/>
        <source>The panels of a butt-jointed box: top and bottom over the whole box, the sides between them, front, back and divider inside</source>
        <translation>Les panneaux d&apos;un caisson assemblé bout à bout&#xa0;: dessus et dessous sur tout le caisson, les côtés entre eux, façade, arrière et cloison à l&apos;intérieur</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="263"/>
        <source>estimated from Sd</source>
        <translation>estimée d’après Sd</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="275"/>
        <source>sealed chamber</source>
        <translation>chambre close</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="275"/>
        <source>ported chamber</source>
        <translation>chambre à évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="280"/>
        <source>unknown, counted as 0</source>
        <translation>inconnu, compté 0</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="282"/>
        <source>Net %1, gross %2: drivers %3, ports %4, bracing %5</source>
        <translation>Net %1, brut %2&#xa0;: haut-parleurs %3, évents %4, renforts %5</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="287"/>
        <source>inside %1</source>
        <translation>intérieur %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/buildpanel.cpp" line="290"/>
        <source>Outside %1 (W × H × D)</source>
        <translation>Extérieur %1 (L × H × P)</translation>
    </message>
</context>
<context>
    <name>BuildSummary</name>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="87"/>
        <source>The panels&apos; thickness in cm for every chamber, instead of the project&apos;s (1.8 cm unless it says otherwise).</source>
        <translation>L&apos;épaisseur des panneaux en cm pour chaque chambre, au lieu de celle du projet (1,8 cm sauf indication contraire).</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="89"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="91"/>
        <source>The inside&apos;s proportions for every chamber: cube, golden (0.618:1:1.618), 1.26 (1:1.26:1.59) or a ratio W:H:D, instead of the project&apos;s.</source>
        <translation>Les proportions intérieures de chaque chambre&#xa0;: cube, golden (0.618:1:1.618), 1.26 (1:1.26:1.59) ou un rapport L:H:P écrit W:H:D, au lieu de celles du projet.</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="94"/>
        <source>shape</source>
        <translation>forme</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="104"/>
        <source>wall &apos;%1&apos; is not a thickness from %2 to %3 cm</source>
        <translation>la paroi &apos;%1&apos; n&apos;est pas une épaisseur de %2 à %3 cm</translation>
    </message>
    <message>
        <location filename="../../src/app/buildsummary.cpp" line="114"/>
        <source>unknown shape &apos;%1&apos;: choose cube, golden, 1.26 or three numbers W:H:D above 0</source>
        <translation>forme inconnue &apos;%1&apos;&#xa0;: choisissez cube, golden, 1.26 ou trois nombres W:H:D supérieurs à 0</translation>
    </message>
</context>
<context>
    <name>ChainDialog</name>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="53"/>
        <source>Signal chain and wiring: %1 box</source>
        <translation>Chaîne de signal et câblage&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="57"/>
        <source>Signal chain, applied in this order</source>
        <translation>Chaîne de signal, appliquée dans cet ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="63"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="65"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="67"/>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="69"/>
        <source>&amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="81"/>
        <source>Amplifier and drivers (all tabs)</source>
        <translation>Amplificateur et haut-parleurs (tous les onglets)</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="86"/>
        <source>The amplifier&apos;s output resistance and the cable&apos;s, in series with the drivers.</source>
        <translation>La résistance de sortie de l&apos;amplificateur et celle du câble, en série avec les haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="88"/>
        <source>Series resistance:</source>
        <translation>Résistance série&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="90"/>
        <source>All in parallel</source>
        <translation>Tous en parallèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="90"/>
        <source>All in series</source>
        <translation>Tous en série</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="90"/>
        <source>Series-parallel groups</source>
        <translation>Groupes série-parallèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="91"/>
        <source>Wiring:</source>
        <translation>Câblage&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="96"/>
        <source>Drivers in series per group:</source>
        <translation>Haut-parleurs en série par groupe&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="97"/>
        <source>In parallel</source>
        <translation>En parallèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="97"/>
        <source>In series</source>
        <translation>En série</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="98"/>
        <source>How the voice coils of a dual voice coil driver are joined; the driver&apos;s Re, Le and Bl are taken as those of its coils in parallel.</source>
        <translation>Comment les bobines d&apos;un haut-parleur à double bobine sont reliées&#xa0;; ses Re, Le et Bl sont ceux de ses bobines en parallèle.</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="100"/>
        <source>Voice coils:</source>
        <translation>Bobines&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="102"/>
        <source>Side by side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="102"/>
        <source>Isobaric, compound</source>
        <translation>Isobare, compound</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="103"/>
        <source>Isobaric, clamshell</source>
        <translation>Isobare, clamshell</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="103"/>
        <source>Isobaric, push-pull</source>
        <translation>Isobare, push-pull</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="104"/>
        <source>An isobaric pair acts as one driver of the same Sd, Fs and Qts with half the Vas and twice the moving mass.</source>
        <translation>Une paire isobare agit comme un haut-parleur de mêmes Sd, Fs et Qts, avec la moitié du Vas et le double de la masse mobile.</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="106"/>
        <source>Mounting:</source>
        <translation>Montage&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="137"/>
        <source>High pass</source>
        <translation>Passe-haut</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="137"/>
        <source>Low pass</source>
        <translation>Passe-bas</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="137"/>
        <source>Linkwitz transform</source>
        <translation>Transformation de Linkwitz</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="138"/>
        <source>Peaking EQ</source>
        <translation>Égaliseur en cloche</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="138"/>
        <source>Room gain</source>
        <translation>Gain de la pièce</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="139"/>
        <source>Stage:</source>
        <translation>Étage&#xa0;:</translation>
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
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="146"/>
        <source>Order:</source>
        <translation>Ordre&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="156"/>
        <source>Target fp:</source>
        <translation>Cible fp&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="160"/>
        <source>Target Qp:</source>
        <translation>Cible Qp&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/chaindialog.cpp" line="212"/>
        <source>Groups of %1 in series do not divide %n driver(s) evenly.</source>
        <translation>
            <numerusform>Des groupes de %1 en série ne répartissent pas %n haut-parleur également.</numerusform>
            <numerusform>Des groupes de %1 en série ne répartissent pas %n haut-parleurs également.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="217"/>
        <source>Isobaric pairs need an even number of drivers.</source>
        <translation>Les paires isobares demandent un nombre pair de haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="261"/>
        <source>Frequency:</source>
        <translation>Fréquence&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="262"/>
        <source>Driver f0:</source>
        <translation>f0 du haut-parleur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="263"/>
        <source>Centre:</source>
        <translation>Centre&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="264"/>
        <source>Corner:</source>
        <translation>Coude&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="265"/>
        <source>Driver Q0:</source>
        <translation>Q0 du haut-parleur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="265"/>
        <source>Q:</source>
        <translation>Q&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="266"/>
        <source>Largest gain:</source>
        <translation>Gain maximal&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaindialog.cpp" line="266"/>
        <source>Gain:</source>
        <translation>Gain&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ChainPanel</name>
    <message>
        <location filename="../../src/ui/chainpanel.cpp" line="20"/>
        <source>Chain…</source>
        <translation>Chaîne…</translation>
    </message>
    <message>
        <location filename="../../src/ui/chainpanel.cpp" line="22"/>
        <source>The filters, equalisation and room gain in front of the amplifier, and how the drivers are wired</source>
        <translation>Les filtres, l&apos;égalisation et le gain de la pièce devant l&apos;amplificateur, et le câblage des haut-parleurs</translation>
    </message>
    <message>
        <location filename="../../src/ui/chainpanel.cpp" line="39"/>
        <source>boost %1 dB at %2 Hz: %3 W from the amplifier</source>
        <translation>accentuation de %1 dB à %2 Hz&#xa0;: %3 W de l&apos;amplificateur</translation>
    </message>
    <message>
        <location filename="../../src/ui/chainpanel.cpp" line="52"/>
        <source>No chain</source>
        <translation>Pas de chaîne</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/chainpanel.cpp" line="52"/>
        <source>%n stage(s)</source>
        <translation>
            <numerusform>%n étage</numerusform>
            <numerusform>%n étages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliCommand</name>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="20"/>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="26"/>
        <source>Lengths, volumes and speeds in metric units (L, cm, mm, m/s; the default) or in imperial units (ft3, in, ft/s).</source>
        <translation>Longueurs, volumes et vitesses en unités métriques (L, cm, mm, m/s&#xa0;; par défaut) ou impériales (ft3, in, ft/s).</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="28"/>
        <source>system</source>
        <translation>système</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="36"/>
        <source>unknown unit system &apos;%1&apos;: choose metric or imperial</source>
        <translation>système d&apos;unités &apos;%1&apos; inconnu&#xa0;: choisissez metric ou imperial</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="115"/>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Essayez «&#xa0;%1 %2 --help&#xa0;».</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="128"/>
        <source>--power: &apos;%1&apos; is not a power in W (a number above 0)</source>
        <translation>--power&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une puissance en W (un nombre supérieur à 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="135"/>
        <source>--port-velocity-limit: &apos;%1&apos; is not a velocity in m/s from %2 to %3</source>
        <translation>--port-velocity-limit&#xa0;: &apos;%1&apos; n&apos;est pas une vitesse en m/s de %2 à %3</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="147"/>
        <source>missing %1</source>
        <translation>il manque %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="151"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="164"/>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="171"/>
        <source>not a project: %1</source>
        <translation>ce n&apos;est pas un projet&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="173"/>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="175"/>
        <source>the project would be too large to open again (%1)</source>
        <translation>le projet serait trop volumineux pour être rouvert (%1)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="187"/>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="191"/>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="193"/>
        <source>%1 is a FIFO (named pipe), not a regular file</source>
        <translation>%1 est une FIFO (tube nommé), pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="195"/>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="198"/>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="204"/>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="206"/>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="208"/>
        <source>no permission to write in the folder %1</source>
        <translation>pas de permission d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="210"/>
        <source>no permission to read %1</source>
        <translation>pas de permission de lire %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="212"/>
        <source>the folder %1 is on a read-only file system</source>
        <translation>le dossier %1 est sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="214"/>
        <source>no space left on the disk of %1</source>
        <translation>plus de place sur le disque de %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="216"/>
        <source>%1 would be larger than the file size limit allows (%2)</source>
        <translation>%1 dépasserait la taille de fichier permise par la limite (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="229"/>
        <source>cannot open the project %1: %2</source>
        <translation>impossible d&apos;ouvrir le projet %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="15"/>
        <source>order</source>
        <translation>ordre</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="17"/>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="19"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="21"/>
        <source>gain</source>
        <translation>gain</translation>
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
        <translation>un filtre Linkwitz-Riley est d&apos;ordre 2, 4 ou 8</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="43"/>
        <source>a Bessel filter has order 2</source>
        <translation>un filtre de Bessel est d&apos;ordre 2</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="44"/>
        <source>a Butterworth filter has an order from 1 to 8</source>
        <translation>un filtre de Butterworth est d&apos;ordre 1 à 8</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="46"/>
        <source>a frequency must be above 0 and at most %1 Hz</source>
        <translation>une fréquence doit être supérieure à 0 et au plus %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="49"/>
        <source>a Q must be above 0 and at most %1</source>
        <translation>un Q doit être supérieur à 0 et au plus %1</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="53"/>
        <source>the room&apos;s gain must be from 0 to %1 dB</source>
        <translation>le gain de la pièce doit aller de 0 à %1 dB</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="55"/>
        <source>the gain must be from -%1 to %1 dB</source>
        <translation>le gain doit aller de -%1 à %1 dB</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="70"/>
        <source>&apos;%1&apos; is no stage type: use hp, lp, lt, peq or room</source>
        <translation>&apos;%1&apos; n&apos;est pas un type d&apos;étage&#xa0;: utilisez hp, lp, lt, peq ou room</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="74"/>
        <source>this stage takes %1 fields separated by &apos;:&apos;</source>
        <translation>cet étage prend %1 champs séparés par &apos;:&apos;</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="77"/>
        <source>&apos;%1&apos; is no filter: use butterworth, linkwitz-riley or bessel</source>
        <translation>&apos;%1&apos; n&apos;est pas un filtre&#xa0;: utilisez butterworth, linkwitz-riley ou bessel</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="81"/>
        <source>the %1 &apos;%2&apos; is not a number</source>
        <translation>%1 &apos;%2&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="97"/>
        <source>--filter &apos;%1&apos;: %2</source>
        <translation>--filter &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="104"/>
        <source>A stage after the project&apos;s own chain; repeat for more, in order. %1</source>
        <translation>Un étage après la chaîne du projet&#xa0;; à répéter pour d&apos;autres, dans l&apos;ordre. %1</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="106"/>
        <source>stage</source>
        <translation>étage</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="107"/>
        <source>Leave out the project&apos;s own chain.</source>
        <translation>Ignorer la chaîne du projet.</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="109"/>
        <source>How the drivers are wired: parallel, series, or SxP (S in series, P such groups in parallel, S*P drivers).</source>
        <translation>Câblage des haut-parleurs&#xa0;: parallel, series ou SxP (S en série, P tels groupes en parallèle, S*P haut-parleurs).</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="111"/>
        <source>wiring</source>
        <translation>câblage</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="113"/>
        <source>Mount the drivers in isobaric pairs (an even number of them).</source>
        <translation>Monter les haut-parleurs en paires isobares (en nombre pair).</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="115"/>
        <source>The amplifier&apos;s output resistance and the cable&apos;s, in ohms.</source>
        <translation>La résistance de sortie de l&apos;amplificateur et celle du câble, en ohms.</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="116"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="132"/>
        <source>STAGE is hp:butterworth:ORDER:HZ (orders 1 to 8), hp:linkwitz-riley:ORDER:HZ (2, 4, 8), hp:bessel:2:HZ, the same with lp: for a low pass, lt:F0:Q0:FP:QP (a Linkwitz transform), peq:HZ:Q:DB (a peaking EQ) or room:HZ:DB (room gain).</source>
        <translation>STAGE est hp:butterworth:ORDER:HZ (ordres 1 à 8), hp:linkwitz-riley:ORDER:HZ (2, 4, 8), hp:bessel:2:HZ, de même avec lp: pour un passe-bas, lt:F0:Q0:FP:QP (une transformation de Linkwitz), peq:HZ:Q:DB (un égaliseur en cloche) ou room:HZ:DB (gain de la pièce).</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="151"/>
        <source>--filter: at most %1 stages</source>
        <translation>--filter&#xa0;: au plus %1 étages</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="156"/>
        <source>--wiring &apos;%1&apos;: use parallel, series or SxP such as 2x2</source>
        <translation>--wiring &apos;%1&apos;&#xa0;: utilisez parallel, series ou SxP comme 2x2</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="164"/>
        <source>--series-resistance &apos;%1&apos;: a resistance from 0 to %2 ohms</source>
        <translation>--series-resistance &apos;%1&apos;&#xa0;: une résistance de 0 à %2 ohms</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="178"/>
        <source>--filter: at most %1 stages with the project&apos;s</source>
        <translation>--filter&#xa0;: au plus %1 étages avec ceux du projet</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="186"/>
        <source>--wiring %1x%2 is for %3 drivers; the project has %4</source>
        <translation>--wiring %1x%2 est pour %3 haut-parleurs&#xa0;; le projet en a %4</translation>
    </message>
    <message>
        <location filename="../../src/app/chainoptions.cpp" line="198"/>
        <source>--isobaric needs an even number of drivers; the project has %1</source>
        <translation>--isobaric demande un nombre pair de haut-parleurs&#xa0;; le projet en a %1</translation>
    </message>
</context>
<context>
    <name>CurveCommand</name>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="38"/>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="38"/>
        <source>The box to analyse: sealed, ported, bandpass or passive.</source>
        <translation>Le caisson à analyser&#xa0;: sealed, ported, bandpass ou passive.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="40"/>
        <source>What to compute: %1.</source>
        <translation>La grandeur à calculer&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="41"/>
        <location filename="../../src/app/curvecommand.cpp" line="70"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="43"/>
        <source>Input power in W, instead of the project&apos;s (1 W unless it says otherwise).</source>
        <translation>Puissance d&apos;entrée en W, au lieu de celle du projet (1 W sauf indication contraire).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="45"/>
        <source>watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="47"/>
        <source>Comma-separated frequencies in Hz, instead of the window&apos;s 201 points from 10 Hz to 1 kHz.</source>
        <translation>Fréquences en Hz séparées par des virgules, au lieu des 201 points de la fenêtre, de 10 Hz à 1 kHz.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="49"/>
        <location filename="../../src/app/curvecommand.cpp" line="60"/>
        <source>list</source>
        <translation>liste</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="51"/>
        <source>The port air velocity limit in m/s peak, instead of the project&apos;s (17 m/s unless it says otherwise).</source>
        <translation>La limite de vitesse de l&apos;air dans l&apos;évent en m/s crête, au lieu de celle du projet (17 m/s sauf indication contraire).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="53"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="55"/>
        <source>The maximum power and SPL of a vented box keep the port&apos;s air velocity within the limit too, as when the project asks for it.</source>
        <translation>La puissance et le SPL maximaux d&apos;une enceinte accordée maintiennent aussi la vitesse de l&apos;air dans l&apos;évent sous la limite, comme lorsque le projet le demande.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="66"/>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="68"/>
        <source>A design kept for comparison in the project, by its name, instead of the project&apos;s own: its box, driver, driver count and input power.</source>
        <translation>Une conception gardée pour comparaison dans le projet, par son nom, au lieu de celle du projet&#xa0;: son enceinte, son haut-parleur, le nombre de haut-parleurs et la puissance d&apos;entrée.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="72"/>
        <source>The relative response with the box&apos;s signal chain (its filters and equalisers, and room gain), as the window&apos;s &quot;With chain&quot; shows it; the other quantities always include the chain.</source>
        <translation>La réponse relative avec la chaîne du signal du caisson (ses filtres et égaliseurs, et le gain de la pièce), comme l’affiche «&#xa0;Avec la chaîne&#xa0;» dans la fenêtre&#xa0;; les autres grandeurs incluent toujours la chaîne.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="58"/>
        <source>Comma-separated times in ms for the step and impulse responses, instead of 401 points from 0 to a length that shows the decay.</source>
        <translation>Temps en ms séparés par des virgules pour les réponses indicielle et impulsionnelle, au lieu de 401 points de 0 à une durée qui montre l’amortissement.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="62"/>
        <source>Output as text (the default), csv or json; or as an FRD file (quantity spl: frequency, dB, phase) or a ZMA file (quantity impedance: frequency, ohm, phase) for crossover tools, by default on 48 points per octave from 10 Hz to 20 kHz.</source>
        <translation>Sortie en texte (par défaut), csv ou json&#xa0;; ou en fichier FRD (grandeur spl&#xa0;: fréquence, dB, phase) ou ZMA (grandeur impedance&#xa0;: fréquence, ohm, phase) pour les logiciels de filtrage, par défaut sur 48 points par octave de 10 Hz à 20 kHz.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="79"/>
        <source>%1 curve PROJECT (--box KIND | --kept NAME) --quantity NAME [--power W] [--freq F1,F2,...] [--time T1,T2,...] [--port-velocity-limit M/S] [--limit-port-velocity] [--with-chain] [--format text|csv|json|frd|zma]</source>
        <translation>%1 curve PROJET (--box TYPE | --kept NOM) --quantity NOM [--power W] [--freq F1,F2,...] [--time T1,T2,...] [--port-velocity-limit M/S] [--limit-port-velocity] [--with-chain] [--format text|csv|json|frd|zma]</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="88"/>
        <source>Prints one quantity of a box of the project over frequency: one line per frequency, the frequency in Hz and the value, in text form. The excursion is in mm and the port air velocity in m/s, or in in and ft/s with --units imperial. With --kept the curve is that of a design kept for comparison, at its own input power unless --power says otherwise. The step and impulse responses are printed over time instead: the time in ms and the pressure in Pa at 1 m after the amplifier&apos;s voltage steps to that of the input power, or its rate in Pa/ms.</source>
        <translation>Affiche une grandeur d’un caisson du projet en fonction de la fréquence&#xa0;: une ligne par fréquence, la fréquence en Hz et la valeur, sous forme de texte. L’excursion est en mm et la vitesse de l’air dans l’évent en m/s, ou en in et ft/s avec --units imperial. Avec --kept, la courbe est celle d’une conception gardée pour comparaison, à sa propre puissance d’entrée sauf si --power en dit autrement. Les réponses indicielle et impulsionnelle sont affichées en fonction du temps&#xa0;: le temps en ms et la pression en Pa à 1 m après que la tension de l’amplificateur passe à celle de la puissance d’entrée, ou sa vitesse de variation en Pa/ms.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="104"/>
        <source>The project file (.vnp).</source>
        <translation>Le fichier de projet (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="119"/>
        <source>the design has fewer than one driver</source>
        <translation>la conception compte moins d&apos;un haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="121"/>
        <source>the driver has no resonance frequency Fs</source>
        <translation>le haut-parleur n&apos;a pas de fréquence de résonance Fs</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="123"/>
        <source>the driver has no equivalent volume Vas</source>
        <translation>le haut-parleur n&apos;a pas de volume équivalent Vas</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="125"/>
        <source>the driver has no total Q (Qts)</source>
        <translation>le haut-parleur n&apos;a pas de facteur de qualité total (Qts)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="127"/>
        <source>the driver has no cone area Sd</source>
        <translation>le haut-parleur n&apos;a pas de surface émissive Sd</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="129"/>
        <source>the driver has no voice coil resistance Re</source>
        <translation>le haut-parleur n&apos;a pas de résistance de bobine Re</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="131"/>
        <source>the driver has neither a force factor Bl nor an electrical Q (Qes)</source>
        <translation>le haut-parleur n&apos;a ni facteur de force Bl ni facteur de qualité électrique (Qes)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="133"/>
        <source>the driver has no mechanical Q (Qms), nor a Qts and Qes to work it out from</source>
        <translation>le haut-parleur n&apos;a pas de facteur de qualité mécanique (Qms), ni de Qts et de Qes pour le calculer</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="136"/>
        <source>the driver has no maximum excursion Xmax</source>
        <translation>le haut-parleur n&apos;a pas d&apos;excursion maximale Xmax</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="138"/>
        <source>the driver has no power handling Pe</source>
        <translation>le haut-parleur n&apos;a pas de puissance admissible Pe</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="140"/>
        <source>a chamber of the box has no volume</source>
        <translation>une chambre de l&apos;enceinte n&apos;a pas de volume</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="142"/>
        <source>the box has no tuning frequency</source>
        <translation>l&apos;enceinte n&apos;a pas de fréquence d&apos;accord</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="144"/>
        <source>the box&apos;s loss factor QL is not above 0</source>
        <translation>le facteur de pertes QL de l&apos;enceinte n&apos;est pas supérieur à 0</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="146"/>
        <source>a sealed box has no port</source>
        <translation>une enceinte close n&apos;a pas d&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="148"/>
        <source>the port has no area (no diameter, or a slot without width)</source>
        <translation>l&apos;évent n&apos;a pas de section (pas de diamètre, ou une fente sans largeur)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="150"/>
        <source>the input power is not above 0</source>
        <translation>la puissance d&apos;entrée n&apos;est pas supérieure à 0</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="152"/>
        <source>the series-parallel groups do not divide the drivers evenly</source>
        <translation>les groupes série-parallèle ne répartissent pas les haut-parleurs également</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="154"/>
        <source>isobaric pairs need an even number of drivers</source>
        <translation>les paires isobares demandent un nombre pair de haut-parleurs</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="156"/>
        <source>the box has no passive radiators, or they lack Sd, Vas, Mms or Qms</source>
        <translation>le caisson n’a pas de membranes passives, ou il leur manque Sd, Vas, Mms ou Qms</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="186"/>
        <source>--freq: &apos;%1&apos; is not a frequency in Hz (a number above 0)</source>
        <translation>--freq&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une fréquence en Hz (un nombre supérieur à 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="194"/>
        <source>--time: &apos;%1&apos; is not a time in ms (a number not below 0)</source>
        <translation>--time&#xa0;: «&#xa0;%1&#xa0;» n’est pas un temps en ms (un nombre non inférieur à 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="206"/>
        <source>--box is required: sealed, ported, bandpass or passive</source>
        <translation>--box est requis&#xa0;: sealed, ported, bandpass ou passive</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="208"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported, bandpass or passive</source>
        <translation>caisson inconnu «&#xa0;%1&#xa0;»&#xa0;: choisissez sealed, ported, bandpass ou passive</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="236"/>
        <source>unknown format &apos;%1&apos;: choose text, csv, json, frd or zma</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: choisissez text, csv, json, frd ou zma</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="238"/>
        <source>--format frd holds the quantity spl, not &apos;%1&apos;</source>
        <translation>--format frd contient la grandeur spl, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="241"/>
        <source>--format zma holds the quantity impedance, not &apos;%1&apos;</source>
        <translation>--format zma contient la grandeur impedance, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="244"/>
        <source>--quantity %1 is over time: use --time, not --freq</source>
        <translation>--quantity %1 est fonction du temps&#xa0;: utilisez --time, pas --freq</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="247"/>
        <source>--time is for the step and impulse responses, not &apos;%1&apos;</source>
        <translation>--time sert aux réponses indicielle et impulsionnelle, pas à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="214"/>
        <source>--quantity is required: %1</source>
        <translation>--quantity est obligatoire&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="222"/>
        <source>unknown quantity &apos;%1&apos;: choose %2</source>
        <translation>grandeur inconnue «&#xa0;%1&#xa0;»&#xa0;: choisir parmi %2</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="281"/>
        <source>%1 keeps no design named &apos;%2&apos;</source>
        <translation>%1 ne garde aucune conception nommée «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="283"/>
        <source>%1 keeps several designs named &apos;%2&apos;; rename them in the window</source>
        <translation>%1 garde plusieurs conceptions nommées «&#xa0;%2&#xa0;»&#xa0;; renommez-les dans la fenêtre</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="287"/>
        <source>&apos;%1&apos; in %2 is a curve imported from a file, not a design</source>
        <translation>«&#xa0;%1&#xa0;» dans %2 est une courbe importée d’un fichier, pas une conception</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="290"/>
        <source>the kept design &apos;%1&apos; is a %2 box, not a %3 box</source>
        <translation>la conception gardée «&#xa0;%1&#xa0;» est une enceinte %2, pas une enceinte %3</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="311"/>
        <source>cannot compute %1 for the kept design &apos;%2&apos; of %3: %4</source>
        <translation>impossible de calculer %1 pour la conception gardée «&#xa0;%2&#xa0;» de %3&#xa0;: %4</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="313"/>
        <source>cannot compute %1 for the %2 box of %3: %4</source>
        <translation>impossible de calculer %1 pour l&apos;enceinte %2 de %3&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>CurveFileDialog</name>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="18"/>
        <source>Export for a Crossover Tool</source>
        <translation>Exportation pour un logiciel de filtrage</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="23"/>
        <source>How many frequencies per octave the file lists, from 10 Hz to 20 kHz</source>
        <translation>Nombre de fréquences par octave que contient le fichier, de 10 Hz à 20 kHz</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="25"/>
        <source>Points per octave:</source>
        <translation>Points par octave&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="28"/>
        <source>Import Curve</source>
        <translation>Importer une courbe</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="31"/>
        <source>Frequency response (FRD): dB</source>
        <translation>Réponse en fréquence (FRD)&#xa0;: dB</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="32"/>
        <source>Impedance (ZMA): ohm</source>
        <translation>Impédance (ZMA)&#xa0;: ohm</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="33"/>
        <source>The file holds:</source>
        <translation>Le fichier contient&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="39"/>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="40"/>
        <source>Shifts the curve by this level: a measurement at another distance or voltage laid over the simulation</source>
        <translation>Décale la courbe de ce niveau&#xa0;: une mesure à une autre distance ou tension superposée à la simulation</translation>
    </message>
    <message>
        <location filename="../../src/ui/curvefiledialog.cpp" line="42"/>
        <source>Level offset:</source>
        <translation>Décalage de niveau&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CutoutCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="125"/>
        <source>Change driver cut-out</source>
        <translation>Modifier la découpe du haut-parleur</translation>
    </message>
</context>
<context>
    <name>DatabaseCommand</name>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="81"/>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="83"/>
        <source>larger than %1 MiB</source>
        <translation>plus de %1 Mio</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="86"/>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="88"/>
        <source>no first line naming the vendor and model columns</source>
        <translation>pas de première ligne nommant les colonnes du fabricant et du modèle</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="90"/>
        <source>the column %1 is named twice</source>
        <translation>la colonne %1 est nommée deux fois</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="92"/>
        <source>%1 columns, more than the %2 a table may have</source>
        <translation>%1 colonnes, plus que les %2 qu&apos;une table peut avoir</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="96"/>
        <source>more than %1 rows</source>
        <translation>plus de %1 lignes</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="99"/>
        <source>a line longer than %1 characters</source>
        <translation>une ligne de plus de %1 caractères</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="101"/>
        <source>a line longer than %1 characters; row skipped</source>
        <translation>une ligne de plus de %1 caractères&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="104"/>
        <source>unknown column %1 ignored</source>
        <translation>colonne inconnue %1 ignorée</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="110"/>
        <source>only %n field, fewer than the columns; row skipped</source>
        <translation>
            <numerusform>seulement %n champ, moins que de colonnes&#xa0;; ligne ignorée</numerusform>
            <numerusform>seulement %n champs, moins que de colonnes&#xa0;; ligne ignorée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="112"/>
        <source>only %n fields, fewer than the columns; row skipped</source>
        <translation>
            <numerusform>seulement %n champ, moins que de colonnes&#xa0;; ligne ignorée</numerusform>
            <numerusform>seulement %n champs, moins que de colonnes&#xa0;; ligne ignorée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="116"/>
        <source>%n fields, more than the columns; row skipped</source>
        <translation>
            <numerusform>%n champ, plus que de colonnes&#xa0;; ligne ignorée</numerusform>
            <numerusform>%n champs, plus que de colonnes&#xa0;; ligne ignorée</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="119"/>
        <source>a quoted field runs to the end of the file; row skipped</source>
        <translation>un champ entre guillemets court jusqu&apos;à la fin du fichier&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="121"/>
        <source>text after a closing quote; row skipped</source>
        <translation>texte après un guillemet fermant&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="123"/>
        <source>no %1; row skipped</source>
        <translation>aucune valeur pour %1&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="125"/>
        <source>&apos;%1&apos; in column %2 is not a number; row skipped</source>
        <translation>«&#xa0;%1&#xa0;» dans la colonne %2 n&apos;est pas un nombre&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="128"/>
        <source>&apos;%1&apos; in column %2 is below 0; row skipped</source>
        <translation>«&#xa0;%1&#xa0;» dans la colonne %2 est inférieur à 0&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="131"/>
        <source>&apos;%1&apos; in column %2 is not a whole number of at least 1; row skipped</source>
        <translation>«&#xa0;%1&#xa0;» dans la colonne %2 n&apos;est pas un nombre entier d&apos;au moins 1&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="135"/>
        <source>the same driver as line %1; row skipped</source>
        <translation>le même haut-parleur qu&apos;à la ligne %1&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="138"/>
        <source>the same driver as line %1 after cleaning the name; row skipped</source>
        <translation>le même haut-parleur qu&apos;à la ligne %1 une fois le nom nettoyé&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="153"/>
        <source>Work on this database file instead of the user&apos;s.</source>
        <translation>Travailler sur ce fichier de base de données au lieu de celui de l&apos;utilisateur.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="153"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="154"/>
        <source>Only the drivers of this vendor.</source>
        <translation>Seulement les haut-parleurs de ce fabricant.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="154"/>
        <source>vendor</source>
        <translation>fabricant</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="156"/>
        <source>The parameter to search by: %1.</source>
        <translation>Le paramètre de la recherche&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="156"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="157"/>
        <source>The smallest value to find.</source>
        <translation>La plus petite valeur recherchée.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="157"/>
        <location filename="../../src/app/databasecommand.cpp" line="158"/>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="158"/>
        <source>The largest value to find.</source>
        <translation>La plus grande valeur recherchée.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="192"/>
        <source>  list      the drivers, one a line: vendor, a tab, model
  search    the drivers with a parameter within a range
  show      every value of one driver
  import    add or replace drivers from a CSV file
  export    write every driver to a CSV file
</source>
        <translation>  list      les haut-parleurs, un par ligne&#xa0;: fabricant, tabulation, modèle
  search    les haut-parleurs dont un paramètre est dans un intervalle
  show      toutes les valeurs d&apos;un haut-parleur
  import    ajouter ou remplacer des haut-parleurs depuis un fichier CSV
  export    écrire tous les haut-parleurs dans un fichier CSV
</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="205"/>
        <source>the database %1 is damaged (%2); it is left unchanged</source>
        <translation>la base de données %1 est endommagée (%2)&#xa0;; elle reste inchangée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="208"/>
        <source>the database %1 is refused as unsafe (%2); it is left unchanged</source>
        <translation>la base de données %1 est refusée car elle est jugée dangereuse (%2)&#xa0;; elle reste inchangée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="212"/>
        <source>the database %1 cannot be read: %2</source>
        <translation>la base de données %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="214"/>
        <source>the database %1 cannot be read (%2)</source>
        <translation>la base de données %1 ne peut pas être lue (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="224"/>
        <source>%1 db list [--vendor VENDOR] [--database FILE]</source>
        <translation>%1 db list [--vendor FABRICANT] [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="226"/>
        <source>%1 db search --parameter NAME --min VALUE --max VALUE [--database FILE]</source>
        <translation>%1 db search --parameter NOM --min VALEUR --max VALEUR [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="229"/>
        <source>%1 db show VENDOR MODEL [--database FILE]</source>
        <translation>%1 db show FABRICANT MODÈLE [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="231"/>
        <source>%1 db import FILE.csv [--database FILE]</source>
        <translation>%1 db import FICHIER.csv [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="235"/>
        <source>%1 db export FILE.csv [--database FILE]</source>
        <translation>%1 db export FICHIER.csv [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="242"/>
        <source>Lists the drivers of the database, one a line: the vendor, a tab and the model.</source>
        <translation>Liste les haut-parleurs de la base, un par ligne&#xa0;: le fabricant, une tabulation et le modèle.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="245"/>
        <source>Lists the drivers whose parameter lies between the two values, both included, as list does. A parameter not published reads as 0.</source>
        <translation>Liste, comme list, les haut-parleurs dont le paramètre est compris entre les deux valeurs, bornes incluses. Un paramètre non publié vaut 0.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="248"/>
        <source>Prints every value of one driver, one a line: the name, the value and its unit. 0 means not published.</source>
        <translation>Affiche toutes les valeurs d&apos;un haut-parleur, une par ligne&#xa0;: le nom, la valeur et son unité. 0 signifie non publié.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="251"/>
        <source>Adds the drivers of a CSV file to the database, each replacing the driver of the same vendor and model. Rows that cannot be read are skipped and reported; the others are imported (exit status 3 when rows were skipped).</source>
        <translation>Ajoute à la base les haut-parleurs d&apos;un fichier CSV, chacun remplaçant celui de même fabricant et de même modèle. Les lignes illisibles sont ignorées et signalées&#xa0;; les autres sont importées (code de sortie 3 si des lignes ont été ignorées).</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="257"/>
        <source>Writes every driver of the database to a CSV file that import reads back.</source>
        <translation>Écrit tous les haut-parleurs de la base dans un fichier CSV que import sait relire.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="271"/>
        <source>The driver&apos;s vendor.</source>
        <translation>Le fabricant du haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="272"/>
        <source>The driver&apos;s model.</source>
        <translation>Le modèle du haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="275"/>
        <source>The file to read.</source>
        <translation>Le fichier à lire.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="279"/>
        <source>The file to write; it is replaced.</source>
        <translation>Le fichier à écrire&#xa0;; il est remplacé.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="293"/>
        <source>cannot use the database %1: %2</source>
        <translation>impossible d&apos;utiliser la base de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="298"/>
        <source>there is no database %1</source>
        <translation>la base de données %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="317"/>
        <source>--database needs a file name</source>
        <translation>--database demande un nom de fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="354"/>
        <source>--parameter is required: %1</source>
        <translation>--parameter est obligatoire&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="356"/>
        <source>unknown parameter &apos;%1&apos;: choose %2</source>
        <translation>paramètre inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir parmi %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="362"/>
        <source>%1 is required</source>
        <translation>%1 est obligatoire</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="364"/>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="367"/>
        <source>--min %1 is above --max %2</source>
        <translation>--min %1 est supérieur à --max %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="385"/>
        <source>no driver &apos;%1&apos; &apos;%2&apos; in the database %3</source>
        <translation>aucun haut-parleur «&#xa0;%1&#xa0;» «&#xa0;%2&#xa0;» dans la base de données %3</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="417"/>
        <source>there is no file %1</source>
        <translation>le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="420"/>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="443"/>
        <source>%n more problem not shown</source>
        <translation>
            <numerusform>%n autre problème non affiché</numerusform>
            <numerusform>%n autres problèmes non affichés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="444"/>
        <source>%n more problems not shown</source>
        <translation>
            <numerusform>%n autre problème non affiché</numerusform>
            <numerusform>%n autres problèmes non affichés</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="447"/>
        <source>nothing imported from %1</source>
        <translation>aucun haut-parleur importé depuis %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="451"/>
        <source>imported %n driver into %1</source>
        <translation>
            <numerusform>%n haut-parleur importé dans %1</numerusform>
            <numerusform>%n haut-parleurs importés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="452"/>
        <source>imported %n drivers into %1</source>
        <translation>
            <numerusform>%n haut-parleur importé dans %1</numerusform>
            <numerusform>%n haut-parleurs importés dans %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="466"/>
        <source>the database %1 is locked by another program; nothing imported</source>
        <translation>la base de données %1 est verrouillée par un autre programme&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="468"/>
        <source>cannot lock the database %1: %2; nothing imported</source>
        <translation>impossible de verrouiller la base de données %1&#xa0;: %2&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="471"/>
        <source>the database %1 would be larger than the %2 MiB a database may hold; nothing imported</source>
        <translation>la base de données %1 dépasserait les %2 Mio qu&apos;une base peut contenir&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="476"/>
        <source>cannot write the database %1: it would not read back (%2); nothing imported</source>
        <translation>impossible d&apos;écrire la base de données %1&#xa0;: elle ne pourrait pas être relue (%2)&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="484"/>
        <source>cannot write the database %1; nothing imported</source>
        <translation>impossible d&apos;écrire la base de données %1&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="485"/>
        <source>cannot write the database %1: %2; nothing imported</source>
        <translation>impossible d&apos;écrire la base de données %1&#xa0;: %2&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="498"/>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DriverSource</name>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="53"/>
        <source>data sheet</source>
        <translation>fiche technique</translation>
    </message>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="72"/>
        <source>Where the driver&apos;s figures come from, as the driver database says.</source>
        <translation>Origine des valeurs du haut-parleur, selon la base de haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="75"/>
        <source>Note: %1</source>
        <translation>Note&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="78"/>
        <source>SPL measured at: %1</source>
        <translation>SPL mesuré à&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/driversource.cpp" line="80"/>
        <source>Data sheet: %1</source>
        <translation>Fiche technique&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="33"/>
        <source>The slot port has no width. Enter a slot width, or use a round port.</source>
        <translation>L&apos;évent en fente n&apos;a pas de largeur. Saisissez une largeur de fente ou utilisez un évent rond.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="35"/>
        <source>The port length cannot be computed. Check the box volume, the tuning frequency and the number of ports.</source>
        <translation>La longueur de l&apos;évent ne peut pas être calculée. Vérifiez le volume de l&apos;enceinte, la fréquence d&apos;accord et le nombre d&apos;évents.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="38"/>
        <source>The port cannot be built: its length comes out at %1 %2. Use more or wider ports, a lower tuning frequency or a smaller box.</source>
        <translation>L&apos;évent ne peut pas être construit&#xa0;: sa longueur calculée est de %1 %2. Utilisez des évents plus nombreux ou plus larges, une fréquence d&apos;accord plus basse ou une enceinte plus petite.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="42"/>
        <source>The port cannot be built: at %1 %3 it is longer than the box is large inside (about %2 %3). Use fewer or narrower ports, a higher tuning frequency or a larger box.</source>
        <translation>L&apos;évent ne peut pas être construit&#xa0;: avec %1 %3, il est plus long que l&apos;intérieur de l&apos;enceinte (environ %2 %3). Utilisez des évents moins nombreux ou plus étroits, une fréquence d&apos;accord plus haute ou une enceinte plus grande.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="67"/>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="69"/>
        <source>a FIFO (named pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="71"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="74"/>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="78"/>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="88"/>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="90"/>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="92"/>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="94"/>
        <source>there is no permission to write in the folder %1</source>
        <translation>il n&apos;y a pas de permission d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="96"/>
        <source>there is no permission to read %1</source>
        <translation>il n&apos;y a pas de permission de lire %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="98"/>
        <source>the folder %1 is on a read-only file system</source>
        <translation>le dossier %1 est sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="100"/>
        <source>there is no space left on the disk of %1</source>
        <translation>il n&apos;y a plus de place sur le disque de %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="102"/>
        <source>%1 would be larger than the file size limit allows (%2)</source>
        <translation>%1 dépasserait la taille de fichier permise par la limite (%2)</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="106"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="117"/>
        <source>Nothing was exported: the design needs at least one driver.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: la conception doit comporter au moins un haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="119"/>
        <source>Nothing was exported: the driver has neither a cutout diameter nor a cone area (Sd) to estimate one from. Enter either in the driver&apos;s data.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le haut-parleur n&apos;a ni diamètre de découpe ni surface de membrane (Sd) pour l&apos;estimer. Saisissez l&apos;un ou l&apos;autre dans ses données.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="122"/>
        <source>Nothing was exported: every volume of the box must be above 0 L.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: chaque volume de l&apos;enceinte doit être supérieur à 0 L.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="124"/>
        <source>Nothing was exported. %1</source>
        <translation>Rien n&apos;a été exporté. %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="127"/>
        <source>Nothing was exported: the port diameter, and a slot port&apos;s width and height, must be above 0 cm.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le diamètre de l&apos;évent, ainsi que la largeur et la hauteur d&apos;un évent en fente, doivent être supérieurs à 0 cm.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="130"/>
        <source>Nothing was exported: the margin and the saw kerf must not be below 0 mm, and the wood must be thicker than 0 mm.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: la marge et le trait de scie ne doivent pas être inférieurs à 0 mm, et le bois doit être plus épais que 0 mm.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="133"/>
        <source>Nothing was exported: the box cannot be built as it stands. %1 Change it under Build on the tab.</source>
        <translation>Rien n’a été exporté&#xa0;: le caisson ne peut pas être construit tel quel. %1 Modifiez-le sous «&#xa0;Construire&#xa0;» dans l’onglet.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="137"/>
        <source>Nothing was exported: the value for %1 is not a number.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: la valeur de %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="139"/>
        <source>Nothing was exported: choose the sealed, ported or bandpass tab.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: choisissez l&apos;onglet de l&apos;enceinte close, bass-reflex ou passe-bande.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="141"/>
        <source>Nothing was exported: the OpenSCAD template %1 was not found. Reinstall Ventaro, or put the template in %2.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le modèle OpenSCAD %1 est introuvable. Réinstallez Ventaro ou placez le modèle dans %2.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="145"/>
        <source>Nothing was exported: the OpenSCAD template %1 cannot be read (%2).</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le modèle OpenSCAD %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="150"/>
        <source>%1 could not be written (%2). Nothing was changed there.</source>
        <translation>%1 n&apos;a pas pu être écrit (%2). Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="153"/>
        <source>Nothing was written: %1. It was left as it is.</source>
        <translation>Rien n&apos;a été écrit&#xa0;: %1. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="154"/>
        <source>%1 could not be written: %2. Nothing was changed there.</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="157"/>
        <source>Nothing was printed: the printer cannot be used.</source>
        <translation>Rien n&apos;a été imprimé&#xa0;: l&apos;imprimante ne peut pas être utilisée.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="160"/>
        <source>The report could not be written to %1.</source>
        <translation>Le rapport n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="161"/>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <location filename="../../src/export/scadexport.cpp" line="458"/>
        <source>inner dimensions</source>
        <translation>dimensions intérieures</translation>
    </message>
    <message>
        <location filename="../../src/export/scadexport.cpp" line="470"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
</context>
<context>
    <name>FieldCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="141"/>
        <source>Change %1</source>
        <translation>Modifier : %1</translation>
    </message>
</context>
<context>
    <name>FindActions</name>
    <message>
        <location filename="../../src/ui/findactions.cpp" line="19"/>
        <source>&amp;Find drivers...</source>
        <translation>&amp;Trouver des haut-parleurs...</translation>
    </message>
    <message>
        <location filename="../../src/ui/findactions.cpp" line="21"/>
        <source>Find the drivers of the database that meet a box&apos;s targets: its volume, F3, level and port</source>
        <translation>Trouver les haut-parleurs de la base qui atteignent les objectifs d&apos;une enceinte&#xa0;: volume, F3, niveau et évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/findactions.cpp" line="23"/>
        <source>Find the drivers that meet a box&apos;s targets</source>
        <translation>Trouver les haut-parleurs qui atteignent les objectifs d&apos;une enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/findactions.cpp" line="57"/>
        <source>Load %1 %2 in the %3 box</source>
        <translation>Charger %1 %2 dans l&apos;enceinte %3</translation>
    </message>
</context>
<context>
    <name>FindCommand</name>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="69"/>
        <source>Search this database file instead of the user&apos;s.</source>
        <translation>Chercher dans ce fichier de base de données au lieu de celui de l&apos;utilisateur.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="69"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="71"/>
        <source>The kinds of box to try, separated by commas: %1 (default: all).</source>
        <translation>Les types d&apos;enceinte à essayer, séparés par des virgules&#xa0;: %1 (par défaut&#xa0;: tous).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="77"/>
        <source>kinds</source>
        <translation>types</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="79"/>
        <source>How many identical drivers share the box (default 1).</source>
        <translation>Combien de haut-parleurs identiques partagent l&apos;enceinte (1 par défaut).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="79"/>
        <location filename="../../src/app/findcommand.cpp" line="108"/>
        <source>count</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="81"/>
        <source>The largest net box volume in L; a bandpass box&apos;s two chambers together.</source>
        <translation>Le plus grand volume net de l&apos;enceinte en L&#xa0;; pour un passe-bande, les deux chambres ensemble.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="83"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="84"/>
        <source>The highest -3 dB point in Hz.</source>
        <translation>Le point à -3 dB le plus haut, en Hz.</translation>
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
        <translation>Le niveau le plus bas en dB SPL à 1 W et 1 m, à la --frequency.</translation>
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
        <translation>Le SPL maximal le plus bas en dB à 1 m, à la --frequency, avec la plus grande puissance que les haut-parleurs supportent (Xmax et Pe).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="93"/>
        <source>The frequency in Hz of the sensitivity and the maximum SPL (default 50).</source>
        <translation>La fréquence en Hz de la sensibilité et du SPL maximal (50 par défaut).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="97"/>
        <source>The input power in W of the port air velocity (default 1).</source>
        <translation>La puissance d&apos;entrée en W pour la vitesse de l&apos;air dans l&apos;évent (1 par défaut).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="97"/>
        <source>watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="99"/>
        <source>The longest port in cm (a sealed box has none).</source>
        <translation>L&apos;évent le plus long en cm (une enceinte close n&apos;en a pas).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="99"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="101"/>
        <source>The port air velocity limit in m/s peak at the --power.</source>
        <translation>La limite de vitesse de l&apos;air dans l&apos;évent en m/s crête à la --power.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="102"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="104"/>
        <source>The smallest cut-out diameter of the driver in m.</source>
        <translation>Le plus petit diamètre de découpe du haut-parleur en m.</translation>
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
        <translation>Le plus grand diamètre de découpe du haut-parleur en m.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="107"/>
        <source>At most this many lines, after sorting.</source>
        <translation>Au plus ce nombre de lignes, après le tri.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="110"/>
        <source>Sort by this column: vendor, model, box, volume, f3 (the default), fb, port-length, sensitivity or max-spl.</source>
        <translation>Trier selon cette colonne&#xa0;: vendor, model, box, volume, f3 (par défaut), fb, port-length, sensitivity ou max-spl.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="112"/>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="113"/>
        <source>Sort from the largest value down.</source>
        <translation>Trier de la plus grande valeur à la plus petite.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="114"/>
        <source>Output as text (the default), csv or json.</source>
        <translation>Sortie en texte (par défaut), csv ou json.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="115"/>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="120"/>
        <source>%1 find [--database FILE] [--box KINDS] [--drivers N] [--max-volume L] [--max-f3 HZ] [--min-sensitivity DB] [--min-spl DB] [--frequency HZ] [--power W] [--max-port-length CM] [--max-port-velocity M/S] [--min-cutout M] [--max-cutout M] [--limit N] [--sort COLUMN] [--descending] [--format text|csv|json]</source>
        <translation>%1 find [--database FICHIER] [--box TYPES] [--drivers N] [--max-volume L] [--max-f3 HZ] [--min-sensitivity DB] [--min-spl DB] [--frequency HZ] [--power W] [--max-port-length CM] [--max-port-velocity M/S] [--min-cutout M] [--max-cutout M] [--limit N] [--sort COLONNE] [--descending] [--format text|csv|json]</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="130"/>
        <source>Finds the drivers for a box: every driver of the database in every kind of box asked for, sized as the window&apos;s Optimize sizes it, and checked against the targets. Prints one line per driver and box that meets every target: the net volume in L, the -3 dB point and the tuning in Hz, the port length in cm, the level at 1 W and the maximum SPL in dB at the frequency; then how many fell out for each reason. The figures are those align followed by summary gives.</source>
        <translation>Trouve les haut-parleurs pour une enceinte&#xa0;: chaque haut-parleur de la base dans chaque type d&apos;enceinte demandé, dimensionné comme le fait «&#xa0;Optimiser&#xa0;» dans la fenêtre, et comparé aux objectifs. Affiche une ligne par haut-parleur et enceinte qui atteint tous les objectifs&#xa0;: le volume net en L, le point à -3 dB et l&apos;accord en Hz, la longueur de l&apos;évent en cm, le niveau à 1 W et le SPL maximal en dB à la fréquence&#xa0;; puis combien ont été écartés pour chaque raison. Les valeurs sont celles que donne align suivi de summary.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="161"/>
        <source>there is no database %1</source>
        <translation>il n&apos;y a pas de base de données %1</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="165"/>
        <source>cannot use the database %1: %2</source>
        <translation>impossible d&apos;utiliser la base de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="189"/>
        <source>--box: unknown box &apos;%1&apos;</source>
        <translation>--box&#xa0;: enceinte inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="201"/>
        <source>--drivers: &apos;%1&apos; is not a count from 1 to %2</source>
        <translation>--drivers&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre de 1 à %2</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="213"/>
        <source>--%1: &apos;%2&apos; is not a number above 0</source>
        <translation>--%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre supérieur à 0</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="214"/>
        <source>--%1: &apos;%2&apos; is not a number</source>
        <translation>--%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="223"/>
        <source>--frequency: &apos;%1&apos; is not a frequency in Hz (a number above 0)</source>
        <translation>--frequency&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une fréquence en Hz (un nombre supérieur à 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="243"/>
        <source>--database needs a file name</source>
        <translation>--database demande un nom de fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="249"/>
        <source>--sort: unknown column &apos;%1&apos;</source>
        <translation>--sort&#xa0;: colonne inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="256"/>
        <source>--limit: &apos;%1&apos; is not a count (0 or more)</source>
        <translation>--limit&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre (0 ou plus)</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="261"/>
        <source>unknown format &apos;%1&apos;: choose text, csv or json</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir text, csv ou json</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="320"/>
        <source>No driver meets every target; the %1 target took out the most (%2).</source>
        <translation>Aucun haut-parleur n&apos;atteint tous les objectifs&#xa0;; l&apos;objectif %1 en a écarté le plus (%2).</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="324"/>
        <source>No driver meets every target: the database is empty.</source>
        <translation>Aucun haut-parleur n&apos;atteint tous les objectifs&#xa0;: la base de données est vide.</translation>
    </message>
    <message>
        <location filename="../../src/app/findcommand.cpp" line="326"/>
        <source>No driver meets every target.</source>
        <translation>Aucun haut-parleur n&apos;atteint tous les objectifs.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="36"/>
        <source>Find drivers</source>
        <translation>Trouver des haut-parleurs</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="46"/>
        <source>Boxes:</source>
        <translation>Enceintes&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="56"/>
        <source>Drivers per box:</source>
        <translation>Haut-parleurs par enceinte&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="74"/>
        <source>Largest net volume</source>
        <translation>Plus grand volume net</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="77"/>
        <source>Highest F3</source>
        <translation>F3 la plus haute</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="79"/>
        <source>Longest port</source>
        <translation>Évent le plus long</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="82"/>
        <source>Port air velocity limit</source>
        <translation>Limite de vitesse de l&apos;air dans l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="86"/>
        <source>Lowest level at 1 W</source>
        <translation>Niveau le plus bas à 1 W</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="88"/>
        <source>Lowest maximum SPL</source>
        <translation>SPL maximal le plus bas</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="90"/>
        <source>Smallest cut-out diameter</source>
        <translation>Plus petit diamètre de découpe</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="92"/>
        <source>Largest cut-out diameter</source>
        <translation>Plus grand diamètre de découpe</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="98"/>
        <source>Levels at</source>
        <translation>Niveaux à</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="107"/>
        <source>Port velocity at</source>
        <translation>Vitesse dans l&apos;évent à</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="129"/>
        <source>Double-click a row to load that driver and box into its tab</source>
        <translation>Double-cliquez sur une ligne pour charger ce haut-parleur et cette enceinte dans leur onglet</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="211"/>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/finddialog.cpp" line="221"/>
        <source>Searching %n drivers…</source>
        <translation>
            <numerusform>Recherche parmi %n haut-parleur…</numerusform>
            <numerusform>Recherche parmi %n haut-parleurs…</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="245"/>
        <source>kept</source>
        <translation>retenu</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="247"/>
        <source>incomplete</source>
        <translation>incomplet</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="249"/>
        <source>no alignment</source>
        <translation>pas d&apos;alignement</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="251"/>
        <source>cut-out diameter</source>
        <translation>diamètre de découpe</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="253"/>
        <source>net volume</source>
        <translation>volume net</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="255"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="257"/>
        <source>port length</source>
        <translation>longueur de l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="259"/>
        <source>port air velocity</source>
        <translation>vitesse de l&apos;air dans l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="261"/>
        <source>level at 1 W</source>
        <translation>niveau à 1 W</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="263"/>
        <source>maximum SPL</source>
        <translation>SPL maximal</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="275"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="280"/>
        <source>The database holds no driver.</source>
        <translation>La base de données ne contient aucun haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="283"/>
        <source>No driver meets every target; the %1 target took out the most (%2).</source>
        <translation>Aucun haut-parleur n&apos;atteint tous les objectifs&#xa0;; l&apos;objectif «&#xa0;%1&#xa0;» en a écarté le plus (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="285"/>
        <source>No driver meets every target.</source>
        <translation>Aucun haut-parleur n&apos;atteint tous les objectifs.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/finddialog.cpp" line="287"/>
        <source>%n driver and box pair(s) meet every target.</source>
        <translation>
            <numerusform>%n paire haut-parleur et enceinte atteint tous les objectifs.</numerusform>
            <numerusform>%n paires haut-parleur et enceinte atteignent tous les objectifs.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/finddialog.cpp" line="290"/>
        <source>Left out: %1.</source>
        <translation>Écartés&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="83"/>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="85"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="87"/>
        <source>Box</source>
        <translation>Enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="89"/>
        <source>Volume (%1)</source>
        <translation>Volume (%1)</translation>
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
        <translation>Évent (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="97"/>
        <source>1 W (dB)</source>
        <translation>1 W (dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/findresultmodel.cpp" line="99"/>
        <source>Max SPL (dB)</source>
        <translation>SPL max. (dB)</translation>
    </message>
</context>
<context>
    <name>FitPortCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="73"/>
        <source>Fit port</source>
        <translation>Ajuster l&apos;évent</translation>
    </message>
</context>
<context>
    <name>HelpActions</name>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="74"/>
        <location filename="../../src/ui/helpactions.cpp" line="81"/>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="75"/>
        <source>The user manual was not found. It is installed with the program; it was looked for in:
%1</source>
        <translation>Le manuel d&apos;utilisation est introuvable. Il est installé avec le programme&#xa0;; il a été cherché dans&#xa0;:
%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="82"/>
        <source>The user manual could not be shown: no program to show web pages was found. Open %1 in a web browser.</source>
        <translation>Le manuel d&apos;utilisation n&apos;a pas pu être affiché&#xa0;: aucun programme pour afficher des pages web n&apos;a été trouvé. Ouvrez %1 dans un navigateur web.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="90"/>
        <source>Number of identical drivers in the box; they act as one driver with N times Vas and N times Sd.
No unit. Typical: 1 to 4.</source>
        <translation>Nombre de haut-parleurs identiques dans l&apos;enceinte&#xa0;; ils agissent comme un seul avec N fois Vas et N fois Sd.
Sans unité. Habituel&#xa0;: 1 à 4.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="92"/>
        <source>Maker of the driver, from your driver database; choosing one lists its models.</source>
        <translation>Fabricant du haut-parleur, de votre base de haut-parleurs&#xa0;; en choisir un liste ses modèles.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="94"/>
        <source>Model of the driver; its figures are shown below and every tab is drawn for it.</source>
        <translation>Modèle du haut-parleur&#xa0;; ses valeurs sont affichées en dessous et chaque onglet est calculé pour lui.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="97"/>
        <source>The amplifier power that the SPL, excursion and port velocity graphs are drawn for.
Unit: W. Typical: 1 to 500 W.</source>
        <translation>La puissance d&apos;amplificateur pour laquelle les courbes de SPL, d&apos;excursion et de vitesse dans l&apos;évent sont tracées.
Unité&#xa0;: W. Habituel&#xa0;: 1 à 500 W.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="107"/>
        <source>Sensitivity of the driver: its SPL at 1 m, from the data sheet.
Unit: dB. Typical: 82 to 98 dB.</source>
        <translation>Sensibilité du haut-parleur&#xa0;: son niveau de pression à 1 m, selon la fiche technique.
Unité&#xa0;: dB. Habituel&#xa0;: 82 à 98 dB.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="110"/>
        <source>Resonance frequency of the driver in free air (Fs).
Unit: Hz. Typical: 18 to 60 Hz for a woofer.</source>
        <translation>Fréquence de résonance du haut-parleur à l&apos;air libre (Fs).
Unité&#xa0;: Hz. Habituel&#xa0;: 18 à 60 Hz pour un boomer.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="113"/>
        <source>Total Q of the driver at its resonance (Qts): about 0.2 to 0.4 suits a ported box, 0.4 to 0.7 a sealed one.
No unit. Typical: 0.2 to 0.7.</source>
        <translation>Facteur de qualité total du haut-parleur à sa résonance (Qts)&#xa0;: environ 0,2 à 0,4 convient à une enceinte bass-reflex, 0,4 à 0,7 à une enceinte close.
Sans unité. Habituel&#xa0;: 0,2 à 0,7.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="116"/>
        <source>Equivalent compliance volume (Vas): the volume of air as stiff as the driver&apos;s suspension.
Unit: L. Typical: 10 to 300 L.</source>
        <translation>Volume équivalent (Vas)&#xa0;: le volume d&apos;air aussi raide que la suspension du haut-parleur.
Unité&#xa0;: L. Habituel&#xa0;: 10 à 300 L.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="119"/>
        <source>Diameter of the hole the driver needs in the baffle, used by the OpenSCAD exports.
Unit: m. Typical: 0.15 to 0.45 m.</source>
        <translation>Diamètre de la découpe nécessaire au haut-parleur dans le baffle, utilisé par les exports OpenSCAD.
Unité&#xa0;: m. Habituel&#xa0;: 0,15 à 0,45 m.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="122"/>
        <source>Nominal impedance of the driver.
Unit: Ohm. Typical: 2, 4 or 8 Ohm.</source>
        <translation>Impédance nominale du haut-parleur.
Unité&#xa0;: Ohm. Habituel&#xa0;: 2, 4 ou 8 Ohm.</translation>
    </message>
    <message>
        <location filename="../../src/ui/helpactions.cpp" line="124"/>
        <source>Number of voice coils of the driver.
No unit. Typical: 1 or 2.</source>
        <translation>Nombre de bobines mobiles du haut-parleur.
Sans unité. Habituel&#xa0;: 1 ou 2.</translation>
    </message>
</context>
<context>
    <name>KeptActions</name>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="29"/>
        <source>%1 Hz</source>
        <translation>%1&#xa0;Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="38"/>
        <source>&amp;Keep for comparison</source>
        <translation>&amp;Garder pour comparaison</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="41"/>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="43"/>
        <source>Keep this tab&apos;s design for comparison (%1)</source>
        <translation>Garder la conception de cet onglet pour comparaison (%1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="45"/>
        <source>Keep the design of this tab, with its driver, driver count and input power, and draw it on every chart beside the current design</source>
        <translation>Garder la conception de cet onglet, avec son haut-parleur, le nombre de haut-parleurs et la puissance d&apos;entrée, et la tracer sur chaque graphique à côté de la conception courante</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="50"/>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="62"/>
        <source>&amp;Comparison list</source>
        <translation>Liste de &amp;comparaison</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="63"/>
        <source>Show or hide the list of kept designs</source>
        <translation>Afficher ou masquer la liste des conceptions gardées</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="64"/>
        <source>Show or hide the list of the designs kept for comparison, beside the charts</source>
        <translation>Afficher ou masquer la liste des conceptions gardées pour comparaison, à côté des graphiques</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="83"/>
        <source>Rename kept design &quot;%1&quot;</source>
        <translation>Renommer la conception gardée «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="89"/>
        <source>Show kept design &quot;%1&quot;</source>
        <translation>Afficher la conception gardée «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="90"/>
        <source>Hide kept design &quot;%1&quot;</source>
        <translation>Masquer la conception gardée «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="98"/>
        <source>Remove kept design &quot;%1&quot;</source>
        <translation>Supprimer la conception gardée «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="111"/>
        <source>%1 ×%2</source>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="115"/>
        <source>%1, sealed %2</source>
        <translation>%1, close %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="117"/>
        <source>%1, ported %2, %3</source>
        <translation>%1, bass-reflex %2, %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="120"/>
        <source>%1, passive radiator %2, %3</source>
        <translation>%1, membrane passive %2, %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="123"/>
        <source>%1, bandpass %2 + %3, %4</source>
        <translation>%1, passe-bande %2 + %3, %4</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="133"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptactions.cpp" line="150"/>
        <source>Keep design &quot;%1&quot;</source>
        <translation>Garder la conception «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>KeptCurves</name>
    <message numerus="yes">
        <location filename="../../src/ui/keptcurves.cpp" line="107"/>
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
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
        <translation>%1 (impossible à calculer)</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptcurves.cpp" line="202"/>
        <source>This design</source>
        <translation>Cette conception</translation>
    </message>
</context>
<context>
    <name>KeptList</name>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="41"/>
        <source>Response read from %1</source>
        <translation>Réponse lue dans %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="42"/>
        <source>Impedance read from %1</source>
        <translation>Impédance lue dans %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/keptlist.cpp" line="44"/>
        <source>%n points, offset %1 dB</source>
        <translation>
            <numerusform>%n point, décalage %1 dB</numerusform>
            <numerusform>%n points, décalage %1 dB</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="51"/>
        <source>Sealed box, %1</source>
        <translation>Enceinte close, %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="53"/>
        <source>Ported box, %1 tuned to %2 Hz</source>
        <translation>Enceinte bass-reflex, %1 accordée à %2&#xa0;Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="56"/>
        <source>Passive-radiator box, %1 tuned to %2 Hz</source>
        <translation>Caisson à membrane passive, %1 accordé à %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="59"/>
        <source>Bandpass box, %1 sealed and %2 ported, tuned to %3 Hz</source>
        <translation>Enceinte passe-bande, %1 close et %2 avec évent, accordée à %3&#xa0;Hz</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/keptlist.cpp" line="63"/>
        <source>%1
%n × %2 %3, kept at %4 W</source>
        <translation>
            <numerusform>%1
%n × %2 %3, gardée à %4&#xa0;W</numerusform>
            <numerusform>%1
%n × %2 %3, gardée à %4&#xa0;W</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="81"/>
        <source>The designs kept for comparison. The check box shows a design&apos;s curves on every chart; double-click a name to change it.</source>
        <translation>Les conceptions gardées pour comparaison. La case affiche les courbes d&apos;une conception sur chaque graphique&#xa0;; double-cliquez sur un nom pour le changer.</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="85"/>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="87"/>
        <source>Make the selected kept design the current design of its tab: its driver, driver count, input power and box</source>
        <translation>Faire de la conception gardée choisie la conception courante de son onglet&#xa0;: son haut-parleur, le nombre de haut-parleurs, la puissance d&apos;entrée et l&apos;enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="89"/>
        <source>Re&amp;move</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../../src/ui/keptlist.cpp" line="91"/>
        <source>Remove the selected kept design</source>
        <translation>Supprimer la conception gardée choisie</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <location filename="../../src/ui/listdialog.cpp" line="57"/>
        <source>Please select an item</source>
        <translation>Veuillez choisir un élément</translation>
    </message>
</context>
<context>
    <name>LoadKeptCommand</name>
    <message>
        <location filename="../../src/ui/keptcommands.cpp" line="28"/>
        <source>Load kept design &quot;%1&quot;</source>
        <translation>Charger la conception gardée «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="16"/>
        <source>Loudspeaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="28"/>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="40"/>
        <source>vendor</source>
        <translation>fabricant</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="50"/>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="73"/>
        <source>Spl:</source>
        <translation>Spl&#xa0;:</translation>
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
        <translation>Fs&#xa0;:</translation>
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
        <translation>Qts&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="137"/>
        <source>Vas:</source>
        <translation>Vas&#xa0;:</translation>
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
        <translation>Diam.&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="170"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="183"/>
        <source>Z:</source>
        <translation>Z&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="193"/>
        <source>Ohm</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="206"/>
        <source>Vc:</source>
        <translation>Vc&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="211"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="224"/>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="239"/>
        <source>Sealed enclosure</source>
        <translation>Enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="240"/>
        <source>1st order filter</source>
        <translation>Filtre du 1er ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="241"/>
        <source>Simple, safe enclosure good for several speakers.</source>
        <translation>Enceinte simple et sans risque, qui convient à de nombreux haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="263"/>
        <source>Enclosure volume</source>
        <translation>Volume de l&apos;enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="298"/>
        <source>Ported enclosure</source>
        <translation>Enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="299"/>
        <source>2nd order filter</source>
        <translation>Filtre du 2e ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="300"/>
        <source>Popular enclosure type to enhance bass for most speakers.</source>
        <translation>Type d&apos;enceinte répandu qui renforce le grave de la plupart des haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="316"/>
        <source>Enclosure volume (Vb)</source>
        <translation>Volume de l&apos;enceinte (Vb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="334"/>
        <source>Enclosure filter resonance (Fb)</source>
        <translation>Fréquence d&apos;accord de l&apos;enceinte (Fb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="353"/>
        <source>Enclosure quality loss factor (Ql)</source>
        <translation>Facteur de pertes de l&apos;enceinte (Ql)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="378"/>
        <location filename="../../src/ui/mainwindow.ui" line="620"/>
        <source>Number of ports</source>
        <translation>Nombre d&apos;évents</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="391"/>
        <location filename="../../src/ui/mainwindow.ui" line="633"/>
        <source>Port diameter</source>
        <translation>Diamètre de l&apos;évent</translation>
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
        <translation>Évent en fente</translation>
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
        <translation>Longueur de l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="458"/>
        <location filename="../../src/ui/mainwindow.ui" line="698"/>
        <source>Port ends</source>
        <translation>Extrémités de l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="472"/>
        <location filename="../../src/ui/mainwindow.ui" line="712"/>
        <source>Keep diameter</source>
        <translation>Garder le diamètre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="477"/>
        <location filename="../../src/ui/mainwindow.ui" line="717"/>
        <source>Pipe resonance</source>
        <translation>Résonance du tuyau</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="522"/>
        <source>Bandpass enclosure</source>
        <translation>Enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="523"/>
        <source>4th order filter</source>
        <translation>Filtre du 4e ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="524"/>
        <source>Enclosure for subwoofer, mostly used in 2:1, 5:1 and 7:1 systems.</source>
        <translation>Enceinte pour caisson de basses, surtout utilisée dans les systèmes 2.1, 5.1 et 7.1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="540"/>
        <source>Sealed enclosure volume</source>
        <translation>Volume de la chambre close</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="558"/>
        <source>Ported enclosure volume</source>
        <translation>Volume de la chambre bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="576"/>
        <source>Ported enclosure filter resonance</source>
        <translation>Fréquence d&apos;accord de la chambre bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="595"/>
        <source>Bandpass enclosure quality loss factor</source>
        <translation>Facteur de pertes de l&apos;enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="768"/>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="779"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="781"/>
        <source>Ported alignments</source>
        <translation>Alignements bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="796"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="802"/>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="809"/>
        <source>Exports</source>
        <translation>Exports</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="831"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="832"/>
        <source>Open a speaker project</source>
        <translation>Ouvrir un projet d&apos;enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="833"/>
        <source>Open a project file (.vnp): its driver, boxes and properties replace the current design</source>
        <translation>Ouvrir un fichier de projet (.vnp)&#xa0;: son haut-parleur, ses enceintes et ses propriétés remplacent la conception en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="834"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="837"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="838"/>
        <source>Save the current project</source>
        <translation>Enregistrer le projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="839"/>
        <source>Save the design to its project file, the one named in the window title (the program&apos;s own save file when none is named)</source>
        <translation>Enregistrer la conception dans son fichier de projet, celui nommé dans le titre de la fenêtre (le fichier de sauvegarde du programme si aucun n&apos;est nommé)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="840"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="843"/>
        <source>Save copy...</source>
        <translation>Enregistrer une copie...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="844"/>
        <source>Save the current project in a copy</source>
        <translation>Enregistrer une copie du projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="845"/>
        <source>Save a copy of the design to a project file of your choice; Save goes on writing the current file</source>
        <translation>Enregistrer une copie de la conception dans un fichier de projet de votre choix&#xa0;; Enregistrer continue d&apos;écrire le fichier courant</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="846"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="849"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="850"/>
        <source>Print the current project</source>
        <translation>Imprimer le projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="851"/>
        <source>Print the report of the tab on screen (the driver, the box, its sizes and the chart), or save it as a PDF file</source>
        <translation>Imprimer le rapport de l&apos;onglet affiché (le haut-parleur, l&apos;enceinte, ses dimensions et la courbe) ou l&apos;enregistrer en fichier PDF</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="852"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="855"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="856"/>
        <source>Quit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="857"/>
        <source>Close the window; asks first when the design is not saved</source>
        <translation>Fermer la fenêtre&#xa0;; demande d&apos;abord si la conception n&apos;est pas enregistrée</translation>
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
        <translation>À propos de Ventaro</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="862"/>
        <source>About the program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="863"/>
        <source>Show the program&apos;s version and licence</source>
        <translation>Afficher la version et la licence du programme</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="864"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="867"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="868"/>
        <source>New speaker parameters</source>
        <translation>Saisir les paramètres d&apos;un nouveau haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="869"/>
        <source>Enter a new driver&apos;s Thiele-Small parameters and add it to your driver database</source>
        <translation>Saisir les paramètres de Thiele-Small d&apos;un nouveau haut-parleur et l&apos;ajouter à votre base de haut-parleurs</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="870"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="873"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="874"/>
        <source>Search a speaker</source>
        <translation>Rechercher un haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="875"/>
        <source>Find drivers whose parameter lies in a range (for example Fs from 20 to 30 Hz)</source>
        <translation>Trouver les haut-parleurs dont un paramètre est dans une plage (par exemple Fs de 20 à 30 Hz)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="878"/>
        <source>Optimize</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="879"/>
        <source>Optimize frequency response</source>
        <translation>Optimiser la réponse en fréquence</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="880"/>
        <source>Size the box of the tab on screen for the current driver: a sealed box of total Q 0.707, a ported box by the max flat rule, a bandpass box of flat passband (ripple 0.7, gain 0 dB)</source>
        <translation>Dimensionner l&apos;enceinte de l&apos;onglet affiché pour le haut-parleur courant&#xa0;: une enceinte close de Q total 0,707, une enceinte bass-reflex selon la règle «&#xa0;max flat&#xa0;», une enceinte passe-bande à bande passante plate (ondulation 0,7, gain 0 dB)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="881"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="884"/>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="885"/>
        <source>Modify the current speaker</source>
        <translation>Modifier le haut-parleur actuel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="886"/>
        <source>Change the current driver&apos;s parameters in your driver database</source>
        <translation>Modifier les paramètres du haut-parleur courant dans votre base de haut-parleurs</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="887"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="890"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="891"/>
        <source>Remove the current speaker</source>
        <translation>Supprimer le haut-parleur actuel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="892"/>
        <source>Remove the current driver from your driver database</source>
        <translation>Supprimer le haut-parleur courant de votre base de haut-parleurs</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="895"/>
        <source>Bessel</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="896"/>
        <source>Linear phase and fast transient response alignment</source>
        <translation>Alignement à phase linéaire et réponse transitoire rapide</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="897"/>
        <source>Size the ported box by the Bessel alignment: linear phase and a fast transient response</source>
        <translation>Dimensionner l&apos;enceinte bass-reflex selon l&apos;alignement de Bessel&#xa0;: phase linéaire et réponse transitoire rapide</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="900"/>
        <source>Legendre</source>
        <translation>Legendre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="901"/>
        <source>Extended bass response with minimum ripple</source>
        <translation>Grave étendu avec une ondulation minimale</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="902"/>
        <source>Size the ported box by the Legendre alignment: extended bass with minimum ripple</source>
        <translation>Dimensionner l&apos;enceinte bass-reflex selon l&apos;alignement de Legendre&#xa0;: grave étendu avec une ondulation minimale</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="905"/>
        <source>Hoge BB4</source>
        <translation>Hoge BB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="906"/>
        <source>Boom box butterworth 4th order alignment</source>
        <translation>Alignement Butterworth du 4e ordre de type «&#xa0;boom box&#xa0;» (BB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="907"/>
        <source>Size the ported box by Keele and Hoge&apos;s boom box Butterworth alignment (BB4)</source>
        <translation>Dimensionner l&apos;enceinte bass-reflex selon l&apos;alignement Butterworth «&#xa0;boom box&#xa0;» de Keele et Hoge (BB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="910"/>
        <source>Bullock SBB4</source>
        <translation>Bullock SBB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="911"/>
        <source>Super boom box butterworth 4th order alignment</source>
        <translation>Alignement Butterworth du 4e ordre de type «&#xa0;super boom box&#xa0;» (SBB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="912"/>
        <source>Size the ported box by Bullock&apos;s super boom box Butterworth alignment (SBB4)</source>
        <translation>Dimensionner l&apos;enceinte bass-reflex selon l&apos;alignement Butterworth «&#xa0;super boom box&#xa0;» de Bullock (SBB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="915"/>
        <source>Zbinden M4</source>
        <translation>Zbinden M4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="916"/>
        <source>Moderate alignment (infinite baffle)</source>
        <translation>Alignement modéré (baffle infini)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="917"/>
        <source>Size the ported box by Zbinden&apos;s moderate alignment (M4)</source>
        <translation>Dimensionner l&apos;enceinte bass-reflex selon l&apos;alignement modéré de Zbinden (M4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="920"/>
        <source>Bandpass alignment</source>
        <translation>Alignement passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="921"/>
        <source>Size the bandpass box from a ripple and a gain</source>
        <translation>Dimensionner l&apos;enceinte passe-bande d&apos;après une ondulation et un gain</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="922"/>
        <source>Size the bandpass box from the passband ripple (0.4 to 0.7) and gain (dB) you choose</source>
        <translation>Dimensionner l&apos;enceinte passe-bande d&apos;après l&apos;ondulation (0,4 à 0,7) et le gain (dB) choisis pour la bande passante</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="926"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="927"/>
        <source>Undo action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="928"/>
        <source>Undo the last change of the design</source>
        <translation>Annuler la dernière modification de la conception</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="929"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="933"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="934"/>
        <source>Redo action</source>
        <translation>Rétablir l&apos;action annulée</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="935"/>
        <source>Redo the change that was undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="936"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="939"/>
        <source>3D OpenScad</source>
        <translation>Modèle 3D (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="940"/>
        <source>Export the box as an OpenSCAD 3D model</source>
        <translation>Exporter l&apos;enceinte en modèle 3D OpenSCAD</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="941"/>
        <source>Write an OpenSCAD script (.scad) of the box of the tab on screen as a 3D model, for a given wood thickness and margin</source>
        <translation>Écrire un script OpenSCAD (.scad) de l&apos;enceinte de l&apos;onglet affiché en modèle 3D, pour une épaisseur de bois et une marge données</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="944"/>
        <source>2D OpenScad</source>
        <translation>Plan de découpe 2D (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="945"/>
        <source>Export the box as an OpenSCAD cutting plan</source>
        <translation>Exporter l&apos;enceinte en plan de découpe OpenSCAD</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="946"/>
        <source>Write an OpenSCAD script (.scad) of the panels of the box of the tab on screen laid out flat, for a given wood thickness, margin and saw cut</source>
        <translation>Écrire un script OpenSCAD (.scad) des panneaux de l&apos;enceinte de l&apos;onglet affiché, mis à plat, pour une épaisseur de bois, une marge et un trait de scie donnés</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="949"/>
        <source>Curve Plot</source>
        <translation>Données de la courbe (Gnuplot)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="950"/>
        <source>Export the response curve for Gnuplot</source>
        <translation>Exporter la courbe de réponse pour Gnuplot</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="951"/>
        <source>Write the relative response of the tab on screen as Gnuplot data (.dat): frequency in Hz and level in dB</source>
        <translation>Écrire la réponse relative de l&apos;onglet affiché en données Gnuplot (.dat)&#xa0;: fréquence en Hz et niveau en dB</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="954"/>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="955"/>
        <source>Open the user manual</source>
        <translation>Ouvrir le manuel d&apos;utilisation</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="956"/>
        <source>Open the user manual, installed with the program, in your web browser</source>
        <translation>Ouvrir le manuel d&apos;utilisation, installé avec le programme, dans votre navigateur web</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="957"/>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="960"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="961"/>
        <source>Edit the project&apos;s title and note</source>
        <translation>Modifier le titre et la note du projet</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="962"/>
        <source>Edit the project&apos;s title and note, saved with the project and printed on the report</source>
        <translation>Modifier le titre et la note du projet, enregistrés avec le projet et imprimés sur le rapport</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="564"/>
        <source>The loudspeaker database %1 is damaged (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 est endommagée (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="568"/>
        <source>The loudspeaker database %1 was refused (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 a été refusée (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="572"/>
        <source>The loudspeaker database %1 cannot be read (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 ne peut pas être lue (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="164"/>
        <source>The current project has not been saved. Do you want to save your changes?</source>
        <translation>Le projet en cours n&apos;a pas été enregistré. Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="391"/>
        <source>Graph:</source>
        <translation>Graphique&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="101"/>
        <source>The file is left as it is.</source>
        <translation>Le fichier reste tel quel.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="183"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="185"/>
        <source>Input power:</source>
        <translation>Puissance d&apos;entrée&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/undoactions.cpp" line="77"/>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/undoactions.cpp" line="82"/>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="187"/>
        <source>Could not save project!</source>
        <translation>Impossible d&apos;enregistrer le projet&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="218"/>
        <location filename="../../src/ui/projectactions.cpp" line="242"/>
        <source>untitled.vnp</source>
        <translation>sans-titre.vnp</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="199"/>
        <location filename="../../src/ui/projectactions.cpp" line="263"/>
        <source>Ventaro project (*.vnp)</source>
        <translation>Projet Ventaro (*.vnp)</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="43"/>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="45"/>
        <source>Save the current project in a file of your choice</source>
        <translation>Enregistrer le projet actuel dans un fichier de votre choix</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="118"/>
        <source>Open the project %1</source>
        <translation>Ouvrir le projet %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="207"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="218"/>
        <source>Save Project As</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="242"/>
        <source>Save Copy of Project</source>
        <translation>Enregistrer une copie du projet</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="253"/>
        <source>A copy of the project was saved to %1.</source>
        <translation>Une copie du projet a été enregistrée dans %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="274"/>
        <source>Unsaved speaker</source>
        <translation>Haut-parleur non enregistré</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="275"/>
        <source>Speaker driver %1 is not present in the database. Do you want to insert it before to continue?</source>
        <translation>Le haut-parleur %1 n&apos;est pas dans la base de données. Voulez-vous l&apos;y ajouter avant de continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="310"/>
        <source>Another program kept the loudspeaker database %1 locked; try again.</source>
        <translation>Un autre programme a gardé la base de données des haut-parleurs %1 verrouillée&#xa0;; réessayez.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="312"/>
        <source>The loudspeaker database %1 would be larger than the %2 MiB a database may hold.</source>
        <translation>La base de données des haut-parleurs %1 dépasserait les %2 Mio qu&apos;une base peut contenir.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="316"/>
        <source>The loudspeaker database %1 could not be written: %2.</source>
        <translation>La base de données des haut-parleurs %1 n&apos;a pas pu être écrite&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="319"/>
        <source>The loudspeaker database %1 could not be written.</source>
        <translation>La base de données des haut-parleurs %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="320"/>
        <source>The change was not stored. %1</source>
        <translation>La modification n&apos;a pas été enregistrée. %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="452"/>
        <source>Removal confirmation</source>
        <translation>Confirmation de la suppression</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="453"/>
        <source>Do you really want to remove the loudspeaker %1 %2 from the database?</source>
        <translation>Voulez-vous vraiment supprimer le haut-parleur %1 %2 de la base de données&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="177"/>
        <source>Zbinden alignment refused: it needs a driver Qts above %1, and this driver&apos;s Qts is %2.</source>
        <translation>Alignement de Zbinden refusé&#xa0;: il exige un haut-parleur dont le Qts dépasse %1, or le Qts de ce haut-parleur vaut %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="181"/>
        <source>Bandpass alignment refused: with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Alignement passe-bande refusé&#xa0;: avec cette ondulation et ce gain, le Qts du haut-parleur doit être inférieur à %1, or le Qts de ce haut-parleur vaut %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="57"/>
        <source>Export Curve Data</source>
        <translation>Exporter les données de la courbe</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="127"/>
        <source>Export Cutting Plan</source>
        <translation>Exporter le plan de découpe</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="127"/>
        <source>Export 3D Model</source>
        <translation>Exporter le modèle 3D</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="212"/>
        <location filename="../../src/ui/handoffactions.cpp" line="118"/>
        <location filename="../../src/ui/handoffactions.cpp" line="143"/>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="217"/>
        <location filename="../../src/ui/handoffactions.cpp" line="147"/>
        <source>Written: %1</source>
        <translation>Écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="59"/>
        <source>Gnuplot data (*.dat)</source>
        <translation>Données Gnuplot (*.dat)</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="131"/>
        <source>OpenSCAD script (*.scad)</source>
        <translation>Script OpenSCAD (*.scad)</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="34"/>
        <source>Fit port</source>
        <translation>Ajuster l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="36"/>
        <source>Gives the box the port that can be built, as the tab&apos;s Fit port button does</source>
        <translation>Donne à l&apos;enceinte l&apos;évent réalisable, comme le bouton Ajuster l&apos;évent de l&apos;onglet</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="172"/>
        <source>Alignment refused: the driver&apos;s %1 is %2; it must be above 0.</source>
        <translation>Alignement refusé&#xa0;: le paramètre %1 du haut-parleur vaut %2&#xa0;; il doit être supérieur à 0.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="175"/>
        <source>Alignment refused: the number of drivers must be at least 1.</source>
        <translation>Alignement refusé&#xa0;: le nombre de haut-parleurs doit être d&apos;au moins 1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="189"/>
        <source>Alignment refused: it gives no usable enclosure for a driver Qts of %1.</source>
        <translation>Alignement refusé&#xa0;: il ne donne aucune enceinte utilisable pour un haut-parleur dont le Qts vaut %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="81"/>
        <source>Recently opened</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="66"/>
        <source>Sealed box</source>
        <translation>Enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="78"/>
        <source>Ported box</source>
        <translation>Enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="90"/>
        <source>Bandpass box</source>
        <translation>Enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="102"/>
        <source>Passive-radiator box</source>
        <translation>Caisson à membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="234"/>
        <source>Height of the slot port, computed from the port area and the slot width; read only.
Unit: cm.</source>
        <translation>Hauteur de l&apos;évent à fente, calculée d&apos;après la surface de l&apos;évent et la largeur de la fente&#xa0;; en lecture seule.
Unité&#xa0;: cm.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="238"/>
        <source>Length of each port, computed from the volume, the tuning, the port area and the end correction; read only.
Unit: cm. Typical: 10 to 60 cm; it must fit inside the box.</source>
        <translation>Longueur de chaque évent, calculée d&apos;après le volume, l&apos;accord, la surface de l&apos;évent et la correction d&apos;extrémité&#xa0;; en lecture seule.
Unité&#xa0;: cm. Habituel&#xa0;: 10 à 60 cm&#xa0;; il doit tenir dans l&apos;enceinte.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="244"/>
        <source>First resonance of the air column in the port, computed from its length; read only. It should lie well above the frequencies the box plays.
Unit: Hz. Typical: 300 to 2000 Hz.</source>
        <translation>Première résonance de la colonne d&apos;air dans l&apos;évent, calculée d&apos;après sa longueur&#xa0;; en lecture seule. Elle doit être bien au-dessus des fréquences que l&apos;enceinte reproduit.
Unité&#xa0;: Hz. Habituel&#xa0;: 300 à 2000 Hz.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="260"/>
        <source>%1 × diameter</source>
        <translation>%1 × diamètre</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="321"/>
        <source>Both flanged</source>
        <translation>Deux collerettes</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="323"/>
        <source>One flanged, one free</source>
        <translation>Collerette et libre</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="325"/>
        <source>Both free</source>
        <translation>Deux libres</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="373"/>
        <source>What the chart draws: over frequency, the relative response, the SPL at 1 m, the impedance, the cone excursion, the port air velocity (boxes with a port), the radiators&apos; excursion (passive-radiator boxes), the group delay, the maximum SPL, the maximum power or the signal chain&apos;s transfer; over time, the step and impulse responses. A view only: the design is unchanged.</source>
        <translation>Ce que trace le graphique : en fonction de la fréquence, la réponse relative, le SPL à 1 m, l’impédance, l’excursion de la membrane, la vitesse de l’air dans l’évent (enceintes avec évent), l’excursion des membranes passives (enceintes à membrane passive), le temps de propagation de groupe, le SPL maximal, la puissance maximale ou le transfert de la chaîne du signal ; en fonction du temps, les réponses indicielle et impulsionnelle. Un simple affichage : la conception ne change pas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="384"/>
        <source>Relative response: the port&apos;s output alone, as the bandpass alignment computes it. SPL and the other graphs: the whole box, with what leaks out of the front chamber; with a low loss factor (QL) the two part above the passband.</source>
        <translation>Réponse relative&#xa0;: la sortie de l&apos;évent seule, telle que la calcule l&apos;alignement passe-bande. SPL et autres graphiques&#xa0;: l&apos;enceinte entière, avec ce qui fuit de la chambre avant&#xa0;; avec un faible facteur de pertes (QL), les deux divergent au-dessus de la bande passante.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="396"/>
        <source>With chain</source>
        <translation>Avec la chaîne</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="399"/>
        <source>Draw the relative response with the box&apos;s signal chain: its filters, equalisers and room gain</source>
        <translation>Tracer la réponse relative avec la chaîne du signal du caisson&#xa0;: ses filtres, ses égaliseurs et le gain de la pièce</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="407"/>
        <source>5 Hz to 2 kHz</source>
        <translation>5 Hz à 2 kHz</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="409"/>
        <source>Draw the graphs of every tab from 5 Hz to 2 kHz instead of 10 Hz to 1 kHz</source>
        <translation>Tracer les graphiques de tous les onglets de 5 Hz à 2 kHz au lieu de 10 Hz à 1 kHz</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="433"/>
        <source>Build</source>
        <translation>Construire</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="438"/>
        <source>Shows the box to build instead of the graph</source>
        <translation>Affiche le caisson à construire au lieu du graphique</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="439"/>
        <source>Shows the box to build instead of the graph: its dimensions, what the drivers, ports and bracing take from the inside, and the panels to cut</source>
        <translation>Affiche le caisson à construire au lieu du graphique&#xa0;: ses dimensions, ce que les haut-parleurs, les évents et les renforts prennent à l&apos;intérieur, et les panneaux à découper</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="151"/>
        <location filename="../../src/ui/projectactions.cpp" line="230"/>
        <source>Project saved to %1.</source>
        <translation>Projet enregistré dans %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="163"/>
        <source>Project not saved</source>
        <translation>Projet non enregistré</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="29"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="180"/>
        <source>Could not open project!</source>
        <translation>Impossible d&apos;ouvrir le projet&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="185"/>
        <source>Optimization refused: a sealed box reaches a total Q of %1 only with a driver Qts below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Optimisation refusée&#xa0;: une enceinte close n&apos;atteint un Q total de %1 qu&apos;avec un haut-parleur dont le Qts est inférieur à %1, or le Qts de ce haut-parleur vaut %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="262"/>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="321"/>
        <source>Could not open %1: the file does not exist.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="323"/>
        <source>Could not open %1: the file cannot be read (%2).</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le fichier ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="326"/>
        <source>Could not open %1: it is not a Ventaro project, but %2.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un projet Ventaro, mais %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="328"/>
        <source>Could not open %1: it is not a Ventaro project (%2).</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un projet Ventaro (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="330"/>
        <source>Could not open %1: it was refused as unsafe (%2).</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le fichier a été refusé car il est jugé dangereux (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="336"/>
        <source>Could not open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="343"/>
        <source>The project was not saved to %1: it is larger than the %2 MiB a project file may hold. Shorten the project note.</source>
        <translation>Le projet n&apos;a pas été enregistré dans %1&#xa0;: il dépasse les %2 Mio qu&apos;un fichier de projet peut contenir. Raccourcissez la note du projet.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="348"/>
        <source>The project was not saved: %1 is %2, not a regular file, and was left as it is.</source>
        <translation>Le projet n&apos;a pas été enregistré&#xa0;: %1 est %2, pas un fichier ordinaire&#xa0;; rien n&apos;y a été changé.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="351"/>
        <source>The project was not saved: %1 could not be written (%2).</source>
        <translation>Le projet n&apos;a pas été enregistré&#xa0;: %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="464"/>
        <source>Ventaro version %1 (%2)

This program simulates common acoustical enclosures behaviour to help designing loudspeaker systems.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the licence that comes with it for the terms under which it may be used, copied and shared.</source>
        <translation>Ventaro version %1 (%2)

Ce programme simule le comportement des enceintes acoustiques courantes pour aider à concevoir des systèmes de haut-parleurs.

Ce programme est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE&#xa0;; sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER. Consultez la licence qui l&apos;accompagne pour connaître les conditions dans lesquelles il peut être utilisé, copié et partagé.</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="33"/>
        <source>Export &amp;FRD Response...</source>
        <translation>Exporter la réponse &amp;FRD...</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="35"/>
        <source>Export the SPL and its phase for a crossover tool</source>
        <translation>Exporter le niveau de pression et sa phase pour un logiciel de filtrage</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="36"/>
        <source>Write this tab&apos;s SPL with its phase as an FRD file for a crossover tool</source>
        <translation>Écrire le niveau de pression de cet onglet avec sa phase dans un fichier FRD pour un logiciel de filtrage</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="38"/>
        <source>Export &amp;ZMA Impedance...</source>
        <translation>Exporter l’impédance &amp;ZMA...</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="40"/>
        <source>Export the impedance and its phase for a crossover tool</source>
        <translation>Exporter l’impédance et sa phase pour un logiciel de filtrage</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="41"/>
        <source>Write this tab&apos;s impedance with its phase as a ZMA file for a crossover tool</source>
        <translation>Écrire l’impédance de cet onglet avec sa phase dans un fichier ZMA pour un logiciel de filtrage</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="43"/>
        <source>&amp;Import Curve for Comparison...</source>
        <translation>&amp;Importer une courbe pour comparaison...</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="45"/>
        <source>Import an FRD or ZMA file into the comparison list</source>
        <translation>Importer un fichier FRD ou ZMA dans la liste de comparaison</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="46"/>
        <source>Read a measured or simulated response (FRD) or impedance (ZMA) and draw it beside the design</source>
        <translation>Lire une réponse (FRD) ou une impédance (ZMA) mesurée ou simulée et la tracer à côté de la conception</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="55"/>
        <source>Change Level &amp;Offset...</source>
        <translation>Changer le &amp;décalage de niveau...</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="57"/>
        <source>Change the level offset of the selected curve</source>
        <translation>Changer le décalage de niveau de la courbe choisie</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="58"/>
        <source>Shift the selected imported curve by another level</source>
        <translation>Décaler la courbe importée choisie d’un autre niveau</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="91"/>
        <source>Level Offset</source>
        <translation>Décalage de niveau</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="91"/>
        <source>Level offset of &quot;%1&quot; (dB):</source>
        <translation>Décalage de niveau de «&#xa0;%1&#xa0;» (dB)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="105"/>
        <source>Change the offset of &quot;%1&quot;</source>
        <translation>Changer le décalage de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="119"/>
        <source>Nothing to export: %1</source>
        <translation>Rien à exporter&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="130"/>
        <source>Export FRD Response</source>
        <translation>Exporter la réponse FRD</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="130"/>
        <source>Export ZMA Impedance</source>
        <translation>Exporter l’impédance ZMA</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="135"/>
        <source>Frequency response (*.frd)</source>
        <translation>Réponse en fréquence (*.frd)</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="135"/>
        <source>Impedance (*.zma)</source>
        <translation>Impédance (*.zma)</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="153"/>
        <location filename="../../src/ui/handoffactions.cpp" line="170"/>
        <location filename="../../src/ui/handoffactions.cpp" line="176"/>
        <source>Import Curve</source>
        <translation>Importer une courbe</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="154"/>
        <source>Response or impedance (*.frd *.zma *.txt *.csv);;All files (*)</source>
        <translation>Réponse ou impédance (*.frd *.zma *.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="171"/>
        <source>The comparison list is full: remove a design or curve first.</source>
        <translation>La liste de comparaison est pleine&#xa0;: retirez d’abord une conception ou une courbe.</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="190"/>
        <source>Import curve &quot;%1&quot;</source>
        <translation>Importer la courbe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="195"/>
        <source>Read: %1, %2 of its %3 points kept</source>
        <translation>Lu&#xa0;: %1, %2 de ses %3 points gardés</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="199"/>
        <source>Read: %1</source>
        <translation>Lu&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="212"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="214"/>
        <source>the file is larger than %1 MiB</source>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="217"/>
        <source>the file has more than %1 lines</source>
        <translation>le fichier a plus de %1 lignes</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="220"/>
        <source>this is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="223"/>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="226"/>
        <source>a frequency and a value are needed, and &quot;%1&quot; has only one</source>
        <translation>une fréquence et une valeur sont nécessaires, et «&#xa0;%1&#xa0;» n’en a qu’une</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="229"/>
        <source>&quot;%1&quot; has more than three columns</source>
        <translation>«&#xa0;%1&#xa0;» a plus de trois colonnes</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="232"/>
        <source>&quot;%1&quot; does not have the %2 columns of the first row</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas les %2 colonnes de la première ligne</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="237"/>
        <source>the frequency of &quot;%1&quot; is not above 0</source>
        <translation>la fréquence de «&#xa0;%1&#xa0;» n’est pas supérieure à 0</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="240"/>
        <source>the frequency of &quot;%1&quot; is not above the one before</source>
        <translation>la fréquence de «&#xa0;%1&#xa0;» n’est pas supérieure à la précédente</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="243"/>
        <source>the impedance of &quot;%1&quot; is below 0</source>
        <translation>l’impédance de «&#xa0;%1&#xa0;» est inférieure à 0</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="246"/>
        <source>%1 holds no rows of frequencies and values.</source>
        <translation>%1 ne contient aucune ligne de fréquences et de valeurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/handoffactions.cpp" line="248"/>
        <source>%1, line %2: %3. Nothing was imported.</source>
        <translation>%1, ligne %2&#xa0;: %3. Rien n’a été importé.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="34"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="36"/>
        <source>Tuning</source>
        <translation>Accord</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="38"/>
        <source>QL</source>
        <translation>QL</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="40"/>
        <source>Radiators</source>
        <translation>Membranes passives</translation>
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
        <translation>Découpe</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="49"/>
        <source>Added mass</source>
        <translation>Masse ajoutée</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="51"/>
        <source>Mass limit</source>
        <translation>Masse maximale</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="115"/>
        <source>Radiator:</source>
        <translation>Membrane passive&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="123"/>
        <source>Fb</source>
        <translation>Fb</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="124"/>
        <source>Fs with mass</source>
        <translation>Fs avec masse</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="143"/>
        <source>Passive radiator</source>
        <translation>Membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="154"/>
        <source>As typed</source>
        <translation>Comme saisi</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="157"/>
        <source>Gives the radiators the published parameters of a shipped radiator; the added mass follows the tuning.</source>
        <translation>Donne aux membranes passives les paramètres publiés d’une membrane fournie&#xa0;; la masse ajoutée suit l’accord.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="162"/>
        <source>The tuning the radiators&apos; mass and both compliances give; read only.</source>
        <translation>L’accord que donnent la masse des membranes et les deux compliances&#xa0;; lecture seule.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="165"/>
        <source>The radiators&apos; free-air resonance with their added mass: the output has a deep null there; read only.</source>
        <translation>La résonance à l’air libre des membranes avec leur masse ajoutée&#xa0;: la sortie y a un creux profond&#xa0;; lecture seule.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="205"/>
        <source>The radiators are too heavy for this tuning already: the added mass is negative. Choose a lower tuning, a smaller box or more radiators.</source>
        <translation>Les membranes passives sont déjà trop lourdes pour cet accord&#xa0;: la masse ajoutée est négative. Choisissez un accord plus bas, un caisson plus petit ou plus de membranes.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="209"/>
        <source>The added mass is above the limit set for these radiators.</source>
        <translation>La masse ajoutée dépasse la limite fixée pour ces membranes.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="212"/>
        <source>The radiators displace less at their Xmax (N·Sd·Xmax) than the drivers do: they will reach their limit first.</source>
        <translation>Les membranes passives déplacent moins à leur Xmax (N·Sd·Xmax) que les haut-parleurs&#xa0;: elles atteindront leur limite en premier.</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="216"/>
        <source>At %1 W the radiators pass their Xmax above Fb/2; they stay within it up to %2 W.</source>
        <translation>À %1 W les membranes passives dépassent leur Xmax au-dessus de Fb/2&#xa0;; elles y restent jusqu’à %2 W.</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <location filename="../../src/ui/numberspinbox.cpp" line="200"/>
        <source>Not a number: the value stays %1 until the text is corrected.</source>
        <translation>Ce n&apos;est pas un nombre&#xa0;: la valeur reste %1 tant que le texte n&apos;est pas corrigé.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../../src/ui/plot.cpp" line="413"/>
        <location filename="../../src/ui/plot.cpp" line="502"/>
        <source>%1 dB at %2 Hz</source>
        <translation>%1 dB à %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="147"/>
        <source>Frequency [Hz]</source>
        <translation>Fréquence [Hz]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="185"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="186"/>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="188"/>
        <source>Sound pressure [dB]</source>
        <translation>Pression acoustique [dB]</translation>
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
        <translation>%1 %2 crête</translation>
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
        <translation>Réponse relative</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="191"/>
        <source>SPL at 1 m</source>
        <translation>SPL à 1 m</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="193"/>
        <source>Impedance</source>
        <translation>Impédance</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="195"/>
        <source>Cone excursion (peak)</source>
        <translation>Excursion de la membrane (crête)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="197"/>
        <source>Port air velocity (peak)</source>
        <translation>Vitesse de l&apos;air dans l&apos;évent (crête)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="199"/>
        <source>Group delay</source>
        <translation>Temps de propagation de groupe</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="201"/>
        <source>Maximum SPL</source>
        <translation>SPL maximal</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="203"/>
        <source>Radiator excursion (peak)</source>
        <translation>Débattement de la membrane passive (crête)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="205"/>
        <source>Chain transfer</source>
        <translation>Transfert de la chaîne</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="209"/>
        <source>Maximum power</source>
        <translation>Puissance maximale</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="220"/>
        <source>there is no driver in the box.</source>
        <translation>l&apos;enceinte ne contient aucun haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="223"/>
        <source>the driver has no resonance frequency (Fs).</source>
        <translation>le haut-parleur n&apos;a pas de fréquence de résonance (Fs).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="226"/>
        <source>the driver has no equivalent volume (Vas).</source>
        <translation>le haut-parleur n&apos;a pas de volume équivalent (Vas).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="229"/>
        <source>the driver has no total Q (Qts).</source>
        <translation>le haut-parleur n&apos;a pas de facteur de qualité total (Qts).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="232"/>
        <source>the driver has no cone area (Sd).</source>
        <translation>le haut-parleur n&apos;a pas de surface émissive (Sd).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="236"/>
        <source>the driver has no voice coil resistance (Re).</source>
        <translation>le haut-parleur n&apos;a pas de résistance de bobine (Re).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="239"/>
        <source>the driver has neither a force factor (Bl) nor an electrical Q (Qes).</source>
        <translation>le haut-parleur n&apos;a ni facteur de force (Bl) ni facteur de qualité électrique (Qes).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="243"/>
        <source>the driver has no mechanical Q (Qms), nor the Qts and Qes that give it.</source>
        <translation>le haut-parleur n&apos;a pas de facteur de qualité mécanique (Qms), ni les Qts et Qes qui le donnent.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="247"/>
        <source>the driver has no maximum excursion (Xmax).</source>
        <translation>le haut-parleur n&apos;a pas d&apos;excursion maximale (Xmax).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="250"/>
        <source>the driver has no power handling (Pe).</source>
        <translation>le haut-parleur n&apos;a pas de puissance admissible (Pe).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="253"/>
        <source>a volume of the box is not above 0.</source>
        <translation>un volume de l&apos;enceinte n&apos;est pas supérieur à 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="256"/>
        <source>the tuning frequency is not above 0.</source>
        <translation>la fréquence d&apos;accord n&apos;est pas supérieure à 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="259"/>
        <source>the loss factor (QL) is not above 0.</source>
        <translation>le facteur de pertes (QL) n&apos;est pas supérieur à 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="262"/>
        <source>a sealed box has no port.</source>
        <translation>une enceinte close n&apos;a pas d&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="265"/>
        <source>the port has no area: give it a diameter or a slot width.</source>
        <translation>l&apos;évent n&apos;a pas de section&#xa0;: donnez-lui un diamètre ou une largeur de fente.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="269"/>
        <source>the input power is not above 0 W.</source>
        <translation>la puissance d&apos;entrée n&apos;est pas supérieure à 0 W.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="272"/>
        <source>the wiring does not fit the number of drivers, or its series resistance is out of range.</source>
        <translation>le câblage ne convient pas au nombre de haut-parleurs, ou sa résistance série est hors limites.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="278"/>
        <source>isobaric pairs need an even number of drivers.</source>
        <translation>les paires isobares demandent un nombre pair de haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="281"/>
        <source>the passive radiators need a cone area, Vas, moving mass and Qms.</source>
        <translation>les membranes passives ont besoin d’une surface, d’un Vas, d’une masse mobile et d’un Qms.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="285"/>
        <source>Nothing to draw: %1</source>
        <translation>Rien à tracer&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="190"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="454"/>
        <source>Pipe resonance %1 Hz</source>
        <translation>Résonance du tuyau %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="503"/>
        <source>%1 %2 at %3 Hz</source>
        <translation>%1 %2 à %3 Hz</translation>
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
        <translation>La vitesse de crête de l&apos;air dans l&apos;évent au-delà de laquelle un bruit d&apos;évent est à prévoir&#xa0;; un évent réalisable reste en deçà</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="95"/>
        <source>Port velocity limit</source>
        <translation>Limite de vitesse dans l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="104"/>
        <source>Respect the port velocity limit</source>
        <translation>Respecter la limite de vitesse dans l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="106"/>
        <source>The maximum power and SPL graphs keep the port&apos;s air velocity within the limit too, beside Xmax and the power handling</source>
        <translation>Les courbes de puissance et de SPL maximaux maintiennent aussi la vitesse de l&apos;air dans l&apos;évent sous la limite, en plus de Xmax et de la puissance admissible</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="108"/>
        <source>Fit port</source>
        <translation>Ajuster l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="110"/>
        <source>Gives the box the fewest and smallest ports (or a slot) that stay within the velocity limit at the input power and fit inside the box, at the same tuning</source>
        <translation>Donne à l&apos;enceinte le moins d&apos;évents et les plus petits (ou une fente) qui restent sous la limite de vitesse à la puissance d&apos;entrée et tiennent dans l&apos;enceinte, à accord égal</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="172"/>
        <source>a slot of %1 × %2 %3</source>
        <translation>une fente de %1 × %2 %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="174"/>
        <source>%1 × Ø %2 %3</source>
        <translation>%1 × Ø %2 %3</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="189"/>
        <source>The port&apos;s air reaches %1 %4 peak at %2 W, above the limit of %3 %4.</source>
        <translation>L&apos;air de l&apos;évent atteint %1 %4 crête à %2 W, au-dessus de la limite de %3 %4.</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="196"/>
        <source>A port that can be built: %1, %2 %4 long, %3 %5 peak. Fit port gives the box this port.</source>
        <translation>Un évent réalisable&#xa0;: %1, %2 %4 de long, %3 %5 crête. Ajuster l&apos;évent le donne à l&apos;enceinte.</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="200"/>
        <source>No port that fits the box stays within %1 %5 at %2 W: even %3 reaches %4 %5.</source>
        <translation>Aucun évent qui tient dans l&apos;enceinte ne reste sous %1 %5 à %2 W&#xa0;: même %3 atteint %4 %5.</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="205"/>
        <source>No port quiet enough at %1 W fits the box: the shortest, %2, is %3 %5 long, the box about %4 %5 inside.</source>
        <translation>Aucun évent assez silencieux à %1 W ne tient dans l&apos;enceinte&#xa0;: le plus court, %2, mesure %3 %5, l&apos;enceinte environ %4 %5 à l&apos;intérieur.</translation>
    </message>
    <message>
        <location filename="../../src/ui/portfitpanel.cpp" line="213"/>
        <source>Ways out: a slot folded along the walls, a lower tuning, or a passive radiator.</source>
        <translation>Solutions&#xa0;: une fente repliée le long des parois, un accord plus bas ou un radiateur passif.</translation>
    </message>
</context>
<context>
    <name>PortLimitsCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="46"/>
        <source>Change port velocity limit</source>
        <translation>Modifier la limite de vitesse dans l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/commands.cpp" line="47"/>
        <source>Change maximum power by port velocity</source>
        <translation>Modifier la puissance maximale selon la vitesse dans l&apos;évent</translation>
    </message>
</context>
<context>
    <name>PreferencesActions</name>
    <message>
        <location filename="../../src/ui/preferencesactions.cpp" line="21"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesactions.cpp" line="25"/>
        <source>Choose the units of the window and the report</source>
        <translation>Choisir les unités de la fenêtre et du rapport</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesactions.cpp" line="26"/>
        <source>Choose the units the fields, the charts and the report use: metric (L, cm, mm, m/s) or imperial (ft³, in, ft/s)</source>
        <translation>Choisir les unités des champs, des graphiques et du rapport&#xa0;: métriques (L, cm, mm, m/s) ou impériales (ft³, in, ft/s)</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="12"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="15"/>
        <source>Metric (L, cm, mm, m/s)</source>
        <translation>Métrique (L, cm, mm, m/s)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="16"/>
        <source>Imperial (ft³, in, ft/s)</source>
        <translation>Impérial (pi³, po, pi/s)</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="18"/>
        <source>Fields, charts, warnings, the report and the exports show values in these units. Project files and the driver database always keep metric values.</source>
        <translation>Les champs, les graphiques, les avertissements, le rapport et les exports affichent les valeurs dans ces unités. Les fichiers de projet et la base de haut-parleurs gardent toujours des valeurs métriques.</translation>
    </message>
    <message>
        <location filename="../../src/ui/preferencesdialog.cpp" line="28"/>
        <source>&amp;Units:</source>
        <translation>&amp;Unités&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../src/ui/propertiesdialog.ui" line="14"/>
        <source>Project Properties</source>
        <translation>Propriétés du projet</translation>
    </message>
    <message>
        <location filename="../../src/ui/propertiesdialog.ui" line="20"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location filename="../../src/ui/propertiesdialog.ui" line="30"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../../src/ui/propertiesdialog.cpp" line="21"/>
        <source>A note holds at most %1 characters; the rest was not inserted.</source>
        <translation>Une note contient au plus %1 caractères&#xa0;; le reste n&apos;a pas été inséré.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="41"/>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/main.cpp" line="49"/>
        <source>Loudspeaker enclosure computation program.</source>
        <translation>Programme de calcul d&apos;enceintes acoustiques.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="56"/>
        <source>applying Bessel alignment</source>
        <translation>application de l&apos;alignement de Bessel</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="66"/>
        <source>applying Legendre alignment</source>
        <translation>application de l&apos;alignement de Legendre</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="76"/>
        <source>applying Keele &amp; Hoge alignment</source>
        <translation>application de l&apos;alignement de Keele &amp; Hoge</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="86"/>
        <source>applying Bullock alignment</source>
        <translation>application de l&apos;alignement de Bullock</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="98"/>
        <source>applying Zbinden alignment</source>
        <translation>application de l&apos;alignement de Zbinden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="178"/>
        <source>applying bandpass box alignment</source>
        <translation>application de l&apos;alignement passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="116"/>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="133"/>
        <source>applying &apos;max flat&apos; alignment</source>
        <translation>application de l&apos;alignement «&#xa0;max flat&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="207"/>
        <source>optimizing sealed box</source>
        <translation>optimisation de l&apos;enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="40"/>
        <source>sealed</source>
        <translation>close</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="42"/>
        <source>ported</source>
        <translation>bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="44"/>
        <source>bandpass</source>
        <translation>passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="47"/>
        <source>passive radiator</source>
        <translation>membrane passive</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="173"/>
        <source>Loudspeaker(s): %1</source>
        <translation>Haut-parleur(s)&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="176"/>
        <source>Enclosure: %1</source>
        <translation>Enceinte&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="179"/>
        <source>Slot port: %1 x %2 %3</source>
        <translation>Évent en fente&#xa0;: %1 x %2 %3</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="183"/>
        <source>Port Diameter: %1 %2</source>
        <translation>Diamètre de l&apos;évent&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="185"/>
        <source>Port Length: %1 %2</source>
        <translation>Longueur de l&apos;évent&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="188"/>
        <source>Pipe resonance: %1 Hz</source>
        <translation>Résonance du tuyau : %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="189"/>
        <source>Port #: %1</source>
        <translation>Nombre d&apos;évents&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="149"/>
        <location filename="../../src/model/portedbox.cpp" line="190"/>
        <source>Fb: %1 Hz</source>
        <translation>Fb&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="104"/>
        <location filename="../../src/export/reportdrawing.cpp" line="115"/>
        <location filename="../../src/export/reportdrawing.cpp" line="146"/>
        <source>Volume: %1 %2</source>
        <translation>Volume&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="68"/>
        <source>Spl: %1 dB</source>
        <translation>Spl&#xa0;: %1 dB</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="69"/>
        <source>Fs: %1 Hz</source>
        <translation>Fs&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="70"/>
        <source>Qts: %1</source>
        <translation>Qts&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="71"/>
        <source>Vas: %1 %2</source>
        <translation>Vas&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="74"/>
        <source>Dia: %1 %2</source>
        <translation>Diam.&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="77"/>
        <source>Xmax: %1 %2</source>
        <translation>Xmax&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="80"/>
        <source>Z: %1 Ohm</source>
        <translation>Z&#xa0;: %1 ohms</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="81"/>
        <source>Re: %1 Ohm</source>
        <translation>Re&#xa0;: %1 ohms</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="82"/>
        <source>Vc: %1</source>
        <translation>Vc&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="150"/>
        <source>Radiators: %1</source>
        <translation>Membranes passives&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="151"/>
        <source>Added mass: %1 g</source>
        <translation>Masse ajoutée&#xa0;: %1 g</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="153"/>
        <source>Notch: %1 Hz</source>
        <translation>Creux&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="336"/>
        <source>changing loudspeaker</source>
        <translation>changement de haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="39"/>
        <source>Port air velocity: %1 m/s peak at %2 W (limit %3 m/s).</source>
        <translation>Vitesse de l&apos;air dans l&apos;évent&#xa0;: %1 m/s crête à %2 W (limite %3 m/s).</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="43"/>
        <source>The port fits the box.</source>
        <translation>L&apos;évent tient dans l&apos;enceinte.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="45"/>
        <source>No port that can be built fits the box.</source>
        <translation>Aucun évent réalisable ne tient dans l&apos;enceinte.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="48"/>
        <source>a slot of %1 x %2 cm</source>
        <translation>une fente de %1 x %2 cm</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="50"/>
        <source>%1 x %2 cm</source>
        <translation>%1 x %2 cm</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="52"/>
        <source>A port that fits the box: %1, %2 cm long.</source>
        <translation>Un évent qui tient dans l&apos;enceinte&#xa0;: %1, %2 cm de long.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="66"/>
        <source>Signal chain: %1.</source>
        <translation>Chaîne de signal&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="69"/>
        <source>Largest boost: %1 dB at %2 Hz, %3 W from the amplifier.</source>
        <translation>Accentuation maximale&#xa0;: %1 dB à %2 Hz, %3 W de l&apos;amplificateur.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="74"/>
        <source>Wiring: %1.</source>
        <translation>Câblage&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/export/report.cpp" line="112"/>
        <source>Input power: %1 W</source>
        <translation>Puissance d&apos;entrée&#xa0;: %1 W</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="128"/>
        <source>Sealed Volume: %1 %2</source>
        <translation>Volume clos&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/reportdrawing.cpp" line="131"/>
        <source>Ported Volume: %1 %2</source>
        <translation>Volume bass-reflex&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="31"/>
        <source>The bracing and displacements leave no room for the air.</source>
        <translation>Les renforts et les volumes déplacés ne laissent pas de place à l&apos;air.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="33"/>
        <source>All three dimensions are fixed: the depth follows the volume.</source>
        <translation>Les trois dimensions sont fixées&#xa0;: la profondeur suit le volume.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="35"/>
        <source>The port is longer than the box is deep inside: choose a deeper shape or a shorter port.</source>
        <translation>L&apos;évent est plus long que le caisson n&apos;est profond à l&apos;intérieur&#xa0;: choisissez une forme plus profonde ou un évent plus court.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="38"/>
        <source>The port is wider than the front panel.</source>
        <translation>L&apos;évent est plus large que la façade.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="40"/>
        <source>The drivers&apos; cut-outs do not fit on the panel that holds them.</source>
        <translation>Les découpes des haut-parleurs ne tiennent pas sur le panneau qui les porte.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="42"/>
        <source>The passive radiator&apos;s cut-out is wider than the back panel.</source>
        <translation>La découpe de la membrane passive est plus large que le panneau arrière.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="51"/>
        <source>Front</source>
        <translation>Façade</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="53"/>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="55"/>
        <source>Top and bottom</source>
        <translation>Dessus et dessous</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="57"/>
        <source>Sides</source>
        <translation>Côtés</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="59"/>
        <source>Divider</source>
        <translation>Cloison</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="72"/>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="73"/>
        <source>gross %1 (net %2, drivers %3, ports %4, bracing %5)</source>
        <translation>brut %1 (net %2, haut-parleurs %3, évents %4, renforts %5)</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="78"/>
        <source>Box to build: outside %1 × %2 × %3 %4 (W × H × D), wall %5 %4; %6.</source>
        <translation>Caisson à construire&#xa0;: extérieur %1 × %2 × %3 %4 (L × H × P), paroi %5 %4&#xa0;; %6.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="83"/>
        <source>Driver cut-out Ø %1 %2, estimated from Sd.</source>
        <translation>Découpe du haut-parleur Ø %1 %2, estimée d&apos;après Sd.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="84"/>
        <source>Driver cut-out Ø %1 %2.</source>
        <translation>Découpe du haut-parleur Ø %1 %2.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="88"/>
        <source>%1 %2 × %3 × %4</source>
        <translation>%1 %2 × %3 × %4</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="91"/>
        <source>Panels of %1 %2 (count × width × height): %3.</source>
        <translation>Panneaux de %1 %2 (nombre × largeur × hauteur)&#xa0;: %3.</translation>
    </message>
    <message>
        <location filename="../../src/export/buildreport.cpp" line="97"/>
        <source>Cannot be built as drawn: %1</source>
        <translation>Ne peut pas être construit ainsi&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaincommands.cpp" line="12"/>
        <source>changing the signal chain</source>
        <translation>modification de la chaîne de signal</translation>
    </message>
    <message>
        <location filename="../../src/ui/chaincommands.cpp" line="36"/>
        <source>changing the wiring</source>
        <translation>modification du câblage</translation>
    </message>
    <message>
        <location filename="../../src/ui/passivepanel.cpp" line="192"/>
        <source>choosing passive radiator %1</source>
        <translation>choix de la membrane passive %1</translation>
    </message>
</context>
<context>
    <name>ScadDialog</name>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="13"/>
        <source>Loudspeaker margin (mm)</source>
        <translation>Marge autour du haut-parleur (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="13"/>
        <source>Wood thick (mm)</source>
        <translation>Épaisseur du bois (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="14"/>
        <source>Saw thick (mm)</source>
        <translation>Épaisseur du trait de scie (mm)</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <location filename="../../src/ui/searchdialog.cpp" line="31"/>
        <source>Loudspeaker parameter</source>
        <translation>Paramètre du haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/searchdialog.cpp" line="38"/>
        <source>is between</source>
        <translation>est compris entre</translation>
    </message>
    <message>
        <location filename="../../src/ui/searchdialog.cpp" line="42"/>
        <source>and</source>
        <translation>et</translation>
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
        <translation>Diamètre de découpe (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="37"/>
        <source>Z (Ohm)</source>
        <translation>Z (ohms)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="38"/>
        <source>Sd (m²)</source>
        <translation>Sd (m²)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="39"/>
        <source>Re (Ohm)</source>
        <translation>Re (ohms)</translation>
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
        <translation>Volume déplacé (L)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="115"/>
        <source>Loudspeaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="130"/>
        <source>speaker vendor name</source>
        <translation>nom du fabricant</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="133"/>
        <source>speaker name or reference number</source>
        <translation>nom ou référence du modèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="151"/>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="152"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="153"/>
        <source>Voice Coil (#)</source>
        <translation>Bobines mobiles (nombre)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="181"/>
        <source>Mms (g), derived</source>
        <translation>Mms (g), calculée</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="182"/>
        <source>Cms (mm/N), derived</source>
        <translation>Cms (mm/N), calculée</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="183"/>
        <source>BL (Tm), derived</source>
        <translation>BL (Tm), calculé</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="184"/>
        <source>Cut-out (mm), estimated from Sd</source>
        <translation>Découpe (mm), estimée d&apos;après Sd</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="187"/>
        <source>About 10 % wider than the piston diameter that Sd gives; used while no cut-out diameter is typed. Check it against the datasheet before cutting.</source>
        <translation>Environ 10&#xa0;% de plus que le diamètre de piston donné par Sd&#xa0;; utilisé tant qu&apos;aucun diamètre de découpe n&apos;est saisi. À vérifier sur la fiche technique avant de découper.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="189"/>
        <source>Computed from Fs, Vas, Sd, Re and Qes</source>
        <translation>Calculé à partir de Fs, Vas, Sd, Re et Qes</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="203"/>
        <location filename="../../src/ui/speakerdialog.cpp" line="210"/>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="215"/>
        <source>Qts %1 differs by %2 % from %3, the Qts that Qes and Qms give (Qes·Qms/(Qes+Qms)). Check the three figures.</source>
        <translation>Qts %1 s&apos;écarte de %2&#xa0;% de %3, le Qts que donnent Qes et Qms (Qes·Qms/(Qes+Qms)). Vérifiez les trois valeurs.</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="195"/>
        <source>Only this box: sealed, ported, bandpass or passive (default: the first three).</source>
        <translation>Seulement ce caisson&#xa0;: sealed, ported, bandpass ou passive (par défaut&#xa0;: les trois premiers).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="196"/>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="198"/>
        <source>Input power in W, instead of the project&apos;s (1 W unless it says otherwise).</source>
        <translation>Puissance d&apos;entrée en W, au lieu de celle du projet (1 W sauf indication contraire).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="200"/>
        <source>watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="202"/>
        <source>The port air velocity limit in m/s peak, instead of the project&apos;s (17 m/s unless it says otherwise).</source>
        <translation>La limite de vitesse de l&apos;air dans l&apos;évent en m/s crête, au lieu de celle du projet (17 m/s sauf indication contraire).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="204"/>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="205"/>
        <source>Output as text (the default) or json.</source>
        <translation>Sortie en texte (par défaut) ou en json.</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="206"/>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="211"/>
        <source>%1 summary PROJECT [--box KIND] [--power W] [--port-velocity-limit M/S] [--wall CM] [--shape cube|golden|1.26|W:H:D] [--format text|json]</source>
        <translation>%1 summary PROJET [--box TYPE] [--power W] [--port-velocity-limit M/S] [--wall CM] [--shape cube|golden|1.26|W:H:D] [--format text|json]</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="219"/>
        <source>Prints the figures of the project&apos;s boxes as the window shows them: the response&apos;s -3 dB points in Hz, the volumes in L, the tuning in Hz, the port in cm with its end correction, pipe resonance in Hz and kept diameter, and whether the port fits the box with its peak air velocity (m/s) within the limit, with a port that can be built when it does not; then the box to build: net and gross volume, inner and outer dimensions, the wall, what the drivers, ports and bracing take from the inside, the panels to cut, and why the box cannot be built as it stands. With --units imperial the volumes are in ft3, the port and the box in in and the velocities in ft/s. The designs kept for comparison follow the boxes, each with its name, driver, driver count, input power and figures.</source>
        <translation>Affiche les valeurs des caissons du projet telles que la fenêtre les montre&#xa0;: les points à -3 dB de la réponse en Hz, les volumes en L, l&apos;accord en Hz, l&apos;évent en cm avec sa correction d&apos;extrémité, sa résonance de tuyau en Hz et son diamètre conservé, et si l&apos;évent tient dans le caisson avec une vitesse d&apos;air de crête (m/s) dans la limite, avec un évent réalisable sinon&#xa0;; puis le caisson à construire&#xa0;: volumes net et brut, dimensions intérieures et extérieures, la paroi, ce que les haut-parleurs, les évents et les renforts prennent à l&apos;intérieur, les panneaux à découper, et pourquoi le caisson ne peut pas être construit tel quel. Avec --units imperial, les volumes sont en ft3, l&apos;évent et le caisson en in et les vitesses en ft/s. Les conceptions gardées pour comparaison suivent les caissons, chacune avec son nom, son haut-parleur, le nombre de haut-parleurs, la puissance d&apos;entrée et ses valeurs.</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="237"/>
        <source>The project file (.vnp).</source>
        <translation>Le fichier de projet (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="402"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported, bandpass or passive</source>
        <translation>caisson inconnu «&#xa0;%1&#xa0;»&#xa0;: choisissez sealed, ported, bandpass ou passive</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="408"/>
        <source>unknown format &apos;%1&apos;: choose text or json</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir text ou json</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="447"/>
        <source>cannot summarise the %1 box of %2: its response cannot be computed; the driver needs Fs, Vas and Qts above 0, and the box its volumes and tuning above 0</source>
        <translation>impossible de résumer l&apos;enceinte %1 de %2&#xa0;: sa réponse ne peut pas être calculée&#xa0;; le haut-parleur doit avoir Fs, Vas et Qts au-dessus de 0, et l&apos;enceinte ses volumes et son accord au-dessus de 0</translation>
    </message>
</context>
<context>
    <name>TimeChart</name>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="39"/>
        <source>This design</source>
        <translation>Cette conception</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="45"/>
        <source>Time [ms]</source>
        <translation>Temps [ms]</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="60"/>
        <source>Step response</source>
        <translation>Réponse indicielle</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="60"/>
        <source>Impulse response</source>
        <translation>Réponse impulsionnelle</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="67"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="68"/>
        <source>Pressure [Pa]</source>
        <translation>Pression [Pa]</translation>
    </message>
    <message>
        <location filename="../../src/ui/timechart.cpp" line="69"/>
        <source>Rate of pressure [Pa/ms]</source>
        <translation>Variation de pression [Pa/ms]</translation>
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
        <translation>pi³</translation>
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
        <translation>po</translation>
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
        <translation>pi/s</translation>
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
        <translation>%1&#xa0;: impossible d&apos;écrire la sortie&#xa0;: %2
</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="23"/>
        <source>name a command: curve, align, summary, find or db</source>
        <translation>indiquez une commande&#xa0;: curve, align, summary, find ou db</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="35"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="48"/>
        <source>unknown command &apos;%1&apos;: choose curve, align, summary, find or db</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;: choisir curve, align, summary, find ou db</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="55"/>
        <source>name an action: list, search, show, import or export</source>
        <translation>indiquez une action&#xa0;: list, search, show, import ou export</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="64"/>
        <source>unknown action &apos;%1&apos;: choose list, search, show, import or export</source>
        <translation>action inconnue «&#xa0;%1&#xa0;»&#xa0;: choisir list, search, show, import ou export</translation>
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
        <translation>Utilisation&#xa0;: %1 COMMANDE [options] [arguments]

Calculs d&apos;enceintes acoustiques en ligne de commande, sur les fichiers de
projet et la base de données des haut-parleurs de Ventaro.

Commandes&#xa0;:
  curve     une grandeur d&apos;une enceinte en fonction de la fréquence&#xa0;: réponse,
            SPL, impédance, excursion de la membrane, vitesse de l&apos;air dans
            l&apos;évent, temps de propagation de groupe, SPL maximal ou puissance
  align     dimensionner une enceinte selon un alignement, comme le fait le
            menu de la fenêtre
  summary   les valeurs des enceintes&#xa0;: points à -3 dB, volumes, accord,
            évent
  find      les haut-parleurs de la base qui atteignent les objectifs d&apos;une
            enceinte
  db        la base de données des haut-parleurs&#xa0;: list, search, show,
            import, export

Options&#xa0;:
  -h, --help     Afficher cette aide et quitter.
  -v, --version  Afficher la version et quitter.

«&#xa0;%1 COMMANDE --help&#xa0;» décrit une commande. Les nombres sont écrits avec
un point et 6 chiffres significatifs.</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="94"/>
        <source>Usage: %1 db ACTION [options] [arguments]

The driver database: the user&apos;s, as the window shows it, or the file
--database FILE names.

Actions:
</source>
        <translation>Utilisation&#xa0;: %1 db ACTION [options] [arguments]

La base de données des haut-parleurs&#xa0;: celle de l&apos;utilisateur, telle que
la montre la fenêtre, ou le fichier indiqué par --database FICHIER.

Actions&#xa0;:
</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="102"/>
        <source>
&apos;%1 db ACTION --help&apos; describes an action.</source>
        <translation>
«&#xa0;%1 db ACTION --help&#xa0;» décrit une action.</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="110"/>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../src/app/main.cpp" line="53"/>
        <source>Project file to work on.</source>
        <translation>Fichier de projet à traiter.</translation>
    </message>
</context>
</TS>
