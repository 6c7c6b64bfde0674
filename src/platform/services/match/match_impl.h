#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/fields.h"

// Messages are plain data, and travel as JSON after a command byte.
namespace dawdle::Quillora::MultiPlayer {

enum class PACKET : std::uint8_t { READY = 1, PLAY, FIN, REQFIN, REMATCH };

/// One of the two players; known to games as `Match::User`.
struct MatchUser {
    static constexpr int kNoAnswer = 0, kYes = 1, kNo = 2;

    Value userData;
    bool ready = false;
    int rematchAnswer = kNoAnswer;
};

/// One end of a two-player match: its protocol and its state. A subclass supplies the transport.
class MatchImplBase : public Tracked {
public:
    enum class STATE { NONE, OPEN, OPENED, READY, PLAY, FIN, REMATCH };
    using Answer = std::function<void(bool)>;
    /// Gets the opponent and the message that came with their readiness.
    using Start = std::function<void(const MatchUser&, const Value&)>;

    /// What a player sends when ready.
    struct ReadyPacket {
        Value userData;
        Value message;
        FIELDS(userData, message);
    };

    std::optional<MatchUser> Me, Opponent; ///< made when the room connects
    bool isMaster = false;                 ///< this end decides when a match is over
    Event<const Value&> OnRecv, OnFin;
    Event<bool> OnClose; ///< true when the opponent caused it

    virtual std::string TypeName() const { return "MatchImplBase"; }
    STATE State() const { return state; }
    bool IsOpen() const { return state >= STATE::OPENED; }

    void Open(int gameVariant, Answer callback);
    void Ready(const Value& userData, const Value& pkt, Start callback);
    void Send(const Value& msg) { SendPacket(PACKET::PLAY, msg); }
    void Fin(const Value& pkt);
    void ReMatch(bool answer, Answer callback);
    void Close(bool opponent);
    void InitUser();

    static Bytes ObjectToByteArray(PACKET cmd, const Value& obj);
    /// Throws when the bytes from `offset` on are no message.
    static Value ByteArrayToObject(std::string_view bytes, std::size_t offset);

protected:
    virtual void OpenImpl(int gameVariant, const Answer& callback);
    virtual void CloseImpl(bool opponent);
    virtual void SendInternalImpl(PACKET cmd, const Value& msg);

    void OnOpenInternal(bool success);
    /// Drops, with a failed assertion, a packet that is malformed or out of turn.
    void OnRecvInternal(PACKET cmd, const Value& msg);

private:
    void SetState(STATE next);
    std::string StateName() const;
    void SendPacket(PACKET cmd, const Value& msg);
    void ReceiveReady(const Value& msg);
    void ReceiveRematch(const Value& msg);
    void StartPlay();
    void FinInternal(const Value& pkt);
    void EndRematchIfAnswered();

    STATE state = STATE::NONE;
    Value opponentReadyMessage;
    Answer openCallback, rematchCallback;
    Start readyCallback;
};

} // namespace dawdle::Quillora::MultiPlayer
