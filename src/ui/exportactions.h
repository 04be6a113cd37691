#pragma once

#include "export/report.h"
#include "model/boxkind.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class DesignDocument;
class MainWindow;
class QPrinter;
struct ExportResult;

namespace Ui {
class MainWindow;
}

namespace ScadExport {
enum class Output;
}

// The exports of the tab on screen: Gnuplot data, the OpenSCAD scripts, the report on a
// printer or in a PDF file. A failure is told in a warning, a written file in the status
// bar.
class ExportActions : public QObject
{
    // Its texts are the window's.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ExportActions(MainWindow &window, Ui::MainWindow *ui, const DesignDocument &doc);

    void onCurvePlot();
    void on3DScadExport();
    void on2DScadExport();
    void onProjectPrint();
    // The report of the tab on screen, drawn on the printer; false when painting on it
    // cannot begin or end (an output file that cannot be written).
    bool printPage(QPrinter *printer);
    // Prints on a printer already chosen, and tells the user when that fails.
    void printReport(QPrinter *printer);

private:
    Report::ChartPainter reportChart(BoxKind kind) const;
    void exportScad(ScadExport::Output output);
    bool reportExport(const ExportResult &result, const QString &path);

    MainWindow &window;
    Ui::MainWindow *ui;
    const DesignDocument &doc;
};
