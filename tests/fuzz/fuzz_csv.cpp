// The CSV import: a driver table as found on disk, read and imported into an empty
// database. Every row of a table that is not refused is either stored or reported, the
// count the import gives is what was stored, and what the reading costs stays bounded
// (csvproperty.h says how this is checked).
//
// Input: the table, bytes as they are.
#include "csvproperty.h"
#include "fuzzsupport.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::setUpHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray table(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString failure =
        CsvProperty::check(table, FuzzSupport::home() + QStringLiteral("/table.csv"),
                           FuzzSupport::home() + QStringLiteral("/ventaro_db.xml"));
    if (!failure.isEmpty())
        FuzzSupport::fail("every row of a table is stored or reported", failure);
    return 0;
}
