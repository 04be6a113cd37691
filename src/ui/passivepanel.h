#pragma once

#include "model/boxfieldid.h"
#include "model/radiatorlist.h"

#include <QList>
#include <QObject>

class CommandTarget;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QUndoStack;
class QWidget;
struct Design;

// The name of a passive-radiator field's widget on the page; null for other fields.
const char *passiveWidgetName(BoxFieldId id);

// The passive-radiator tab's own parts: its page of fields (made here, the other tabs'
// come from the form), the tuning, notch and radiator resonance the fields give, the
// choice of a shipped radiator (one undoable step) and the tab's warnings.
class PassivePanel : public QObject
{
    Q_OBJECT

public:
    // Adds the tab's page, with the fields the box panel finds by name, as the fourth tab.
    static QWidget *createPage(QTabWidget *tabs);

    PassivePanel(QWidget *tab, QUndoStack &stack, CommandTarget &target, QObject *parent = nullptr);

    // Shows the computed values and warnings of the design's passive-radiator box.
    void show(const Design &design);
    // The warnings, one line each; empty when there is nothing to say.
    static QStringList warningsOf(const Design &design);

private:
    void radiatorChosen(int index);

    QUndoStack &stack;
    CommandTarget &target;
    QList<RadiatorList::Entry> shipped;
    QComboBox *choice = nullptr;
    QLineEdit *tuning = nullptr;
    QLineEdit *notch = nullptr;
    QLabel *warning = nullptr;
};
