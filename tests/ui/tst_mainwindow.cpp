/*
 * Tests MainWindow against projects, the driver database and settings. Before each case, init
 * resets settings and the save file and writes four drivers. writeProject saves a Design into a
 * temporary folder, and setSaveFilePath makes the next window open it when constructed. Cases find
 * widgets and actions by object name and check them against the model getters, the undo stack,
 * which alignment commands are enabled, the status bar, and the recentFileList and windowGeometry
 * settings. Several cases show the window and wait until it is exposed, since visibility, painting
 * and plot labels need a real window.
 */
#include "db/speakerdatabase.h"
#include "model/bandpassbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"
#include "model/speaker.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <memory>

namespace {

// The drivers of the test database, in file order; the window lists vendors and models
// sorted, so Alpha / A10 comes first.
QList<Speaker> standardDrivers()
{
    // Cases pick drivers by index: at(1) is B20 with Fs 25, at(2) the A10 of the sealed example,
    // and at(3) M5 for the project tests, so reordering changes what they test.
    return {driver("Zeta", "Z1", 40, 30, 0.5), driver("Alpha", "B20", 25, 80, 0.35),
            driver("Alpha", "A10", 30, 50, 0.4), driver("Mid", "M5", 60, 10, 0.6)};
}

QString cutoffLabel(const Plot &plot)
{
    // The first top-level simple text item found is taken as the cutoff label; text items with a
    // parent are passed over, and an empty string means none was found.
    const auto items = plot.scene()->items();
    for (QGraphicsItem *item : items) {
        if (item->parentItem() == nullptr && item->type() == QGraphicsSimpleTextItem::Type)
            return static_cast<QGraphicsSimpleTextItem *>(item)->text();
    }
    return QString();
}

bool allEnabled(const QList<QAction *> &actions, bool enabled)
{
    // An empty list counts as matching either way, so a menu with no actions passes any check.
    for (const QAction *a : actions) {
        if (a->isEnabled() != enabled)
            return false;
    }
    return true;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test object; writeProject overwrites files of the same name.
    QTemporaryDir projects;

    // Returns the path, or an empty string when saving fails, which callers check with isEmpty();
    // the sealed box defaults to 0.01.
    QString writeProject(const QString &name, const Speaker &speaker, int count, int tab,
                         const SealedBox &sealed = SealedBox(0.01))
    {
        const QString path = projects.filePath(name);
        Design design;
        design.properties.setTitle("Test");
        design.speaker = speaker;
        design.sealedBox = sealed;
        design.driverCount = count;
        design.tabIndex = tab;
        return ProjectFile::exportProject(path, design) ? path : QString();
    }

private slots:
    void initTestCase() { QVERIFY(projects.isValid()); }

    void init()
    {
        // Runs before every case: settings and the default save file are reset, and the four
        // standard drivers are written.
        resetSettingsAndSaveFile();
        writeDatabase(standardDrivers());
    }

    void firstRun()
    {
        MainWindow window;
        auto *tabs = child<QTabWidget>(window, "tabWidget");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(window.getCurrentTabIndex(), 0);
        QCOMPARE(window.getDriverCount(), 1);
        QCOMPARE(child<QSpinBox>(window, "numberSpinBox")->value(), 1);
        QCOMPARE(child<QComboBox>(window, "vendorComboBox")->currentText(), "Alpha");
        QCOMPARE(child<QComboBox>(window, "modelComboBox")->currentText(), "A10");
        QCOMPARE(window.getCurrentSpeaker().getVendor(), "Alpha");
        QCOMPARE(window.getCurrentSpeaker().getModel(), "A10");
        QCOMPARE(child<QLabel>(window, "fsValueLabel")->text(), "30");
        QCOMPARE(child<QLabel>(window, "qtsValueLabel")->text(), "0.4");
        QCOMPARE(child<QLabel>(window, "vasValueLabel")->text(), "50");
        // Sized for the driver: Vas / ((0.707 / Qts)^2 - 1), cut to hundredths.
        QCOMPARE(child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->value(), 23.53);
        // A fresh start counts as saved, with an empty undo history.
        QVERIFY(window.isSaved());
        QVERIFY(!child<QAction>(window, "actionUndo")->isEnabled());
        QVERIFY(!child<QAction>(window, "actionRedo")->isEnabled());
        // On the sealed tab the ported and band-pass alignment commands are disabled, while
        // Optimize stays enabled.
        QVERIFY(allEnabled(child<QMenu>(window, "menuPorted_alignments")->actions(), false));
        QVERIFY(!child<QAction>(window, "actionBandpass_alignment")->isEnabled());
        QVERIFY(child<QAction>(window, "actionEditOptimize")->isEnabled());
        QVERIFY(window.windowFilePath().isEmpty());
        // A round port: the slot height of the sized port is shown, not editable.
        QVERIFY(!child<QLineEdit>(window, "portedPortSlotHeightLineEdit")->isEnabled());
        // Each curve has 201 points for a regular driver, the count degenerateDriver also expects.
        for (const char *name : {"sealedPlot", "portedPlot", "bandPassPlot"})
            QCOMPARE(child<Plot>(window, name)->getSeries()->count(), 201);
        // The first run does not create a save file.
        QVERIFY(!QFile::exists(defaultSavePath()));
    }

    void menus()
    {
        MainWindow window;
        QStringList titles;
        const auto barActions = window.menuBar()->actions();
        for (const QAction *a : barActions)
            titles << a->text();
        QCOMPARE(titles, QStringList({"Project", "Speaker", "Edit", "Exports", "Help"}));
        const auto help = child<QMenu>(window, "menuAbout")->actions();
        // Three entries, with the manual first and About last.
        QCOMPARE(help.size(), 3);
        QCOMPARE(help.first(), child<QAction>(window, "actionUserManual"));
        QCOMPARE(help.last(), child<QAction>(window, "actionAbout"));

        const auto project = child<QMenu>(window, "menuProject")->actions();
        const auto save = child<QAction>(window, "actionProjectSave");
        // The recent-files submenu sits right before Save; saveIndex above zero makes at(saveIndex
        // - 1) valid.
        const qsizetype saveIndex = project.indexOf(save);
        QVERIFY(saveIndex > 0);
        QMenu *recent = project.at(saveIndex - 1)->menu();
        QVERIFY(recent);
        QCOMPARE(recent->title(), "Recently opened");
        // It holds MaxRecentFiles fixed slots, all hidden while the list is empty.
        QCOMPARE(recent->actions().size(), MainWindow::MaxRecentFiles);
        for (const QAction *a : recent->actions())
            QVERIFY(!a->isVisible());
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");

        // Each row names an action, its text and its key as a portable string; an empty string
        // gives an empty sequence, meaning no shortcut.
        QTest::newRow("open") << "actionProjectImport"
                              << "Open..."
                              << "Ctrl+I";
        QTest::newRow("save") << "actionProjectSave"
                              << "Save"
                              << "Ctrl+S";
        QTest::newRow("save as") << "actionProjectSaveAs"
                                 << "Save As..."
                                 << "Ctrl+Shift+S";
        QTest::newRow("save copy") << "actionProjectExport"
                                   << "Save copy..."
                                   << "Ctrl+E";
        QTest::newRow("print") << "actionProjectPrint"
                               << "Print"
                               << "Ctrl+P";
        QTest::newRow("quit") << "actionProjectQuit"
                              << "Quit"
                              << "Ctrl+Q";
        QTest::newRow("about") << "actionAbout"
                               << "About Ventaro"
                               << "Ctrl+A";
        QTest::newRow("new") << "actionSpeakerNew"
                             << "New"
                             << "Ctrl+N";
        // Ctrl+O belongs to Optimize; opening a project uses Ctrl+I.
        QTest::newRow("optimize, not open") << "actionEditOptimize"
                                            << "Optimize"
                                            << "Ctrl+O";
        QTest::newRow("modify") << "actionSpeakerModify"
                                << "Modify"
                                << "Ctrl+M";
        QTest::newRow("undo") << "actionUndo"
                              << "Undo"
                              << "Ctrl+U";
        QTest::newRow("redo") << "actionRedo"
                              << "Redo"
                              << "Ctrl+R";
        QTest::newRow("manual") << "actionUserManual"
                                << "User Manual"
                                << "F1";
        QTest::newRow("search has none") << "actionSpeakerSearch"
                                         << "Search"
                                         << "";
        QTest::newRow("remove has none") << "actionSpeakerRemove"
                                         << "Remove"
                                         << "";
    }

    void shortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        MainWindow window;
        const QAction *a = window.findChild<QAction *>(action);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        // shortcut() gives the primary key only; shortcutsUnique looks at all of them.
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    }

