/*
 * Loads the engine scene once consent is settled, and holds back its activation until the bar has
 * run full. A coroutine drives both the load and the bar, frame by frame. If consent is declined,
 * the box's main scene is loaded instead.
 */
#include "bubble/screens/director.h"
#include "engine/content/scenes.h"
#include "engine/core/language.h"
#include "engine/render/text.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/consent/consent.h"
#include "shell/box.h"
#include "ui/widgets/sprite_extensions.h"

namespace dawdle {

/// The shooter's door: asks for consent, then loads the game behind a progress bar.
class LoadingHandler : public Component {
public:
    Ref<Kit2dProgress> progress;
    Ref<Text> loadingText;

    void OnCreate() override { TELVOLight::logEvent("LoadCompleteTime", {fmt::to_string(Time::RealNow()), "IN"}); }

    void OnStart() override {
        QZConsent::BeginOrLeave(
            [self = Ref(this)] {
                Log::Info("跳转启动");
                // The answer may come after this component is gone, so the Ref is tested first.
                if (self) self->StartRoutine(self->CoMoveProgress());
            },
            [] { Scenes::Load(Box::curMainSceneName()); });
    }

    // A load that is held back for good would keep every later one waiting.
    void OnDestroy() override {
        if (asyncOp) asyncOp.AllowActivation(true);
    }

private:
    static std::string LoadingText(int i) {
        return i <= 0 ? InLanguage("Loading", "加载中") : InLanguage("Loading...", "加载中...");
    }

    void SetProgress(float progressValue) {
        progress->Percent = progressValue;
        loadingText->SetText(LoadingText(static_cast<int>(progressValue) / 10));
    }

    Routine CoMoveProgress() {
        constexpr float kReady = 0.9f;
        asyncOp = Scenes::Load(Director::kEngineScene);
        asyncOp.AllowActivation(false);
        for (float timer = 0; !asyncOp.Done();) {
            co_await NextFrame();
            timer += Time::Delta();
            const bool ready = asyncOp.Progress() >= kReady;
            // The bar shows load times elapsed second: progress 0.45 after half a second gives
            // 22.5. From 0.9 on, the load counts as whole.
            SetProgress((ready ? 1 : asyncOp.Progress()) * Clamp01(timer) * 100);
            if (timer < 1) continue;
            if (ready) {
                asyncOp.AllowActivation(true);
            } else {
                // Not ready after a full second: the bar sweeps again from zero, so activation
                // only follows a completed sweep.
                timer = 0;
            }
        }
    }

    SceneLoad asyncOp;
};

REGISTER_COMPONENT(LoadingHandler, progress, loadingText);

} // namespace dawdle
