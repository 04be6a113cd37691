/*
 * Drives a MainWindow inside the test process and checks its undo history: each edit, typed
 * number, check box, combo box, slot button, driver or vendor change and alignment must push the
 * expected commands onto the window's QUndoStack, and undo and redo must restore the design values
 * and the widgets alike. boxValue() reads a value back from the design while setWidgetValue() sets
 * it through the widget, so each test acts as a user would but checks the model. init() resets
 * settings and rewrites the three-driver database before every test function. After most steps
 * tabOutOfStep() must return an empty string for the tab concerned.
 */
#include "db/speakerdatabase.h"
#include "model/bandpassbox.h"
#include "model/enclosureresponse.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "project/projectfile.h"
#include "ui/commands.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace {

// Alpha / A10 (Fs 30 Hz, Vas 50 L, Qts 0.4) is the first driver, so the window starts
// with it.
void writeTestDatabase()
{
    // The second Alpha driver and the Zeta driver serve the model and vendor commands; Zeta has
    // one model here, Z1.
    writeDatabase({driver("Alpha", "A10", 30, 50, 0.4), driver("Alpha", "B20", 25, 80, 0.35),
                   driver("Zeta", "Z1", 40, 30, 0.5)});
}

// The value an edit changes, read back from the window's box.
double boxValue(const MainWindow &w, const QString &widget)
{
    // Each widget name maps to one getter of the sealed, ported or bandpass box; whole numbers
    // such as the port count come back as double, so every row of edit_data compares one type.
    const PortedBox &p = w.getPortedBox();
    const BandPassBox &b = w.getBandPassBox();
    if (widget == "sealedVolumeDoubleSpinBox")
        return w.getSealedBox().getVolume();
    if (widget == "portedVolumeDoubleSpinBox")
        return p.getBoxVolume();
    if (widget == "portedResonanceDoubleSpinBox")
        return p.getResFreq();
    if (widget == "portedQualityLossFactorSpinBox")
        return p.getQl();
    if (widget == "portedPortsNumberSpinBox")
        return p.getPortNumber();
    if (widget == "portedPortDiameterDoubleSpinBox")
        return p.getPortDiam();
    if (widget == "portedPortSlotWidthDoubleSpinBox")
        return p.getSlotWidth();
    if (widget == "bandPassSealedVolumeDoubleSpinBox")
        return b.getSealedVolume();
    if (widget == "bandPassPortedVolumeDoubleSpinBox")
        return b.getPortedVolume();
    if (widget == "bandPassPortedResonanceDoubleSpinBox")
        return b.getPortedResFreq();
    if (widget == "bandPassQualityLossFactorSpinBox")
        return b.getQl();
    if (widget == "bandPassPortsNumberSpinBox")
        return b.getPortNumber();
    if (widget == "bandPassPortDiameterDoubleSpinBox")
        return b.getPortDiam();
    if (widget == "bandpassPortSlotWidthDoubleSpinBox")
        return b.getSlotWidth();
    // qFatal ends the process, so a misspelled widget name in a data row stops the run at once
    // instead of comparing some other value; the return after it is never reached.
    qFatal("unknown widget");
    return 0;
}

void setWidgetValue(const MainWindow &w, const QString &widget, double value)
{
    // A QDoubleSpinBox is looked for first; any other name must be a QSpinBox, which receives
    // int(value), so 3.0 becomes 3 and a fraction is cut off, 2.9 giving 2.
    if (auto *d = w.findChild<QDoubleSpinBox *>(widget))
        d->setValue(value);
    else
        child<QSpinBox>(w, qPrintable(widget))->setValue(int(value));
}

} // namespace

