#pragma once

#include <QtGlobal>

#include <array>

// The enclosure kinds. The numbers are the main window's tab indexes and the
// "tab" that a project file stores, so they must not change.
enum class BoxKind
{
    Sealed = 0,
    Ported = 1,
    BandPass = 2,
    PassiveRadiator = 3
};

constexpr int boxKindCount = int(BoxKind::PassiveRadiator) + 1;

// Whether a stored or signalled number names one of the kinds.
constexpr bool isBoxKind(int value)
{
    return value >= 0 && value < boxKindCount;
}

// Everything a kind is called, in one place: the "type" of its box element in project
// files, its name on the command line, the label of its tab and report (a text to
// translate in the "QObject" context), the stem of its OpenSCAD template files, and
// whether its box has a port.
struct BoxKindNames
{
    BoxKind kind;
    const char *fileType;
    const char *cliName;
    const char *label;
    const char *templateStem;
    bool vented;
};

inline constexpr std::array<BoxKindNames, 4> boxKinds{{
    {BoxKind::Sealed, "sealed", "sealed", QT_TRANSLATE_NOOP("QObject", "sealed"), "sealedbox",
     false},
    {BoxKind::Ported, "ported", "ported", QT_TRANSLATE_NOOP("QObject", "ported"), "portedbox",
     true},
    {BoxKind::BandPass, "bandpass", "bandpass", QT_TRANSLATE_NOOP("QObject", "bandpass"),
     "bandpassbox", true},
    {BoxKind::PassiveRadiator, "passive", "passive",
     QT_TRANSLATE_NOOP("QObject", "passive radiator"), "passivebox", false},
}};

constexpr const BoxKindNames &namesOf(BoxKind kind)
{
    return boxKinds[std::size_t(kind)];
}

// Every kind, in the order of the tabs.
inline constexpr std::array<BoxKind, boxKindCount> allBoxKinds = [] {
    std::array<BoxKind, boxKindCount> kinds{};
    for (int i = 0; i < boxKindCount; ++i)
        kinds[std::size_t(i)] = boxKinds[std::size_t(i)].kind;
    return kinds;
}();

static_assert(
    [] {
        for (std::size_t i = 0; i < boxKinds.size(); ++i) {
            if (int(boxKinds[i].kind) != int(i))
                return false;
        }
        return boxKinds.size() == std::size_t(boxKindCount);
    }(),
    "boxKinds lists every kind once, in the order of their numbers");
