/*
 * Keeps both loss factors in its own fields. Undo and redo set the old or the new one on the
 * bandpass box, then refresh the bandpass tab.
 */
#include "ui/bpqualitycommand.h"

#include "ui/mainwindow.h"

BPQualityCommand::BPQualityCommand(MainWindow &mainWindow, int oldQl, int newQl)
    : GenericCommand(mainWindow), oldQl(oldQl), newQl(newQl)
{}

void BPQualityCommand::undo()
{
    apply(oldQl);
}

void BPQualityCommand::redo()
{
    apply(newQl);
}

void BPQualityCommand::apply(int ql)
{
    bandPassBox().setQl(ql);
    mainWindow.refreshBandPassTab(bandPassBox());
}
