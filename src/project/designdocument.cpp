#include "project/designdocument.h"

DesignDocument::DesignDocument(QObject *parent) : QObject(parent) {}

void DesignDocument::setSaved(bool value)
{
    saved = value;
    emit savedChanged(value);
}
