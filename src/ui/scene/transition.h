#pragma once

#include <any>
#include <string>

#include "engine/core/object.h"

namespace dawdle {

/// The look of a scene change, in a leaving and an entering half.
class Transition {
public:
    virtual ~Transition() = default;

    bool needLock = true; ///< the halves lock the screens while they run

    virtual std::string Name() const = 0;
    virtual Routine CoTransitionIn(float duration) = 0;
    virtual Routine CoTransitionOut(float duration) = 0;

    // The halves with the scene's steps around them.
    Routine TranslateIn(float duration, std::any param);
    Routine TranslateOut(float duration, Ref<Object> nextScene);
};

/// Null when no transition has that name.
Transition* FindTransition(std::string_view name);

/// Fades through black.
class FadeTransition : public Transition {
public:
    std::string Name() const override { return "Fade"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
};

/// Only waits.
class DelayTransition : public Transition {
public:
    std::string Name() const override { return "Delay"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override { return CoTransitionIn(duration); }
};

/// Closes a round window over the old scene and opens it over the new one.
class SpotlightTransition : public Transition {
public:
    std::string Name() const override { return "Spotlight"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
};

/// The same with a star.
class StarSpotlightTransition : public SpotlightTransition {
public:
    std::string Name() const override { return "StarSpotlight"; }
};

/// The same with a hexagon.
class HexagonSpotlightTransition : public SpotlightTransition {
public:
    std::string Name() const override { return "HexagonSpotlight"; }
};

/// The same with the picture of the template "transition/spotImg".
class CustomTransition : public SpotlightTransition {
public:
    std::string Name() const override { return "Custom"; }
};

/// Asks for an interstitial advert, and lets the change go on behind it.
class InterstitialTransition : public Transition {
public:
    std::string sceneName; ///< the advert's zone
    bool isEnter = false;

    void SetCond(const std::string& sceneName_, bool isEnter_);

    std::string Name() const override { return "Interstitial"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
};

} // namespace dawdle
