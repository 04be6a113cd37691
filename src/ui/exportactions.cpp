#include "ui/exportactions.h"
#include "ui_mainwindow.h"

#include "export/exportfiles.h"
#include "export/exportmessages.h"
#include "export/gnuplotexport.h"
#include "export/scadexport.h"
#include "project/chartcontent.h"
#include "project/designdocument.h"
#include "ui/filedialogs.h"
#include "ui/mainwindow.h"
#include "ui/plot.h"
#include "ui/scaddialog.h"

#include <QChart>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The export's proposed name, in the folder where the window's file dialogs start.
QString proposedPath(const Speaker &speaker, BoxKind kind, const QString &suffix,
                     const QString &extension)
{
    return FileDialogs::startPath(
        QFileInfo(ExportFiles::proposedPath(speaker, kind, suffix, extension)).fileName());
}

} // namespace

// The exports: the slots ask for what the user decides (sizes, file, printer) and hand the
// design to the export library, which refuses what cannot be built or written.

ExportActions::ExportActions(MainWindow &window, Ui::MainWindow *ui, const DesignDocument &doc)
    : QObject(&window), window(window), ui(ui), doc(doc)
{
    connect(ui->actionCurve_Plot, &QAction::triggered, this, &ExportActions::onCurvePlot);
    connect(ui->action3D_OpenScad, &QAction::triggered, this, &ExportActions::on3DScadExport);
    connect(ui->action2D_OpenScad, &QAction::triggered, this, &ExportActions::on2DScadExport);
    connect(ui->actionProjectPrint, &QAction::triggered, this, &ExportActions::onProjectPrint);
}

void ExportActions::onCurvePlot()
{
    if (!isBoxKind(doc.design().tabIndex))
        return;
    const BoxKind kind = BoxKind(doc.design().tabIndex);
    const QString path = FileDialogs::ask(
        &window, {FileDialogs::Request::Mode::Save, tr("Export Curve Data"),
                  proposedPath(doc.design().speaker, kind, QString(), QStringLiteral(".dat")),
                  tr("Gnuplot data (*.dat)")});
    if (path.isEmpty())
        return;
    // The graph the tab shows, as it shows it: the visible kept designs at the window's
    // power beside the design's own curve.
    const Plot *plot = window.plotOf(kind);
    GnuplotExport::Graph graph;
    graph.quantity = plot->getQuantity();
    graph.inputPower = doc.design().inputPower;
    graph.chain = doc.design().chain(kind);
    graph.wiring = doc.design().wiring;
    graph.driverCount = doc.design().driverCount;
    for (const KeptDesign &kept : doc.kept()) {
        // An imported curve has frequencies of its own: no column of this table.
        if (!kept.visible || kept.curve)
            continue;
        Design design = kept.design;
        design.inputPower = doc.design().inputPower;
        graph.kept.append(
            {kept.name, ChartContent::of(design, kept.kind, graph.quantity, plot->getMinFrequency(),
                                         plot->getMaxFrequency())
                            .points});
    }
    reportExport(
        GnuplotExport::write(path, doc.design().speaker, plot->getSeries()->points(), graph), path);
}

void ExportActions::on3DScadExport()
{
    exportScad(ScadExport::Output::Model3D);
}

void ExportActions::on2DScadExport()
{
    exportScad(ScadExport::Output::CuttingPlan2D);
}

