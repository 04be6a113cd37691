/*
 * Checks the main window's help as a user meets it. Helpers walk the menu bar and tool bar for
 * commands, and the central widget and tool bar for input fields. The tests require each of these
 * to have a tooltip of its own, a one-line status tip and, for values, the unit. The manual tests
 * point the lookup at temporary folders and replace the URL opener with a recording lambda, so F1
 * runs without a browser. The source tests write a user database whose drivers carry note,
 * source_url and spl_ref attributes, then read back what the source label shows.
 */
#include "project/boxfield.h"
#include "project/boxfieldhelp.h"
#include "project/design.h"
#include "ui/helpactions.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

// The window's help: every action and every field says what it is (tooltip and status
// tip, with the unit of a value), F1 opens the manual installed with the program, and the
// driver's figures say where they come from.
class TestHelp : public QObject
{
    Q_OBJECT

    // The tooltip Qt makes up from the text when none is set.
    static QString madeUpToolTip(const QAction *action)
    {
        // Rebuilds the text Qt falls back to: mnemonic ampersands go, then a trailing ellipsis,
        // then outer spaces, so "Save &As..." gives "Save As". A tooltip equal to this counts as
        // not set.
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        if (text.endsWith(QLatin1String("...")))
            text.chop(3);
        return text.trimmed();
    }

    // Every command a user reaches: the menus, their submenus and the tool bar.
    static QList<QAction *> commands(const MainWindow &window)
    {
        // A breadth-first walk: pending is a queue seeded with the menu bar's entries and the tool
        // bar's actions. An entry with a menu is replaced by that menu's actions, so submenus at
        // any depth are reached and the entries that open them are never collected. Tool bar
        // actions also sit in menus, so contains() keeps each action once; separators and actions
        // without text are left out.
        QList<QAction *> found;
        QList<QAction *> pending = child<QMenuBar>(window, "menuBar")->actions();
        pending += child<QToolBar>(window, "mainToolBar")->actions();
        while (!pending.isEmpty()) {
            QAction *action = pending.takeFirst();
            if (action->menu())
                pending += action->menu()->actions();
            else if (!action->isSeparator() && !found.contains(action) && !action->text().isEmpty())
                found << action;
        }
        return found;
    }

    // A widget that takes input from the user, not one that is part of another such widget
    // (a spin box's line edit, a tab bar's scroll buttons).
    static bool isField(QWidget *widget)
    {
        // Any spin box, combo box or tab bar above the widget makes it an inner part of that
        // widget, so it is not counted whatever its own type.
        for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            if (qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent) ||
                qobject_cast<QTabBar *>(parent))
                return false;
        }
        // Buttons of every kind count, check boxes included; labels never do, so the read-only
        // value labels are left to fieldHelpNamesUnit.
        return qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) ||
               qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget);
    }

    // Each driver's list is read by position: note first, then source_url, then spl_ref. value(i)
    // yields an empty string past the end, so a list of one or none works, and empty entries add
    // no attribute.
    static void writeDatabaseWithSources(const QList<QPair<Speaker, QStringList>> &drivers)
    {
        QDomDocument doc;
        QDomElement root = doc.createElement("speakers");
        doc.appendChild(root);
        for (const auto &[speaker, source] : drivers) {
            QDomElement element = speaker.toDomElement(doc);
            const QStringList names = {"note", "source_url", "spl_ref"};
            for (int i = 0; i < names.size(); ++i) {
                if (!source.value(i).isEmpty())
                    element.setAttribute(names[i], source[i]);
            }
            root.appendChild(element);
        }
        // mkpath also makes missing parent folders, so the open below does not fail for want of
        // them.
        QDir().mkpath(appDataDir());
        QFile file(SpeakerDatabase::userDatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(doc.toByteArray(1));
        // The modification time is moved a day ahead, as damagedDatabase in the window tests also
        // does, so this file is dated later than anything written during the run.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(1),
                                 QFileDevice::FileModificationTime));
    }

    // Makes the folder with its parents and writes a small non-empty index page; returns true only
    // if the file opened and at least one byte was written.
    static bool writeIndex(const QString &folder)
    {
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/index.html"));
        return file.open(QIODevice::WriteOnly) && file.write("<html></html>\n") > 0;
    }

