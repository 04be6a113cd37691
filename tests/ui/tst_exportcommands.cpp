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

    // A driver with every parameter every graph needs.
    static Speaker fullDriver()
    {
        Speaker s = driver("Acme", "W 10", 30, 50, 0.4);
        s.setRe(6.0);
        s.setQes(0.45);
        s.setQms(3.6);
        s.setPe(100);
        s.setXmax(6);
        s.setLe(0.5);
        s.setSd(0.033);
        return s;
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
        // Cubes: deep enough inside for these ports.
        ChamberBuild cube;
        cube.setShape(ChamberBuild::Shape::Cube);
        d.setShapeEverywhere(cube);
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

    // The file holds the graph the tab shows, named with its unit and, where it depends on
    // it, the input power; Gnuplot reads every point of it.
    void curvePlotOfTheGraphShown_data()
    {
        using Quantity = EnclosureAnalysis::Quantity;
        QTest::addColumn<int>("graph");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QStringList>("header");
        QTest::newRow("relative response")
            << int(Quantity::Response) << "10"
            << QStringList{"# Ventaro plot: Acme W 10", "# freq., dB."};
        QTest::newRow("impedance")
            << int(Quantity::Impedance) << "10"
            << QStringList{"# Ventaro plot: Acme W 10", "# impedance", "# freq., ohm."};
        QTest::newRow("excursion at 10 W")
            << int(Quantity::Excursion) << "10"
            << QStringList{"# Ventaro plot: Acme W 10", "# excursion at 10 W input",
                           "# freq., mm peak."};
        QTest::newRow("spl at 2.5 W")
            << int(Quantity::Spl) << "2.5"
            << QStringList{"# Ventaro plot: Acme W 10", "# spl at 2.5 W input", "# freq., dB."};
        QTest::newRow("maximum power")
            << int(Quantity::MaxPower) << "10"
            << QStringList{"# Ventaro plot: Acme W 10", "# max-power", "# freq., W."};
    }

    void curvePlotOfTheGraphShown()
    {
        QFETCH(int, graph);
        QFETCH(QString, power);
        QFETCH(QStringList, header);
        writeDatabase({fullDriver()});
        MainWindow window;
        Design design = slotDesign();
        design.speaker = fullDriver();
        open(window, design);
        auto *watts = child<QDoubleSpinBox>(window, "inputPowerDoubleSpinBox");
        watts->setValue(power.toDouble());
        auto *choice = child<QComboBox>(window, "portedGraphComboBox");
        choice->setCurrentIndex(choice->findData(graph));
        const QList<QPointF> points = child<Plot>(window, "portedPlot")->getSeries()->points();
        QCOMPARE(points.size(), 201);

        // A file of its own per row: the dialog would ask before replacing one.
        const QString path =
            work.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".dat");
        saveAs(path);
        child<QAction>(window, "actionCurve_Plot")->trigger();
        const QList<QByteArray> lines = fileContents(path).split('\n');
        QCOMPARE(lines.mid(0, header.size()), [&header] {
            QList<QByteArray> bytes;
            for (const QString &line : header)
                bytes << line.toUtf8();
            return bytes;
        }());
        QCOMPARE(lines.size(), header.size() + points.size() + 1);
        QCOMPARE(lines.at(header.size()),
                 QString("%1 %2")
                     .arg(QString::number(points.first().x()), QString::number(points.first().y()))
                     .toUtf8());

        const ToolRun run = runTool(
            "gnuplot",
            {"-e", QString("stats '%1' using 1:2 nooutput; print STATS_records").arg(path)});
        QVERIFY2(run.ok(), qPrintable(run.describe()));
        QCOMPARE(run.err.trimmed(), QByteArray::number(points.size()));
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
              "Ported box: Relative response", "Frequency [Hz]"})
            QVERIFY2(text.contains(expected), qPrintable(expected + QString("\n") + text));
    }

    // The chart's title names its graph; a graph drawn for an input power has the power
    // stated under it.
    void reportOfTheGraphShown_data()
    {
        using Quantity = EnclosureAnalysis::Quantity;
        QTest::addColumn<int>("graph");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("power");
        QTest::newRow("relative response")
            << int(Quantity::Response) << "Ported box: Relative response" << QString();
        QTest::newRow("impedance")
            << int(Quantity::Impedance) << "Ported box: Impedance" << QString();
        QTest::newRow("spl") << int(Quantity::Spl) << "Ported box: SPL at 1 m"
                             << "Input power: 12.5 W";
        QTest::newRow("excursion")
            << int(Quantity::Excursion) << "Ported box: Cone excursion (peak)"
            << "Input power: 12.5 W";
        QTest::newRow("port velocity")
            << int(Quantity::PortVelocity) << "Ported box: Port air velocity (peak)"
            << "Input power: 12.5 W";
    }

    void reportOfTheGraphShown()
    {
        QFETCH(int, graph);
        QFETCH(QString, title);
        QFETCH(QString, power);
        writeDatabase({fullDriver()});
        MainWindow window;
        Design design = slotDesign();
        design.speaker = fullDriver();
        open(window, design);
        child<QDoubleSpinBox>(window, "inputPowerDoubleSpinBox")->setValue(12.5);
        auto *choice = child<QComboBox>(window, "portedGraphComboBox");
        choice->setCurrentIndex(choice->findData(graph));

        const QString pdf =
            work.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".pdf");
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        window.printReport(&printer);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(title), qPrintable(text));
        if (power.isEmpty())
            QVERIFY2(!text.contains("Input power"), qPrintable(text));
        else
            QVERIFY2(text.contains(power), qPrintable(text));
        // The note keeps its own line below.
        QVERIFY(text.contains("Birch plywood, glued and screwed."));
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
