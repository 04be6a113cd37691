#pragma once

#include "model/curvefilereader.h"
#include "project/curvefilewriter.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class DesignDocument;
class KeptActions;
class MainWindow;
class QAction;
class QUndoStack;

namespace Ui {
class MainWindow;
}

// The hand-off to crossover tools and back: the tab's design exported as an FRD response
// or a ZMA impedance (Exports menu), and FRD or ZMA files imported into the comparison
// list as curves drawn beside the kept designs (Edit menu). A failure is told in a
// warning, a written or read file in the status bar.
class HandoffActions : public QObject
{
    // Its texts are the window's.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    HandoffActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &document,
                   QUndoStack &stack, KeptActions &kept);

    // Asks for the points per octave and the file, and writes it.
    void onExport(CurveFileWriter::Kind kind);
    // Asks for the file, what it holds and its offset, and keeps it for comparison.
    void onImport();
    // Keeps the curve of the file at path; false after telling the user why not.
    bool importFile(const QString &path, CurveFileReader::Kind kind, double offset);
    // Asks for the selected curve's new offset; setOffset gives it one, as an edit.
    void onChangeOffset();
    void setOffset(int index, double offset);

    // Why a curve file cannot be read, naming the file and the line.
    static QString problemText(const QString &path, const CurveFileReader::Error &error);

private:
    void updateOffsetAction();

    MainWindow &window;
    Ui::MainWindow *ui;
    DesignDocument &document;
    QUndoStack &stack;
    KeptActions &keptActions;
    int pointsPerOctave = CurveFileWriter::defaultPointsPerOctave;
    QAction *offsetAction = nullptr;
};
