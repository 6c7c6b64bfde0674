#pragma once

#include <string>

#include "engine/audio/sound_takes.h"
#include "shell/singleton.h"
#include "shell/tool.h"

namespace dawdle {

/// The launcher of the toy shelf, and what a running toy may ask of the box from either menu.
class Controller : public Singleton_Toy<Controller> {
public:
    static inline std::string gameName; ///< the button key of the shelf's running toy
    static inline Ref<Object> game;

    Ref<Object> menu;          ///< the shelf
    Ref<Object> homeBtn;       ///< lies over a toy when the shelf is the only menu
    Ref<Object> newUI_OPZIONI; ///< lies over it otherwise: home, "Sound" and "Vibrate"
    SoundTakes audio;          ///< the click, in a few takes
    bool vibrazione = false;   ///< the vibration switch, as last read

    static Ref<Controller> GetControl();
    /// The tween ends when the toy is left.
    static void AddTween(Tween tween);
    /// Starts the running toy over in four seconds.
    static void RestartCurGame();
    static bool RestartPending() { return bool(GetControl()->restartTween); }

    /// A tile was tapped; its name is the button key.
    void EnterGame(Ref<Object> btnObj);
    void Btn_Home();
    // These take the button, whose children "on" and "off" show its state.
    void Btn_Sound(Ref<Object> btnObj);
    void Btn_Vibrazione(Ref<Object> btnObj);
    void Vibra(int milli);
    void ReflashUI();

    void OnCreate() override;
    void OnStart() override;

private:
    void Launch();
    void Restart();
    void Click();

    Tween restartTween;
    TweenList curGameAllTweens;
};

/// The toy shelf's screen: its switches, its title and its ads.
class MainUI : public Component {
public:
    Ref<Object> homeBtn, newUI_OPZIONI;
    Ref<Object> soundBtn, vibrationBtn;
    Ref<Object> oldUI_title_cn_obj, oldUI_title_en_obj;
    Ref<Object> backBtn; ///< to the main menu, where there is one

    void OnEnable() override;
};

} // namespace dawdle
