#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/sprites/sprite.h"
#include "engine/tween/tween.h"
#include "ui/scene/handlers.h"

namespace dawdle {

/// What the two popup animations share. Starting one ends the one before, whose completion never comes.
class PopupAnimationBase : public Component, public IAnimationHandler {
public:
    Ref<Camera> cam;
    Ref<Object> target; ///< the panel

    virtual void AnimateShow(Tween::Action onComplete) = 0;
    virtual void AnimateClose(Tween::Action onComplete) = 0;
    Vec2 GetScreenSize() const;

    Routine CoShowAnimation() override;
    Routine CoHideAnimation() override;
    void OnCreate() override;

protected:
    /// Ends the running sequence and begins an empty one.
    Tween Restart();
    /// Calls back at once if the panel is in place, else two frames later.
    void CheckArrival(const Tween::Action& onComplete);

    Vec3 originalPos{0};
    Vec2 screenSize{0};

private:
    Routine Play(void (PopupAnimationBase::*animate)(Tween::Action));

    Tween sequence;
};

/// The way in which a panel moves.
enum class DIRECTION { NONE, UP, DOWN, LEFT, RIGHT, RANDOM };

/// Slides a popup's panel in from an edge of the screen, and out to one.
class PopupAnimation : public PopupAnimationBase {
public:
    static constexpr float timeAdjustment = 0.625f;

    Ref<Object> bg; ///< optional; on from the start of showing to the start of closing
    DIRECTION showDirection = DIRECTION::NONE;
    DIRECTION closeDirection = DIRECTION::NONE;
    float showDuration = 0.7f;
    float closeDuration = 0.3f;
    Ease showEase = Ease::OutElastic;
    Ease closeEase = Ease::InElastic;
    std::vector<Vec3> directions{kUp, kDown, kLeft, kRight}; ///< for RANDOM; the first two are vertical

    // The periods of the elastic eases.
    float AdjustedShowTime() const { return showDuration * timeAdjustment; }
    float AdjustedCloseTime() const { return closeDuration + closeDuration * timeAdjustment; }
    Vec3 GetRandomDestination() const;

    void AnimateShow(Tween::Action onComplete) override;
    void AnimateClose(Tween::Action onComplete) override;

private:
    /// A whole screen away in that direction.
    Vec3 OffScreen(DIRECTION direction) const;
};

/// Pops a popup's panel up over a background that fades in. It closes without motion.
class CustomPopupAnimation : public PopupAnimationBase {
public:
    Ref<Sprite> bg;           ///< optional
    bool isWaitBgAni = false; ///< the panel waits for the background
    float bgAniTime = 0.1f;

    void AnimateShow(Tween::Action onComplete) override;
    void AnimateClose(Tween::Action onComplete) override;
    void OnCreate() override;

private:
    Vec3 originalScale{1};
    Color originalBGColor;
};

/// Wobbles its object's scale like jelly while it is active.
class PuddingAnimation : public Component {
public:
    Vec2 targetScale{1.02f, 0.97f}; ///< absolute
    float duration = 1.2f;          ///< there and back
    bool playOnce = false;
    float yDelay = 0.1f; ///< how far y lags behind x
    Ease ease = Ease::InOutCubic;

    /// Starts the wobble of `target`, adding the component if it has none.
    static void Do(Ref<Object> target);
    void Reset();
    void TweenScaleToOriginal();

    void OnCreate() override { originalScale = object->LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { Reset(); }

private:
    Routine Wobble();

    Vec3 originalScale{1};
};

} // namespace dawdle
