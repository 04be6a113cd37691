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

int main(int argc, char *argv[])
{
    // A file size limit (ulimit -f) would otherwise end the program on the write that
    // crosses it, unsaved design and all; ignored, that write fails with EFBIG and the
    // save reports it, leaving the old file as it was.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Ventaro"));
    QApplication::setApplicationVersion(QStringLiteral(VENTARO_VERSION_STRING));

    const QLocale locale = QLocale::system();
    QTranslator qtTranslator;
    if (qtTranslator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    // A catalogue next to the working directory wins over the installed one, so that a
    // build directory runs with its own translations.
    const QString catalogue = QStringLiteral("ventaro_") + locale.name();
    QTranslator translator;
    bool translated = translator.load(catalogue, QStringLiteral("locale"));
    for (const QString &dir : DataPaths::installedDataDirs()) {
        if (translated)
            break;
        translated = translator.load(catalogue, dir + QLatin1String("/locale"));
    }
    if (translated)
        QApplication::installTranslator(&translator);

    QCommandLineParser parser;
    parser.setApplicationDescription(QObject::tr("Loudspeaker enclosure computation program."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QCoreApplication::translate("main", "Project file to work on."));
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
    // The title shows the project the window works on: the one the save path names.
    if (!positional.isEmpty())
        window.setWindowFilePath(positional.first());
    window.show();
    return app.exec();
}
