/*
 * Defines the interfaces through which callers use banners, interstitials and rewarded videos
 * without naming the network behind them. A static Create returns the network's own subclass as a
 * shared pointer to the base, and callers then drive it through virtual calls. Results come back
 * through the callback listener that each unit holds. The public state queries are not virtual and
 * forward to protected Impl methods, so a subclass changes the answer there.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads/configuration.h"

// Any callback may be empty.
namespace dawdle::Quillora::Promotion {

using AdCallback = std::function<void(bool)>;

// The order matters: units test `status < Loading` to learn whether a load may start, so None and
// Init count as loadable while Loading, Loaded and Show do not. A new value has to go on the right
// side of Loading.
enum class AdStatus { None, Init, Loading, Loaded, Show };

/// Whom a unit tells of its results.
struct AdManagerCallbackListener {
    AdCallback OnAdLoad; ///< kept for later loads
    std::function<void()> OnAdShown;
    AdCallback OnAdClosed; ///< whether it was clicked
    AdCallback OnRewarded; ///< whether the reward was earned
};

/// A strip along an edge of the screen.
class Banner : public Tracked {
public:
    const AdKind AdType = AdKind::BANNER;
    bool bannerOnBottom = true;
    AdManagerCallbackListener admanagerCallback;

    static std::shared_ptr<Banner> Create(const std::string& stype, const std::string& key1, bool bannerOnBottom);

    virtual void Reload() {}
    virtual void Initialize();
    // Default arguments come from the type the call is made through, and the overrides declare
    // none, so code inside a subclass has to write `Load({})`.
    virtual void Load(AdCallback callback = {});
    virtual int GetBannerHeightInPixel();
    virtual void Show();
    virtual void Destroy();
    virtual void Hide();
    bool IsVisible() const { return IsVisibleImpl(); }
    bool IsLoadable() const { return IsLoadableImpl(); }
    bool IsLoaded() const { return IsLoadedImpl(); }

protected:
    virtual bool IsVisibleImpl() const;
    virtual bool IsLoadableImpl() const;
    virtual bool IsLoadedImpl() const;
};

/// A full-screen ad between two screens.
class Interstitial : public Tracked {
public:
    using Status = AdStatus;
    const AdKind AdType = AdKind::INTERSTITIAL;
    AdManagerCallbackListener admanagerCallback;

    static std::shared_ptr<Interstitial> Create(const std::string& stype, const std::string& key1,
                                                std::vector<std::string> pID = {});

    virtual void Initialize();
    virtual void Load(AdCallback onLoaded = {});
    virtual void Show(const std::string& zone, std::function<void()> onShown = {}, AdCallback onClosed = {});
    virtual void Destroy();
    bool IsLoaded() const { return IsLoadedImpl(); }
    bool IsLoadable() const { return IsLoadableImpl(); }

protected:
    virtual bool IsLoadedImpl() const;
    virtual bool IsLoadableImpl() const;
};

/// A video that the player watches for a reward.
class Video : public Tracked {
public:
    using Status = AdStatus;
    std::string zoneId;
    const AdKind AdType = AdKind::VIDEO;
    AdManagerCallbackListener admanagerCallback;

    static std::shared_ptr<Video> Create(const std::string& stype, const std::string& key1,
                                         std::vector<std::string> pID = {});

    virtual void Destroy();
    virtual void Initialize();
    virtual void Load(AdCallback onLoaded = {});
    // In the AdMob unit this onClosed is told whether the reward was earned, not whether the ad
    // was clicked, and hears false at once when no video is loaded.
    virtual void Show(const std::string& zone, AdCallback onClosed = {});
    bool IsLoaded() const { return IsLoadedImpl(); }
    bool IsLoadable() const { return IsLoadableImpl(); }
    bool IsAvailable() const { return IsAvailableImpl(); }

protected:
    virtual bool IsLoadedImpl() const;
    virtual bool IsLoadableImpl() const;
    virtual bool IsAvailableImpl() const;
};

} // namespace dawdle::Quillora::Promotion
