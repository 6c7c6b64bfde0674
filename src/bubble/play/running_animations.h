#pragma once

#include <algorithm>
#include <vector>

#include "bubble/board/bubble_handler.h"

namespace dawdle::puzzle {

/// Bubbles on their way out whose points are still to come, kept so that they can be cut short.
class RunningAnimations {
public:
    void Add(Ref<BubbleHandler> bubble, RoutineHandle routine) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.routine.Running(); });
        entries.push_back({bubble, routine});
    }

    bool Empty() const {
        return std::ranges::none_of(entries, [](const Entry& entry) { return entry.routine.Running(); });
    }

    /// Stops them unreported and pools their bubbles, which it gives.
    BubbleList Cut() {
        BubbleList cut;
        for (const auto& [bubble, routine] : entries) {
            if (!routine.Running()) continue;
            routine.Stop();
            if (!bubble) continue;
            QZPool::Abandon(bubble->object);
            cut.push_back(bubble);
        }
        entries.clear();
        return cut;
    }

private:
    struct Entry {
        Ref<BubbleHandler> bubble;
        RoutineHandle routine;
    };
    std::vector<Entry> entries;
};

} // namespace dawdle::puzzle
