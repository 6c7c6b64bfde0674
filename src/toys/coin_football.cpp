/*
 * Keeps the goal and the camera in step with the coins, working from their positions afresh each
 * late frame. OnLateFrame stretches the trigger and line between the two entries of `moneteGoal`,
 * then sizes and centres the camera. When a coin enters something tagged `kGoalTag`, TriggerMonete
 * passes its `indice` to TagliaTraguardo, which may swap the near post, and the goal moves at the
 * next late frame.
 */
#include "toys/coin_football.h"

namespace dawdle {
namespace {

constexpr float kCameraDepth = -10;
constexpr float kNearestView = 5, kWidestView = 15;
constexpr float kLineLift = 1;     ///< the line and its trigger lie this far behind the coins
constexpr float kTilesPerUnit = 2; ///< dashes of the goal line

} // namespace

void CameraMonete::OnCreate() {
    moneteGoal = {monete[1], monete[2]};
}

void CameraMonete::TagliaTraguardo(int index) {
    if (index < 0 || index >= static_cast<int>(monete.size())) return;
    // From posts {1, 2}, coin 0 crossing gives {0, 2}, so coin 1 becomes the one between turns.
    // Coin 2 is refused, as it would then be both posts.
    if (monete[index] != moneteGoal[1]) moneteGoal[0] = monete[index];
}

// Takes the middle of the extremes, not the mean: coins at x 0, 1 and 10 give 5. Without coins it
// stays at the origin, at the camera's depth.
Vec3 CameraMonete::FindCentroid() const {
    Vec3 low{0}, high{0};
    bool first = true;
    for (const Ref<Object>& coin : monete) {
        if (!coin) continue;
        const Vec3 at = coin->Position();
        low = first ? at : glm::min(low, at);
        high = first ? at : glm::max(high, at);
        first = false;
    }
    Vec3 middle = (low + high) * 0.5f;
    middle.z = kCameraDepth;
    return middle;
}

void CameraMonete::OnLateFrame() {
    if (moneteGoal[0] && moneteGoal[1]) {
        const Vec3 near = moneteGoal[0]->Position() + Vec3(0, 0, kLineLift);
        const Vec3 far = moneteGoal[1]->Position() + Vec3(0, 0, kLineLift);
        const float span = Length(far - near);
        if (trigger) {
            trigger->SetPosition(near);
            // Coinciding posts give no direction to look along, so the last rotation stays.
            if (span > 0) trigger->SetRotation(LookRotation(far - near, kLeft));
            trigger->SetLocalScale({1, 1, span});
        }
        if (linea) {
            linea->points = {near, far};
            linea->tileLength = 1 / kTilesPerUnit;
        }
    }
    // Rebuilt from zero, or the view could widen but never narrow again.
    distanza = 0;
    for (std::size_t a = 0; a < monete.size(); ++a)
        for (std::size_t b = a + 1; b < monete.size(); ++b)
            if (monete[a] && monete[b])
                distanza = std::max(distanza, Length(monete[a]->Position() - monete[b]->Position()));
    // A spread of 3 gives 5, 9 stays 9 and 20 gives 15.
    if (myCam) myCam->orthographicSize = std::clamp(distanza, kNearestView, kWidestView);
    if (cam) cam->SetPosition(FindCentroid());
}

void TriggerMonete::OnTriggerEnter(const Contact2D& contact) {
    if (scriptMonete && contact.other && contact.other->tag == CameraMonete::kGoalTag)
        scriptMonete->TagliaTraguardo(indice);
}

REGISTER_COMPONENT(CameraMonete, monete, cam, myCam, linea, trigger, moneteGoal, distanza, TagliaTraguardo);
REGISTER_COMPONENT(TriggerMonete, indice, scriptMonete);

} // namespace dawdle
