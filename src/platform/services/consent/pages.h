#pragma once

#include "engine/core/event.h"
#include "platform/services/consent/consent.h"

namespace dawdle {

class Text;
class Toggle;
class UiRect;

/// What the consent pages share. Each says what this build really does: whether it has servers to talk to.
class ConsentPage : public Component {
public:
    Event<> OnDidDecline; ///< the user leaves without agreeing
    std::vector<Ref<Object>> whenLocal, whenConnected;
    bool canLeave = false; ///< whoever asks has given the user a way out

    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    void OnCreate() override;
    void OnFrame() override;

protected:
    /// The back key: by default the user leaves.
    virtual void OnBack() {
        if (canLeave) OnDidDecline();
    }
};

/// A consent page on a framed board, with our mascots on top unless another company publishes the build.
class FramedConsentPage : public ConsentPage {
public:
    Ref<Object> characters;
    Ref<UiRect> outline, board;
    Ref<Object> closeButton;
    Ref<Object> firstLink, secondLink; ///< hidden while they have no address
    std::string privacyPolicyURL;

protected:
    /// False, with nothing changed, for our own company.
    bool UsePlainLayout(Vec2 outlineSize, Vec2 boardSize);
    void ShowLinks(const std::string& firstUrl);
};

/// The Korean terms: two boxes that must both be ticked.
class TOSKor : public ConsentPage {
public:
    Event<> OnDidAgreedAllTOSKor;
    Ref<Text> termsOfServicesLabel; ///< a format of the company, the privacy policy and twice the e-mail address
    bool isTermsOfService = false, isProtectionPolicy = false;

    void Initialize(const QZConsentSetting& setting);
    void OnClickTermsOfServiceButton(bool isOn);
    void OnClickProtectionPolicyButton(bool isOn);

private:
    void CheckAgreed();
};

/// The terms everywhere else: one button that accepts them.
class TOSWorld : public FramedConsentPage {
public:
    Event<> OnDidAcceptTOSWorld;
    Ref<Object> miniPopup;   ///< explains why the page does not just close
    Ref<Object> leaveButton; ///< on the explanation, when the user can leave
    std::string termsOfServiceURL;

    void Initialize(const QZConsentSetting& setting);
    void OnClickTermsOfSercvicesLink();
    void OnClickPrivacyPolicyLink();
    void OnClickAcceptButton();
    void OnClickCloseButton() { miniPopup->SetActive(true); }
    void OnClickMiniPopupCloseButton() { miniPopup->SetActive(false); }
    void OnClickLeaveButton() { OnDidDecline(); }
    void OnEnable() override;

protected:
    /// Closes the explanation first.
    void OnBack() override;
};

/// The switch for targeted ads.
class OptOutAds : public FramedConsentPage {
public:
    enum PAGE { FIRST_LAUNCH, IN_GAME_SETTING };

    Event<> OnDidAgreeTargetingAds;
    Ref<Toggle> _toggle;
    std::vector<Ref<Object>> pages; ///< by `PAGE`
    std::string advertisingPartnersURL;

    void Initialize(const QZConsentSetting& setting);
    void Show(int page);
    void OnClickAdvertisingNetworksAndTheirPartnersLink();
    void OnClickHereLink();
    void OnClickTargetingAdsToggle(bool isOn);
    void OnClickOkButton() { OnDidAgreeTargetingAds(); }
    void OnClickCloseOptionButton() { OnDidAgreeTargetingAds(); }

protected:
    /// As the close button: the choice that the toggle shows is kept.
    void OnBack() override { OnClickCloseOptionButton(); }
};

} // namespace dawdle
