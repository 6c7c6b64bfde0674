/*
 * Runs a banner on one network view, which Initialize makes, Load fills, and Show and Hide reveal
 * or cover. The network's events come back through subscriptions set up with the view: a finished
 * load updates the status and tells the caller, and a closed ad is reported from the main thread.
 * Status follows the unit's progress, while the visible flag follows what the caller asked for.
 * Initialize has to come before Load, Show or Hide, which do no work without a view.
 */
#include "platform/runtime/debugger.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/task_manager.h"
#include "platform/services/ads/admob_link.h"

namespace dawdle::Quillora::Promotion {

/// The AdMob banner. It stays hidden until it is shown, and a failed load is not tried again.
class AdMobBannerImpl : public Banner, AdMobLink {
public:
    AdMobBannerImpl(const std::string& network, const std::string& key, bool onBottom)
        : AdMobLink(AdKind::BANNER, network, key) {
        bannerOnBottom = onBottom;
    }

    void Initialize() override {
        if (!admob) MakeView();
        status = AdStatus::None;
    }

    void Load(AdCallback callback) override {
        if (!Debugger::Assert(admob)) return Note("Load : Banner Instance is null");
        if (callback) admanagerCallback.OnAdLoad = std::move(callback);
        status = AdStatus::Loading;
        Request();
    }

    void Show() override {
        if (!Debugger::Assert(admob)) return;
        Note("Banner.Show");
        if (!visible) admob->Show();
        status = AdStatus::Show;
        visible = true;
    }

    void Hide() override {
        if (!Debugger::Assert(admob)) return;
        Note("OnHide");
        if (visible) admob->Hide();
        visible = false;
    }

    void Destroy() override {
        Note("OnDestroy");
        if (!admob) return;
        // Hide needs the view and clears visible, so it goes before the reset; the next view then
        // starts out hidden.
        Hide();
        admob.reset();
        status = AdStatus::Init;
    }

    void Reload() override {
        if (!admob) return Note("Reload() : admob instance is null");
        // Destroy also clears visible, so a banner that was on show is loaded again but stays
        // hidden until the next Show. The empty callback passed to Load keeps the stored OnAdLoad,
        // which hears of this load too.
        Destroy();
        Initialize();
        Load({});
    }

private:
    bool IsVisibleImpl() const override { return admob && visible; }
    bool IsLoadableImpl() const override { return admob && status < AdStatus::Loading; }
    bool IsLoadedImpl() const override { return admob && status == AdStatus::Loaded; }

    static void Note(const std::string& text) { Debugger::Log("AdMobBannerImpl] " + text); }

    void MakeView() {
        // The position is read only here: bannerOnBottom = false passes true as the last argument,
        // and a later change waits for a new view.
        admob = std::make_unique<NetworkAd>(AdFormat::Banner, unitKey, !bannerOnBottom);
        admob->loaded.Subscribe(this, [this] { OnLoaded(); });
        admob->failedToLoad.Subscribe(this, [this](const std::string& message) {
            Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
            Note("Banner.LResult : " + message);
        });
        admob->opening.Subscribe(this, [] { Note("OnAdOpening"); });
        admob->closed.Subscribe(this, [this] {
            Note("OnAdClosed");
            TaskManager::ExecuteOnMainThread(IfAlive(this, &AdMobBannerImpl::ReportReturn));
        });
        admob->leavingApplication.Subscribe(this, [this] {
            Note("OnAdLeavingApplication - AdapterClassName : " + networkAdapterName);
            ReportImpression("delay", "banner", 0);
            Platform::SetRecoverPoint("click");
        });
    }

    void OnLoaded() {
        NoteAdapterName();
        // A load that ends before Show hides the view here; one that ends after Show leaves it on
        // the screen.
        if (!visible) admob->Hide();
        Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
        status = AdStatus::Loaded;
        Note("Banner.LResult : success");
        Note("adapterName : " + networkAdapterName);
    }

    void ReportReturn() {
        ReportImpression("success", "banner");
        ReportClick("banner", "banner");
    }

    bool visible = false;
};

std::shared_ptr<Banner> Banner::Create(const std::string& stype, const std::string& key1, bool bannerOnBottom) {
    Debugger::Log("AdMobBannerImpl] Banner.Create");
    return std::make_shared<AdMobBannerImpl>(stype, key1, bannerOnBottom);
}

} // namespace dawdle::Quillora::Promotion
