/*
 * Drives the score bar with its stars, the mission counter and the item buttons of the play
 * screen. BubbleProgress and Mission are set up by their Init, which also ends the animations of
 * the previous round before it resets what they move. After that, SetProgress lights stars as the
 * score passes thresholds, and SetMission sends an icon flying that is counted when it lands. Item
 * keeps no state of its own here and just shows or hides its parts.
 */
#include "bubble/screens/hud_displays.h"

#include "bubble/board/bubble_sprites.h"
#include "bubble/board/coordinate.h"
#include "engine/core/random.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/sound_helper.h"
#include "ui/scene/widget.h"

namespace dawdle {

void BubbleProgress::Init(const std::vector<int>& _scores) {
    // An empty list changes nothing. It must not be stored, because ShareOfBar and the star
    // placement below read the last score.
    if (_scores.empty()) return;
    // Finished before the reset below, so that no old flight goes on moving the star effects
    // afterwards.
    for (const Tween& flight : std::exchange(flights, {})) flight.Complete();
    scores = _scores;
    scoreProgress->Percent = 0;
    star = 0;
    bCheck = false;
    const float width = scoreProgress->WorldBounds().size.x;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->SetSpriteName("obj_star_empty");
        // Places a star at its threshold, measured from the middle of the bar: with 2000, 4000 and
        // 6000 the shares are 1/3, 2/3 and 1, so x is -1/6, 1/6 and 1/2 of the width. Stars beyond
        // the list share the last score.
        stars[i]->object->SetLocalX(width * (ShareOfBar(scores[std::min(i, scores.size() - 1)]) - 0.5f));
        starEffectRoots[i]->SetLocalPosition({0, -8, -3});
        starEffects[i]->object->SetActive(false);
        starParticle[i]->Stop();
    }
}

// A level that is new in the editor has no thresholds yet.
float BubbleProgress::ShareOfBar(int score) const {
    // The last threshold is the full bar: 3000 of 6000 gives 0.5. The test avoids a division by 0.
    return scores.back() > 0 ? static_cast<float>(score) / scores.back() : 0;
}

void BubbleProgress::SetProgress(ScoreInfo& scoreInfo) {
    scoreProgress->Percent = ShareOfBar(scoreInfo.score) * 100;
    for (int i = 0; i < std::min(std::ssize(stars), std::ssize(scores)); ++i) {
        if (scoreInfo.score < scores[i]) continue;
        // The effect's active flag doubles as the mark of a lit star, which Init clears. A score
        // that jumps from 0 to 4500 past 2000 and 4000 lights two stars in one call and leaves
        // `star` at 2.
        if (!starEffects[i]->object->ActiveSelf()) LightStar(i);
        scoreInfo.star = star = i + 1;
        // bCheck is exchanged last, so it is set only when there is a callback to run; after that
        // the callback stays silent until the next Init.
        if (star == std::ssize(stars) && OnThreeStar && !std::exchange(bCheck, true)) OnThreeStar();
    }
}

void BubbleProgress::LightStar(int i) {
    constexpr float kHalf = 0.5f;
    QZSoundHelper::Play(fmt::format("play_star{}", i + 1));
    const Ref<Object> big = starEffects[i]->object;
    big->SetActive(true);
    big->SetLocalScale(kZero);
    starEffects[i]->color = {1, 1, 1, 0};
    const std::vector<Vec3> path{big->Position() + Vec3(1, -0.5f, 0), stars[i]->object->Position() + kBack};
    // In the first half second the effect grows to double size and fades in; in the second its
    // root flies to the star while the effect shrinks and spins. The tween is kept in `flights`
    // for Init to complete.
    flights.push_back(Tween::Sequence(this)
                          .Append(Tween::Scale(big, 2, kHalf).Easing(Ease::OutBounce))
                          .Join(Tween::Fade(starEffects[i], 1, kHalf))
                          .Append(Tween::Path(starEffectRoots[i], path, kHalf, PathKind::Smooth))
                          .Join(Tween::Scale(big, 1, kHalf))
                          .Join(Tween::Spin(big, kForward, -360, kHalf).Easing(Ease::Linear))
                          .OnComplete(this, [this, i] {
                              QZSoundHelper::Play("play_progress");
                              starParticle[i]->Play();
                          }));
}

void Mission::Init(LevelPtr _level, int remainCount) {
    // Stops icons in mid-flight first, so that they cannot land later and add to the new count.
    // Icons that have landed are already destroyed but still listed, hence the null test below.
    StopAllRoutines();
    for (const auto& icon : std::exchange(missionIcons, {})) {
        if (icon) Destroy(icon->object);
    }
    count = 0;
    if (_level->isSpinner || _level->rubberDuckCount > 0) {
        object->SetActive(true);
        missionSprite->image = BubbleSprites::Get(_level->isSpinner ? "icon_mission_momduck" : "icon_mission_duck");
        targetCount = _level->isSpinner ? 1 : _level->rubberDuckCount;
        ShowCount();
    } else {
        missionSprite->image = BubbleSprites::Get("icon_mission_bbl");
        targetCount = remainCount;
        SetAllBurstMission(remainCount);
    }
    checkIcon->SetActive(false);
    missionText->object->SetActive(true);
}

