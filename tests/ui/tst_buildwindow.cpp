#include "export/buildreport.h"
#include "ui/mainwindow.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace {

template <typename T>
T *buildChild(const MainWindow &w, const char *kind, const char *name)
{
    return child<T>(w,
                    qPrintable(QLatin1String(kind) + QLatin1String("Build") + QLatin1String(name)));
}

void finish(QDoubleSpinBox *spin, double value)
{
    spin->setValue(value);
    emit spin->editingFinished();
}

} // namespace

class TestBuildWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetSettingsAndSaveFile();
        Speaker s = driver("Acme", "W8", 30, 50, 0.4);
        s.setDia(0.18);
        writeDatabase({s});
    }

    // The box to build takes the graph's place; its shape and wall are undoable edits that
    // keep the net volume.
    void shapeAndWallAreUndoable()
    {
        MainWindow window;
        window.resize(1024, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QUndoStack *stack = stackOf(window);
        child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->setValue(27);
        QCOMPARE(stack->count(), 1);
        auto *button = child<QPushButton>(window, "sealedBuildButton");
        button->click();
        auto *width = buildChild<QDoubleSpinBox>(window, "sealed", "InnerWidthSpinBox");
        QVERIFY(width->isVisible());

        // A 27 L cube with nothing inside is 30 cm inside and, with 18 mm board, 33.6 cm
        // outside.
        auto *shape = buildChild<QComboBox>(window, "sealed", "ShapeComboBox");
        const int cube = shape->findText("Cube");
        shape->setCurrentIndex(cube);
        emit shape->activated(cube);
        QCOMPARE(stack->count(), 2);
        QCOMPARE(stack->undoText(), QString("Change how the box is built"));
        QCOMPARE(width->value(), 30.0);
        QCOMPARE(window.getSealedBox().getVolume(), 27.0);
        auto *figures = buildChild<QLabel>(window, "sealed", "FiguresLabel");
        QVERIFY2(figures->text().contains("33.6 × 33.6 × 33.6"), qPrintable(figures->text()));
        // The driver's displacement is not known: the tab says so.
        QVERIFY(figures->text().contains("unknown, counted as 0"));

        finish(buildChild<QDoubleSpinBox>(window, "sealed", "WallSpinBox"), 2.5);
        QCOMPARE(stack->count(), 3);
        QVERIFY2(figures->text().contains("35.0 × 35.0 × 35.0"), qPrintable(figures->text()));
        auto *panels = buildChild<QTableWidget>(window, "sealed", "PanelTable");
        QCOMPARE(panels->rowCount(), 4);
        QCOMPARE(panels->item(0, 0)->text(), QString("Front"));
        QCOMPARE(panels->item(0, 4)->text(), QString("2.5"));

        window.onUndo();
        QVERIFY(figures->text().contains("33.6 × 33.6 × 33.6"));
        window.onUndo();
        QCOMPARE(shape->currentText(), shape->itemText(0));
        QCOMPARE(window.getSealedBox().getBuild(), ChamberBuild());

        // The page fits the small screen the window is made for.
        QVERIFY(window.minimumSizeHint().height() <= 700);
        button->click();
        QVERIFY(!width->isVisible());
    }

    // A typed inner dimension gives the box a new net volume, the shape kept: one step,
    // taken back by undo.
    void dimensionGivesNetVolume()
    {
        MainWindow window;
        QUndoStack *stack = stackOf(window);
        child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->setValue(27);
        auto *shape = buildChild<QComboBox>(window, "sealed", "ShapeComboBox");
        emit shape->activated(shape->findText("Cube"));
        QCOMPARE(stack->count(), 2);
        auto *depth = buildChild<QDoubleSpinBox>(window, "sealed", "InnerDepthSpinBox");
        finish(depth, 40);
        QCOMPARE(stack->count(), 3);
        // A 40 cm cube: 64 L, to the hundredth the volume is kept to.
        QVERIFY2(std::abs(window.getSealedBox().getVolume() - 64) <= 0.011,
                 qPrintable(QString::number(window.getSealedBox().getVolume())));
        QCOMPARE(child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->value(),
                 window.getSealedBox().getVolume());
        QVERIFY(
            std::abs(buildChild<QDoubleSpinBox>(window, "sealed", "InnerWidthSpinBox")->value() -
                     40) < 0.05);
        window.onUndo();
        QCOMPARE(window.getSealedBox().getVolume(), 27.0);
        QCOMPARE(depth->value(), 30.0);
    }

    // The cut-out is the driver's until one is typed on the tab: kept with the design, 0
    // going back to the estimate from Sd, each an undoable step for every tab.
    void cutoutTypedOnTheTab()
    {
        MainWindow window;
        QUndoStack *stack = stackOf(window);
        auto *cutout = buildChild<QDoubleSpinBox>(window, "sealed", "CutoutSpinBox");
        auto *note = buildChild<QLabel>(window, "sealed", "CutoutNoteLabel");
        QCOMPARE(cutout->value(), 18.0);
        QVERIFY(note->text().isEmpty());

        // Sd 0.02 m²: a piston of 15.96 cm, and a hole some 10 % wider, in whole mm.
        finish(cutout, 0);
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->undoText(), QString("Change driver cut-out"));
        QCOMPARE(window.getDesign().speaker.getDia(), 0.0);
        QCOMPARE(cutout->value(), 17.6);
        QCOMPARE(note->text(), QString("estimated from Sd"));
        // Shown again without a change: no step.
        emit cutout->editingFinished();
        QCOMPARE(stack->count(), 1);

        finish(cutout, 21);
        QCOMPARE(window.getDesign().speaker.getDia(), 0.21);
        QVERIFY(note->text().isEmpty());
        QCOMPARE(buildChild<QDoubleSpinBox>(window, "ported", "CutoutSpinBox")->value(), 21.0);
        window.onUndo();
        QCOMPARE(cutout->value(), 17.6);
        window.onUndo();
        QCOMPARE(window.getDesign().speaker.getDia(), 0.18);
        QCOMPARE(cutout->value(), 18.0);
    }

    // A bandpass box lists the divider among its panels and has a bracing per chamber; a
    // cut-out wider than its divider is said on the tab.
    void bandpassPanels()
    {
        MainWindow window;
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(2);
        auto *panels = buildChild<QTableWidget>(window, "bandpass", "PanelTable");
        QCOMPARE(panels->rowCount(), 5);
        QCOMPARE(panels->item(4, 0)->text(), QString("Divider"));
        finish(buildChild<QDoubleSpinBox>(window, "bandpass", "PortedBracingSpinBox"), 10);
        QCOMPARE(window.getBandPassBox().getPortedBuild().getBracing(), 10.0);
        QCOMPARE(window.getBandPassBox().getSealedBuild().getBracing(), 0.0);
        // Why the box cannot be built is said on the tab, in the words of each reason.
        Design design = window.getDesign();
        design.speaker.setDia(0.5);
        const BoxBuilder::Result result = design.build(BoxKind::BandPass);
        QVERIFY(result.has(BoxBuilder::Problem::CutoutTooWide));
        child<QDoubleSpinBox>(window, "bandPassSealedVolumeDoubleSpinBox")->setValue(5);
        auto *problems = buildChild<QLabel>(window, "bandpass", "ProblemsLabel");
        const BoxBuilder::Result shown = window.getDesign().build(BoxKind::BandPass);
        QVERIFY(!shown.fits());
        QStringList reasons;
        for (BoxBuilder::Problem problem : shown.problems)
            reasons << BuildReport::problemText(problem);
        QCOMPARE(problems->text(), reasons.join('\n'));
    }
};

VENTARO_TEST_MAIN(TestBuildWindow)
#include "tst_buildwindow.moc"
