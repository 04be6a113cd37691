#include "db/databaseentry.h"
#include "db/speakerdatabase.h"
#include "project/design.h"
#include "project/projectfile.h"
#include "ui/listdialog.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"
#include "ui/searchdialog.h"
#include "ui/speakerdialog.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <csignal>
#include <sys/resource.h>

namespace {

// The test database in file order. The window lists vendors and models sorted and
// starts on Alpha / A10.
QList<Speaker> standardDrivers()
{
    return {driver("Zeta", "Z1", 40, 130, 0.5), driver("Alpha", "B20", 25, 80, 0.35),
            driver("Alpha", "A10", 30, 50, 0.4), driver("Mid", "M5", 60, 30, 0.6),
            driver("Zeta", "Z2", 35, 100, 0.38)};
}

QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

QStringList identities(const QList<DatabaseEntry> &entries)
{
    QStringList list;
    for (const DatabaseEntry &e : entries)
        list << e.vendor() + "/" + e.model();
    return list;
}

// Picks an item the way a user does, through the box's popup list, so that the box
// reports it as the user's choice.
void activate(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, box->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

void clickOk(QWidget *dialog, const char *buttonBox)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, buttonBox)->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// A question box the window opens next: what it said, and the answer given.
struct Question
{
    QString title;
    QString text;
};

void answerNextQuestion(Question *question, QMessageBox::StandardButton answer)
{
    onModalDialog([question, answer](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            qFatal("not a question box");
        question->title = box->windowTitle();
        question->text = box->text();
        box->button(answer)->click();
    });
}

// While alive, files cannot grow beyond a few bytes: any database write fails as on a
// full disk.
// What an edit of the database says on a full disk: the lock file beside it, written
// first, cannot hold its owner's name either.
const char *const fullDiskWarning = "could not write|cannot create the database's lock file";

class FullDisk
{
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit small = saved;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    struct rlimit saved;
};

} // namespace

// Choosing the driver in the main window: the vendor and model boxes with their undo
// step, the driver a project brings that the database lacks, and New, Modify, Remove
// and Search with their dialogs.
class TestSpeakerSelection : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir projects;

    QString writeProject(const QString &name, const Speaker &speaker)
    {
        const QString path = projects.filePath(name);
        Design design;
        design.speaker = speaker;
        design.sealedBox = SealedBox(40);
        return ProjectFile::exportProject(path, design) ? path : QString();
    }

    static QComboBox *vendors(const MainWindow &w) { return child<QComboBox>(w, "vendorComboBox"); }
    static QComboBox *models(const MainWindow &w) { return child<QComboBox>(w, "modelComboBox"); }

    static QString statusOf(const MainWindow &w)
    {
        return child<QStatusBar>(w, "statusBar")->currentMessage();
    }

    static void checkShows(const MainWindow &w, const QString &vendor, const QString &model)
    {
        QCOMPARE(vendors(w)->currentText(), vendor);
        QCOMPARE(models(w)->currentText(), model);
        QCOMPARE(w.getCurrentSpeaker().getVendor(), vendor);
        QCOMPARE(w.getCurrentSpeaker().getModel(), model);
        QCOMPARE(child<QLabel>(w, "fsValueLabel")->text(),
                 QString::number(w.getCurrentSpeaker().getFs()));
        for (int tab = 0; tab < 3; ++tab)
            QCOMPARE(tabOutOfStep(w, tab), QString());
    }

