#pragma once

#include "model/passiveradiator.h"

#include <QList>
#include <QString>

// The passive radiators shipped with the program, read from "passive-radiators.csv": a
// header line naming the columns, then one radiator a line. The columns are found by
// name, so more may be added in any order: vendor, model, sd (m²), vas (L), mms (g,
// without added mass), qms, xmax (mm), max_added_mass (g), dia (cut-out, m, estimated
// from Sd when empty); fs,
// source_url and note are for the reader. Empty numbers read as 0; a line without vendor
// and model, or without a usable Sd, Vas, Mms and Qms, is left out.
namespace RadiatorList {

struct Entry
{
    QString vendor;
    QString model;
    PassiveRadiator radiator;
};

QList<Entry> parse(const QString &text);
// The installed list (the run folder's first, then the data folders); empty when none.
QList<Entry> installed();

} // namespace RadiatorList
