/*
 * Turns a phone's movement into pushes on physics bodies, for two toys. In both, a shake polled
 * once a frame throws the bodies with random impulses. In the cup toy, a contact tagged Player
 * scores, which shuts scoring until a delayed step has moved the cup and put the ball back. In the
 * table toy, start-up gathers the balls' bodies into a list, and the tilt then pushes that list at
 * each physics step.
 */
#include "toys/shaken_balls.h"

#include <string>

#include "engine/core/screen.h"
#include "publisher/plat_utils.h"

namespace dawdle {
namespace {

/// A unit vector in the screen's plane, in a random direction.
Vec2 RandomThrow() {
    // The pair is drawn from a square before it is cut to length one, so diagonals come up
    // somewhat more often than the axes.
    return Normalized(Vec2(RandomFloat(-1, 1), RandomFloat(-1, 1)));
}

} // namespace

void GestoreCestinismo::OnFrame() {
    if (Shaken()) Scuoti();
}

void GestoreCestinismo::Scuoti() {
    if (pallina) pallina->AddForce(Vec3(RandomThrow(), 0) * potenzaShake, ForceKind::Impulse);
    Box::Vibrate(kShakeVibration);
}

void GestoreCestinismo::OnTriggerEnter(const Contact3D& contact) {
    if (canScore && contact.other->tag == "Player") Segna();
}

void GestoreCestinismo::Segna() {
    ++buche;
    if (scritta) scritta->SetText(std::to_string(buche));
    // Stays shut until the delayed step ends, so a ball that meets the trigger again meanwhile is
    // not counted twice.
    canScore = false;
    GestoreSuoni::Instance()->Play(suonoVittoria, 1, 0, 1, 1, false);
    Delay(allTweens, pausaPunto, [this] {
        // With three places the index runs 0, 1, 2, 0. With none it stays 0, which the next test
        // rejects, and the cup stays put.
        posCasuale = posCasuale + 1 < std::ssize(posizioni) ? posCasuale + 1 : 0;
        if (posCasuale < std::ssize(posizioni) && bicchiere) {
            bicchiere->SetPosition(posizioni[posCasuale]->Position());
            bicchiere->SetRotation(posizioni[posCasuale]->Rotation());
        }
        if (pallina && posPallinaIniziale) {
            pallina->object->SetPosition(posPallinaIniziale->Position());
            // Otherwise the ball would leave its starting place with the speed and spin it had in
            // the cup.
            pallina->velocity = kZero;
            pallina->angularVelocity = kZero;
        }
        canScore = true;
    });
}

std::array<float, 2> PalleBiliardo::RailsFor(float heightOverWidth) {
    return {MyTool::OnAspectLine(heightOverWidth, kLeftShort, kLeftTall),
            MyTool::OnAspectLine(heightOverWidth, kRightShort, kRightTall)};
}

void PalleBiliardo::OnStart() {
    for (int i = 0; i < numPalle && !pallaTemplates.empty(); ++i) {
        const int kind = MyTool::GetRandomIntNum(0, static_cast<int>(pallaTemplates.size()) - 1);
        const Ref<Object> ball = Instantiate(pallaTemplates[kind], object);
        ball->SetLocalPosition({(RandomFloat() - 0.5f) * kSpread, (RandomFloat() - 0.5f) * kSpread, 0});
        ball->SetLocalRotation({});
        ball->SetActive(true);
        palle.push_back(ball);
    }
    // Covers balls listed before the spawning too. One without a Body2D stays in palle alone, so
    // indices in the two lists need not match.
    for (const Ref<Object>& ball : palle)
        if (const auto body = ball->Get<Body2D>()) palleRigid.push_back(body);
    Reset();
    const Vec2 screen = Screen::Size();
    screenBiLi = MyTool::GetFloatSubXiaoShu(screen.y / screen.x, 3);
    const auto [left, right] = RailsFor(screenBiLi);
    minX = left;
    maxX = right;
    if (leftSide) leftSide->SetPosition({minX, leftSide->Position().y, leftSide->Position().z});
    if (rightSide) rightSide->SetPosition({maxX, rightSide->Position().y, rightSide->Position().z});
}

void PalleBiliardo::OnPhysicsStep() {
    const Vec3 reading = Input::Acceleration();
    if (reading != Vec3(0)) InputMio(reading);
}

void PalleBiliardo::InputMio(Vec3 vettore) {
    const Vec3 tilt{vettore.x, vettore.y, 0};
    // Inside the dead zone no force is added, and inclinazione keeps its last value.
    if (Length(tilt) < kTiltDeadZone) return;
    inclinazione = tilt * potenzaInclinazione;
    for (const Ref<Body2D>& body : palleRigid) {
        if (!body) continue;
        body->AddForce(Vec2(inclinazione));
        if (body->IsSleeping()) body->Wake();
    }
}

void PalleBiliardo::Scuoti() {
    for (const Ref<Body2D>& body : palleRigid)
        if (body) body->AddForce(RandomThrow() * potenzaShake, ForceKind::Impulse);
    Box::Vibrate(kShakeVibration);
}

REGISTER_COMPONENT(GestoreCestinismo, scritta, buche, suonoVittoria, posCasuale, posizioni, bicchiere, pallina,
                   posPallinaIniziale, potenzaShake, canScore, pausaPunto, accelerometerUpdateInterval,
                   lowPassKernelWidthInSeconds, shakeDetectionThreshold, Scuoti, Segna);
REGISTER_COMPONENT(PalleBiliardo, potenzaShake, numPalle, pallaTemplates, potenzaInclinazione, inclinazione, palle,
                   palleRigid, leftSide, rightSide, minX, maxX, screenBiLi, accelerometerUpdateInterval,
                   lowPassKernelWidthInSeconds, shakeDetectionThreshold, Scuoti);

} // namespace dawdle
