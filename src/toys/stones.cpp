/*
 * Runs a stone-stacking toy: a routine makes the stones and shows the hint, then they enter play
 * in turn, a new one once the latest has sunk away from the sky. Pressing a stone makes it the
 * held one in `pietraPresa`, and the drag calls steer it through its velocity until release hands
 * it back to gravity. Press has to come first, then the start of the drag, since OnKeep does
 * nothing until both have happened.
 */
#include "toys/stones.h"

#include "engine/core/language.h"
#include "engine/game_kit.h"
#include "shell/toy_shelf.h"

namespace dawdle {

void Pietra::CreaSasso(int numSasso, Ref<SassiZen> creatore) {
    tipoPietra = numSasso;
    controllerSassi = creatore;
    meshFilter->mesh = creatore->meshSassi[numSasso];
    meshCollider->mesh = creatore->colliderSassi[numSasso];
}

void Pietra::Press() {
    controllerSassi->PrendiPietra(this);
}

Routine SassiZen::SetUp() {
    for (int made = 0; made < numeroSassi; ++made) {
        sassi.push_back(Instantiate(sassoTemplate, kZero, {}, containerSassi));
        firstStone = sassi.front();
        co_await NextFrame();
    }
    Tween::Fade(sassiZenTutorial, 0, 1.5f);
    scrittaTutorial->SetText(InLanguage("Drag Stone", "拖石头"));
    co_await Seconds(0.9f);
    Tween::Scale(scrittaTutorial->object, 1, 0.5f);
    co_await Seconds(0.3f);
    // Entering indexes `sassi`, so it waits until the list is full; until then `pietreMesse` is 0
    // and OnFrame leaves it alone.
    EntraPietra();
}

void SassiZen::OnFrame() {
    if (pietreMesse > 0 && sassi[pietreMesse - 1]->Position().y < posizionePietraCielo->Position().y - 1) EntraPietra();
}

void SassiZen::EntraPietra() {
    if (pietreMesse >= numeroSassi - 1) return;
    // Rolled again while it repeats the last shape; with a single mesh that would never end, hence
    // the size test.
    int shape = RandomIndex(meshSassi);
    while (shape == oldRandomPietra && meshSassi.size() > 1) shape = RandomIndex(meshSassi);
    oldRandomPietra = shape;

    const auto stone = sassi[pietreMesse++];
    stone->Get<Pietra>()->CreaSasso(shape, this);
    stone->SetPosition(posizionePietraCielo->Position());
    stone->SetLocalScale(kZero);
    stone->SetActive(true);
    Tween::Scale(stone, 1, 0.25f);
}

void SassiZen::PrendiPietra(Ref<Pietra> pietra) {
    if (pietreMesse == 1) Tween::Scale(scrittaTutorial->object, 0, 0.2f);
    pietraPresa = pietra;
    pietra->myRigid->SetKinematic(false);
    pietra->myRigid->useGravity = false;
    pietra->myRigid->angularVelocity = kZero;
}

void SassiZen::OnBeginDrag(const Tocco& tocco) {
    if (!pietraPresa) return;
    // The grip point is kept, or the stone's centre would be pulled to the finger.
    offsetTocco = Vec3(Vec2(tocco.posizioneWorld - pietraPresa->object->Position()), 0);
    dragIniziato = true;
}

void SassiZen::OnKeep(const Tocco& tocco) {
    constexpr float kSettleDistance = 0.1f, kSettleShare = 0.95f;
    if (!pietraPresa || !dragIniziato) return;
    const Vec3 toFinger = Vec3(Vec2(tocco.posizioneWorld - pietraPresa->object->Position()), 0);
    Vec3& velocity = pietraPresa->myRigid->velocity;
    // At the default `potenzaDrag` of 2, a stone trailing its grip by 1.5 units moves at 3. With
    // the finger within 0.1 of its centre, it instead loses 5% of its speed a call.
    velocity = Length(toFinger) > kSettleDistance ? (toFinger - offsetTocco) * potenzaDrag : velocity * kSettleShare;
}

void SassiZen::LasciaPietra() {
    if (!pietraPresa) return;
    std::exchange(pietraPresa, {})->myRigid->useGravity = true;
    // Otherwise the next stone would be steered by this one's offset before its own drag began.
    dragIniziato = false;
}

void SassiZen::Shake() {
    for (const auto& stone : sassi) {
        const auto pietra = stone->Get<Pietra>();
        if (!stone->ActiveSelf() || pietra == pietraPresa) continue;
        pietra->myRigid->velocity = Vec3{RandomFloat(-1, 1), RandomFloat(-1, 1), 0} * potenzaShake;
    }
}

void SassiZen::ShowTip(const std::string& text) {
    const auto tip = scrittaTutorial->object;
    tip->SetPosition(postoAvviso->Position());
    tip->SetLocalRotation({});
    // The hint shrank to nothing when the first stone was taken, so the shared text grows again
    // from zero.
    tip->SetLocalScale(kZero);
    scrittaTutorial->SetText(text);
    Controller::AddTween(Tween::Scale(tip, 1, 1));
}

REGISTER_COMPONENT(Pietra, myRigid, meshFilter, meshCollider, tipoPietra, Press);
REGISTER_COMPONENT(SassiZen, numeroSassi, sassoTemplate, containerSassi, posizionePietraCielo, meshSassi, colliderSassi,
                   potenzaDrag, potenzaShake, sassiZenTutorial, scrittaTutorial, postoAvviso, pietreMesse,
                   stoneIsTouchDownDie, EntraPietra, OnBeginDrag, OnKeep, LasciaPietra, Shake, ShowTip);

} // namespace dawdle
