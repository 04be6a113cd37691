#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

class QMainWindow;

namespace Ui {
class MainWindow;
}

// The window's help: the tooltip and status tip of the driver widgets and the input power
// (the box fields take theirs from BoxFieldHelp, the actions from the form), and the User
// Manual action (F1), which opens the manual installed with the program in the desktop's
// browser.
class HelpActions : public QObject
{
    Q_OBJECT

public:
    // Shows a URL outside the program; true when it could. QDesktopServices::openUrl
    // unless a test gives another.
    using UrlOpener = std::function<bool(const QUrl &)>;

    HelpActions(QMainWindow &window, Ui::MainWindow *ui);

    // The manual's first page, looked for in the data folder beside the program, the
    // build's run folder (the working directory's "manual") and the configured data
    // folder, in that order; empty when none holds it.
    static QString manualIndex();
    // The folders looked in instead of those; an empty list restores them. For tests.
    static void setManualFolders(const QStringList &folders);

    void setUrlOpener(UrlOpener opener) { open = std::move(opener); }

    void onUserManual();

private:
    void describeWidgets();

    QMainWindow &window;
    Ui::MainWindow *ui;
    UrlOpener open;
};
