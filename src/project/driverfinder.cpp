/*
 * Screens a database of drivers against search targets for one or more box kinds. Search::sizing
 * sizes every driver once per kind and driver count, in parallel chunks, and keeps compact figures
 * for each: a status, the −3 dB grid index, the volume, and the port length and 1 W velocity for
 * vented kinds. These are cached under a mutex. run filters drivers on those cached figures and
 * re-sizes only the survivors to get sensitivity and maximum SPL. Each driver-kind pair is counted
 * under exactly one reason, and the chunks are merged in order.
 */
#include "project/driverfinder.h"

#include "model/portfit.h"
#include "project/chartcontent.h"
#include "project/designalignmenttarget.h"

#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace DriverFinder {

namespace {

// The drivers one task of the thread pool takes: enough that handing them out costs
// nothing beside their work, few enough that two cores finish close together.
constexpr int chunkSize = 256;

// The -3 dB point as an index in the chart's grid, or one of these.
constexpr std::uint8_t f3Never = 255; // the response never falls 3 dB in the chart
constexpr std::uint8_t f3Below = 254; // it is 3 dB down only below the chart's lowest frequency

// The figures a box kind has, whatever its class: the net volume, the tuning and the
// port, found by what the class offers.
template <typename T, typename = void>
struct HasSealedVolume : std::false_type
{};
template <typename T>
struct HasSealedVolume<T, std::void_t<decltype(std::declval<const T &>().getSealedVolume())>>
    : std::true_type
{};
template <typename T, typename = void>
struct HasBoxVolume : std::false_type
{};
template <typename T>
struct HasBoxVolume<T, std::void_t<decltype(std::declval<const T &>().getBoxVolume())>>
    : std::true_type
{};
template <typename T, typename = void>
struct HasPortedResFreq : std::false_type
{};
template <typename T>
struct HasPortedResFreq<T, std::void_t<decltype(std::declval<const T &>().getPortedResFreq())>>
    : std::true_type
{};
template <typename T, typename = void>
struct HasResFreq : std::false_type
{};
template <typename T>
struct HasResFreq<T, std::void_t<decltype(std::declval<const T &>().getResFreq())>> : std::true_type
{};
template <typename T, typename = void>
struct HasPort : std::false_type
{};
template <typename T>
struct HasPort<T, std::void_t<decltype(std::declval<const T &>().getEffectivePortLen())>>
    : std::true_type
{};

// fb and portLength stay empty for kinds whose class lacks a tuning or a port.
struct BoxFigures
{
    double volume = 0;
    std::optional<double> fb;
    std::optional<double> portLength;
};

// A class with getSealedVolume reports the sum of both chambers. getPortedResFreq is preferred
// over getResFreq, and the port length is the effective one.
BoxFigures figuresOf(const Design &design, BoxKind kind)
{
    return design.visit(kind, [](const auto &box) {
        using Box = std::decay_t<decltype(box)>;
        BoxFigures figures;
        if constexpr (HasSealedVolume<Box>::value)
            figures.volume = box.getSealedVolume() + box.getPortedVolume();
        else if constexpr (HasBoxVolume<Box>::value)
            figures.volume = box.getBoxVolume();
        else
            figures.volume = box.getVolume();
        if constexpr (HasPortedResFreq<Box>::value)
            figures.fb = box.getPortedResFreq();
        else if constexpr (HasResFreq<Box>::value)
            figures.fb = box.getResFreq();
        if constexpr (HasPort<Box>::value)
            figures.portLength = box.getEffectivePortLen();
        return figures;
    });
}

// NaN and infinity become empty, so sortRows puts these rows last.
std::optional<double> finite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A null flag means the work is never cancelled. A relaxed load is enough because the flag guards
// no other data.
bool cancelled(const std::atomic<bool> *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Calls work(first, end) for the drivers [0, count) in chunks spread over the global
// thread pool, and waits.
template <typename Work>
void forChunks(int count, Work work)
{
    // One task per chunk: a count of 600 gives starts 0, 256 and 512, the last covering [512,
    // 600). A count of 0 gives no tasks at all.
    std::vector<int> starts;
    for (int first = 0; first < count; first += chunkSize)
        starts.push_back(first);
    QtConcurrent::blockingMap(
        starts, [&work, count](int first) { work(first, std::min(count, first + chunkSize)); });
}

} // namespace

// The sized drivers of one kind and driver count: what the costly curves gave, kept in
// as few bytes as will do, since a database may hold a hundred thousand drivers.
struct Search::KindSizing
{
    BoxKind kind = BoxKind::Sealed;
    int driverCount = 1;
    std::vector<std::uint8_t> status; // Kept (sized), Incomplete or NoAlignment
    std::vector<std::uint8_t> f3;     // index in the chart's grid, or f3Never, f3Below
    std::vector<float> volume;        // L
    // Vented kinds only, NaN where the figure cannot be computed.
    std::vector<float> portLength; // cm
    std::vector<float> velocity;   // m/s peak at 1 W

