// The parts of the play screen that only the controller or the content drives.
#include "bubble/play/hud.h"
#include "engine/core/language.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite.h"
#include "engine/tween/tween.h"
#include "platform/runtime/sound_helper.h"

namespace dawdle {

/// A booster's gauge: a level that rises step by step behind its button.
class ComboProgress : public ComboProgressBase {
public:
    Ref<Object> gaugeFull, gaugeLine, arrow;
    Ref<Sprite> liquid;  ///< fills the gauge up to the line
    Ref<Text> comboText; ///< may be left out
    bool isFullGauge = false;

    // The tweens are killed before the line is placed, or a running move would carry it off again.
    // Clearing isFullGauge lets SetGauge work once more.
    void InitGauge() override {
        Tween::KillOf(gaugeLine);
        comboRise.Kill();
        if (comboText) comboText->object->SetActive(false);
        gaugeFull->SetActive(false);
        gaugeLine->SetLocalPosition(LineAt(0));
        isFullGauge = false;
        SetArrow(false);
    }

    void SetGauge(int comboCount, int popCombo) override {
        // A full gauge ignores further pops until InitGauge, so the max sound plays once per
        // filling.
        if (popCombo == 0 || isFullGauge) return;
        isFullGauge = popCombo >= comboCount;
        QZSoundHelper::Play(isFullGauge ? "16_charging Booster max" : "54_common fill");
        gaugeFull->SetActive(isFullGauge);
        Tween::KillOf(gaugeLine);
        // 3 pops of 5 give a share of 0.6 and a line at y = (0.6 - 0.5) * 1.6 = 0.16. The cast
        // avoids a whole-number division, and min holds surplus pops at the top.
        Tween::LocalMove(gaugeLine, LineAt(std::min(1.f, static_cast<float>(popCombo) / comboCount)), 0.3f);
        if (popCombo > 1 && comboText) ShowCombo(popCombo);
    }

    void SetArrow(bool isActive) override { arrow->SetActive(isActive); }

    void OnLateFrame() override {
        // Turns the line's height back into a share: at y = 0.16 it is (0.16 + 0.8) / 1.6 = 0.6.
        // The liquid so follows the moving line and needs no tween of its own.
        liquid->object->SetLocalScale({1, (gaugeLine->LocalPosition().y - LineAt(0).y) / kHeight, 1});
    }

private:
    static constexpr float kHeight = 1.6f;

    static Vec3 LineAt(float share) { return {0, (share - 0.5f) * kHeight, -1.5f}; }

    void ShowCombo(int popCombo) {
        const Ref<Object> label = comboText->object;
        // Ends the previous showing first; its closing callback would otherwise hide the label
        // that is shown anew here.
        comboRise.Kill();
        comboText->SetText(InLanguage("Combo\n x{}", "连击\n x{}", popCombo));
        label->SetLocalPosition({0, 0, 3});
        label->SetActive(true);
        // The label rises for 0.5 seconds, rests until second 1, sinks for 0.5 and is then hidden.
        comboRise = Tween::Sequence(this)
                        .Append(Tween::LocalMoveY(label, 2.2f, 0.5f))
                        .Insert(1, Tween::LocalMoveY(label, 0, 0.5f))
                        .AppendCallback([label] { label->SetActive(false); });
    }

    Tween comboRise;
};

/// The two arrows round the queue, which turn all the time and light up while the player is idle.
class ChangeShine : public ChangeShineBase {
public:
    Ref<Sprite> arrow1, arrow2;

    void StartAnimation() override {
        time = 0;
        isAnimation = false;
    }

    void StopAnimation() override {
        // Set to true to hold OnFrame off: no new shine starts until StartAnimation clears it.
        isAnimation = true;
        Restart(0).OnComplete(this, [this] { time = 0; });
    }

    void OnEnable() override {
        fade.Kill();
        arrow1->color.a = arrow2->color.a = 0;
        StartRoutine(CoAnimateShine());
    }

    void OnFrame() override {
        // The test stops at isAnimation, so time adds up only between shines. Once it passes 1
        // second a shine starts: 1 second to fade in, lit until second 4, dark at 5, when
        // StartAnimation begins the wait again.
        if (isAnimation || (time += Time::Delta()) <= 1) return;
        isAnimation = true;
        constexpr float kFadeOutAt = 4;
        Restart(1).Insert(kFadeOutAt, FadeTo(0)).OnComplete(this, [this] { StartAnimation(); });
    }

private:
    Tween FadeTo(float alpha) {
        // Both arrows are written together, so reading the alpha of arrow1 speaks for the pair.
        const auto set = [this](float value) { arrow1->color.a = arrow2->color.a = value; };
        return Tween::To(this, [this] { return arrow1->color.a; }, set, alpha, 1).Easing(Ease::Linear);
    }

    Tween Restart(float alpha) {
        // Two fades at once would fight over the same alpha. `fade` holds on to the new one so
        // that the next Restart or OnEnable can kill it.
        fade.Kill();
        return fade = Tween::Sequence(this).Append(FadeTo(alpha));
    }

    // Linear easing keeps the speed even where one half turn joins the next.
    Routine CoAnimateShine() {
        while (true) co_await Tween::Spin(object, kForward, 180, 2).Easing(Ease::Linear);
    }

    float time = 0;           ///< waited for the next shine
    bool isAnimation = false; ///< shining, or held off
    Tween fade;
};

/// Pulses its object's scale while it is active.
class AnimateDirection : public Component {
public:
    Vec3 nextScale{1.1f, 1.1f, 1};
    float duration = 0.5f; ///< of each half

    void OnCreate() override { orgScale = object->LocalScale(); }
    void OnEnable() override {
        object->SetLocalScale(orgScale);
        // The second half ends at orgScale, where the next round begins, so the loop does not
        // jump. The scale is reset above because OnDisable can kill the pulse part-way.
        seq = Tween::Sequence(this)
                  .Append(Tween::Scale(object, nextScale, duration))
                  .Append(Tween::Scale(object, orgScale, duration))
                  .Loops(Tween::kForever);
    }
    void OnDisable() override { seq.Kill(); }

private:
    Tween seq;
    Vec3 orgScale{1};
};

/// Grows and fades its object's sprite, again and again while it is active.
class AnimateFadeScale : public Component {
public:
    Vec3 scale{2};
    float color = 0; ///< the alpha that it fades to
    float duration = 0.3f;
    LoopKind loopType = LoopKind::Restart;

    void StartAnimation() {
        // A second call must end the running loop, or two sequences would drive the same scale and
        // alpha. Scale and colour are then reset, since a killed loop leaves them wherever they
        // were.
        StopAnimation();
        object->SetLocalScale(orgScale);
        const Ref<Sprite> sprite = object->Get<Sprite>();
        sprite->color = kWhite;
        seq = Tween::Sequence(this)
                  .Append(Tween::Scale(object, scale, duration))
                  .Join(Tween::Fade(sprite, color, duration))
                  .Loops(Tween::kForever, loopType);
    }
    void StopAnimation() { seq.Kill(); }

    void OnCreate() override { orgScale = object->LocalScale(); }
    void OnEnable() override { StartAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    Tween seq;
    Vec3 orgScale{1};
};

REGISTER_COMPONENT(ComboProgress, gaugeFull, gaugeLine, arrow, liquid, comboText, isFullGauge);
REGISTER_COMPONENT(ChangeShine, arrow1, arrow2);
REGISTER_COMPONENT(AnimateDirection, nextScale, duration);
REGISTER_COMPONENT(AnimateFadeScale, scale, color, duration, loopType, StartAnimation, StopAnimation);

} // namespace dawdle