// Returns at once; the callback runs when the icon lands. It is not called if the bubble is gone
// after its effect time or if Init stops the flight.
void Mission::SetMission(Ref<BubbleHandler> bubble, std::function<void()> callback) {
    StartRoutine(CoFly(bubble, std::move(callback)));
}

Routine Mission::CoFly(Ref<BubbleHandler> bubble, std::function<void()> callback) {
    co_await Seconds(bubble->effectTime);
    // The bubble may be destroyed during the wait. What the flight needs from it is read before
    // the next co_await, so it may vanish after that.
    if (!bubble) co_return;
    const bool isDuckling = bubble->bubbleInfo.t != BubbleType::Spinner;
    const auto icon = missionIcons.emplace_back(Widget::Create<MissionIconHandler>());
    const Ref<Object> flyer = icon->object;
    flyer->name = "missionIcon";
    flyer->SetParent(object);
    const Vec3 goal = missionSprite->object->Position() + 10.f * kBack;
    // It flies in front of the top bar all the way.
    const Vec3 start(Vec2(bubble->object->Position()), goal.z);
    flyer->SetPosition(start);
    flyer->SetLocalScale(Vec3(Coordinate::sizeX * (isDuckling ? 0.5f : 1.5f)));
    if (isDuckling) QZSoundHelper::Play("mission_rubberduck");
    using BubbleSprites::bubbleRubberDuckName;
    icon->sprite->image = BubbleSprites::Get(
        isDuckling ? BubbleSprites::Pick(bubbleRubberDuckName, bubble->bubbleInfo.c) : "img_momduck");

    const Vec3 dip = start + Vec3(RandomFloat(-2, 2), -2, 0);
    const float seconds = RandomFloat(0.9f, 1.1f);
    // Growing and shrinking take half of `seconds` each, so the icon reaches its final scale as
    // the path ends. The random dip and duration spread out icons that start together.
    Tween::Scale(flyer, Coordinate::sizeX * (isDuckling ? 2 : 2.5f), seconds / 2);
    Tween::Scale(flyer, 1, seconds / 2).After(seconds / 2);
    co_await Tween::Path(flyer, {dip, goal}, seconds, PathKind::Smooth).Easing(Ease::InOutSine);

    QZSoundHelper::Play("mission_comp");
    starParticle->Play();
    if (Debugger::Assert(flyer, "SetMission missionIcon == null")) Destroy(flyer);
    ++count;
    ShowCount();
    // The count rises on landing, so the mission shows as cleared when the last icon arrives, not
    // when its bubble pops.
    if (count >= targetCount) MissionClear();
    if (callback) callback();
}

void Mission::ShowCount() const {
    missionText->SetText(fmt::format("{}/{}", count, targetCount));
}

void Mission::SetAllBurstMission(int remainNormalBubble) {
    missionText->SetText(std::to_string(remainNormalBubble));
}

void Mission::MissionClear() {
    checkIcon->SetActive(true);
    missionText->object->SetActive(false);
}

std::string Mission::RemainMissionInfo() const {
    // The target comes first, the reverse of ShowCount: one of three gives "3_1" here and "1/3"
    // there.
    return fmt::format("{}_{}", targetCount, count);
}

void Item::SetItemActive(bool isUnlock, bool isUnlimit, int count) const {
    // The count matters only for an unlocked item with a limit: at 0 or less the plus shows, at 3
    // the number does. Locked and unlimited items show neither.
    const bool isCounted = isUnlock && !isUnlimit;
    itemLock->SetActive(!isUnlock);
    item->object->SetActive(isUnlock);
    itemBg->object->SetActive(isUnlock);
    itemUnlimit->object->SetActive(isUnlock && isUnlimit);
    itemPlus->object->SetActive(isCounted && count <= 0);
    itemCountBg->SetActive(isCounted && count > 0);
    itemCount->SetText(std::to_string(count));
}

// Leaves itemUnlimit and the visibility of the item and its background as SetItemActive last set
// them.
void Item::SetBooster() const {
    item->color = itemBg->color = kWhite;
    for (const auto& part : {itemLock, itemPlus->object, itemCountBg}) part->SetActive(false);
}

REGISTER_COMPONENT(BubbleProgress, scoreProgress, stars, starEffects, starEffectRoots, starParticle, GetStar);
REGISTER_COMPONENT(MissionIconHandler, sprite);
REGISTER_COMPONENT(Mission, missionSprite, missionText, checkIcon, starParticle, targetCount, RemainMissionInfo);
REGISTER_COMPONENT(Item, item, itemBg, itemPlus, itemUnlimit, itemCount, itemLock, itemCountBg);
REGISTER_COMPONENT(AnimateRemain);

} // namespace dawdle
