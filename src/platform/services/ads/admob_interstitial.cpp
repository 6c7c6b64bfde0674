/*
 * Keeps an interstitial ready by running a cycle of load, show, close and load again. Each
 * accepted Load makes a new network object and subscribes to its events. The status gates the
 * cycle: Load starts only from None or Init, and both the closed event and a show that could not
 * start end in CloseAndReload, which sets Init. Opening and closing are passed to the main thread,
 * where sound is paused and restored and the caller is told.
 */
#include "engine/audio/listener.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/task_manager.h"
#include "platform/services/ads/admob_link.h"
#include "platform/services/stored_text.h"

namespace dawdle::Quillora::Promotion {

/// The AdMob interstitial. It loads the next ad as soon as one has closed, and tries again after a failure.
class AdMobInterstitialImpl : public Interstitial, AdMobLink {
public:
    // The network name is fixed here and Create ignores its stype, so NoteAdapterName asks the ad
    // itself which adapter served it.
    AdMobInterstitialImpl(const std::string& key, std::vector<std::string> placements)
        : AdMobLink(AdKind::INTERSTITIAL, "admob", key, std::move(placements)) {}

    void Initialize() override { Note("OnInit()"); }

    void Load(AdCallback onLoaded) override {
        if (!IsLoadable())
            return Debugger::LogWarning("AdMobInterstitialImpl] Load(). Not loadable status : " + StatusName());
        status = Status::Loading;
        if (onLoaded) admanagerCallback.OnAdLoad = std::move(onLoaded);
        MakeAd();
        Request();
    }

    void Show(const std::string& zone, std::function<void()> onShown, AdCallback onClosed) override {
        // The && keeps IsLoaded from being called on a null ad. The result is used only at the
        // end, so the chance is reported and the callbacks are stored even when there is nothing
        // to show.
        const bool ready = Debugger::Assert(admob, "AdMobInterstitialImpl] OnShow() : admob is null" + StatusName()) &&
                           Debugger::Assert(admob->IsLoaded(), "AdMobInterstitialImpl] OnShow() : admob is not loaded");
        ReportImpression("chance", zone);
        Debugger::Log("name = " + networkInConfig + ", networkAdapterName : " + networkAdapterName);
        Note("Interstitial.Show");
        BeginShow(zone);
        admanagerCallback.OnAdShown = std::move(onShown);
        admanagerCallback.OnAdClosed = std::move(onClosed);
        if (ready) return admob->Show();
        // Without an ad no closed event will come, so the close is played out here: onClosed hears
        // false on the next frame, after Show has returned, and a fresh load follows.
        didClicked = false;
        TaskManager::DoNextFrame(IfAlive(this, &AdMobInterstitialImpl::CloseAndReload));
    }

    void Destroy() override {
        Note("Destroy()");
        Debugger::Assert(admob);
        admob.reset();
        status = Status::Init;
    }

private:
    bool IsLoadedImpl() const override { return status == Status::Loaded; }
    bool IsLoadableImpl() const override { return status < Status::Loading; }

    static void Note(const std::string& text) { Debugger::Log("AdMobInterstitialImpl] " + text); }

    void MakeAd() {
        admob = std::make_unique<NetworkAd>(AdFormat::Interstitial, unitKey);
        admob->loaded.Subscribe(this, [this] { OnLoaded(); });
        admob->failedToLoad.Subscribe(this, [this](const std::string& message) {
            Destroy();
            Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
            Note("Interstitial.LResult : " + message);
            // If the callback above started a load itself, the status is Loading when the 30
            // seconds are up, and Retry leaves that load alone.
            TaskManager::DoSecondsAfter(IfAlive(this, &AdMobInterstitialImpl::Retry), kRetrySeconds);
        });
        admob->opening.Subscribe(this, [this] {
            Note("OnAdOpening");
            ReportOpened();
            TaskManager::ExecuteOnMainThread(IfAlive(this, &AdMobInterstitialImpl::OnOpened));
        });
        admob->leavingApplication.Subscribe(this, [this] {
            Note("OnAdLeavingApplication");
            didClicked = true;
        });
        admob->closed.Subscribe(this, [this] {
            Note("OnAdClosed");
            Note(fmt::format("Interstitial.Close clicked : {}", StoredText::Flag(didClicked)));
            TaskManager::ExecuteOnMainThread(IfAlive(this, &AdMobInterstitialImpl::OnClosed));
        });
    }

    void OnLoaded() {
        NoteAdapterName();
        ReportImpression("loaded", "");
        didClicked = false;
        // Before the callback, which may show the ad at once.
        status = Status::Loaded;
        Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
        Note("Interstitial.LResult : success");
        Note("adapterName : " + networkAdapterName);
    }

    /// Someone else may have loaded it meanwhile, and it may even be on show.
    void Retry() {
        if (IsLoadable()) Load({});
    }

    void OnOpened() {
        // BeginShow noted the earlier sound state before this pause, and OnClosed puts it back, so
        // sound that was already paused stays paused.
        Listener::SetPaused(true);
        Platform::SafeCallback(admanagerCallback.OnAdShown);
    }

    void OnClosed() {
        ReportImpression(didClicked ? "success" : "fail", targetZone);
        if (didClicked) ReportClick("interstitial", targetZone);
        Listener::SetPaused(alBak);
        CloseAndReload();
    }

    void CloseAndReload() {
        // Destroy sets Init too, but it is skipped when there is no ad; without this line Load
        // would then refuse the status Show that BeginShow left.
        status = Status::Init;
        const Lifetime self = this;
        // The callback is taken out before the call, so it runs once. It may release this unit,
        // hence the lifetime check before any member is touched again.
        Guarded(nullptr,
                [this] { Platform::SafeCallback(std::exchange(admanagerCallback.OnAdClosed, {}), didClicked); });
        if (!self.Alive()) return;
        if (admob) Destroy();
        Load({});
    }
};

std::shared_ptr<Interstitial> Interstitial::Create(const std::string& /*stype*/, const std::string& key1,
                                                   std::vector<std::string> pID) {
    return std::make_shared<AdMobInterstitialImpl>(key1, std::move(pID));
}

} // namespace dawdle::Quillora::Promotion
