#pragma once

#include <QDialog>

namespace Ui {
class PropertiesDialog;
}

// Edits the project's title (one line) and note (plain text, several lines).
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
    Ui::PropertiesDialog *ui;
};
