/*
 * Tests the signal-chain dialog through the main window: each test makes a MainWindow over a
 * database holding only the woofer below, opens the dialog with a tab's chain button, works its
 * widgets, and checks the design, the undo stack and the tab's labels and plot. init runs before
 * every test, so no test sees another's settings, saved design or driver list. Stage edits are
 * counted against the stack's size once the dialog is open, and undo is rewound to that size at
 * the end.
 */
#include "ui/chaindialog.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

namespace {

// Unlike driver(), this also sets Re, Sd, Qms, Qes, Pe, Le, Xmax and Bl, so the values the tab
// shows next to the chain's boost rest on a fully described driver.
Speaker woofer()
{
    Speaker s = driver("Test", "W12", 25, 140, 0.41);
    s.setRe(5.5);
    s.setSd(0.0507);
    s.setQms(5.3);
    s.setQes(0.44);
    s.setPe(100);
    s.setLe(1.5);
    s.setXmax(9.5);
    s.setBl(12.5);
    return s;
}

// Returns null when the click made no ChainDialog; the result of the exposure wait is dropped, so
// callers only check that a dialog exists.
ChainDialog *openChain(MainWindow &window, const char *button)
{
    child<QPushButton>(window, button)->click();
    auto *dialog = window.findChild<ChainDialog *>();
    if (dialog)
        (void)QTest::qWaitForWindowExposed(dialog);
    return dialog;
}

} // namespace

class TestChainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetSettingsAndSaveFile();
        writeDatabase({woofer()});
    }

    // Adding, changing, moving and removing stages are each one step; undo takes them
    // back one by one, and the tab says the boost the chain gives.
    void editStages()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Index 1 is the ported tab, the one whose chain button is clicked next.
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        ChainDialog *dialog = openChain(window, "portedChainButton");
        QVERIFY(dialog);
        QUndoStack *stack = stackOf(window);
        // The baseline: every step below is counted from here, and the final loop undoes back to
        // it.
        const int start = stack->count();
        auto *list = child<QListWidget>(*dialog, "chainList");
        child<QPushButton>(*dialog, "chainAddButton")->click();
        QCOMPARE(window.getDesign().chain(BoxKind::Ported).stages.size(), std::size_t(1));
        QCOMPARE(list->count(), 1);
        QCOMPARE(stack->count(), start + 1);

        child<QDoubleSpinBox>(*dialog, "stageFrequencySpinBox")->setValue(31.5);
        QCOMPARE(window.getDesign().chain(BoxKind::Ported).stages.at(0).frequency, 31.5);
        child<QComboBox>(*dialog, "stageTypeComboBox")->setCurrentIndex(3); // peaking EQ
        child<QDoubleSpinBox>(*dialog, "stageGainSpinBox")->setValue(6);
        const SignalStage eq = window.getDesign().chain(BoxKind::Ported).stages.at(0);
        QCOMPARE(eq.type, SignalStage::Type::PeakingEq);
        QCOMPARE(eq.gain, 6.0);
        // The add plus three edits (frequency, type, gain) make four steps, so each widget change
        // is its own undoable step.
        QCOMPARE(stack->count(), start + 4);
        // About 6 dB on the charts' grid, which needs four times the power of 1 W.
        const QString label = child<QLabel>(window, "portedChainLabel")->text();
        QVERIFY2(label.contains("boost 6.0 dB") && label.contains("3.9"), qPrintable(label));
        QVERIFY(child<QLabel>(window, "sealedChainLabel")->text() == "No chain");

        child<QPushButton>(*dialog, "chainAddButton")->click();
        // The new stage becomes the list's current row, so the family and order boxes below edit
        // the second stage and leave the peaking EQ alone.
        QCOMPARE(list->currentRow(), 1);
        // The order stays where the new family has it, else becomes its usual one.
        child<QComboBox>(*dialog, "stageFamilyComboBox")->setCurrentIndex(1); // LR
        QCOMPARE(window.getDesign().chain(BoxKind::Ported).stages.at(1).order, 2);
        child<QComboBox>(*dialog, "stageFamilyComboBox")->setCurrentIndex(2); // Bessel
        child<QComboBox>(*dialog, "stageOrderComboBox")->setCurrentIndex(0);
        child<QComboBox>(*dialog, "stageFamilyComboBox")->setCurrentIndex(0); // Butterworth
        child<QComboBox>(*dialog, "stageOrderComboBox")->setCurrentIndex(6);
        child<QComboBox>(*dialog, "stageFamilyComboBox")->setCurrentIndex(1);
        // The second switch to Linkwitz-Riley must give 4, not the 2 of the first switch, so the
        // order that results depends on the one the stage had under the family before.
        QCOMPARE(window.getDesign().chain(BoxKind::Ported).stages.at(1).order, 4);
        // Up moves the current, second stage to the front, which leaves the EQ at index 1 with
        // every field unchanged.
        child<QPushButton>(*dialog, "chainUpButton")->click();
        QCOMPARE(window.getDesign().chain(BoxKind::Ported).stages.at(1), eq);
        QCOMPARE(window.getDesign().chain(BoxKind::Ported).stages.at(0).family,
                 SignalStage::Family::LinkwitzRiley);
        child<QPushButton>(*dialog, "chainRemoveButton")->click();
        QCOMPARE(window.getDesign().chain(BoxKind::Ported).stages.size(), std::size_t(1));
        QCOMPARE(list->count(), 1);

        // One undo brings back the removed stage in the design and in the list alike.
        window.onUndo();
        QCOMPARE(window.getDesign().chain(BoxKind::Ported).stages.size(), std::size_t(2));
        QCOMPARE(list->count(), 2);
        while (stack->index() > start)
            window.onUndo();
        QVERIFY(window.getDesign().chain(BoxKind::Ported).isEmpty());
        QCOMPARE(list->count(), 0);
        QCOMPARE(child<QLabel>(window, "portedChainLabel")->text(), QString("No chain"));
    }

    // The wiring is the design's, shared by the tabs; an odd count of drivers in
    // isobaric pairs is refused in words, and the curves say why they are empty.
    // A box with a chain offers its relative response with the chain: the response plus
    // what the chain adds at each frequency; the chain's own transfer is a graph too.
    void responseWithChain()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        auto *with = child<QCheckBox>(window, "portedWithChainCheckBox");
        QVERIFY(with->isHidden());
        auto *plot = child<Plot>(window, "portedPlot");
        // The response without any chain, kept to show that adding a chain alone does not change
        // the curve.
        const QList<QPointF> plain = plot->getSeries()->points();

        ChainDialog *dialog = openChain(window, "portedChainButton");
        QVERIFY(dialog);
        child<QPushButton>(*dialog, "chainAddButton")->click();
        dialog->close();
        const SignalChain chain = window.getDesign().chain(BoxKind::Ported);
        QCOMPARE(chain.stages.size(), std::size_t(1));
        QVERIFY(!with->isHidden());
        QCOMPARE(plot->getSeries()->points(), plain);

        with->setChecked(true);
        const QList<QPointF> chained = plot->getSeries()->points();
        QCOMPARE(chained.size(), plain.size());
        const ChainResponse response(chain);
        for (int i = 0; i < plain.size(); ++i) {
            // levelAt takes an angular frequency while the plot's x is in hertz: at 50 Hz it is
            // asked for about 314.16 rad/s.
            const double added = response.levelAt(2 * 3.141592653589793 * plain[i].x());
            QVERIFY(qAbs(chained[i].y() - plain[i].y() - added) < 1e-9);
        }

        auto *graph = child<QComboBox>(window, "portedGraphComboBox");
        // The graph is picked by its item data, the quantity's number, not by its title.
        graph->setCurrentIndex(graph->findData(int(EnclosureAnalysis::Quantity::Chain)));
        QVERIFY(with->isHidden());
        const QList<QPointF> transfer = plot->getSeries()->points();
        QVERIFY(!transfer.isEmpty());
        for (const QPointF &p : transfer)
            QVERIFY(qAbs(p.y() - response.levelAt(2 * 3.141592653589793 * p.x())) < 1e-9);
    }

    void wiring()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ChainDialog *dialog = openChain(window, "sealedChainButton");
        QVERIFY(dialog);
        // Item 2 is clamshell mounting; the problem label must then hold a refusal in words.
        child<QComboBox>(*dialog, "mountingComboBox")->setCurrentIndex(2);
        QCOMPARE(window.getDesign().wiring.mounting, Wiring::Mounting::Clamshell);
        QVERIFY(!child<QLabel>(*dialog, "wiringProblemLabel")->text().isEmpty());
        child<QDoubleSpinBox>(*dialog, "seriesResistanceSpinBox")->setValue(0.5);
        QCOMPARE(window.getDesign().wiring.seriesResistance, 0.5);
        // The two undos take back the series resistance and then the mounting, which must leave
        // the default wiring, an empty problem label and the first mounting item again.
        window.onUndo();
        window.onUndo();
        QVERIFY(window.getDesign().wiring == Wiring());
        QVERIFY(child<QLabel>(*dialog, "wiringProblemLabel")->text().isEmpty());
        QCOMPARE(child<QComboBox>(*dialog, "mountingComboBox")->currentIndex(), 0);
    }
};

VENTARO_TEST_MAIN(TestChainWindow)
#include "tst_chainwindow.moc"
