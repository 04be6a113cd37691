#pragma once

#include <QByteArray>

class QDomDocument;

// Serialises a DOM document the way QDomDocument::toByteArray(1) does (UTF-8, one
// space of indentation per level, the same escaping), with one difference: the DOM
// keeps attributes in a hash, so its order changes from run to run. Here attributes
// come in the order our writers set them (the speaker parameters, then the box
// fields), unknown ones after them by name, so that saving the same design twice
// gives the same bytes.
class XmlWriter
{
public:
    static QByteArray toByteArray(const QDomDocument &doc);
};
