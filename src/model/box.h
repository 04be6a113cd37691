#pragma once

#include "model/xmlwriter.h"

#include <QString>

class QDomElement;

// Common base of the three enclosure kinds. Boxes are values and are never deleted
// through a Box reference, hence the protected, non-virtual destructor.
class Box
{
public:
    // The attribute names of the box and port elements in the order they are written.
    static const XmlWriter::AttributeOrder &attributeOrder();

protected:
    // Checks a "box" element before a kind reads it: warns about a wrong tag name and
    // goes on; on a type other than the kind's own, warns and returns false.
    static bool acceptsElement(const QDomElement &elem, const QString &type);

    Box() = default;
    Box(const Box &) = default;
    Box(Box &&) = default;
    Box &operator=(const Box &) = default;
    Box &operator=(Box &&) = default;
    ~Box() = default;
};
