/*
 * Starts the built program as a child process and checks what it does at startup: the files its
 * run folder must hold, translated help, the message catalogues, options that end before any
 * window exists, help and version without a display, and opening a project named on the command
 * line. Every started process gets a fresh QTemporaryDir as its home through environment(), so
 * settings and data the program writes land in that folder and vanish with it. Tests that need a
 * catalogue set the working directory to the run folder, because the program looks there for its
 * files.
 */
#include "project/design.h"
#include "project/projectfile.h"
#include "testenvironment.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Runs the program itself, each time with a home directory of its own.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Copies the caller's environment and points HOME and the three XDG folders into the temporary
    // home, so the program's settings, data and runtime files stay out of the real home. The
    // offscreen platform lets a window open on a machine without a display, and LC_ALL C.UTF-8
    // keeps the output in the untranslated English the tests compare; tests that want another
    // locale overwrite LC_ALL afterwards.
    static QProcessEnvironment environment(const QTemporaryDir &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LC_ALL", "C.UTF-8");
        return env;
    }

private slots:
    // Runs once before all test functions, so a missing executable fails here instead of as a
    // failed start in every later test.
    void initTestCase() { QVERIFY(QFile::exists(VENTARO_EXECUTABLE)); }

    // The build's run folder holds what the program looks for in its working directory.
    void runFolder_data()
    {
        QTest::addColumn<QString>("file");

        QTest::newRow("packaged drivers") << "ventaro_db.xml";
        QTest::newRow("icon") << "ventaro.png";
        QTest::newRow("German catalogue") << "locale/ventaro_de.qm";
        QTest::newRow("French catalogue") << "locale/ventaro_fr.qm";
    }

    void runFolder()
    {
        QFETCH(QString, file);
        // A file that does not exist reports size 0, so this one check fails on a missing file and
        // on an empty one; the file name is the failure message.
        QVERIFY2(QFileInfo(QDir(VENTARO_RUN_DIR), file).size() > 0, qPrintable(file));
    }

    // The rows test the catalogue choice: de_AT has no catalogue of its own and must fall back to
    // the German one, while ja_JP and C have none and must print the English texts.
    void translatedHelp_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("argument");

        QTest::newRow("German") << "de_DE.UTF-8"
                                << QString::fromUtf8(
                                       "Programm zur Berechnung von Lautsprechergehäusen.")
                                << "Zu bearbeitende Projektdatei.";
        QTest::newRow("Austrian German, the German catalogue")
            << "de_AT.UTF-8"
            << QString::fromUtf8("Programm zur Berechnung von Lautsprechergehäusen.")
            << "Zu bearbeitende Projektdatei.";
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << "Programme de calcul d'enceintes acoustiques."
                                << QString::fromUtf8("Fichier de projet à traiter.");
        QTest::newRow("no catalogue") << "ja_JP.UTF-8"
                                      << "Loudspeaker enclosure computation program."
                                      << "Project file to work on.";
        QTest::newRow("C") << "C.UTF-8"
                           << "Loudspeaker enclosure computation program."
                           << "Project file to work on.";
    }

    // Started from the run folder, the program takes its catalogue from "locale" there for
    // the locale that LC_ALL and LANG name. The toolkit reads the locale name from those
    // variables itself, so this holds on a machine where no such system locale is generated.
    void translatedHelp()
    {
        QFETCH(QString, locale);
        QFETCH(QString, description);
        QFETCH(QString, argument);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = environment(home);
        // LC_ALL and LANG both carry the row's locale, and LANGUAGE is removed, so a value
        // inherited from the machine running the tests cannot select a different catalogue.
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        env.remove("LANGUAGE");
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(VENTARO_RUN_DIR);
        process.start(VENTARO_EXECUTABLE, {"--help"});
        // Twenty seconds for the help to print; a hanging process fails here instead of blocking
        // the run.
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(exitCodeOf(process), 0);
        // Standard output is decoded as UTF-8 so the accented texts of the rows compare as
        // characters, not bytes.
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(printed.contains(description), qPrintable(printed));
        QVERIFY2(printed.contains(argument), qPrintable(printed));
    }

    // The catalogues carry the main window's texts under its own context.
    void catalogueCarriesMainWindow_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("failure");

        QTest::newRow("German") << "ventaro_de" << QString::fromUtf8("Bassreflexgehäuse")
                                << QString::fromUtf8("Das Projekt konnte nicht geöffnet werden!");
        // The French failure text has a no-break space, written as the escape U+00A0, before the
        // exclamation mark; a plain space would not compare equal.
        QTest::newRow("French") << "ventaro_fr"
                                << "Enceinte bass-reflex"
                                << QString::fromUtf8("Impossible d'ouvrir le projet\u00a0!");
    }

    void catalogueCarriesMainWindow()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, tab);
        QFETCH(QString, failure);

        QTranslator translator;
        // Loads the compiled catalogue straight from the run folder's locale directory, without
        // starting the program.
        QVERIFY(translator.load(catalogue, QStringLiteral(VENTARO_RUN_DIR "/locale")));
        // translate() gives back an empty string when the context and source text pair is absent,
        // so a text filed under a context other than MainWindow fails these comparisons.
        QCOMPARE(translator.translate("MainWindow", "Ported enclosure"), tab);
        QCOMPARE(translator.translate("MainWindow", "Could not open project!"), failure);
    }

    void commandLineOnly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");

        QTest::newRow("version") << QStringList("--version") << "Ventaro 1.8.6 (stable)\n" << 0;
        QTest::newRow("help") << QStringList("--help")
                              << "Loudspeaker enclosure computation program." << 0;
        // This row is checked by its exit code 1 only: every string contains the empty string, so
        // the output check always passes here.
        QTest::newRow("unknown option") << QStringList("--frobnicate") << "" << 1;
    }

    // These end before any window exists: no database, save file or settings appear.
    void commandLineOnly()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(int, exitCode);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess process;
        process.setProcessEnvironment(environment(home));
        process.start(VENTARO_EXECUTABLE, arguments);
        QVERIFY(process.waitForFinished(20000));
        // NormalExit is checked first, so a crash is reported as a crash rather than as a wrong
        // exit code.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        // The version line must match exactly, trailing newline included; the help is only
        // searched for one line, so the rest of its layout may change.
        if (arguments.first() == "--version")
            QCOMPARE(printed, output);
        else
            QVERIFY2(printed.contains(output), qPrintable(printed));
        // Neither the data nor the config folder of the program's organization may appear in the
        // temporary home, so the option must end the program before any database or settings are
        // written.
        QVERIFY(!QDir(home.filePath("data/Orvane")).exists());
        QVERIFY(!QDir(home.filePath("config/Orvane")).exists());
    }

    void withoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("output");

        QTest::newRow("version") << QStringList("--version") << "C.UTF-8"
                                 << "Ventaro 1.8.6 (stable)\n";
        QTest::newRow("short version") << QStringList("-v") << "C.UTF-8"
                                       << "Ventaro 1.8.6 (stable)\n";
        // The toolkit's own -style option and its value come before --version, and the version
        // line must still be printed exactly.
        QTest::newRow("version after a toolkit option")
            << QStringList({"-style", "fusion", "--version"}) << "C.UTF-8"
            << "Ventaro 1.8.6 (stable)\n";
        QTest::newRow("help") << QStringList("--help") << "C.UTF-8"
                              << "Loudspeaker enclosure computation program.";
        QTest::newRow("German help") << QStringList("-h") << "de_DE.UTF-8"
                                     << "Zu bearbeitende Projektdatei.";
        QTest::newRow("all help") << QStringList("--help-all") << "C.UTF-8"
                                  << "Project file to work on.";
    }

    // Help and version print and succeed on a machine without any display.
    void withoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(QString, output);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = environment(home);
        // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are all removed, so no display is
        // reachable; these rows pass only if help and version are answered without one.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        env.remove("LANGUAGE");
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(VENTARO_RUN_DIR);
        process.start(VENTARO_EXECUTABLE, arguments);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        // The version rows compare exactly; -v and --version are found anywhere in the list, so
        // the row with the toolkit option first counts as a version row too.
        if (arguments.contains("--version") || arguments.contains("-v"))
            QCOMPARE(printed, output);
        else
            QVERIFY2(printed.contains(output), qPrintable(printed));
        QVERIFY(!QDir(home.filePath("data/Orvane")).exists());
    }

    // The project named on the command line is the one the window opens: opening it
    // records it in the recent-file list of the settings.
    void opensProjectArgument()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // The project is written by ProjectFile itself, so the started program gets a file in the
        // format it reads; its bytes are kept to show later that opening it changed nothing.
        const QString project = home.filePath("some.vnp");
        Design design;
        design.speaker.setVendor("Acme");
        design.speaker.setModel("W10");
        design.speaker.setFs(30);
        design.speaker.setVas(50);
        design.speaker.setQts(0.4);
        design.sealedBox = SealedBox(40);
        design.driverCount = 2;
        design.tabIndex = 2;
        QVERIFY(ProjectFile::exportProject(project, design));
        const QByteArray before = [&] {
            QFile f(project);
            // A file that cannot be opened yields empty bytes, and the comparison after the kill
            // then fails unless the project also reads back empty.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        QProcess process;
        process.setProcessEnvironment(environment(home));
        process.start(VENTARO_EXECUTABLE, {project});
        // Only the start is awaited, since with its window open the program does not exit by
        // itself; the test waits on the settings file instead.
        QVERIFY(process.waitForStarted());
        const QString config = home.filePath("config/Orvane/Ventaro.conf");
        // Each poll builds a new QSettings on the config file, so it reads what the program has
        // written so far; within 20 seconds the list must hold this project and nothing else.
        QTRY_VERIFY_WITH_TIMEOUT(
            QSettings(config, QSettings::IniFormat).value("recentFileList").toStringList() ==
                QStringList(project),
            20000);
        // Still running means the program neither crashed nor quit after opening the project.
        QCOMPARE(process.state(), QProcess::Running);
        // Killing ends the process without any closing step of the program's own, so only opening
        // can have touched the project before its bytes are compared.
        process.kill();
        process.waitForFinished();

        // Opening is not saving.
        QFile f(project);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
};

VENTARO_TEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
