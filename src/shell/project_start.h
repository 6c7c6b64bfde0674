#pragma once

#include <functional>

#include "shell/bundle_manager.h"
#include "shell/game_manager.h"

namespace dawdle {

class Button;

/// The first code of the boot scene: picks the language and brings the game root to life.
class ProjectStart : public Component {
public:
    static inline Ref<ProjectStart> Instance;
    // On the web the start waits for both of these.
    static inline bool hasHandleLoadAd = false;
    static inline bool hasLoadFinishStartAssest = false;

    Ref<Object> projectLoadingUI;
    Ref<AssestBundleManager> assestBundleManager;
    Ref<Object> loadPageAd; ///< the template of the placeholder shown while the web build loads
    Ref<Object> game_scene_root;
    Ref<MyGameManager> myGameManager;
    FontWeight systemArialFont = FontWeight::Bold;

    /// Calls back once, when the ad has closed or could not be had.
    void showLoadPageWechatInterstitialAd(std::string_view id, std::function<void()> closeAdOrLoadFailAction);

    void OnStart() override;
    void OnFrame() override;

private:
    void StartFromBundles();
    void FinishFromBundle();
    void Activate(Ref<Object> root);
};

/// The button that leaves a loading scene for the box.
class Loading_Main : public Component {
public:
    Ref<Button> btn;

    void OnCreate() override;
    void OnStart() override;
};

} // namespace dawdle
