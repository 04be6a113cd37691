#pragma once

#include <QDialog>
#include <QObject>

// The window's non-modal dialogs (editor, search, results, properties, bandpass
// alignment): one of a kind at a time, closed from the slot that their own signal called.
namespace NonModalDialog {

// Asking for a dialog that is open already brings it forward; true when there was one.
inline bool raise(QDialog *dialog)
{
    if (!dialog)
        return false;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return true;
}

// Closes the dialog. Its links to the receiver go first (closing a visible dialog reports
// it as rejected once more), and it is deleted from the event loop, once the signal that
// called the closing slot has been delivered.
template <typename Dialog>
void close(Dialog *&dialog, QObject *receiver)
{
    if (!dialog)
        return;
    QObject::disconnect(dialog, nullptr, receiver, nullptr);
    dialog->close();
    dialog->deleteLater();
    dialog = nullptr;
}

} // namespace NonModalDialog
