#include "model/xmlwriter.h"

#include "model/fileerror.h"
#include "model/xmltext.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString escape(const QString &value, bool attribute)
{
    QString out;
    out.reserve(value.size());
    XmlWriter::appendEscaped(out, value, attribute);
    return out;
}

QString quoted(const QString &value)
{
    return value.contains(u'\'') ? u'"' + value + u'"' : u'\'' + value + u'\'';
}

class Writer
{
public:
    explicit Writer(const XmlWriter::AttributeOrder &order) : order(order) {}

    const XmlWriter::AttributeOrder &order;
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
        std::sort(list.begin(), list.end(), [this](const QDomAttr &a, const QDomAttr &b) {
            const int ra = XmlWriter::attributeRank(a.name(), order);
            const int rb = XmlWriter::attributeRank(b.name(), order);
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

// QSaveFile's temporary files are named after the file, a dot and six random letters.
// Words people give their own copies are never taken for such a suffix.
bool looksLikeTemporarySuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    for (const QChar c : suffix) {
        if (!(c.unicode() >= 'A' && c.unicode() <= 'Z') &&
            !(c.unicode() >= 'a' && c.unicode() <= 'z'))
            return false;
    }
    static const char *const words[] = {"backup", "before", "change", "copied", "edited",
                                        "export", "latest", "master", "newest", "oldest",
                                        "origin", "second", "stable", "unused"};
    for (const char *word : words) {
        if (suffix.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

// Where the file system has no unnamed temporary files (NFS, CIFS, many FUSE homes),
// QSaveFile writes a named one beside the file; a program killed during a save leaves
// it there, complete, cut short or empty, and nothing else ever removes it. After a
// save of the file has succeeded, those old enough not to be another program's save
// in progress and either empty or starting like the file just written go.
void removeStaleTemporaries(const QString &path, const QByteArray &data)
{
    const qsizetype lineEnd = data.indexOf('\n');
    const QByteArray signature = data.left(lineEnd < 0 ? 256 : qMin<qsizetype>(lineEnd, 256));
    if (signature.isEmpty())
        return;
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-5 * 60);
    const QFileInfoList candidates = info.absoluteDir().entryInfoList(
        {prefix + QStringLiteral("??????")},
        QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QFileInfo &candidate : candidates) {
        if (!candidate.fileName().startsWith(prefix) || candidate.isSymLink() ||
            !looksLikeTemporarySuffix(QStringView(candidate.fileName()).sliced(prefix.size())) ||
            candidate.lastModified().toUTC() > staleBefore)
            continue;
        QFile file(candidate.filePath());
        if (file.open(QIODevice::ReadOnly) &&
            (file.size() == 0 || file.read(signature.size()) == signature)) {
            file.close();
            file.remove();
        }
    }
}

} // namespace

QByteArray XmlWriter::toByteArray(const QDomDocument &doc, const AttributeOrder &order)
{
    Writer w(order);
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
    // Names, values, texts, comments, entity names: nothing XML cannot carry.
    return XmlText::clean(w.out).toUtf8();
}

int XmlWriter::attributeRank(QStringView name, const AttributeOrder &order)
{
    const qsizetype size = order.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (name == order[i])
            return int(i);
    }
    return int(size);
}

void XmlWriter::appendEscaped(QString &out, QStringView value, bool attribute)
{
    if (!XmlText::isClean(value)) {
        appendEscaped(out, XmlText::clean(value.toString()), attribute);
        return;
    }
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
}

void XmlWriter::appendUtf8(QByteArray &out, QStringView text)
{
    // Most texts are short and ASCII (names, numbers): copied as they are.
    bool ascii = text.size() <= 256;
    for (qsizetype i = 0; ascii && i < text.size(); ++i)
        ascii = text.at(i).unicode() >= 0x20 && text.at(i).unicode() < 0x7f;
    if (ascii) {
        const qsizetype start = out.size();
        out.resize(start + text.size());
        char *data = out.data() + start;
        for (const QChar c : text)
            *data++ = char(c.unicode());
        return;
    }
    constexpr qsizetype slice = 4096;
    while (!text.isEmpty()) {
        qsizetype n = qMin(slice, text.size());
        if (n < text.size() && text.at(n - 1).isHighSurrogate())
            --n; // keeps a surrogate pair together
        const QStringView part = text.first(n);
        out += XmlText::isClean(part) ? part.toUtf8() : XmlText::clean(part.toString()).toUtf8();
        text = text.sliced(n);
    }
}

void XmlWriter::appendEscaped(QByteArray &out, QStringView value, bool attribute)
{
    const qsizetype n = value.size();
    qsizetype run = 0; // start of the characters not yet appended
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = value.at(i).unicode();
        const char *escaped = nullptr;
        switch (c) {
        case u'<':
            escaped = "&lt;";
            break;
        case u'&':
            escaped = "&amp;";
            break;
        case u'"':
            escaped = attribute ? "&quot;" : nullptr;
            break;
        case u'>':
            if (i >= 2 && value.at(i - 1) == u']' && value.at(i - 2) == u']')
                escaped = "&gt;";
            break;
        case u'\r':
            escaped = "&#xd;";
            break;
        case u'\n':
            escaped = attribute ? "&#xa;" : nullptr;
            break;
        case u'\t':
            escaped = attribute ? "&#x9;" : nullptr;
            break;
        default:
            break;
        }
        if (escaped) {
            appendUtf8(out, value.sliced(run, i - run));
            out += escaped;
            run = i + 1;
        }
    }
    appendUtf8(out, value.sliced(run));
}

bool XmlWriter::save(const QString &path, const QByteArray &data, FileError *error,
                     const Verifier &verify)
{
    const auto fail = [error](const FileError &why) {
        if (error)
            *error = why;
        return false;
    };
    // A detail of our own words for a step that failed, with the kind of its errno.
    const auto failed = [&](int code, const QString &detail) {
        FileError why = FileError::fromErrno(code, path);
        if (why.kind == FileError::Kind::NotFound)
            why.kind = FileError::Kind::Other;
        why.detail = detail;
        return fail(why);
    };
    const QString folder = QFileInfo(path).absolutePath();

    QString reason;
    if (verify && !verify(data, &reason)) {
        FileError why;
        why.kind = FileError::Kind::NotVerified;
        why.path = path;
        why.detail = QStringLiteral("not written, it would not read back: %1").arg(reason);
        return fail(why);
    }
    // QSaveFile renames its temporary file over whatever stands at the path: a FIFO, a
    // device node (as root, /dev/null itself), a socket would become a plain file.
    const FileError target = FileError::checkSaveTarget(path);
    if (!target.isEmpty())
        return fail(target);

    QSaveFile file(path);
    // Unbuffered, so that a short write (full disk, file size limit) shows in the
    // count write() returns: a buffered flush drops it silently.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int code = errno;
        FileError why = FileError::fromErrno(code, folder);
        // The temporary file is made in the folder: its errors concern the folder. When
        // errno says nothing we know, the folder is looked at.
        if (why.kind == FileError::Kind::NotFound)
            why.kind = FileError::Kind::NoFolder;
        if (why.kind == FileError::Kind::Other)
            why = FileError::whyNotWritable(folder, file.errorString());
        why.detail = file.errorString();
        return fail(why);
    }
    // A short write (full disk, file size limit) gives no reason of its own; writing the
    // rest again makes the system say why it stopped.
    qint64 written = 0;
    int writeError = 0;
    while (written < data.size()) {
        errno = 0;
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0) {
            writeError = errno;
            break;
        }
        written += n;
    }
    if (data.isEmpty() || written != data.size() || file.size() != data.size()) {
        const bool reported = file.error() != QFileDevice::NoError;
        const QString detail =
            reported ? file.errorString()
                     : QStringLiteral("only %1 of %2 bytes written").arg(written).arg(data.size());
        file.cancelWriting();
        return failed(reported ? writeError : 0, detail);
    }
    // QSaveFile (Qt 6.4) ignores what fdatasync and close report when it commits and
    // renames the file over the old one all the same, so the data is synced here and
    // the result checked first. Closing a duplicate of the descriptor runs the file
    // system's flush (where NFS reports write errors) and leaves QSaveFile its own.
    const int fd = int(file.handle());
    if (::fdatasync(fd) != 0) {
        const int code = errno;
        file.cancelWriting();
        return failed(code, QStringLiteral("cannot sync the data: %1").arg(qt_error_string(code)));
    }
    const int copy = ::dup(fd);
    if (copy < 0 || ::close(copy) != 0) {
        const int code = errno;
        file.cancelWriting();
        return failed(code, QStringLiteral("cannot close the file: %1").arg(qt_error_string(code)));
    }
    // Looked at again just before the rename: whatever came to stand at the path
    // meanwhile is not replaced either.
    const FileError late = FileError::checkSaveTarget(path);
    if (!late.isEmpty()) {
        file.cancelWriting();
        return fail(late);
    }
    if (!file.commit()) {
        const int code = errno;
        return failed(code, file.errorString());
    }
    // The rename only lasts through a crash once the folder itself is synced. The new
    // file is in place either way; a failure here is still reported.
    const QByteArray folderName = QFile::encodeName(folder);
    const int dir = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && (::fsync(dir) == 0 || errno == EINVAL);
    const int syncError = errno;
    if (dir >= 0)
        ::close(dir);
    if (!synced)
        return failed(syncError, QStringLiteral("written, but the folder cannot be synced: %1")
                                     .arg(qt_error_string(syncError)));
    removeStaleTemporaries(path, data);
    return true;
}
