/*
 * Fills the consent pages from the settings, stores what the user chooses, and raises the events
 * that `QZConsent` listens for. A page is initialized once, when made, and may then be shown many
 * times, so whatever can change between showings is set in `OnEnable` or `Show`. Agreement to the
 * terms is stored before its event is raised, because the handlers may go straight on to the
 * caller's callback.
 */
#include "platform/services/consent/pages.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "engine/render/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "platform/runtime/platform.h"
#include "platform/services/addresses.h"

namespace dawdle {

using namespace Quillora;

// One configured service address is enough to count as connected. The page then shows the words
// for that case and hides the others.
void ConsentPage::OnCreate() {
    const bool connected =
        std::ranges::any_of(ServiceAddress::kAll, [](std::string_view key) { return !Edition::Setting(key).empty(); });
    for (const auto& words : whenLocal) words->SetActive(!connected);
    for (const auto& words : whenConnected) words->SetActive(connected);
}

void ConsentPage::OnFrame() {
    if (Input::KeyReleased(Key::Escape)) OnBack();
}

// Returns true if it changed the layout, which tells the page to move its close button to suit the
// new frame.
bool FramedConsentPage::UsePlainLayout(Vec2 outlineSize, Vec2 boardSize) {
    if (QZConsent::PubID() == "quillora") return false;
    characters->SetActive(false);
    outline->SetSize(outlineSize);
    board->SetSize(boardSize);
    return true;
}

// Hides a link that has no address to open. The second reads `privacyPolicyURL`, so a page must
// set that field before calling this.
void FramedConsentPage::ShowLinks(const std::string& firstUrl) {
    firstLink->SetActive(!firstUrl.empty());
    secondLink->SetActive(!privacyPolicyURL.empty());
}

void TOSKor::Initialize(const QZConsentSetting& setting) {
    const std::string values[] = {setting.companyDisplayName, setting.privacyPolicyURL, setting.emailAddressForCRM,
                                  setting.emailAddressForCRM};
    std::string words = termsOfServicesLabel->Shown();
    // The place in `values` is the number in the text: {0} is the company, {1} the privacy policy,
    // {2} and {3} both the e-mail address. For i = 1 the format string yields "{1}".
    for (int i = 0; i < std::ssize(values); ++i) words = ReplaceAll(words, fmt::format("{{{}}}", i), values[i]);
    termsOfServicesLabel->SetText(std::string(Trim(words)));
}

void TOSKor::OnClickTermsOfServiceButton(bool isOn) {
    isTermsOfService = isOn;
    CheckAgreed();
}

void TOSKor::OnClickProtectionPolicyButton(bool isOn) {
    isProtectionPolicy = isOn;
    CheckAgreed();
}

// Runs after every change of either toggle, so the order doesn't matter and the second one
// switched on agrees at once, without a further button. Switching one off again before that takes
// it back.
void TOSKor::CheckAgreed() {
    if (!isTermsOfService || !isProtectionPolicy) return;
    // `IsTermsAgreed` looks for this key, and saving before the event means the agreement is
    // already stored when the caller goes on.
    Settings::SetInt(QZConsent::kKoreanTermsKey, 1);
    Settings::Save();
    OnDidAgreedAllTOSKor();
}

void TOSWorld::Initialize(const QZConsentSetting& setting) {
    termsOfServiceURL = setting.termsOfServiceURL;
    privacyPolicyURL = setting.privacyPolicyURL;
    ShowLinks(termsOfServiceURL);
    if (UsePlainLayout({580, 530}, {560, 500})) closeButton->SetLocalPosition({270, 250, 0});
}

void TOSWorld::OnClickTermsOfSercvicesLink() {
    Device::OpenUrl(termsOfServiceURL);
}

void TOSWorld::OnClickPrivacyPolicyLink() {
    Device::OpenUrl(privacyPolicyURL);
}

void TOSWorld::OnClickAcceptButton() {
    Log::Info("Accept!!!!!!!!!!!!");
    // `BeginOrLeave` reads this the next time and then skips the page.
    Platform::SetIsGDPRAgreed(true);
    OnDidAcceptTOSWorld();
}

// Each showing starts with the small popup closed, even if the page was left with it open.
void TOSWorld::OnEnable() {
    miniPopup->SetActive(false);
    leaveButton->SetActive(canLeave);
}

// Going back closes the small popup first; only with it closed does the page's own way back apply.
void TOSWorld::OnBack() {
    if (miniPopup->ActiveSelf()) return OnClickMiniPopupCloseButton();
    FramedConsentPage::OnBack();
}

void OptOutAds::Initialize(const QZConsentSetting& setting) {
    advertisingPartnersURL = setting.advertisingPartnersURL;
    privacyPolicyURL = setting.privacyPolicyURL;
    ShowLinks(advertisingPartnersURL);
    if (UsePlainLayout({580, 650}, {560, 630})) RectOf(*closeButton).SetAnchoredPosition({220, 180});
}

// `page` is an index into `pages`: 1 shows the second and hides the rest. The toggle is set from
// the stored choice first, so the page opens with the current state.
void OptOutAds::Show(int page) {
    _toggle->isOn = Platform::IsTargetingAdsAgreed();
    ConsentPage::Show();
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == page);
}

void OptOutAds::OnClickAdvertisingNetworksAndTheirPartnersLink() {
    Device::OpenUrl(advertisingPartnersURL);
}

void OptOutAds::OnClickHereLink() {
    Device::OpenUrl(privacyPolicyURL);
}

// Stored at every change and not on closing, so the choice holds however the page is left.
void OptOutAds::OnClickTargetingAdsToggle(bool isOn) {
    Platform::SetIsTargetingAdsAgreed(isOn);
}

REGISTER_COMPONENT(ConsentPage, whenLocal, whenConnected);
REGISTER_DERIVED(FramedConsentPage, ConsentPage, characters, outline, board, closeButton, firstLink, secondLink);
REGISTER_DERIVED(TOSKor, ConsentPage, termsOfServicesLabel, OnClickTermsOfServiceButton, OnClickProtectionPolicyButton);
REGISTER_DERIVED(TOSWorld, FramedConsentPage, miniPopup, leaveButton, OnClickTermsOfSercvicesLink,
                 OnClickPrivacyPolicyLink, OnClickAcceptButton, OnClickCloseButton, OnClickMiniPopupCloseButton,
                 OnClickLeaveButton);
REGISTER_DERIVED(OptOutAds, FramedConsentPage, _toggle, pages, OnClickAdvertisingNetworksAndTheirPartnersLink,
                 OnClickHereLink, OnClickTargetingAdsToggle, OnClickOkButton, OnClickCloseOptionButton);

} // namespace dawdle
