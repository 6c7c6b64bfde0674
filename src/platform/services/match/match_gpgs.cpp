/*
 * Carries the two-player match protocol over a real-time room. Opening asks the client for a quick
 * game; the connection callback elects the master, notes the opponent's id and reports the outcome
 * to the base class. From then on packets from that opponent are unpacked and handed to the base.
 * A departure on either side ends in the base's `Close`, which leaves the room.
 */
#include "platform/services/match/match_gpgs.h"

#include "platform/runtime/debugger.h"
#include "platform/services/stored_text.h"

namespace dawdle::Quillora::MultiPlayer::GPGS {

using StoredText::Flag;

void MatchGPGS101::OpenImpl(int gameVariant, const Answer&) {
    if (client->IsRoomConnected()) client->LeaveRoom();
    client->CreateQuickGame(1, 1, gameVariant, this);
}

void MatchGPGS101::CloseImpl(bool) {
    Debugger::Log("MatchGPGS101.CloseImpl called");
    client->LeaveRoom();
}

void MatchGPGS101::SendInternalImpl(PACKET cmd, const Value& msg) {
    client->SendToAll(true, ObjectToByteArray(cmd, msg));
}

void MatchGPGS101::OnRoomSetupProgress(float percent) {
    Debugger::Log(fmt::format("MatchGPGS101.OnRoomSetupProgress : {}", percent));
}

void MatchGPGS101::OnRoomConnected(bool success) {
    Debugger::Log(fmt::format("MatchGPGS101.OnRoomConnected : {}", Flag(success)));
    // The state is OPEN only until the attempt is answered, so a result that arrives after a close
    // is ignored.
    if (State() != STATE::OPEN) return;
    const bool opened = success && ElectMaster();
    if (success && !opened) client->LeaveRoom();
    OnOpenInternal(opened);
}

// Both ends pick the same master without exchanging a message, provided they see the participants
// in the same order. With the list A, B, A finds itself first and becomes master; B finds A first
// and takes A as its opponent.
bool MatchGPGS101::ElectMaster() {
    Me.emplace();
    Opponent.emplace();
    const auto players = client->ConnectedParticipants();
    Debugger::Assert(players.size() == 2,
                     fmt::format("MatchGPGS101.OnRoomConencted participant length not 2: {}", players.size()));
    if (players.size() < 2) return false;
    const std::string self = client->Self().id;
    if (!Debugger::Assert(
            players[0].id == self || players[1].id == self,
            fmt::format("MatchGPGS101.OnRoomConencted any match {},{},{}", self, players[0].id, players[1].id))) {
        return false;
    }
    isMaster = players[0].id == self;
    opponentId = players[isMaster ? 1 : 0].id;
    Debugger::Log(fmt::format("MatchGPGS101.OnRoomConencted IsMaster set : {}", Flag(isMaster)));
    return true;
}

void MatchGPGS101::OnLeftRoom() {
    Debugger::Log("MatchGPGS101.OnLeftRoom");
    // `Close` sets the state to NONE before it leaves the room, so the notice of our own departure
    // does not close the match again.
    if (State() != STATE::NONE) Close(false);
}

void MatchGPGS101::OnParticipantLeft(const RoomParticipant& participant) {
    Debugger::Log("MatchGPGS101.OnParticipantLeft : " + participant.displayName);
    Close(true);
}

void MatchGPGS101::OnPeersConnected(const std::vector<std::string>& ids) {
    Debugger::Log(fmt::format("MatchGPGS101.OnPeersConnected : {}", ids.size()));
}

void MatchGPGS101::OnPeersDisconnected(const std::vector<std::string>& ids) {
    Debugger::Log(fmt::format("MatchGPGS101.OnPeersDisconnected : {}", ids.size()));
    // One departure may be reported here and in `OnParticipantLeft`; the second `Close` finds the
    // state NONE and returns.
    Close(true);
}

void MatchGPGS101::OnRealTimeMessageReceived(bool isReliable, const std::string& senderId, const Bytes& data) {
    const auto drop = [](std::string_view why) {
        Debugger::LogWarning(fmt::format("MatchGPGS101 dropped a packet : {}", why));
    };
    if (!IsOpen() || senderId != opponentId) return drop("it is not from the opponent");
    Value msg;
    try {
        // Offset 1 skips the command byte, which is read separately below.
        msg = ByteArrayToObject(data, 1);
    } catch (const std::invalid_argument& error) {
        return drop(error.what());
    }
    const auto cmd = static_cast<std::uint8_t>(data.front());
    Debugger::Log(
        fmt::format("MatchGPGS101.OnRealTimeMessageReceived : cmd({}) isReliable({}) senderId({}) dateLen({})", cmd,
                    Flag(isReliable), senderId, data.size()));
    OnRecvInternal(static_cast<PACKET>(cmd), msg);
}

} // namespace dawdle::Quillora::MultiPlayer::GPGS
