#pragma once

#include "model/boxkind.h"
#include "model/signalchain.h"

#include <QDialog>

class CommandTarget;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QUndoStack;

// The editor of one tab's signal chain and of the wiring the tabs share: the stages in
// order, with add, remove and move, the selected stage's values, and the series
// resistance, wiring and mounting. Every edit is one undoable step at once; the dialog
// follows the design as the history moves.
class ChainDialog : public QDialog
{
    Q_OBJECT

public:
    ChainDialog(BoxKind kind, QUndoStack &stack, CommandTarget &target, QWidget *parent = nullptr);

    // Shows the design's chain and wiring, without an edit.
    void reload();

private:
    void buildStageEditor(class QFormLayout *form);
    void showStage(int row);
    void stageEdited();
    void familyChanged();
    void addStage();
    void removeStage();
    void moveStage(int offset);
    void wiringEdited();
    void pushChain(const SignalChain &chain, int selectRow);
    SignalStage stageFromEditor() const;

    BoxKind kind;
    QUndoStack &stack;
    CommandTarget &target;
    int selected = -1;
    bool loading = false;

    QListWidget *list = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *upButton = nullptr;
    QPushButton *downButton = nullptr;
    QWidget *editor = nullptr;
    QComboBox *type = nullptr;
    QComboBox *family = nullptr;
    QComboBox *order = nullptr;
    QDoubleSpinBox *frequency = nullptr;
    QDoubleSpinBox *q = nullptr;
    QDoubleSpinBox *gain = nullptr;
    QDoubleSpinBox *targetFrequency = nullptr;
    QDoubleSpinBox *targetQ = nullptr;
    QLabel *frequencyLabel = nullptr;
    QLabel *qLabel = nullptr;
    QLabel *gainLabel = nullptr;
    QLabel *targetFrequencyLabel = nullptr;
    QLabel *targetQLabel = nullptr;
    QLabel *familyLabel = nullptr;
    QLabel *orderLabel = nullptr;

    QDoubleSpinBox *resistance = nullptr;
    QComboBox *layout = nullptr;
    QSpinBox *seriesCount = nullptr;
    QComboBox *coils = nullptr;
    QComboBox *mounting = nullptr;
    QLabel *wiringProblem = nullptr;
};
