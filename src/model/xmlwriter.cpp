#include "xmlwriter.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

// The order in which Speaker, the boxes and the project writer set their attributes.
const QStringList &knownAttributeOrder()
{
    static const QStringList order{
        QStringLiteral("vendor"), QStringLiteral("model"), QStringLiteral("fs"),
        QStringLiteral("vas"),    QStringLiteral("re"),    QStringLiteral("qts"),
        QStringLiteral("sd"),     QStringLiteral("xmax"),  QStringLiteral("z"),
        QStringLiteral("le"),     QStringLiteral("qms"),   QStringLiteral("qes"),
        QStringLiteral("spl"),    QStringLiteral("pe"),    QStringLiteral("bl"),
        QStringLiteral("dia"),    QStringLiteral("vc"),    QStringLiteral("type"),
        QStringLiteral("volume"), QStringLiteral("res"),   QStringLiteral("ql"),
        QStringLiteral("num"),    QStringLiteral("len"),   QStringLiteral("diam"),
        QStringLiteral("width"),  QStringLiteral("slot"),  QStringLiteral("sibling"),
        QStringLiteral("tab")};
    return order;
}

int attributeRank(const QString &name)
{
    static const QHash<QString, int> ranks = [] {
        QHash<QString, int> map;
        const QStringList &order = knownAttributeOrder();
        for (int i = 0; i < order.size(); ++i)
            map.insert(order.at(i), i);
        return map;
    }();
    return ranks.value(name, int(ranks.size()));
}

// The DOM's escaping: attributes normalise-safe (quotes, tabs, line ends as character
// references), text with only '<', '&', "]]>" and carriage returns escaped.
QString escape(const QString &value, bool attribute)
{
    QString out;
    out.reserve(value.size());
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'"':
            out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case u'>':
            if (i >= 2 && value.at(i - 1) == u']' && value.at(i - 2) == u']')
                out += QLatin1String("&gt;");
            else
                out += c;
            break;
        case u'\r':
            out += QLatin1String("&#xd;");
            break;
        case u'\n':
            out += attribute ? QLatin1String("&#xa;") : QLatin1String("\n");
            break;
        case u'\t':
            out += attribute ? QLatin1String("&#x9;") : QLatin1String("\t");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString quoted(const QString &value)
{
    return value.contains(u'\'') ? u'"' + value + u'"' : u'\'' + value + u'\'';
}

class Writer
{
public:
    QString out;

    void node(const QDomNode &n, int depth)
    {
        const bool afterText = n.previousSibling().isText();
        const bool beforeText = n.nextSibling().isText();
        if (n.isText() || n.isCDATASection()) {
            if (n.isCDATASection())
                out += QLatin1String("<![CDATA[") + n.nodeValue() + QLatin1String("]]>");
            else
                out += escape(n.nodeValue(), false);
            return;
        }
        if (!afterText)
            out += QString(depth, u' ');
        if (n.isElement()) {
            element(n.toElement(), depth);
        } else if (n.isComment()) {
            const QString text = n.nodeValue();
            out += QLatin1String("<!--") + text;
            if (text.endsWith(u'-'))
                out += u' ';
            out += QLatin1String("-->");
        } else if (n.isProcessingInstruction()) {
            const QDomProcessingInstruction pi = n.toProcessingInstruction();
            out += QLatin1String("<?") + pi.target() + u' ' + pi.data() + QLatin1String("?>");
        } else if (n.isEntityReference()) {
            out += u'&' + n.nodeName() + u';';
        }
        if (!beforeText)
            out += u'\n';
    }

    void element(const QDomElement &e, int depth)
    {
        out += u'<' + e.tagName();
        const QDomNamedNodeMap attributes = e.attributes();
        QList<QDomAttr> list;
        for (int i = 0; i < attributes.count(); ++i)
            list.append(attributes.item(i).toAttr());
        std::sort(list.begin(), list.end(), [](const QDomAttr &a, const QDomAttr &b) {
            const int ra = attributeRank(a.name());
            const int rb = attributeRank(b.name());
            return ra != rb ? ra < rb : a.name() < b.name();
        });
        for (const QDomAttr &a : std::as_const(list))
            out += u' ' + a.name() + QLatin1String("=\"") + escape(a.value(), true) + u'"';
        const QDomNode first = e.firstChild();
        if (first.isNull()) {
            out += QLatin1String("/>");
            return;
        }
        out += u'>';
        if (!first.isText() && !first.isCDATASection())
            out += u'\n';
        for (QDomNode c = first; !c.isNull(); c = c.nextSibling())
            node(c, depth + 1);
        const QDomNode last = e.lastChild();
        if (!last.isText() && !last.isCDATASection())
            out += QString(depth, u' ');
        out += QLatin1String("</") + e.tagName() + u'>';
    }
};

} // namespace

QByteArray XmlWriter::toByteArray(const QDomDocument &doc)
{
    Writer w;
    const QDomDocumentType type = doc.doctype();
    if (!type.isNull() && !type.name().isEmpty()) {
        w.out += QLatin1String("<!DOCTYPE ") + type.name();
        if (!type.publicId().isEmpty()) {
            w.out += QLatin1String(" PUBLIC ") + quoted(type.publicId());
            if (!type.systemId().isEmpty())
                w.out += u' ' + quoted(type.systemId());
        } else if (!type.systemId().isEmpty()) {
            w.out += QLatin1String(" SYSTEM ") + quoted(type.systemId());
        }
        w.out += QLatin1String(">\n");
    }
    for (QDomNode n = doc.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isDocumentType())
            continue;
        w.node(n, 0);
    }
    return w.out.toUtf8();
}
