/*
 * Turns each accepted tap into a mallet swing, a floating wish and, when the swing ends, a counted
 * ring. QiaoMuYu starts the swing and the wish together; Ring follows 0.1 seconds later, updates
 * the count, plays the sound and raises onRing. The swinging flag spans that time and both ends of
 * it must be kept in step.
 */
#include "engine/game_kit.h"
#include "engine/ui/canvas.h"
#include "shell/box.h"

namespace dawdle {

/// A singing bowl that counts its strikes and sends up a good wish with each.
class enterGame_qiaoBo : public Component {
public:
    SoundTakes qiaoBoSound;                            ///< one strike of the bowl, in a few takes
    std::vector<Ref<Object>> showTips_cn, showTips_en; ///< pools of wishes, each with the pictures Image_1 to Image_4
    Ref<Object> qiaoBang;                              ///< the mallet
    Ref<Text> countTex;
    Event<> onRing; ///< for the template's ripples
    int count = 0;

    void OnEnable() override { countTex->SetText(std::to_string(count)); }
    void OnFrame() override { MyTool::QuickPauseGameTest(); }
    void OnDisable() override {
        alltweens.KillAll();
        // Killing the tweens drops the callback that leads to Ring, so the flag is cleared here;
        // left set, it would block every later strike.
        swinging = false;
    }

    /// One strike.
    void QiaoMuYu() {
        // Taps during a swing are ignored, neither queued nor counted.
        if (std::exchange(swinging, true)) return;
        Box::Vibrate(20);
        Tween::Sequence(alltweens)
            .Append(Tween::LocalRotateZ(qiaoBang, kStruckAngle, kSwingSeconds))
            .Append(Tween::LocalRotateZ(qiaoBang, kRestAngle, kSwingSeconds))
            .AppendCallback([this] { Ring(); });
        FloatTip();
    }

private:
    static constexpr float kStruckAngle = 5, kRestAngle = -20, kSwingSeconds = 0.05f;
    static constexpr float kTipStartY = -82, kTipEndY = 200, kTipSeconds = 1, kShrinkDelay = 0.3f;

    void Ring() {
        swinging = false;
        countTex->SetText(std::to_string(++count));
        GestoreSuoni::Instance()->Play(qiaoBoSound);
        onRing();
    }

    void FloatTip() {
        const auto& pool = Box::IsChinese() ? showTips_cn : showTips_en;
        const auto idle = std::ranges::find_if(pool, [](const auto& tip) { return !tip->ActiveSelf(); });
        // With all wishes in the air none is shown, but the strike still rings and counts.
        if (idle == pool.end()) return;
        const Ref<Object> tip = *idle;
        const std::string picture = "Image_" + std::to_string(RandomInt(1, 5));
        const auto look = tip->Find(picture)->Get<CanvasGroup>();
        // The previous flight of this picture faded it to 0.
        look->alpha = 1;
        tip->SetLocalPosition({0, kTipStartY, 0});
        tip->SetLocalScale(Vec3(2));
        MyTool::ShowObjTargetChildObj(tip, picture);
        alltweens.Add(Tween::LocalMoveY(tip, kTipEndY, kTipSeconds));
        alltweens.Add(Tween::Fade(look, 0, kTipSeconds).Easing(Ease::InQuad));
        // Starts at 0.3 and lasts 0.7 seconds, so the shrinking ends together with the rise and
        // the fade at 1 second.
        alltweens.Add(Tween::Scale(tip, 0.5f, kTipSeconds - kShrinkDelay).After(kShrinkDelay));
        // The wish returns to the pool after 1.3 seconds, when its tweens are over.
        Delay(alltweens, kTipSeconds + kShrinkDelay, [tip] { tip->SetActive(false); });
    }

    bool swinging = false;
    TweenList alltweens;
};

REGISTER_COMPONENT(enterGame_qiaoBo, qiaoBoSound, showTips_cn, showTips_en, qiaoBang, countTex, onRing, count,
                   QiaoMuYu);

} // namespace dawdle
