/*
 * Plays the lawn toy from planting to regrowth in one small spawned scene. Touches go to
 * TagliaErba through Drag and blade contacts go to the Cesoie trigger through Enter, so cutting
 * does not depend on where the physics puts the mower. The toy needs one step after spawning
 * before it is planted and accepts touches. The waits that follow sit just before or just after
 * the moments at which its timed effects should change.
 */
#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "support/support.h"
#include "toys/lawn.h"

namespace dawdle::test {
namespace {

// Three rows of four blades, the mower at the front of the lawn.
constexpr const char* kLawn = R"(
    TagliaErba:
      cesoie: "@head"
      mesh: "@body"
      damping: 2
      containerFili: "@blades"
      angoloAltoSx: "@topLeft"
      angoloBassoDx: "@bottomRight"
      gapTraRighe: 1
      distanzaTraFili: 1
      templateFilo: "@blade"
      altoparlante: "@body"
      scrittaPunti: "@count"
      telecamera: "@camera"
      posizioneCameraIniziale: "@start"
      posizioneCameraFinale: "@play"
    children:
      - {name: camera}
      - {name: start, position: [0, 20, 0]}
      - {name: play, position: [0, 8, -6], rotation: [50, 0, 0]}
      - {name: topLeft, position: [0, 0, 3]}
      - {name: bottomRight, position: [4, 0, 0]}
      - {name: blade, active: false, BoxCollider3D: {size: 0.2}}
      - {name: blades}
      - {name: ground, BoxCollider3D: {size: [10, 0.1, 10]}}
      - {name: head, position: [2, 0, -2]}
      - {name: body, position: [2, 0, -2], SoundSource: {volume: 0.2}, children: [{name: deck, Cesoie: {scriptTagliaErba: "@/"}}]}
      - {name: count, Text: {text: ""}})";

struct Lawn {
    // The root has to stay the first member: members are initialised in order of declaration, and
    // the other two are looked up through it.
    Ref<Object> root = Spawn(kLawn);
    Ref<TagliaErba> lawn = root->Get<TagliaErba>();
    Ref<Cesoie> deck = root->Find("body/deck")->Get<Cesoie>();

    void Enter(const Ref<Object>& other) const {
        Contact3D contact;
        contact.other = other;
        deck->OnTriggerEnter(contact);
    }
    // Sends a single touch at `to`. The reported movement is a fixed 0.1 to the right, whatever
    // the target is.
    void Drag(Vec3 to) const {
        Tocco tocco;
        tocco.posizioneWorld = to;
        tocco.deltaWorld = {0.1f, 0, 0};
        lawn->Muovi(tocco);
    }
};

TEST(Lawn, ItIsPlantedRowByRowAndTheCameraMovesToPlayOnlyThen) {
    const Lawn lawn;
    lawn.Drag({3, 0, 2});
    EXPECT_EQ(lawn.root->Find("head")->Position(), Vec3(2, 0, -2)) << "touches before the lawn is ready do nothing";
    Step();
    EXPECT_GT(lawn.root->Find("camera")->Position().y, 18) << "it starts from the planting pose";
    EXPECT_EQ(lawn.lawn->numeroFili, 12);
    EXPECT_EQ(lawn.root->Find("blades")->ChildCount(), 12);
    // The corners span x 0 to 4 and z 0 to 3, and the bounds allow one spacing of 1 beyond them,
    // which gives 5 and 4.
    for (const auto& blade : lawn.lawn->fili) {
        const Vec3 at = blade->Position();
        EXPECT_TRUE(at.x >= 0 && at.x <= 5 && at.z > 0 && at.z <= 4 && at.y == 0) << at.x << " " << at.z;
    }
    ASSERT_TRUE(lawn.lawn->inizializzato);
    StepSeconds(0.6f);
    EXPECT_NEAR(lawn.root->Find("camera")->Position().y, 8, 1e-3f);
}

TEST(Lawn, OnlyBladesAreCountedAndCut) {
    const Lawn lawn;
    Step();
    const auto source = lawn.root->Find("body")->Get<SoundSource>();
    // None of these three is a blade, so the contact must leave them active and change neither the
    // counts nor the pitch.
    for (const char* name : {"ground", "body", "head"}) {
        lawn.Enter(lawn.root->Find(name));
        EXPECT_TRUE(lawn.root->Find(name)->ActiveSelf()) << name;
    }
    EXPECT_EQ(lawn.lawn->filiTagliati, 0);
    EXPECT_EQ(lawn.lawn->metriTagliati, 0);
    EXPECT_FLOAT_EQ(source->pitch, 1) << "nothing cut, so the engine note stays";

    lawn.Enter(lawn.lawn->fili[3]);
    EXPECT_FALSE(lawn.lawn->fili[3]->ActiveSelf());
    EXPECT_EQ(lawn.lawn->filiTagliati, 1);
    EXPECT_FLOAT_EQ(source->pitch, 1.4f);
    EXPECT_TRUE(lawn.lawn->isCutting);
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(source->pitch, 1) << "back within 0.4 s";
    StepSeconds(1);
    EXPECT_FALSE(lawn.lawn->isCutting);
    // Twelve blades come to 0.012 in the last test, about 0.001 each, so the count still reads 0
    // after one cut.
    EXPECT_EQ(lawn.root->Find("count")->Get<Text>()->text, "0");
}

TEST(Lawn, TheBodyFollowsAFarHeadAndTheLastCutRegrowsTheLawnFromBelow) {
    const Lawn lawn;
    Step();
    const auto body = lawn.root->Find("body");
    lawn.Drag({2.5f, 0, -2});
    Step();
    EXPECT_EQ(body->Position(), Vec3(2, 0, -2)) << "a head within 0.8 does not pull";
    // The head is now 4 away from the body, well past 0.8. No step comes before the next check, so
    // the pull has to happen inside Muovi itself.
    lawn.Drag({6, 0, -2});
    EXPECT_GT(body->Position().x, 2);
    Step(40);
    EXPECT_GT(body->Forward().x, 0.9f) << "and the body turns to face it";

    // Walks the toy's own list, so the last cut must not rebuild it on the spot. The count still
    // reads 12 afterwards and goes back to 0 in the next step.
    for (const auto& blade : lawn.lawn->fili) lawn.Enter(blade);
    EXPECT_EQ(lawn.lawn->filiTagliati, 12);
    Step();
    EXPECT_EQ(lawn.lawn->filiTagliati, 0);
    const auto blades = lawn.root->Find("blades");
    // Counted from the step that reset the count, the blades are still hidden at 0.45 s, are shown
    // but sunk below -1 at 0.55 s, and stand at ground level by 1.65 s.
    StepSeconds(0.45f);
    EXPECT_FALSE(lawn.lawn->fili[0]->ActiveSelf()) << "half a second before it grows";
    StepSeconds(0.1f);
    EXPECT_TRUE(lawn.lawn->fili[0]->ActiveSelf());
    EXPECT_LT(blades->Position().y, -1);
    StepSeconds(1.1f);
    EXPECT_EQ(blades->Position().y, 0);
    // The total length survives the regrowth, unlike the count of cut blades.
    EXPECT_NEAR(lawn.lawn->metriTagliati, 0.012f, 1e-5f);
}

} // namespace
} // namespace dawdle::test
