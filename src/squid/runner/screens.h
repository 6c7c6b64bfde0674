#pragma once

#include "engine/game_kit.h"
#include "engine/ui/slider.h"

// The runner's screens, and the followers that its cameras and markers use.
namespace dawdle {

/// Switches the runner's four screens.
class UIManage : public Component {
public:
    Ref<Object> StartUI, GameUI, GameTip, FightUI;

    static Ref<UIManage> Instance() { return instance; }

    void ShowStartUI(bool isShow) { StartUI->SetActive(isShow); }
    void ShowGameUI(bool isShow) { GameUI->SetActive(isShow); }
    void ShowGameTip(bool isShow) { GameTip->SetActive(isShow); }
    void ShowFightUI(bool isShow) { FightUI->SetActive(isShow); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<UIManage> instance;
};

/// Asks for a touch and offers the start button.
class StartUI : public Component {
public:
    Ref<Object> touchText;
    bool IsFrist = true;

    void Btn_StartGame();
};

/// A hand shows how to steer until the first press, which starts the run.
class GameTip : public Component {
public:
    Ref<Object> hand;

    void stopHandMoveAni();
    void startHandMoveAni();

    void OnFrame() override;
};

/// The health bar of the run, its target line, and the change of each item.
class GameUI : public Component {
public:
    static constexpr float barWidth = 778;
    static constexpr float kBarHeight = 80;
    static constexpr float kLineOffset = 390;
    static constexpr int kTextFrames = 50;

    Ref<UiRect> hpBar;
    Ref<Image> hpBarImage;
    Ref<UiRect> line;
    Ref<Text> addHpText, minuHpText;
    Ref<Text> hpText, lineText; ///< the health and the line's, in figures beside the bar
    bool isDelay1 = false, isDelay2 = false;
    int delayTime1 = 0, delayTime2 = 0;

    static Ref<GameUI> Instance() { return instance; }

    void setHpBar(int hpValue, int targetHpValue);
    void setTargetLine(int hpValue);
    void showAddHpText(int value);
    void showMinuHpText(int value);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static inline Ref<GameUI> instance;
};

/// The fight's two health bars.
class FightUI : public Component {
public:
    Ref<Slider> playerHpBar, bossHpBar;
    int playerHp = 0, bossHp = 0;

    static Ref<FightUI> Instance() { return instance; }

    void setPlayerHp(int value);
    void setBossHp(int value);
    int getPlayerHp() const { return playerHp; }
    int getBossHp() const { return bossHp; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Ref<FightUI> instance;
};

/// Keeps its offset from the target, but the target's sideways place.
class GameraFollow : public Component {
public:
    Ref<Object> curPlayer;
    Vec3 offset{0};

    void OnStart() override;
    void OnLateFrame() override;
};

/// Keeps its offset from the target, but the target's depth.
class GameraFollow1 : public Component {
public:
    Ref<Object> curPlayer;
    Vec3 offset{0};

    void OnStart() override;
    void OnLateFrame() override;
};

/// Keeps a screen element over a model.
class UIFllowerModel : public Component {
public:
    Ref<Object> m_TargeModel;

    void OnLateFrame() override;
};

} // namespace dawdle
