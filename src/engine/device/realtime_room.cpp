/*
 * Pairs clients that ask for the same variant through a shared table holding one waiting client
 * per variant. The second to ask takes the first out, and Join then gives each the other as peer.
 * News for a listener goes through Tell, which posts it to the main thread and does not call the
 * listener directly, so no listener runs inside the call that caused the news.
 */
#include "engine/device/realtime_room.h"

#include <map>

#include "engine/core/loop.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"

namespace dawdle {
namespace {

/// Who waits for an opponent, by variant.
std::map<int, Ref<LoopbackRoomClient>> waiting;

} // namespace

LoopbackRoomClient::LoopbackRoomClient(std::string displayName)
    : self{fmt::format("p{}", InstanceId()), std::move(displayName)} {}

void LoopbackRoomClient::CreateQuickGame(int, int, int variant, Ref<RoomListener> newListener) {
    DeviceCalls::Record("room", "quickGame", {std::to_string(variant)});
    // Raised before any Tell below, so that news of this request carries the new number.
    ++game;
    listener = newListener;
    if (!Device::Info().reachable) return Tell([](RoomListener& to) { to.OnRoomConnected(false); });
    // Takes out whoever waited and puts this client in its place in one step. A client that finds
    // itself there just goes on waiting.
    const Ref<LoopbackRoomClient> first = std::exchange(waiting[variant], this);
    if (!first || first == this) return Tell([](RoomListener& to) { to.OnRoomSetupProgress(20); });
    waiting.erase(variant);
    // Both sides get the same list, the earlier client first, which keeps the order equal for the
    // two players.
    first->Join(*this, {first->self, self});
    Join(*first, {first->self, self});
}

void LoopbackRoomClient::Join(LoopbackRoomClient& other, std::vector<RoomParticipant> everyone) {
    peer = &other;
    participants = std::move(everyone);
    Tell([id = other.self.id](RoomListener& to) { to.OnPeersConnected({id}); });
    Tell([](RoomListener& to) { to.OnRoomConnected(true); });
}

void LoopbackRoomClient::LeaveRoom() {
    DeviceCalls::Record("room", "leave");
    // Without this, a later client could be paired with one that has already left.
    std::erase_if(waiting, [this](const auto& entry) { return entry.second == this; });
    participants.clear();
    if (const auto other = std::exchange(peer, {})) {
        other->peer = {};
        // The other player stays in the list alone, so its IsRoomConnected still holds until it
        // leaves as well.
        std::erase_if(other->participants, [this](const RoomParticipant& each) { return each.id == self.id; });
        other->Tell([who = self](RoomListener& to) { to.OnParticipantLeft(who); });
    }
    Tell([](RoomListener& to) { to.OnLeftRoom(); });
}

void LoopbackRoomClient::SendToAll(bool reliable, const Bytes& data) {
    if (!peer) return;
    peer->Tell(
        [reliable, from = self.id, data](RoomListener& to) { to.OnRealTimeMessageReceived(reliable, from, data); });
}

void LoopbackRoomClient::Tell(std::function<void(RoomListener&)> news) {
    PostToMainThread([client = Ref(this), game = game, news = std::move(news)] {
        // The number was captured when the news was posted: news from game 1 is dropped once the
        // client is on game 2.
        if (client && client->game == game && client->listener) news(*client->listener);
    });
}

} // namespace dawdle
