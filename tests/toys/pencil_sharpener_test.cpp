/*
 * Turns a pencil in its sharpener by feeding Matita touches on a circle. Tocca marks where a
 * finger comes down and Gira then measures the turn from the last position, so a Gira sequence
 * needs a Tocca before it. Clockwise turning adds up in girataAttuale, which shortens the pencil
 * and sets off the shavings. At the full 360 the pencil leaves, is counted and is replaced by a
 * new one.
 */
#include <gtest/gtest.h>

#include "engine/device/device_calls.h"
#include "support/support.h"
#include "toys/pencil_sharpener.h"

namespace dawdle::test {
namespace {

// The starting length of 4 matches the body's z scale. The normalised length runs the other way,
// from 0 for a new pencil up to 1 at 360 degrees of turning.
constexpr const char* kSharpener = R"(
    Matita:
      containerMatita: "@pencil"
      manico: "@pencil/body"
      ombraMatita: "@pencil/shadow"
      lunghezza: 4
      lunghezzaNormalizzata: 0
      maxGirata: 360
      centroAngolo: "@centre"
      modificatoreRotazione: 2
      # A hair under ten, so that ten steps of one degree, each a little short of it in floats, make a burst.
      sogliaTempera: 9.999
      matitaInserita: true
      matitaNelTemperino: "@in"
      matitaFuoriDalTemperino: "@out"
      velocitaInserimento: 0.2
      velocitaUscita: 0.2
      scrittaPunti: "@count"
      istruzioni: "@how"
    children:
      - {name: centre}
      - {name: in}
      - {name: out, position: [0, 0, -6]}
      - {name: pencil, children: [{name: body, scale: [1, 1, 4]}, {name: shadow}]}
      - {name: count, Text: {text: "0"}}
      - {name: how})";

/// A finger on the circle round the centre, `degrees` clockwise from twelve o'clock as the camera sees it.
Tocco At(float degrees) {
    Tocco tocco;
    // Sine goes to x and cosine to y, so 0 degrees is (0, 1) at the top and 90 degrees is (1, 0)
    // on the right.
    tocco.posizioneWorld = {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0};
    return tocco;
}

struct Sharpener {
    Ref<Object> root = Spawn(kSharpener);
    Ref<Matita> matita = root->Get<Matita>();

    // The first Gira repeats the touch-down angle and so turns nothing. `step` must not be 0, and
    // its sign has to lead from `from` to `to`, or the loop body is never entered.
    void Turn(float from, float to, float step) const {
        matita->Tocca(At(from));
        for (float degrees = from; step > 0 ? degrees <= to : degrees >= to; degrees += step) matita->Gira(At(degrees));
    }
    int Vibrations() const { return DeviceCalls::Count("vibration"); }
};

TEST(PencilSharpener, ClockwiseTurnsShortenItAndGrindOncePerThreshold) {
    const Sharpener pencil;
    pencil.Turn(0, 105, 1);
    EXPECT_NEAR(pencil.matita->girataAttuale, 105, 0.01f);
    EXPECT_EQ(pencil.Vibrations(), 10) << "one burst of shavings per 10 degrees";
    EXPECT_LT(pencil.matita->lunghezza, 4);
    EXPECT_NEAR(pencil.matita->lunghezzaNormalizzata, 105.f / 360, 1e-4f);
    Step();
    EXPECT_FLOAT_EQ(pencil.root->Find("pencil/body")->LocalScale().z, pencil.matita->lunghezza);
    EXPECT_FLOAT_EQ(pencil.root->Find("pencil/shadow")->LocalScale().z, pencil.matita->lunghezza / 4);
    // Clockwise is negative z, and the modifier of 2 doubles the turn: 105 × 2 = 210, which reads
    // as 360 - 210 = 150.
    EXPECT_NEAR(pencil.root->Find("pencil")->Euler().z, 360 - 210, 0.1f) << "twice the finger's turn";

    // The finger goes back 60 degrees to 45, so the pencil stands at 45 × 2 = 90 from its start,
    // though the sharpening total stays at 105.
    pencil.Turn(105, 45, -1);
    EXPECT_NEAR(pencil.matita->girataAttuale, 105, 0.01f) << "backwards turns it back without sharpening";
    EXPECT_EQ(pencil.Vibrations(), 10);
    EXPECT_NEAR(pencil.root->Find("pencil")->Euler().z, 360 - 90, 0.1f);
}

TEST(PencilSharpener, ANewTouchStartsWhereItComesDownAndJumpsDoNotSharpen) {
    const Sharpener pencil;
    pencil.Turn(0, 20, 5);
    const float turned = pencil.matita->girataAttuale;
    const float facing = pencil.root->Find("pencil")->Euler().z;
    // The finger lifts at 20 degrees and comes down again at 45: nothing turns until it moves.
    pencil.matita->Tocca(At(45));
    pencil.matita->Gira(At(45));
    EXPECT_EQ(pencil.matita->angolo, 0);
    EXPECT_EQ(pencil.matita->girataAttuale, turned);
    EXPECT_NEAR(pencil.root->Find("pencil")->Euler().z, facing, 0.01f);
    pencil.matita->Gira(At(50));
    EXPECT_NEAR(pencil.matita->girataAttuale, turned + 5, 0.01f);
    // A move of 80 degrees in one go is dropped, while the 5 degrees before it counted.
    pencil.matita->Gira(At(130));
    EXPECT_NEAR(pencil.matita->girataAttuale, turned + 5, 0.01f) << "a jump across the centre does not count";
}

TEST(PencilSharpener, AFinishedPencilIsCountedAndAFullOneSlidesIn) {
    const Sharpener pencil;
    // The finger goes on to 370, but the total stops at exactly 360, where the pencil counts as
    // finished.
    pencil.Turn(0, 370, 2);
    EXPECT_FALSE(pencil.matita->matitaInserita);
    EXPECT_EQ(pencil.matita->matiteAppuntite, 1);
    pencil.matita->Gira(At(10));
    EXPECT_EQ(pencil.matita->girataAttuale, 360) << "turns are ignored while it is out";
    // Leaving and entering take 0.2 s each. By 0.45 s the new full-length pencil and the new count
    // are in place, and by 0.75 s it has slid from z -6 to 0.
    StepSeconds(0.45f);
    EXPECT_EQ(pencil.root->Find("count")->Get<Text>()->text, "1");
    EXPECT_EQ(pencil.matita->lunghezza, 4);
    EXPECT_EQ(pencil.root->Find("pencil/body")->LocalScale().z, 4);
    StepSeconds(0.3f);
    EXPECT_TRUE(pencil.matita->matitaInserita);
    EXPECT_NEAR(pencil.root->Find("pencil")->Position().z, 0, 1e-4f);
}

} // namespace
} // namespace dawdle::test
