/*
 * Passes a game's calls to the one active match and relays that match's events to the facade's
 * own.
 */
#include "platform/services/match/match.h"

#include "platform/runtime/debugger.h"

namespace dawdle::Quillora::MultiPlayer::Match {
namespace {

std::shared_ptr<MatchImplBase> active;
/// Owns the facade's subscriptions to the active implementation.
std::optional<Tracked> hooks;

} // namespace

void SetActive(std::shared_ptr<MatchImplBase> impl) {
    Debugger::Log("Match.SetActive : " + impl->TypeName());
    active = std::move(impl);
    // Replacing the owner ends the subscriptions made under the former one, so an earlier match no
    // longer reaches the facade's events.
    const Lifetime owner = &hooks.emplace();
    active->OnRecv.Subscribe(owner, [](const Value& msg) { OnRecv(msg); });
    active->OnFin.Subscribe(owner, [](const Value& pkt) { OnFin(pkt); });
    active->OnClose.Subscribe(owner, [](bool opponent) { OnClose(opponent); });
}

MatchImplBase& Active() {
    if (!active) throw std::logic_error("no match implementation is active");
    return *active;
}

bool IsOpen() {
    return active && active->IsOpen();
}

void Open(int variant, MatchImplBase::Answer callback) {
    gameVariant = variant;
    Active().Open(variant, std::move(callback));
}

void Send(const Value& msg) {
    Active().Send(msg);
    // Raised after the send, so nothing is announced when `Active` throws.
    OnSend(msg);
}

} // namespace dawdle::Quillora::MultiPlayer::Match
