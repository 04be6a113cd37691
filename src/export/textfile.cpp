#include "export/textfile.h"

#include "model/xmlwriter.h"

namespace TextFile {

ExportResult write(const QString &path, const QByteArray &data)
{
    // The same save as projects and the database: synced and checked before the old
    // file is replaced.
    QString error;
    if (!XmlWriter::save(path, data, &error))
        return ExportResult::failure(ExportResult::Problem::OutputUnwritable, path, error);
    return ExportResult();
}

} // namespace TextFile
