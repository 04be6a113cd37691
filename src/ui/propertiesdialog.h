#pragma once

#include <QDialog>

namespace Ui {
class PropertiesDialog;
}

// Edits the project's title (one line) and note (plain text, several lines), each no
// longer than a project file can carry (ProjectProperties' limits).
class PropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDialog(QWidget *parent = nullptr);
    ~PropertiesDialog() override;

    void setTitle(const QString &title);
    void setNote(const QString &note);
    QString getTitle() const;
    QString getNote() const;

private:
    void limitNote();

    Ui::PropertiesDialog *ui;
    // A note read from a file may be longer than the limit; it is kept, it only cannot grow.
    int noteLimit;
};
