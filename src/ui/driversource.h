#pragma once

class QLabel;
class Speaker;

// Where the figures of the driver on screen come from, as its database entry tells: the
// first part of its note, linked to the data sheet when the entry names one on the web,
// with the whole note, the SPL reference and the address in the tooltip. Both labels
// are hidden for a driver whose entry says nothing of its source, and for one whose
// figures are not those of its entry (a project's own copy, changed since).
namespace DriverSource {

void show(QLabel *title, QLabel *value, const Speaker &speaker);

} // namespace DriverSource
