#include "core/Clock.h"

#include <chrono>

namespace {

const auto programStart = std::chrono::steady_clock::now();
const ManualClock* manualClock = nullptr;

} // namespace

float ofGetElapsedTimef() {
    if (manualClock) return manualClock->seconds;
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - programStart).count();
}

ManualClock::ManualClock() {
    manualClock = this;
}

ManualClock::~ManualClock() {
    manualClock = nullptr;
}
