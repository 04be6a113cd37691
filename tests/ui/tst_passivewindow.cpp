#include "model/alignmentoptimizer.h"
#include "ui/mainwindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace {

// A 12-inch woofer with every parameter the analysis needs.
Speaker woofer()
{
    Speaker s = driver("Peerless (Tymphany)", "SLS-P830669", 24.9, 137.8, 0.41);
    s.setRe(5.5);
    s.setSd(0.0507);
    s.setQms(5.33);
    s.setQes(0.44);
    s.setPe(100);
    s.setLe(1.57);
    s.setXmax(9.5);
    s.setBl(12.5);
    return s;
}

} // namespace

// The passive-radiator tab, driven through its widgets.
class TestPassiveWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetSettingsAndSaveFile();
        writeDatabase({woofer()});
    }

    // A new volume and tuning size the added mass, each one undoable step; the tab shows
    // the tuning the radiators give and the radiators' resonance with that mass.
    void sizingIsUndoable()
    {
        MainWindow window;
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        QCOMPARE(tabs->count(), 4);
        tabs->setCurrentIndex(3);
        QCOMPARE(window.getDesign().tabIndex, 3);
        child<QDoubleSpinBox>(window, "passiveVolumeDoubleSpinBox")->setValue(60);
        child<QDoubleSpinBox>(window, "passiveResonanceDoubleSpinBox")->setValue(25);
        QUndoStack *stack = stackOf(window);
        QCOMPARE(stack->count(), 2);
        const PassiveRadiatorBox box = window.getDesign().passiveRadiatorBox;
        QVERIFY(std::fabs(box.tuning() / 25 - 1) < 1e-3);
        QCOMPARE(child<QDoubleSpinBox>(window, "passiveAddedMassDoubleSpinBox")->value(),
                 shown(child<QDoubleSpinBox>(window, "passiveAddedMassDoubleSpinBox"),
                       box.getRadiator().getAddedMass()));
        QCOMPARE(child<QLineEdit>(window, "passiveTuningLineEdit")->text(),
                 QLocale().toString(box.tuning(), 'f', 2));
        QCOMPARE(child<QLineEdit>(window, "passiveNotchLineEdit")->text(),
                 QLocale().toString(box.notch(), 'f', 2));
        stack->undo();
        QVERIFY(window.getDesign().passiveRadiatorBox.getRadiator().getAddedMass() !=
                box.getRadiator().getAddedMass());
        stack->redo();
        QCOMPARE(window.getDesign().passiveRadiatorBox.getRadiator().getAddedMass(),
                 box.getRadiator().getAddedMass());

        // Typing the mass sets the tuning it gives.
        child<QDoubleSpinBox>(window, "passiveAddedMassDoubleSpinBox")->setValue(200);
        const PassiveRadiatorBox heavier = window.getDesign().passiveRadiatorBox;
        QCOMPARE(heavier.getRadiator().getAddedMass(), 200.0);
        QVERIFY(std::fabs(heavier.getResFreq() - heavier.tuning()) <= 0.01);
        QVERIFY(heavier.tuning() < 25);
    }

    // Optimize on this tab sizes this box, in one step: the vented max-flat volume and
    // tuning, the added mass reaching it.
    void optimize()
    {
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(3);
        const Design before = window.getDesign();
        PassiveRadiatorBox expected = before.passiveRadiatorBox;
        QVERIFY(AlignmentOptimizer(before.speaker, expected, before.driverCount).optimize());
        QUndoStack *stack = stackOf(window);
        const int steps = stack->count();
        child<QAction>(window, "actionEditOptimize")->trigger();
        QCOMPARE(stack->count(), steps + 1);
        const Design after = window.getDesign();
        QCOMPARE(after.passiveRadiatorBox.getBoxVolume(), expected.getBoxVolume());
        QCOMPARE(after.passiveRadiatorBox.getResFreq(), expected.getResFreq());
        QCOMPARE(after.passiveRadiatorBox.getRadiator().getAddedMass(),
                 expected.getRadiator().getAddedMass());
        QCOMPARE(after.bandPassBox.getSealedVolume(), before.bandPassBox.getSealedVolume());
        QCOMPARE(child<QDoubleSpinBox>(window, "passiveVolumeDoubleSpinBox")->value(),
                 shown(child<QDoubleSpinBox>(window, "passiveVolumeDoubleSpinBox"),
                       expected.getBoxVolume()));
    }

    // The box to build: a typed inner dimension gives this box its net volume.
    void builder()
    {
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(3);
        const double sealed = window.getSealedBox().getVolume();
        auto *shape = child<QComboBox>(window, "passiveBuildShapeComboBox");
        emit shape->activated(shape->findText("Cube"));
        auto *depth = child<QDoubleSpinBox>(window, "passiveBuildInnerDepthSpinBox");
        depth->setValue(40);
        emit depth->editingFinished();
        // A 40 cm cube: 64 L, to the hundredth the volume is kept to.
        QVERIFY2(std::abs(window.getDesign().passiveRadiatorBox.getBoxVolume() - 64) <= 0.011,
                 qPrintable(QString::number(window.getDesign().passiveRadiatorBox.getBoxVolume())));
        QCOMPARE(window.getSealedBox().getVolume(), sealed);
    }

    // The graphs: the radiators' excursion instead of the port's air velocity.
    void graphs()
    {
        MainWindow window;
        auto *choice = child<QComboBox>(window, "passiveGraphComboBox");
        using Q = EnclosureAnalysis::Quantity;
        QVERIFY(choice->findData(int(Q::RadiatorExcursion)) >= 0);
        QCOMPARE(choice->findData(int(Q::PortVelocity)), -1);
        QCOMPARE(
            child<QComboBox>(window, "portedGraphComboBox")->findData(int(Q::RadiatorExcursion)),
            -1);
    }

    // A shipped radiator is one step; the warnings follow the design.
    void pickAndWarn()
    {
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(VENTARO_RUN_DIR)));
        MainWindow window;
        QDir::setCurrent(here);
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(3);
        auto *pick = child<QComboBox>(window, "passiveRadiatorComboBox");
        QCOMPARE(pick->count(), 5); // "As typed" and the four shipped radiators
        const int index = pick->findText("Purifi PTT8.0PR-NA2-01");
        QVERIFY(index > 0);
        child<QDoubleSpinBox>(window, "passiveVolumeDoubleSpinBox")->setValue(60);
        child<QDoubleSpinBox>(window, "passiveResonanceDoubleSpinBox")->setValue(22);
        QUndoStack *stack = stackOf(window);
        const int before = stack->count();
        pick->setCurrentIndex(index);
        emit pick->activated(index);
        QCOMPARE(stack->count(), before + 1);
        const PassiveRadiator radiator = window.getDesign().passiveRadiatorBox.getRadiator();
        QCOMPARE(radiator.getSd(), 0.02351);
        QCOMPARE(radiator.getMms(), 132.0);
        QVERIFY(std::fabs(window.getDesign().passiveRadiatorBox.tuning() / 22 - 1) < 1e-3);
        stack->undo();
        QCOMPARE(window.getDesign().passiveRadiatorBox.getRadiator().getSd(), 0.0133);

        // A tuning the bare radiators are too heavy for: a negative mass, said on the tab.
        auto *warning = child<QLabel>(window, "passiveWarningLabel");
        child<QDoubleSpinBox>(window, "passiveResonanceDoubleSpinBox")->setValue(80);
        QVERIFY(window.getDesign().passiveRadiatorBox.getRadiator().getAddedMass() < 0);
        QVERIFY(!warning->isHidden());
        QVERIFY(warning->text().contains("negative"));
        child<QDoubleSpinBox>(window, "passiveResonanceDoubleSpinBox")->setValue(18);
        QVERIFY(window.getDesign().passiveRadiatorBox.getRadiator().getAddedMass() > 0);
        QVERIFY(!warning->text().contains("negative"));
    }
};

VENTARO_TEST_MAIN(TestPassiveWindow)
#include "tst_passivewindow.moc"
