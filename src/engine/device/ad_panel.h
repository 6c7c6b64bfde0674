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

} // namespace dawdle
