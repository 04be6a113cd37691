/*
 * Drives the window's hand-off of curves to other tools. Each test copies a reference project into
 * a temporary folder and makes it the save file before building the window, so every window starts
 * from the same design. Modal dialogs are answered through whenModal, which polls for the next
 * dialog of a given type, and file pickers through a chooser that FileDialogs uses until it is
 * reset. exportThenImport writes FRD and ZMA files, checks them against the design's analysis,
 * imports them as kept curves, and then follows offsets, graphs, saving and undo. unreadableFile
 * checks that a bad file is refused, and timeResponses checks the step and impulse charts.
 */
#include "model/curvefilereader.h"
#include "project/curvefilewriter.h"
#include "project/design.h"
#include "project/designdocument.h"
#include "project/keptdesign.h"
#include "project/projectfile.h"
#include "testhelpers.h"
#include "ui/curvefiledialog.h"
#include "ui/filedialogs.h"
#include "ui/keptcurves.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"
#include "ui/timechart.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QValueAxis>

#include <cmath>
#include <functional>

// The hand-off to crossover tools in the window: FRD and ZMA exports from the Exports
// menu, curves imported into the comparison list, and the step and impulse responses.
class TestHandoff : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Answers the next modal dialog of type T once it is up.
    template <typename T>
    static void whenModal(const std::function<void(T *)> &answer)
    {
        // A polling timer is used because the dialog only appears inside the modal loop the
        // triggering action starts, which blocks the test. whenModal must therefore be called
        // before that action.
        auto *timer = new QTimer;
        timer->setInterval(10);
        // Polls every 10 ms until the active modal widget casts to T. It then stops and deletes
        // itself before answering, so it answers one dialog only.
        QObject::connect(timer, &QTimer::timeout, [timer, answer] {
            if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                answer(dialog);
            }
        });
        timer->start();
    }

    static void accept(QDialog *dialog)
    {
        // Clicks the dialog's OK button, so the dialog must own a button box that has one.
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    static KeptCurves *keptOn(const MainWindow &window, BoxKind kind)
    {
        // The kept-curves widget for a kind is the one whose chart is that kind's plot. If none
        // matches, qFatal ends the whole test run.
        for (KeptCurves *curves : window.findChildren<KeptCurves *>()) {
            if (&curves->chart() == window.plotOf(kind))
                return curves;
        }
        qFatal("no kept curves on a chart");
        return nullptr;
    }

    static const QList<KeptDesign> &kept(const MainWindow &window)
    {
        // Both helpers read straight from the window's document, so they reflect every edit and
        // undo made so far.
        return window.findChild<DesignDocument *>()->kept();
    }

    static const Design &design(const MainWindow &window)
    {
        return window.findChild<DesignDocument *>()->design();
    }

    QString openReference(const QString &name)
    {
        // An earlier copy is removed first because QFile::copy does not overwrite. An empty result
        // means the copy failed, and the save path is then left unchanged.
        const QString file = dir.filePath(name);
        QFile::remove(file);
        if (!QFile::copy(QStringLiteral(VENTARO_PROJECT_DATA "/reference.vnp"), file))
            return QString();
        ProjectFile::setSaveFilePath(file);
        return file;
    }

    void exportFile(MainWindow &window, const char *action, const QString &file, int points)
    {
        // Picks the points-per-octave entry whose data equals the given number, e.g. 12. The
        // chooser returns the given path for any request and is reset after the action, so it does
        // not outlive this call.
        whenModal<CurveFileDialog>([points](CurveFileDialog *dialog) {
            auto *combo = child<QComboBox>(dialog, "curvePointsCombo");
            combo->setCurrentIndex(combo->findData(points));
            accept(dialog);
        });
        FileDialogs::setChooser([&file](QWidget *, const FileDialogs::Request &) { return file; });
        child<QAction>(window, action)->trigger();
        FileDialogs::setChooser(nullptr);
    }

    void importFile(MainWindow &window, const QString &file, double offset)
    {
        // Same pattern for import: the dialog's offset spin box takes the offset, e.g. 6, by which
        // the imported curve is lifted.
        whenModal<CurveFileDialog>([offset](CurveFileDialog *dialog) {
            child<QDoubleSpinBox>(dialog, "curveOffsetSpin")->setValue(offset);
            accept(dialog);
        });
        FileDialogs::setChooser([&file](QWidget *, const FileDialogs::Request &) { return file; });
        child<QAction>(window, "actionCurveImport")->trigger();
        FileDialogs::setChooser(nullptr);
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The tab's design written as FRD and ZMA at the points per octave chosen, then read
    // back into the comparison list: each on its own graph, lifted by its offset, and
    // gone again with undo.
    void exportThenImport()
    {
        QVERIFY(!openReference("handoff.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const BoxKind kind = BoxKind(window.getCurrentTabIndex());
        // The analysis is taken once, from the current tab's kind and the design's input power. It
        // is the reference that both exports and the imported curves are checked against.
        const EnclosureAnalysis analysis = design(window).analysis(kind, design(window).inputPower);

        const QString frd = dir.filePath("design.frd");
        const QString zma = dir.filePath("design.zma");
        // 12 and 48 are points per octave. The FRD's point count must match CurveFileWriter's grid
        // for 12.
        exportFile(window, "actionFrdExport", frd, 12);
        exportFile(window, "actionZmaExport", zma, 48);
        QFile frdFile(frd);
        QVERIFY(frdFile.open(QIODevice::ReadOnly));
        const CurveFileReader::Result written =
            CurveFileReader::parse(frdFile.readAll(), CurveFileReader::Kind::Frd);
        QVERIFY(written.ok());
        QCOMPARE(written.points.size(), qsizetype(CurveFileWriter::frequencyGrid(12).size()));
        QVERIFY(CurveFileReader::read(zma, CurveFileReader::Kind::Zma).ok());
        // Each written SPL must match the analysis at its frequency within a relative 1e-4, e.g.
        // within 0.009 for a value of 90.
        for (const CurveFileReader::Point &p : written.points) {
            const double spl = analysis.valueAt(EnclosureAnalysis::Quantity::Spl, p.frequency);
            QVERIFY(std::fabs(p.value - spl) < 1e-4 * std::fabs(spl));
        }

        // The FRD is imported lifted by 6 and the ZMA with no offset. Each becomes one kept entry,
        // the first named "design" after its file.
        importFile(window, frd, 6);
        importFile(window, zma, 0);
        QCOMPARE(kept(window).size(), 2);
        QCOMPARE(child<QListWidget>(window, "keptList")->count(), 2);
        QCOMPARE(kept(window)[0].name, QStringLiteral("design"));
        QVERIFY(kept(window)[0].curve);
        QCOMPARE(kept(window)[0].curve->offset, 6.0);
        QCOMPARE(kept(window)[1].curve->kind, CurveFileReader::Kind::Zma);
        // A curve is no design: it cannot be loaded into a tab.
        child<QListWidget>(window, "keptList")->setCurrentRow(0);
        // A curve entry keeps the load button disabled.
        QVERIFY(!child<QPushButton>(window, "keptLoadButton")->isEnabled());

        auto *graph = child<QComboBox>(window, "portedGraphComboBox");
        graph->setCurrentIndex(graph->findData(int(EnclosureAnalysis::Quantity::Spl)));
        // On the SPL graph only the FRD curve shows, each point 6 above the analysis.
        QList<KeptCurves::Curve> curves = keptOn(window, kind)->curves();
        QCOMPARE(curves.size(), 1);
        QVERIFY(!curves[0].points.isEmpty());
        for (const QPointF &p : curves[0].points) {
            const double spl = analysis.valueAt(EnclosureAnalysis::Quantity::Spl, p.x());
            QVERIFY(std::fabs(p.y() - (spl + 6)) < 1e-3);
        }
        // Another offset from the list's context menu, an edit that undo takes back.
        child<QListWidget>(window, "keptList")->setCurrentRow(0);
        // The input dialog is answered with -3. Point 5 must then lie 3 below the analysis, not 3
        // above it, so the new offset replaces the old 6 rather than adding to it.
        whenModal<QInputDialog>([](QInputDialog *dialog) {
            dialog->setDoubleValue(-3);
            dialog->accept();
        });
        child<QAction>(window, "actionCurveOffset")->trigger();
        QCOMPARE(kept(window)[0].curve->offset, -3.0);
        const QPointF lowered = keptOn(window, kind)->curves()[0].points[5];
        QVERIFY(std::fabs(lowered.y() -
                          (analysis.valueAt(EnclosureAnalysis::Quantity::Spl, lowered.x()) - 3)) <
                1e-3);
        // Undo brings back the offset of 6. Selecting row 0 again by way of row 1 must leave the
        // offset action enabled.
        stackOf(window)->undo();
        QCOMPARE(kept(window)[0].curve->offset, 6.0);
        child<QListWidget>(window, "keptList")->setCurrentRow(1);
        child<QListWidget>(window, "keptList")->setCurrentRow(0);
        QVERIFY(child<QAction>(window, "actionCurveOffset")->isEnabled());

        // On the impedance graph only the ZMA curve shows. It is named "design (2)" because the
        // FRD entry already took "design", and its first point must equal the magnitude of the
        // analysis's complex impedance there.
        graph->setCurrentIndex(graph->findData(int(EnclosureAnalysis::Quantity::Impedance)));
        curves = keptOn(window, kind)->curves();
        QCOMPARE(curves.size(), 1);
        QCOMPARE(curves[0].name, QStringLiteral("design (2)")); // the name is taken
        QVERIFY(std::fabs(curves[0].points[0].y() -
                          std::abs(analysis.impedanceAt(curves[0].points[0].x()))) < 1e-3);
        graph->setCurrentIndex(graph->findData(int(EnclosureAnalysis::Quantity::Excursion)));
        // Excursion matches neither file kind, so no kept curve is drawn.
        QVERIFY(keptOn(window, kind)->curves().isEmpty());

        // Saved with the project as their points.
        child<QAction>(window, "actionProjectSave")->trigger();
        // The saved project is read back into a fresh design. Both kept entries return, and the
        // first curve equals the one in memory.
        Design saved;
        QList<KeptDesign> savedKept;
        QVERIFY(ProjectFile::importProject(saved, &savedKept, ProjectFile::saveFilePath()));
        QCOMPARE(savedKept.size(), 2);
        QVERIFY(*savedKept[0].curve == *kept(window)[0].curve);

        // Two undos take back the two imports.
        stackOf(window)->undo();
        stackOf(window)->undo();
        QVERIFY(kept(window).isEmpty());
    }

    // A file that cannot be read is refused with its name and line, and nothing is kept.
    void unreadableFile()
    {
        QVERIFY(!openReference("bad.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frequencies fall from 40 to 30 on the file's fourth line, counting the comment line,
        // so the warning must name the file and a 4.
        const QString file = dir.filePath("falling.frd");
        QFile bad(file);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("* measured\n20 80 0\n40 81 0\n30 82 0\n");
        bad.close();
        QString warning;
        // This timer and the one importFile starts both run at once. Each waits for its own dialog
        // type, so the curve dialog is answered first and the warning box after it.
        whenModal<QMessageBox>([&warning](QMessageBox *box) {
            warning = box->text();
            box->accept();
        });
        importFile(window, file, 0);
        QVERIFY2(warning.contains("falling.frd") && warning.contains("4"), qPrintable(warning));
        QVERIFY(kept(window).isEmpty());
    }

    // The step and impulse responses take the chart's place, from 0 ms on, and the
    // frequency graphs bring the chart back.
    void timeResponses()
    {
        QVERIFY(!openReference("time.vnp").isEmpty());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A design is kept first so that the time chart has one kept series beside the live one.
        child<QAction>(window, "actionKeepDesign")->trigger();
        auto *graph = child<QComboBox>(window, "portedGraphComboBox");
        auto *time = child<TimeChart>(window, "portedTimeChart");
        QVERIFY(!time->isVisible());
        // The step graph is chosen by its title text. The time chart then takes the place of the
        // ported plot.
        graph->setCurrentIndex(graph->findText(TimeChart::titleOf(TimeChart::Graph::Step)));
        QVERIFY(time->isVisible());
        QVERIFY(!window.plotOf(BoxKind::Ported)->isVisible());
        const QList<QPointF> step = time->series()->points();
        // The step has 401 points starting at 0, and the time axis ends at the last point. It must
        // settle below 2% of its peak by then, e.g. under 0.02 for a peak of 1.
        QCOMPARE(step.size(), 401);
        QCOMPARE(step.first().x(), 0.0);
        QCOMPARE(time->timeAxis()->max(), step.last().x());
        QCOMPARE(time->keptSeries().size(), 1);
        double peak = 0;
        for (const QPointF &p : step)
            peak = std::max(peak, std::fabs(p.y()));
        QVERIFY(peak > 0);
        QVERIFY(std::fabs(step.last().y()) < 0.02 * peak);

        graph->setCurrentIndex(graph->findText(TimeChart::titleOf(TimeChart::Graph::Impulse)));
        QCOMPARE(time->graph(), TimeChart::Graph::Impulse);
        QVERIFY(time->series()->points() != step);
        // An edit draws it again.
        child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->setValue(30);
        QVERIFY(time->series()->points().size() == 401);

        // Choosing a frequency quantity hides the time chart and shows the plot again.
        graph->setCurrentIndex(graph->findData(int(EnclosureAnalysis::Quantity::Spl)));
        QVERIFY(!time->isVisible());
        QVERIFY(window.plotOf(BoxKind::Ported)->isVisible());
    }
};

VENTARO_TEST_MAIN(TestHandoff)
#include "tst_handoff.moc"
