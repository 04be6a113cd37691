#pragma once

#include <QString>

// The columns of a driver table, shared by its reading and its writing.
namespace SpeakerCsvColumns {

// The columns, in the order they are written.
enum Column
{
    Vendor,
    Model,
    Fs,
    Vas,
    Re,
    Qts,
    Sd,
    Z,
    Qms,
    Qes,
    Spl,
    Pe,
    Le,
    Xmax,
    Bl,
    Vc,
    Dia,
    Displacement,
    SplRef,
    SourceUrl,
    Note,
    ColumnCount
};

inline const char *const columnNames[ColumnCount] = {
    "vendor", "model", "fs",  "vas",          "re",      "qts",        "sd",
    "z",      "qms",   "qes", "spl",          "pe",      "le",         "xmax",
    "bl",     "vc",    "dia", "displacement", "spl_ref", "source_url", "note"};

inline QString columnName(int column)
{
    return QLatin1String(columnNames[column]);
}

} // namespace SpeakerCsvColumns