    // Counts capacity rather than size, since that is what the vectors hold in memory; sizeof
    // *this covers the vector headers.
    std::size_t bytes() const
    {
        return sizeof *this + status.capacity() + f3.capacity() +
               sizeof(float) * (volume.capacity() + portLength.capacity() + velocity.capacity());
    }
};

QString columnName(Column column)
{
    // The names must follow the order of Column, since they are indexed by int(column).
    static const char *const names[columnCount] = {
        "vendor", "model", "box", "volume", "f3", "fb", "port-length", "sensitivity", "max-spl"};
    return QLatin1String(names[int(column)]);
}

// The match is exact and case-sensitive, and *column is left untouched when no name matches.
bool columnFromName(const QString &name, Column *column)
{
    for (int i = 0; i < columnCount; ++i) {
        if (name == columnName(Column(i))) {
            *column = Column(i);
            return true;
        }
    }
    return false;
}

void sortRows(std::vector<Row> &rows, Column column, bool ascending)
{
    const auto figure = [column](const Row &row) -> std::optional<double> {
        switch (column) {
        case Column::Volume:
            return row.volume;
        case Column::F3:
            return row.f3;
        case Column::Fb:
            return row.fb;
        case Column::PortLength:
            return row.portLength;
        case Column::Sensitivity:
            return row.sensitivity;
        case Column::MaxSpl:
            return row.maxSpl;
        default:
            return std::nullopt;
        }
    };
    const auto identity = [](const Row &a, const Row &b) {
        if (const int c = a.vendor.compare(b.vendor, Qt::CaseInsensitive))
            return c < 0;
        if (const int c = a.model.compare(b.model, Qt::CaseInsensitive))
            return c < 0;
        return int(a.kind) < int(b.kind);
    };
    // The sort is stable, and equal keys fall back to vendor, model and kind, so the order is the
    // same on every run.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        int order = 0;
        switch (column) {
        case Column::Vendor:
            order = a.vendor.compare(b.vendor, Qt::CaseInsensitive);
            break;
        case Column::Model:
            order = a.model.compare(b.model, Qt::CaseInsensitive);
            break;
        case Column::Box:
            order = int(a.kind) - int(b.kind);
            break;
        default: {
            const std::optional<double> x = figure(a);
            const std::optional<double> y = figure(b);
            // Rows without the figure go last either way.
            if (x.has_value() != y.has_value())
                return x.has_value();
            // Equal figures leave order at 0: two 20 L volumes are ordered by vendor, then model.
            if (x && *x != *y)
                order = *x < *y ? -1 : 1;
        }
        }
        if (order != 0)
            return ascending ? order < 0 : order > 0;
        return identity(a, b);
    });
}

// Only reasons from Size onward are weighed. Because only a strictly greater count replaces the
// current pick, a tie keeps the lower-numbered reason.
std::optional<Reason> Result::mostRemoving() const
{
    std::optional<Reason> most;
    for (int i = int(Reason::Size); i < reasonCount; ++i) {
        if (counts[std::size_t(i)] > 0 && (!most || counts[std::size_t(i)] > count(*most)))
            most = Reason(i);
    }
    return most;
}

// Each driver starts from a fresh first-run Design, so every driver is sized from the same boxes.
// The refusal is written even on success.
std::optional<Design> sizedDesign(const Speaker &speaker, BoxKind kind, int driverCount,
                                  AlignmentRefusal *refusal)
{
    Design design;
    design.speaker = speaker;
    design.driverCount = driverCount;
    const AlignmentRefusal result = DesignAlignmentTarget::optimize(design, kind);
    if (refusal)
        *refusal = result;
    if (result.reason != AlignmentRefusal::None)
        return std::nullopt;
    return design;
}

