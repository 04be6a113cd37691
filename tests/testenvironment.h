#pragma once

// What every test program sets up before its application object exists
// (TestEnvironment::setUp): a home of its own, the program's names with the toolkit's
// test locations, the C locale, and the offscreen platform unless another one is asked
// for. VENTARO_TEST_MAIN and VENTARO_TEST_GUILESS_MAIN are QTEST_MAIN and
// QTEST_GUILESS_MAIN with that set-up. And how a program that a test ran has ended.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <sys/stat.h>
#include <utility>

// The program's names, which place its settings and data, and the toolkit's test
// locations for both: under ~/.qttest, never where the program keeps them.
inline void useProgramNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ventaro"));
    QStandardPaths::setTestModeEnabled(true);
}

namespace TestEnvironment {

inline bool isInside(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(path);
    return !path.isEmpty() && (clean == folder || clean.startsWith(folder + QLatin1Char('/')));
}

// The homes the test registration gives lie in the tests' build folder; any other, the
// user's own above all, is replaced by a temporary one.
inline bool isGivenByTestRegistration(const QString &home)
{
#ifdef VENTARO_TESTS_BUILD_DIR
    const QString tree = QDir::cleanPath(QStringLiteral(VENTARO_TESTS_BUILD_DIR));
    return home != tree && isInside(home, tree);
#else
    Q_UNUSED(home)
    return false;
#endif
}

// Static, so that it goes even when the test library ends the program with exit()
// (-functions, -help).
inline std::optional<QTemporaryDir> &temporaryHome()
{
    static std::optional<QTemporaryDir> home;
    return home;
}

// Before the application object exists.
inline void setUp()
{
    QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    if (!isGivenByTestRegistration(home)) {
        QTemporaryDir &made =
            temporaryHome().emplace(QDir::tempPath() + QStringLiteral("/ventaro-test-XXXXXX"));
        if (!made.isValid())
            qFatal("no temporary home: %s", qPrintable(made.errorString()));
        home = made.path();
        qputenv("HOME", QFile::encodeName(home));
    }
    if (!QDir().mkpath(home))
        qFatal("cannot create the home %s", qPrintable(home));

    // The folders as the test registration sets them, wherever the caller's own (an
    // exported XDG_CONFIG_HOME, the session's runtime folder) would lead outside the
    // home. The others the toolkit finds in the home when they are not set.
    const std::pair<const char *, const char *> registered[] = {{"XDG_DATA_HOME", "/.local/share"},
                                                                {"XDG_CONFIG_HOME", "/.config"},
                                                                {"XDG_RUNTIME_DIR", "/run"}};
    for (const auto &[name, place] : registered) {
        if (!isInside(qEnvironmentVariable(name), home))
            qputenv(name, QFile::encodeName(home + QLatin1String(place)));
    }
    for (const char *name : {"XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        if (qEnvironmentVariableIsSet(name) && !isInside(qEnvironmentVariable(name), home))
            qunsetenv(name);
    }
    // The toolkit refuses a runtime folder that others may enter.
    mkdir(QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).constData(), 0700);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    useProgramNames();
    QLocale::setDefault(QLocale::c());
    // No settings or data of an earlier run of the same test.
    QDir(home + QStringLiteral("/.qttest")).removeRecursively();
}

} // namespace TestEnvironment

// The mains, where the test library is linked; a helper program that the tests start
// takes the names alone.
#ifdef QT_TESTLIB_LIB
#include <QTest>

#define VENTARO_TEST_MAIN_WITH(Application, TestObject)                                            \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestEnvironment::setUp();                                                                  \
        Application app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The same application object as QTEST_MAIN would make.
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define VENTARO_TEST_MAIN(TestObject) VENTARO_TEST_MAIN_WITH(QApplication, TestObject)
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#define VENTARO_TEST_MAIN(TestObject) VENTARO_TEST_MAIN_WITH(QGuiApplication, TestObject)
#else
#define VENTARO_TEST_MAIN(TestObject) VENTARO_TEST_MAIN_WITH(QCoreApplication, TestObject)
#endif

#define VENTARO_TEST_GUILESS_MAIN(TestObject) VENTARO_TEST_MAIN_WITH(QCoreApplication, TestObject)
#endif

// How a program a test ran has ended, for a message.
inline QString endingOf(const QProcess &process)
{
    if (process.error() == QProcess::FailedToStart)
        return QStringLiteral("did not start: ") + process.errorString();
    if (process.state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    if (process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("ended by signal %1").arg(process.exitCode());
    return QStringLiteral("exit code %1").arg(process.exitCode());
}

// The exit code of a program that ran to its end and exited by itself; -1, with the
// reason as a warning, for one that crashed, was killed, is still running or never
// started. The exit code alone would not tell: for a program a signal ended it is the
// signal's number, which can be the code a test expects.
inline int exitCodeOf(const QProcess &process)
{
    if (process.error() != QProcess::FailedToStart && process.state() == QProcess::NotRunning &&
        process.exitStatus() == QProcess::NormalExit)
        return process.exitCode();
    qWarning("%s %s", qPrintable(QFileInfo(process.program()).fileName()),
             qPrintable(endingOf(process)));
    return -1;
}
