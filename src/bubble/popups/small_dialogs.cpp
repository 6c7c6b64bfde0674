#include "bubble/popups/small_dialogs.h"

#include "bubble/data/data_container.h"
#include "engine/device/device.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/toolkit/share.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

/// A dialog that gives no result.
class NoticePopup : public PopupFrame {
public:
    void OnEnterPopup(const std::any&) override { Enter(Banner::Other); }
    void OnEscape() override { Close(); }
    void OnClickClose() { ClickAndClose(); }

protected:
    void GoOnTo(const std::string& popupName) const {
        Close();
        Scene::ShowPopup(popupName);
    }
};

/// Says that there is no network.
class AlertPopupHandler : public NoticePopup {
public:
    void OnClickOk() { ClickAndClose(); }
};

/// Asks whether the player likes the game, and goes on to the rating or to the feedback.
class HavingFunPopupHandler : public NoticePopup {
public:
    void OnClickReview() {
        Click();
        GoOnTo("RatePopup");
    }
    void OnClickMail() {
        Click();
        GoOnTo("FeedBackPopup");
    }
};

/// Asks for a review in the app store.
class RatePopupHandler : public NoticePopup {
public:
    void OnClickOk() {
        Click();
        OpenReviewPage();
        GoOnTo("HavingFunCompletePopup");
    }
};

/// Asks for a letter.
class FeedBackPopupHandler : public NoticePopup {
public:
    void OnClickMail() {
        Click();
        QZCommon::Share::SendFeedback();
        GoOnTo("HavingFunCompletePopup");
    }
};

/// Thanks the player, and notes that they have been asked.
class HavingFunCompletePopupHandler : public NoticePopup {
public:
    void OnEnterPopup(const std::any& param) override {
        NoticePopup::OnEnterPopup(param);
        Root::Data()->userdata.record().isOpendReview = true;
        Root::Data()->userdata.SaveContext();
    }
};

REGISTER_COMPONENT(AlertPopupHandler, OnClickClose, OnClickOk);
REGISTER_COMPONENT(HavingFunPopupHandler, OnClickClose, OnClickReview, OnClickMail);
REGISTER_COMPONENT(RatePopupHandler, OnClickClose, OnClickOk);
REGISTER_COMPONENT(FeedBackPopupHandler, OnClickClose, OnClickMail);
REGISTER_COMPONENT(HavingFunCompletePopupHandler, OnClickClose);

} // namespace

REGISTER_COMPONENT(DontMissPopupHandler, OnClickClose, OnClickBack);
REGISTER_COMPONENT(ExitPopupHandler, OnClickClose, OnClickOk);

} // namespace dawdle