    // No key starts two commands.
    void shortcutsUnique()
    {
        // Stops at the first key already owned and names both holders.
        MainWindow window;
        QHash<QKeySequence, QString> owner;
        const auto actions = window.findChildren<QAction *>();
        for (const QAction *a : actions) {
            for (const QKeySequence &key : a->shortcuts()) {
                QVERIFY2(!owner.contains(key), qPrintable(key.toString() + " of " + owner[key] +
                                                          " and " + a->objectName()));
                owner.insert(key, a->objectName());
            }
        }
        // More than ten distinct keys must be bound, so a window without shortcuts cannot pass.
        QVERIFY(owner.size() > 10);
    }

    void spinBoxRanges_data()
    {
        // entered is the value set, and shown is the value the box holds after setValue clamps it
        // to its range, so the rows pin each minimum and maximum, for example a driver count of 1
        // to 64 and tuning of 10 to 500 Hz.
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("shown");

        // The ported box allows at least 11 ports, while the band-pass box stops at 16.
        QTest::newRow("ports above 10") << "portedPortsNumberSpinBox" << 11.0 << 11.0;
        QTest::newRow("bandpass ports capped") << "bandPassPortsNumberSpinBox" << 50.0 << 16.0;
        QTest::newRow("driver count below 1") << "numberSpinBox" << 0.0 << 1.0;
        QTest::newRow("driver count capped") << "numberSpinBox" << 1000.0 << 64.0;
        QTest::newRow("large volume capped") << "sealedVolumeDoubleSpinBox" << 1e6 << 10000.0;
        QTest::newRow("bandpass volume capped")
            << "bandPassPortedVolumeDoubleSpinBox" << 20000.0 << 10000.0;
        QTest::newRow("resonance capped") << "portedResonanceDoubleSpinBox" << 1500.0 << 500.0;
        QTest::newRow("resonance floor") << "portedResonanceDoubleSpinBox" << 2.0 << 10.0;
        QTest::newRow("bandpass resonance capped")
            << "bandPassPortedResonanceDoubleSpinBox" << 1000.0 << 500.0;
        QTest::newRow("port diameter capped")
            << "portedPortDiameterDoubleSpinBox" << 500.0 << 100.0;
        QTest::newRow("slot width capped") << "portedPortSlotWidthDoubleSpinBox" << 900.0 << 200.0;
        QTest::newRow("ported quality capped")
            << "portedQualityLossFactorSpinBox" << 150.0 << 100.0;
        QTest::newRow("bandpass quality capped")
            << "bandPassQualityLossFactorSpinBox" << 20000.0 << 10000.0;
        QTest::newRow("port diameter floor") << "portedPortDiameterDoubleSpinBox" << 0.1 << 0.5;
    }

