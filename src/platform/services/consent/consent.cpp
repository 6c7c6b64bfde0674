/*
 * Chooses the consent page for the user's locale, shows it, and runs the caller's callback when it
 * is done. Korean locales get one page; others get the worldwide terms, followed in the EU by the
 * targeted-ads page. The callbacks wait in static fields, so a new request replaces one still
 * pending. Each request locks the scene at its start, and `FinishConsent` or `DeclineConsent`
 * unlocks it.
 */
#include "platform/services/consent/consent.h"

#include "engine/content/resources.h"
#include "engine/core/strings.h"
#include "engine/device/ad_network.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/settings_asset.h"
#include "platform/services/consent/pages.h"
#include "platform/services/stored_text.h"
#include "ui/scene/scene.h"

namespace dawdle {

using namespace Quillora;

namespace {

const Edition::Keys kEditionKeys{"companyName"};
/// Each field of the settings may be configured as platform.NAME.
[[maybe_unused]] const bool declared =
    (QZConsentSetting::VisitFields<QZConsentSetting>(
         [](std::string_view name, auto) { Edition::Declare(fmt::format("platform.{}", name)); }),
     true);

/// Hides the page the next time it is done, and goes on.
template <class Page>
void OnceDone(Ref<Page> page, Event<>& done, std::function<void()> then) {
    // Pages are kept and shown again, so a handler from an earlier showing has to go before the
    // new one is added. `done` is captured by reference and must live as long as the page.
    done.Unsubscribe(page);
    done.Subscribe(page, [page, &done, then = std::move(then)] {
        done.Unsubscribe(page);
        page->Hide();
        then();
    });
}

/// Hides the page the next time it is agreed to or declined, and goes on as the user chose.
template <class Page>
void OnceDecided(Ref<Page> page, Event<>& agreed, std::function<void()> onAgreed, std::function<void()> onDeclined) {
    Event<>& declined = page->OnDidDecline;
    // Has to be set before the page is shown, because `TOSWorld` reads it on being enabled to show
    // or hide its leave button.
    page->canLeave = static_cast<bool>(onDeclined);
    // Each of the two handlers also removes the other's subscription, so one showing has one
    // outcome.
    OnceDone(page, agreed, [page, &declined, onAgreed = std::move(onAgreed)] {
        declined.Unsubscribe(page);
        onAgreed();
    });
    // Needed even without a way out: the same page may have been shown with one before, and its
    // old handler would still be there.
    declined.Unsubscribe(page);
    if (!page->canLeave) return;
    OnceDone(page, declined, [page, &agreed, onDeclined = std::move(onDeclined)] {
        agreed.Unsubscribe(page);
        onDeclined();
    });
}

} // namespace

bool QZConsentSetting::DidFillEverything() const {
    return !companyDisplayName.empty() && !termsOfServiceURL.empty() && !privacyPolicyURL.empty() &&
           !advertisingPartnersURL.empty() && !emailAddressForCRM.empty();
}

// Looks for an existing component before making one from the template, and remembers what it
// found.
Ref<QZConsent> QZConsent::Instance() {
    if (!_instance) _instance = FindComponent<QZConsent>();
    if (!_instance) _instance = Instantiate(Resources::Template("QZConsent"))->Get<QZConsent>();
    return _instance;
}

void QZConsent::OnCreate() {
    KeepAcrossScenes(object);
    _settingInstance = LoadSettingsAsset<QZConsentSetting>("QZConsentSetting");
    // The asset is loaded first and the edition's values are laid over it. An empty value leaves
    // the asset's own: without "platform.termsOfServiceURL", that address stays as loaded.
    QZConsentSetting::VisitFields<QZConsentSetting>([](std::string_view name, auto field) {
        const std::string configured = Edition::Setting(fmt::format("platform.{}", name));
        if (!configured.empty()) _settingInstance.*field = configured;
    });
}

// The key's presence is the agreement; its value is not looked at.
bool QZConsent::IsTermsAgreed() {
    return Settings::Has(kKoreanTermsKey);
}

// The fallback is also the name for which `UsePlainLayout` leaves the framed pages as they are.
std::string QZConsent::PubID() {
    return Edition::SwitchText("companyName").value_or("quillora");
}

void QZConsent::BeginOrLeave(std::function<void()> callback, std::function<void()> declined) {
    // Locked even if there turns out to be nothing to ask, since `FinishConsent` unlocks in that
    // case too. The callbacks are stored before the check because it takes them from the fields.
    Scene::Lock();
    _callback = std::move(callback);
    _declined = std::move(declined);
    // Matches a locale such as "ko_KR". Korean and worldwide agreement are recorded separately, so
    // having one does not answer for the other.
    const bool korean = Contains(NativeInterface::GetCurrentLocaleID(), "KR");
    if (korean ? IsTermsAgreed() : Platform::IsGDPRAgreed()) return FinishConsent();
    korean ? Instance()->ShowTOSKOR() : Instance()->ShowTOSWorldwide();
}

void QZConsent::ShowOptOutAdsSetting(std::function<void()> callback) {
    Scene::Lock();
    _callback = std::move(callback);
    _declined = {};
    Instance()->ShowOptOutAds(OptOutAds::IN_GAME_SETTING);
}

// The callback is moved out of its field before it runs, so it runs once and may itself begin a
// new request without having that wiped afterwards.
void QZConsent::FinishConsent() {
    Scene::Unlock();
    _declined = {};
    Platform::SafeCallback(std::exchange(_callback, {}));
}

// The mirror of `FinishConsent`: the callback for agreement is dropped uncalled.
void QZConsent::DeclineConsent() {
    Scene::Unlock();
    _callback = {};
    Platform::SafeCallback(std::exchange(_declined, {}));
}

std::function<void()> QZConsent::WayOut() {
    if (!_declined) return {};
    return DeclineConsent;
}

// Makes the page on first use and keeps it. It starts inactive, so `Initialize` can fill it in
// before it is shown, and the settings must be loaded by then.
template <class Page>
void QZConsent::Prepare(Ref<Page>& page, std::string_view resource) {
    if (page) return;
    page = InstantiateInactive(Resources::Template(resource), object)->template Get<Page>();
    page->object->name = resource;
    page->Initialize(_settingInstance);
}

void QZConsent::ShowTOSKOR() {
    Prepare(tosKor, "TOSKor");
    OnceDecided(tosKor, tosKor->OnDidAgreedAllTOSKor, FinishConsent, WayOut());
    tosKor->Show();
}

void QZConsent::ShowTOSWorldwide() {
    Prepare(tosWorld, "TOSWorld");
    OnceDecided(
        tosWorld, tosWorld->OnDidAcceptTOSWorld,
        [this] {
            // Outside the EU the terms are enough. Inside it, targeted ads are set to agreed
            // before the next page opens, and that page's toggle starts from this value.
            if (!Platform::IsEU()) return FinishConsent();
            Platform::SetIsTargetingAdsAgreed(true);
            ShowOptOutAds(OptOutAds::FIRST_LAUNCH);
        },
        WayOut());
    tosWorld->Show();
}

// This page has no declined route: it ends in `FinishConsent`, and the choice itself is stored by
// the toggle.
void QZConsent::ShowOptOutAds(int page) {
    Prepare(optOutAds, "OptOutAds");
    optOutAds->Show(page);
    OnceDone(optOutAds, optOutAds->OnDidAgreeTargetingAds, FinishConsent);
}

// The two networks want different words: false is passed as "false" to the first and as "0" to the
// second, which is told in both cases that consent is available.
void GDPR::Promotion::GDPRAgreeAdvertisement::ConsentAgree(bool isAgreed) {
    Debugger::Log(
        fmt::format("Quillora.GDPR.Promotion.GDPRAgreeAdvertisement::GDPRAgree : {}", StoredText::Flag(isAgreed)));
    AdNetwork::PassConsent("IronSource", {{"consent", isAgreed ? "true" : "false"}});
    AdNetwork::PassConsent("InMobi", {{"gdpr_consent_available", "true"}, {"gdpr", isAgreed ? "1" : "0"}});
}

REGISTER_ASSET(QZConsentSetting);
REGISTER_COMPONENT(QZConsent, Begin, ShowOptOutAdsSetting);

} // namespace dawdle
