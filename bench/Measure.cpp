/*
 * Provides what the benchmarks share: clocks, memory readings, printed figures, ways to run
 * frames, and a project file to start from. Comparisons use processor time and take the median
 * over rounds. Frames run either back to back, to measure their cost, or paced like the display,
 * to measure behaviour over time. Figures go to a descriptor of their own, which lets the rest of
 * the output be silenced first.
 */
#include "Measure.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "Application/SettingsLoader.h"
#include "Surfaces/SurfaceManager.h"
#include "app/FramePacer.h"
#include "app/Window.h"
#include "core/FileDescriptor.h"
#include "core/Files.h"

namespace {

// Standard output until it is reserved, so figures can be printed either way.
int figures = STDOUT_FILENO;

void printFigure(const std::string& what, double value, const std::string& unit) {
    dprintf(figures, "%-66s %10.2f %-6s", what.c_str(), value, unit.c_str());
}

} // namespace

void reserveOutputForFigures() {
    // Must come first: the next steps replace descriptor 1, and this copy then is the way to the
    // real output.
    figures = dup(STDOUT_FILENO);
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY));
    dup2(nowhere.get(), STDOUT_FILENO);
    dup2(nowhere.get(), STDERR_FILENO);
}

void report(const std::string& what, double value, const std::string& unit) {
    printFigure(what, value, unit);
    dprintf(figures, "\n");
}

void reportAtMost(const std::string& what, double value, double limit, const std::string& unit) {
    printFigure(what, value, unit);
    // Seven digits print a limit of 1000000 in full, where the default six would give 1e+06. A
    // value equal to the limit passes, and one that is not a number counts as missed.
    dprintf(figures, " at most %.7g%s\n", limit, value <= limit ? "" : ": MISSED");
}

void reportAtLeast(const std::string& what, double value, double limit, const std::string& unit) {
    printFigure(what, value, unit);
    dprintf(figures, " at least %.7g%s\n", limit, value >= limit ? "" : ": MISSED");
}

double secondsOn(clockid_t clock) {
    timespec time{};
    orThrow(clock_gettime(clock, &time));
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double wallSeconds() {
    return secondsOn(CLOCK_MONOTONIC);
}

// Time adds up over threads: two that are busy for a second make two seconds.
double processorSecondsOf(const Action& action) {
    const double start = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
    action();
    return secondsOn(CLOCK_PROCESS_CPUTIME_ID) - start;
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The second number is the resident size in pages, and the first is read just to get past it.
    // With pages of 4096 bytes, 25,000 pages are 102.4 MB.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

// Takes a copy to sort. Of an even number it returns the upper middle one, of four the third, and
// without values it throws std::out_of_range.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double processorRatio(const Action& measured, const Action& reference, int rounds) {
    std::vector<double> ratios(rounds);
    for (double& ratio : ratios) {
        malloc_trim(0); // or the smaller job would run in pages that the larger one has paid for
        const double referenceSeconds = processorSecondsOf(reference);
        malloc_trim(0);
        // Dividing within each round lets a slow spell of the machine affect both sides, and the
        // median drops the rounds where it did not.
        ratio = processorSecondsOf(measured) / referenceSeconds;
    }
    return median(ratios);
}

void runFrames(ofBaseApp& app, int count) {
    for (int frame = 0; frame < count; ++frame) runFrame(app);
}

// The condition is checked between frames, so the last frame may run past its end, and a condition
// that is false at once draws nothing.
void runWhile(ofBaseApp& app, const std::function<bool()>& condition) {
    for (FramePacer pacer; condition();) {
        runFrame(app);
        std::this_thread::sleep_until(pacer.nextFrameStart(std::chrono::steady_clock::now(), getDisplayRefreshRate()));
    }
}

void runFor(ofBaseApp& app, double seconds) {
    // The end is fixed once, when the lambda is made.
    runWhile(app, [end = wallSeconds() + seconds] { return wallSeconds() < end; });
}

void shell(const std::string& command) {
    if (std::system(("cd " + ofToDataPath("") + " && " + command).c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

void writeProject(std::unique_ptr<ofx::lumarq::BaseSurface> surface) {
    ofx::lumarq::SurfaceManager manager;
    // The surface goes into the active preset, so one has to exist first.
    manager.createPreset();
    if (surface) manager.addSurface(std::move(surface));
    ofx::lumarq::SettingsLoader::instance()->save(manager, "dizezavur.xml");
}
