#pragma once

#include "export/exportresult.h"

#include <QByteArray>
#include <QString>

// Reading and writing the exports' files whole.
namespace TextFile {

// Writes data to path through a temporary file that replaces it only once everything
// is written, so a failure leaves an earlier file as it was. Only a regular file is
// replaced: a folder, a FIFO, a device or a socket at path is refused and left alone.
ExportResult write(const QString &path, const QByteArray &data);

} // namespace TextFile