    void spinBoxRanges()
    {
        QFETCH(QString, name);
        QFETCH(double, entered);
        QFETCH(double, shown);
        MainWindow window;
        QAbstractSpinBox *box = window.findChild<QAbstractSpinBox *>(name);
        QVERIFY(box);
        // Integer boxes take the value cut to int; their rows hold whole numbers.
        if (auto *spin = qobject_cast<QSpinBox *>(box)) {
            spin->setValue(int(entered));
            QCOMPARE(double(spin->value()), shown);
        } else {
            // Any other box is taken to be a double spin box.
            auto *dspin = qobject_cast<QDoubleSpinBox *>(box);
            dspin->setValue(entered);
            QCOMPARE(dspin->value(), shown);
        }
    }

    // At the ends of the fields' ranges a port may come out with no length: the window
    // cannot bound that field by field, so it says so beside the port fields instead.
    void portAtTheBounds_data()
    {
        // Each row gives volume in L, tuning in Hz, port diameter in cm and the port count;
        // buildable says whether the port must fit without a warning.
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("tuning");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("ports");
        QTest::addColumn<bool>("buildable");
        QTest::newRow("smallest box, lowest tuning, widest port")
            << 0.01 << 10.0 << 100.0 << 16 << false;
        QTest::newRow("largest box, highest tuning, narrowest port")
            << 10000.0 << 500.0 << 0.5 << 1 << false;
        QTest::newRow("largest box, lowest tuning, wide port")
            << 10000.0 << 10.0 << 60.0 << 1 << true;
        QTest::newRow("an ordinary box") << 50.0 << 40.0 << 7.0 << 1 << true;
    }

