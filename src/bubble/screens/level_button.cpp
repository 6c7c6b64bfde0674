/*
 * Draws one button of the level map from a level's saved record and handles the tap on it. SetData
 * keeps the package and level, then redraws each part, since the map hands the same button to
 * other levels as it scrolls. A tap passes that stored pair to the map's scene handler.
 */
#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "bubble/screens/level_scene.h"
#include "engine/core/registry.h"
#include "platform/runtime/sound_helper.h"
#include "platform/services/profile.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

constexpr std::array colors{"green", "yellow", "blue", "purple", "red", "orange"}; ///< by package
constexpr float kNumberSize = 64, kLongNumberSize = 60, kLockedShare = 0.9f;
constexpr Vec3 kOnBubble{-0.002f, -0.26f, -0.15f}, kOnBox{-0.002f, -0.36f, -0.15f};

} // namespace

void LevelHandler::SetData(PackagePtr shownPackage, LevelPtr shownLevel, int levelTotalCount) {
    package = std::move(shownPackage);
    level = std::move(shownLevel);
    DoDataExchange(levelTotalCount);
}

void LevelHandler::DoDataExchange(int levelTotalCount) {
    const Data::LevelRecord& record = level->record();
    const int number = level->levelNumber + 1;
    const bool showsBox = IsClearBoxLevel(level->levelNumber) && !record.isClear;
    const bool isNext = !record.locked && !record.isClear;

    object->name = fmt::format("level{}", number);
    levelnum->SetText(std::to_string(number));
    // Level 7 gets size 64, or 57.6 while locked; from 100 on it is 60, or 54 while locked.
    levelnum->size = (number < 100 ? kNumberSize : kLongNumberSize) * (record.locked ? kLockedShare : 1);
    levelnum->object->SetLocalPosition(showsBox ? kOnBox : kOnBubble);
    // The package index wraps round the six colours, so index 7 is yellow again. A locked button
    // keeps the sprite it had before.
    if (!record.locked) btnSprite->SetSpriteName(fmt::format("bbl_{}", colors[package->index % colors.size()]));
    for (int i = 0; i < std::ssize(star); ++i) star[i]->SetActive(i < record.starCount);
    box->SetActive(showsBox);
    lockObj->SetActive(!showsBox);
    unlockObj->SetActive(!showsBox && !record.locked);
    curEffect->SetActive(isNext);
    // Once the last level is cleared there is no next one, so the duckling stays there.
    me->SetActive(isNext || (number == levelTotalCount && record.isClear));
}

bool LevelHandler::IsClearBoxLevel(int levelNum) {
    return (levelNum + 1) % Common::REPEAT_REWARD_LEVEL == 0;
}

void LevelHandler::OnClick_Self() {
    QZSoundHelper::Play("common_button");
    if (Quillora::Profile::IsEnableCheat()) {
        Cheat(*package, *level);
    } else if (level->record().locked) {
        return;
    }
    Scene::FindSceneRoot(object)->Get<LevelSceneHandler>()->OnClickLevel(package, level);
}

void LevelHandler::Cheat(const Data::Package& package, const Data::Level& level) {
    // Relies on the packages and levels being in playing order: the return at the chosen level
    // ends both loops, so later ones stay untouched. Levels are compared by address, so the chosen
    // one must come from this same tree.
    for (const PackagePtr& passed : Root::Data()->packages) {
        passed->record().locked = false;
        if (passed->index < package.index) passed->record().isClear = true;
        passed->SaveContext();
        for (const LevelPtr& each : passed->levels) {
            Data::LevelRecord& record = each->record();
            record.locked = false;
            if (each.get() == &level) return each->SaveContext();
            record.isClear = true;
            record.starCount = 3;
            record.bestScore = each->boardCondition.starScore.at(2);
            each->SaveContext();
        }
    }
}

REGISTER_COMPONENT(LevelHandler, lockObj, unlockObj, box, curEffect, me, star, btnSprite, levelnum, OnClick_Self);

} // namespace dawdle
