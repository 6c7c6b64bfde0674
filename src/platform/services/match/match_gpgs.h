#pragma once

#include <memory>

#include "engine/device/realtime_room.h"
#include "platform/services/match/match_impl.h"

namespace dawdle::Quillora::MultiPlayer::GPGS {

/// A match over the real-time multiplayer service: a quick game with one opponent, whose first player is master.
class MatchGPGS101 : public MatchImplBase, public RoomListener {
public:
    explicit MatchGPGS101(std::shared_ptr<RoomClient> client = std::make_shared<LoopbackRoomClient>())
        : client(std::move(client)) {}

    std::string TypeName() const override { return "MatchGPGS101"; }
    void OnRoomSetupProgress(float percent) override;
    void OnRoomConnected(bool success) override;
    void OnLeftRoom() override;
    void OnParticipantLeft(const RoomParticipant& participant) override;
    void OnPeersConnected(const std::vector<std::string>& ids) override;
    void OnPeersDisconnected(const std::vector<std::string>& ids) override;
    void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId, const Bytes& data) override;

protected:
    void OpenImpl(int gameVariant, const Answer& callback) override;
    void CloseImpl(bool opponent) override;
    void SendInternalImpl(PACKET cmd, const Value& msg) override;

private:
    /// False when the room does not hold this player and another.
    bool ElectMaster();

    std::shared_ptr<RoomClient> client;
    std::string opponentId;
};

} // namespace dawdle::Quillora::MultiPlayer::GPGS