// A design that cannot be built, or a missing template, is refused before anything is
// asked.
void ExportActions::exportScad(ScadExport::Output output)
{
    if (!isBoxKind(doc.design().tabIndex))
        return;
    const BoxKind kind = BoxKind(doc.design().tabIndex);
    const bool plan = output == ScadExport::Output::CuttingPlan2D;
    ScadExport::Sizes sizes = ScadExport::sizesFor(doc.design(), kind);
    if (!reportExport(ScadExport::check(doc.design(), kind, sizes), QString()))
        return;
    const QString templatePath = ScadExport::findTemplate(kind, output);
    if (templatePath.isEmpty()) {
        reportExport(ScadExport::missingTemplate(kind, output), QString());
        return;
    }

    bool accepted = false;
    // The wood starts as the box's wall; another one builds the same net volume with it.
    const QList<double> values = ScadDialog::getValues(
        plan ? 3 : 2, &window, &accepted, {sizes.margin, sizes.woodThickness, sizes.sawThickness});
    if (!accepted || values.size() < (plan ? 3 : 2))
        return;
    sizes.margin = values[0];
    // The dialog counts whole millimetres: a wall of 12.5 mm left as shown stays 12.5.
    if (values[1] != qRound(sizes.woodThickness))
        sizes.woodThickness = values[1];
    sizes.sawThickness = plan ? values[2] : 0;

    const QString path = FileDialogs::ask(
        &window,
        {FileDialogs::Request::Mode::Save, plan ? tr("Export Cutting Plan") : tr("Export 3D Model"),
         proposedPath(doc.design().speaker, kind,
                      plan ? QStringLiteral(" 2D") : QStringLiteral(" 3D"),
                      QStringLiteral(".scad")),
         tr("OpenSCAD script (*.scad)")});
    if (path.isEmpty())
        return;
    reportExport(
        ScadExport::fillScadTemplate(templatePath, path, doc.design(), kind, output, sizes), path);
}

void ExportActions::onProjectPrint()
{
    if (!isBoxKind(doc.design().tabIndex))
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setCreator(QStringLiteral("Ventaro"));
    printer.setDocName(QStringLiteral("Ventaro Project"));
    // The ending makes a PDF file the default output.
    printer.setOutputFileName(FileDialogs::startPath(
        ExportFiles::reportFileName(doc.design().speaker, BoxKind(doc.design().tabIndex))));
    printer.setPageOrientation(QPageLayout::Landscape);

    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printReport(&printer);
}

void ExportActions::printReport(QPrinter *printer)
{
    if (!printer->isValid()) {
        qWarning() << "printReport"
                   << "invalid printer object";
        reportExport(ExportResult::failure(ExportResult::Problem::PrinterInvalid), QString());
        return;
    }
    const QString file = printer->outputFileName();
    if (printer->outputFormat() == QPrinter::PdfFormat && !file.isEmpty() &&
        isBoxKind(doc.design().tabIndex)) {
        const BoxKind kind = BoxKind(doc.design().tabIndex);
        reportExport(Report::writePdf(file, printer->pageLayout(), printer->resolution(),
                                      {printer->creator(), printer->docName()}, doc.design(), kind,
                                      reportChart(kind), window.plotOf(kind)->getQuantity()),
                     file);
        return;
    }
    if (!printPage(printer)) {
        qWarning() << "printerinfo definition null:" << QPrinterInfo(*printer).isNull();
        qWarning() << "printerinfo state error:" << (printer->printerState() == QPrinter::Error);
        reportExport(ExportResult::failure(ExportResult::Problem::PrintFailed, file), QString());
        return;
    }
    reportExport(ExportResult(), file);
}

bool ExportActions::printPage(QPrinter *printer)
{
    if (!isBoxKind(doc.design().tabIndex))
        return false;
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const BoxKind kind = BoxKind(doc.design().tabIndex);
    Report::paint(painter, printer->pageLayout(), printer->resolution(), doc.design(), kind,
                  reportChart(kind), window.plotOf(kind)->getQuantity());
    return painter.end();
}

// The report's chart is the tab's own chart widget.
Report::ChartPainter ExportActions::reportChart(BoxKind kind) const
{
    Plot *plot = window.plotOf(kind);
    return [plot](QPainter &target, const QRectF &rect) {
        // A graph chosen a moment ago has its new title once the chart is laid out.
        if (QGraphicsLayout *layout = plot->chart()->layout())
            layout->activate();
        plot->render(&target, rect, QRect(), Qt::KeepAspectRatio);
    };
}

// A failure is told in a warning, a written file in the status bar.
bool ExportActions::reportExport(const ExportResult &result, const QString &path)
{
    if (!result.ok()) {
        QMessageBox::warning(&window, tr("Export"), ExportMessages::text(result));
        return false;
    }
    if (!path.isEmpty())
        ui->statusBar->showMessage(
            tr("Written: %1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    return true;
}
