<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AlignCommand</name>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="60"/>
        <source>The box to size: sealed, ported or bandpass.</source>
        <translation>L&apos;enceinte à dimensionner&#xa0;: sealed (close), ported (bass-reflex) ou bandpass (passe-bande).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="61"/>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="63"/>
        <source>The alignment: %1. bessel, legendre, bb4 (Keele &amp; Hoge), sbb4 (Bullock), m4 (Zbinden) and maxflat size the ported box, qtc0707 (total Q 0.707) the sealed box, bandpass the bandpass box.</source>
        <translation>L&apos;alignement&#xa0;: %1. bessel, legendre, bb4 (Keele &amp; Hoge), sbb4 (Bullock), m4 (Zbinden) et maxflat dimensionnent l&apos;enceinte bass-reflex, qtc0707 (Q total de 0.707) l&apos;enceinte close, bandpass l&apos;enceinte passe-bande.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="67"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="69"/>
        <source>Bandpass only: the passband ripple parameter, from 0.4 to 0.7 (0.7 is a flat passband, the default).</source>
        <translation>Passe-bande seulement&#xa0;: le paramètre d&apos;ondulation de la bande passante, de 0.4 à 0.7 (0.7 donne une bande passante plate et est la valeur par défaut).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="71"/>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="73"/>
        <source>Bandpass only: the passband gain in dB, from -6 to 6 (default 0).</source>
        <translation>Passe-bande seulement&#xa0;: le gain de la bande passante en dB, de -6 à 6 (0 par défaut).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="73"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="74"/>
        <source>Also write the aligned project to this file.</source>
        <translation>Écrire aussi le projet aligné dans ce fichier.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="75"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="80"/>
        <source>%1 align PROJECT --box KIND --alignment NAME [--ripple VALUE --gain DB] [--out NEW.vnp]</source>
        <translation>%1 align PROJET --box TYPE --alignment NOM [--ripple VALEUR --gain DB] [--out NOUVEAU.vnp]</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="87"/>
        <source>Sizes a box of the project by an alignment, as the window&apos;s menu does, and prints the box: volumes in L, tuning in Hz, the port in cm.</source>
        <translation>Dimensionne une enceinte du projet selon un alignement, comme le fait le menu de la fenêtre, et affiche l&apos;enceinte&#xa0;: volumes en L, fréquence d&apos;accord en Hz, évent en cm.</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="94"/>
        <source>The project file (.vnp).</source>
        <translation>Le fichier de projet (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="104"/>
        <source>the driver&apos;s %1 is %2; it must be above 0</source>
        <translation>le paramètre %1 du haut-parleur vaut %2&#xa0;; il doit être supérieur à 0</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="107"/>
        <source>the number of drivers must be at least 1</source>
        <translation>le nombre de haut-parleurs doit être d&apos;au moins 1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="109"/>
        <source>the Zbinden alignment needs a driver Qts above 0.139, and this driver&apos;s Qts is %1</source>
        <translation>l&apos;alignement de Zbinden exige un haut-parleur dont le Qts dépasse 0.139, or le Qts de ce haut-parleur vaut %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="113"/>
        <source>with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2</source>
        <translation>avec cette ondulation et ce gain, le Qts du haut-parleur doit être inférieur à %1, or le Qts de ce haut-parleur vaut %2</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="117"/>
        <source>a sealed box reaches a total Q of 0.707 only with a driver Qts below 0.707, and this driver&apos;s Qts is %1</source>
        <translation>une enceinte close n&apos;atteint un Q total de 0.707 qu&apos;avec un haut-parleur dont le Qts est inférieur à 0.707, or le Qts de ce haut-parleur vaut %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="121"/>
        <source>it gives no usable box for a driver Qts of %1</source>
        <translation>il ne donne aucune enceinte utilisable pour un haut-parleur dont le Qts vaut %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="151"/>
        <source>--box is required: sealed, ported or bandpass</source>
        <translation>--box est obligatoire&#xa0;: sealed, ported ou bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="154"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported or bandpass</source>
        <translation>type d&apos;enceinte inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir sealed, ported ou bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="157"/>
        <source>--alignment is required: %1</source>
        <translation>--alignment est obligatoire&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="165"/>
        <source>unknown alignment &apos;%1&apos;: choose %2</source>
        <translation>alignement inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir parmi %2</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="167"/>
        <source>the %1 alignment sizes a %2 box, not a %3 one</source>
        <translation>l&apos;alignement %1 dimensionne une enceinte de type %2, pas de type %3</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="175"/>
        <source>--%1 applies to the bandpass alignment only</source>
        <translation>--%1 ne s&apos;applique qu&apos;à l&apos;alignement passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="181"/>
        <source>--ripple: &apos;%1&apos; is not a ripple parameter from 0.4 to 0.7</source>
        <translation>--ripple&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un paramètre d&apos;ondulation de 0.4 à 0.7</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="186"/>
        <source>--gain: &apos;%1&apos; is not a gain in dB from -6 to 6</source>
        <translation>--gain&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un gain en dB de -6 à 6</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="189"/>
        <source>--out needs a file name</source>
        <translation>--out demande un nom de fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="218"/>
        <source>the %1 alignment is refused for %2: %3</source>
        <translation>l&apos;alignement %1 est refusé pour %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../../src/app/aligncommand.cpp" line="225"/>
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
        <location filename="../../src/project/boxfield.cpp" line="41"/>
        <source>sealed volume</source>
        <translation>volume de l&apos;enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="46"/>
        <source>ported volume</source>
        <translation>volume de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="50"/>
        <source>ported tuning frequency</source>
        <translation>fréquence d&apos;accord de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="54"/>
        <source>ported quality loss factor</source>
        <translation>facteur de pertes de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="58"/>
        <source>ported port count</source>
        <translation>nombre d&apos;évents de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="62"/>
        <source>ported port diameter</source>
        <translation>diamètre d&apos;évent de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="66"/>
        <source>ported kept diameter</source>
        <translation>conservation du diamètre d&apos;évent de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="70"/>
        <source>ported port end correction</source>
        <translation>correction d&apos;extrémité d&apos;évent de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="74"/>
        <source>ported slot port</source>
        <translation>évent en fente de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="79"/>
        <source>ported slot width</source>
        <translation>largeur de fente de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="84"/>
        <source>bandpass sealed volume</source>
        <translation>volume clos du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="88"/>
        <source>bandpass ported volume</source>
        <translation>volume accordé du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="92"/>
        <source>bandpass tuning frequency</source>
        <translation>fréquence d&apos;accord du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="96"/>
        <source>bandpass quality loss factor</source>
        <translation>facteur de pertes du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="100"/>
        <source>bandpass port count</source>
        <translation>nombre d&apos;évents du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="104"/>
        <source>bandpass port diameter</source>
        <translation>diamètre d&apos;évent du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="108"/>
        <source>bandpass kept diameter</source>
        <translation>conservation du diamètre d&apos;évent du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="112"/>
        <source>bandpass port end correction</source>
        <translation>correction d&apos;extrémité d&apos;évent du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="117"/>
        <source>bandpass slot port</source>
        <translation>évent en fente du passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/project/boxfield.cpp" line="121"/>
        <source>bandpass slot width</source>
        <translation>largeur de fente du passe-bande</translation>
    </message>
</context>
<context>
    <name>CliCommand</name>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="19"/>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="102"/>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Essayez «&#xa0;%1 %2 --help&#xa0;».</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="110"/>
        <source>missing %1</source>
        <translation>il manque %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="114"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="127"/>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="134"/>
        <source>not a project: %1</source>
        <translation>ce n&apos;est pas un projet&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="136"/>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="138"/>
        <source>the project would be too large to open again (%1)</source>
        <translation>le projet serait trop volumineux pour être rouvert (%1)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="150"/>
        <source>%1 does not exist</source>
        <translation>%1 n'existe pas</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="154"/>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="156"/>
        <source>%1 is a FIFO (named pipe), not a regular file</source>
        <translation>%1 est une FIFO (tube nommé), pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="158"/>
        <source>%1 is a socket, not a regular file</source>
        <translation>%1 est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="161"/>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="167"/>
        <source>%1 is not a regular file</source>
        <translation>%1 n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="169"/>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n'existe pas</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="171"/>
        <source>no permission to write in the folder %1</source>
        <translation>pas de permission d'écrire dans le dossier %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="173"/>
        <source>no permission to read %1</source>
        <translation>pas de permission de lire %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="175"/>
        <source>the folder %1 is on a read-only file system</source>
        <translation>le dossier %1 est sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="177"/>
        <source>no space left on the disk of %1</source>
        <translation>plus de place sur le disque de %1</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="179"/>
        <source>%1 would be larger than the file size limit allows (%2)</source>
        <translation>%1 dépasserait la taille de fichier permise par la limite (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/clicommand.cpp" line="192"/>
        <source>cannot open the project %1: %2</source>
        <translation>impossible d&apos;ouvrir le projet %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CurveCommand</name>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="28"/>
        <source>The box to analyse: sealed, ported or bandpass.</source>
        <translation>L&apos;enceinte à analyser&#xa0;: sealed (close), ported (bass-reflex) ou bandpass (passe-bande).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="29"/>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="31"/>
        <source>What to compute: %1.</source>
        <translation>La grandeur à calculer&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="32"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="34"/>
        <source>Input power in W, instead of the project&apos;s (1 W unless it says otherwise).</source>
        <translation>Puissance d&apos;entrée en W, au lieu de celle du projet (1 W sauf indication contraire).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="36"/>
        <source>watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="38"/>
        <source>Comma-separated frequencies in Hz, instead of the window&apos;s 201 points from 10 Hz to 1 kHz.</source>
        <translation>Fréquences en Hz séparées par des virgules, au lieu des 201 points de la fenêtre, de 10 Hz à 1 kHz.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="40"/>
        <source>list</source>
        <translation>liste</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="41"/>
        <source>Output as text (the default), csv or json.</source>
        <translation>Sortie en text (par défaut), csv ou json.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="42"/>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="47"/>
        <source>%1 curve PROJECT --box KIND --quantity NAME [--power W] [--freq F1,F2,...] [--format text|csv|json]</source>
        <translation>%1 curve PROJET --box TYPE --quantity NOM [--power W] [--freq F1,F2,...] [--format text|csv|json]</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="54"/>
        <source>Prints one quantity of a box of the project over frequency: one line per frequency, the frequency in Hz and the value, in text form.</source>
        <translation>Affiche une grandeur d&apos;une enceinte du projet en fonction de la fréquence&#xa0;: une ligne par fréquence, avec la fréquence en Hz et la valeur, au format texte.</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="61"/>
        <source>The project file (.vnp).</source>
        <translation>Le fichier de projet (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="76"/>
        <source>the design has fewer than one driver</source>
        <translation>la conception compte moins d&apos;un haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="78"/>
        <source>the driver has no resonance frequency Fs</source>
        <translation>le haut-parleur n&apos;a pas de fréquence de résonance Fs</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="80"/>
        <source>the driver has no equivalent volume Vas</source>
        <translation>le haut-parleur n&apos;a pas de volume équivalent Vas</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="82"/>
        <source>the driver has no total Q (Qts)</source>
        <translation>le haut-parleur n&apos;a pas de facteur de qualité total (Qts)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="84"/>
        <source>the driver has no cone area Sd</source>
        <translation>le haut-parleur n&apos;a pas de surface émissive Sd</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="86"/>
        <source>the driver has no voice coil resistance Re</source>
        <translation>le haut-parleur n&apos;a pas de résistance de bobine Re</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="88"/>
        <source>the driver has neither a force factor Bl nor an electrical Q (Qes)</source>
        <translation>le haut-parleur n&apos;a ni facteur de force Bl ni facteur de qualité électrique (Qes)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="90"/>
        <source>the driver has no mechanical Q (Qms), nor a Qts and Qes to work it out from</source>
        <translation>le haut-parleur n&apos;a pas de facteur de qualité mécanique (Qms), ni de Qts et de Qes pour le calculer</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="93"/>
        <source>the driver has no maximum excursion Xmax</source>
        <translation>le haut-parleur n&apos;a pas d&apos;excursion maximale Xmax</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="95"/>
        <source>the driver has no power handling Pe</source>
        <translation>le haut-parleur n&apos;a pas de puissance admissible Pe</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="97"/>
        <source>a chamber of the box has no volume</source>
        <translation>une chambre de l&apos;enceinte n&apos;a pas de volume</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="99"/>
        <source>the box has no tuning frequency</source>
        <translation>l&apos;enceinte n&apos;a pas de fréquence d&apos;accord</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="101"/>
        <source>the box&apos;s loss factor QL is not above 0</source>
        <translation>le facteur de pertes QL de l&apos;enceinte n&apos;est pas supérieur à 0</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="103"/>
        <source>a sealed box has no port</source>
        <translation>une enceinte close n&apos;a pas d&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="105"/>
        <source>the port has no area (no diameter, or a slot without width)</source>
        <translation>l&apos;évent n&apos;a pas de section (pas de diamètre, ou une fente sans largeur)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="107"/>
        <source>the input power is not above 0</source>
        <translation>la puissance d&apos;entrée n&apos;est pas supérieure à 0</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="118"/>
        <source>--freq: &apos;%1&apos; is not a frequency in Hz (a number above 0)</source>
        <translation>--freq&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une fréquence en Hz (un nombre supérieur à 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="133"/>
        <source>--box is required: sealed, ported or bandpass</source>
        <translation>--box est obligatoire&#xa0;: sealed, ported ou bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="136"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported or bandpass</source>
        <translation>type d&apos;enceinte inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir sealed, ported ou bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="141"/>
        <source>--quantity is required: %1</source>
        <translation>--quantity est obligatoire&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="144"/>
        <source>unknown quantity &apos;%1&apos;: choose %2</source>
        <translation>grandeur inconnue «&#xa0;%1&#xa0;»&#xa0;: choisir parmi %2</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="153"/>
        <source>unknown format &apos;%1&apos;: choose text, csv or json</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir text, csv ou json</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="157"/>
        <source>--power: &apos;%1&apos; is not a power in W (a number above 0)</source>
        <translation>--power&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une puissance en W (un nombre supérieur à 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/curvecommand.cpp" line="182"/>
        <source>cannot compute %1 for the %2 box of %3: %4</source>
        <translation>impossible de calculer %1 pour l&apos;enceinte %2 de %3&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>DatabaseCommand</name>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="80"/>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="82"/>
        <source>larger than %1 MiB</source>
        <translation>plus de %1 Mio</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="85"/>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="87"/>
        <source>no first line naming the vendor and model columns</source>
        <translation>pas de première ligne nommant les colonnes du fabricant et du modèle</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="89"/>
        <source>the column %1 is named twice</source>
        <translation>la colonne %1 est nommée deux fois</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="91"/>
        <source>%1 columns, more than the %2 a table may have</source>
        <translation>%1 colonnes, plus que les %2 qu'une table peut avoir</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="95"/>
        <source>more than %1 rows</source>
        <translation>plus de %1 lignes</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="98"/>
        <source>a line longer than %1 characters</source>
        <translation>une ligne de plus de %1 caractères</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="100"/>
        <source>a line longer than %1 characters; row skipped</source>
        <translation>une ligne de plus de %1 caractères&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="103"/>
        <source>unknown column %1 ignored</source>
        <translation>colonne inconnue %1 ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="105"/>
        <source>only %1 fields, fewer than the columns; row skipped</source>
        <translation>seulement %1 champs, moins que de colonnes&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="108"/>
        <source>%1 fields, more than the columns; row skipped</source>
        <translation>%1 champs, plus que de colonnes&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="111"/>
        <source>a quoted field runs to the end of the file; row skipped</source>
        <translation>un champ entre guillemets court jusqu&apos;à la fin du fichier&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="113"/>
        <source>text after a closing quote; row skipped</source>
        <translation>texte après un guillemet fermant&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="115"/>
        <source>no %1; row skipped</source>
        <translation>aucune valeur pour %1&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="117"/>
        <source>&apos;%1&apos; in column %2 is not a number; row skipped</source>
        <translation>«&#xa0;%1&#xa0;» dans la colonne %2 n&apos;est pas un nombre&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="120"/>
        <source>&apos;%1&apos; in column %2 is below 0; row skipped</source>
        <translation>«&#xa0;%1&#xa0;» dans la colonne %2 est inférieur à 0&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="123"/>
        <source>&apos;%1&apos; in column %2 is not a whole number of at least 1; row skipped</source>
        <translation>«&#xa0;%1&#xa0;» dans la colonne %2 n&apos;est pas un nombre entier d&apos;au moins 1&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="127"/>
        <source>the same driver as line %1; row skipped</source>
        <translation>le même haut-parleur qu&apos;à la ligne %1&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="130"/>
        <source>the same driver as line %1 after cleaning the name; row skipped</source>
        <translation>le même haut-parleur qu'à la ligne %1 une fois le nom nettoyé&#xa0;; ligne ignorée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="145"/>
        <source>Work on this database file instead of the user&apos;s.</source>
        <translation>Travailler sur ce fichier de base de données au lieu de celui de l&apos;utilisateur.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="145"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="146"/>
        <source>Only the drivers of this vendor.</source>
        <translation>Seulement les haut-parleurs de ce fabricant.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="146"/>
        <source>vendor</source>
        <translation>fabricant</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="148"/>
        <source>The parameter to search by: %1.</source>
        <translation>Le paramètre de la recherche&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="148"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="149"/>
        <source>The smallest value to find.</source>
        <translation>La plus petite valeur recherchée.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="149"/>
        <location filename="../../src/app/databasecommand.cpp" line="150"/>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="150"/>
        <source>The largest value to find.</source>
        <translation>La plus grande valeur recherchée.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="184"/>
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
        <location filename="../../src/app/databasecommand.cpp" line="197"/>
        <source>the database %1 is damaged (%2); it is left unchanged</source>
        <translation>la base de données %1 est endommagée (%2)&#xa0;; elle reste inchangée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="200"/>
        <source>the database %1 is refused as unsafe (%2); it is left unchanged</source>
        <translation>la base de données %1 est refusée car elle est jugée dangereuse (%2)&#xa0;; elle reste inchangée</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="204"/>
        <source>the database %1 cannot be read: %2</source>
        <translation>la base de données %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="206"/>
        <source>the database %1 cannot be read (%2)</source>
        <translation>la base de données %1 ne peut pas être lue (%2)</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="216"/>
        <source>%1 db list [--vendor VENDOR] [--database FILE]</source>
        <translation>%1 db list [--vendor FABRICANT] [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="218"/>
        <source>%1 db search --parameter NAME --min VALUE --max VALUE [--database FILE]</source>
        <translation>%1 db search --parameter NOM --min VALEUR --max VALEUR [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="221"/>
        <source>%1 db show VENDOR MODEL [--database FILE]</source>
        <translation>%1 db show FABRICANT MODÈLE [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="223"/>
        <source>%1 db import FILE.csv [--database FILE]</source>
        <translation>%1 db import FICHIER.csv [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="227"/>
        <source>%1 db export FILE.csv [--database FILE]</source>
        <translation>%1 db export FICHIER.csv [--database FICHIER]</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="234"/>
        <source>Lists the drivers of the database, one a line: the vendor, a tab and the model.</source>
        <translation>Liste les haut-parleurs de la base, un par ligne&#xa0;: le fabricant, une tabulation et le modèle.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="237"/>
        <source>Lists the drivers whose parameter lies between the two values, both included, as list does. A parameter not published reads as 0.</source>
        <translation>Liste, comme list, les haut-parleurs dont le paramètre est compris entre les deux valeurs, bornes incluses. Un paramètre non publié vaut 0.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="240"/>
        <source>Prints every value of one driver, one a line: the name, the value and its unit. 0 means not published.</source>
        <translation>Affiche toutes les valeurs d&apos;un haut-parleur, une par ligne&#xa0;: le nom, la valeur et son unité. 0 signifie non publié.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="243"/>
        <source>Adds the drivers of a CSV file to the database, each replacing the driver of the same vendor and model. Rows that cannot be read are skipped and reported; the others are imported (exit status 3 when rows were skipped).</source>
        <translation>Ajoute à la base les haut-parleurs d&apos;un fichier CSV, chacun remplaçant celui de même fabricant et de même modèle. Les lignes illisibles sont ignorées et signalées&#xa0;; les autres sont importées (code de sortie 3 si des lignes ont été ignorées).</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="249"/>
        <source>Writes every driver of the database to a CSV file that import reads back.</source>
        <translation>Écrit tous les haut-parleurs de la base dans un fichier CSV que import sait relire.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="263"/>
        <source>The driver&apos;s vendor.</source>
        <translation>Le fabricant du haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="264"/>
        <source>The driver&apos;s model.</source>
        <translation>Le modèle du haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="267"/>
        <source>The file to read.</source>
        <translation>Le fichier à lire.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="271"/>
        <source>The file to write; it is replaced.</source>
        <translation>Le fichier à écrire&#xa0;; il est remplacé.</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="285"/>
        <source>cannot use the database %1: %2</source>
        <translation>impossible d'utiliser la base de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="290"/>
        <source>there is no database %1</source>
        <translation>la base de données %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="309"/>
        <source>--database needs a file name</source>
        <translation>--database demande un nom de fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="346"/>
        <source>--parameter is required: %1</source>
        <translation>--parameter est obligatoire&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="348"/>
        <source>unknown parameter &apos;%1&apos;: choose %2</source>
        <translation>paramètre inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir parmi %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="354"/>
        <source>%1 is required</source>
        <translation>%1 est obligatoire</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="356"/>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="359"/>
        <source>--min %1 is above --max %2</source>
        <translation>--min %1 est supérieur à --max %2</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="377"/>
        <source>no driver &apos;%1&apos; &apos;%2&apos; in the database %3</source>
        <translation>aucun haut-parleur «&#xa0;%1&#xa0;» «&#xa0;%2&#xa0;» dans la base de données %3</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="409"/>
        <source>there is no file %1</source>
        <translation>le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="412"/>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/app/databasecommand.cpp" line="435"/>
        <source>%n more problem(s) not shown</source>
        <translation>
            <numerusform>%n autre problème non affiché</numerusform>
            <numerusform>%n autres problèmes non affichés</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="438"/>
        <source>nothing imported from %1</source>
        <translation>aucun haut-parleur importé depuis %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="456"/>
        <source>the database %1 is locked by another program; nothing imported</source>
        <translation>la base de données %1 est verrouillée par un autre programme&#xa0;; rien n&apos;a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="441"/>
        <source>imported %1 drivers into %2</source>
        <translation>haut-parleurs importés dans %2&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="458"/>
        <source>cannot lock the database %1: %2; nothing imported</source>
        <translation>impossible de verrouiller la base de données %1&#xa0;: %2&#xa0;; rien n'a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="461"/>
        <source>the database %1 would be larger than the %2 MiB a database may hold; nothing imported</source>
        <translation>la base de données %1 dépasserait les %2 Mio qu'une base peut contenir&#xa0;; rien n'a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="466"/>
        <source>cannot write the database %1: it would not read back (%2); nothing imported</source>
        <translation>impossible d'écrire la base de données %1&#xa0;: elle ne pourrait pas être relue (%2)&#xa0;; rien n'a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="474"/>
        <source>cannot write the database %1; nothing imported</source>
        <translation>impossible d'écrire la base de données %1&#xa0;; rien n'a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="475"/>
        <source>cannot write the database %1: %2; nothing imported</source>
        <translation>impossible d'écrire la base de données %1&#xa0;: %2&#xa0;; rien n'a été importé</translation>
    </message>
    <message>
        <location filename="../../src/app/databasecommand.cpp" line="488"/>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="28"/>
        <source>The slot port has no width. Enter a slot width, or use a round port.</source>
        <translation>L&apos;évent en fente n&apos;a pas de largeur. Saisissez une largeur de fente ou utilisez un évent rond.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="30"/>
        <source>The port length cannot be computed. Check the box volume, the tuning frequency and the number of ports.</source>
        <translation>La longueur de l&apos;évent ne peut pas être calculée. Vérifiez le volume de l&apos;enceinte, la fréquence d&apos;accord et le nombre d&apos;évents.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="33"/>
        <source>The port cannot be built: its length comes out at %1 cm. Use more or wider ports, a lower tuning frequency or a smaller box.</source>
        <translation>L&apos;évent ne peut pas être construit&#xa0;: sa longueur calculée est de %1 cm. Utilisez des évents plus nombreux ou plus larges, une fréquence d&apos;accord plus basse ou une enceinte plus petite.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="37"/>
        <source>The port cannot be built: at %1 cm it is longer than the box is large inside (about %2 cm). Use fewer or narrower ports, a higher tuning frequency or a larger box.</source>
        <translation>L&apos;évent ne peut pas être construit&#xa0;: avec %1 cm, il est plus long que l&apos;intérieur de l&apos;enceinte (environ %2 cm). Utilisez des évents moins nombreux ou plus étroits, une fréquence d&apos;accord plus haute ou une enceinte plus grande.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="62"/>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="64"/>
        <source>a FIFO (named pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="66"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="69"/>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="73"/>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="83"/>
        <source>%1 does not exist</source>
        <translation>%1 n'existe pas</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="85"/>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="87"/>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n'existe pas</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="89"/>
        <source>there is no permission to write in the folder %1</source>
        <translation>il n'y a pas de permission d'écrire dans le dossier %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="91"/>
        <source>there is no permission to read %1</source>
        <translation>il n'y a pas de permission de lire %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="93"/>
        <source>the folder %1 is on a read-only file system</source>
        <translation>le dossier %1 est sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="95"/>
        <source>there is no space left on the disk of %1</source>
        <translation>il n'y a plus de place sur le disque de %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="97"/>
        <source>%1 would be larger than the file size limit allows (%2)</source>
        <translation>%1 dépasserait la taille de fichier permise par la limite (%2)</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="101"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="112"/>
        <source>Nothing was exported: the design needs at least one driver.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: la conception doit comporter au moins un haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="114"/>
        <source>Nothing was exported: the driver has no cutout diameter. Enter it in the driver&apos;s data.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le haut-parleur n&apos;a pas de diamètre de découpe. Saisissez-le dans les données du haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="117"/>
        <source>Nothing was exported: every volume of the box must be above 0 L.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: chaque volume de l&apos;enceinte doit être supérieur à 0 L.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="119"/>
        <source>Nothing was exported. %1</source>
        <translation>Rien n&apos;a été exporté. %1</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="122"/>
        <source>Nothing was exported: the port diameter, and a slot port&apos;s width and height, must be above 0 cm.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le diamètre de l&apos;évent, ainsi que la largeur et la hauteur d&apos;un évent en fente, doivent être supérieurs à 0 cm.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="125"/>
        <source>Nothing was exported: the margin and the saw kerf must not be below 0 mm, and the wood must be thicker than 0 mm.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: la marge et le trait de scie ne doivent pas être inférieurs à 0 mm, et le bois doit être plus épais que 0 mm.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="128"/>
        <source>Nothing was exported: the value for %1 is not a number.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: la valeur de %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="130"/>
        <source>Nothing was exported: choose the sealed, ported or bandpass tab.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: choisissez l&apos;onglet de l&apos;enceinte close, bass-reflex ou passe-bande.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="132"/>
        <source>Nothing was exported: the OpenSCAD template %1 was not found. Reinstall Ventaro, or put the template in %2.</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le modèle OpenSCAD %1 est introuvable. Réinstallez Ventaro ou placez le modèle dans %2.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="136"/>
        <source>Nothing was exported: the OpenSCAD template %1 cannot be read (%2).</source>
        <translation>Rien n&apos;a été exporté&#xa0;: le modèle OpenSCAD %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="141"/>
        <source>%1 could not be written (%2). Nothing was changed there.</source>
        <translation>%1 n&apos;a pas pu être écrit (%2). Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="144"/>
        <source>Nothing was written: %1. It was left as it is.</source>
        <translation>Rien n'a été écrit&#xa0;: %1. Rien n'y a été modifié.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="145"/>
        <source>%1 could not be written: %2. Nothing was changed there.</source>
        <translation>%1 n'a pas pu être écrit&#xa0;: %2. Rien n'y a été modifié.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="148"/>
        <source>Nothing was printed: the printer cannot be used.</source>
        <translation>Rien n&apos;a été imprimé&#xa0;: l&apos;imprimante ne peut pas être utilisée.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="151"/>
        <source>The report could not be written to %1.</source>
        <translation>Le rapport n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <location filename="../../src/export/exportmessages.cpp" line="152"/>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <location filename="../../src/export/scadexport.cpp" line="419"/>
        <source>inner dimensions</source>
        <translation>dimensions intérieures</translation>
    </message>
    <message>
        <location filename="../../src/export/scadexport.cpp" line="431"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
</context>
<context>
    <name>FieldCommand</name>
    <message>
        <location filename="../../src/ui/commands.cpp" line="56"/>
        <source>Change %1</source>
        <translation>Modifier : %1</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <location filename="../../src/ui/listdialog.cpp" line="17"/>
        <source>Please select an item</source>
        <translation>Veuillez choisir un élément</translation>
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
        <translation>Qts&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="137"/>
        <source>Vas:</source>
        <translation>Vas&#xa0;:</translation>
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
        <location filename="../../src/ui/mainwindow.ui" line="230"/>
        <source>Sealed enclosure</source>
        <translation>Enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="231"/>
        <source>1st order filter</source>
        <translation>Filtre du 1er ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="232"/>
        <source>Simple, safe enclosure good for several speakers.</source>
        <translation>Enceinte simple et sans risque, qui convient à de nombreux haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="254"/>
        <source>Enclosure volume</source>
        <translation>Volume de l&apos;enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="289"/>
        <source>Ported enclosure</source>
        <translation>Enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="290"/>
        <source>2nd order filter</source>
        <translation>Filtre du 2e ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="291"/>
        <source>Popular enclosure type to enhance bass for most speakers.</source>
        <translation>Type d&apos;enceinte répandu qui renforce le grave de la plupart des haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="307"/>
        <source>Enclosure volume (Vb)</source>
        <translation>Volume de l&apos;enceinte (Vb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="325"/>
        <source>Enclosure filter resonance (Fb)</source>
        <translation>Fréquence d&apos;accord de l&apos;enceinte (Fb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="344"/>
        <source>Enclosure quality loss factor (Ql)</source>
        <translation>Facteur de pertes de l&apos;enceinte (Ql)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="369"/>
        <location filename="../../src/ui/mainwindow.ui" line="612"/>
        <source>Number of ports</source>
        <translation>Nombre d&apos;évents</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="382"/>
        <location filename="../../src/ui/mainwindow.ui" line="625"/>
        <source>Port diameter</source>
        <translation>Diamètre de l&apos;évent</translation>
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
        <translation>Évent en fente</translation>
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
        <translation>Longueur de l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="449"/>
        <location filename="../../src/ui/mainwindow.ui" line="690"/>
        <source>Port ends</source>
        <translation>Extrémités de l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="463"/>
        <location filename="../../src/ui/mainwindow.ui" line="704"/>
        <source>Keep diameter</source>
        <translation>Garder le diamètre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="464"/>
        <location filename="../../src/ui/mainwindow.ui" line="705"/>
        <source>Volume, tuning and port count changes keep this diameter and change the port length only</source>
        <translation>Les changements de volume, d&apos;accord et de nombre d&apos;évents conservent ce diamètre et ne changent que la longueur de l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="469"/>
        <location filename="../../src/ui/mainwindow.ui" line="710"/>
        <source>Pipe resonance</source>
        <translation>Résonance du tuyau</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="514"/>
        <source>Bandpass enclosure</source>
        <translation>Enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="515"/>
        <source>4th order filter</source>
        <translation>Filtre du 4e ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="516"/>
        <source>Enclosure for subwoofer, mostly used in 2:1, 5:1 and 7:1 systems.</source>
        <translation>Enceinte pour caisson de basses, surtout utilisée dans les systèmes 2.1, 5.1 et 7.1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="532"/>
        <source>Sealed enclosure volume</source>
        <translation>Volume de la chambre close</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="550"/>
        <source>Ported enclosure volume</source>
        <translation>Volume de la chambre bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="568"/>
        <source>Ported enclosure filter resonance</source>
        <translation>Fréquence d&apos;accord de la chambre bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="587"/>
        <source>Bandpass enclosure quality loss factor</source>
        <translation>Facteur de pertes de l&apos;enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="761"/>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="772"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="774"/>
        <source>Ported alignments</source>
        <translation>Alignements bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="789"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="793"/>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="800"/>
        <source>Exports</source>
        <translation>Exports</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="822"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="823"/>
        <source>Open a speaker project</source>
        <translation>Ouvrir un projet d&apos;enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="824"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="827"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="828"/>
        <source>Save the current project</source>
        <translation>Enregistrer le projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="829"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="832"/>
        <source>Save copy...</source>
        <translation>Enregistrer une copie...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="833"/>
        <source>Save the current project in a copy</source>
        <translation>Enregistrer une copie du projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="834"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="837"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="838"/>
        <source>Print the current project</source>
        <translation>Imprimer le projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="839"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="842"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="843"/>
        <source>Quit the application</source>
        <translation>Quitter l&apos;application</translation>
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
        <translation>À propos de Ventaro</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="848"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="851"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="852"/>
        <source>New speaker parameters</source>
        <translation>Saisir les paramètres d&apos;un nouveau haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="853"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="856"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="857"/>
        <source>Search a speaker</source>
        <translation>Rechercher un haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="860"/>
        <source>Optimize</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="861"/>
        <source>Optimize frequency response</source>
        <translation>Optimiser la réponse en fréquence</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="862"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="865"/>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="866"/>
        <source>Modify the current speaker</source>
        <translation>Modifier le haut-parleur actuel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="867"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="870"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="871"/>
        <source>Remove the current speaker</source>
        <translation>Supprimer le haut-parleur actuel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="874"/>
        <source>Bessel</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="875"/>
        <source>Linear phase and fast transient response alignment</source>
        <translation>Alignement à phase linéaire et réponse transitoire rapide</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="878"/>
        <source>Legendre</source>
        <translation>Legendre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="879"/>
        <source>Extended bass response with minimum ripple</source>
        <translation>Grave étendu avec une ondulation minimale</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="882"/>
        <source>Hoge BB4</source>
        <translation>Hoge BB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="883"/>
        <source>Boom box butterworth 4th order alignment</source>
        <translation>Alignement Butterworth du 4e ordre de type «&#xa0;boom box&#xa0;» (BB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="886"/>
        <source>Bullock SBB4</source>
        <translation>Bullock SBB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="887"/>
        <source>Super boom box butterworth 4th order alignment</source>
        <translation>Alignement Butterworth du 4e ordre de type «&#xa0;super boom box&#xa0;» (SBB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="890"/>
        <source>Zbinden M4</source>
        <translation>Zbinden M4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="891"/>
        <source>Moderate alignment (infinite baffle)</source>
        <translation>Alignement modéré (baffle infini)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="894"/>
        <source>Bandpass alignment</source>
        <translation>Alignement passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="898"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="899"/>
        <source>Undo action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="900"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="904"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="905"/>
        <source>Redo action</source>
        <translation>Rétablir l&apos;action annulée</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="906"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="909"/>
        <source>3D OpenScad</source>
        <translation>Modèle 3D (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="912"/>
        <source>2D OpenScad</source>
        <translation>Plan de découpe 2D (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="915"/>
        <source>Curve Plot</source>
        <translation>Données de la courbe (Gnuplot)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="918"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="489"/>
        <source>The loudspeaker database %1 is damaged (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 est endommagée (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="493"/>
        <source>The loudspeaker database %1 was refused (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 a été refusée (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="497"/>
        <source>The loudspeaker database %1 cannot be read (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 ne peut pas être lue (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="145"/>
        <source>The current project has not been saved. Do you want to save your changes?</source>
        <translation>Le projet en cours n&apos;a pas été enregistré. Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="250"/>
        <source>Graph:</source>
        <translation>Graphique&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="193"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="196"/>
        <source>The amplifier power that the SPL, excursion and port velocity graphs are drawn for</source>
        <translation>La puissance d&apos;amplificateur pour laquelle sont tracés les graphiques de SPL, d&apos;excursion et de vitesse de l&apos;air dans l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="197"/>
        <source>Input power:</source>
        <translation>Puissance d&apos;entrée&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="219"/>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="222"/>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="168"/>
        <source>Could not save project!</source>
        <translation>Impossible d&apos;enregistrer le projet&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="178"/>
        <location filename="../../src/ui/projectactions.cpp" line="187"/>
        <source>Export File</source>
        <translation>Exporter le fichier</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="179"/>
        <source>untitled.vnp</source>
        <translation>sans-titre.vnp</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="180"/>
        <location filename="../../src/ui/projectactions.cpp" line="211"/>
        <source>Ventaro project (*.vnp)</source>
        <translation>Projet Ventaro (*.vnp)</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="188"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="202"/>
        <source>A copy of the project was saved to %1.</source>
        <translation>Une copie du projet a été enregistrée dans %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="210"/>
        <source>Import File</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="257"/>
        <source>Unsaved speaker</source>
        <translation>Haut-parleur non enregistré</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="258"/>
        <source>Speaker driver %1 is not present in the database. Do you want to insert it before to continue?</source>
        <translation>Le haut-parleur %1 n&apos;est pas dans la base de données. Voulez-vous l&apos;y ajouter avant de continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="293"/>
        <source>Another program kept the loudspeaker database %1 locked; try again.</source>
        <translation>Un autre programme a gardé la base de données des haut-parleurs %1 verrouillée&#xa0;; réessayez.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="295"/>
        <source>The loudspeaker database %1 would be larger than the %2 MiB a database may hold.</source>
        <translation>La base de données des haut-parleurs %1 dépasserait les %2 Mio qu'une base peut contenir.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="299"/>
        <source>The loudspeaker database %1 could not be written: %2.</source>
        <translation>La base de données des haut-parleurs %1 n'a pas pu être écrite&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="302"/>
        <source>The loudspeaker database %1 could not be written.</source>
        <translation>La base de données des haut-parleurs %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="303"/>
        <source>The change was not stored. %1</source>
        <translation>La modification n&apos;a pas été enregistrée. %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="410"/>
        <source>Removal confirmation</source>
        <translation>Confirmation de la suppression</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="411"/>
        <source>Do you really want to remove this loudspeaker from the database?</source>
        <translation>Voulez-vous vraiment supprimer ce haut-parleur de la base de données&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="149"/>
        <source>Zbinden alignment refused: it needs a driver Qts above %1, and this driver&apos;s Qts is %2.</source>
        <translation>Alignement de Zbinden refusé&#xa0;: il exige un haut-parleur dont le Qts dépasse %1, or le Qts de ce haut-parleur vaut %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="153"/>
        <source>Bandpass alignment refused: with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Alignement passe-bande refusé&#xa0;: avec cette ondulation et ce gain, le Qts du haut-parleur doit être inférieur à %1, or le Qts de ce haut-parleur vaut %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="186"/>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="191"/>
        <source>Written: %1</source>
        <translation>Écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="45"/>
        <source>Export for Gnuplot</source>
        <translation>Exporter pour Gnuplot</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="47"/>
        <source>Gnuplot data (*.dat)</source>
        <translation>Données Gnuplot (*.dat)</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="104"/>
        <source>Export for 2D OpenSCAD</source>
        <translation>Exporter le plan de découpe 2D pour OpenSCAD</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="104"/>
        <source>Export for 3D OpenSCAD</source>
        <translation>Exporter le modèle 3D pour OpenSCAD</translation>
    </message>
    <message>
        <location filename="../../src/ui/exportactions.cpp" line="108"/>
        <source>OpenSCAD script (*.scad)</source>
        <translation>Script OpenSCAD (*.scad)</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="144"/>
        <source>Alignment refused: the driver&apos;s %1 is %2; it must be above 0.</source>
        <translation>Alignement refusé&#xa0;: le paramètre %1 du haut-parleur vaut %2&#xa0;; il doit être supérieur à 0.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="147"/>
        <source>Alignment refused: the number of drivers must be at least 1.</source>
        <translation>Alignement refusé&#xa0;: le nombre de haut-parleurs doit être d&apos;au moins 1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="161"/>
        <source>Alignment refused: it gives no usable enclosure for a driver Qts of %1.</source>
        <translation>Alignement refusé&#xa0;: il ne donne aucune enceinte utilisable pour un haut-parleur dont le Qts vaut %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="69"/>
        <source>Recently opened</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="112"/>
        <source>The file is left as it is; Save keeps your work in the program&apos;s own save file.</source>
        <translation>Le fichier reste tel quel&#xa0;; Enregistrer conserve votre travail dans le fichier de sauvegarde du programme.</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="45"/>
        <source>Sealed volume frequency response</source>
        <translation>Réponse en fréquence de l&apos;enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="56"/>
        <source>Ported volume frequency response</source>
        <translation>Réponse en fréquence de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="67"/>
        <source>Bandpass volumes frequency response</source>
        <translation>Réponse en fréquence de l&apos;enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="166"/>
        <source>%1 × diameter</source>
        <translation>%1 × diamètre</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="217"/>
        <source>Both flanged</source>
        <translation>Deux collerettes</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="219"/>
        <source>One flanged, one free</source>
        <translation>Collerette et libre</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="221"/>
        <source>Both free</source>
        <translation>Deux libres</translation>
    </message>
    <message>
        <location filename="../../src/ui/boxpanel.cpp" line="245"/>
        <source>Relative response: the port&apos;s output alone, as the bandpass alignment computes it. SPL and the other graphs: the whole box, with what leaks out of the front chamber; with a low loss factor (QL) the two part above the passband.</source>
        <translation>Réponse relative&#xa0;: la sortie de l'évent seule, telle que la calcule l'alignement passe-bande. SPL et autres graphiques&#xa0;: l'enceinte entière, avec ce qui fuit de la chambre avant&#xa0;; avec un faible facteur de pertes (QL), les deux divergent au-dessus de la bande passante.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="132"/>
        <source>Project saved to %1.</source>
        <translation>Projet enregistré dans %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="144"/>
        <source>Project not saved</source>
        <translation>Projet non enregistré</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="34"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="161"/>
        <source>Could not open project!</source>
        <translation>Impossible d&apos;ouvrir le projet&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/ui/alignmentactions.cpp" line="157"/>
        <source>Optimization refused: a sealed box reaches a total Q of %1 only with a driver Qts below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Optimisation refusée&#xa0;: une enceinte close n&apos;atteint un Q total de %1 qu&apos;avec un haut-parleur dont le Qts est inférieur à %1, or le Qts de ce haut-parleur vaut %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="269"/>
        <source>Could not open %1: the file does not exist.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="271"/>
        <source>Could not open %1: the file cannot be read (%2).</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le fichier ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="274"/>
        <source>Could not open %1: it is not a Ventaro project, but %2.</source>
        <translation>Impossible d'ouvrir %1&#xa0;: ce n'est pas un projet Ventaro, mais %2.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="276"/>
        <source>Could not open %1: it is not a Ventaro project (%2).</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un projet Ventaro (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="278"/>
        <source>Could not open %1: it was refused as unsafe (%2).</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le fichier a été refusé car il est jugé dangereux (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="284"/>
        <source>Could not open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="291"/>
        <source>The project was not saved to %1: it is larger than the %2 MiB a project file may hold. Shorten the project note.</source>
        <translation>Le projet n&apos;a pas été enregistré dans %1&#xa0;: il dépasse les %2 Mio qu&apos;un fichier de projet peut contenir. Raccourcissez la note du projet.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="296"/>
        <source>The project was not saved: %1 is %2, not a regular file, and was left as it is.</source>
        <translation>Le projet n'a pas été enregistré&#xa0;: %1 est %2, pas un fichier ordinaire&#xa0;; rien n'y a été changé.</translation>
    </message>
    <message>
        <location filename="../../src/ui/projectactions.cpp" line="299"/>
        <source>The project was not saved: %1 could not be written (%2).</source>
        <translation>Le projet n&apos;a pas été enregistré&#xa0;: %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="489"/>
        <source>Ventaro version %1 (%2)

This program simulates common acoustical enclosures behaviour to help designing loudspeaker systems.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the licence that comes with it for the terms under which it may be used, copied and shared.</source>
        <translation>Ventaro version %1 (%2)

Ce programme simule le comportement des enceintes acoustiques courantes pour aider à concevoir des systèmes de haut-parleurs.

Ce programme est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE&#xa0;; sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER. Consultez la licence qui l&apos;accompagne pour connaître les conditions dans lesquelles il peut être utilisé, copié et partagé.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <location filename="../../src/ui/plot.cpp" line="410"/>
        <location filename="../../src/ui/plot.cpp" line="499"/>
        <source>%1 dB at %2 Hz</source>
        <translation>%1 dB à %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="140"/>
        <source>Frequency [Hz]</source>
        <translation>Fréquence [Hz]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="149"/>
        <location filename="../../src/ui/plot.cpp" line="203"/>
        <source>Sound pressure [dB]</source>
        <translation>Pression acoustique [dB]</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="34"/>
        <source>%1 m/s peak</source>
        <translation>%1 m/s crête</translation>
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
        <translation>Réponse relative</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="142"/>
        <source>SPL at 1 m</source>
        <translation>SPL à 1 m</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="144"/>
        <source>Impedance</source>
        <translation>Impédance</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="146"/>
        <source>Cone excursion (peak)</source>
        <translation>Excursion de la membrane (crête)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="148"/>
        <source>Port air velocity (peak)</source>
        <translation>Vitesse de l&apos;air dans l&apos;évent (crête)</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="150"/>
        <source>Group delay</source>
        <translation>Temps de propagation de groupe</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="152"/>
        <source>Maximum SPL</source>
        <translation>SPL maximal</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="156"/>
        <source>Maximum power</source>
        <translation>Puissance maximale</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="167"/>
        <source>there is no driver in the box.</source>
        <translation>l&apos;enceinte ne contient aucun haut-parleur.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="170"/>
        <source>the driver has no resonance frequency (Fs).</source>
        <translation>le haut-parleur n&apos;a pas de fréquence de résonance (Fs).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="173"/>
        <source>the driver has no equivalent volume (Vas).</source>
        <translation>le haut-parleur n&apos;a pas de volume équivalent (Vas).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="176"/>
        <source>the driver has no total Q (Qts).</source>
        <translation>le haut-parleur n&apos;a pas de facteur de qualité total (Qts).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="179"/>
        <source>the driver has no cone area (Sd).</source>
        <translation>le haut-parleur n&apos;a pas de surface émissive (Sd).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="183"/>
        <source>the driver has no voice coil resistance (Re).</source>
        <translation>le haut-parleur n&apos;a pas de résistance de bobine (Re).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="186"/>
        <source>the driver has neither a force factor (Bl) nor an electrical Q (Qes).</source>
        <translation>le haut-parleur n&apos;a ni facteur de force (Bl) ni facteur de qualité électrique (Qes).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="190"/>
        <source>the driver has no mechanical Q (Qms), nor the Qts and Qes that give it.</source>
        <translation>le haut-parleur n&apos;a pas de facteur de qualité mécanique (Qms), ni les Qts et Qes qui le donnent.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="194"/>
        <source>the driver has no maximum excursion (Xmax).</source>
        <translation>le haut-parleur n&apos;a pas d&apos;excursion maximale (Xmax).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="197"/>
        <source>the driver has no power handling (Pe).</source>
        <translation>le haut-parleur n&apos;a pas de puissance admissible (Pe).</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="200"/>
        <source>a volume of the box is not above 0.</source>
        <translation>un volume de l&apos;enceinte n&apos;est pas supérieur à 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="203"/>
        <source>the tuning frequency is not above 0.</source>
        <translation>la fréquence d&apos;accord n&apos;est pas supérieure à 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="206"/>
        <source>the loss factor (QL) is not above 0.</source>
        <translation>le facteur de pertes (QL) n&apos;est pas supérieur à 0.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="209"/>
        <source>a sealed box has no port.</source>
        <translation>une enceinte close n&apos;a pas d&apos;évent.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="212"/>
        <source>the port has no area: give it a diameter or a slot width.</source>
        <translation>l&apos;évent n&apos;a pas de section&#xa0;: donnez-lui un diamètre ou une largeur de fente.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="216"/>
        <source>the input power is not above 0 W.</source>
        <translation>la puissance d&apos;entrée n&apos;est pas supérieure à 0 W.</translation>
    </message>
    <message>
        <location filename="../../src/project/chartcontent.cpp" line="219"/>
        <source>Nothing to draw: %1</source>
        <translation>Rien à tracer&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="205"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="500"/>
        <source>%1 %2 at %3 Hz</source>
        <translation>%1 %2 à %3 Hz</translation>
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
        <location filename="../../src/app/clicommand.cpp" line="28"/>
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
        <location filename="../../src/model/alignmentoptimizer.cpp" line="51"/>
        <source>applying Bessel alignment</source>
        <translation>application de l&apos;alignement de Bessel</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="61"/>
        <source>applying Legendre alignment</source>
        <translation>application de l&apos;alignement de Legendre</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="71"/>
        <source>applying Keele &amp; Hoge alignment</source>
        <translation>application de l&apos;alignement de Keele &amp; Hoge</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="81"/>
        <source>applying Bullock alignment</source>
        <translation>application de l&apos;alignement de Bullock</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="93"/>
        <source>applying Zbinden alignment</source>
        <translation>application de l&apos;alignement de Zbinden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="149"/>
        <source>applying bandpass box alignment</source>
        <translation>application de l&apos;alignement passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="111"/>
        <source>applying &apos;max flat&apos; alignment</source>
        <translation>application de l&apos;alignement «&#xa0;max flat&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="178"/>
        <source>optimizing sealed box</source>
        <translation>optimisation de l&apos;enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/model/bandpassbox.cpp" line="56"/>
        <source>Sealed Volume: %1 L</source>
        <translation>Volume clos&#xa0;: %1 L</translation>
    </message>
    <message>
        <location filename="../../src/model/bandpassbox.cpp" line="57"/>
        <source>Ported Volume: %1 L</source>
        <translation>Volume bass-reflex&#xa0;: %1 L</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="39"/>
        <source>sealed</source>
        <translation>close</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="41"/>
        <source>ported</source>
        <translation>bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/model/boxkind.h" line="43"/>
        <source>bandpass</source>
        <translation>passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/model/enclosureresponse.cpp" line="122"/>
        <source>Loudspeaker(s): %1</source>
        <translation>Haut-parleur(s)&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/enclosureresponse.cpp" line="125"/>
        <source>Enclosure: %1</source>
        <translation>Enceinte&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="179"/>
        <source>Slot port: %1 x %2 cm</source>
        <translation>Évent en fente&#xa0;: %1 x %2 cm</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="182"/>
        <source>Port Diameter: %1 cm</source>
        <translation>Diamètre de l&apos;évent&#xa0;: %1 cm</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="183"/>
        <source>Port Length: %1 cm</source>
        <translation>Longueur de l&apos;évent&#xa0;: %1 cm</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="185"/>
        <source>Pipe resonance: %1 Hz</source>
        <translation>Résonance du tuyau : %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="186"/>
        <source>Port #: %1</source>
        <translation>Nombre d&apos;évents&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="187"/>
        <source>Fb: %1 Hz</source>
        <translation>Fb&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/model/portedbox.cpp" line="198"/>
        <location filename="../../src/model/sealedbox.cpp" line="49"/>
        <source>Volume: %1 L</source>
        <translation>Volume&#xa0;: %1 L</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="138"/>
        <source>Spl: %1 dB</source>
        <translation>Spl&#xa0;: %1 dB</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="139"/>
        <source>Fs: %1 Hz</source>
        <translation>Fs&#xa0;: %1 Hz</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="140"/>
        <source>Qts: %1</source>
        <translation>Qts&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="141"/>
        <source>Vas: %1 L</source>
        <translation>Vas&#xa0;: %1 L</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="142"/>
        <source>Dia: %1 m</source>
        <translation>Diam.&#xa0;: %1 m</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="143"/>
        <source>Xmax: %1 mm</source>
        <translation>Xmax&#xa0;: %1 mm</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="144"/>
        <source>Z: %1 Ohm</source>
        <translation>Z&#xa0;: %1 ohms</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="145"/>
        <source>Re: %1 Ohm</source>
        <translation>Re&#xa0;: %1 ohms</translation>
    </message>
    <message>
        <location filename="../../src/model/speaker.cpp" line="146"/>
        <source>Vc: %1</source>
        <translation>Vc&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerselector.cpp" line="319"/>
        <source>changing loudspeaker</source>
        <translation>changement de haut-parleur</translation>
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
        <translation>Diamètre de découpe (m)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="31"/>
        <source>Z (Ohm)</source>
        <translation>Z (ohms)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="32"/>
        <source>Sd (m²)</source>
        <translation>Sd (m²)</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="33"/>
        <source>Re (Ohm)</source>
        <translation>Re (ohms)</translation>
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
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="110"/>
        <source>speaker vendor name</source>
        <translation>nom du fabricant</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="113"/>
        <source>speaker name or reference number</source>
        <translation>nom ou référence du modèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="128"/>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="129"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/speakerdialog.cpp" line="130"/>
        <source>Voice Coil (#)</source>
        <translation>Bobines mobiles (nombre)</translation>
    </message>
</context>
<context>
    <name>SummaryCommand</name>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="61"/>
        <source>Only this box: sealed, ported or bandpass (default: all three).</source>
        <translation>Seulement cette enceinte&#xa0;: sealed, ported ou bandpass (par défaut les trois).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="61"/>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="63"/>
        <source>Input power in W, instead of the project&apos;s (1 W unless it says otherwise).</source>
        <translation>Puissance d&apos;entrée en W, au lieu de celle du projet (1 W sauf indication contraire).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="65"/>
        <source>watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="66"/>
        <source>Output as text (the default) or json.</source>
        <translation>Sortie en texte (par défaut) ou en json.</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="67"/>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="72"/>
        <source>%1 summary PROJECT [--box KIND] [--power W] [--format text|json]</source>
        <translation>%1 summary PROJET [--box TYPE] [--power W] [--format text|json]</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="78"/>
        <source>Prints the figures of the project&apos;s boxes as the window shows them: the response&apos;s -3 dB points in Hz, the volumes in L, the tuning in Hz, and the port in cm with its end correction, pipe resonance in Hz and kept diameter.</source>
        <translation>Affiche les valeurs des enceintes du projet comme la fenêtre les montre&#xa0;: les points à -3 dB de la réponse en Hz, les volumes en L, l&apos;accord en Hz, et l&apos;évent en cm avec sa correction d&apos;extrémité, sa résonance de tuyau en Hz et son diamètre conservé.</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="86"/>
        <source>The project file (.vnp).</source>
        <translation>Le fichier de projet (.vnp).</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="176"/>
        <source>unknown box &apos;%1&apos;: choose sealed, ported or bandpass</source>
        <translation>type d&apos;enceinte inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir sealed, ported ou bandpass</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="182"/>
        <source>unknown format &apos;%1&apos;: choose text or json</source>
        <translation>format inconnu «&#xa0;%1&#xa0;»&#xa0;: choisir text ou json</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="185"/>
        <source>--power: &apos;%1&apos; is not a power in W (a number above 0)</source>
        <translation>--power&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une puissance en W (un nombre supérieur à 0)</translation>
    </message>
    <message>
        <location filename="../../src/app/summarycommand.cpp" line="204"/>
        <source>cannot summarise the %1 box of %2: its response cannot be computed; the driver needs Fs, Vas and Qts above 0, and the box its volumes and tuning above 0</source>
        <translation>impossible de résumer l&apos;enceinte %1 de %2&#xa0;: sa réponse ne peut pas être calculée&#xa0;; le haut-parleur doit avoir Fs, Vas et Qts au-dessus de 0, et l&apos;enceinte ses volumes et son accord au-dessus de 0</translation>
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
        <location filename="../../src/app/ventarocli.cpp" line="34"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="51"/>
        <source>name an action: list, search, show, import or export</source>
        <translation>indiquez une action&#xa0;: list, search, show, import ou export</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="60"/>
        <source>unknown action &apos;%1&apos;: choose list, search, show, import or export</source>
        <translation>action inconnue «&#xa0;%1&#xa0;»&#xa0;: choisir list, search, show, import ou export</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="22"/>
        <source>name a command: curve, align, summary or db</source>
        <translation>indiquez une commande&#xa0;: curve, align, summary ou db</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="44"/>
        <source>unknown command &apos;%1&apos;: choose curve, align, summary or db</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;: choisir curve, align, summary ou db</translation>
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
  db        la base de données des haut-parleurs&#xa0;: list, search, show,
            import, export

Options&#xa0;:
  -h, --help     Afficher cette aide et quitter.
  -v, --version  Afficher la version et quitter.

«&#xa0;%1 COMMANDE --help&#xa0;» décrit une commande. Les nombres sont écrits avec
un point et 6 chiffres significatifs.</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="89"/>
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
        <location filename="../../src/app/ventarocli.cpp" line="97"/>
        <source>
&apos;%1 db ACTION --help&apos; describes an action.</source>
        <translation>
«&#xa0;%1 db ACTION --help&#xa0;» décrit une action.</translation>
    </message>
    <message>
        <location filename="../../src/app/ventarocli.cpp" line="105"/>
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
