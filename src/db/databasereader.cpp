#include "db/databasereader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cstring>
#include <limits>

namespace {

// What any file may use however small it is.
constexpr qint64 allowance = 65536;

int share(qint64 size, int bytesPerItem)
{
    return int(qMin<qint64>(std::numeric_limits<int>::max(), size / bytesPerItem + allowance));
}

// Hands a document to the stream reader in pieces, each scanned by the guard first:
// the reader never sees a byte past the first one the guard stopped at.
class GuardedSource : public QIODevice
{
public:
    GuardedSource(const QByteArray &data, XmlGuard::Scanner &scanner) : data(data), scanner(scanner)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    qint64 bytesAvailable() const override
    {
        return (scanner.stopped() ? 0 : data.size() - next) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        if (scanner.stopped() || next >= data.size())
            return 0;
        const QByteArrayView piece(data.constData() + next, qMin(max, data.size() - next));
        const qsizetype passed = scanner.scan(piece);
        std::memcpy(out, piece.data(), size_t(passed));
        next += passed;
        return passed;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &data;
    XmlGuard::Scanner &scanner;
    qint64 next = 0;
};

bool isBlank(const QByteArray &data)
{
    for (const char c : data) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return true;
}

} // namespace

XmlGuard::Limits DatabaseReader::limits(qint64 size)
{
    XmlGuard::Limits bounds{maxBytes, 32};
    bounds.maxElements = share(size, 128);
    bounds.maxNodes = share(size, 128);
    bounds.maxAttributes = share(size, 8);
    bounds.maxAttributesPerElement = 64;
    return bounds;
}

DatabaseReader::Status DatabaseReader::readBytes(const QString &path, QByteArray &data,
                                                 QString *reason, FileError *error)
{
    data.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Status::Missing;
    QFile file;
    FileError opening;
    if (!FileError::openForReading(file, path, &opening)) {
        if (opening.kind == FileError::Kind::NotFound)
            return Status::Missing; // gone since
        if (reason)
            *reason = opening.detail;
        if (error)
            *error = opening;
        return Status::Unreadable;
    }
    if (file.size() > maxBytes) {
        if (reason)
            *reason = QStringLiteral("file larger than %1 bytes").arg(maxBytes);
        return Status::Hostile;
    }
    if (!XmlGuard::readDevice(file, limits(maxBytes), data, reason)) {
        // Grown past the limit since the size was looked at, or cannot be read.
        if (QFileInfo(path).size() > maxBytes)
            return Status::Hostile;
        if (error) {
            error->kind = FileError::Kind::Other;
            error->path = path;
            error->detail = reason ? *reason : QString();
        }
        return Status::Unreadable;
    }
    return Status::Good;
}

DatabaseReader::Result DatabaseReader::readFile(const QString &path, QByteArray *data)
{
    QByteArray bytes;
    QByteArray &read = data ? *data : bytes;
    Result result;
    result.status = readBytes(path, read, &result.reason, &result.file);
    return result.status == Status::Good ? readData(read) : result;
}

DatabaseReader::Result DatabaseReader::readData(const QByteArray &data)
{
    Result result;
    result.status = Status::Good;
    // An empty file holds nothing that could be lost; it reads as an empty database.
    if (isBlank(data))
        return result;

    const XmlGuard::Limits bounds = limits(data.size());
    XmlGuard::Scanner scanner(bounds);
    GuardedSource source(data, scanner);
    // The entries as they will be written: a file that could not be written back
    // within the size cap could not be read again either.
    qint64 byteBudget = maxBytes;

    // Without namespaces, like the DOM: a prefix declared outside the speaker elements
    // (and so lost when they are copied) is no error.
    QXmlStreamReader reader(&source);
    reader.setNamespaceProcessing(false);
    result.entries.reserve(qMin<qsizetype>(data.count("<speaker"), bounds.maxElements));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.qualifiedName() != QLatin1String("speaker"))
            continue;
        // A speaker element inside an entry stays part of it and is no entry of its
        // own: counted twice, it would be copied out once more by every rewrite.
        DatabaseEntry entry;
        switch (DatabaseEntry::read(reader, entry,
                                    result.entries.isEmpty() ? nullptr : &result.entries.last(),
                                    byteBudget)) {
        case DatabaseEntry::ReadResult::Read:
            result.entries.append(std::move(entry));
            break;
        case DatabaseEntry::ReadResult::TooLarge:
            result.entries.clear();
            result.status = Status::Hostile;
            result.reason =
                QStringLiteral("entries larger than %1 bytes once written").arg(maxBytes);
            return result;
        case DatabaseEntry::ReadResult::BadName:
            // Not well-formed, though Qt's stream reader lets it pass.
            result.status = Status::Malformed;
            result.reason = QStringLiteral("a name holds a character XML cannot carry");
            return result;
        }
    }
    if (scanner.verdict() == XmlGuard::Verdict::Hostile) {
        result.entries.clear();
        result.status = Status::Hostile;
        result.reason = scanner.reason();
    } else if (scanner.verdict() == XmlGuard::Verdict::Malformed) {
        result.status = Status::Malformed;
        result.reason = scanner.reason();
    } else if (reader.hasError()) {
        result.status = Status::Malformed;
        result.reason = reader.errorString();
    }
    return result;
}