namespace {

// The row of a sized design, its -3 dB point given.
Row rowWith(const Design &design, BoxKind kind, double frequency, std::optional<double> f3)
{
    // Sensitivity and maximum SPL both come from one 1 W analysis, read at the chosen frequency.
    Row row = boxRow(design, kind);
    row.f3 = f3;
    const EnclosureAnalysis analysis = design.analysis(kind, 1.0);
    using Quantity = EnclosureAnalysis::Quantity;
    row.sensitivity = finite(analysis.valueAt(Quantity::Spl, frequency));
    row.maxSpl = finite(analysis.valueAt(Quantity::MaxSpl, frequency));
    return row;
}

} // namespace

Row boxRow(const Design &design, BoxKind kind)
{
    Row row;
    row.vendor = design.speaker.getVendor();
    row.model = design.speaker.getModel();
    row.kind = kind;
    const BoxFigures figures = figuresOf(design, kind);
    row.volume = figures.volume;
    row.fb = figures.fb;
    row.portLength = figures.portLength;
    return row;
}

// A low cutoff at or below 1 Hz is taken as no −3 dB point, as in the sizing.
Row rowOf(const Design &design, BoxKind kind, double frequency)
{
    // The summary's -3 dB point: on the response chart's samples.
    const QList<QPointF> points =
        ChartContent::of(design, kind, ChartContent::Quantity::Response, ChartContent::lowFrequency,
                         ChartContent::highFrequency)
            .points;
    const double low =
        ChartContent::cutoffsOf(points, ChartContent::cutoffLevel, kind == BoxKind::BandPass).low;
    return rowWith(design, kind, frequency, low > 1.0 ? std::optional<double>(low) : std::nullopt);
}

Search::Search(Drivers drivers) : drivers(std::move(drivers)) {}

Search::~Search() = default;

std::size_t Search::sizingBytes() const
{
    // The lock guards kept against a sizing appended from another thread.
    QMutexLocker lock(&mutex);
    std::size_t bytes = 0;
    for (const auto &sizing : kept)
        bytes += sizing->bytes();
    return bytes;
}

