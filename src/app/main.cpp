#include "config.h"
#include "model/datapaths.h"
#include "project/projectfile.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

namespace {

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ventaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VENTARO_VERSION_STRING));
}

// Loads and installs the toolkit's and the program's catalogues for the system locale.
// The translators must live as long as the application object.
void installTranslations(QTranslator &qtTranslator, QTranslator &translator)
{
    const QLocale locale = QLocale::system();
    if (qtTranslator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);

    // A catalogue next to the working directory wins over the installed one, so that a
    // build directory runs with its own translations.
    const QString catalogue = QStringLiteral("ventaro_") + locale.name();
    bool translated = translator.load(catalogue, QStringLiteral("locale"));
    for (const QString &dir : DataPaths::installedDataDirs()) {
        if (translated)
            break;
        translated = translator.load(catalogue, dir + QLatin1String("/locale"));
    }
    if (translated)
        QCoreApplication::installTranslator(&translator);
}

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QObject::tr("Loudspeaker enclosure computation program."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QCoreApplication::translate("main", "Project file to work on."));
}

// The options of the command-line parser that print a text and end the process.
QStringList printingOptions(int argc, char *argv[])
{
    static const char *const printing[] = {"-h", "-?", "--help", "--help-all", "-v", "--version"};
    QStringList found;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--") == 0)
            break;
        for (const char *option : printing) {
            if (qstrcmp(argv[i], option) == 0)
                found << QString::fromLatin1(option);
        }
    }
    return found;
}

// Help and version need no window, and the GUI application object cannot be created
// without a display: they are answered by a core application. The toolkit's own options
// (-platform, -style and the like) would be unknown to the parser there, so only the
// printing options are handed to it.
[[noreturn]] void printAndExit(int argc, char *argv[], const QStringList &options)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    QTranslator qtTranslator;
    QTranslator translator;
    installTranslations(qtTranslator, translator);
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(QStringList(QCoreApplication::arguments().value(0)) + options);
    // process() ends the process for each of the options it was given.
    ::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    // A file size limit (ulimit -f) would otherwise end the program on the write that
    // crosses it, unsaved design and all; ignored, that write fails with EFBIG and the
    // save reports it, leaving the old file as it was.
    std::signal(SIGXFSZ, SIG_IGN);

    const QStringList printing = printingOptions(argc, argv);
    if (!printing.isEmpty())
        printAndExit(argc, argv, printing);

    QApplication app(argc, argv);
    nameApplication();
    // Ties the window to its menu entry and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvane.Ventaro"));
    QTranslator qtTranslator;
    QTranslator translator;
    installTranslations(qtTranslator, translator);

    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty())
        ProjectFile::setSaveFilePath(positional.first());

    MainWindow window;
    QIcon icon(QStringLiteral("ventaro.png"));
    for (const QString &dir : DataPaths::installedIconDirs()) {
        const QString scalable = dir + QLatin1String("/scalable/apps/ventaro.svg");
        if (QFile::exists(scalable)) {
            icon = QIcon(scalable);
            break;
        }
    }
    window.setWindowIcon(icon);
    // The window names the project it works on itself: a named file that is no project
    // is not taken for one.
    window.show();
    return app.exec();
}
