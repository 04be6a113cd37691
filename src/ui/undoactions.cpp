#include "ui/undoactions.h"

#include "ui/commands.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

namespace {

// The form's key (Ctrl+U, Ctrl+R) first, then the platform's own keys for the same
// command.
void addStandardKeys(QAction &action, QKeySequence::StandardKey key)
{
    QList<QKeySequence> keys = action.shortcuts();
    const QList<QKeySequence> standard = QKeySequence::keyBindings(key);
    for (const QKeySequence &sequence : standard) {
        if (!keys.contains(sequence))
            keys << sequence;
    }
    action.setShortcuts(keys);
}

} // namespace

UndoActions::UndoActions(QWidget &window, QAction &undoAction, QAction &redoAction,
                         QUndoStack &stack)
    : QObject(&window), window(window), undoAction(undoAction), redoAction(redoAction),
      stack(&stack)
{
    addStandardKeys(undoAction, QKeySequence::Undo);
    addStandardKeys(redoAction, QKeySequence::Redo);
    undoAction.setEnabled(stack.canUndo());
    redoAction.setEnabled(stack.canRedo());
    // Undo and Redo follow the history, not the design: linked once, never cut.
    connect(&stack, &QUndoStack::canUndoChanged, &undoAction, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, &redoAction, &QAction::setEnabled);
    followTexts();
    // Watched for the whole application, so that fields added to the window later are
    // covered too; only this window's number fields are looked at.
    qApp->installEventFilter(this);
}

// A step taken back or again is complete: typing afterwards begins a step of its own,
// also in the field of the step below.
void UndoActions::undo()
{
    TypingStep::closeTop(*stack);
    if (stack->canUndo())
        stack->undo();
    TypingStep::closeTop(*stack);
}

void UndoActions::redo()
{
    TypingStep::closeTop(*stack);
    if (stack->canRedo())
        stack->redo();
    TypingStep::closeTop(*stack);
}

// The Edit menu names the step that Undo and Redo take ("Undo Change sealed volume").
void UndoActions::followTexts()
{
    const QString undoText = undoAction.text();
    const QString redoText = redoAction.text();
    // The toolbar keeps its short words.
    undoAction.setIconText(undoText);
    redoAction.setIconText(redoText);
    connect(stack, &QUndoStack::undoTextChanged, this, [this, undoText](const QString &step) {
        undoAction.setText(step.isEmpty()
                               ? undoText
                               : QCoreApplication::translate("MainWindow", "Undo %1").arg(step));
    });
    connect(stack, &QUndoStack::redoTextChanged, this, [this, redoText](const QString &step) {
        redoAction.setText(step.isEmpty()
                               ? redoText
                               : QCoreApplication::translate("MainWindow", "Redo %1").arg(step));
    });
}

// A spin box of this window, or the text field inside one (which has the focus).
bool UndoActions::isNumberFieldOfWindow(const QObject *object) const
{
    if (!object || !object->isWidgetType())
        return false;
    const auto *widget = static_cast<const QWidget *>(object);
    if (widget->window() != &window)
        return false;
    return qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget->parent());
}

bool UndoActions::isHistoryKey(const QEvent *event) const
{
    const QKeySequence pressed(static_cast<const QKeyEvent *>(event)->keyCombination());
    return undoAction.shortcuts().contains(pressed) || redoAction.shortcuts().contains(pressed);
}

bool UndoActions::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Left unaccepted, the key goes to the window's action instead of the field.
        return isNumberFieldOfWindow(watched) && isHistoryKey(event);
    case QEvent::FocusOut:
        if (stack && isNumberFieldOfWindow(watched))
            TypingStep::closeTop(*stack);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && stack &&
            isNumberFieldOfWindow(watched))
            TypingStep::closeTop(*stack);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
