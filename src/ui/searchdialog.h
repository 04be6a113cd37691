#pragma once

#include <QDialog>

class ParameterSpinBox;
class QComboBox;
class QDialogButtonBox;

// Asks for one driver parameter and a closed range of it. It searches nothing itself:
// the window runs the search on its signal.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SearchDialog(QWidget *parent = nullptr);

signals:
    // param: the attribute of the "speaker" element, such as "vas"; bounds included.
    void searchRequested(QString param, double min, double max);
    void searchCancelled();

private slots:
    void onParameterChanged(int index);
    void onAccepted();
    void onRejected();

private:
    QComboBox *searchComboBox;
    ParameterSpinBox *searchMinDoubleSpinBox;
    ParameterSpinBox *searchMaxdoubleSpinBox;
    QDialogButtonBox *searchButtonBox;
};
