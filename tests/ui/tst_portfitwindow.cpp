/*
 * Qt tests for the main window's port fitting and port velocity settings on the two vented tabs.
 * The helpers build a woofer with every parameter set, print a vented chamber's port state as one
 * string so snapshots can be compared, and find widgets by tab prefix. Before each test, init
 * calls resetSettingsAndSaveFile and writeDatabase with that woofer. The fit test runs four rows
 * (ported and band-pass, each by button and by menu action) and checks undo stack counts, port
 * length against the box's cube edge, and undo and redo round trips. The limit test checks that
 * both tabs show one design value and that each edit is one undo step.
 */
#include "model/bandpassbox.h"
#include "model/portedbox.h"
#include "ui/mainwindow.h"
#include "windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace {

// A 12-inch woofer with every parameter the port velocity needs.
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

// Every stored value of a vented chamber's port, and the chamber, as text.
QString portOf(const PortedBox &box)
{
    // Any change to a stored port value changes this string, so equal strings mean the port is
    // unchanged. The keep-diameter flag comes last so a suffix check on "k" can read it.
    return QStringLiteral("%1 L %2 Hz n%3 d%4 l%5 w%6 s%7 e%8 k%9")
        .arg(box.getBoxVolume())
        .arg(box.getResFreq())
        .arg(box.getPortNumber())
        .arg(box.getPortDiam())
        .arg(box.getPortLen())
        .arg(box.getSlotWidth())
        .arg(box.getSlotActivated())
        .arg(box.getEndCorrection())
        .arg(box.getKeepDiam());
}

QString portOf(const MainWindow &w, int tab)
{
    // Tab 1 reads the ported box; any other tab reads the band-pass box's vented chamber.
    return tab == 1 ? portOf(w.getPortedBox()) : portOf(w.getBandPassBox().getPortedChamber());
}

const char *prefix(int tab)
{
    return tab == 1 ? "ported" : "bandPass";
}

template <typename T>
T *tabChild(const MainWindow &w, int tab, const char *name)
{
    // Widget names are the tab prefix plus a suffix; for example, tab 2 with "FitPortButton" gives
    // "bandPassFitPortButton".
    return child<T>(w, qPrintable(QLatin1String(prefix(tab)) + QLatin1String(name)));
}

} // namespace

class TestPortFitWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetSettingsAndSaveFile();
        writeDatabase({woofer()});
    }

    // Each row gives the tab index, the object names of its volume and tuning spin boxes, and
    // whether Fit port is triggered from the Edit menu instead of the tab's button.
    void fitPortIsOneUndoStep_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("tuning");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("ported") << 1 << "portedVolumeDoubleSpinBox"
                                << "portedResonanceDoubleSpinBox" << false;
        QTest::newRow("bandpass") << 2 << "bandPassPortedVolumeDoubleSpinBox"
                                  << "bandPassPortedResonanceDoubleSpinBox" << false;
        QTest::newRow("ported, Edit menu") << 1 << "portedVolumeDoubleSpinBox"
                                           << "portedResonanceDoubleSpinBox" << true;
        QTest::newRow("bandpass, Edit menu") << 2 << "bandPassPortedVolumeDoubleSpinBox"
                                             << "bandPassPortedResonanceDoubleSpinBox" << true;
    }

    // A port longer than the box is met with the offer of one that fits; Fit port gives
    // it in one step, which undo takes back to the port exactly as it was.
    void fitPortIsOneUndoStep()
    {
        QFETCH(int, tab);
        QFETCH(QString, volume);
        QFETCH(QString, tuning);
        QFETCH(bool, fromMenu);
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        child<QDoubleSpinBox>(window, qPrintable(volume))->setValue(60);
        child<QDoubleSpinBox>(window, qPrintable(tuning))->setValue(25);
        QUndoStack *stack = stackOf(window);
        // Each of the two spin box edits pushes one command.
        QCOMPARE(stack->count(), 2);
        // The volume is in litres, so 60 L is 60000 cm³, and a cube of that volume has an edge of
        // about 39.1.
        const double edge = std::cbrt(60.0 * 1000);
        const auto length = [&] {
            return tab == 1 ? window.getPortedBox().getEffectivePortLen()
                            : window.getBandPassBox().getEffectivePortLen();
        };
        // At 60 L tuned to 25 Hz the port is longer than that edge, which makes the window offer a
        // fit.
        QVERIFY(length() > edge);
        // The offer follows the port's warning on its line.
        auto *offer = tabChild<QWidget>(window, tab, "PortWarning");
        auto *offerText = tabChild<QLabel>(window, tab, "PortWarningLabel");
        auto *fit = tabChild<QPushButton>(window, tab, "FitPortButton");
        QVERIFY(!offer->isHidden());
        QVERIFY2(offerText->text().contains("A port that can be built"),
                 qPrintable(offerText->text()));
        QVERIFY(fit->isEnabled());
        // This snapshot is what undo must restore exactly.
        const QString before = portOf(window, tab);

        auto *action = child<QAction>(window, "actionFitPort");
        QVERIFY(action->isEnabled());
        if (fromMenu)
            action->trigger();
        else
            fit->click();
        // Fitting pushes exactly one command, whichever control starts it.
        QCOMPARE(stack->count(), 3);
        QCOMPARE(stack->undoText(), QString("Fit port"));
        QVERIFY(length() <= edge);
        QVERIFY(length() > 0);
        // The fitted port has its keep-diameter flag set.
        QVERIFY(portOf(window, tab).endsWith("k1"));
        QVERIFY(offer->isHidden());
        QVERIFY(!fit->isEnabled());
        QCOMPARE(tabOutOfStep(window, tab), QString());
        const QString fitted = portOf(window, tab);

        window.onUndo();
        // The snapshot match shows that undo restores every stored port value, not just the
        // length.
        QCOMPARE(portOf(window, tab), before);
        QVERIFY(!offer->isHidden());
        QCOMPARE(tabOutOfStep(window, tab), QString());
        window.onRedo();
        // Redo must give back the same fitted port, not a newly computed one.
        QCOMPARE(portOf(window, tab), fitted);
        QCOMPARE(stack->count(), 3);

        // Nothing more to fit: the menu's Fit port adds no step; on the sealed tab it is off.
        action->trigger();
        QCOMPARE(stack->count(), 3);
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(0);
        QVERIFY(!action->isEnabled());
    }

    // The limit and the choice are the design's, shown alike on both vented tabs, and each
    // edit is one undo step.
    void limitsAreUndoable()
    {
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        QUndoStack *stack = stackOf(window);
        auto *limit = child<QDoubleSpinBox>(window, "portedPortVelocityLimitSpinBox");
        auto *other = child<QDoubleSpinBox>(window, "bandPassPortVelocityLimitSpinBox");
        auto *limitsPower = child<QCheckBox>(window, "portedLimitPowerCheckBox");
        QCOMPARE(limit->value(), 17.0);
        QVERIFY(!limitsPower->isChecked());

        limit->setValue(10);
        // A fresh window starts with an empty stack, and switching tabs pushes no command, so the
        // limit edit is the first step.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(window.getDesign().portVelocityLimit, 10.0);
        // The band-pass spin box follows the shared design value.
        QCOMPARE(other->value(), 10.0);
        limitsPower->click();
        QCOMPARE(stack->count(), 2);
        QVERIFY(window.getDesign().limitPowerByPortVelocity);
        QVERIFY(child<QCheckBox>(window, "bandPassLimitPowerCheckBox")->isChecked());
        QVERIFY(!window.isSaved());

        window.onUndo();
        QVERIFY(!window.getDesign().limitPowerByPortVelocity);
        QVERIFY(!limitsPower->isChecked());
        window.onUndo();
        QCOMPARE(window.getDesign().portVelocityLimit, 17.0);
        QCOMPARE(limit->value(), 17.0);
        QCOMPARE(other->value(), 17.0);
        // QUndoStack::count includes undone commands, which stay available for redo, so the count
        // is still 2.
        QCOMPARE(stack->count(), 2);
    }
};

VENTARO_TEST_MAIN(TestPortFitWindow)
#include "tst_portfitwindow.moc"
