#pragma once

#include "model/alignmentoptimizer.h"
#include "model/boxkind.h"
#include "model/speaker.h"
#include "project/design.h"

#include <QMutex>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Finds the drivers for a box: every driver of a list, in every kind of box asked for,
// sized by the alignment of the window's Optimize for that kind (a sealed box of total
// Q 0.707, the vented box's "max flat", the bandpass box of ripple 0.7 and gain 0 dB), on
// a new design holding only the driver and the driver count, then checked against the
// targets. A row of the result is what the command-line tool's align followed by summary
// gives for that driver and box.
//
// The work is split so that none is done twice: the sizing of each driver and kind, with
// its -3 dB point and its port's air velocity (the curves, the costly part), is kept for
// the driver list and count and reused while only the targets, the frequency or the power
// change. Both stages run on every core of the global thread pool.
namespace DriverFinder {

// Why a driver in a kind of box is not in the result. Each is counted once, under the
// first of these that applies, in this order.
enum class Reason : std::uint8_t
{
    Kept,         // meets every target
    Incomplete,   // lacks what the alignment or an asked-for figure needs (a parameter at 0)
    NoAlignment,  // the kind's alignment refuses this driver (Qts too high for a sealed box)
    Size,         // the cut-out diameter is outside the range, or unknown
    Volume,       // the box is larger than the largest volume
    F3,           // the -3 dB point is above the highest F3, or the response never falls 3 dB
    PortLength,   // the port is longer than the longest port
    PortVelocity, // the port's peak air velocity at the power is above the limit
    Sensitivity,  // the level at 1 W is below the lowest sensitivity
    MaxSpl        // the level at the most power the drivers take is below the lowest
};
constexpr int reasonCount = int(Reason::MaxSpl) + 1;

// Every target is optional.
struct Targets
{
    std::optional<double> maxVolume;       // L net; a bandpass box's two chambers together
    std::optional<double> maxF3;           // Hz
    std::optional<double> maxPortLength;   // cm
    std::optional<double> maxPortVelocity; // m/s peak over the chart's frequencies, at power
    std::optional<double> minSensitivity;  // dB SPL at 1 W, 1 m, at frequency
    std::optional<double> minMaxSpl;       // dB SPL at 1 m at frequency, at the most power the
                                           // drivers take (Xmax, N·Pe)
    std::optional<double> minCutout;       // m
    std::optional<double> maxCutout;       // m
};

struct Settings
{
    // The kinds to try, each once; every kind by default.
    std::vector<BoxKind> kinds{allBoxKinds.begin(), allBoxKinds.end()};
    int driverCount = 1;
    double frequency = 50.0;                  // Hz, of the sensitivity and the maximum SPL
    double power = Design::defaultInputPower; // W, of the port air velocity
    Targets targets;
};

// The drivers to search, by index, so that a database's list is not copied.
struct Drivers
{
    int count = 0;
    std::function<Speaker(int)> at;
};

// One driver in one box kind that meets every target.
struct Row
{
    int driver = 0; // index in the list searched
    QString vendor;
    QString model;
    BoxKind kind = BoxKind::Sealed;
    double volume = 0;                 // L net, a bandpass box's chambers together
    std::optional<double> f3;          // Hz; none when the response never falls 3 dB in the chart
    std::optional<double> fb;          // Hz, a vented box's tuning
    std::optional<double> portLength;  // cm, effective
    std::optional<double> sensitivity; // dB at 1 W, 1 m, at the frequency
    std::optional<double> maxSpl;      // dB at the most power the drivers take
};

// The columns a result can be sorted by; their command-line names are columnName's.
enum class Column
{
    Vendor,
    Model,
    Box,
    Volume,
    F3,
    Fb,
    PortLength,
    Sensitivity,
    MaxSpl
};
constexpr int columnCount = int(Column::MaxSpl) + 1;
// "vendor", "model", "box", "volume", "f3", "fb", "port-length", "sensitivity", "max-spl".
QString columnName(Column column);
bool columnFromName(const QString &name, Column *column);
// Sorts rows by the column, ties by vendor, model and kind; rows without the figure last.
void sortRows(std::vector<Row> &rows, Column column, bool ascending = true);

struct Result
{
    std::vector<Row> rows; // in the order of the drivers, then of the kinds
    // How many driver and kind pairs each reason took out; counts[Kept] is rows.size().
    std::array<int, reasonCount> counts{};
    bool cancelled = false;
    int count(Reason reason) const { return counts[std::size_t(reason)]; }
    // The target (Size to MaxSpl) that took out the most pairs; nullopt when none took any.
    std::optional<Reason> mostRemoving() const;
};

// The design the search sizes for a driver in a kind: a new design with the driver and
// the driver count, its box of that kind aligned by the window's Optimize. The refusal
// says why there is none.
std::optional<Design> sizedDesign(const Speaker &speaker, BoxKind kind, int driverCount,
                                  AlignmentRefusal *refusal = nullptr);

// The figures of a row from a sized design: everything but the driver's index.
Row rowOf(const Design &design, BoxKind kind, double frequency);
// Only those of the box, that no curve is needed for: the names, the volume, the tuning
// and the port.
Row boxRow(const Design &design, BoxKind kind);

// Keeps the sizing of one driver list between searches. run may be called from any
// thread, also from several at once; a cancelled run leaves nothing half done behind.
class Search
{
public:
    explicit Search(Drivers drivers);
    ~Search();
    Search(const Search &) = delete;
    Search &operator=(const Search &) = delete;

    // Checks every driver in every kind asked for; returns early with cancelled set
    // once cancel turns true.
    Result run(const Settings &settings, const std::atomic<bool> *cancel = nullptr);

    int driverCount() const { return drivers.count; }
    // How many driver and kind pairs have been sized so far, over every run (each once).
    long sizedPairs() const { return sized.load(); }
    // Bytes the kept sizing takes.
    std::size_t sizingBytes() const;

    struct KindSizing;

private:
    std::shared_ptr<const KindSizing> sizing(BoxKind kind, int driverCount,
                                             const std::atomic<bool> *cancel);

    Drivers drivers;
    mutable QMutex mutex;
    std::vector<std::shared_ptr<const KindSizing>> kept;
    std::atomic<long> sized{0};
};

} // namespace DriverFinder
