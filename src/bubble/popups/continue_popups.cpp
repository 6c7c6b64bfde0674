// The popups that sell more moves.
#include "bubble/data/data_container.h"
#include "bubble/popups/popup_frame.h"
#include "bubble/screens/openers.h"
#include "bubble/screens/screen_params.h"
#include "platform/services/wallet/wallet.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

/// Sells five moves for coins or three for a video.
class MovesOffer : public PayingPopup {
protected:
    // When coins are short, CanAfford opens the store itself and the popup stays open, so the
    // player can buy coins and tap again. The result is handed over only after Pay has taken and
    // saved the price.
    void Buy(std::any result) const {
        Click();
        if (!CanAfford()) return;
        Pay();
        Close(std::move(result));
    }
    // The result is copied into the callback because the video may end long after this call
    // returns. Cancelling the video neither closes the popup nor shows anything, so the offer can
    // still be taken.
    void Watch(std::any result) {
        Click();
        PlayVideo(object->name, [this, result](Video end) {
            if (end == Video::Watched) Close(result);
            if (end == Video::Offline) Scene::ShowPopup("AlertPopup");
        });
    }
};

/// The first offer when the moves run out.
class ContinuePopupHandler : public MovesOffer {
public:
    using enum CONTINUEPOPUP_RESULT;
    // Compared with levelNumber, which counts from zero: 29, shown to players as level 30, is
    // free, and 30, shown as level 31, is paid.
    static constexpr int kFreeLevels = 30; ///< their first continue costs nothing

    Ref<Object> playOn, playOnFree, watchAndPlay;

    void OnEnterPopup(const std::any& param) override {
        Enter(Banner::Game, "popup_outofmoves");
        FollowWallet();
        // The parameter must hold an int, or any_cast throws. Zero marks the first offer; other
        // values rule out both the free continue and the video.
        const bool isFirst = std::any_cast<int>(param) == 0;
        const bool isFree = isFirst && Root::Data()->currentLevel->levelNumber < kFreeLevels;
        playOn->SetActive(!isFree);
        playOnFree->SetActive(isFree);
        // OfferVideo stays last in the condition because each call sends an analytics event. The
        // short circuit keeps it from reporting a button that would be hidden anyway.
        watchAndPlay->SetActive(isFirst && !isFree && OfferVideo(object->name));
    }
    void OnEscape() override { Close(STOP); }
    void OnClickOK() {
        Click();
        // Having exactly the price is enough. With fewer coins the store opens on top and no
        // result is sent yet.
        if (Quillora::Wallet::GetItemCount("coin") < itemPrice) return OnClickStore();
        Pay();
        Close(ADDFIVEMOVE);
    }
    void OnClickFree() { ClickAndClose(ADDFIVEMOVE); }
    void OnClickWatchAndPlay() { Watch(ADDTHREEMOVE); }
    void OnClickNo() { ClickAndClose(STOP); }
};

/// The second offer, when giving up would cost progress in the daily challenge.
class OutOfBubblesPopupHandler : public MovesOffer {
public:
    using enum OUT_RESULT;

    Ref<Object> watchAndPlay;
    Ref<Sprite> challengeIcon;
    Ref<Text> challengeCount;

    void OnEnterPopup(const std::any& param) override {
        Enter(Banner::Game);
        PopupParts::ShowChallengeAtStake(*challengeIcon, *challengeCount);
        FollowWallet();
        // A parameter of 1 can still bring a video offer, while 2 or more leaves coins as the only
        // way to go on. The check also spares the analytics event that OfferVideo sends.
        watchAndPlay->SetActive(std::any_cast<int>(param) < 2 && OfferVideo(object->name));
    }
    void OnEscape() override { Close(QUIT); }
    void OnClickPlay() { Buy(ADDFIVEMOVE); }
    void OnClickWatchAndPlay() { Watch(ADDTHREEMOVE); }
    void OnClickClose() { ClickAndClose(QUIT); }
};

/// Sells moves for coins, and answers whether they were paid.
class MoreBubblesPopupHandler : public MovesOffer {
public:
    void OnEnterPopup(const std::any&) override {
        Enter(Banner::Game);
        FollowWallet();
    }
    // The result is a bool in each way out: true only through Buy, after payment, and false for
    // escape or the close button.
    void OnEscape() override { Close(false); }
    void OnClickItem() { Buy(true); }
    void OnClickClose() { ClickAndClose(false); }
};

REGISTER_COMPONENT(ContinuePopupHandler, coinCount, playOn, playOnFree, watchAndPlay, OnClickOK, OnClickFree,
                   OnClickWatchAndPlay, OnClickStore, OnClickNo);
REGISTER_COMPONENT(OutOfBubblesPopupHandler, coinCount, watchAndPlay, challengeIcon, challengeCount, OnClickPlay,
                   OnClickWatchAndPlay, OnClickStore, OnClickClose);
REGISTER_COMPONENT(MoreBubblesPopupHandler, coinCount, OnClickItem, OnClickStore, OnClickClose);

const PopupSample firstOffer("ContinuePopup", [] { return 0; }, 32);
const PopupSample secondOffer("OutOfBubblesPopup", [] { return 1; }, 32);

} // namespace
} // namespace dawdle