private slots:
    void initTestCase() { QVERIFY(projects.isValid()); }

    void init()
    {
        resetSettingsAndSaveFile();
        writeDatabase(standardDrivers());
        // No unbalanced macro anywhere.
        QTest::failOnWarning(QRegularExpression("QUndoStack"));
    }

    // A vendor and the model picked after it are one undo step back to the driver
    // before; while no model is picked the curves stay those of that driver.
    void vendorAndModelAreOneStep()
    {
        MainWindow window;
        QUndoStack *stack = stackOf(window);
        auto *undo = child<QAction>(window, "actionUndo");
        const QList<QPointF> curve = child<Plot>(window, "sealedPlot")->getSeries()->points();

        activate(vendors(window), "Zeta");
        QCOMPARE(items(models(window)), QStringList({"?", "Z1", "Z2"}));
        QCOMPARE(models(window)->currentIndex(), 0);
        QVERIFY(!window.getCurrentSpeaker().isValid());
        QCOMPARE(child<QLabel>(window, "fsValueLabel")->text(), "0");
        QCOMPARE(child<Plot>(window, "sealedPlot")->getSeries()->points(), curve);
        QVERIFY(!undo->isEnabled());

        activate(models(window), "Z2");
        QCOMPARE(items(models(window)), QStringList({"Z1", "Z2"}));
        checkShows(window, "Zeta", "Z2");
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->text(0), "changing loudspeaker");
        QVERIFY(undo->isEnabled());

        window.onUndo();
        checkShows(window, "Alpha", "A10");
        QCOMPARE(items(models(window)), QStringList({"A10", "B20"}));
        QCOMPARE(child<Plot>(window, "sealedPlot")->getSeries()->points(), curve);
        window.onRedo();
        checkShows(window, "Zeta", "Z2");

        // Another model of the same vendor is a step of its own, without a macro.
        activate(models(window), "Z1");
        checkShows(window, "Zeta", "Z1");
        QCOMPARE(stack->count(), 2);
        QCOMPARE(stack->text(1), QString());
        window.onUndo();
        checkShows(window, "Zeta", "Z2");
    }

    // The "?" item chooses nothing: no step, the macro waits for a real model.
    void noModelItemChoosesNothing()
    {
        MainWindow window;
        QUndoStack *stack = stackOf(window);
        activate(vendors(window), "Zeta");
        activate(models(window), "?");
        QVERIFY(!window.getCurrentSpeaker().isValid());
        QCOMPARE(models(window)->currentText(), "?");
        QVERIFY(!child<QAction>(window, "actionUndo")->isEnabled());
        // Choosing the shown vendor again changes nothing either.
        activate(vendors(window), "Zeta");
        activate(models(window), "Z1");
        checkShows(window, "Zeta", "Z1");
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->command(0)->childCount(), 2);
        window.onUndo();
        checkShows(window, "Alpha", "A10");
        // The vendor shown is no change.
        activate(vendors(window), "Alpha");
        QCOMPARE(stack->index(), 0);
    }

    // A vendor change waiting for its model becomes a step of its own when another
    // vendor is chosen.
    void secondVendorEndsTheFirst()
    {
        MainWindow window;
        QUndoStack *stack = stackOf(window);
        activate(vendors(window), "Zeta");
        activate(vendors(window), "Mid");
        activate(models(window), "M5");
        checkShows(window, "Mid", "M5");
        QCOMPARE(stack->count(), 2);
        window.onUndo();
        QCOMPARE(vendors(window)->currentText(), "Zeta");
        QCOMPARE(items(models(window)), QStringList({"?", "Z1", "Z2"}));
        QVERIFY(!window.getCurrentSpeaker().isValid());
        window.onUndo();
        checkShows(window, "Alpha", "A10");
        window.onRedo();
        window.onRedo();
        checkShows(window, "Mid", "M5");
    }

    // Clearing the history (a load) discards an open macro; the model picked afterwards
    // must not close a macro that no longer exists. A tab switch keeps the history and
    // the macro: the pick after it completes the vendor change as one step.
    void historyClearedWhileWaitingForModel_data()
    {
        QTest::addColumn<bool>("load");
        QTest::newRow("tab switch keeps it") << false;
        QTest::newRow("project load") << true;
    }

    void historyClearedWhileWaitingForModel()
    {
        QFETCH(bool, load);
        const QString project = writeProject("mid.vnp", standardDrivers().at(3));
        QVERIFY(!project.isEmpty());
        MainWindow window;
        QUndoStack *stack = stackOf(window);
        activate(vendors(window), "Zeta");
        if (load) {
            QVERIFY(window.loadProject(project));
            checkShows(window, "Mid", "M5");
            QCOMPARE(stack->count(), 0);
        } else {
            child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
            activate(models(window), "Z1");
            checkShows(window, "Zeta", "Z1");
            QCOMPARE(stack->count(), 1);
            window.onUndo();
            checkShows(window, "Alpha", "A10");
            window.onRedo();
            checkShows(window, "Zeta", "Z1");
        }
        const int before = stack->count();
        const Speaker shown = window.getCurrentSpeaker();
        // The history works as before: a new vendor change is one step.
        activate(vendors(window), "Alpha");
        activate(models(window), "B20");
        QCOMPARE(stack->count(), before + 1);
        QVERIFY(child<QAction>(window, "actionUndo")->isEnabled());
        window.onUndo();
        checkShows(window, shown.getVendor(), shown.getModel());
    }

    // A project's driver that the database lacks, or holds with other values, is
    // asked about before another driver is chosen.
    void unsavedDriver_data()
    {
        QTest::addColumn<Speaker>("speaker");
        QTest::addColumn<QString>("shownModel");
        QTest::addColumn<QString>("vendorPicked");
        QTest::addColumn<QString>("modelPicked");
        QTest::addColumn<bool>("store");
        QTest::addColumn<QStringList>("vendorsAfter");
        QTest::addColumn<QStringList>("alphaModelsAfter");
        const Speaker other = driver("Alpha", "B20", 27, 81, 0.36);
        const Speaker unknownVendor = driver("Omega", "O1", 26, 70, 0.3);
        const QStringList three = {"Alpha", "Mid", "Zeta"};
        QTest::newRow("other values, Yes")
            << other << "B20*"
            << "Zeta"
            << "Z1" << true << three << QStringList{"A10", "B20", "B20*"};
        QTest::newRow("other values, No") << other << "B20*"
                                          << "Zeta"
                                          << "Z1" << false << three << QStringList{"A10", "B20"};
        QTest::newRow("other values, model change")
            << other << "B20*"
            << ""
            << "A10" << true << three << QStringList{"A10", "B20", "B20*"};
        QTest::newRow("unknown model, No, model change")
            << driver("Alpha", "X9", 26, 70, 0.3) << "X9"
            << ""
            << "A10" << false << three << QStringList{"A10", "B20"};
        QTest::newRow("unknown vendor, Yes")
            << unknownVendor << "O1"
            << "Zeta"
            << "Z1" << true << QStringList{"Omega", "Alpha", "Mid", "Zeta"}
            << QStringList{"A10", "B20"};
        QTest::newRow("unknown vendor, No") << unknownVendor << "O1"
                                            << "Zeta"
                                            << "Z1" << false << three << QStringList{"A10", "B20"};
    }

    void unsavedDriver()
    {
        QFETCH(Speaker, speaker);
        QFETCH(QString, shownModel);
        QFETCH(QString, vendorPicked);
        QFETCH(QString, modelPicked);
        QFETCH(bool, store);
        QFETCH(QStringList, vendorsAfter);
        QFETCH(QStringList, alphaModelsAfter);
        ProjectFile::setSaveFilePath(writeProject("unsaved.vnp", speaker));
        MainWindow window;
        checkShows(window, speaker.getVendor(), shownModel);
        QVERIFY(window.isUnsavedSpeaker());
        QVERIFY(child<QAction>(window, "actionSpeakerModify")->isEnabled());

        Question question;
        answerNextQuestion(&question, store ? QMessageBox::Yes : QMessageBox::No);
        if (!vendorPicked.isEmpty())
            activate(vendors(window), vendorPicked);
        activate(models(window), modelPicked);
        QCOMPARE(question.title, "Unsaved speaker");
        QCOMPARE(question.text, "Speaker driver " + shownModel +
                                    " is not present in the database. Do you want to insert it "
                                    "before to continue?");
        QVERIFY(!window.isUnsavedSpeaker());
        checkShows(window, vendorPicked.isEmpty() ? speaker.getVendor() : vendorPicked,
                   modelPicked);
        QCOMPARE(items(vendors(window)), vendorsAfter);
        QCOMPARE(SpeakerDatabase::modelsOfVendor("Alpha"), alphaModelsAfter);
        const Speaker stored = SpeakerDatabase::findSpeaker(speaker.getVendor(), shownModel);
        QCOMPARE(stored.isValid(), store);
        if (store) {
            QCOMPARE(stored.getFs(), speaker.getFs());
            QCOMPARE(stored.getVas(), speaker.getVas());
        }
        // Undo returns to the driver, as the database now has it or, if it was let go,
        // as the project had it; a vendor change brings back the driver itself.
        window.onUndo();
        if (store || !vendorPicked.isEmpty()) {
            checkShows(window, speaker.getVendor(), shownModel);
            QCOMPARE(window.getCurrentSpeaker(), speaker);
            QCOMPARE(window.isUnsavedSpeaker(), !store);
        } else {
            QCOMPARE(models(window)->currentText(), "?");
            QVERIFY(!window.getCurrentSpeaker().isValid());
        }
    }

    // Yes, but the database cannot take the driver: nothing changes, and the user is
    // told so.
    void unsavedDriverNotStored()
    {
        ProjectFile::setSaveFilePath(writeProject("omega.vnp", driver("Omega", "O1", 26, 70, 0.3)));
        MainWindow window;
        Question question;
        answerNextQuestion(&question, QMessageBox::Yes);
        {
            FullDisk full;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(fullDiskWarning));
            activate(vendors(window), "Zeta");
        }
        QCOMPARE(question.title, "Unsaved speaker");
        checkShows(window, "Omega", "O1");
        QVERIFY(window.isUnsavedSpeaker());
        QCOMPARE(stackOf(window)->count(), 0);
        QVERIFY(statusOf(window).contains("not stored"));
        QVERIFY(!SpeakerDatabase::findSpeaker("Omega", "O1").isValid());
    }

    void removalShowsNeighbour_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        QTest::newRow("the next model of the vendor") << 2 << "Alpha"
                                                      << "B20";
        QTest::newRow("the last model: the one before") << 1 << "Alpha"
                                                        << "A10";
        QTest::newRow("the only model: the next vendor's first") << 3 << "Zeta"
                                                                 << "Z1";
        QTest::newRow("the last vendor's last model") << 4 << "Zeta"
                                                      << "Z1";
    }

    // The confirmation names the driver. Once it is removed the window shows a
    // neighbour of it, in the boxes, the values and the curves alike, without an undo
    // step; the vendor leaves the box with its last model.
    void removalShowsNeighbour()
    {
        QFETCH(int, start);
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        const Speaker removed = standardDrivers().at(start);
        ProjectFile::setSaveFilePath(writeProject("start.vnp", removed));
        MainWindow window;
        checkShows(window, removed.getVendor(), removed.getModel());
        auto *remove = child<QAction>(window, "actionSpeakerRemove");

        Question question;
        answerNextQuestion(&question, QMessageBox::No);
        remove->trigger();
        QCOMPARE(question.title, "Removal confirmation");
        QCOMPARE(question.text, QString("Do you really want to remove the loudspeaker %1 %2 from "
                                        "the database?")
                                    .arg(removed.getVendor(), removed.getModel()));
        checkShows(window, removed.getVendor(), removed.getModel());

        answerNextQuestion(&question, QMessageBox::Yes);
        remove->trigger();
        QVERIFY(!SpeakerDatabase::findSpeaker(removed.getVendor(), removed.getModel()).isValid());
        checkShows(window, vendor, model);
        QCOMPARE(window.getCurrentSpeaker(), SpeakerDatabase::findSpeaker(vendor, model));
        QCOMPARE(items(vendors(window)), SpeakerDatabase::vendors());
        QCOMPARE(items(models(window)), SpeakerDatabase::modelsOfVendor(vendor));
        QVERIFY(!window.isUnsavedSpeaker());
        QVERIFY(remove->isEnabled());
        QCOMPARE(stackOf(window)->count(), 0);
    }

    // With no driver left the removed one stays shown, as a driver the database lacks.
    void removeLastDriver()
    {
        writeDatabase({driver("Solo", "S1", 30, 50, 0.4)});
        MainWindow window;
        Question question;
        answerNextQuestion(&question, QMessageBox::Yes);
        child<QAction>(window, "actionSpeakerRemove")->trigger();
        QVERIFY(SpeakerDatabase::entries().isEmpty());
        checkShows(window, "Solo", "S1");
        QVERIFY(window.isUnsavedSpeaker());
    }

    // Removing a driver the database lacks forgets it: no question about it later; the
    // vendor's first model is shown instead.
    void removeUnsavedDriver()
    {
        ProjectFile::setSaveFilePath(writeProject("x9.vnp", driver("Alpha", "X9", 26, 70, 0.3)));
        MainWindow window;
        QVERIFY(window.isUnsavedSpeaker());
        Question question;
        answerNextQuestion(&question, QMessageBox::Yes);
        child<QAction>(window, "actionSpeakerRemove")->trigger();
        QVERIFY(!window.isUnsavedSpeaker());
        QCOMPARE(items(models(window)), QStringList({"A10", "B20"}));
        checkShows(window, "Alpha", "A10");
        activate(models(window), "B20");
        checkShows(window, "Alpha", "B20");
        QCOMPARE(SpeakerDatabase::entries().size(), standardDrivers().size());
    }

    void removeFails()
    {
        MainWindow window;
        Question question;
        answerNextQuestion(&question, QMessageBox::Yes);
        {
            FullDisk full;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(fullDiskWarning));
            child<QAction>(window, "actionSpeakerRemove")->trigger();
        }
        checkShows(window, "Alpha", "A10");
        QCOMPARE(items(models(window)), QStringList({"A10", "B20"}));
        QVERIFY(statusOf(window).contains("not stored"));
        QVERIFY(SpeakerDatabase::findSpeaker("Alpha", "A10").isValid());
    }

    // New with the names of a driver in the database replaces it; the boxes list
    // every driver once, sorted.
    void newDriver()
    {
        MainWindow window;
        auto *newAction = child<QAction>(window, "actionSpeakerNew");
        const auto enter = [&](const QString &vendor, const QString &model, double fs) {
            newAction->trigger();
            QPointer<SpeakerDialog> dialog = window.findChild<SpeakerDialog *>();
            QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
            child<QLineEdit>(dialog, "vendorLineEdit")->setText(vendor);
            child<QLineEdit>(dialog, "modelLineEdit")->setText(model);
            child<QDoubleSpinBox>(dialog, "fsDoubleSpinBox")->setValue(fs);
            child<QDoubleSpinBox>(dialog, "vasDoubleSpinBox")->setValue(60);
            child<QDoubleSpinBox>(dialog, "qtsDoubleSpinBox")->setValue(0.42);
            clickOk(dialog, "speakerButtonBox");
            QTRY_VERIFY(dialog.isNull());
        };

        // A new driver stored becomes the one in use, as if picked in the boxes: one
        // step, which Undo takes back to the driver before.
        enter("Zeta", "Z1", 55);
        QCOMPARE(identities(SpeakerDatabase::entries()),
                 QStringList({"Alpha/B20", "Alpha/A10", "Mid/M5", "Zeta/Z2", "Zeta/Z1"}));
        QCOMPARE(SpeakerDatabase::findSpeaker("Zeta", "Z1").getFs(), 55.0);
        checkShows(window, "Zeta", "Z1");
        QCOMPARE(window.getCurrentSpeaker().getFs(), 55.0);
        QCOMPARE(stackOf(window)->count(), 1);
        window.onUndo();
        checkShows(window, "Alpha", "A10");

        enter("Gamma", "G1", 20);
        QCOMPARE(items(vendors(window)), QStringList({"Alpha", "Gamma", "Mid", "Zeta"}));
        checkShows(window, "Gamma", "G1");
        enter("Alpha", "A05", 22);
        QCOMPARE(items(models(window)), QStringList({"A05", "A10", "B20"}));
        checkShows(window, "Alpha", "A05");
        // Within the vendor the pick is a model change alone.
        QCOMPARE(stackOf(window)->count(), 2);

        // The driver in use, entered anew: the window uses the new values at once.
        enter("Alpha", "A05", 33);
        QCOMPARE(items(models(window)), QStringList({"A05", "A10", "B20"}));
        QCOMPARE(window.getCurrentSpeaker().getFs(), 33.0);
        checkShows(window, "Alpha", "A05");
    }

    // Modify and OK on drivers beyond the editor's old limits store every value as it
    // was, and keep what the form does not show.
    void modifyRoundTrip()
    {
        const QByteArray big =
            "<speaker vendor=\"AAA\" model=\"Horn\" fs=\"1450\" vas=\"0.0123\" re=\"5.1\" "
            "qts=\"0.9\" sd=\"0.000123456\" xmax=\"0.4\" z=\"8\" le=\"0.0123\" qms=\"153.2\" "
            "qes=\"0.95\" spl=\"109.5\" pe=\"150\" bl=\"4.2\" dia=\"0.105\" vc=\"1\" "
            "spl_ref=\"2.83V/1m\" source_url=\"https://example.org/horn.pdf\" note=\"n\"/>";
        const QByteArray sub = "<speaker vendor=\"AAA\" model=\"Sub\" fs=\"18.5\" vas=\"12345.6\" "
                               "re=\"1.1\" qts=\"0.45\" sd=\"0.5027\" xmax=\"42.5\" z=\"2\" "
                               "le=\"3.2\" qms=\"12.3\" qes=\"0.46\" spl=\"98\" pe=\"6000\" "
                               "bl=\"45.123456789\" dia=\"0.93\" vc=\"4\"/>";
        QFile file(SpeakerDatabase::userDatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<speakers>\n " + big + "\n " + sub + "\n</speakers>\n");
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(1),
                                 QFileDevice::FileModificationTime));
        file.close();
        const QList<DatabaseEntry> before = SpeakerDatabase::entries();

        MainWindow window;
        for (const QString model : {"Horn", "Sub"}) {
            activate(models(window), model);
            const Speaker shown = window.getCurrentSpeaker();
            child<QAction>(window, "actionSpeakerModify")->trigger();
            QPointer<SpeakerDialog> dialog = window.findChild<SpeakerDialog *>();
            QVERIFY(dialog);
            clickOk(dialog, "speakerButtonBox");
            QTRY_VERIFY(dialog.isNull());
            const DatabaseEntry stored = SpeakerDatabase::entries().last();
            const DatabaseEntry &original = before.at(model == "Horn" ? 0 : 1);
            QCOMPARE(stored.model(), model);
            QCOMPARE(stored.xml(), original.xml());
            QCOMPARE(window.getCurrentSpeaker(), shown);
            checkShows(window, "AAA", model);
        }
    }

    // A changed name: the driver leaves its old name, and the old vendor stays while
    // it has other drivers.
    void modifyRenames()
    {
        MainWindow window;
        child<QAction>(window, "actionSpeakerModify")->trigger();
        QPointer<SpeakerDialog> dialog = window.findChild<SpeakerDialog *>();
        QVERIFY(dialog);
        child<QLineEdit>(dialog, "vendorLineEdit")->setText("Omega");
        child<QDoubleSpinBox>(dialog, "qtsDoubleSpinBox")->setValue(0.42);
        clickOk(dialog, "speakerButtonBox");
        QTRY_VERIFY(dialog.isNull());
        checkShows(window, "Omega", "A10");
        QCOMPARE(window.getCurrentSpeaker().getQts(), 0.42);
        QCOMPARE(items(vendors(window)), QStringList({"Alpha", "Mid", "Omega", "Zeta"}));
        QCOMPARE(items(models(window)), QStringList({"A10"}));
        QCOMPARE(SpeakerDatabase::modelsOfVendor("Alpha"), QStringList({"B20"}));
        activate(vendors(window), "Alpha");
        QCOMPARE(items(models(window)), QStringList({"?", "B20"}));
    }

    // The database cannot be written: the editor stays open, the boxes unchanged.
    void modifyNotStored()
    {
        MainWindow window;
        child<QAction>(window, "actionSpeakerModify")->trigger();
        QPointer<SpeakerDialog> dialog = window.findChild<SpeakerDialog *>();
        QVERIFY(dialog);
        child<QLineEdit>(dialog, "modelLineEdit")->setText("A11");
        {
            FullDisk full;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(fullDiskWarning));
            clickOk(dialog, "speakerButtonBox");
        }
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(statusOf(window).contains("not stored"));
        checkShows(window, "Alpha", "A10");
        QCOMPARE(items(models(window)), QStringList({"A10", "B20"}));
        clickOk(dialog, "speakerButtonBox");
        QTRY_VERIFY(dialog.isNull());
        checkShows(window, "Alpha", "A11");
    }

    void speakerActionsNeedADriver()
    {
        MainWindow window;
        auto *modify = child<QAction>(window, "actionSpeakerModify");
        auto *remove = child<QAction>(window, "actionSpeakerRemove");
        QVERIFY(modify->isEnabled() && remove->isEnabled());
        activate(vendors(window), "Zeta");
        QVERIFY(!modify->isEnabled() && !remove->isEnabled());
        modify->trigger();
        QVERIFY(!window.findChild<SpeakerDialog *>());
        activate(models(window), "Z1");
        QVERIFY(modify->isEnabled() && remove->isEnabled());
        window.onUndo();
        QVERIFY(modify->isEnabled() && remove->isEnabled());
    }

    // A second request of a dialog kind brings the open one forward.
    void oneDialogOfEachKind()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QAction>(window, "actionSpeakerNew")->trigger();
        child<QAction>(window, "actionSpeakerModify")->trigger();
        child<QAction>(window, "actionSpeakerNew")->trigger();
        QCOMPARE(window.findChildren<SpeakerDialog *>().size(), 1);
        QPointer<SpeakerDialog> editor = window.findChild<SpeakerDialog *>();
        QCOMPARE(child<QLineEdit>(editor, "vendorLineEdit")->text(), QString());
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(editor.isNull());
        child<QAction>(window, "actionSpeakerModify")->trigger();
        editor = window.findChild<SpeakerDialog *>();
        QCOMPARE(child<QLineEdit>(editor, "vendorLineEdit")->text(), "Alpha");
        editor->close();
        QTRY_VERIFY(editor.isNull());

        child<QAction>(window, "actionSpeakerSearch")->trigger();
        child<QAction>(window, "actionSpeakerSearch")->trigger();
        QCOMPARE(window.findChildren<SearchDialog *>().size(), 1);
        QPointer<SearchDialog> search = window.findChild<SearchDialog *>();
        QTest::keyClick(search, Qt::Key_Escape);
        QTRY_VERIFY(search.isNull());
        QCOMPARE(SpeakerDatabase::entries().size(), standardDrivers().size());
    }

    void search_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Vas 40 to 120 L")
            << "Vas" << 40.0 << 120.0
            << QStringList({"Alpha - A10 (Vas 50)", "Alpha - B20 (Vas 80)", "Zeta - Z2 (Vas 100)"});
        QTest::newRow("Fs 25 to 40 Hz, bounds included")
            << "Fs" << 25.0 << 40.0
            << QStringList({"Alpha - B20 (Fs 25)", "Alpha - A10 (Fs 30)", "Zeta - Z2 (Fs 35)",
                            "Zeta - Z1 (Fs 40)"});
    }

    // A search lists the drivers in range sorted by the value searched, which each row
    // shows; the one picked (here Zeta Z2) becomes the current driver without an undo
    // step of its own.
    void search()
    {
        QFETCH(QString, parameter);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QStringList, rows);
        MainWindow window;
        activate(vendors(window), "Mid"); // a vendor change waiting for its model
        child<QAction>(window, "actionSpeakerSearch")->trigger();
        QPointer<SearchDialog> search = window.findChild<SearchDialog *>();
        QVERIFY(search);
        auto *choice = child<QComboBox>(search, "searchComboBox");
        choice->setCurrentIndex(choice->findText(parameter));
        child<QDoubleSpinBox>(search, "searchMinDoubleSpinBox")->setValue(min);
        child<QDoubleSpinBox>(search, "searchMaxdoubleSpinBox")->setValue(max);
        clickOk(search, "searchButtonBox");
        QTRY_VERIFY(search.isNull());

        QPointer<ListDialog> list = window.findChild<ListDialog *>();
        QVERIFY(list && list->isVisible());
        auto *view = child<QListView>(list, "listDialogListView");
        QStringList shownRows;
        for (int i = 0; i < view->model()->rowCount(); ++i)
            shownRows << view->model()->index(i, 0).data().toString();
        QCOMPARE(shownRows, rows);
        view->setCurrentIndex(view->model()->index(2, 0));
        clickOk(list, "listDialogButtonBox");
        QTRY_VERIFY(list.isNull());
        checkShows(window, "Zeta", "Z2");
        QCOMPARE(items(models(window)), QStringList({"Z1", "Z2"}));
        // The vendor change became a step of its own; the pick is none.
        QUndoStack *stack = stackOf(window);
        QCOMPARE(stack->count(), 1);
        window.onUndo();
        checkShows(window, "Alpha", "A10");
    }

    // Nothing found: the list opens empty, and OK on it changes nothing.
    void emptySearch()
    {
        MainWindow window;
        child<QAction>(window, "actionSpeakerSearch")->trigger();
        QPointer<SearchDialog> search = window.findChild<SearchDialog *>();
        auto *parameter = child<QComboBox>(search, "searchComboBox");
        parameter->setCurrentIndex(parameter->findText("Fs"));
        child<QDoubleSpinBox>(search, "searchMinDoubleSpinBox")->setValue(500);
        child<QDoubleSpinBox>(search, "searchMaxdoubleSpinBox")->setValue(600);
        clickOk(search, "searchButtonBox");
        QPointer<ListDialog> list = window.findChild<ListDialog *>();
        QVERIFY(list && list->isVisible());
        QCOMPARE(child<QListView>(list, "listDialogListView")->model()->rowCount(), 0);
        clickOk(list, "listDialogButtonBox");
        QTRY_VERIFY(list.isNull());
        checkShows(window, "Alpha", "A10");
    }
};

VENTARO_TEST_MAIN(TestSpeakerSelection)
#include "tst_speakerselection.moc"
