// Takes pictures of the main window for the README and the AppStream description:
//
//   ventaro_screenshots [--size=WIDTHxHEIGHT] [--power=WATTS] OUTDIR VENDOR MODEL
//                       TAB[:GRAPH][=FILE.png]...
//
// It is started by scripts/screenshots.sh from the build's run folder under Xvfb, with a
// temporary HOME, so the window finds the packaged drivers and the catalogues there and
// shows the system locale's language (LANG) as the program would. The window is driven
// through its own widgets, as a user would: the driver is picked in the vendor and model
// boxes, then each named tab (sealed, ported, bandpass) is shown, sized by Edit > Optimize,
// set to the named graph ("spl", "excursion": the command-line tool's names) when one is
// given and grabbed into FILE.png (TAB.png by default). --size gives the window another
// size than its first-start one (the user manual's smaller pictures), --power the input
// power typed into its field once the driver is chosen.
#include "model/enclosureanalysis.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "ventaro_screenshots: " << message << '\n';
    return 1;
}

// Picks an item as a user does: the list pops up and Return takes the item.
bool choose(QMainWindow &window, const char *name, const QString &text)
{
    auto *box = window.findChild<QComboBox *>(QLatin1String(name));
    const int index = box ? box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (index < 0)
        return false;
    box->showPopup();
    QAbstractItemView *view = box->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        return false;
    view->setCurrentIndex(view->model()->index(index, box->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    if (!QTest::qWaitFor([view] { return !view->isVisible(); }))
        return false;
    return box->currentText() == text;
}

// Lets the window lay out and draw what the last step changed.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Ventaro"));

    QStringList args = QCoreApplication::arguments().mid(1);
    QSize size;
    if (!args.isEmpty() && args.first().startsWith(QLatin1String("--size="))) {
        const QStringList sides = args.takeFirst().mid(7).split(QLatin1Char('x'));
        size = QSize(sides.value(0).toInt(), sides.value(1).toInt());
        if (size.width() <= 0 || size.height() <= 0)
            return fail(QStringLiteral("--size takes WIDTHxHEIGHT, for example 960x660"));
    }
    QString power;
    if (!args.isEmpty() && args.first().startsWith(QLatin1String("--power=")))
        power = args.takeFirst().mid(8);
    if (args.size() < 4)
        return fail(
            QStringLiteral("usage: ventaro_screenshots [--size=WIDTHxHEIGHT] "
                           "[--power=WATTS] OUTDIR VENDOR MODEL TAB[:GRAPH][=FILE.png]..."));
    const QDir out(args.at(0));
    if (!out.exists())
        return fail(QStringLiteral("no folder %1").arg(args.at(0)));

    // The same catalogues as the program: the toolkit's and the run folder's.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);
    QTranslator translator;
    if (translator.load(QStringLiteral("ventaro_") + QLocale::system().name(),
                        QStringLiteral("locale")))
        QCoreApplication::installTranslator(&translator);

    MainWindow window;
    if (size.isValid())
        window.resize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail(QStringLiteral("the window was not shown"));
    if (!choose(window, "vendorComboBox", args.at(1)) ||
        !choose(window, "modelComboBox", args.at(2)))
        return fail(QStringLiteral("no driver %1 %2 in the database").arg(args.at(1), args.at(2)));

    if (!power.isEmpty()) {
        auto *field = window.findChild<QDoubleSpinBox *>(QStringLiteral("inputPowerDoubleSpinBox"));
        if (!field)
            return fail(QStringLiteral("the window has no input power field"));
        field->selectAll();
        QTest::keyClicks(field, power);
        QTest::keyClick(field, Qt::Key_Return);
        // Typed as a user does; the focus leaves so that the picture shows no selection.
        field->clearFocus();
        settle();
    }

    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    auto *optimize = window.findChild<QAction *>(QStringLiteral("actionEditOptimize"));
    if (!tabs || !optimize)
        return fail(QStringLiteral("the window has no tabs or no Optimize action"));
    const QStringList pages{QStringLiteral("sealed"), QStringLiteral("ported"),
                            QStringLiteral("bandpass")};
    const char *graphChoices[] = {"sealedGraphComboBox", "portedGraphComboBox",
                                  "bandPassGraphComboBox"};
    for (const QString &shot : args.mid(3)) {
        const QString view = shot.section(QLatin1Char('='), 0, 0);
        const QString tab = view.section(QLatin1Char(':'), 0, 0);
        const QString graph = view.section(QLatin1Char(':'), 1);
        QString file = shot.section(QLatin1Char('='), 1);
        if (file.isEmpty())
            file = tab + QLatin1String(".png");
        const int index = pages.indexOf(tab);
        if (index < 0)
            return fail(
                QStringLiteral("unknown tab %1: choose sealed, ported or bandpass").arg(tab));
        tabs->setCurrentIndex(index);
        settle();
        optimize->trigger();
        settle();
        EnclosureAnalysis::Quantity quantity = EnclosureAnalysis::Quantity::Response;
        if (!graph.isEmpty() && !EnclosureAnalysis::quantityFromName(graph, &quantity))
            return fail(QStringLiteral("unknown graph %1").arg(graph));
        if (!choose(window, graphChoices[index], Plot::titleOf(quantity)))
            return fail(QStringLiteral("the %1 tab has no graph %2").arg(tab, graph));
        settle();
        const QString path = out.filePath(file);
        if (!window.grab().save(path))
            return fail(QStringLiteral("cannot write %1").arg(path));
        QTextStream(stdout) << path << '\n';
    }
    return 0;
}
