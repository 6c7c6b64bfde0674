#include "engine/core/pacer.h"

#include <algorithm>
#include <thread>

namespace dawdle {

int Pacer::AwaitSteps() {
    // A display at nearly 60 Hz returns a little early or late; without slack it would get 0 or 2 steps at times.
    std::this_thread::sleep_until(next - kStep / 4);
    return StepsDue(Clock::now());
}

int Pacer::AwaitSteps(int batch, const Waiter& wait) {
    if (batch > 1 && !wait(next + (batch - 1) * kStep - kStep / 4)) return StepsDue(Clock::now(), batch);
    return AwaitSteps();
}

int Pacer::StepsDue(Clock::time_point now, int batch) {
    const auto late = now - next;
    const int due = std::max(batch, 1 + static_cast<int>(std::max(late, Clock::duration::zero()) / kStep));
    const int most = batch + kMostSteps - 1;
    next = due > most ? now + kStep : next + due * kStep;
    return std::min(due, most);
}

} // namespace dawdle