// Every test function builds its own MainWindow, so no history or box value carries over from one
// test to the next.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function, so each window is built from freshly reset
    // settings and the same three drivers.
    void init()
    {
        resetSettingsAndSaveFile();
        writeTestDatabase();
    }

    // Each edit is one command; undo and redo apply the old and new value the same way
    // and leave the widgets and the curve showing the box, without further commands.
    void edit_data()
    {
        // The tab column is the page the field sits on, 0 sealed, 1 ported, 2 bandpass; stored is
        // what the box keeps, two decimals, so 12.345 is kept as 12.34 and 15.555 as 15.55.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");

        QTest::newRow("sealed volume") << 0 << "sealedVolumeDoubleSpinBox" << 30.0 << 30.0;
        QTest::newRow("sealed volume, third decimal")
            << 0 << "sealedVolumeDoubleSpinBox" << 12.345 << 12.34;
        QTest::newRow("ported volume") << 1 << "portedVolumeDoubleSpinBox" << 40.0 << 40.0;
        QTest::newRow("ported tuning") << 1 << "portedResonanceDoubleSpinBox" << 35.5 << 35.5;
        QTest::newRow("ported Ql") << 1 << "portedQualityLossFactorSpinBox" << 12.0 << 12.0;
        QTest::newRow("ported ports") << 1 << "portedPortsNumberSpinBox" << 3.0 << 3.0;
        QTest::newRow("ported port diameter")
            << 1 << "portedPortDiameterDoubleSpinBox" << 6.3 << 6.3;
        QTest::newRow("ported slot width") << 1 << "portedPortSlotWidthDoubleSpinBox" << 4.5 << 4.5;
        QTest::newRow("bandpass sealed volume")
            << 2 << "bandPassSealedVolumeDoubleSpinBox" << 20.0 << 20.0;
        QTest::newRow("bandpass ported volume")
            << 2 << "bandPassPortedVolumeDoubleSpinBox" << 15.555 << 15.55;
        QTest::newRow("bandpass tuning")
            << 2 << "bandPassPortedResonanceDoubleSpinBox" << 55.0 << 55.0;
        QTest::newRow("bandpass Ql") << 2 << "bandPassQualityLossFactorSpinBox" << 80.0 << 80.0;
        QTest::newRow("bandpass ports") << 2 << "bandPassPortsNumberSpinBox" << 2.0 << 2.0;
        QTest::newRow("bandpass port diameter")
            << 2 << "bandPassPortDiameterDoubleSpinBox" << 9.5 << 9.5;
        QTest::newRow("bandpass slot width")
            << 2 << "bandpassPortSlotWidthDoubleSpinBox" << 3.25 << 3.25;
    }

    void edit()
    {
        QFETCH(int, tab);
        QFETCH(QString, widget);
        QFETCH(double, value);
        QFETCH(double, stored);

        MainWindow window;
        // The tab is switched before the stack is read, and the count is still 0, so a tab change
        // alone is no step.
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        QUndoStack *stack = stackOf(window);
        QCOMPARE(stack->count(), 0);
        // before comes from the design, not the widget, so the undo check below proves the model
        // went back.
        const double before = boxValue(window, widget);
        QCOMPARE(tabOutOfStep(window, tab), QString());

        setWidgetValue(window, widget, value);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(boxValue(window, widget), stored);
        QCOMPARE(tabOutOfStep(window, tab), QString());
        // After one edit only Undo is enabled; after the undo below the two actions swap.
        QVERIFY(child<QAction>(window, "actionUndo")->isEnabled());
        QVERIFY(!child<QAction>(window, "actionRedo")->isEnabled());

        child<QAction>(window, "actionUndo")->trigger();
        // Undo moves the index back and keeps the command, so the count stays 1 while the index
        // drops to 0.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->index(), 0);
        QCOMPARE(boxValue(window, widget), before);
        QCOMPARE(tabOutOfStep(window, tab), QString());
        // Coming back to the starting value by undo still leaves the window unsaved.
        QVERIFY(!window.isSaved());
        QVERIFY(!child<QAction>(window, "actionUndo")->isEnabled());
        QVERIFY(child<QAction>(window, "actionRedo")->isEnabled());

        child<QAction>(window, "actionRedo")->trigger();
        QCOMPARE(stack->count(), 1);
        // Redo brings back the stored value, not the one asked for, e.g. 12.34 for the row that
        // set 12.345.
        QCOMPARE(stack->index(), 1);
        QCOMPARE(boxValue(window, widget), stored);
        QCOMPARE(tabOutOfStep(window, tab), QString());

        // Nothing left to redo: the action does nothing.
        window.onRedo();
        QCOMPARE(stack->index(), 1);
    }

    // A changed volume re-sizes the port; undo brings back the old volume with the port as
    // it was: sized for it, or with the diameter the user typed.
    void portResizedByVolume()
    {
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        setWidgetValue(window, "portedVolumeDoubleSpinBox", 20);
        setWidgetValue(window, "portedResonanceDoubleSpinBox", 40);
        setWidgetValue(window, "portedVolumeDoubleSpinBox", 30);
        // Three steps: volume 20, tuning 40, volume 30. One undo takes back only the last, leaving
        // volume 20 tuned to 40.
        QCOMPARE(stackOf(window)->count(), 3);
        window.onUndo();
        // The expected port is built apart from the window: a fresh box with volume 20 and tuning
        // 40, sized with 0.02, the value for one driver, so the comparison does not depend on what
        // the window held before.
        PortedBox expected(1, 20, 40);
        expected.updatePortDiam(0.02, 5);
        QCOMPARE(window.getPortedBox().getBoxVolume(), 20.0);
        QCOMPARE(window.getPortedBox().getPortDiam(), expected.getPortDiam());
        QCOMPARE(window.getPortedBox().getPortLen(), expected.getPortLen());
        QCOMPARE(tabOutOfStep(window, 1), QString());

        // The typed diameter 9 is a step of its own and keeps the diameter, so the following
        // volume change only alters the length; the length is read between the two to check the
        // undo against.
        setWidgetValue(window, "portedPortDiameterDoubleSpinBox", 9);
        const double length = window.getPortedBox().getPortLen();
        setWidgetValue(window, "portedVolumeDoubleSpinBox", 30);
        QCOMPARE(window.getPortedBox().getPortDiam(), 9.0);
        window.onUndo();
        QCOMPARE(window.getPortedBox().getBoxVolume(), 20.0);
        QCOMPARE(window.getPortedBox().getPortDiam(), 9.0);
        // Undoing the volume brings back the length as it was after the typed diameter, not one
        // sized for the old volume.
        QCOMPARE(window.getPortedBox().getPortLen(), length);
        QCOMPARE(tabOutOfStep(window, 1), QString());
    }

    // Typing a diameter keeps it: the box beside it is checked in the same step, and the
    // next volume, tuning or port count gives the port a new length only. Undo of the
    // typed diameter takes the choice back too.
    void keepDiameter_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("keep");
        QTest::addColumn<QString>("volume");
        QTest::newRow("ported") << 1 << "portedPortDiameterDoubleSpinBox"
                                << "portedKeepDiameterCheckBox"
                                << "portedVolumeDoubleSpinBox";
        QTest::newRow("bandpass") << 2 << "bandPassPortDiameterDoubleSpinBox"
                                  << "bandPassKeepDiameterCheckBox"
                                  << "bandPassPortedVolumeDoubleSpinBox";
    }

    void keepDiameter()
    {
        QFETCH(int, tab);
        QFETCH(QString, diameter);
        QFETCH(QString, keep);
        QFETCH(QString, volume);
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        auto *kept = child<QCheckBox>(window, qPrintable(keep));
        QVERIFY(!kept->isChecked());
        // sized is the diameter the window computed itself before anything was typed.
        const double sized = boxValue(window, diameter);

        // Setting the diameter checks the keep box inside the same command: one step, box checked.
        setWidgetValue(window, diameter, 8);
        QCOMPARE(stackOf(window)->count(), 1);
        QVERIFY(kept->isChecked());
        setWidgetValue(window, volume, 30);
        QCOMPARE(boxValue(window, diameter), 8.0);
        QCOMPARE(tabOutOfStep(window, tab), QString());

        // Two undos take back the volume and then the typed diameter; the second also unchecks the
        // box and restores the computed diameter.
        window.onUndo();
        window.onUndo();
        QVERIFY(!kept->isChecked());
        QCOMPARE(boxValue(window, diameter), sized);
        QCOMPARE(tabOutOfStep(window, tab), QString());

        // Checked by hand, the sized diameter stays through a new volume.
        kept->click();
        // The hand click pushes its own step, named after the box type, e.g. "Change ported kept
        // diameter" on tab 1.
        QCOMPARE(stackOf(window)->undoText(),
                 QString("Change %1 kept diameter").arg(tab == 1 ? "ported" : "bandpass"));
        setWidgetValue(window, volume, 30);
        QCOMPARE(boxValue(window, diameter), sized);
        QCOMPARE(tabOutOfStep(window, tab), QString());
    }

    // The port's ends: a choice that gives the port its length again, one undo step; the
    // pipe resonance beside the length follows it.
    void portEnds_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("ends");
        QTest::addColumn<QString>("resonance");
        QTest::newRow("ported") << 1 << "portedPortEndComboBox"
                                << "portedPipeResonanceLineEdit";
        QTest::newRow("bandpass") << 2 << "bandPassPortEndComboBox"
                                  << "bandPassPipeResonanceLineEdit";
    }

    void portEnds()
    {
        QFETCH(int, tab);
        QFETCH(QString, ends);
        QFETCH(QString, resonance);
        MainWindow window;
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        tabs->setCurrentIndex(tab);
        // The window is shown and exposed so the combo box can take the focus and the key press.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto port = [&]() -> PortedBox {
            return tab == 1 ? window.getPortedBox() : window.getBandPassBox().getPortedChamber();
        };
        const PortedBox before = port();
        auto *list = child<QComboBox>(window, qPrintable(ends));
        QCOMPARE(list->count(), 3);
        // The list starts at end correction 0.732; Key_Up moves to the entry above, whose value is
        // 0.85.
        QCOMPARE(list->currentData().toDouble(), 0.732);

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up); // both flanged
        QCOMPARE(port().getEndCorrection(), 0.85);
        QCOMPARE(stackOf(window)->count(), 1);
        QCOMPARE(stackOf(window)->undoText(),
                 QString("Change %1 port end correction").arg(tab == 1 ? "ported" : "bandpass"));
        // The acoustic length L + k·d is the same, so the port is 0.118·d shorter, to the
        // hundredth it is kept at.
        QVERIFY(std::abs(port().getPortLen() -
                         (before.getPortLen() - 0.118 * before.getPortDiam())) <= 0.011);
        // The diameter stays; with k going from 0.732 to 0.85, a port of diameter 5 comes out
        // 0.118 × 5 = 0.59 shorter, and the 0.011 tolerance above covers both lengths being
        // rounded to hundredths.
        QCOMPARE(port().getPortDiam(), before.getPortDiam());
        QCOMPARE(tabOutOfStep(window, tab), QString());
        // Half a wavelength, c about 343.5 m/s, over the acoustic length in metres.
        const double acoustic = (port().getEffectivePortLen() + 0.85 * port().getPortDiam()) / 100;
        // Worked figure: an acoustic length of 0.5 m gives 343.5 / (2 × 0.5) = 343.5 Hz; the shown
        // text is parsed and must lie within 1 Hz of the value for the new length, so the field
        // follows the change.
        const QString shownResonance = child<QLineEdit>(window, qPrintable(resonance))->text();
        QVERIFY2(std::abs(shownResonance.toDouble() - 343.5 / (2 * acoustic)) <= 1,
                 qPrintable(shownResonance));

        window.onUndo();
        // Undo restores the end correction and the exact old length, not a length computed again
        // from it.
        QCOMPARE(port().getEndCorrection(), 0.732);
        QCOMPARE(port().getPortLen(), before.getPortLen());
        QCOMPARE(tabOutOfStep(window, tab), QString());
    }

    // A port diameter fills in a missing slot width in the ported box only.
    void slotWidthFromDiameter()
    {
        MainWindow window;
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        tabs->setCurrentIndex(1);
        // The first start sized the ports; start from boxes without a slot width.
        setWidgetValue(window, "portedPortSlotWidthDoubleSpinBox", 0);
        QCOMPARE(window.getPortedBox().getSlotWidth(), 0.0);
        // With the ported slot width at 0, a diameter of 5 must fill in a width of 4.43; the same
        // steps on the bandpass tab below must leave its width at 0.
        setWidgetValue(window, "portedPortDiameterDoubleSpinBox", 5);
        QCOMPARE(window.getPortedBox().getSlotWidth(), 4.43);
        tabs->setCurrentIndex(2);
        setWidgetValue(window, "bandpassPortSlotWidthDoubleSpinBox", 0);
        QCOMPARE(window.getBandPassBox().getSlotWidth(), 0.0);
        setWidgetValue(window, "bandPassPortDiameterDoubleSpinBox", 5);
        QCOMPARE(window.getBandPassBox().getPortDiam(), 5.0);
        // The bandpass diameter is taken as set while its slot width stays 0.
        QCOMPARE(window.getBandPassBox().getSlotWidth(), 0.0);
    }

    void slotButton_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("width");
        QTest::newRow("ported") << 1 << "portedPortSlotWidthButton"
                                << "portedPortSlotWidthDoubleSpinBox";
        QTest::newRow("bandpass") << 2 << "bandpassPortSlotWidthButton"
                                  << "bandpassPortSlotWidthDoubleSpinBox";
    }

    void slotButton()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(QString, width);
        MainWindow window;
        // Shown and exposed so the mouse click reaches the button.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        auto *slotButton = child<QPushButton>(window, qPrintable(button));
        auto *widthSpin = child<QDoubleSpinBox>(window, qPrintable(width));
        const auto slotOn = [&] {
            return tab == 1 ? window.getPortedBox().getSlotActivated()
                            : window.getBandPassBox().getSlotActivated();
        };

        // One click is one step that switches the slot on, checks the button and enables the width
        // field; undo must turn all three back while the command stays on the stack.
        QTest::mouseClick(slotButton, Qt::LeftButton);
        QCOMPARE(stackOf(window)->count(), 1);
        QVERIFY(slotOn());
        QVERIFY(slotButton->isChecked());
        QVERIFY(widthSpin->isEnabled());
        QCOMPARE(tabOutOfStep(window, tab), QString());

        window.onUndo();
        QVERIFY(!slotOn());
        QVERIFY(!slotButton->isChecked());
        QVERIFY(!widthSpin->isEnabled());
        QCOMPARE(stackOf(window)->count(), 1);
        QCOMPARE(tabOutOfStep(window, tab), QString());
    }

    void driverCount()
    {
        MainWindow window;
        auto *spin = child<QSpinBox>(window, "numberSpinBox");
        QUndoStack *stack = stackOf(window);

        // The window starts with one driver, so setting 1 changes nothing and pushes no command.
        spin->setValue(1);
        QCOMPARE(stack->count(), 0);
        spin->setValue(2);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(window.getDriverCount(), 2);
        // The driver count belongs to every box, so all three tabs are checked, not only the one
        // on screen.
        for (int tab = 0; tab < 3; ++tab)
            QCOMPARE(tabOutOfStep(window, tab), QString());

        window.onUndo();
        QCOMPARE(window.getDriverCount(), 1);
        QCOMPARE(spin->value(), 1);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->index(), 0);
        for (int tab = 0; tab < 3; ++tab)
            QCOMPARE(tabOutOfStep(window, tab), QString());

        window.onRedo();
        QCOMPARE(window.getDriverCount(), 2);
        QCOMPARE(spin->value(), 2);
        QCOMPARE(stack->count(), 1);
    }

    // Typing is one step: the values the spin box accepts on the way merge into one field
    // command, named after its field, and the refresh after each must not disturb the text
    // being typed. Return reports the same value once more, which is no step at all.
    void typing_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("step");
        // The step column is the command text the stack must report; the Undo action shows it
        // after "Undo ", and after the undo the Redo action after "Redo ".
        QTest::newRow("sealed volume") << 0 << "sealedVolumeDoubleSpinBox"
                                       << "25.5" << 25.5 << "Change sealed volume";
        QTest::newRow("third decimal cut") << 0 << "sealedVolumeDoubleSpinBox"
                                           << "12.345" << 12.34 << "Change sealed volume";
        QTest::newRow("ported tuning") << 1 << "portedResonanceDoubleSpinBox"
                                       << "42.75" << 42.75 << "Change ported tuning frequency";
        QTest::newRow("bandpass ported volume")
            << 2 << "bandPassPortedVolumeDoubleSpinBox"
            << "16.5" << 16.5 << "Change bandpass ported volume";
        // Typed key by key, "8.2" passes through the value 8 before 8.2, and both must end up in
        // one command.
        QTest::newRow("typed 8.2") << 0 << "sealedVolumeDoubleSpinBox"
                                   << "8.2" << 8.2 << "Change sealed volume";
    }

    void typing()
    {
        QFETCH(int, tab);
        QFETCH(QString, widget);
        QFETCH(QString, keys);
        QFETCH(double, stored);
        QFETCH(QString, step);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        auto *spin = child<QDoubleSpinBox>(window, qPrintable(widget));
        const double before = boxValue(window, widget);
        spin->setFocus();
        spin->selectAll();
        // keyClicks types one character at a time, so the box reports several values on the way,
        // e.g. 2, 25 and 25.5 for "25.5"; the count of 1 below shows they merged.
        QTest::keyClicks(spin, keys);
        QCOMPARE(boxValue(window, widget), stored);
        QCOMPARE(stackOf(window)->count(), 1);
        QCOMPARE(stackOf(window)->undoText(), step);
        QCOMPARE(child<QAction>(window, "actionUndo")->text(), "Undo " + step);
        QCOMPARE(tabOutOfStep(window, tab), QString());
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(stackOf(window)->count(), 1);
        QCOMPARE(tabOutOfStep(window, tab), QString());
        window.onUndo();
        QCOMPARE(boxValue(window, widget), before);
        QCOMPARE(tabOutOfStep(window, tab), QString());
        // With nothing left to undo the action's text is plain "Undo", and Redo now names the
        // step.
        QCOMPARE(child<QAction>(window, "actionUndo")->text(), QString("Undo"));
        QCOMPARE(child<QAction>(window, "actionRedo")->text(), "Redo " + step);
    }

    // Consecutive edits of one field are one step; an edit of another field, or one that
    // comes back to the value the step began with, ends it.
    void fieldSteps()
    {
        MainWindow window;
        QUndoStack *stack = stackOf(window);
        auto *volume = child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox");
        const double before = window.getSealedBox().getVolume();
        // Two values on the same field merge into one command; going back to the value the step
        // began with removes that command, so the count drops from 1 to 0 and the volume is the
        // starting one.
        volume->setValue(before + 10);
        volume->setValue(before + 20);
        QCOMPARE(stack->count(), 1);
        volume->setValue(before);
        QCOMPARE(stack->count(), 0);
        QCOMPARE(window.getSealedBox().getVolume(), before);

        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        const double tuning = window.getPortedBox().getResFreq();
        child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->setValue(55);
        // The tuning edit ends the volume step, so volume 55, tuning 33 and volume 60 are three
        // commands; two undos take back volume 60 and tuning 33, leaving volume 55 and the
        // original tuning.
        child<QDoubleSpinBox>(window, "portedResonanceDoubleSpinBox")->setValue(33);
        child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->setValue(60);
        QCOMPARE(stack->count(), 3);
        window.onUndo();
        window.onUndo();
        QCOMPARE(window.getPortedBox().getResFreq(), tuning);
        QCOMPARE(window.getPortedBox().getBoxVolume(), 55.0);
    }

    // One history for the whole design: a tab switch keeps it, and a step taken back or
    // again brings forward the tab it was made on. The driver count and the input power
    // belong to every tab and leave the tab on screen as it is.
    void historySpansTabs()
    {
        MainWindow window;
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        auto *count = child<QSpinBox>(window, "numberSpinBox");
        auto *power = child<QDoubleSpinBox>(window, "inputPowerDoubleSpinBox");
        QUndoStack *stack = stackOf(window);
        const double sealed = window.getSealedBox().getVolume();
        const double ported = window.getPortedBox().getBoxVolume();
        const double bandPass = window.getBandPassBox().getSealedVolume();
        const double watts = window.getDesign().inputPower;

        // Five steps: sealed 25 on tab 0, ported 60 on tab 1, driver count 2 on tab 1, bandpass 33
        // on tab 2, input power 5 on tab 2; the tab then returns to 0.
        setWidgetValue(window, "sealedVolumeDoubleSpinBox", 25);
        tabs->setCurrentIndex(1);
        setWidgetValue(window, "portedVolumeDoubleSpinBox", 60);
        count->setValue(2);
        tabs->setCurrentIndex(2);
        setWidgetValue(window, "bandPassSealedVolumeDoubleSpinBox", 33);
        power->setValue(5);
        tabs->setCurrentIndex(0);
        QCOMPARE(stack->count(), 5);
        QVERIFY(child<QAction>(window, "actionUndo")->isEnabled());

        const auto state = [&] {
            return QList<double>{double(tabs->currentIndex()),
                                 window.getSealedBox().getVolume(),
                                 window.getPortedBox().getBoxVolume(),
                                 double(window.getDriverCount()),
                                 window.getBandPassBox().getSealedVolume(),
                                 window.getDesign().inputPower};
        };
        // After each undo: the tab on screen and the design.
        const QList<QList<double>> undone = {{0, 25, 60, 2, 33, watts},
                                             {2, 25, 60, 2, bandPass, watts},
                                             {2, 25, 60, 1, bandPass, watts},
                                             {1, 25, ported, 1, bandPass, watts},
                                             {0, sealed, ported, 1, bandPass, watts}};
        // Trace: undoing the power leaves tab 0 on screen, the bandpass volume brings tab 2, the
        // driver count leaves it at 2, the ported volume brings tab 1 and the sealed volume tab 0.
        for (const QList<double> &expected : undone) {
            window.onUndo();
            QCOMPARE(state(), expected);
            // The window's own tab index must agree with the tab widget after each undo.
            QCOMPARE(window.getCurrentTabIndex(), tabs->currentIndex());
            QCOMPARE(tabOutOfStep(window, tabs->currentIndex()), QString());
        }
        QVERIFY(!child<QAction>(window, "actionUndo")->isEnabled());
        const QList<QList<double>> redone = {{0, 25, ported, 1, bandPass, watts},
                                             {1, 25, 60, 1, bandPass, watts},
                                             {1, 25, 60, 2, bandPass, watts},
                                             {2, 25, 60, 2, 33, watts},
                                             {2, 25, 60, 2, 33, 5}};
        // Redo walks the same steps forward: tab 0, then 1, still 1 for the count, then 2, still 2
        // for the power.
        for (const QList<double> &expected : redone) {
            window.onRedo();
            QCOMPARE(state(), expected);
            QCOMPARE(tabOutOfStep(window, tabs->currentIndex()), QString());
        }
        // Undo and redo moved the index only; the five commands are still there.
        QCOMPARE(stack->count(), 5);
    }

    void historyKeysInNumberFields_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QKeySequence>("undoKey");
        QTest::addColumn<QKeySequence>("redoKey");
        // The rows mix Ctrl+Z, Ctrl+U, Ctrl+Shift+Z and Ctrl+R over different fields, including
        // the driver count and the input power.
        QTest::newRow("sealed volume, Ctrl+Z and Ctrl+Shift+Z")
            << "sealedVolumeDoubleSpinBox" << 0 << "25.5" << 25.5 << QKeySequence("Ctrl+Z")
            << QKeySequence("Ctrl+Shift+Z");
        QTest::newRow("ported tuning, Ctrl+U and Ctrl+R")
            << "portedResonanceDoubleSpinBox" << 1 << "42.5" << 42.5 << QKeySequence("Ctrl+U")
            << QKeySequence("Ctrl+R");
        QTest::newRow("bandpass ports, Ctrl+Z and Ctrl+R")
            << "bandPassPortsNumberSpinBox" << 2 << "3" << 3.0 << QKeySequence("Ctrl+Z")
            << QKeySequence("Ctrl+R");
        QTest::newRow("driver count") << "numberSpinBox" << 0 << "12" << 12.0
                                      << QKeySequence("Ctrl+Z") << QKeySequence("Ctrl+Shift+Z");
        QTest::newRow("input power") << "inputPowerDoubleSpinBox" << 1 << "250" << 250.0
                                     << QKeySequence("Ctrl+U") << QKeySequence("Ctrl+Shift+Z");
    }

    // The history keys reach Undo and Redo while a number field has the focus, instead
    // of the field's own text undo; the field then shows the value of the design.
    void historyKeysInNumberFields()
    {
        QFETCH(QString, widget);
        QFETCH(int, tab);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QKeySequence, undoKey);
        QFETCH(QKeySequence, redoKey);
        MainWindow window;
        window.show();
        // Waits until the window is active, not only exposed, so the typed keys and key sequences
        // reach the focused field.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        auto *field = child<QAbstractSpinBox>(window, qPrintable(widget));
        const auto current = [&] {
            if (widget == "numberSpinBox")
                return double(window.getDriverCount());
            if (widget == "inputPowerDoubleSpinBox")
                return window.getDesign().inputPower;
            return boxValue(window, widget);
        };
        // A QDoubleSpinBox is compared with shown(real, v), the helper's form of v for that box; a
        // QSpinBox is compared with v directly.
        const auto shows = [&](double v) {
            if (auto *real = qobject_cast<QDoubleSpinBox *>(field))
                return real->value() == shown(real, v);
            return double(static_cast<QSpinBox *>(field)->value()) == v;
        };
        const double before = current();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QCOMPARE(current(), value);
        QCOMPARE(stackOf(window)->count(), 1);

        QWidget *focused = QApplication::focusWidget();
        // The focus may sit on the spin box's inner line edit, whose parent is the field, so the
        // key sequences go to whatever widget has the focus.
        QVERIFY(focused == field || focused->parent() == field);
        QTest::keySequence(focused, undoKey);
        QCOMPARE(current(), before);
        // Besides the design, the field must show the restored value, not the text left over from
        // typing.
        QVERIFY(shows(before));
        QTest::keySequence(focused, redoKey);
        QCOMPARE(current(), value);
        QVERIFY(shows(value));
        QCOMPARE(stackOf(window)->count(), 1);
        QCOMPARE(tabOutOfStep(window, tab), QString());
    }

    void typedNumbersAreSteps_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("leave");
        QTest::newRow("sealed volume, Return") << "sealedVolumeDoubleSpinBox"
                                               << "25.5"
                                               << "31" << false;
        QTest::newRow("sealed volume, field left") << "sealedVolumeDoubleSpinBox"
                                                   << "25.5"
                                                   << "31" << true;
        QTest::newRow("driver count, Return") << "numberSpinBox"
                                              << "12"
                                              << "3" << false;
        QTest::newRow("input power, field left") << "inputPowerDoubleSpinBox"
                                                 << "250"
                                                 << "80" << true;
    }

    // A number typed is one step, also in the driver count and the input power; leaving
    // the field or pressing Return ends it, so the next number typed into the same field
    // is a step of its own, and Undo takes the two back one at a time.
    void typedNumbersAreSteps()
    {
        QFETCH(QString, widget);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, leave);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *field = child<QAbstractSpinBox>(window, qPrintable(widget));
        const auto current = [&] {
            if (widget == "numberSpinBox")
                return double(window.getDriverCount());
            if (widget == "inputPowerDoubleSpinBox")
                return window.getDesign().inputPower;
            return boxValue(window, widget);
        };
        const auto type = [&](const QString &text) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
        };
        const double before = current();
        type(first);
        QCOMPARE(stackOf(window)->count(), 1);
        // leave false ends the first number with Return; true moves the focus to the tab widget
        // instead.
        if (leave)
            child<QTabWidget>(window, "tabWidget")->setFocus();
        else
            QTest::keyClick(field, Qt::Key_Return);
        type(second);
        QCOMPARE(current(), second.toDouble());
        // Two steps now, one for each typed number, where typing alone would have merged them.
        QCOMPARE(stackOf(window)->count(), 2);
        window.onUndo();
        QCOMPARE(current(), first.toDouble());
        window.onUndo();
        QCOMPARE(current(), before);

        // After Undo the next number typed is a step of its own, not part of the one below.
        window.onRedo();
        // After two undos and one redo the index sits on the first number with the second still
        // redoable; typing again drops that redoable step and pushes a new one, so the count is 2
        // and one undo gives the first number.
        type(second);
        QCOMPARE(stackOf(window)->count(), 2);
        window.onUndo();
        QCOMPARE(current(), first.toDouble());
    }

    void modelAndVendorCommands()
    {
        MainWindow window;
        QUndoStack *stack = stackOf(window);
        auto *vendors = child<QComboBox>(window, "vendorComboBox");
        auto *models = child<QComboBox>(window, "modelComboBox");

        // Commands are pushed straight onto the stack, not through the combo boxes; push runs the
        // command's redo, which must update the model list as well as the speaker.
        stack->push(new ModelCommand(window, "A10", "B20"));
        QCOMPARE(window.getCurrentSpeaker().getModel(), "B20");
        QCOMPARE(models->currentText(), "B20");
        QCOMPARE(tabOutOfStep(window, 0), QString());
        stack->undo();
        QCOMPARE(window.getCurrentSpeaker().getModel(), "A10");
        QCOMPARE(models->currentText(), "A10");

        const Speaker before = window.getCurrentSpeaker();
        // The change to Zeta leaves no model chosen: the list starts with a selected "?" entry and
        // the current speaker is invalid until a model is picked.
        stack->push(new VendorCommand(window, before, "Alpha", "Zeta"));
        QCOMPARE(vendors->currentText(), "Zeta");
        QCOMPARE(models->itemText(0), "?");
        QCOMPARE(models->currentIndex(), 0);
        QVERIFY(!window.getCurrentSpeaker().isValid());
        // An empty old model stands for the "?" entry; after choosing Z1 the first entry is Z1.
        stack->push(new ModelCommand(window, QString(), "Z1"));
        QCOMPARE(models->itemText(0), "Z1");
        QCOMPARE(window.getCurrentSpeaker().getModel(), "Z1");
        // Two undos go back through the model and the vendor change to Alpha / A10, and no "?"
        // entry is left in the list.
        stack->undo();
        stack->undo();
        QCOMPARE(vendors->currentText(), "Alpha");
        QCOMPARE(models->currentText(), "A10");
        QCOMPARE(models->findText("?"), -1);
        QCOMPARE(window.getCurrentSpeaker().getModel(), "A10");
        // The vendor change replaced the undone model change.
        QCOMPARE(stack->count(), 2);
    }

    // The alignments of the ported tab, one macro each, with one and two drivers.
    void portedAlignment_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("drivers");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("resFreq");
        QTest::addColumn<QString>("macro");
        // With two drivers the volume doubles, 37.78 to 75.56 and 36.95 to 73.91, while the tuning
        // stays; macro is the text of the single command each action pushes.
        QTest::newRow("Bessel") << "actionBessel" << 1 << 37.78 << 25.79
                                << "applying Bessel alignment";
        QTest::newRow("Bessel, 2 drivers")
            << "actionBessel" << 2 << 75.56 << 25.79 << "applying Bessel alignment";
        QTest::newRow("Legendre") << "actionLegendre" << 1 << 58.48 << 30.28
                                  << "applying Legendre alignment";
        QTest::newRow("Keele & Hoge")
            << "actionKeele_Hoge" << 1 << 35.88 << 30.0 << "applying Keele & Hoge alignment";
        QTest::newRow("Bullock") << "actionBullock" << 1 << 36.95 << 30.0
                                 << "applying Bullock alignment";
        QTest::newRow("Bullock, 2 drivers")
            << "actionBullock" << 2 << 73.91 << 30.0 << "applying Bullock alignment";
        QTest::newRow("Zbinden") << "actionModerate_Inf" << 1 << 32.9 << 29.79
                                 << "applying Zbinden alignment";
        QTest::newRow("max flat") << "actionEditOptimize" << 1 << 48.61 << 30.26
                                  << "applying 'max flat' alignment";
    }

    void portedAlignment()
    {
        QFETCH(QString, action);
        QFETCH(int, drivers);
        QFETCH(double, volume);
        QFETCH(double, resFreq);
        QFETCH(QString, macro);

        MainWindow window;
        // One driver is already the starting count, so that row pushes nothing here and only the
        // two box edits count; two drivers add a third step.
        child<QSpinBox>(window, "numberSpinBox")->setValue(drivers);
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        setWidgetValue(window, "portedVolumeDoubleSpinBox", 20);
        setWidgetValue(window, "portedResonanceDoubleSpinBox", 40);
        QUndoStack *stack = stackOf(window);
        // The driver count is a step of the history too, which the tab switch keeps.
        const int edits = drivers == 1 ? 2 : 3;
        QCOMPARE(stack->count(), edits);
        const PortedBox before = window.getPortedBox();

        child<QAction>(window, qPrintable(action))->trigger();
        QCOMPARE(stack->count(), edits + 1);
        // The macro sits right after the earlier steps, at index 2 with one driver and 3 with two.
        QCOMPARE(stack->text(edits), macro);
        QCOMPARE(window.getPortedBox().getBoxVolume(), volume);
        QCOMPARE(window.getPortedBox().getResFreq(), resFreq);
        PortedBox sized(1, volume, resFreq);
        // The expected port is sized with 0.02 per driver, 0.04 for two.
        sized.updatePortDiam(drivers * 0.02, 5);
        QCOMPARE(window.getPortedBox().getPortDiam(), sized.getPortDiam());
        QCOMPARE(window.getPortedBox().getPortLen(), sized.getPortLen());
        QCOMPARE(tabOutOfStep(window, 1), QString());

        // One undo takes the whole alignment back, port included.
        child<QAction>(window, "actionUndo")->trigger();
        // The index back at edits means the macro alone was taken back, the earlier edits
        // untouched.
        QCOMPARE(stack->index(), edits);
        QCOMPARE(window.getPortedBox().getBoxVolume(), before.getBoxVolume());
        QCOMPARE(window.getPortedBox().getResFreq(), before.getResFreq());
        QCOMPARE(window.getPortedBox().getPortDiam(), before.getPortDiam());
        QCOMPARE(window.getPortedBox().getPortLen(), before.getPortLen());
        QCOMPARE(tabOutOfStep(window, 1), QString());

        child<QAction>(window, "actionRedo")->trigger();
        QCOMPARE(window.getPortedBox().getBoxVolume(), volume);
        QCOMPARE(window.getPortedBox().getResFreq(), resFreq);
        QCOMPARE(stack->count(), edits + 1);
    }

    void optimizeOtherTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("macro");
        // For the first driver the sealed result is a volume of 23.53; the bandpass list holds
        // sealed volume, ported volume and tuning, in the order current() reads them.
        QTest::newRow("sealed") << 0 << QList<double>{23.53} << "optimizing sealed box";
        QTest::newRow("bandpass") << 2 << QList<double>{22.84, 15.67, 53.57}
                                  << "applying bandpass box alignment";
    }

    void optimizeOtherTabs()
    {
        QFETCH(int, tab);
        QFETCH(QList<double>, values);
        QFETCH(QString, macro);
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        const auto current = [&] {
            const BandPassBox &b = window.getBandPassBox();
            return tab == 0 ? QList<double>{window.getSealedBox().getVolume()}
                            : QList<double>{b.getSealedVolume(), b.getPortedVolume(),
                                            b.getPortedResFreq()};
        };
        const QList<double> before = current();

        // The same optimize action serves the tab on screen and pushes one macro whose text names
        // that tab's box.
        child<QAction>(window, "actionEditOptimize")->trigger();
        QCOMPARE(stackOf(window)->count(), 1);
        QCOMPARE(stackOf(window)->text(0), macro);
        QCOMPARE(current(), values);
        QCOMPARE(tabOutOfStep(window, tab), QString());
        window.onUndo();
        QCOMPARE(current(), before);
        QCOMPARE(tabOutOfStep(window, tab), QString());
    }

    // A ported alignment asked for on another tab (its actions are disabled there, the
    // slot itself checks too) changes nothing and adds no step.
    void portedAlignmentOnOtherTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("sealed") << 0;
        QTest::newRow("bandpass") << 2;
    }

    void portedAlignmentOnOtherTab()
    {
        QFETCH(int, tab);
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        const PortedBox before = window.getPortedBox();
        const bool saved = window.isSaved();
        QVERIFY(!child<QAction>(window, "actionBessel")->isEnabled());
        // The action is disabled here; the direct slot calls get past it, so they test each slot's
        // own tab check.
        child<QAction>(window, "actionBessel")->trigger();
        window.onAlignBessel();
        window.onAlignLegendre();
        window.onAlignKeele_Hoge();
        window.onAlignBullock();
        window.onAlignModerate_Inf();
        QCOMPARE(stackOf(window)->count(), 0);
        QCOMPARE(window.getPortedBox().getBoxVolume(), before.getBoxVolume());
        QCOMPARE(window.getPortedBox().getResFreq(), before.getResFreq());
        // The saved state must stay as it was, so an alignment asked for on the wrong tab does not
        // mark the project changed.
        QCOMPARE(window.isSaved(), saved);
    }

    // Unusable results are refused: nothing pushed, the box as it was, and the reason
    // in the status bar.
    void refused_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("fs");
        QTest::addColumn<double>("vas");
        QTest::addColumn<double>("qts");
        QTest::addColumn<QString>("reason");
        // Each row breaks one driver value: a high Qts for sealed and bandpass, a low one for
        // Zbinden, Vas 0 for Bessel, Fs 0 for max flat; reason is a part of the status message.
        QTest::newRow("sealed, high Qts")
            << 0 << "actionEditOptimize" << 30.0 << 50.0 << 0.8 << "Qts is 0.8";
        QTest::newRow("bandpass, high Qts")
            << 2 << "actionEditOptimize" << 30.0 << 50.0 << 0.75 << "Qts is 0.75";
        QTest::newRow("Zbinden, low Qts")
            << 1 << "actionModerate_Inf" << 30.0 << 50.0 << 0.1 << "Qts is 0.1";
        QTest::newRow("Bessel, no Vas") << 1 << "actionBessel" << 30.0 << 0.0 << 0.4 << "Vas is 0";
        QTest::newRow("max flat, no Fs")
            << 1 << "actionEditOptimize" << 0.0 << 50.0 << 0.4 << "Fs is 0";
    }

    void refused()
    {
        QFETCH(int, tab);
        QFETCH(QString, action);
        QFETCH(double, fs);
        QFETCH(double, vas);
        QFETCH(double, qts);
        QFETCH(QString, reason);
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        window.setCurrentSpeaker(driver("Odd", "Refused", fs, vas, qts));
        // Six values over all three boxes are compared, so a refused action must leave the other
        // boxes unchanged too.
        const QList<double> before = {
            window.getSealedBox().getVolume(),         window.getPortedBox().getBoxVolume(),
            window.getPortedBox().getResFreq(),        window.getBandPassBox().getSealedVolume(),
            window.getBandPassBox().getPortedVolume(), window.getBandPassBox().getPortedResFreq()};

        child<QAction>(window, qPrintable(action))->trigger();
        // The count of 0 shows that neither the driver replacement nor the refused action pushed a
        // command.
        QCOMPARE(stackOf(window)->count(), 0);
        const QList<double> after = {
            window.getSealedBox().getVolume(),         window.getPortedBox().getBoxVolume(),
            window.getPortedBox().getResFreq(),        window.getBandPassBox().getSealedVolume(),
            window.getBandPassBox().getPortedVolume(), window.getBandPassBox().getPortedResFreq()};
        QCOMPARE(after, before);
        const QString message = child<QStatusBar>(window, "statusBar")->currentMessage();
        QVERIFY2(message.contains(reason), qPrintable(message));

        // A usable driver clears the reason with its alignment.
        window.setCurrentSpeaker(driver("Alpha", "A10", 30, 50, 0.4));
        // Bessel and Zbinden are triggered through their actions on the ported tab; the rows using
        // the optimize action call onEditOptimize directly.
        if (action == "actionModerate_Inf" || action == "actionBessel")
            child<QAction>(window, qPrintable(action))->trigger();
        else
            window.onEditOptimize();
        // One step: the refused attempt left none, the usable driver adds none, and the alignment
        // adds its macro while the status message is emptied.
        QCOMPARE(stackOf(window)->count(), 1);
        QCOMPARE(child<QStatusBar>(window, "statusBar")->currentMessage(), QString());
    }
};

VENTARO_TEST_MAIN(TestUndo)
#include "tst_undo.moc"
