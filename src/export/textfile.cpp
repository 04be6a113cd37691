#include "export/textfile.h"

#include "model/fileerror.h"
#include "model/xmlwriter.h"

namespace TextFile {

ExportResult write(const QString &path, const QByteArray &data)
{
    // The same save as projects and the database: synced and checked before the old
    // file is replaced.
    FileError error;
    if (!XmlWriter::save(path, data, &error)) {
        ExportResult result =
            ExportResult::failure(ExportResult::Problem::OutputUnwritable, path, error.detail);
        result.file = error;
        return result;
    }
    return ExportResult();
}

} // namespace TextFile
