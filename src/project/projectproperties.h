#pragma once

#include <QString>

// The project's title (one line) and note (multi-line plain text).
class ProjectProperties
{
public:
    // The longest title and note the properties editor takes, in UTF-16 units. Written
    // with the costliest escaping, both together stay well within the largest project
    // file the reader accepts, so that what a user can type always opens again.
    static constexpr int maxTitleLength = 32767;
    static constexpr int maxNoteLength = 500000;

    QString getTitle() const { return title; }
    void setTitle(const QString &value) { title = value; }
    QString getNote() const { return note; }
    void setNote(const QString &value) { note = value; }

private:
    QString title;
    QString note;
};
