#include "engine/core/pacer.h"

#include <algorithm>
#include <thread>

namespace dawdle {

int Pacer::AwaitSteps() {
    // A display at nearly 60 Hz returns a little early or late; without slack it would get 0 or 2 steps at times.
    std::this_thread::sleep_until(next - kStep / 4);
    return StepsDue(Clock::now());
}

int Pacer::StepsDue(Clock::time_point now) {
    const auto late = now - next;
    const int due = 1 + static_cast<int>(std::max(late, Clock::duration::zero()) / kStep);
    next = due > kMostSteps ? now + kStep : next + due * kStep;
    return std::min(due, kMostSteps);
}

} // namespace dawdle
