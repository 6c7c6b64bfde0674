/*
 * Shows the coin store as a short or a full list and pays coins for watched videos. OnClickCoin
 * turns the tapped row into an amount and hands Box a callback that puts it in the wallet. While
 * the popup is open, wallet changes run SetForm, which lays the rows out again; SetText writes the
 * balance.
 */
#include "bubble/data/bubble_score.h"
#include "bubble/popups/popup_frame.h"
#include "engine/core/language.h"
#include "engine/core/registry.h"
#include "engine/sprites/sprite_scroll_area.h"
#include "platform/services/wallet/wallet.h"
#include "shell/box.h"

namespace dawdle {
namespace {

using namespace Quillora;

/// A row of the coin store.
class StoreItem : public Component {
public:
    Ref<Sprite> icon;
};

/// The coin store, where every row pays for a video.
class StorePopupHandler : public PopupFrame {
public:
    enum class SHOW_MODE { LESS, MORE };

    std::vector<Ref<StoreItem>> storeItems;
    Ref<Text> coincount, coinsText, btnShowText;
    Ref<Object> contents;
    Ref<Object> lessOnly; ///< fills the room that the short list leaves
    Ref<SpriteScrollArea> scroll;

    // Must run before the first SetForm in full mode, which overwrites the label; the short mode
    // puts these texts back.
    void OnCreate() override { moreLabel = {btnShowText->text, btnShowText->zh}; }
    void DoDataExchange() override { SetText(); }

    void OnEnterPopup(const std::any&) override {
        Enter(Banner::Game);
        Wallet::itemChangedCallback.Subscribe(this, [this](const InventoryItem&, int) { SetForm(); });
        showmode = SHOW_MODE::LESS;
        SetForm();
    }

    void OnLeavePopup() override {
        PopupFrame::OnLeavePopup();
        // Pairs with the Subscribe on entry. Its lambda holds a bare `this`, which must not be
        // called once the popup is gone.
        Wallet::itemChangedCallback.Unsubscribe(this);
    }

    void OnClickShow() {
        Click();
        showmode = showmode == SHOW_MODE::LESS ? SHOW_MODE::MORE : SHOW_MODE::LESS;
        SetForm();
    }

    /// The button's name decides the reward.
    void OnClickCoin(Ref<Object> item) {
        // Renaming a row's object changes what it pays: any name but these two gives 0, and then
        // the callback returns without paying.
        const int amount = item->name == "Price1" ? 7700 : item->name == "Price" ? 700 : 0;
        const auto pay = [this, amount] {
            if (amount == 0) return;
            Wallet::Gain("coin", amount, "clear");
            Wallet::Save();
            // SetForm does not touch the balance, so the labels are refreshed here.
            SetText();
        };
        Box::ShowVideoAd(this, pay, amount ? fmt::format("视频奖励{}金币成功", amount) : "",
                         amount ? fmt::format("video reward  {} coins succeed", amount) : "");
        Click();
    }

    void OnClickClose() { ClickAndClose(); }
    void OnEscape() override { Close(); }

private:
    static constexpr float initY = 4.45f, storeItemY = 1.88f;
    static constexpr int lessItemCount = 2;

    void SetText() {
        for (const auto& label : {coincount, coinsText})
            label->SetText(BubbleScore::Format(Wallet::GetItemCount("coin")));
    }

    void SetForm() {
        const bool full = showmode == SHOW_MODE::MORE;
        const int rows = std::ssize(storeItems);
        // Back to the top, or a list shortened while scrolled down would stay shifted.
        scroll->SetValue(0);
        contents->SetLocalPosition({0, 0, -1});
        for (int i = 0; i < rows; ++i) {
            storeItems[i]->object->SetActive(full || i < lessItemCount);
            // Rows step down by 1.88: 4.45, 2.57, 0.69. Hidden rows are placed too.
            storeItems[i]->object->SetLocalPosition({0, initY - storeItemY * i, -5});
        }
        scroll->SetEnabled(full);
        lessOnly->SetActive(!full);
        if (full) {
            // Ten rows would give 10 * 1.88 - 3 = 15.8.
            scroll->contentLength = rows * storeItemY - 3;
            btnShowText->SetText(InLanguage("Show less", "收起"));
        } else {
            // Sets both languages at once, as OnCreate saved them.
            std::tie(btnShowText->text, btnShowText->zh) = moreLabel;
        }
    }

    SHOW_MODE showmode = SHOW_MODE::LESS;
    std::pair<std::string, std::string> moreLabel; ///< the content's, in both languages
};

REGISTER_COMPONENT(StoreItem, icon);
REGISTER_COMPONENT(StorePopupHandler, storeItems, coincount, coinsText, btnShowText, contents, lessOnly, scroll,
                   OnClickShow, OnClickCoin, OnClickClose);

} // namespace
} // namespace dawdle
