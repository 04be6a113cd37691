#pragma once

#include "model/boxbuilder.h"
#include "model/boxkind.h"

#include <QObject>

#include <functional>

class CommandTarget;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QUndoStack;
class QWidget;
struct Design;

// The box to build, on a page of an enclosure tab: the wall, the shape, the dimensions
// the builder fixes and the bracing of each chamber, which are edited in undoable steps;
// the drivers' cut-out, typed over the driver's own or its estimate; the inner
// dimensions, of which a typed one gives the box a new net volume; the gross
// volume and what the drivers, ports and bracing take; the outer dimensions; the panels
// to cut; and why the box cannot be built as it stands.
class BuildPanel : public QObject
{
    Q_OBJECT

public:
    // The page's widgets are children of page, which gets its layout.
    BuildPanel(BoxKind kind, QWidget *page, QUndoStack &stack, CommandTarget &target,
               QObject *parent = nullptr);

    // Writes the design's box into the page, without an edit.
    void show(const Design &design);

private:
    void buildEdited(int chamber, const std::function<void(ChamberBuild &)> &change);
    void dimensionEdited(ChamberBuild::Axis axis);
    void cutoutEdited();
    QDoubleSpinBox *lengthBox(QWidget *parent, const char *name, double minimum);

    BoxKind boxKind;
    QUndoStack &stack;
    CommandTarget &target;
    QDoubleSpinBox *wall = nullptr;
    QComboBox *shape = nullptr;
    QLineEdit *ratio = nullptr;
    QDoubleSpinBox *bracing[2] = {nullptr, nullptr};
    QDoubleSpinBox *cutout = nullptr;
    QLabel *cutoutNote = nullptr;
    QDoubleSpinBox *fixed[3] = {nullptr, nullptr, nullptr};
    QDoubleSpinBox *inner[3] = {nullptr, nullptr, nullptr};
    QLabel *figures = nullptr;
    QLabel *problems = nullptr;
    QTableWidget *panels = nullptr;
};
