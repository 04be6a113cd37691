#include "export/textfile.h"

#include <QSaveFile>

namespace TextFile {

ExportResult write(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return ExportResult::failure(ExportResult::Problem::OutputUnwritable, path,
                                     file.errorString());
    return ExportResult();
}

} // namespace TextFile
