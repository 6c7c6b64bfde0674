#pragma once

#include "engine/core/event.h"

namespace dawdle {

class Image;

enum class AdFormat { Banner, Interstitial, Video };

/// How the player left an ad.
enum class AdEnding { Skipped, Finished, Failed };

/// What every ad stand-in shows in place of an ad, over everything else.
class AdPanel : public Component {
public:
    float seconds = 0;      ///< after this long it finishes by itself; 0 waits for the player
    bool fullScreen = true; ///< the back key skips it
    Ref<Image> progress;
    Ref<Object> breathing;   ///< swells and sinks once while it plays
    Ref<Object> testButtons; ///< shown in the editor only
    Event<> clicked;
    Event<AdEnding> ended;

    /// It lasts through scene loads, until it ends or its object is destroyed.
    static Ref<AdPanel> Open(AdFormat format);

    void Click() { clicked(); }
    void Skip() { End(AdEnding::Skipped); }
    void Finish() { End(AdEnding::Finished); }
    void Fail() { End(AdEnding::Failed); }
    /// Takes it away without a word. An empty handle is harmless.
    static void Remove(Ref<AdPanel>& panel);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void End(AdEnding ending);

    float played = 0;
};

/// Keeps a banner off the screen: while its rectangle shows, the screen is drawn smaller, above the banner's height,
/// and the banner stands in the room under it, so that it covers nothing of a game. Where a screen leaves room in its
/// own layout (a `BannerSpace` shows), the banner stands on the screen's bottom edge instead.
class BannerRoom : public Component {
public:
    void OnEnable() override { Keep(); }
    void OnLateFrame() override { Keep(); }
    void OnDisable() override;

private:
    void Keep();
};

/// Marks the strip at the bottom of a screen that its layout leaves free for a banner.
class BannerSpace : public Component {
public:
    void OnEnable() override { ++showing; }
    void OnDisable() override { --showing; }
    static bool Any() { return showing > 0; }

private:
    static inline int showing = 0;
};

} // namespace dawdle
