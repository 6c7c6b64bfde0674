#pragma once

#include <map>
#include <string>

#include "engine/device/ad_panel.h"

namespace dawdle {

/// One ad of the ad network, whose stand-in shows an `AdPanel`. A listener may destroy it.
/// Recorded as "ads"/"load" (key, then each extra as "name=value") and "show".
class NetworkAd : public Tracked {
public:
    /// `atTop` is for banners.
    NetworkAd(AdFormat format, std::string unitKey, bool atTop = false);
    ~NetworkAd() override;

    Event<> loaded, opening, started, leavingApplication, rewarded, completed, closed;
    Event<const std::string&> failedToLoad;

    /// The result comes in the next frame.
    void Load(const std::map<std::string, std::string>& extras);
    bool IsLoaded() const { return ready; }
    /// The mediated network that served it; empty before a load.
    std::string AdapterName() const;
    /// A full-screen ad is used up by this. A banner appears as soon as it is loaded.
    void Show();
    void Hide();

private:
    void FinishLoading();
    void OpenPanel();
    void OnClicked();
    void OnEnded(AdEnding ending);

    AdFormat format;
    std::string unitKey;
    bool atTop = false;
    bool ready = false;
    bool wanted = false; ///< a banner that was told to show
    Ref<AdPanel> panel;
};

namespace AdNetwork {

/// So many of the next loads fail.
inline int failingLoads = 0;

/// Tells a mediated network what the player agreed to. Recorded as "ads"/"consent".
void PassConsent(const std::string& adapter, const std::map<std::string, std::string>& consent);

} // namespace AdNetwork
} // namespace dawdle
