#include "ui/propertiesdialog.h"

#include "ui_propertiesdialog.h"

#include <QTextDocument>

PropertiesDialog::PropertiesDialog(QWidget *parent) : QDialog(parent), ui(new Ui::PropertiesDialog)
{
    ui->setupUi(this);
    // The designed size is too small to write a note in.
    setMinimumSize(600, 400);
}

PropertiesDialog::~PropertiesDialog()
{
    delete ui;
}

void PropertiesDialog::setTitle(const QString &title)
{
    ui->titleLineEdit->setText(title);
}

void PropertiesDialog::setNote(const QString &note)
{
    ui->noteTextEdit->setPlainText(note);
}

QString PropertiesDialog::getTitle() const
{
    return ui->titleLineEdit->text();
}

QString PropertiesDialog::getNote() const
{
    return ui->noteTextEdit->document()->toPlainText();
}
