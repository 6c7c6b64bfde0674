/*
 * Plays matches between two ends joined by loopback clients and compares everything each end has
 * heard, written as one line of text. Each end must be open and ready before play starts, and
 * packets need a stepped frame to arrive. Calls through the static Match act for the master, while
 * the guest's go to its own object.
 */
#include "platform/services/match/match.h"

#include "platform/services/match/match_gpgs.h"
#include "support/support.h"

namespace dawdle::test {
using namespace Quillora::MultiPlayer;
using STATE = MatchImplBase::STATE;

namespace {

/// One player, and all that has happened to them as text.
struct MatchEnd {
    MatchEnd() {
        // The handlers hold `this`, so an end must stay where it was constructed and must not be
        // copied or moved.
        match->OnRecv.Subscribe(match.get(), [this](const Value& msg) { heard += " got:" + msg.AsText(); });
        match->OnFin.Subscribe(match.get(), [this](const Value& pkt) { heard += " fin:" + pkt.AsText(); });
        match->OnClose.Subscribe(match.get(), Note("close"));
    }
    MatchImplBase::Answer Note(std::string what) {
        return [this, what](bool answer) { heard += fmt::format(" {}:{:d}", what, answer); };
    }
    void Ready(const char* name) {
        match->Ready(name, "go",
                     [this](const MatchUser& other, const Value&) { heard += " vs:" + other.userData.AsText(); });
    }

    // Declared before `match`, which is built from it: members are initialised in this order.
    std::shared_ptr<LoopbackRoomClient> client = std::make_shared<LoopbackRoomClient>();
    std::shared_ptr<GPGS::MatchGPGS101> match = std::make_shared<GPGS::MatchGPGS101>(client);
    std::string heard;
};

/// Two ends in one open room.
class ServicesMatch : public testing::Test {
protected:
    ServicesMatch() {
        Match::SetActive(master.match);
        Match::Open(3, master.Note("open"));
        guest.match->Open(3, guest.Note("open"));
        Step();
    }
    MatchEnd master, guest;
};

} // namespace

TEST_F(ServicesMatch, TwoEndsPlayAWholeMatch) {
    master.Ready("ann");
    Step();
    guest.Ready("bob");
    Step(2);
    Match::Send("ping");
    guest.match->Fin("bob won");
    EXPECT_EQ(guest.match->State(), STATE::PLAY);
    Step(2);
    // Both ends have to agree. The guest's refusal turns the master's wish into a 0 for both, and
    // they fall back to the open room.
    Match::ReMatch(true, master.Note("again"));
    guest.match->ReMatch(false, guest.Note("again"));
    Step();
    EXPECT_EQ(guest.match->State(), STATE::OPENED);
    Match::Close(false);
    Step(2);
    // The end that wins also hears its own result, but closing differs: the one who closes gets 0,
    // the other 1.
    EXPECT_EQ(master.heard, " open:1 vs:bob fin:bob won again:0 close:0");
    EXPECT_EQ(guest.heard, " open:1 vs:ann got:ping fin:bob won again:0 close:1");
}

TEST_F(ServicesMatch, BadPacketsAreDropped) {
    master.Ready("ann");
    guest.Ready("bob");
    Step();
    ExpectError("[ASSERT]");
    // A packet is a kind byte followed by JSON. The space in "\5 1" and "\x63 1" is needed, as
    // without it the escape would swallow the digit.
    for (const char* packet : {"", "\2", "\2{", "\1[]", "\3\"I won\"", "\5 1", "\x63 1"})
        guest.client->SendToAll(true, packet);
    // Well-formed, but from someone who is not the opponent, so the match must not finish.
    master.match->OnRealTimeMessageReceived(true, "stranger", "\4\"over\"");
    Step();
    EXPECT_EQ(master.heard, " open:1 vs:bob");
    EXPECT_EQ(master.match->State(), STATE::PLAY);
}

TEST_F(ServicesMatch, AClosedMatchDoesNotStart) {
    master.Ready("ann");
    Step();
    guest.Ready("bob");
    // The guest closes before a frame passes, so its own readiness must not start a match: no "vs"
    // is heard.
    guest.match->Close(false);
    Step(2);
    EXPECT_EQ(guest.heard, " open:1 close:0");
}

TEST_F(ServicesMatch, ARoomThatTheOpponentHasLeftFailsTheOpen) {
    MatchEnd first, second;
    first.match->Open(4, first.Note("open"));
    second.match->Open(4, second.Note("open"));
    // Leaves before the first end has seen the room complete, so that end finds too few players
    // and its open reports 0.
    second.match->Close(false);
    ExpectError("length_not_2");
    Step(2);
    EXPECT_EQ(first.heard, " open:0");
}

} // namespace dawdle::test
