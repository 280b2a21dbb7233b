#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Surfaces/BaseSurface.h"
#include "app/RunLoop.h"

using Action = std::function<void()>;

/// The program's own output would drown the figures, so it is discarded and they get standard output to themselves.
void reserveOutputForFigures();
void report(const std::string& what, double value, const std::string& unit);
void reportAtMost(const std::string& what, double value, double limit, const std::string& unit);
void reportAtLeast(const std::string& what, double value, double limit, const std::string& unit);

double secondsOn(clockid_t clock);
double wallSeconds();
/// Of all threads, the software renderer's included.
double processorSecondsOf(const Action& action);
double residentMegabytes();
double median(std::vector<double> values);
/// The median ratio of processor times over rounds in which the two take turns, so that noise hits both alike.
double processorRatio(const Action& measured, const Action& reference, int rounds);

/// An application that only draws.
class Painter : public ofBaseApp {
public:
    explicit Painter(Action paint) : paint(std::move(paint)) {}
    void draw() override { paint(); }

private:
    Action paint;
};

/// As fast as they go.
void runFrames(ofBaseApp& app, int count);
/// Paced as in the run loop, while the condition holds.
void runWhile(ofBaseApp& app, const std::function<bool()>& condition);
void runFor(ofBaseApp& app, double seconds);

/// Runs in the data folder, and throws when it fails.
void shell(const std::string& command);
/// Replaces the project file by one that holds this surface, or none.
void writeProject(std::unique_ptr<ofx::lumarq::BaseSurface> surface);

// The benchmarks.
void benchQuads();
void benchSharedImage();
void benchCheckerboards();
void benchCircle();
void benchSurfaceMemory();
void benchEditing();
void benchProjectFile();
void benchLoopPoint();
void benchFullHdVideo();
void benchFlood();
void benchLatency();
void benchIdle();
