#pragma once

#include "model/boxkind.h"
#include "project/keptdesign.h"

#include <QObject>

#include <array>
#include <functional>

class DesignDocument;
class KeptCurves;
class KeptList;
class MainWindow;
class QAction;
class QDockWidget;
class QUndoStack;

namespace Ui {
class MainWindow;
}

// Comparing designs: "Keep for comparison" (Edit menu, toolbar, Ctrl+K) keeps the current
// tab's design under a name that says what it is; the comparison list beside the charts
// shows, renames, hides, loads back and removes kept designs, each through an undo
// command; every tab's chart draws the visible ones.
class KeptActions : public QObject
{
    Q_OBJECT

public:
    KeptActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &document,
                QUndoStack &stack);

    // The name a kept design of this kind of the design gets: its driver and the box's key
    // values ("SB17 ×2, ported 40 L, 35 Hz").
    static QString defaultName(const Design &design, BoxKind kind);
    // The name, or the name with " (2)", " (3)"... when a kept design has it already.
    static QString uniqueName(const QString &name, const QList<KeptDesign> &kept);

    QAction *keepAction() const { return keep; }
    QDockWidget *dock() const { return comparisonDock; }
    KeptList *list() const { return keptList; }
    KeptCurves *curvesOf(BoxKind kind) const { return curves[std::size_t(kind)]; }

    // Keeps the current tab's design; nothing when KeptDesign::maxCount are kept.
    void keepCurrent();

private:
    void keptChanged();
    void edit(int index, const std::function<void(KeptDesign &)> &change, const QString &text);

    MainWindow &window;
    DesignDocument &document;
    QUndoStack &stack;
    QAction *keep;
    QDockWidget *comparisonDock;
    KeptList *keptList;
    std::array<KeptCurves *, boxKindCount> curves{};
    int shownCount = 0;
};