std::shared_ptr<const Search::KindSizing> Search::sizing(BoxKind kind, int driverCount,
                                                         const std::atomic<bool> *cancel)
{
    {
        // The cache is checked under the lock, but the costly sizing below runs without it, so
        // other readers are not held up.
        QMutexLocker lock(&mutex);
        for (const auto &sizing : kept) {
            if (sizing->kind == kind && sizing->driverCount == driverCount)
                return sizing;
        }
    }

    auto sizing = std::make_shared<KindSizing>();
    sizing->kind = kind;
    sizing->driverCount = driverCount;
    const std::size_t n = std::size_t(std::max(0, drivers.count));
    // Every status starts as Incomplete, so a driver skipped by a continue below stays Incomplete.
    sizing->status.assign(n, std::uint8_t(Reason::Incomplete));
    sizing->f3.assign(n, f3Never);
    sizing->volume.assign(n, 0.0f);
    const bool vented = namesOf(kind).vented;
    if (vented) {
        // Port figures start as NaN, so a driver never sized has none. Non-vented kinds leave
        // these vectors empty, and run checks that emptiness.
        sizing->portLength.assign(n, std::numeric_limits<float>::quiet_NaN());
        sizing->velocity.assign(n, std::numeric_limits<float>::quiet_NaN());
    }
    const std::vector<double> &grid = ChartContent::frequencyGrid();
    const bool passband = kind == BoxKind::BandPass;

    forChunks(drivers.count, [&](int first, int end) {
        if (cancelled(cancel))
            return;
        for (int i = first; i < end; ++i) {
            AlignmentRefusal refusal;
            const std::optional<Design> design =
                sizedDesign(drivers.at(i), kind, driverCount, &refusal);
            if (!design) {
                // A missing parameter or no drivers marks the driver Incomplete; any other refusal
                // marks it NoAlignment.
                const bool missing = refusal.reason == AlignmentRefusal::MissingParameter ||
                                     refusal.reason == AlignmentRefusal::NoDrivers;
                sizing->status[std::size_t(i)] =
                    std::uint8_t(missing ? Reason::Incomplete : Reason::NoAlignment);
                continue;
            }
            const QList<QPointF> points =
                ChartContent::of(*design, kind, ChartContent::Quantity::Response,
                                 ChartContent::lowFrequency, ChartContent::highFrequency)
                    .points;
            // A response with the wrong length or any non-finite sample leaves the driver
            // Incomplete.
            if (points.size() != int(grid.size()) ||
                !std::all_of(points.cbegin(), points.cend(),
                             [](const QPointF &p) { return std::isfinite(p.y()); }))
                continue; // Incomplete: the response cannot be computed
            const ChartContent::Cutoffs cutoffs =
                ChartContent::cutoffsOf(points, ChartContent::cutoffLevel, passband);
            std::uint8_t f3 = f3Never;
            // The grid sample whose frequency equals the cutoff exactly becomes f3. If none
            // matches exactly, f3 stays f3Never.
            if (cutoffs.low > 1.0) {
                for (int k = 0; k < points.size(); ++k) {
                    if (points[k].x() == cutoffs.low)
                        f3 = std::uint8_t(k);
                }
            } else if (points.constFirst().y() >= cutoffs.level) {
                f3 = f3Below;
            }
            const BoxFigures figures = figuresOf(*design, kind);
            sizing->status[std::size_t(i)] = std::uint8_t(Reason::Kept);
            sizing->f3[std::size_t(i)] = f3;
            sizing->volume[std::size_t(i)] = float(figures.volume);
            if (vented) {
                sizing->portLength[std::size_t(i)] =
                    float(figures.portLength.value_or(std::numeric_limits<double>::quiet_NaN()));
                sizing->velocity[std::size_t(i)] =
                    float(PortFit::peakVelocity(design->analysis(kind, 1.0), grid));
            }
        }
        // Counts the drivers of each finished chunk across all threads.
        sized.fetch_add(end - first, std::memory_order_relaxed);
    });
    // A cancelled sizing is dropped and never cached, so a later run sizes this kind afresh.
    if (cancelled(cancel))
        return nullptr;

    QMutexLocker lock(&mutex);
    // Another run may have sized the same meanwhile: keep one.
    for (const auto &other : kept) {
        if (other->kind == kind && other->driverCount == driverCount)
            return other;
    }
    kept.push_back(sizing);
    return sizing;
}

