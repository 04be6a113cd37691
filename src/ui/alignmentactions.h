#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

class AlignmentOptimizer;
class AlignmentTarget;
class BandpassDialog;
class DesignDocument;
class MainWindow;
struct AlignmentRefusal;

namespace Ui {
class MainWindow;
}
class QAction;

// The alignments of the Edit and Alignment menus: Optimize on every tab, the ported
// alignments, the bandpass alignment's dialog, and the reason a refused one gives.
class AlignmentActions : public QObject
{
    // Its texts are the window's.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    AlignmentActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &doc,
                     AlignmentTarget &commands);

    // The ported alignments only make sense on the ported tab, the bandpass alignment only
    // on the bandpass tab.
    void enableAlignmentActions(int tab);

    void onEditOptimize();
    void onAlignModerate_Inf();
    void onAlignLegendre();
    void onAlignBessel();
    void onAlignBullock();
    void onAlignKeele_Hoge();
    void onBandpassAlignment();
    void onBandpassOptimizeRequested(double s, double pa);
    void onBandpassOptimizeCancelled();
    // The vented tab's Fit port, from the Edit menu.
    void onFitPort();

    static QString refusalText(const AlignmentRefusal &refusal);

private:
    void runPortedAlignment(bool (AlignmentOptimizer::*rule)());
    bool reportAlignment(const AlignmentOptimizer &optimizer, bool applied);

    MainWindow &window;
    Ui::MainWindow *ui;
    DesignDocument &doc;
    AlignmentTarget &commands;
    BandpassDialog *bandpassDialog = nullptr;
    QAction *fitPort = nullptr;
};
