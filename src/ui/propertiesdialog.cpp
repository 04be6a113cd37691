#include "ui/propertiesdialog.h"

#include "ui_propertiesdialog.h"

#include "project/projectproperties.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>

PropertiesDialog::PropertiesDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::PropertiesDialog), noteLimit(ProjectProperties::maxNoteLength)
{
    ui->setupUi(this);
    // The designed size is too small to write a note in.
    setMinimumSize(600, 400);
    ui->titleLineEdit->setMaxLength(ProjectProperties::maxTitleLength);
    ui->noteLimitLabel->setText(tr("A note holds at most %1 characters; the rest was not inserted.")
                                    .arg(QLocale().toString(ProjectProperties::maxNoteLength)));
    ui->noteLimitLabel->hide();
    connect(ui->noteTextEdit, &QPlainTextEdit::textChanged, this, &PropertiesDialog::limitNote);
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
    noteLimit =
        int(std::min<qsizetype>(std::max<qsizetype>(ProjectProperties::maxNoteLength, note.size()),
                                std::numeric_limits<int>::max()));
    ui->noteTextEdit->setPlainText(note);
}

// Typing and pasting insert at the cursor, so what goes over the limit is the end of
// what was just inserted: that part is taken out again.
void PropertiesDialog::limitNote()
{
    // The document counts one more character than its plain text: the last paragraph end.
    const int excess = ui->noteTextEdit->document()->characterCount() - 1 - noteLimit;
    if (excess <= 0)
        return;
    QTextCursor cursor = ui->noteTextEdit->textCursor();
    const int end = cursor.position();
    cursor.setPosition(std::max(0, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    ui->noteLimitLabel->show();
}

QString PropertiesDialog::getTitle() const
{
    return ui->titleLineEdit->text();
}

QString PropertiesDialog::getNote() const
{
    return ui->noteTextEdit->document()->toPlainText();
}
