<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="16"/>
        <source>Loudspeaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="25"/>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="37"/>
        <source>vendor</source>
        <translation>fabricant</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="47"/>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="65"/>
        <source>Spl:</source>
        <translation>Spl&#xa0;:</translation>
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
        <translation>Fs&#xa0;:</translation>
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
        <translation>Qts&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="108"/>
        <source>Vas:</source>
        <translation>Vas&#xa0;:</translation>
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
        <translation>Diam.&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="134"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="140"/>
        <source>Z:</source>
        <translation>Z&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="150"/>
        <source>Ohm</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="156"/>
        <source>Vc:</source>
        <translation>Vc&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="161"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="171"/>
        <source>Sealed enclosure</source>
        <translation>Enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="172"/>
        <source>1st order filter</source>
        <translation>Filtre du 1er ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="173"/>
        <source>Simple, safe enclosure good for several speakers.</source>
        <translation>Enceinte simple et sans risque, qui convient à de nombreux haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="196"/>
        <source>Enclosure volume</source>
        <translation>Volume de l&apos;enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="229"/>
        <source>Ported enclosure</source>
        <translation>Enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="230"/>
        <source>2nd order filter</source>
        <translation>Filtre du 2e ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="231"/>
        <source>Popular enclosure type to enhance bass for most speakers.</source>
        <translation>Type d&apos;enceinte répandu qui renforce le grave de la plupart des haut-parleurs.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="254"/>
        <source>Enclosure volume (Vb)</source>
        <translation>Volume de l&apos;enceinte (Vb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="277"/>
        <source>Enclosure filter resonance (Fb)</source>
        <translation>Fréquence d&apos;accord de l&apos;enceinte (Fb)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="301"/>
        <source>Enclosure quality loss factor (Ql)</source>
        <translation>Facteur de pertes de l&apos;enceinte (Ql)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="330"/>
        <location filename="../../src/ui/mainwindow.ui" line="559"/>
        <source>Number of ports</source>
        <translation>Nombre d&apos;évents</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="341"/>
        <location filename="../../src/ui/mainwindow.ui" line="570"/>
        <source>Port diameter</source>
        <translation>Diamètre de l&apos;évent</translation>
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
        <translation>Évent en fente</translation>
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
        <translation>Longueur de l&apos;évent</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="422"/>
        <source>Bandpass enclosure</source>
        <translation>Enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="423"/>
        <source>4th order filter</source>
        <translation>Filtre du 4e ordre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="424"/>
        <source>Enclosure for subwoofer, mostly used in 2:1, 5:1 and 7:1 systems.</source>
        <translation>Enceinte pour caisson de basses, surtout utilisée dans les systèmes 2.1, 5.1 et 7.1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="447"/>
        <source>Sealed enclosure volume</source>
        <translation>Volume de la chambre close</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="483"/>
        <source>Ported enclosure volume</source>
        <translation>Volume de la chambre bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="506"/>
        <source>Ported enclosure filter resonance</source>
        <translation>Fréquence d&apos;accord de la chambre bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="530"/>
        <source>Bandpass enclosure quality loss factor</source>
        <translation>Facteur de pertes de l&apos;enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="653"/>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="664"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="666"/>
        <source>Ported alignments</source>
        <translation>Alignements bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="681"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="685"/>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="692"/>
        <source>Exports</source>
        <translation>Exports</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="714"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="715"/>
        <source>Open a speaker project</source>
        <translation>Ouvrir un projet d&apos;enceinte</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="716"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="719"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="720"/>
        <source>Save the current project</source>
        <translation>Enregistrer le projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="721"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="724"/>
        <source>Save copy...</source>
        <translation>Enregistrer une copie...</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="725"/>
        <source>Save the current project in a copy</source>
        <translation>Enregistrer une copie du projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="726"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="729"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="730"/>
        <source>Print the current project</source>
        <translation>Imprimer le projet en cours</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="731"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="734"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="735"/>
        <source>Quit the application</source>
        <translation>Quitter l&apos;application</translation>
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
        <translation>À propos de Ventaro</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="740"/>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="743"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="744"/>
        <source>New speaker parameters</source>
        <translation>Saisir les paramètres d&apos;un nouveau haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="745"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="748"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="749"/>
        <source>Search a speaker</source>
        <translation>Rechercher un haut-parleur</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="752"/>
        <source>Optimize</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="753"/>
        <source>Optimize frequency response</source>
        <translation>Optimiser la réponse en fréquence</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="754"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="757"/>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="758"/>
        <source>Modify the current speaker</source>
        <translation>Modifier le haut-parleur actuel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="759"/>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="762"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="763"/>
        <source>Remove the current speaker</source>
        <translation>Supprimer le haut-parleur actuel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="766"/>
        <source>Bessel</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="767"/>
        <source>Linear phase and fast transient response alignment</source>
        <translation>Alignement à phase linéaire et réponse transitoire rapide</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="770"/>
        <source>Legendre</source>
        <translation>Legendre</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="771"/>
        <source>Extended bass response with minimum ripple</source>
        <translation>Grave étendu avec une ondulation minimale</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="774"/>
        <source>Hoge BB4</source>
        <translation>Hoge BB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="775"/>
        <source>Boom box butterworth 4th order alignment</source>
        <translation>Alignement Butterworth du 4e ordre de type «&#xa0;boom box&#xa0;» (BB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="778"/>
        <source>Bullock SBB4</source>
        <translation>Bullock SBB4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="779"/>
        <source>Super boom box butterworth 4th order alignment</source>
        <translation>Alignement Butterworth du 4e ordre de type «&#xa0;super boom box&#xa0;» (SBB4)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="782"/>
        <source>Zbinden M4</source>
        <translation>Zbinden M4</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="783"/>
        <source>Moderate alignment (infinite baffle)</source>
        <translation>Alignement modéré (baffle infini)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="786"/>
        <source>Bandpass alignment</source>
        <translation>Alignement passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="790"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="791"/>
        <source>Undo action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="792"/>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="796"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="797"/>
        <source>Redo action</source>
        <translation>Rétablir l&apos;action annulée</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="798"/>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="801"/>
        <source>3D OpenScad</source>
        <translation>Modèle 3D (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="804"/>
        <source>2D OpenScad</source>
        <translation>Plan de découpe 2D (OpenSCAD)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="807"/>
        <source>Curve Plot</source>
        <translation>Données de la courbe (Gnuplot)</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.ui" line="810"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location filename="../../src/db/speakerdatabase.cpp" line="49"/>
        <source>The loudspeaker database %1 is damaged (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 est endommagée (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/db/speakerdatabase.cpp" line="55"/>
        <source>The loudspeaker database %1 was refused (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 a été refusée (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/db/speakerdatabase.cpp" line="61"/>
        <source>The loudspeaker database %1 cannot be read (%2). It is left unchanged; changes to the database cannot be saved until it is repaired or removed.</source>
        <translation>La base de données des haut-parleurs %1 ne peut pas être lue (%2). Elle reste inchangée&#xa0;; les modifications de la base ne pourront pas être enregistrées tant qu&apos;elle n&apos;aura pas été réparée ou supprimée.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="86"/>
        <source>Zbinden alignment refused: it needs a driver Qts above 0.139, and this driver&apos;s Qts is %1.</source>
        <translation>Alignement de Zbinden refusé&#xa0;: il exige un haut-parleur dont le Qts dépasse 0,139, or le Qts de ce haut-parleur vaut %1.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="102"/>
        <source>Bandpass alignment refused: with this ripple and gain the driver Qts must be below %1, and this driver&apos;s Qts is %2.</source>
        <translation>Alignement passe-bande refusé&#xa0;: avec cette ondulation et ce gain, le Qts du haut-parleur doit être inférieur à %1, or le Qts de ce haut-parleur vaut %2.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="142"/>
        <source>Optimization refused: a sealed box reaches a total Q of 0.707 only with a driver Qts below 0.707, and this driver&apos;s Qts is %1.</source>
        <translation>Optimisation refusée&#xa0;: une enceinte close n&apos;atteint un Q total de 0,707 qu&apos;avec un haut-parleur dont le Qts est inférieur à 0,707, or le Qts de ce haut-parleur vaut %1.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="207"/>
        <source>Alignment refused: the driver&apos;s %1 is %2; it must be above 0.</source>
        <translation>Alignement refusé&#xa0;: le paramètre %1 du haut-parleur vaut %2&#xa0;; il doit être supérieur à 0.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="212"/>
        <source>Alignment refused: the number of drivers must be at least 1.</source>
        <translation>Alignement refusé&#xa0;: le nombre de haut-parleurs doit être d&apos;au moins 1.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="219"/>
        <source>Alignment refused: it gives no usable enclosure for a driver Qts of %1.</source>
        <translation>Alignement refusé&#xa0;: il ne donne aucune enceinte utilisable pour un haut-parleur dont le Qts vaut %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="173"/>
        <source>Recently opened</source>
        <translation>Ouverts récemment</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="208"/>
        <source>Sealed volume frequency response</source>
        <translation>Réponse en fréquence de l&apos;enceinte close</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="210"/>
        <source>Ported volume frequency response</source>
        <translation>Réponse en fréquence de l&apos;enceinte bass-reflex</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="212"/>
        <source>Bandpass volumes frequency response</source>
        <translation>Réponse en fréquence de l&apos;enceinte passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="631"/>
        <source>Project not saved</source>
        <translation>Projet non enregistré</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="632"/>
        <source>Current project has not been saved. Continue anyway?</source>
        <translation>Le projet en cours n&apos;a pas été enregistré. Continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="640"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="640"/>
        <source>Could not open project!</source>
        <translation>Impossible d&apos;ouvrir le projet&#xa0;!</translation>
    </message>
    <message>
        <location filename="../../src/ui/mainwindow.cpp" line="976"/>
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
        <location filename="../../src/ui/plot.cpp" line="29"/>
        <source>%1 dB at %2 Hz</source>
        <translation>%1 dB à %2 Hz</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="77"/>
        <source>Frequency [Hz]</source>
        <translation>Fréquence [Hz]</translation>
    </message>
    <message>
        <location filename="../../src/ui/plot.cpp" line="85"/>
        <source>Sound pressure [dB]</source>
        <translation>Pression acoustique [dB]</translation>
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
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/app/main.cpp" line="35"/>
        <source>Loudspeaker enclosure computation program.</source>
        <translation>Programme de calcul d&apos;enceintes acoustiques.</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="50"/>
        <source>applying Bessel alignment</source>
        <translation>application de l&apos;alignement de Bessel</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="59"/>
        <source>applying Legendre alignment</source>
        <translation>application de l&apos;alignement de Legendre</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="68"/>
        <source>applying Keele &amp; Hoge alignment</source>
        <translation>application de l&apos;alignement de Keele &amp; Hoge</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="77"/>
        <source>applying Bullock alignment</source>
        <translation>application de l&apos;alignement de Bullock</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="92"/>
        <source>applying Zbinden alignment</source>
        <translation>application de l&apos;alignement de Zbinden</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="112"/>
        <source>applying bandpass box alignment</source>
        <translation>application de l&apos;alignement passe-bande</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="133"/>
        <source>applying &apos;max flat&apos; alignment</source>
        <translation>application de l&apos;alignement «&#xa0;max flat&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../src/model/alignmentoptimizer.cpp" line="154"/>
        <source>optimizing sealed box</source>
        <translation>optimisation de l&apos;enceinte close</translation>
    </message>
</context>
<context>
    <name>ScadDialog</name>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="12"/>
        <source>Loudspeaker margin (mm)</source>
        <translation>Marge autour du haut-parleur (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="12"/>
        <source>Wood thick (mm)</source>
        <translation>Épaisseur du bois (mm)</translation>
    </message>
    <message>
        <location filename="../../src/ui/scaddialog.cpp" line="13"/>
        <source>Saw thick (mm)</source>
        <translation>Épaisseur du trait de scie (mm)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../src/app/main.cpp" line="39"/>
        <source>Project file to work on.</source>
        <translation>Fichier de projet à traiter.</translation>
    </message>
</context>
</TS>
