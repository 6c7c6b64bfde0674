#include "bubble/board/board_host.h"

#include "engine/core/log.h"

namespace dawdle {
namespace {
Ref<BoardHost> running;
}

BoardHost* BoardHost::Running() {
    BoardHost* host = running.get();
    return host && host->ActiveAndEnabled() ? host : nullptr;
}

bool BoardHost::SpinnerRunning() {
    const BoardHost* host = Running();
    return host && host->isSpinner;
}

void BoardHost::BecomeRunning() {
    running = this;
}

void BoardHost::SetState(GAMESTATE next) {
    if (next == state) return;
    Log::Info("STATE CHANGED : {} => {}", WriteValue(state).AsText(), WriteValue(next).AsText());
    state = next;
}

} // namespace dawdle
