#pragma once

#include <functional>
#include <string>

#include "engine/core/fields.h"

namespace dawdle {

class OptOutAds;
class TOSKor;
class TOSWorld;

/// Who asks for consent, and where the full texts are.
struct QZConsentSetting {
    static constexpr std::string_view kExtension = "consent";

    std::string companyDisplayName, termsOfServiceURL, privacyPolicyURL, advertisingPartnersURL, emailAddressForCRM;
    FIELDS(companyDisplayName, termsOfServiceURL, privacyPolicyURL, advertisingPartnersURL, emailAddressForCRM);

    bool DidFillEverything() const;
};

/// Shows the terms and the targeted-ads page, with the screens locked meanwhile.
class QZConsent : public Component {
public:
    static constexpr std::string_view kKoreanTermsKey = "QZ_TermsAgree";

    static Ref<QZConsent> Instance();
    static bool IsTermsAgreed();
    /// The company that publishes this build: the edition's "companyName".
    static std::string PubID();

    /// Asks for whatever has not been agreed yet, then calls back: inside the call when there is nothing to ask.
    /// It needs neither `Platform::Init` nor a current scene.
    static void Begin(std::function<void()> callback) { BeginOrLeave(std::move(callback), {}); }
    /// The same with a way out: a user who will not agree leaves through `declined` instead, and nothing is stored.
    static void BeginOrLeave(std::function<void()> callback, std::function<void()> declined);
    static void ShowOptOutAdsSetting(std::function<void()> callback = {});

    void OnCreate() override;

private:
    static void FinishConsent();
    static void DeclineConsent();
    /// How the pages let the user leave; empty when the caller gave no way out.
    static std::function<void()> WayOut();
    void ShowTOSKOR();
    void ShowTOSWorldwide();
    void ShowOptOutAds(int page);
    template <class Page>
    void Prepare(Ref<Page>& page, std::string_view resource);

    static inline std::function<void()> _callback, _declined;
    static inline Ref<QZConsent> _instance;
    static inline QZConsentSetting _settingInstance;
    Ref<TOSWorld> tosWorld;
    Ref<TOSKor> tosKor;
    Ref<OptOutAds> optOutAds;
};

namespace Quillora::GDPR::Promotion {

namespace GDPRAgreeAdvertisement {
/// Passes the choice about targeted ads to the mediated networks.
void ConsentAgree(bool isAgreed);
} // namespace GDPRAgreeAdvertisement

namespace GDPRAndroid {
inline void ConsentAgree(bool /*isAgreed*/) {}
} // namespace GDPRAndroid

} // namespace Quillora::GDPR::Promotion
} // namespace dawdle
