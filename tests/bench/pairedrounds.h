#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Times a piece of work beside its floor in interleaved rounds: warm-up rounds first,
// then each measured round runs the work and the floor once each, in turns, so that
// whatever else the machine is doing falls on both alike. The ratio is taken per round,
// and the median and spread of those ratios are reported.
//
// Processor time is the process's own (all its threads), not wall time, so a busy
// machine moves it little. Instructions are counted where the kernel lets a process
// count its own (perf events); elsewhere they are reported as unavailable.
namespace PairedRounds {

// Counts the instructions this process retires, while it is enabled.
class InstructionCounter
{
public:
    InstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        attr.inherit = 1;
        fd = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (fd >= 0)
            close(fd);
    }
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    bool available() const { return fd >= 0; }

    // Instructions retired while `work` ran; 0 when not available.
    std::uint64_t count(const std::function<void()> &work)
    {
        if (fd < 0) {
            work();
            return 0;
        }
        ioctl(fd, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd, PERF_EVENT_IOC_ENABLE, 0);
        work();
        ioctl(fd, PERF_EVENT_IOC_DISABLE, 0);
        std::uint64_t value = 0;
        if (read(fd, &value, sizeof value) != ssize_t(sizeof value))
            return 0;
        return value;
    }

private:
    int fd = -1;
};

inline double processSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Spread
{
    double median = 0;
    double low = 0;  // the smallest of the rounds
    double high = 0; // the largest
};

inline Spread spreadOf(std::vector<double> values)
{
    Spread spread;
    if (values.empty())
        return spread;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    spread.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    spread.low = values.front();
    spread.high = values.back();
    return spread;
}

inline double wallSeconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Result
{
    bool wallClock = false;
    Spread workSeconds;
    Spread floorSeconds;
    Spread timeRatio;
    bool haveInstructions = false;
    Spread workInstructions;
    Spread floorInstructions;
    Spread instructionRatio;
};

struct Options
{
    int warmup = 3;
    int rounds = 15;
    // How often the work and the floor each run inside one round: short pieces of work
    // are repeated so that a round lasts long enough for the clock.
    int repeat = 1;
    // Wall time instead of processor time: for work spread over several threads, whose
    // processor time adds up however many cores share it.
    bool wallClock = false;
};

inline Result measure(const std::function<void()> &work, const std::function<void()> &floor,
                      const Options &options = Options())
{
    InstructionCounter counter;
    const auto repeated = [&options](const std::function<void()> &f) {
        return [&f, &options] {
            for (int i = 0; i < options.repeat; ++i)
                f();
        };
    };
    const std::function<void()> workRound = repeated(work);
    const std::function<void()> floorRound = repeated(floor);
    for (int i = 0; i < options.warmup; ++i) {
        workRound();
        floorRound();
    }
    std::vector<double> workTimes, floorTimes, timeRatios;
    std::vector<double> workCounts, floorCounts, countRatios;
    for (int round = 0; round < options.rounds; ++round) {
        // Alternating which goes first keeps a cache warmed by one from favouring the other.
        const bool workFirst = round % 2 == 0;
        double seconds[2] = {0, 0};
        std::uint64_t instructions[2] = {0, 0};
        for (int turn = 0; turn < 2; ++turn) {
            const bool isWork = (turn == 0) == workFirst;
            const auto clock = options.wallClock ? wallSeconds : processSeconds;
            const double start = clock();
            instructions[isWork ? 0 : 1] = counter.count(isWork ? workRound : floorRound);
            seconds[isWork ? 0 : 1] = clock() - start;
        }
        workTimes.push_back(seconds[0]);
        floorTimes.push_back(seconds[1]);
        timeRatios.push_back(seconds[1] > 0 ? seconds[0] / seconds[1] : 0);
        if (counter.available()) {
            workCounts.push_back(double(instructions[0]));
            floorCounts.push_back(double(instructions[1]));
            countRatios.push_back(
                instructions[1] ? double(instructions[0]) / double(instructions[1]) : 0);
        }
    }
    Result result;
    result.wallClock = options.wallClock;
    result.workSeconds = spreadOf(workTimes);
    result.floorSeconds = spreadOf(floorTimes);
    result.timeRatio = spreadOf(timeRatios);
    result.haveInstructions = counter.available();
    result.workInstructions = spreadOf(workCounts);
    result.floorInstructions = spreadOf(floorCounts);
    result.instructionRatio = spreadOf(countRatios);
    return result;
}

// One line per figure on stdout:
// "NAME: 1.12x floor (1.05-1.20), work 3.1 ms, floor 2.8 ms; instructions 1.10x (...)"
inline void print(const char *name, const Result &result, int repeat = 1)
{
    const double perRun = 1e3 / repeat;
    std::printf("%s: %.2fx floor (%.2f-%.2f over the rounds), work %.3f ms, floor %.3f ms "
                "(%s, median)",
                name, result.timeRatio.median, result.timeRatio.low, result.timeRatio.high,
                result.workSeconds.median * perRun, result.floorSeconds.median * perRun,
                result.wallClock ? "wall time" : "processor time");
    if (result.haveInstructions)
        std::printf("; instructions %.2fx (%.2f-%.2f), work %.3g, floor %.3g",
                    result.instructionRatio.median, result.instructionRatio.low,
                    result.instructionRatio.high, result.workInstructions.median / repeat,
                    result.floorInstructions.median / repeat);
    else
        std::printf("; instruction counts not available here");
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace PairedRounds
