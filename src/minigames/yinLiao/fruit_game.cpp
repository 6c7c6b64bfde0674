/*
 * Launches waves of fruit on the physics clock, clears each away shortly before the next is due,
 * and keeps the swipe angle that the fruit's blade image is turned to. That angle comes from
 * finished swipes here and from cuts in the fruit itself.
 */
#include "minigames/yinLiao/fruit_game.h"

#include "engine/game_kit.h"
#include "engine/physics2d/body2d.h"
#include "minigames/yinLiao/fruit.h"
#include "shell/box.h"

namespace dawdle {
namespace {

constexpr int kLargestWave = 9;
constexpr float kLaunchImpulse = 10; ///< given twice: once straight up, once leaning
constexpr float kLaunchLean = 2;     ///< degrees to either side
constexpr float kClearedBeforeWave = 0.1f;

} // namespace

void enterGame_qieShuiGuo::OnPhysicsStep() {
    timer += Time::Delta();
    if (timer < nextWaveTime) return;
    timer = 0;
    LaunchWave();
}

void enterGame_qieShuiGuo::LaunchWave() {
    // Too few points skip the wave and leave its size unchanged, so the next attempt asks for as
    // many again.
    if (std::ssize(birthPoints) < curWavaNum) return Log::Error("Insufficient birth points for the assigned fruits!");
    std::vector<Ref<Object>> markers(birthPoints.begin(), birthPoints.begin() + curWavaNum);
    Shuffle(markers);
    for (const auto& marker : markers) Launch(RandomItem(pefabs), marker->Position());
    // Sizes run from 1 to 9 and start over: 9 % 9 + 1 = 1.
    curWavaNum = curWavaNum % kLargestWave + 1;
}

void enterGame_qieShuiGuo::Launch(Ref<Object> fruitTemplate, Vec3 from) {
    const Ref<Object> fruit = Instantiate(fruitTemplate, from, {}, GameSpece);
    fruit->Get<CutSprite>()->enterGame_qieShuiGuo_1 = this;
    const Vec2 straightUp{0, kLaunchImpulse};
    const float lean = RandomFloat(-kLaunchLean, kLaunchLean);
    // The two equal pushes add up to about 20, tilted by half the lean, so at most one degree.
    fruit->Find("cutObj")->Get<Body2D>()->AddForce(straightUp + Rotated(straightUp, lean), ForceKind::Impulse);
    Delay(allTweens, nextWaveTime - kClearedBeforeWave, [fruit] { Destroy(fruit); });
}

void enterGame_qieShuiGuo::OnFrame() {
    const Vec2 swipe = Input::PointerPosition() - Input::PointerPressedAt();
    if (!Input::PointerReleased() || swipe == Vec2(0)) return;
    MyAudios::Instance()->PlaySound(huaDongClip.Next());
    NoteSwipe(swipe);
}

void enterGame_qieShuiGuo::NoteSwipe(Vec2 direction) {
    // A swipe and its reverse lie on one line, so downward ones are flipped: (-1, -1) becomes (1,
    // 1), 45 degrees.
    angle = Angle(direction.y < 0 ? -direction : direction, Vec2(1, 0));
}

REGISTER_COMPONENT(enterGame_qieShuiGuo, pefabs, birthPoints, nextWaveTime, GameSpece, huaDongClip, curWavaNum, angle);

} // namespace dawdle
