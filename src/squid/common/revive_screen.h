#pragma once

#include <vector>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// Implemented by the root component of a party game that can go on after a loss.
class RevivableGame {
public:
    virtual ~RevivableGame() = default;
    virtual void FuHuo() = 0;
};

/// Stops the game's clock and offers, for five seconds, a video that brings the player back.
class squicGame_fuHuoUI : public Component {
public:
    static constexpr int kSeconds = 5;

    std::vector<Ref<Object>> cnObjs, enObjs;
    Ref<Image> jinDuQuanImg; ///< the ring that empties
    Ref<Object> nums;        ///< holds the digits "1" to "5"
    Ref<Object> videoIcon;   ///< on the revive button, beside its words; only where a video plays
    int remainTime = kSeconds;
    float remainTimeFloat = kSeconds;
    /// Each game stores itself in its own as it is created.
    Ref<RevivableGame> woodenManController, level_02_Controller, bridgeGame, kuPao_SumControl_1;

    /// The box's screen; empty where no box has started.
    static Ref<squicGame_fuHuoUI> Instance();

    void Btn_VedioFuHuo();
    void Btn_no();

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartCountdown();
    void CountDown();
    void ShowTime();
    void Revive();

    TweenList allTweens;
    float sinceTick = 0;
};

/// An older revive panel of red light, green light, which only counts.
class muTouRen_fuHuoUI : public Component {
public:
    int remainTime = squicGame_fuHuoUI::kSeconds;

    void OnEnable() override;

private:
    TweenList allTweens;
};

} // namespace dawdle
