/*
 * Runs one popup in two modes, the settings page and the pause menu. OnEnterPopup picks the mode
 * from its parameter, then places or hides the buttons to suit. The switches change the stored
 * setting first and then call SetBtn, which redraws the icons from that stored state. The ways out
 * close with a PAUSE_RESULT for the opener to act on.
 */
#include "bubble/data/data_container.h"
#include "bubble/popups/popup_frame.h"
#include "bubble/popups/reminders.h"
#include "bubble/screens/director.h"
#include "engine/core/language.h"
#include "engine/core/registry.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/sound_helper.h"
#include "platform/runtime/toolkit/share.h"
#include "platform/services/consent/consent.h"

namespace dawdle {
namespace {

/// The settings page, and over a level the pause menu.
class SettingPopupHandler : public PopupFrame {
public:
    Ref<Object> pauseContents, settingContents;
    Ref<Object> bgm, sfx, home; ///< the buttons that the two modes place differently
    Ref<Object> privacypolicy;
    Ref<Object> rate, feedback;
    Ref<Sprite> bgmIcon, sfxIcon, noticeIcon;
    Ref<Text> title;

    void OnEnterPopup(const std::any& param) override {
        Enter(Banner::Game);
        // The pointer form of any_cast gives null on another type instead of throwing. An empty
        // parameter therefore opens the settings page, and so would a plain char pointer to
        // "Pause": the opener must pass a std::string.
        const auto* mode = std::any_cast<std::string>(&param);
        const bool pause = mode && *mode == "Pause";
        bgm->SetLocalPosition({pause ? 2.71f : 0, 2.28f, -1});
        sfx->SetLocalPosition({pause ? -2.81f : -2.7f, 2.28f, -1});
        home->SetLocalPosition(pause ? Vec3(0, 2.3f, 0) : Vec3(17.8847f, -0.8316374f, 0));
        home->SetActive(pause); // or it would fly by as the panel grows
        pauseContents->SetActive(pause);
        settingContents->SetActive(!pause);
        title->SetText(pause ? InLanguage("Pause", "暂停") : InLanguage("Settings", "设置"));
        SetBtn();
        privacypolicy->SetActive(Quillora::Platform::IsEU());
        // A button that could open nothing is left out, and the other takes the middle of the two places.
        const bool canSendFeedback = QZCommon::Share::HasFeedbackPage();
        feedback->SetActive(canSendFeedback);
        // Without feedback the rate button sits at (-0.8 - 2.65) / 2 = -1.725.
        rate->SetLocalPosition({0, canSendFeedback ? kUpperButtonY : (kUpperButtonY + kLowerButtonY) / 2, -1});
    }

    void OnClickSettingBgm() {
        // Flipped before BGMSetting and SetBtn, so that both meet the new value.
        QZSoundHelper::SetEnableBGM(!QZSoundHelper::EnableBGM());
        Director::instance->BGMSetting();
        Click();
        SetBtn();
    }

    void OnClickSettingSfx() {
        QZSoundHelper::SetEnableSFX(!QZSoundHelper::EnableSFX());
        Click();
        SetBtn();
    }

    void OnClickSettingNotice() {
        Click();
        // A reference, so the flip below changes the record itself. It must come before
        // RegisterAlarm, which reads the same flag and would plan nothing while it is still false.
        bool& notice = User().record().notice;
        notice = !notice;
        User().SaveContext();
        notice ? TavrixAlarm::RegisterAlarm() : TavrixAlarm::AllUnRegister();
        SetBtn();
    }

    void OnClickReturn() {
        // Unlike OnClickBack, which also gives QUIT, this one calls the Director first and makes
        // no Click.
        Director::ReturnToBox();
        Close(PAUSE_RESULT::QUIT);
    }

    void OnClickRate() {
        Click();
        // Saved before the store page opens, so the note is kept even if the player does not come
        // back to the game.
        User().record().isOpendReview = true;
        User().SaveContext();
        OpenReviewPage();
    }

    void OnClickFeedBack() {
        Click();
        QZCommon::Share::SendFeedback();
    }

    void OnClickPrivacyPolice() { QZConsent::ShowOptOutAdsSetting(); }
    void OnClickRetry() { ClickAndClose(PAUSE_RESULT::RETRY); }
    void OnClickBack() { ClickAndClose(PAUSE_RESULT::QUIT); }
    // Closing by button or by Escape gives the same STAY, so the level goes on either way.
    void OnClickClose() { ClickAndClose(PAUSE_RESULT::STAY); }
    void OnEscape() override { Close(PAUSE_RESULT::STAY); }

private:
    static constexpr float kUpperButtonY = -0.8f, kLowerButtonY = -2.65f;

    static Data::UserData& User() { return Root::Data()->userdata; }

    // Call this after every change to the three settings; nothing else here updates the icons.
    void SetBtn() {
        bgmIcon->SetSpriteName(QZSoundHelper::EnableBGM() ? "icon_bgm_on" : "icon_bgm_off");
        sfxIcon->SetSpriteName(QZSoundHelper::EnableSFX() ? "icon_sfx_on" : "icon_sfx_off");
        noticeIcon->SetSpriteName(User().record().notice ? "icon_noti_on" : "icon_noti_off");
    }
};

REGISTER_COMPONENT(SettingPopupHandler, pauseContents, settingContents, bgm, sfx, home, privacypolicy, rate, feedback,
                   bgmIcon, sfxIcon, noticeIcon, title, OnClickSettingBgm, OnClickSettingSfx, OnClickSettingNotice,
                   OnClickRetry, OnClickBack, OnClickReturn, OnClickRate, OnClickFeedBack, OnClickPrivacyPolice,
                   OnClickClose);

} // namespace
} // namespace dawdle
