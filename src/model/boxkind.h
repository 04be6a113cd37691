#pragma once

// The three enclosure kinds. The numbers are the main window's tab indexes and the
// "tab" that a project file stores, so they must not change.
enum class BoxKind
{
    Sealed = 0,
    Ported = 1,
    BandPass = 2
};

constexpr int boxKindCount = int(BoxKind::BandPass) + 1;

// Whether a stored or signalled number names one of the kinds.
constexpr bool isBoxKind(int value)
{
    return value >= 0 && value < boxKindCount;
}
