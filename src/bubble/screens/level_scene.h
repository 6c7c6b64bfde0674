#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "bubble/screens/screen_params.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_scroll_area.h"
#include "platform/runtime/pool.h"
#include "ui/scene/handlers.h"

namespace dawdle {

/// One button of the level map.
class LevelHandler : public QZRecycler {
public:
    Ref<Object> lockObj, unlockObj, box;
    Ref<Object> curEffect, me; ///< the ripple and the duckling on the level to play next
    std::vector<Ref<Object>> star;
    Ref<Sprite> btnSprite;
    Ref<Text> levelnum;

    void SetData(PackagePtr shownPackage, LevelPtr shownLevel, int levelTotalCount);
    void OnClick_Self();
    /// `levelNum` counts from 0.
    static bool IsClearBoxLevel(int levelNum);

private:
    void DoDataExchange(int levelTotalCount);
    /// Opens that level, and clears all before it with three stars.
    static void Cheat(const Data::Package& package, const Data::Level& level);

    PackagePtr package;
    LevelPtr level;
};

/// The level map: a long winding path, along which a window of buttons follows the view.
class LevelSceneHandler : public Component, public IGameScene {
public:
    Ref<SpriteScrollArea> scroll;
    Ref<Object> levelCurtain, comingsoon;
    std::vector<Ref<Object>> objLevels;  ///< the buttons
    std::vector<Ref<Object>> levelLines; ///< a cycle of the path each
    Ref<Sprite> bg1, bg2;                ///< the backdrop that is going, and the one on show

    /// The handler of the current scene; empty when that is not the map.
    static Ref<LevelSceneHandler> Current();

    void OnScroll();
    void OnClickLevel(PackagePtr package, LevelPtr level);
    void ReadyPopup(LevelPtr level);
    /// After the data set has changed.
    void Refresh();
    void ShowDailyPopup(std::function<void()> callback);
    void ShowDailyChallengePopup();
    static bool IsDailyPopupTime();
    static void SetCurrentPackage();
    static void SetCurrentLevel();

    void OnCreate() override;
    void DoDataExchange() override {}
    void OnEnterScene(const std::any& param) override;
    void OnLeaveScene() override;
    void OnLateFrame() override;

private:
    void SetLevels();
    /// Puts the level in the middle of the view and redraws the buttons.
    void ShowLevel(int index);
    void UpdateLevel(int viewLevel, bool isRefresh);
    void ChangeBG(int viewLevel);
    void OfferDailyPopups();

    std::vector<LevelPtr> levels;
    std::map<int, Ref<LevelHandler>> levelItems; ///< by level index; unused ones have negative keys
    float prevScrollValue = 0;
    int prevPackIndex = -1; ///< of the backdrop
    bool isEnter = true;    ///< the scrolling is not the player's
    /// Where the map was when its buttons were last held below the shelf, and the frames since.
    std::optional<float> shelfCheckedAt;
    int sinceShelfCheck = 0;
};

} // namespace dawdle