private slots:
    void init()
    {
        // Runs before each case: settings and the save file are reset, and the database holds
        // Alpha A10 and Zeta Z1 with no source attributes.
        resetSettingsAndSaveFile();
        writeDatabase({driver("Alpha", "A10", 30, 50, 0.4), driver("Zeta", "Z1", 40, 30, 0.5)});
        // The manual folder list is emptied so that folders set by an earlier case do not carry
        // over.
        HelpActions::setManualFolders({});
    }

    // Emptied again after each case, so a case that stops at a failed check leaves no folders
    // behind either.
    void cleanup() { HelpActions::setManualFolders({}); }

    void everyCommandDescribed()
    {
        MainWindow window;
        // A recently opened project puts a command of its own in the Project menu.
        window.updateRecentFiles(QDir::temp().filePath("design.vnp"), true);
        // The floor of 24 makes a walk that misses the menus fail, rather than pass over an empty
        // list.
        const QList<QAction *> actions = commands(window);
        QVERIFY(actions.size() >= 24);
        for (const QAction *action : actions) {
            // Actions made in code, such as recent-file entries, may have no object name, so their
            // text names them in failure messages.
            const QString name =
                action->objectName().isEmpty() ? action->text() : action->objectName();
            // The tooltip must be set and must differ from the one Qt derives from the text.
            QVERIFY2(!action->toolTip().isEmpty() && action->toolTip() != madeUpToolTip(action),
                     qPrintable(name));
            // Integer halving: a 40-character tooltip needs a status tip of at least 21
            // characters, so a one-word status tip fails beside a sentence-long tooltip.
            QVERIFY2(action->statusTip().size() > action->toolTip().size() / 2, qPrintable(name));
            // The status tip must fit the status bar's single line.
            QVERIFY2(!action->statusTip().contains(QLatin1Char('\n')), qPrintable(name));
        }
    }

    void everyFieldDescribed()
    {
        MainWindow window;
        // The tool bar's buttons show its actions, whose help the commands test checks.
        QList<QWidget *> widgets =
            child<QWidget>(window, "centralWidget")->findChildren<QWidget *>();
        for (QWidget *widget : child<QToolBar>(window, "mainToolBar")->findChildren<QWidget *>()) {
            if (!qobject_cast<QToolButton *>(widget))
                widgets << widget;
        }
        // Only widgets that pass isField are counted and checked, so the floor below fails if
        // fields vanish from the widget tree.
        int fields = 0;
        for (QWidget *widget : std::as_const(widgets)) {
            if (!isField(widget))
                continue;
            ++fields;
            // More than 10 characters rules out a bare name or unit as the tooltip.
            QVERIFY2(widget->toolTip().size() > 10, qPrintable(widget->objectName()));
            QVERIFY2(!widget->statusTip().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!widget->statusTip().contains(QLatin1Char('\n')),
                     qPrintable(widget->objectName()));
        }
        // The driver's three, the input power and each tab's fields, graph choice and
        // computed port values.
        QVERIFY(fields >= 4 + BoxField::all().size() + 3 + 2 * 3);
    }

    void fieldHelpNamesUnit_data()
    {
        // Each row names a widget, the unit its help must state, and the BoxFieldId of a box
        // field, or -1 for help that is not in the field table.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("field");

        const int none = -1;
        QTest::newRow("sealed volume") << "sealedVolumeDoubleSpinBox"
                                       << "L" << int(BoxFieldId::SealedVolume);
        QTest::newRow("ported tuning") << "portedResonanceDoubleSpinBox"
                                       << "Hz" << int(BoxFieldId::PortedResFreq);
        // Values without a unit state "No unit" in its place.
        QTest::newRow("ported loss factor") << "portedQualityLossFactorSpinBox"
                                            << "No unit" << int(BoxFieldId::PortedQl);
        QTest::newRow("port diameter") << "bandPassPortDiameterDoubleSpinBox"
                                       << "cm" << int(BoxFieldId::BandPassPortDiam);
        QTest::newRow("slot width") << "bandpassPortSlotWidthDoubleSpinBox"
                                    << "cm" << int(BoxFieldId::BandPassSlotWidth);
        QTest::newRow("port length") << "portedPortLengthLineEdit"
                                     << "cm" << none;
        QTest::newRow("pipe resonance") << "bandPassPipeResonanceLineEdit"
                                        << "Hz" << none;
        QTest::newRow("driver count") << "numberSpinBox"
                                      << "No unit" << none;
        QTest::newRow("input power") << "inputPowerDoubleSpinBox"
                                     << "W" << none;
        // Value labels are not fields to isField, yet their tooltips must still carry the unit, so
        // they are checked here.
        QTest::newRow("driver resonance") << "fsValueLabel"
                                          << "Hz" << none;
        QTest::newRow("driver Vas") << "vasValueLabel"
                                    << "L" << none;
    }

    // The unit is said on the help's own line, as the field shows it; a box field's help
    // is the one of the field table.
    void fieldHelpNamesUnit()
    {
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(int, field);

        MainWindow window;
        auto *widget = child<QWidget>(window, qPrintable(name));
        // section(-1) takes the text after the last line break, or the whole tooltip when it has
        // none.
        const QString unitLine = widget->toolTip().section(QLatin1Char('\n'), -1);
        // The unit is escaped and bounded by word edges, so "L" does not match inside "Length" and
        // "No unit" must stand as its own phrase.
        const QRegularExpression word(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(unit)));
        QVERIFY2(unitLine.contains(word), qPrintable(widget->toolTip()));
        // The status tip is a single line, so the unit may stand anywhere in it.
        QVERIFY(widget->statusTip().contains(word));
        // A box field takes both texts unchanged from BoxFieldHelp, so any difference fails.
        if (field >= 0) {
            QCOMPARE(widget->toolTip(), BoxFieldHelp::toolTip(BoxFieldId(field)));
            QCOMPARE(widget->statusTip(), BoxFieldHelp::statusTip(BoxFieldId(field)));
        }
    }

    // No key runs two commands: F1, the manual's, included.
    void shortcutsAreUnique()
    {
        MainWindow window;
        // Each key maps to every action holding it, so a duplicate lists all its holders in the
        // failure message.
        QHash<QKeySequence, QStringList> holders;
        for (const QAction *action : window.findChildren<QAction *>()) {
            for (const QKeySequence &key : action->shortcuts())
                holders[key] << action->objectName();
        }
        // value() gives an empty list for a key no action holds, so this check also fails when F1
        // is unbound.
        QCOMPARE(holders.value(QKeySequence(Qt::Key_F1)), QStringList("actionUserManual"));
        // At least 12 distinct keys must be bound, so a window without shortcuts cannot pass the
        // loop below.
        QVERIFY(holders.size() >= 12);
        for (auto it = holders.cbegin(); it != holders.cend(); ++it)
            QVERIFY2(it.value().size() == 1,
                     qPrintable(it.key().toString() + ": " + it.value().join(", ")));
    }

    // The first folder that holds the manual's index wins; the URL is a local file.
    void userManualOpens_data()
    {
        // hasIndex says, for each folder in search order, whether it holds an index; opened is the
        // position of the folder expected to open. In the first row two folders hold one, and the
        // first wins.
        QTest::addColumn<QList<bool>>("hasIndex");
        QTest::addColumn<int>("opened");

        QTest::newRow("beside the program") << QList<bool>{true, true, false} << 0;
        QTest::newRow("in the run folder") << QList<bool>{false, true, true} << 1;
        QTest::newRow("in the configured folder") << QList<bool>{false, false, true} << 2;
    }

    void userManualOpens()
    {
        QFETCH(QList<bool>, hasIndex);
        QFETCH(int, opened);

        QTemporaryDir data;
        QStringList folders;
        for (int i = 0; i < hasIndex.size(); ++i) {
            // Folders without an index are never created, so the lookup must also pass over
            // folders that do not exist.
            folders << data.filePath(QStringLiteral("data%1/manual").arg(i));
            if (hasIndex[i])
                QVERIFY(writeIndex(folders.last()));
        }
        HelpActions::setManualFolders(folders);

        MainWindow window;
        // The window is shown and exposed so the F1 key click reaches its shortcut.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<QUrl> urls;
        // The opener records each URL and reports success, so no browser starts and no message box
        // is expected.
        child<HelpActions>(window, "helpActions")->setUrlOpener([&urls](const QUrl &url) {
            urls << url;
            return true;
        });
        // A key click rather than trigger(), so the shortcut binding itself is checked.
        QTest::keyClick(&window, Qt::Key_F1);
        QCOMPARE(urls.size(), 1);
        QVERIFY(urls[0].isLocalFile());
        QCOMPARE(urls[0], QUrl::fromLocalFile(folders[opened] + QStringLiteral("/index.html")));
        // After a successful open, no modal dialog may remain.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Without a manual, or without a browser, the user is told so and where to look.
    void userManualMissing_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("browser");

        // One row has no index but a working opener; the other has an index but an opener that
        // reports failure.
        QTest::newRow("not installed") << false << true;
        QTest::newRow("no browser") << true << false;
    }

    void userManualMissing()
    {
        QFETCH(bool, installed);
        QFETCH(bool, browser);

        QTemporaryDir data;
        const QString folder = data.filePath("manual");
        if (installed)
            QVERIFY(writeIndex(folder));
        HelpActions::setManualFolders({folder});

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int calls = 0;
        // The opener counts its calls and returns the row's browser flag as its result.
        child<HelpActions>(window, "helpActions")->setUrlOpener([&](const QUrl &) {
            ++calls;
            return browser;
        });
        QString message;
        // The handler is set before the trigger because the message box is modal: it keeps the
        // text and rejects the dialog so that trigger() returns.
        onModalDialog([&message](QDialog *dialog) {
            message = static_cast<QMessageBox *>(dialog)->text();
            dialog->reject();
        });
        child<QAction>(window, "actionUserManual")->trigger();
        // Without an index the opener is never called; with one it is called once and fails.
        QCOMPARE(calls, installed ? 1 : 0);
        // The folder must appear in native form, with backslashes on Windows.
        QVERIFY2(message.contains(QDir::toNativeSeparators(folder)), qPrintable(message));
    }

    // The copy in the build's run folder, which the program started from there opens.
    void runFolderHoldsTheManual()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(VENTARO_RUN_DIR)));
        const QString index = HelpActions::manualIndex();
        // The old folder is restored before any check, because a failed QVERIFY returns at once
        // and would leave the process in the run folder.
        QDir::setCurrent(previous);
        QVERIFY(!index.isEmpty());
        // A size above zero shows that a real page was found, not an empty file.
        QVERIFY(QFileInfo(index).size() > 0);
    }

    void driverSource_data()
    {
        // source holds the note, the data sheet address and the SPL reference by position. changed
        // saves a project whose driver differs from the database. shown is text the label must
        // contain, empty when label and title are hidden. link is the expected href, empty when
        // there is none.
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("link");

        const QString note = "Maker datasheet rev 2; 12 inch 4 ohm woofer; Pe = rated noise power";
        // shown is the note's text before its first semicolon; the whole note is checked in the
        // tooltip.
        QTest::newRow("note and data sheet")
            << QStringList{note, "https://example.com/a10.pdf", "2.83V/1m half space"} << false
            << "Maker datasheet rev 2"
            << "https://example.com/a10.pdf";
        QTest::newRow("note only")
            << QStringList{note} << false << "Maker datasheet rev 2" << QString();
        // With no note, the label falls back to the words "data sheet", still linked; a plain http
        // address is linked as well.
        QTest::newRow("data sheet only")
            << QStringList{QString(), "http://example.com/a10.pdf"} << false << "data sheet"
            << "http://example.com/a10.pdf";
        // Only web pages are linked: the database is a file anyone may edit.
        QTest::newRow("not a web address") << QStringList{note, "file:///etc/passwd"} << false
                                           << "Maker datasheet rev 2" << QString();
        QTest::newRow("nothing said") << QStringList() << false << QString() << QString();
        // The project's driver has Fs 32 where the database says 30, so the stored source no
        // longer applies and nothing is shown.
        QTest::newRow("a project's own figures")
            << QStringList{note, "https://example.com/a10.pdf"} << true << QString() << QString();
    }

    void driverSource()
    {
        QFETCH(QStringList, source);
        QFETCH(bool, changed);
        QFETCH(QString, shown);
        QFETCH(QString, link);

        const Speaker stored = driver("Alpha", "A10", 30, 50, 0.4);
        // Zeta Z1 gets an empty list, so it has no source at all.
        writeDatabaseWithSources({{stored, source}, {driver("Zeta", "Z1", 40, 30, 0.5), {}}});
        if (changed) {
            Design design;
            design.speaker = driver("Alpha", "A10", 32, 50, 0.4);
            // The project goes to the default save path, which the window opens at start.
            QVERIFY(ProjectFile::exportProject(defaultSavePath(), design));
        }
        MainWindow window;
        // Shown and exposed, because isVisible() is false for every child of a hidden window.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *title = child<QLabel>(window, "speakerSourceLabel");
        auto *value = child<QLabel>(window, "speakerSourceValueLabel");
        QCOMPARE(value->isVisible(), !shown.isEmpty());
        QCOMPARE(title->isVisible(), !shown.isEmpty());
        if (shown.isEmpty())
            return;
        QVERIFY2(value->text().contains(shown), qPrintable(value->text()));
        // The link must be an exact href attribute; when no link is expected, the next check rules
        // out any link at all.
        QCOMPARE(value->text().contains("<a href=\"" + link + "\">"), !link.isEmpty());
        QCOMPARE(value->text().contains("href"), !link.isEmpty());
        // The whole note and the reference of the SPL figure in the tooltip.
        QVERIFY(value->toolTip().contains(source[0]));
        // value(2) is empty for lists shorter than three, so the SPL reference is checked only
        // where one was given.
        if (!source.value(2).isEmpty())
            QVERIFY(value->toolTip().contains(source[2]));

        // Another driver without a source hides it again.
        auto *vendors = child<QComboBox>(window, "vendorComboBox");
        // setCurrentIndex does not emit textActivated, which only a user's choice sends, so the
        // test emits it to act as the user.
        vendors->setCurrentIndex(vendors->findText("Zeta"));
        emit vendors->textActivated("Zeta");
        // No model chosen yet: no driver, no source.
        QVERIFY(!value->isVisible());
        auto *models = child<QComboBox>(window, "modelComboBox");
        models->setCurrentIndex(models->findText("Z1"));
        emit models->textActivated("Z1");
        // Confirms the driver really switched, so a hidden label is not just the old driver still
        // shown.
        QCOMPARE(window.getCurrentSpeaker().getVendor(), QString("Zeta"));
        QVERIFY(!value->isVisible());
    }
};

VENTARO_TEST_MAIN(TestHelp)
#include "tst_help.moc"