Result Search::run(const Settings &settings, const std::atomic<bool> *cancel)
{
    Result result;
    std::vector<std::shared_ptr<const KindSizing>> sizings;
    // Kinds outside the enum and repeated kinds are skipped, so each kind is filtered once per
    // driver.
    for (const BoxKind kind : settings.kinds) {
        if (!isBoxKind(int(kind)) || std::any_of(sizings.cbegin(), sizings.cend(),
                                                 [kind](const auto &s) { return s->kind == kind; }))
            continue;
        auto sizing = this->sizing(kind, settings.driverCount, cancel);
        if (!sizing) {
            result.cancelled = true;
            return result;
        }
        sizings.push_back(std::move(sizing));
    }

    const Targets &targets = settings.targets;
    const std::vector<double> &grid = ChartContent::frequencyGrid();
    // Velocity is kept at 1 W and scales with the square root of power: 0.8 m/s at 1 W becomes 0.8
    // × √100 = 8 m/s at 100 W.
    const double velocityScale = std::sqrt(settings.power);
    const bool splTargets = targets.minSensitivity || targets.minMaxSpl;
    const bool sizeTarget = targets.minCutout || targets.maxCutout;

    struct Part
    {
        std::vector<Row> rows;
        std::array<int, reasonCount> counts{};
    };
    // The chunk count is rounded up, and each task writes only the Part at first / chunkSize, so
    // no lock is needed.
    const int chunks = (drivers.count + chunkSize - 1) / chunkSize;
    std::vector<Part> parts(std::size_t(std::max(0, chunks)));

    forChunks(drivers.count, [&](int first, int end) {
        if (cancelled(cancel))
            return;
        Part &part = parts[std::size_t(first / chunkSize)];
        const auto out = [&part](Reason reason) { ++part.counts[std::size_t(reason)]; };
        for (int i = first; i < end; ++i) {
            const std::size_t at = std::size_t(i);
            std::optional<Speaker> speaker;
            // The driver is loaded only when a check needs it, and at most once per driver across
            // all kinds.
            const auto driver = [&]() -> const Speaker & {
                if (!speaker)
                    speaker = drivers.at(i);
                return *speaker;
            };
            for (const auto &sizing : sizings) {
                // Checks run from cheapest to costliest, and each pair is counted under the first
                // one it fails.
                const Reason status = Reason(sizing->status[at]);
                if (status != Reason::Kept) {
                    out(status);
                    continue;
                }
                if (sizeTarget) {
                    const double dia = driver().getDia();
                    // !(dia > 0) rejects a zero, negative or NaN diameter.
                    if (!(dia > 0) || (targets.minCutout && dia < *targets.minCutout) ||
                        (targets.maxCutout && dia > *targets.maxCutout)) {
                        out(Reason::Size);
                        continue;
                    }
                }
                // Compared as the floats they are kept in: a volume of 39.99 L meets a
                // largest volume of 39.99 L.
                if (targets.maxVolume && sizing->volume[at] > float(*targets.maxVolume)) {
                    out(Reason::Volume);
                    continue;
                }
                const std::uint8_t f3 = sizing->f3[at];
                // f3Never fails any largest f3 and f3Below passes any. Otherwise the grid
                // frequency is compared: 45 Hz against a largest f3 of 40 Hz gives F3.
                if (targets.maxF3 &&
                    (f3 == f3Never || (f3 != f3Below && grid[f3] > *targets.maxF3))) {
                    out(Reason::F3);
                    continue;
                }
                if (!sizing->portLength.empty()) {
                    const float length = sizing->portLength[at];
                    if (targets.maxPortLength && length > float(*targets.maxPortLength)) {
                        out(Reason::PortLength);
                        continue;
                    }
                    if (targets.maxPortVelocity) {
                        const double velocity = double(sizing->velocity[at]) * velocityScale;
                        // A NaN velocity counts as Incomplete only when a velocity target is set.
                        if (!std::isfinite(velocity)) {
                            out(Reason::Incomplete);
                            continue;
                        }
                        if (velocity > *targets.maxPortVelocity) {
                            out(Reason::PortVelocity);
                            continue;
                        }
                    }
                }
                // Sized again, the rule being a few operations; the curves are not.
                const std::optional<Design> design =
                    sizedDesign(driver(), sizing->kind, settings.driverCount);
                if (!design) {
                    out(Reason::NoAlignment);
                    continue;
                }
                // The -3 dB point as sized: a grid frequency.
                Row row =
                    rowWith(*design, sizing->kind, settings.frequency,
                            f3 < grid.size() ? std::optional<double>(grid[f3]) : std::nullopt);
                if (splTargets) {
                    const struct
                    {
                        const std::optional<double> &target;
                        const std::optional<double> &value;
                        Reason reason;
                    } checks[] = {{targets.minSensitivity, row.sensitivity, Reason::Sensitivity},
                                  {targets.minMaxSpl, row.maxSpl, Reason::MaxSpl}};
                    // failed stops later checks once one target fails. A missing value counts as
                    // Incomplete rather than as that target's reason.
                    bool failed = false;
                    for (const auto &check : checks) {
                        if (!check.target || failed)
                            continue;
                        failed = true;
                        if (!check.value)
                            out(Reason::Incomplete);
                        else if (*check.value < *check.target)
                            out(check.reason);
                        else
                            failed = false;
                    }
                    if (failed)
                        continue;
                }
                // The row records the driver's index in the database.
                row.driver = i;
                out(Reason::Kept);
                part.rows.push_back(std::move(row));
            }
        }
    });
    // A cancelled run returns no rows and no counts.
    if (cancelled(cancel)) {
        result.cancelled = true;
        return result;
    }
    std::size_t total = 0;
    for (const Part &part : parts)
        total += part.rows.size();
    result.rows.reserve(total);
    // Merging in chunk order keeps rows in driver order, and the counts are summed across chunks.
    for (Part &part : parts) {
        for (int r = 0; r < reasonCount; ++r)
            result.counts[std::size_t(r)] += part.counts[std::size_t(r)];
        std::move(part.rows.begin(), part.rows.end(), std::back_inserter(result.rows));
    }
    return result;
}

} // namespace DriverFinder
