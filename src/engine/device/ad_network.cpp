/*
 * Plays the part of an ad network with local panels and reports each stage through events. Load
 * posts its outcome to the main thread, Show opens an AdPanel once the ad is ready, and the
 * panel's clicks and ending come back as the ad's own events. Since a listener may destroy the ad,
 * the code checks that it is alive before touching it again after raising an event.
 */
#include "engine/device/ad_network.h"

#include "engine/core/loop.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "engine/device/edition.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {
namespace {

const Edition::Keys kEditionKeys{"videoAdsOnly"};

bool Serves(AdFormat format) {
    bool videoAdsOnly = false;
    Edition::Override("videoAdsOnly", videoAdsOnly);
    return format == AdFormat::Video || !videoAdsOnly;
}

const Edition::Reader kReader{[] { Serves(AdFormat::Video); }};

} // namespace

NetworkAd::NetworkAd(AdFormat format, std::string unitKey, bool atTop)
    : format(format), unitKey(std::move(unitKey)), atTop(atTop) {}

NetworkAd::~NetworkAd() {
    AdPanel::Remove(panel);
}

void NetworkAd::Load(const std::map<std::string, std::string>& extras) {
    DeviceCalls::RecordPairs("ads", "load", unitKey, extras);
    // The ad may be destroyed before the posted call runs, so it captures a handle and not a bare
    // pointer.
    PostToMainThread([self = Ref<NetworkAd>(this)] {
        if (self) self->FinishLoading();
    });
}

void NetworkAd::FinishLoading() {
    // Tested first, so a forced failure is used up even while the device is unreachable.
    if (AdNetwork::failingLoads > 0) {
        --AdNetwork::failingLoads;
        return failedToLoad("Internal error");
    }
    if (!Device::Info().reachable) return failedToLoad("Network error");
    if (!Serves(format)) return failedToLoad("No fill");
    ready = true;
    // The panel opens before the event, because a listener of loaded may destroy the ad.
    if (wanted) OpenPanel();
    loaded();
}

std::string NetworkAd::AdapterName() const {
    return ready ? "local" : "";
}

void NetworkAd::Show() {
    DeviceCalls::Record("ads", "show", {unitKey});
    // Only a banner remembers the request. A full-screen ad shown before it is ready is dropped.
    wanted = format == AdFormat::Banner;
    if (!ready) return;
    OpenPanel();
    if (format == AdFormat::Banner) return;
    // Cleared before the events, so a listener of opening already sees the ad as used up.
    ready = false;
    const Lifetime self = this;
    opening();
    if (self.Alive() && format == AdFormat::Video) started();
}

void NetworkAd::Hide() {
    wanted = false;
    AdPanel::Remove(panel);
}

void NetworkAd::OpenPanel() {
    if (panel) return;
    panel = AdPanel::Open(format);
    panel->clicked.Subscribe(this, [this] { OnClicked(); });
    panel->ended.Subscribe(this, [this](AdEnding ending) { OnEnded(ending); });
    if (atTop) {
        UiRect& strip = RectOf(*panel->object->Child(0));
        strip.SetAnchorsAlong(1, 1, 1);
        strip.SetAnchoredPosition({0, -strip.Size().y});
    }
}

void NetworkAd::OnClicked() {
    if (format != AdFormat::Banner) return leavingApplication();
    // A banner opens the advertiser's page, and the player comes straight back.
    const Lifetime self = this;
    for (const Event<>* event : {&opening, &leavingApplication, &closed}) {
        if (self.Alive()) event->Raise();
    }
}

void NetworkAd::OnEnded(AdEnding ending) {
    // AdPanel has removed the panel by now. Clearing the handle first lets a listener show another
    // ad, since OpenPanel does nothing while one is held.
    panel = {};
    if (ending == AdEnding::Failed) ++AdNetwork::failingLoads;
    if (format == AdFormat::Banner) return;
    const Lifetime self = this;
    // A finished video raises completed, rewarded and closed in that order, a skipped one only
    // closed.
    if (format == AdFormat::Video && ending == AdEnding::Finished) {
        completed();
        if (self.Alive()) rewarded();
    }
    if (self.Alive()) closed();
}

void AdNetwork::PassConsent(const std::string& adapter, const std::map<std::string, std::string>& consent) {
    DeviceCalls::RecordPairs("ads", "consent", adapter, consent);
}

} // namespace dawdle