    void portAtTheBounds()
    {
        QFETCH(double, volume);
        QFETCH(double, tuning);
        QFETCH(double, diameter);
        QFETCH(int, ports);
        QFETCH(bool, buildable);
        MainWindow window;
        // The ported tab is made current before the window is shown, so its warning can become
        // visible.
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->setValue(volume);
        child<QDoubleSpinBox>(window, "portedResonanceDoubleSpinBox")->setValue(tuning);
        child<QSpinBox>(window, "portedPortsNumberSpinBox")->setValue(ports);
        // Keep diameter is ticked with click(), which emits clicked as a user would, unlike
        // setChecked; with it ticked the entered diameter stands, which the getPortDiam check
        // below confirms.
        auto *keep = child<QCheckBox>(window, "portedKeepDiameterCheckBox");
        if (!keep->isChecked())
            keep->click();
        // The diameter is set last, after volume, tuning and port count.
        child<QDoubleSpinBox>(window, "portedPortDiameterDoubleSpinBox")->setValue(diameter);
        const PortedBox &box = window.getPortedBox();
        QCOMPARE(box.getBoxVolume(), volume);
        QCOMPARE(box.getPortDiam(), diameter);
        const bool warned = child<QWidget>(window, "portedPortWarning")->isVisible();
        // The warning appears exactly when the port is not buildable.
        QCOMPARE(!warned, buildable);
        // Whatever the warning: a length of 0 or less is never shown without it.
        QVERIFY(box.getEffectivePortLen() > 0 || warned);
    }

    void projectTab_data()
    {
        // savedTab goes into the project, and openedTab is the tab expected after opening; the
        // last two columns say which alignment commands should be enabled. A saved tab of 7 falls
        // back to the sealed tab.
        QTest::addColumn<int>("savedTab");
        QTest::addColumn<int>("openedTab");
        QTest::addColumn<bool>("portedAlignments");
        QTest::addColumn<bool>("bandpassAlignment");

        QTest::newRow("sealed") << 0 << 0 << false << false;
        QTest::newRow("ported") << 1 << 1 << true << false;
        QTest::newRow("bandpass") << 2 << 2 << false << true;
        QTest::newRow("unknown tab") << 7 << 0 << false << false;
    }

    void projectTab()
    {
        QFETCH(int, savedTab);
        QFETCH(int, openedTab);
        QFETCH(bool, portedAlignments);
        QFETCH(bool, bandpassAlignment);

        // M5 with three drivers differs from the first-run A10 with one, so the values shown prove
        // the file was read.
        const QString path = writeProject(QStringLiteral("tab%1.vnp").arg(savedTab),
                                          standardDrivers().at(3), 3, savedTab);
        QVERIFY(!path.isEmpty());
        ProjectFile::setSaveFilePath(path);

        MainWindow window;
        QCOMPARE(child<QTabWidget>(window, "tabWidget")->currentIndex(), openedTab);
        QCOMPARE(window.getCurrentTabIndex(), openedTab);
        QVERIFY(
            allEnabled(child<QMenu>(window, "menuPorted_alignments")->actions(), portedAlignments));
        QCOMPARE(child<QAction>(window, "actionBandpass_alignment")->isEnabled(),
                 bandpassAlignment);
        QCOMPARE(window.getDriverCount(), 3);
        QCOMPARE(child<QSpinBox>(window, "numberSpinBox")->value(), 3);
        QCOMPARE(window.getCurrentSpeaker().getModel(), "M5");
        QCOMPARE(child<QComboBox>(window, "vendorComboBox")->currentText(), "Mid");
        // M5 matches its database entry, so the driver is not marked unsaved.
        QVERIFY(!window.isUnsavedSpeaker());
        QVERIFY(window.isSaved());
        QVERIFY(!child<QAction>(window, "actionUndo")->isEnabled());
        QCOMPARE(window.windowFilePath(), path);
        QCOMPARE(ProjectFile::saveFilePath(), path);
        // init cleared the settings, so the opened project is the only recent file.
        QCOMPARE(QSettings().value("recentFileList").toStringList(), QStringList(path));
    }

