#include "export/exportmessages.h"
#include "export/gnuplotexport.h"
#include "exporttools.h"
#include "model/enclosureanalysis.h"
#include "project/projectfile.h"
#include "ui/mainwindow.h"
#include "ui/scaddialog.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <type_traits>

// The export commands of the window: what they ask, what they write, and what they tell
// the user when they cannot.
class TestExportCommands : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    QString previousDirectory;
    static inline QList<QPointer<QTimer>> watchers;

    // Runs action on the next modal dialog of type T once it is the active one, and again
    // while that dialog stays open: a file dialog can still be catching up with the
    // folder of the path it was given and refuse the first accept.
    template <typename T>
    static void whenModal(const std::function<void(T *)> &action)
    {
        auto *timer = new QTimer;
        timer->setInterval(10);
        watchers.append(timer);
        auto acted = std::make_shared<bool>(false);
        auto handled = std::make_shared<QPointer<T>>();
        QObject::connect(timer, &QTimer::timeout, [timer, action, acted, handled] {
            QWidget *active = QApplication::activeModalWidget();
            // A file dialog's own question or warning (a file it takes for another, a
            // folder it has not found yet) is not the window's: the file dialog's watcher
            // says no to it and answers the file dialog again, the others leave it alone.
            if (auto *box = qobject_cast<QMessageBox *>(active);
                box && qobject_cast<QFileDialog *>(box->parentWidget())) {
                if constexpr (std::is_same_v<T, QFileDialog>)
                    box->close();
                return;
            }
            auto *dialog = qobject_cast<T *>(active);
            if (*acted && (handled->isNull() || dialog != handled->data())) {
                timer->stop();
                timer->deleteLater();
                return;
            }
            if (!dialog)
                return;
            *acted = true;
            *handled = dialog;
            action(dialog);
            if (handled->isNull() || !dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
    }

    // Answers a save dialog with path, after noting what it proposed.
    static void saveAs(const QString &path, QString *proposed = nullptr)
    {
        whenModal<QFileDialog>([path, proposed](QFileDialog *dialog) {
            // What it proposed before it was told the path, not on a second try.
            if (proposed && proposed->isEmpty())
                *proposed = dialog->selectedFiles().value(0);
            // Typed, as a user would: selectFile leaves the name field alone while it
            // has the focus.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            // What the Save button does, once this answer has returned: a question the
            // file dialog asks from its accept is then answered by the next tick.
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        });
    }

    // Notes the text of the next message box and closes it.
    static void noteMessage(QString *text)
    {
        whenModal<QMessageBox>([text](QMessageBox *box) {
            *text = box->text();
            box->close();
        });
    }

    // A driver of the database in a 50 L box tuned to 40 Hz with a 20 x 3.5 cm slot,
    // on the ported tab.
    static Design slotDesign()
    {
        Design d;
        d.speaker = driver("Acme", "W 8", 30, 50, 0.4);
        d.tabIndex = int(BoxKind::Ported);
        d.sealedBox.setVolume(40);
        d.portedBox = PortedBox(1, 50, 40, 9.45);
        d.portedBox.updatePortLen();
        d.portedBox.setSlotWidth(20);
        d.portedBox.setSlotActivated(true);
        d.bandPassBox = BandPassBox(1, 20, 15, 60, 8.26);
        d.bandPassBox.updatePortLen();
        d.properties.setTitle("Living room subwoofer");
        d.properties.setNote("Birch plywood, glued and screwed.");
        return d;
    }

    void open(MainWindow &window, const Design &design)
    {
        const QString path = work.filePath("design.vnp");
        QVERIFY(ProjectFile::exportProject(path, design));
        QVERIFY(window.loadProject(path));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    static QString pdfText(const QString &pdf)
    {
        const ToolRun run = runTool("pdftotext", {"-layout", pdf, "-"});
        return run.ok() ? QString::fromUtf8(run.out) : QString();
    }

    static QString statusOf(const MainWindow &window)
    {
        return window.findChild<QStatusBar *>()->currentMessage();
    }

private slots:
    void initTestCase()
    {
        // A run folder of the test's own: the templates, and the report's PDF.
        QVERIFY(work.isValid());
        for (const char *name : {"sealedbox_template.scad", "sealedbox_cutting_template.scad",
                                 "portedbox_template.scad", "portedbox_cutting_template.scad",
                                 "bandpassbox_template.scad", "bandpassbox_cutting_template.scad"})
            QVERIFY(QFile::copy(QStringLiteral(VENTARO_RUN_DIR "/") + name, work.filePath(name)));
        previousDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(previousDirectory); }

    // A watcher a failed test left waiting would answer the next test's dialogs with
    // that test's variables gone.
    void cleanup()
    {
        for (const QPointer<QTimer> &timer : std::as_const(watchers))
            delete timer.data();
        watchers.clear();
    }

    void init()
    {
        resetSettingsAndSaveFile();
        writeDatabase({driver("Acme", "W 8", 30, 50, 0.4), driver("Zeta", "Z1", 40, 30, 0.5)});
    }

    // The chart's points, named after the driver and the tab, as the user names them.
    void curvePlot()
    {
        MainWindow window;
        open(window, slotDesign());
        const QString path = work.filePath("curve");
        QString proposed;
        saveAs(path, &proposed);
        child<QAction>(window, "actionCurve_Plot")->trigger();

        // In the folder of the project opened.
        QCOMPARE(proposed, work.filePath("Ventaro_Acme_W_8_portedBox.dat"));
        const QList<QPointF> points = child<Plot>(window, "portedPlot")->getSeries()->points();
        QCOMPARE(points.size(), 201);
        QCOMPARE(fileContents(path), GnuplotExport::contents(window.getCurrentSpeaker(), points));
        QVERIFY2(statusOf(window).contains(path), qPrintable(statusOf(window)));

        // While the chart shows another graph, the data stay the relative response in dB.
        auto *choice = child<QComboBox>(window, "portedGraphComboBox");
        choice->setCurrentIndex(choice->findData(int(EnclosureAnalysis::Quantity::Excursion)));
        QVERIFY(child<Plot>(window, "portedPlot")->getSeries()->points() != points);
        const QString other = work.filePath("curve2.dat");
        saveAs(other);
        child<QAction>(window, "actionCurve_Plot")->trigger();
        QCOMPARE(fileContents(other), GnuplotExport::contents(window.getCurrentSpeaker(), points));

        // A file that cannot be written is told, not reported as done.
        // A folder that exists, so that the file dialog takes the name as it is, and
        // where no one can create a file, root included.
        const QString unwritable = QStringLiteral("/proc/ventaro-curve.dat");
        QString message;
        saveAs(unwritable);
        noteMessage(&message);
        child<QAction>(window, "actionCurve_Plot")->trigger();
        QVERIFY2(message.contains(unwritable), qPrintable(message));
        QVERIFY(!QFile::exists(unwritable));
    }

    void openscad_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<int>("values");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("3D, ported")
            << 1 << "action3D_OpenScad" << 2 << "Ventaro_Acme_W_8_portedBox_3D.scad"
            << "// Ventaro 1.8.6 (stable): 3D model of a ported box";
        QTest::newRow("2D, bandpass")
            << 2 << "action2D_OpenScad" << 3 << "Ventaro_Acme_W_8_bandpassBox_2D.scad"
            << "// Ventaro 1.8.6 (stable): cutting plan of a bandpass box";
        QTest::newRow("3D, sealed")
            << 0 << "action3D_OpenScad" << 2 << "Ventaro_Acme_W_8_sealedBox_3D.scad"
            << "// Ventaro 1.8.6 (stable): 3D model of a sealed box";
    }

    // Sizes asked, then the file; the script filled from the template of the tab.
    void openscad()
    {
        QFETCH(int, tab);
        QFETCH(QString, actionName);
        QFETCH(int, values);
        QFETCH(QString, name);
        QFETCH(QString, expected);

        MainWindow window;
        Design design = slotDesign();
        design.tabIndex = tab;
        open(window, design);
        const QString path = work.filePath(name);
        QFile::remove(path);
        int asked = 0;
        QString proposed;
        whenModal<ScadDialog>([&](ScadDialog *dialog) {
            const QList<QSpinBox *> spinBoxes = dialog->findChildren<QSpinBox *>();
            asked = int(spinBoxes.size());
            spinBoxes.value(1)->setValue(18);
            if (spinBoxes.size() > 2)
                spinBoxes.value(2)->setValue(2);
            saveAs(path, &proposed);
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        child<QAction>(window, qPrintable(actionName))->trigger();

        QCOMPARE(asked, values);
        QCOMPARE(proposed, work.filePath(name));
        const QString script = QString::fromUtf8(fileContents(path));
        QVERIFY2(script.startsWith(expected), qPrintable(script.left(300)));
        QVERIFY(script.contains("margin = 50;"));
        QVERIFY(script.contains("wood = 18;"));
        QVERIFY(script.contains(values == 3 ? "saw = 2;" : "vendor = \"Acme\";"));
        QVERIFY2(!script.contains("__"), qPrintable(script));
        QVERIFY(statusOf(window).contains(path));
    }

    void openscadCancelled()
    {
        MainWindow window;
        open(window, slotDesign());
        const QStringList before = QDir(work.path()).entryList(QDir::Files);
        whenModal<ScadDialog>(
            [](ScadDialog *dialog) { clickButton(dialog, QDialogButtonBox::Cancel); });
        child<QAction>(window, "action2D_OpenScad")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QDir(work.path()).entryList(QDir::Files), before);
    }

    // A port that cannot be built is refused before anything is asked, with the reason
    // and what to change.
    void openscadRefusesThePort()
    {
        MainWindow window;
        Design design = slotDesign();
        design.portedBox = PortedBox(1, 10, 20, 10);
        design.portedBox.updatePortLen();
        open(window, design);
        QCOMPARE(window.getPortedBox().portProblem(), PortProblem::LongerThanBox);

        QString message;
        noteMessage(&message);
        child<QAction>(window, "action3D_OpenScad")->trigger();
        QVERIFY2(message.contains(ExportMessages::portText(window.getPortedBox())),
                 qPrintable(message));
        QVERIFY(message.contains("larger box"));
        QVERIFY(window.findChildren<ScadDialog *>().isEmpty());
    }

    // The report of the tab on screen, written as a PDF without the print dialog.
    void printReport()
    {
        MainWindow window;
        open(window, slotDesign());
        const QString pdf = work.filePath("report.pdf");
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        window.printReport(&printer);
        QVERIFY2(statusOf(window).contains(pdf), qPrintable(statusOf(window)));

        const ToolRun info = runTool("pdfinfo", {pdf});
        QVERIFY2(info.ok(), qPrintable(info.describe()));
        const QString infoText = QString::fromUtf8(info.out);
        QCOMPARE(matchedNumbers(infoText, "Pages:\\s+(\\d+)"), QList<double>{1});
        const QList<double> size = matchedNumbers(infoText, "Page size:\\s+([0-9.]+) x ([0-9.]+)");
        QVERIFY2(size.size() == 2 && size[0] > size[1], qPrintable(infoText));

        const QString text = pdfText(pdf);
        for (const char *expected :
             {"Living room subwoofer", "Volume: 50.00 L", "Fb: 40 Hz", "Slot port: 20.0 x 3.5 cm",
              "Birch plywood, glued and screwed.", "Acme W 8",
              // The chart, drawn from the tab's widget.
              "Ported volume frequency response", "Frequency [Hz]"})
            QVERIFY2(text.contains(expected), qPrintable(expected + QString("\n") + text));
    }

    // Print asks for the printer first; accepted, the default is a landscape PDF named
    // after the driver and the tab (the toolkit's dialog puts a file named without a
    // folder in the home directory).
    void printCommand()
    {
        MainWindow window;
        open(window, slotDesign());
        const QString name = "Ventaro_Acme_W 8_portedBox.pdf";
        QString chosen;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        whenModal<QPrintDialog>([&](QPrintDialog *dialog) {
            orientation = dialog->printer()->pageLayout().orientation();
            dialog->accept();
            chosen = dialog->printer()->outputFileName();
        });
        child<QAction>(window, "actionProjectPrint")->trigger();
        QCOMPARE(orientation, QPageLayout::Landscape);
        QCOMPARE(QFileInfo(chosen).fileName(), name);
        QVERIFY(QFileInfo(chosen).size() > 0);
        QVERIFY(statusOf(window).contains(QDir::toNativeSeparators(chosen)));
        QVERIFY(pdfText(chosen).contains("Slot port: 20.0 x 3.5 cm"));

        // Cancelled: nothing is printed.
        QVERIFY(QFile::remove(chosen));
        whenModal<QPrintDialog>([](QPrintDialog *dialog) { dialog->reject(); });
        child<QAction>(window, "actionProjectPrint")->trigger();
        QVERIFY(!QFile::exists(chosen));
    }

    // A report that cannot be written whole is told, and leaves the file it would
    // replace as it was: a folder that does not exist, a disk that fills up.
    void printFails()
    {
        MainWindow window;
        open(window, slotDesign());
        const QString pdf = work.filePath("missing/report.pdf");
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFileName(pdf);
        QString message;
        noteMessage(&message);
        window.printReport(&printer);
        QVERIFY2(message.contains(QDir::toNativeSeparators(pdf)), qPrintable(message));
        QVERIFY(!QFile::exists(pdf));

        const QString earlier = work.filePath("earlier.pdf");
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("%PDF-1.4 the report printed before\n") > 0);
        file.close();
        printer.setOutputFileName(earlier);
        message.clear();
        noteMessage(&message);
        {
            FileSizeLimit limit(4 * 1024);
            QVERIFY(limit.isActive());
            window.printReport(&printer);
        }
        QVERIFY2(message.contains(QDir::toNativeSeparators(earlier)), qPrintable(message));
        QVERIFY2(message.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(message));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("%PDF-1.4 the report printed before\n"));
        QVERIFY(!statusOf(window).contains(earlier));
    }
};

VENTARO_TEST_MAIN(TestExportCommands)
#include "tst_exportcommands.moc"
