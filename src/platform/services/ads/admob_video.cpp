/*
 * Runs rewarded videos on one network object, made in the constructor and kept until Destroy. Load
 * asks for a video only from the status Init, OnLoaded moves it to Loaded, Show to Show, and
 * OnClosed back to Init, where it starts the next load. The reward event only sets a flag; the
 * caller hears the result once, after the ad has closed. A failed load is tried again after a
 * delay.
 */
#include "engine/audio/listener.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/task_manager.h"
#include "platform/services/ads/ad_manager.h"
#include "platform/services/ads/admob_link.h"
#include "ui/scene/scene.h"

namespace dawdle::Quillora::Promotion {

/// The AdMob rewarded video. One object of the network serves every video, and is loaded again after each.
class AdMobVideoImpl : public Video, AdMobLink {
public:
    AdMobVideoImpl(const std::string& network, const std::string& key, std::vector<std::string> placements)
        : AdMobLink(AdKind::VIDEO, network, key, std::move(placements)) {
        zoneId = key;
        MakeAd();
        // Load goes ahead only from Init, so a new unit left at None would refuse its first load.
        status = Status::Init;
    }

    void Load(AdCallback onLoaded) override {
        Note("Load()");
        // The status stays Init after a failed request, which is what lets Retry through. A
        // refused load answers false on the callback it was given and does not store it.
        if (status != Status::Init) return Platform::SafeCallback(onLoaded, false);
        if (!Debugger::Assert(admob, "AdMobVideoImpl] Load() : admob is null!!!")) return;
        if (onLoaded) admanagerCallback.OnAdLoad = std::move(onLoaded);
        Request();
    }

    void Show(const std::string& zone, AdCallback onClosed) override {
        Note("Video.Show");
        // Reported before the check, so a request with no video loaded counts as a chance too.
        ReportImpression("chance", zone);
        if (!IsLoaded()) return Platform::SafeCallback(onClosed, false);
        admanagerCallback.OnRewarded = std::move(onClosed);
        // BeginShow notes whether sound was paused, so the pause has to follow it. It also sets
        // the status to Show, so a second call before the close answers false.
        BeginShow(zone);
        Listener::SetPaused(true);
        if (Context::AdManager) Context::AdManager->VideoAdShown = true;
        admob->Show();
    }

    void Destroy() override {
        Note("Destroy()");
        if (!admob) return Note("Destroy() : admob instance is null");
        admob.reset();
        // None rather than Init makes a pending Retry do nothing, since there is no object left to
        // load.
        status = Status::None;
    }

private:
    bool IsLoadedImpl() const override {
        Note("IsLoaded()");
        return status == Status::Loaded;
    }
    bool IsLoadableImpl() const override {
        Note("IsLoadable()");
        return status < Status::Loading;
    }
    bool IsAvailableImpl() const override { return admob && admob->IsLoaded(); }

    static void Note(const std::string& text) { Debugger::Log("AdMobVideoImpl] " + text); }

    void MakeAd() {
        admob = std::make_unique<NetworkAd>(AdFormat::Video, unitKey);
        admob->loaded.Subscribe(this, [this] { OnLoaded(); });
        admob->failedToLoad.Subscribe(this, [this](const std::string& message) {
            Note("OnAdFailedToLoad");
            TaskManager::DoSecondsAfter(IfAlive(this, &AdMobVideoImpl::Retry), kRetrySeconds);
            Platform::SafeCallback(admanagerCallback.OnAdLoad, false);
            Note("OnAdFailedToLoad Reason : " + message);
        });
        admob->opening.Subscribe(this, [this] {
            Note("OnAdOpening");
            ReportOpened();
            TaskManager::ExecuteOnMainThread([] { Platform::SetRecoverPoint("rewardvideoads"); });
        });
        admob->rewarded.Subscribe(this, [this] {
            Note("OnAdRewarded");
            // Only noted here; OnClosed passes it on. A video closed without this event gives the
            // caller false.
            isCompleteShow = true;
        });
        admob->completed.Subscribe(this, [] { Note("OnRewardVideoCompleted"); });
        admob->leavingApplication.Subscribe(this, [this] {
            didClicked = true;
            Note("OnAdLeavingApplication");
        });
        admob->closed.Subscribe(this, [this] {
            Note("Video.Close");
            TaskManager::ExecuteOnMainThread(IfAlive(this, &AdMobVideoImpl::OnClosed));
        });
    }

    void OnLoaded() {
        Note("OnAdLoaded");
        // Set before the callback, which may call Show, and Show needs Loaded.
        status = Status::Loaded;
        didClicked = false;
        NoteAdapterName();
        ReportImpression("loaded", "");
        Platform::SafeCallback(admanagerCallback.OnAdLoad, true);
        Note("adapterName : " + networkAdapterName);
    }

    /// Does nothing when the unit was loaded or destroyed meanwhile.
    void Retry() { Load({}); }

    void OnClosed() {
        // This flag and didClicked are cleared as they are read, so the reward or click of one
        // video cannot count for the next.
        const bool earned = std::exchange(isCompleteShow, false);
        ReportImpression(earned ? "success" : "fail", targetZone);
        if (std::exchange(didClicked, false)) ReportClick("rewardvideo", "rewardvideo");
        Scene::Unlock();
        // A unit destroyed before this call keeps None, so the Load at the end does nothing.
        if (admob) status = Status::Init;
        Listener::SetPaused(alBak);
        // Tells afterwards whether the callback released this unit, in which case Load must not be
        // called.
        const Lifetime self = this;
        // Whatever goes wrong in the caller, the next video must still load.
        Guarded(nullptr, [&] { Platform::SafeCallback(std::exchange(admanagerCallback.OnRewarded, {}), earned); });
        if (self.Alive()) Load({});
    }

    bool isCompleteShow = false; ///< the reward was earned
};

std::shared_ptr<Video> Video::Create(const std::string& stype, const std::string& key1, std::vector<std::string> pID) {
    Debugger::Log(stype + ":" + key1 + "] Video.Create Done");
    return std::make_shared<AdMobVideoImpl>(stype, key1, std::move(pID));
}

} // namespace dawdle::Quillora::Promotion
