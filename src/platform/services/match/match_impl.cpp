/*
 * Runs the protocol of a two-player match as a state machine, while subclasses move the bytes and
 * report back through `OnOpenInternal` and `OnRecvInternal`. The usual path is NONE, OPEN, OPENED,
 * READY, PLAY, FIN, REMATCH and back to OPENED; `Close` returns to NONE. Play and rematch each
 * need an answer from both ends, which may come in either order, so the local call and the packet
 * handler both check whether the other half is there.
 */
#include "platform/services/match/match_impl.h"

#include "engine/core/json.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/task_manager.h"
#include "platform/services/stored_text.h"

namespace dawdle::Quillora::MultiPlayer {

using Debugger::Assert;

namespace {

std::string KindOf(const Value& value) {
    return WriteValue(value.GetKind()).AsText();
}

} // namespace

Bytes MatchImplBase::ObjectToByteArray(PACKET cmd, const Value& obj) {
    // A PLAY message holding true travels as the byte 2 followed by the text true.
    return static_cast<char>(cmd) + ValueToJson(obj);
}

Value MatchImplBase::ByteArrayToObject(std::string_view bytes, std::size_t offset) {
    // `substr` throws `out_of_range` for a start beyond the end. With an empty packet and offset 1
    // the start becomes 0, and the empty text fails as `invalid_argument`, the exception that the
    // transport catches.
    auto value = ValueFromJson(bytes.substr(std::min(offset, bytes.size())));
    if (!value) throw std::invalid_argument("the packet holds no message");
    return std::move(*value);
}

void MatchImplBase::OpenImpl(int, const Answer&) {
    Assert(false, "MatchImplBase.OpenImpl called");
}

void MatchImplBase::CloseImpl(bool) {
    Assert(false, "MatchImplBase.CloseImpl called");
}

void MatchImplBase::SendInternalImpl(PACKET, const Value&) {
    Assert(false, "MatchImplBase.SendInternalImpl called");
}

std::string MatchImplBase::StateName() const {
    return WriteValue(state).AsText();
}

void MatchImplBase::SetState(STATE next) {
    Log::Info("Match101.Set state called : {}->{}", StateName(), WriteValue(next).AsText());
    state = next;
}

void MatchImplBase::InitUser() {
    if (!Assert(Me, "Match101.InitUser :: Me. is null") || !Assert(Opponent)) return;
    // Clears what belongs to one round, so that the next needs a new READY and a new answer from
    // both players. Their `userData` stays.
    Me->ready = Opponent->ready = false;
    Me->rematchAnswer = Opponent->rematchAnswer = MatchUser::kNoAnswer;
}

void MatchImplBase::Open(int gameVariant, Answer callback) {
    Assert(state == STATE::NONE, "Match101.Open state:" + StateName());
    Assert(callback);
    // The callback and the state are set before `OpenImpl`, since a transport may report its
    // result from within that call.
    openCallback = callback;
    SetState(STATE::OPEN);
    OpenImpl(gameVariant, callback);
}

void MatchImplBase::OnOpenInternal(bool success) {
    Assert(state == STATE::OPEN, "Match101.OnOpenInternal state: " + StateName());
    Assert(openCallback, "MatchImplBase.OnOpenInternal : openCallback is null");
    SetState(success ? STATE::OPENED : STATE::NONE);
    // The state is already final here and the member already empty, so the callback may go
    // straight on to `Ready` or to another `Open`.
    Platform::SafeCallback(std::exchange(openCallback, {}), success);
}

void MatchImplBase::Ready(const Value& userData, const Value& pkt, Start callback) {
    Assert(IsOpen(), "Match101.Ready state:" + StateName());
    Debugger::Log("Match101.Ready called " + StateName());
    if (!Me || !Opponent) return;
    Me->userData = userData;
    Me->ready = true;
    SendPacket(PACKET::READY, WriteValue(ReadyPacket{userData, pkt}));
    SetState(STATE::READY);
    readyCallback = std::move(callback);
    // If the opponent is not ready yet, `ReceiveReady` starts play later. Otherwise their message
    // is already stored and play starts from here.
    if (!Opponent->ready) return;
    Assert(readyCallback);
    Assert(!opponentReadyMessage.IsNull());
    SetState(STATE::PLAY);
    // Waiting a frame lets `Ready` return to the game before the start callback runs. The `Ref`
    // turns empty if the match is destroyed in the meantime.
    TaskManager::DoNextFrame([self = Ref(this)] {
        if (self) self->StartPlay();
    });
}

void MatchImplBase::StartPlay() {
    // A close may have dropped the callback. It gets copies, since it may close the match itself.
    Platform::SafeCallback(std::exchange(readyCallback, {}), MatchUser(*Opponent), Value(opponentReadyMessage));
}

void MatchImplBase::SendPacket(PACKET cmd, const Value& msg) {
    Debugger::Log(fmt::format("Match101.Send : cmd({}), msg type{}", static_cast<int>(cmd), KindOf(msg)));
    SendInternalImpl(cmd, msg);
}

void MatchImplBase::OnRecvInternal(PACKET cmd, const Value& msg) {
    Debugger::Log("Match101.OnRecvInternal : " + WriteValue(cmd).AsText());
    switch (cmd) {
        case PACKET::READY:
            return ReceiveReady(msg);
        case PACKET::PLAY:
            return OnRecv(msg);
        case PACKET::FIN:
            if (Assert(!isMaster)) FinInternal(msg);
            return;
        // Only the master ends a match. The other end's `Fin` arrives here as a request, and the
        // master's own `Fin` then sends FIN back, which finishes both. When both ends finish at
        // about the same time, the request finds the master past PLAY and is only logged.
        case PACKET::REQFIN:
            if (!Assert(isMaster)) return;
            if (state == STATE::PLAY) return Fin(msg);
            return Debugger::LogWarning("Match101.OnRealTimeMessageReceived : packet.reqfin dupplicated" + StateName());
        case PACKET::REMATCH:
            return ReceiveRematch(msg);
    }
    // A byte that names no command, such as 9, ends here.
    Assert(false, fmt::format("Match101.OnReceive Unknown command : {}", static_cast<int>(cmd)));
}

void MatchImplBase::ReceiveReady(const Value& msg) {
    const Value *userData = msg.Find("userData"), *message = msg.Find("message");
    // All checks come before the first change, so a refused packet leaves the opponent's readiness
    // as it was.
    if (!Assert(userData && message, "OnRealTimeMessageReceived.packet is null:" + KindOf(msg)) ||
        !Assert(Me && Opponent) ||
        !Assert(state == STATE::OPENED || state == STATE::READY,
                "OnRealTimeMessageReceived opened nor ready" + StateName())) {
        return;
    }
    Opponent->ready = true;
    Opponent->userData = *userData;
    opponentReadyMessage = *message;
    if (!Me->ready) return;
    SetState(STATE::PLAY);
    StartPlay();
}

void MatchImplBase::Fin(const Value& pkt) {
    Assert(state == STATE::PLAY, "Match101.Fin state is not PLAY : " + StateName());
    Debugger::Log(fmt::format("Match101.Fin isMaster({}), pkt({})", StoredText::Flag(isMaster), KindOf(pkt)));
    // An end that is not master stays in PLAY until the master's FIN comes back.
    SendPacket(isMaster ? PACKET::FIN : PACKET::REQFIN, pkt);
    if (isMaster) FinInternal(pkt);
}

void MatchImplBase::FinInternal(const Value& pkt) {
    if (!Assert(state == STATE::PLAY, "Match101.FinInternal state is not PLAY : " + StateName())) return;
    SetState(STATE::FIN);
    OnFin(pkt);
}

void MatchImplBase::ReMatch(bool answer, Answer callback) {
    Assert(state == STATE::FIN);
    Debugger::Log("Match101.ReMatch , state " + StateName());
    if (!Me || !Opponent) return;
    SetState(STATE::REMATCH);
    Me->rematchAnswer = answer ? MatchUser::kYes : MatchUser::kNo;
    rematchCallback = std::move(callback);
    SendPacket(PACKET::REMATCH, Me->rematchAnswer);
    // The opponent may have answered while this end was still in FIN; then the rematch is settled
    // now.
    EndRematchIfAnswered();
}

void MatchImplBase::ReceiveRematch(const Value& msg) {
    // A message that is not a number counts as 0, which is neither yes (1) nor no (2) and so is
    // refused below.
    const double answer = msg.IsNumber() ? msg.AsNumber() : 0;
    if (!Assert(state == STATE::FIN || state == STATE::REMATCH) ||
        !Assert(answer == MatchUser::kYes || answer == MatchUser::kNo,
                fmt::format("MatchImplBase.OnRecv[Packet.REMATCH] Recieve message must 1 or 2,msg is{}", answer))) {
        return;
    }
    Opponent->rematchAnswer = static_cast<int>(answer);
    EndRematchIfAnswered();
}

void MatchImplBase::EndRematchIfAnswered() {
    if (Me->rematchAnswer == MatchUser::kNoAnswer || Opponent->rematchAnswer == MatchUser::kNoAnswer) return;
    // Worked out before `InitUser` wipes the answers. Answers 1 and 1 give true, 1 and 2 give
    // false. A refusal also leads back to OPENED, with the room still connected.
    const bool again = Me->rematchAnswer == MatchUser::kYes && Opponent->rematchAnswer == MatchUser::kYes;
    SetState(STATE::OPENED);
    InitUser();
    Platform::SafeCallback(std::exchange(rematchCallback, {}), again);
}

void MatchImplBase::Close(bool opponent) {
    Debugger::Log("Match101.Close called " + StateName());
    if (state == STATE::NONE) return;
    // Set before any callback or event runs, so a `Close` called from one of them, or from the
    // transport as it leaves the room, returns at once.
    SetState(STATE::NONE);
    readyCallback = {};
    rematchCallback = {};
    // Only an attempt still waiting for its result is told false; after a successful open this
    // member is already empty. Pending ready and rematch callbacks are dropped without a call.
    Platform::SafeCallback(std::exchange(openCallback, {}), false);
    OnClose(opponent);
    CloseImpl(opponent);
}

} // namespace dawdle::Quillora::MultiPlayer
