#pragma once

#include <QString>

// The project's title (one line) and note (multi-line plain text).
class ProjectProperties
{
public:
    QString getTitle() const { return title; }
    void setTitle(const QString &value) { title = value; }
    QString getNote() const { return note; }
    void setNote(const QString &value) { note = value; }

private:
    QString title;
    QString note;
};
