#include "clicommand.h"
#include "config.h"
#include "model/datapaths.h"
#include "ventarocli.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

// ventaro-cli: the program's computations and its driver database for scripts and batch
// work. A core application: it needs no display and links no widgets.
int main(int argc, char *argv[])
{
    // A file size limit (ulimit -f) would otherwise end the tool on the write that crosses
    // it, with no message and the database's lock file left behind; ignored, that write
    // fails with EFBIG ("File too large"), the save reports it and the lock is released.
    std::signal(SIGXFSZ, SIG_IGN);

    QCoreApplication app(argc, argv);
    // The same names as the window, so that the same per-user files are found.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ventaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VENTARO_VERSION_STRING));

    // Messages in the user's language, as in the window; the output's numbers stay in
    // the C locale. Only the installed catalogues: a script runs the tool in any folder,
    // and a "locale" folder there must not change what it says.
    const QLocale locale = QLocale::system();
    QTranslator qtTranslator;
    if (qtTranslator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);
    QTranslator translator;
    const QString catalogue = QStringLiteral("ventaro_") + locale.name();
    for (const QString &dir : DataPaths::installedDataDirs()) {
        if (translator.load(catalogue, dir + QLatin1String("/locale"))) {
            QCoreApplication::installTranslator(&translator);
            break;
        }
    }

    // stderr carries the tool's own messages, which say why a command failed; the
    // libraries' diagnostics stay off unless QT_LOGGING_RULES turns them on
    // ("default.warning=true").
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\n"
                                                    "default.info=false\n"
                                                    "default.warning=false"));

    const int status = VentaroCli::run(QCoreApplication::arguments());
    // Output that did not arrive (a full disk behind a redirection) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        CliCommand::printError(
            QCoreApplication::translate("VentaroCli", "%1: cannot write the output: %2\n")
                .arg(CliCommand::programName(), QString::fromLocal8Bit(std::strerror(errno))));
        return CliCommand::Failure;
    }
    return status;
}
