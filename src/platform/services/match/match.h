#pragma once

#include <memory>

#include "platform/services/match/match_impl.h"

/// A game's way to the active two-player match: open, ready, play, finish, rematch. Call `SetActive` first.
namespace dawdle::Quillora::MultiPlayer::Match {

using User = MatchUser;

inline int gameVariant = 0; ///< of the last `Open`
inline Event<const Value&> OnSend, OnRecv, OnFin;
inline Event<bool> OnClose;

/// Not from inside a callback of the previous one, which it lets go of.
void SetActive(std::shared_ptr<MatchImplBase> impl);
/// Throws when there is none.
MatchImplBase& Active();

inline std::string TypeName() {
    return Active().TypeName();
}
bool IsOpen();
inline std::optional<User>& Me() {
    return Active().Me;
}
inline std::optional<User>& Opponent() {
    return Active().Opponent;
}
inline bool IsMaster() {
    return Active().isMaster;
}
inline void SetIsMaster(bool isMaster) {
    Active().isMaster = isMaster;
}
inline void InitUser() {
    Active().InitUser();
}

void Open(int variant, MatchImplBase::Answer callback);
inline void Ready(const Value& userData, const Value& pkt, MatchImplBase::Start callback) {
    Active().Ready(userData, pkt, std::move(callback));
}
void Send(const Value& msg);
inline void Fin(const Value& pkt) {
    Active().Fin(pkt);
}
inline void ReMatch(bool answer, MatchImplBase::Answer callback) {
    Active().ReMatch(answer, std::move(callback));
}
inline void Close(bool opponent) {
    Active().Close(opponent);
}

} // namespace dawdle::Quillora::MultiPlayer::Match
