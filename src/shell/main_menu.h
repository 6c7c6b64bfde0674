#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "shell/tool.h"

namespace dawdle {

class MenuGrid;
class UiRect;

/// The main menu, and the launcher of its games. `MenuGrid` lays its tiles out and `mainUI_huaTiao` is its handle.
class newUI_mainUI : public Component {
public:
    static inline Ref<Object> game; ///< the running one

    Ref<Object> gameUIObj; ///< the overlay
    Ref<MenuGrid> grid;
    Ref<Object> setImgs; ///< the panel that the gear opens
    Ref<Object> setImg;  ///< the gear
    Ref<Object> btnSound, btnZhenDong;
    // Spelt so (the grid's tile is jingQingQiDai) since templates and scripts name these fields.
    Ref<Object> jingQinQiDai_CN, jingQinQiDai_EN; ///< the words of the coming-soon tile
    Ref<Object> title_TarnQuvel_CN, title_TarnQuvel_EN, title_MirsoVenda_CN;
    Ref<Object> tipAniObj; ///< the hint for a first visit
    Ref<UiRect> adBaner;   ///< the room kept for the banner
    Ref<SoundSource> mainAudio;

    std::string lastGameTemplateName;
    std::string curSquicGameName; ///< of the last party game: see `PartyGameInfo`
    int curSquicGameDiff = 0;

    /// A tile was tapped; its name is the button key.
    void EnterGame(Ref<Object> btnObj);
    void loadAndEnterGame(std::string templateName);
    /// Launches a copy of a template that no tile opens, as the running game.
    void Enter(Ref<Object> original, const std::string& templateName);
    /// Launches the last game again.
    void ContinueYouYuGame() { loadAndEnterGame(lastGameTemplateName); }
    void onSmallGameWinCB(int t_rewardgoldcount);
    /// Offers a revival where the game has one.
    void onSmallGameLoseCB(int t_rewardgoldcount);
    /// The party game is lost for good.
    void ToGameFailCB();

    void Btn_Set();
    void Btn_Sound();
    void Btn_Vibrazione();
    void ReflashUI();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void FinishStart();
    void ShowTitle();
    void ShowSwitches(bool shown);
    void PlaceAds();
    void LaunchTestGame();
    void EnterFromBundle(const std::string& templateName);
    void ShowResult(int level, bool won);

    bool setImgIsTuring = false;
    bool isFirstTestFastEnterSquicGame = true;
    TweenList allTweens;
};

} // namespace dawdle