    void unreadableProject_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A null byte array means no file is written at all, which differs from an empty file.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not XML") << QByteArray("this is not a project");
        QTest::newRow("truncated XML") << QByteArray("<?xml version=\"1.0\"?><ventaro><spea");
    }

    // An unreadable project at start-up gives the first-run state, silently, and leaves
    // the recent-file list without it.
    void unreadableProject()
    {
        QFETCH(QByteArray, content);
        const QString path = projects.filePath("broken.vnp");
        QFile::remove(path);
        // isNull() tells the missing row apart; QByteArray("") would still create an empty file.
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The broken path must drop out of the list, while the other entry, which need not exist,
        // stays.
        QSettings().setValue("recentFileList", QStringList({path, "/elsewhere/other.vnp"}));
        ProjectFile::setSaveFilePath(path);

        MainWindow window;
        QCOMPARE(window.getCurrentTabIndex(), 0);
        QCOMPARE(window.getDriverCount(), 1);
        QCOMPARE(window.getCurrentSpeaker().getModel(), "A10");
        QVERIFY(window.isSaved());
        QCOMPARE(QSettings().value("recentFileList").toStringList(),
                 QStringList("/elsewhere/other.vnp"));
    }

    void tabSwitch_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("switched");
        QTest::newRow("to ported") << 1 << true;
        QTest::newRow("to bandpass") << 2 << true;
        QTest::newRow("to the current tab") << 0 << false;
    }

    void tabSwitch()
    {
        QFETCH(int, tab);
        QFETCH(bool, switched);
        MainWindow window;
        auto *stack = window.findChild<QUndoStack *>();
        QVERIFY(stack);
        // The stack takes the empty command; it serves only to enable Undo.
        stack->push(new QUndoCommand);
        QVERIFY(child<QAction>(window, "actionUndo")->isEnabled());

        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
        QCOMPARE(window.getCurrentTabIndex(), tab);
        // The history is the design's, not the tab's.
        QCOMPARE(stack->count(), 1);
        QVERIFY(child<QAction>(window, "actionUndo")->isEnabled());
        // Switching tabs changes the design and so clears the saved state; setting the index that
        // is already current emits no change, so the window stays saved.
        QCOMPARE(window.isSaved(), !switched);
        // Ported alignments are enabled only on tab 1, and the band-pass alignment only on tab 2.
        QVERIFY(allEnabled(child<QMenu>(window, "menuPorted_alignments")->actions(), tab == 1));
        QCOMPARE(child<QAction>(window, "actionBandpass_alignment")->isEnabled(), tab == 2);
    }

    // Driver of the sealed example: Fs 30 Hz, Vas 50 L, Qts 0.4, two drivers in 40 L.
    void sealedCutoff()
    {
        // at(2) is Alpha A10; the project holds two drivers in a 40 L sealed box and opens on tab
        // 0.
        const QString path =
            writeProject("sealed.vnp", standardDrivers().at(2), 2, 0, SealedBox(40));
        QVERIFY(!path.isEmpty());
        ProjectFile::setSaveFilePath(path);
        MainWindow window;
        window.resize(1300, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->value(), 40.0);
        // QTRY_COMPARE retries until the label holds the text or time runs out, since the label
        // need not be set at the moment of exposure.
        QTRY_COMPARE(cutoffLabel(*child<Plot>(window, "sealedPlot")), "-3 dB at 52.5 Hz");
    }

    // Zero parameters give no finite level: the window must still come up and paint.
    void degenerateDriver_data()
    {
        QTest::addColumn<Speaker>("speaker");
        QTest::addColumn<int>("points");
        // points is the curve's size: Fs 0 or Qts 0 leave no finite level, while Vas 0 still gives
        // all 201 points.
        QTest::newRow("regular") << driver("A", "R", 30, 50, 0.4) << 201;
        QTest::newRow("Fs 0") << driver("A", "F", 0, 50, 0.4) << 0;
        QTest::newRow("Qts 0") << driver("A", "Q", 30, 50, 0) << 0;
        QTest::newRow("Vas 0") << driver("A", "V", 30, 0, 0.4) << 201;
        QTest::newRow("all 0") << driver("A", "Z", 0, 0, 0) << 0;
    }

    void degenerateDriver()
    {
        QFETCH(Speaker, speaker);
        QFETCH(int, points);
        // The database holds only this driver, so the window starts with it.
        writeDatabase({speaker});
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.getCurrentSpeaker().getModel(), speaker.getModel());
        QCOMPARE(child<Plot>(window, "sealedPlot")->getSeries()->count(), points);
        // Each tab paints (a crash or a hang ends the test here), and every curve holds
        // the finite points only.
        for (int tab : {1, 2, 0}) {
            child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
            // grab() renders the window into a pixmap, which paints the tab just made current.
            window.grab();
            for (const char *name : {"sealedPlot", "portedPlot", "bandPassPlot"})
                QCOMPARE(child<Plot>(window, name)->getSeries()->count(), points);
        }
    }

    void emptyDatabase()
    {
        writeDatabase({});
        MainWindow window;
        // With no drivers the vendor list is empty and the current speaker invalid, yet the window
        // still counts as saved.
        QCOMPARE(child<QComboBox>(window, "vendorComboBox")->count(), 0);
        QVERIFY(!window.getCurrentSpeaker().isValid());
        QCOMPARE(child<QLabel>(window, "fsValueLabel")->text(), "0");
        QCOMPARE(child<QLabel>(window, "vcValueLabel")->text(), "1");
        QVERIFY(window.isSaved());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The all-zero default driver gives no finite level: the painted curves are empty
        // and each marker stays at its 1 Hz rest.
        window.grab();
        for (const char *name : {"sealedPlot", "portedPlot", "bandPassPlot"}) {
            QCOMPARE(child<Plot>(window, name)->getSeries()->count(), 0);
            QCOMPARE(cutoffLabel(*child<Plot>(window, name)), "-3 dB at 1 Hz");
        }
    }

    // A damaged user database is reported in the status bar and left as it is.
    void damagedDatabase_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reported");
        // reported is the start of the status message, with %1 for the database path, and empty
        // when nothing should be reported; the document type with an entity is refused even though
        // its XML is complete.
        QTest::newRow("readable") << QByteArray("<speakers/>") << QString();
        QTest::newRow("truncated") << QByteArray("<speakers><speaker vendor=\"A\" mo")
                                   << "The loudspeaker database %1 is damaged (";
        QTest::newRow("refused") << QByteArray("<!DOCTYPE x [<!ENTITY e \"e\">]><speakers/>")
                                 << "The loudspeaker database %1 was refused (";
    }

    void damagedDatabase()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reported);
        {
            QFile file(SpeakerDatabase::userDatabasePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            // A modification time a day ahead, as in the help tests.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(1),
                                     QFileDevice::FileModificationTime));
        }
        MainWindow window;
        const QString message = window.statusBar()->currentMessage();
        if (reported.isEmpty()) {
            QCOMPARE(message, QString());
        } else {
            QVERIFY2(message.startsWith(reported.arg(SpeakerDatabase::userDatabasePath())),
                     qPrintable(message));
            QVERIFY(message.endsWith("It is left unchanged; changes to the database cannot be "
                                     "saved until it is repaired or removed."));
        }
        // The file is read back to show that the window left the damaged content as it was.
        QFile file(SpeakerDatabase::userDatabasePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    // Connecting a group that is connected already changes nothing, and disconnecting
    // cuts every pair of it: one edit is one command, none while disconnected.
    void connectionGroups()
    {
        MainWindow window;
        auto *stack = window.findChild<QUndoStack *>();
        auto *spin = child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox");
        // Connecting again on top of the constructor's connections must not double them: one value
        // change still gives one command.
        window.connectWidgets();
        window.connectModelSignals();
        spin->setValue(20);
        QCOMPARE(stack->count(), 1);
        // A model signal updates the field without pushing a command.
        emit window.currentSealedBoxChanged(SealedBox(30));
        QCOMPARE(spin->value(), 30.0);
        QCOMPARE(stack->count(), 1);

        window.disconnectWidgets();
        window.disconnectModelSignals();
        // While disconnected, the value stays in the field only, the tab change is not taken up,
        // and the model signal does not reach the field.
        spin->setValue(25);
        child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
        emit window.currentSealedBoxChanged(SealedBox(40));
        QCOMPARE(stack->count(), 1);
        QCOMPARE(window.getCurrentTabIndex(), 0);
        QCOMPARE(spin->value(), 25.0);

        window.connectWidgets();
        window.connectModelSignals();
        spin->setValue(26);
        // Merged with the first edit of the same field.
        QCOMPARE(stack->count(), 1);
        // After reconnecting, the model took the new value.
        QCOMPARE(window.getSealedBox().getVolume(), 26.0);
    }

    void driverCount()
    {
        MainWindow window;
        Plot *plot = child<Plot>(window, "sealedPlot");
        const QList<QPointF> before = plot->getSeries()->points();
        // Setting the count updates the spin box, recomputes the curve and marks the design
        // unsaved.
        window.setDriverCount(4);
        QCOMPARE(window.getDriverCount(), 4);
        QCOMPARE(child<QSpinBox>(window, "numberSpinBox")->value(), 4);
        QVERIFY(plot->getSeries()->points() != before);
        QVERIFY(!window.isSaved());
    }

    void currentSpeaker_data()
    {
        QTest::addColumn<Speaker>("speaker");
        QTest::addColumn<QString>("fsLabel");
        QTest::addColumn<bool>("curvesChange");
        // B20 changes the Fs label to 25 and the curves; an empty Speaker shows Fs 0 yet leaves
        // the curves unchanged; same names keep everything.
        QTest::newRow("another driver") << standardDrivers().at(1) << "25" << true;
        QTest::newRow("vendor without model") << Speaker() << "0" << false;
        // Same vendor and model: not a change, whatever the values.
        QTest::newRow("same names") << driver("Alpha", "A10", 99, 9, 0.9) << "30" << false;
    }

    void currentSpeaker()
    {
        QFETCH(Speaker, speaker);
        QFETCH(QString, fsLabel);
        QFETCH(bool, curvesChange);
        MainWindow window;
        QSignalSpy spy(&window, &MainWindow::currentSpeakerChanged);
        const QList<QPointF> before = child<Plot>(window, "portedPlot")->getSeries()->points();

        window.setCurrentSpeaker(speaker);
        QCOMPARE(child<QLabel>(window, "fsValueLabel")->text(), fsLabel);
        QCOMPARE(child<Plot>(window, "portedPlot")->getSeries()->points() != before, curvesChange);
        // The design becomes unsaved exactly when the curves change.
        QCOMPARE(window.isSaved(), !curvesChange);
        // The change signal is expected once for each row whose Fs label moves off A10's 30, and
        // not at all for same names.
        QCOMPARE(spy.count(), fsLabel == "30" ? 0 : 1);
    }

    void boxSignals()
    {
        MainWindow window;
        emit window.currentSealedBoxChanged(SealedBox(25));
        QCOMPARE(child<QDoubleSpinBox>(window, "sealedVolumeDoubleSpinBox")->value(), 25.0);
        // The slot is activated before the signal, so the ported slot width field must be enabled.
        PortedBox ported(2, 30, 35);
        ported.setSlotActivated(true);
        emit window.currentPortedBoxChanged(ported);
        QCOMPARE(child<QDoubleSpinBox>(window, "portedVolumeDoubleSpinBox")->value(), 30.0);
        QCOMPARE(child<QSpinBox>(window, "portedPortsNumberSpinBox")->value(), 2);
        QVERIFY(child<QWidget>(window, "portedPortSlotWidthDoubleSpinBox")->isEnabled());
        emit window.currentBandPassBoxChanged(BandPassBox(1, 20, 15, 60));
        QCOMPARE(child<QDoubleSpinBox>(window, "bandPassPortedResonanceDoubleSpinBox")->value(),
                 60.0);
        // The band-pass box is sent without setSlotActivated, and its slot width field is expected
        // to be disabled.
        QVERIFY(!child<QWidget>(window, "bandpassPortSlotWidthDoubleSpinBox")->isEnabled());
        // Pushing boxes through the change signals marks the design unsaved.
        QVERIFY(!window.isSaved());
    }

    // A project's driver that the database lacks, or holds with other values.
    void unsavedSpeaker_data()
    {
        QTest::addColumn<Speaker>("speaker");
        QTest::addColumn<QString>("vendorShown");
        QTest::addColumn<QString>("modelShown");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("in the database") << standardDrivers().at(1) << "Alpha"
                                         << "B20" << false;
        // The database B20 has Fs 25, so 26 differs: the model is shown, and named, with an
        // asterisk.
        QTest::newRow("other values") << driver("Alpha", "B20", 26, 80, 0.35) << "Alpha"
                                      << "B20*" << true;
        // Unknown names are shown as they are, without an asterisk, yet still count as unsaved.
        QTest::newRow("unknown model") << driver("Alpha", "X9", 26, 80, 0.35) << "Alpha"
                                       << "X9" << true;
        QTest::newRow("unknown vendor") << driver("Omega", "O1", 26, 80, 0.35) << "Omega"
                                        << "O1" << true;
    }

    void unsavedSpeaker()
    {
        QFETCH(Speaker, speaker);
        QFETCH(QString, vendorShown);
        QFETCH(QString, modelShown);
        QFETCH(bool, unsaved);
        const QString path = writeProject("unsaved.vnp", speaker, 1, 0);
        QVERIFY(!path.isEmpty());
        ProjectFile::setSaveFilePath(path);
        MainWindow window;
        QCOMPARE(child<QComboBox>(window, "vendorComboBox")->currentText(), vendorShown);
        QCOMPARE(child<QComboBox>(window, "modelComboBox")->currentText(), modelShown);
        // The current speaker's model name carries the asterisk too.
        QCOMPARE(window.getCurrentSpeaker().getModel(), modelShown);
        QCOMPARE(window.isUnsavedSpeaker(), unsaved);
        // Opening the project leaves it saved even when its driver differs from the database.
        QVERIFY(window.isSaved());
    }

    void recentFiles()
    {
        MainWindow window;
        const QStringList paths = {"/p/1.vnp", "/p/2.vnp", "/p/3.vnp",
                                   "/p/4.vnp", "/p/5.vnp", "/p/6&x.vnp"};
        // Each path goes to the front and the list keeps five, so after six additions /p/1.vnp is
        // gone.
        for (const QString &p : paths)
            window.updateRecentFiles(p, true);
        QCOMPARE(QSettings().value("recentFileList").toStringList(),
                 QStringList({"/p/6&x.vnp", "/p/5.vnp", "/p/4.vnp", "/p/3.vnp", "/p/2.vnp"}));
        // Adding 3 again moves it to the front, giving 3, 6&x, 5, 4, 2; passing false then removes
        // 5, leaving four entries.
        window.updateRecentFiles("/p/3.vnp", true);
        window.updateRecentFiles("/p/5.vnp", false);
        QCOMPARE(QSettings().value("recentFileList").toStringList(),
                 QStringList({"/p/3.vnp", "/p/6&x.vnp", "/p/4.vnp", "/p/2.vnp"}));

        QMenu *project = child<QMenu>(window, "menuProject");
        QMenu *recent = nullptr;
        // The last entry with a submenu is taken as the recent-files menu.
        for (QAction *a : project->actions()) {
            if (a->menu())
                recent = a->menu();
        }
        QVERIFY(recent);
        const auto actions = recent->actions();
        // Entries show a numbered mnemonic and the file name only; an ampersand in the name is
        // doubled so it shows as itself, while data() keeps the full path.
        QCOMPARE(actions.at(0)->text(), "&1 3.vnp");
        QCOMPARE(actions.at(1)->text(), "&2 6&&x.vnp");
        QCOMPARE(actions.at(1)->data().toString(), "/p/6&x.vnp");
        // Four files fill slots 0 to 3, and slot 4 stays hidden.
        QVERIFY(actions.at(3)->isVisible());
        QVERIFY(!actions.at(4)->isVisible());
    }

    // The default save file lives in the application data directory: opening it never
    // lists it as a recent file nor names the window after it.
    void defaultSaveFileNotRecent()
    {
        Design design;
        design.speaker = standardDrivers().at(0);
        design.sealedBox = SealedBox(12);
        design.driverCount = 2;
        design.tabIndex = 1;
        // Tab 1 and two drivers differ from the first-run defaults, so seeing them shows the file
        // was opened.
        QVERIFY(ProjectFile::exportProject(defaultSavePath(), design));
        MainWindow window;
        QCOMPARE(window.getCurrentTabIndex(), 1);
        QCOMPARE(window.getDriverCount(), 2);
        QVERIFY(window.windowFilePath().isEmpty());
        QVERIFY(QSettings().value("recentFileList").toStringList().isEmpty());
    }

    void geometryKept()
    {
        QByteArray saved;
        QSize size;
        {
            // The window is destroyed at the end of the block, after which windowGeometry must be
            // in the settings.
            MainWindow window;
            // A size that the screen holds: a larger one comes back within the screen.
            const QSize available = window.screen()->availableGeometry().size();
            // boundedTo keeps the size within the screen and expandedTo keeps it at least the
            // window's minimum, so the window can take the size asked for.
            window.resize(QSize(1000, 650).boundedTo(available).expandedTo(window.minimumSize()));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            size = window.size();
        }
        saved = QSettings().value("windowGeometry").toByteArray();
        QVERIFY(!saved.isEmpty());
        MainWindow again;
        // A new window must restore the saved size.
        QCOMPARE(again.size(), size);
    }
};

VENTARO_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
