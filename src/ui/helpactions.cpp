/*
 * Gives the window's driver and input-power widgets their tooltips and status tips, and opens the
 * user manual when the User Manual action fires. The manual is looked for through manualFolders,
 * which returns the test override when it is set and otherwise each installed data folder's
 * "manual" plus the working directory's "manual". manualIndex returns the first index.html found
 * in those folders. onUserManual warns either that no folder held the manual, listing every
 * folder, or that the opener returned false.
 */
#include "ui/helpactions.h"
#include "ui_mainwindow.h"

#include "model/datapaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const QString indexPage = QStringLiteral("index.html");

// A function-local static built on first use and shared by every HelpActions; setManualFolders
// writes it, and an empty list makes manualFolders fall back to the installed folders.
QStringList &folderOverride()
{
    static QStringList folders;
    return folders;
}

QStringList manualFolders()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // Each installed data folder adds its "manual" subfolder; the working directory's "manual"
    // then goes in at index 1, right after the first installed folder.
    QStringList folders;
    for (const QString &dir : DataPaths::installedDataDirs())
        folders << dir + QLatin1String("/manual");
    // Started from the build's run folder, the program finds the manual copied there.
    folders.insert(1, QDir::current().absoluteFilePath(QStringLiteral("manual")));
    return folders;
}

// Help on a widget: the tooltip as given, the status tip in one line.
void describe(QWidget *widget, const QString &help)
{
    widget->setToolTip(help);
    // The status bar shows one line, so newlines become spaces in a copy, and the tooltip keeps
    // the text as given: "...N times Sd.\nNo unit." becomes "...N times Sd. No unit."
    widget->setStatusTip(QString(help).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

} // namespace

// open starts as QDesktopServices::openUrl, and setUrlOpener can replace it; the QObject parent is
// the window, so the window deletes this object.
HelpActions::HelpActions(QMainWindow &window, Ui::MainWindow *ui)
    : QObject(&window), window(window), ui(ui),
      open([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("helpActions"));
    connect(ui->actionUserManual, &QAction::triggered, this, &HelpActions::onUserManual);
    describeWidgets();
}

QString HelpActions::manualIndex()
{
    // Folders are tried in manualFolders order; only a regular file counts, so a directory named
    // index.html is passed over.
    for (const QString &folder : manualFolders()) {
        const QFileInfo index(QDir(folder).filePath(indexPage));
        if (index.isFile())
            return index.absoluteFilePath();
    }
    return QString();
}

void HelpActions::setManualFolders(const QStringList &folders)
{
    folderOverride() = folders;
}

void HelpActions::onUserManual()
{
    const QString index = manualIndex();
    // The warning names every folder searched, in native separators, so the user sees where the
    // manual was expected.
    if (index.isEmpty()) {
        QStringList looked;
        for (const QString &folder : manualFolders())
            looked << QDir::toNativeSeparators(folder);
        QMessageBox::warning(
            &window, tr("User Manual"),
            tr("The user manual was not found. It is installed with the program; it was "
               "looked for in:\n%1")
                .arg(looked.join(QLatin1Char('\n'))));
        return;
    }
    // A false from the opener means nothing could show the page; the message then gives the index
    // path so the user can open it by hand.
    if (!open(QUrl::fromLocalFile(index)))
        QMessageBox::warning(&window, tr("User Manual"),
                             tr("The user manual could not be shown: no program to show web "
                                "pages was found. Open %1 in a web browser.")
                                 .arg(QDir::toNativeSeparators(index)));
}

void HelpActions::describeWidgets()
{
    describe(ui->numberSpinBox,
             tr("Number of identical drivers in the box; they act as one driver with N times "
                "Vas and N times Sd.\nNo unit. Typical: 1 to 4."));
    describe(ui->vendorComboBox, tr("Maker of the driver, from your driver database; choosing "
                                    "one lists its models."));
    describe(ui->modelComboBox, tr("Model of the driver; its figures are shown below and every "
                                   "tab is drawn for it."));
    // The input power spin box is found by object name under the window rather than through ui,
    // and gets its help only when such a widget exists.
    if (auto *power = window.findChild<QWidget *>(QStringLiteral("inputPowerDoubleSpinBox")))
        describe(power, tr("The amplifier power that the SPL, excursion and port velocity graphs "
                           "are drawn for.\nUnit: W. Typical: 1 to 500 W."));

    // The driver's figures: the name, value and unit labels of each share its help.
    const struct
    {
        QList<QWidget *> labels;
        QString help;
    } figures[] = {
        {{ui->splLabel, ui->splValueLabel, ui->splUnitLabel},
         tr("Sensitivity of the driver: its SPL at 1 m, from the data sheet.\nUnit: dB. Typical: "
            "82 to 98 dB.")},
        {{ui->fsLabel, ui->fsValueLabel, ui->fsUnitLabel},
         tr("Resonance frequency of the driver in free air (Fs).\nUnit: Hz. Typical: 18 to 60 "
            "Hz for a woofer.")},
        {{ui->qtsLabel, ui->qtsValueLabel},
         tr("Total Q of the driver at its resonance (Qts): about 0.2 to 0.4 suits a ported "
            "box, 0.4 to 0.7 a sealed one.\nNo unit. Typical: 0.2 to 0.7.")},
        {{ui->vasLabel, ui->vasValueLabel, ui->vasUnitLabel},
         tr("Equivalent compliance volume (Vas): the volume of air as stiff as the driver's "
            "suspension.\nUnit: L. Typical: 10 to 300 L.")},
        {{ui->diaLabel, ui->diaValueLabel, ui->diaUnitLabel},
         tr("Diameter of the hole the driver needs in the baffle, used by the OpenSCAD "
            "exports.\nUnit: m. Typical: 0.15 to 0.45 m.")},
        {{ui->zLabel, ui->zValueLabel, ui->zUnitLabel},
         tr("Nominal impedance of the driver.\nUnit: Ohm. Typical: 2, 4 or 8 Ohm.")},
        {{ui->vcLabel, ui->vcValueLabel},
         tr("Number of voice coils of the driver.\nNo unit. Typical: 1 or 2.")},
    };
    // Every label of a figure gets the same help text; the Qts and voice-coil figures have no unit
    // label, so only two labels share theirs.
    for (const auto &figure : figures) {
        for (QWidget *label : figure.labels)
            describe(label, figure.help);
    }
}
