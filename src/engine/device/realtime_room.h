#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/ref.h"

namespace dawdle {

/// A player in a room.
struct RoomParticipant {
    std::string id;
    std::string displayName;
};

/// Hears from the real-time service, on the main thread.
class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void OnRoomSetupProgress(float percent) = 0;
    virtual void OnRoomConnected(bool success) = 0;
    virtual void OnLeftRoom() = 0;
    virtual void OnParticipantLeft(const RoomParticipant& participant) = 0;
    virtual void OnPeersConnected(const std::vector<std::string>& ids) = 0;
    virtual void OnPeersDisconnected(const std::vector<std::string>& ids) = 0;
    virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId, const Bytes& data) = 0;
};

/// One player's link to the real-time multiplayer service.
class RoomClient {
public:
    virtual ~RoomClient() = default;
    virtual void CreateQuickGame(int minOpponents, int maxOpponents, int variant, Ref<RoomListener> listener) = 0;
    virtual bool IsRoomConnected() const = 0;
    virtual void LeaveRoom() = 0;
    virtual RoomParticipant Self() const = 0;
    /// In the same order on every device.
    virtual std::vector<RoomParticipant> ConnectedParticipants() const = 0;
    virtual void SendToAll(bool reliable, const Bytes& data) = 0;
};

/// The stand-in: it pairs two clients of this process that ask for the same variant, and whatever happens reaches the
/// listeners in the next frame, in order. Recorded as "room"/"quickGame" and "leave".
class LoopbackRoomClient : public RoomClient, public Tracked {
public:
    explicit LoopbackRoomClient(std::string displayName = "Player");

    void CreateQuickGame(int minOpponents, int maxOpponents, int variant, Ref<RoomListener> listener) override;
    bool IsRoomConnected() const override { return !participants.empty(); }
    void LeaveRoom() override;
    RoomParticipant Self() const override { return self; }
    std::vector<RoomParticipant> ConnectedParticipants() const override { return participants; }
    void SendToAll(bool reliable, const Bytes& data) override;

private:
    void Join(LoopbackRoomClient& other, std::vector<RoomParticipant> everyone);
    /// Dropped if this client has asked for another game by then.
    void Tell(std::function<void(RoomListener&)> news);

    RoomParticipant self;
    std::vector<RoomParticipant> participants;
    Ref<RoomListener> listener;
    Ref<LoopbackRoomClient> peer;
    int game = 0; ///< counts the quick games
};

} // namespace dawdle
