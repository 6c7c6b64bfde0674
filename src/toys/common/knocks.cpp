/*
 * Turns impacts into sounds and vibration. Each component ignores contacts no faster than its
 * `sogliaRumore` and hands the speed to PlayKnock, which gets the volume from KnockVolume.
 * CubettoLegno also times its sliding: physics contacts build up `slideTime`, and OnFrame plays
 * the slide and clears it.
 */
#include "toys/common/knocks.h"

#include <algorithm>

#include "engine/game_kit.h"
#include "engine/render/mesh_renderer.h"
#include "shell/box.h"

namespace dawdle {

// Speed 2 gives 0.4, and from 5 upwards the volume stays at 1.
float KnockVolume(float speed) {
    constexpr float kFullVolumeSpeed = 5;
    return std::min(speed / kFullVolumeSpeed, 1.f);
}

void PlayKnock(SoundTakes& clips, float speed, float randomPitch) {
    if (clips) GestoreSuoni::Instance()->Play(clips, 1, randomPitch, KnockVolume(speed));
}

void CubettoLegno::OnCreate() {
    if (!rigid) rigid = object->Get<Body2D>();
    // OnFrame reads `parent` without a check, so it falls back to the block itself.
    if (!parent) parent = object;
}

void CubettoLegno::OnContactEnter(const Contact2D& contact) {
    // Comes before the threshold, so even a silent touch starts the slide count again.
    slideTime = 0;
    if (contact.Speed() <= sogliaRumore) return;
    if (FindComponents<GestoreSuoni>().empty()) Log::Error("音频丢失");
    PlayKnock(suonoCubetto, contact.Speed());
    if (!noVibrazione) Box::Vibrate(10);
}

void CubettoLegno::OnContactStay(const Contact2D&) {
    constexpr float kRollingTurn = 1, kSlidingSpeed = 1; // degrees and units a second
    // Moving while hardly turning marks a slide; a rolling block turns too fast to count.
    if (rigid && std::abs(rigid->angularVelocity) < kRollingTurn && Length(rigid->velocity) > kSlidingSpeed) {
        slideTime += Time::kPhysicsStep;
    }
}

void CubettoLegno::OnFrame() {
    // A sleeping body has not moved, so its follower can stay put. The offset is along the world's
    // axes, so the follower stays above a tilted block.
    if (trans && rigid && !rigid->IsSleeping()) {
        const Vec3 block = parent->Position();
        trans->SetPosition({block.x, block.y + distanza, block.z + 0.2f});
    }
    if (slideTime > sogliaSlide) {
        if (suonoSlide) GestoreSuoni::Instance()->Play(suonoSlide, 1, 0.2f, 0.3f, 1);
        // A slide that goes on must build up the whole threshold again before the next sound.
        slideTime = 0;
    }
}

void PallaGommosa::OnEnable() {
    // Marked as painted at the first enabling, so the ball keeps its colour when enabled again.
    if (std::exchange(painted, true) || colori.empty()) return;
    if (const auto renderer = object->GetInChildren<MeshRenderer>()) renderer->color = RandomItem(colori);
}

void PallaGommosa::OnContactEnter(const Contact3D& contact) {
    if (contact.Speed() <= sogliaRumore) return;
    PlayKnock(suoni, contact.Speed());
    Box::Vibrate(3);
}

void Pallina::OnContactEnter(const Contact2D& contact) {
    if (contact.Speed() > sogliaRumore) PlayKnock(suono, contact.Speed());
}

void CannaBamboo::OnContactEnter(const Contact2D& contact) {
    // Passes its own pitch spread, where the other knocks here use PlayKnock's default.
    if (contact.Speed() > sogliaRumore) PlayKnock(suono, contact.Speed(), randomPitch);
}

REGISTER_COMPONENT(CubettoLegno, rigid, parent, trans, noVibrazione, distanza, suonoCubetto, suonoSlide, slideTime,
                   sogliaSlide, sogliaRumore);
REGISTER_COMPONENT(PallaGommosa, suoni, sogliaRumore, colori);
REGISTER_COMPONENT(Pallina, sogliaRumore, suono);
REGISTER_COMPONENT(CannaBamboo, randomPitch, sogliaRumore, suono);

} // namespace dawdle
