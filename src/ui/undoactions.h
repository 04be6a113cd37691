#pragma once

#include <QObject>
#include <QPointer>
#include <QUndoStack>

class QAction;
class QWidget;

// Undo and Redo of the window's one history: their keys (the program's own and the
// platform's), their texts that name the step, their enabled state, and the number
// fields. A number field would take Ctrl+Z and the other history keys for its own text;
// in this window they step through the design's history instead, and a number typed
// into a field is one step that ends when the field is left or Return is pressed.
class UndoActions : public QObject
{
    Q_OBJECT

public:
    UndoActions(QWidget &window, QAction &undoAction, QAction &redoAction, QUndoStack &stack);

    void undo();
    void redo();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followTexts();
    bool isNumberFieldOfWindow(const QObject *object) const;
    bool isHistoryKey(const QEvent *event) const;

    QWidget &window;
    QAction &undoAction;
    QAction &redoAction;
    // The window's children go in turn, the stack before some of its fields.
    QPointer<QUndoStack> stack;
};
