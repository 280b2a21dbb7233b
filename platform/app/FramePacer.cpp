#include "app/FramePacer.h"

#include <algorithm>

namespace {

constexpr int RATE_WITHOUT_SYNC = 60;
/// Refresh rates are reported rounded, so the true one may lie a little higher.
constexpr int ROUNDING_MARGIN = 1;
/// How many frames may follow a slow one without a pause, to keep the average rate.
constexpr int FRAMES_TO_CATCH_UP = 2;

} // namespace

FramePacer::TimePoint FramePacer::nextFrameStart(TimePoint now, int refreshRate) {
    const int rate = std::max(RATE_WITHOUT_SYNC, refreshRate + ROUNDING_MARGIN);
    const auto period = TimePoint::duration(std::chrono::seconds(1)) / rate;
    deadline = std::max(deadline + period, now - FRAMES_TO_CATCH_UP * period);
    return deadline;
}
