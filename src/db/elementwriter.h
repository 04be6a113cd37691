#pragma once

#include "model/speaker.h"
#include "model/xmltext.h"
#include "model/xmlwriter.h"

#include <QByteArray>
#include <QStringView>
#include <QVarLengthArray>
#include <QXmlStreamAttributes>

#include <algorithm>

// Writes the element a stream reader delivers token by token in XmlWriter's form,
// as it stands one level below the root of a database document: what the DOM would
// hold after QDomDocument::setContent (whitespace-only text dropped), serialised.
// A node is indented unless a text sibling stands before it and ends its line unless
// a text sibling follows; what follows is only known with the next token, so the
// line end and the close of a start tag wait for it.
class ElementWriter
{
public:
    // The bytes of text in UTF-8.
    static qint64 utf8Size(QStringView text);
    // The length of XmlWriter::appendEscaped's output.
    static qint64 escapedSize(QStringView value, bool attribute);

    // Nothing is appended that would make out longer than limit: the writer is full
    // from then on.
    ElementWriter(QByteArray &out, qint64 limit) : out(out), limit(limit) {}

    bool full() const { return overflow || badName; }
    bool hasBadName() const { return badName; }

    void startElement(QStringView name, const QXmlStreamAttributes &attributes)
    {
        if (!checkName(name))
            return;
        for (const QXmlStreamAttribute &a : attributes) {
            if (!checkName(a.qualifiedName()))
                return;
        }
        beforeNode(false);
        if (!room(utf8Size(name) + 3))
            return;
        out += '<';
        XmlWriter::appendUtf8(out, name);
        appendAttributes(attributes);
        open.append({name.toUtf8(), false});
        tagOpen = true;
    }

    void endElement()
    {
        const Open element = open.last();
        open.removeLast();
        if (tagOpen) {
            out += "/>";
            tagOpen = false;
        } else {
            if (lineEndPending)
                out += '\n';
            if (!element.lastWasText)
                indent();
            out += "</" + element.name + '>';
        }
        lineEndPending = true;
        if (open.isEmpty())
            out += '\n'; // the next entry or the root's end tag follows
    }

    void text(QStringView value, bool cdata)
    {
        beforeNode(true);
        if (!room(cdata ? utf8Size(value) + 12 : escapedSize(value, false)))
            return;
        if (cdata) {
            out += "<![CDATA[";
            XmlWriter::appendUtf8(out, value);
            out += "]]>";
        } else {
            XmlWriter::appendEscaped(out, value, false);
        }
    }

    void comment(QStringView value)
    {
        beforeNode(false);
        if (!room(utf8Size(value) + 8))
            return;
        out += "<!--";
        XmlWriter::appendUtf8(out, value);
        if (value.endsWith(u'-'))
            out += ' ';
        out += "-->";
        lineEndPending = true;
    }

    void instruction(QStringView target, QStringView data)
    {
        if (!checkName(target))
            return;
        beforeNode(false);
        if (!room(utf8Size(target) + utf8Size(data) + 5))
            return;
        out += "<?";
        XmlWriter::appendUtf8(out, target);
        out += ' ';
        XmlWriter::appendUtf8(out, data);
        out += "?>";
        lineEndPending = true;
    }

    void entityReference(QStringView name)
    {
        if (!checkName(name))
            return;
        beforeNode(false);
        if (!room(utf8Size(name) + 2))
            return;
        out += '&';
        XmlWriter::appendUtf8(out, name);
        out += ';';
        lineEndPending = true;
    }

    bool finished() const { return open.isEmpty(); }

private:
    struct Open
    {
        QByteArray name;
        bool lastWasText;
    };

    // What the previous sibling (or the parent's start tag) still owes, now that the
    // next node is known to be text or not; then the indentation of a non-text node.
    void beforeNode(bool isText)
    {
        if (tagOpen) {
            out += '>';
            if (!isText)
                out += '\n';
            tagOpen = false;
        } else if (lineEndPending) {
            if (!isText)
                out += '\n';
        }
        lineEndPending = false;
        const bool afterText = !open.isEmpty() && open.last().lastWasText;
        if (!open.isEmpty())
            open.last().lastWasText = isText;
        if (!isText && !afterText)
            indent();
    }

    // The indentation of a node whose parent is the innermost open element: one space
    // per level, the entry itself standing one level below the root.
    void indent() { out += QByteArray(open.size() + 1, ' '); }

    void appendAttributes(const QXmlStreamAttributes &attributes)
    {
        struct Item
        {
            int rank;
            QStringView name;
            QStringView value;
        };
        QVarLengthArray<Item, 32> items;
        for (const QXmlStreamAttribute &a : attributes)
            items.append({XmlWriter::attributeRank(a.qualifiedName(), Speaker::attributeOrder()),
                          a.qualifiedName(), a.value()});
        std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
            return a.rank != b.rank ? a.rank < b.rank : a.name < b.name;
        });
        for (const Item &item : items) {
            if (!room(utf8Size(item.name) + 4 + escapedSize(item.value, true)))
                return;
            out += ' ';
            XmlWriter::appendUtf8(out, item.name);
            out += "=\"";
            XmlWriter::appendEscaped(out, item.value, true);
            out += '"';
        }
    }

    // Whether more bytes still fit (end tags are not counted here: the caller checks
    // the finished element).
    bool room(qint64 more)
    {
        if (out.size() + more > limit)
            overflow = true;
        return !overflow;
    }

    // Texts and values are cleaned when written; a name cannot be: two attributes
    // could end up with one name, and the order of attributes would change.
    // Qt's reader lets some names pass that it refuses once they are written again
    // (a processing instruction's target holding '$', for one): in ASCII, only the
    // characters XML allows in names, and no digit, '-' or '.' first.
    bool checkName(QStringView name)
    {
        if (name.isEmpty() || !XmlText::isClean(name))
            badName = true;
        for (qsizetype i = 0; i < name.size() && !badName; ++i) {
            const char16_t c = name.at(i).unicode();
            if (c >= 0x80)
                continue;
            const bool start =
                (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':';
            const bool inner = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
            if (!start && (i == 0 || !inner))
                badName = true;
        }
        return !badName;
    }

    QByteArray &out;
    const qint64 limit;
    bool overflow = false;
    bool badName = false;
    QVarLengthArray<Open, 8> open;
    bool tagOpen = false;
    bool lineEndPending = false;
};
