/*
 * Checks the toys' arithmetic helpers and the components that turn contacts into sound and
 * vibration. The knock tests call the contact handlers by hand with a chosen speed, then read the
 * outcome from the channels of the sound player and from the recorded device calls. A player has
 * to be spawned first: knocks sound on its channel 0 and the scrape of a sliding block on channel
 * 1.
 */
#include "toys/common/knocks.h"
#include "engine/audio/sound_output.h"
#include "engine/device/device_calls.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "shell/toy_sounds.h"
#include "support/support.h"
#include "toys/common/arithmetic.h"

namespace dawdle::test {
namespace {

TEST(ToyArithmetic, MapsRangesAndLeavesOutAnAxis) {
    struct Case {
        float value, expected;
    };
    // The mapping is linear and not clamped: 5 gives 100 + 0.5 * 100 = 150, while -5 and 25 carry
    // on past the ends to 50 and 350.
    for (const auto [value, expected] : {Case{5, 150}, Case{-5, 50}, Case{10, 200}, Case{25, 350}}) {
        EXPECT_FLOAT_EQ(ZelvinoFramework::Map(value, 0, 10, 100, 200), expected) << value;
    }
    EXPECT_EQ(ZelvinoFramework::AzzeraAsse({1, 2, 3}, Asse::y), Vec3(1, 0, 3));
    EXPECT_EQ(ZelvinoFramework::AzzeraAsse({1, 2, 3}, Asse::x), Vec3(0, 2, 3));
    // The left-out axis holds the 9, so the distance is that of a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(ZelvinoFramework::Distanza2D({0, 0, 0}, {3, 9, 4}, Asse::y), 5);
    EXPECT_FLOAT_EQ(ZelvinoFramework::Distanza2D({0, 0, 0}, {3, 4, 9}, Asse::z), 5);

    const std::vector<Vec3> points{{0, 0, 0}, {2, 4, 6}};
    EXPECT_EQ(ZelvinoFramework::Centroide(points), Vec3(1, 2, 3));
    // An empty list has no centre: it reports this error and returns zero. The expectation has to
    // be set before the call.
    ExpectError("Centroide richiede un array di Vector3!");
    EXPECT_EQ(ZelvinoFramework::Centroide({}), Vec3(0));

    std::vector<bool> copy;
    ZelvinoFramework::CopiaArray({true, false, true}, copy);
    EXPECT_TRUE(ZelvinoFramework::ComparaArray(copy, {true, false, true}));
    EXPECT_FALSE(ZelvinoFramework::ComparaArray(copy, {true, false}));
    EXPECT_FALSE(ZelvinoFramework::IsArrayTrue(copy));
    // An empty array counts as true throughout, as no element is false.
    EXPECT_TRUE(ZelvinoFramework::IsArrayTrue({}));
}

TEST(ToyArithmetic, APunchSwellsAndReturnsAndASecondOneGoesOnFromWhereTheFirstWas) {
    const auto thing = Spawn("{}");
    // Grows to 2 in 0.2 seconds and returns to 1 in another 0.2.
    ZelvinoFramework::Punch(thing, 2, 1, 0.2f, 0.2f);
    StepSeconds(0.1f);
    const float midway = thing->LocalScale().x;
    EXPECT_GT(midway, 1.2f);
    ZelvinoFramework::Punch(thing, 2, 1, 0.2f, 0.2f);
    Step();
    // Starting again from 1 would show as a drop below the midway size.
    EXPECT_GE(thing->LocalScale().x, midway);
    StepSeconds(0.18f);
    EXPECT_GT(thing->LocalScale().x, 1.9f);
    StepSeconds(0.5f);
    EXPECT_EQ(thing->LocalScale(), Vec3(1));
    // Neither punch may leave a tween behind that would still hold the scale.
    EXPECT_FALSE(Tween::AnyOf(thing));
}

/// The toys' sound player with two channels.
Ref<GestoreSuoni> Player() {
    // The two child sources become the channels.
    return Spawn(R"(
        GestoreSuoni: {canali: "@./*"}
        children: [{SoundSource: {}}, {SoundSource: {}}])")
        ->Get<GestoreSuoni>();
}

Contact2D Hit2D(float speed) {
    Contact2D contact;
    contact.relativeVelocity = {0, speed};
    return contact;
}

TEST(ToyKnocks, EachMemberKnocksAboveItsThresholdAsLoudAsTheHitAndVibratesAsItShould) {
    const auto player = Player();
    const auto root = Spawn(R"(
        children:
          - {name: block, Body2D: {}, CubettoLegno: {sogliaRumore: 1, suonoCubetto: common/knock1}}
          - {name: ball, Pallina: {sogliaRumore: 1, suono: common/tap1}}
          - {name: cane, CannaBamboo: {sogliaRumore: 1, suono: common/tick, randomPitch: 0}}
          - {name: rubber, PallaGommosa: {sogliaRumore: 1, suoni: [common/boing]}})");
    struct Member {
        std::function<void(float)> hit;
        int vibration; ///< milliseconds; 0 for none
    };
    const std::vector<Member> members{
        {[&](float v) { FindComponent<CubettoLegno>()->OnContactEnter(Hit2D(v)); }, 10},
        {[&](float v) { FindComponent<Pallina>()->OnContactEnter(Hit2D(v)); }, 0},
        {[&](float v) { FindComponent<CannaBamboo>()->OnContactEnter(Hit2D(v)); }, 0},
        {[&](float v) {
             // The rubber ball takes 3D contacts, unlike the other three members.
             Contact3D contact;
             contact.relativeVelocity = {v, 0, 0};
             FindComponent<PallaGommosa>()->OnContactEnter(contact);
         },
         3},
    };
    const auto channel = player->canali[0];
    for (const auto& member : members) {
        // Clears what the previous member left on the shared channel and in the call record.
        channel->Stop();
        DeviceCalls::Clear();
        // A hit exactly at the threshold is silent; it has to be exceeded.
        member.hit(1);
        EXPECT_FALSE(channel->IsPlaying());
        member.hit(1.1f);
        ASSERT_TRUE(channel->IsPlaying());
        // The volume is a fifth of the speed, capped at 1: 1.1 gives 0.22, and 12 would give 2.4.
        EXPECT_NEAR(channel->volume, 0.22f, 1e-4f);
        member.hit(12);
        EXPECT_EQ(channel->volume, 1);
        // Two of the three hits were above the threshold, and each of them vibrates once.
        EXPECT_EQ(DeviceCalls::Count("vibration"), member.vibration ? 2 : 0);
        if (member.vibration)
            EXPECT_EQ(DeviceCalls::Of("vibration").at(0).arguments.at(0), std::to_string(member.vibration));
    }
    EXPECT_FALSE(player->canali[1]->IsPlaying());
    DestroyNow(root);
}

TEST(ToyKnocks, ARubberBallTakesOneOfItsColoursOnce) {
    const auto ball = Spawn(R"(
        MeshRenderer: {mesh: sphere}
        PallaGommosa: {colori: ["#ff0000", "#00ff00"]})");
    const Color first = ball->Get<MeshRenderer>()->color;
    EXPECT_TRUE(first == Color::Hex(0xff0000) || first == Color::Hex(0x00ff00));
    for (int i = 0; i < 8; ++i) {
        // If the colour were drawn again at each activation, eight draws from two colours would
        // all match by chance just once in 256 runs.
        ball->SetActive(false);
        ball->SetActive(true);
        EXPECT_EQ(ball->Get<MeshRenderer>()->color, first);
    }
}

TEST(ToyKnocks, ASlidingBlockScrapesOnceAThresholdAndARollingOneNever) {
    const auto player = Player();
    const auto root = Spawn(R"(
        children:
          - {name: hat}
          - name: block
            position: [0, 0, 0]
            Body2D: {useGravity: false}
            CubettoLegno: {trans: "@hat", distanza: 2, sogliaSlide: 0.2, suonoSlide: common/swish})");
    const auto block = FindComponent<CubettoLegno>();
    const auto body = block->rigid;
    const auto scrape = player->canali[1];
    SoundOutput::ForgetPlayed();
    // A sound has no entry until it is first played, hence the check before the lookup.
    const auto scrapes = [] { return SoundOutput::Played().contains("swish") ? SoundOutput::Played().at("swish") : 0; };
    const auto slide = [&](float seconds, float turn) {
        for (float t = 0; t < seconds; t += Time::kPhysicsStep) {
            // The speeds are set afresh each time round, and the contact is reported by hand
            // because there is no floor.
            body->velocity = {3, 0};
            body->angularVelocity = turn;
            block->OnContactStay(Contact2D{});
            Step();
        }
    };
    // The block moves just as fast here, but its spin makes it a rolling one.
    slide(1, 5);
    EXPECT_EQ(scrapes(), 0);
    slide(0.5f, 0);
    // The threshold is a time: half a second holds two full spells of 0.2.
    EXPECT_EQ(scrapes(), 2);
    EXPECT_NEAR(scrape->volume, 0.3f, 1e-4f);

    const Vec3 hat = FindObject("hat")->Position();
    // The hat is kept 2 above the block; the tolerance allows for the block's own movement within
    // the step.
    EXPECT_NEAR(hat.y, body->Position().y + 2, 0.1f);
    EXPECT_NEAR(hat.z, 0.2f, 1e-4f);
    // A sleeping body leaves the hat alone, so it stays wherever it is put.
    body->Sleep();
    FindObject("hat")->SetPosition({9, 9, 9});
    Step();
    EXPECT_EQ(FindObject("hat")->Position(), Vec3(9, 9, 9));
    DestroyNow(root);
}

} // namespace
} // namespace dawdle::test
