/*
 * Sells a pack of one booster for coins. The caller passes the booster, OnEnterPopup looks it up
 * in the offer table and copies its price and wallet id into the popup, and OnClickItem uses these
 * to trade coins for the pack. The popup answers true after a purchase and false when it is
 * dismissed.
 */
#include "bubble/popups/popup_frame.h"
#include "bubble/screens/openers.h"
#include "engine/core/language.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle {
namespace {

/// A booster on sale.
struct BoosterOffer {
    // The lookup key. The table is searched by it, so the order of the rows does not matter, but
    // each booster should appear once because the first match wins.
    BubbleItems item;
    // The id under which the wallet counts the booster, independent of the displayed names.
    const char* walletItem;
    const char *name, *nameEn, *description, *descriptionEn;
    // In coins, for the whole pack and not per piece: with 350 coins the pack of bombs at 300 can
    // be bought and the rockets at 400 cannot.
    int price;
    const char* icon;
};

constexpr BoosterOffer kOffers[]{
    {BubbleItems::Rainbow, "rainbow", "彩虹泡泡", "Rainbow bubble", "可以匹配\n所有颜色的泡泡！", "Matches any colour!",
     200, "img_rainbow"},
    {BubbleItems::Bomb, "bomb", "炸弹", "Bomb", "移除范围为2\n所有东西！", "Clears all\nwithin two cells!", 300,
     "img_bomb"},
    {BubbleItems::Lightning, "lightning", "闪电泡泡", "Lightning bubble", "移除一整行\n所有东西！",
     "Clears a whole row!", 300, "img_lightning"},
    {BubbleItems::Rocket, "rocket", "火箭", "Rocket", "撞掉直线上\n所有东西！", "Clears all\nin its path!", 400,
     "img_rocket"},
};

/// Sells three of one booster, and answers whether they were bought.
class ItemStorePopupHandler : public PayingPopup {
public:
    static constexpr int kPackSize = 3;

    Ref<Text> itemName, text, price;
    Ref<Sprite> icon;

    ItemStorePopupHandler() { itemPrice = 0; }

    void OnEnterPopup(const std::any& param) override {
        Enter(Banner::Game);
        FollowWallet();
        // The parameter must hold a BubbleItems value, or any_cast throws.
        const auto offer = std::ranges::find(kOffers, std::any_cast<BubbleItems>(param), &BoosterOffer::item);
        if (offer == std::end(kOffers)) return;
        itemName->SetText(InLanguage(offer->nameEn, offer->name));
        text->SetText(InLanguage(offer->descriptionEn, offer->description));
        icon->SetSpriteName(offer->icon);
        itemPrice = offer->price;
        storeItemName = offer->walletItem;
        price->SetText(std::to_string(itemPrice));
    }
    void OnEscape() override { Close(false); }
    void OnClickClose() { ClickAndClose(false); }
    void OnClickItem() {
        Click();
        // Too few coins open the store and leave this popup waiting underneath.
        if (!CanAfford()) return;
        // Credited before Pay because Pay ends by saving the wallet, so the boosters and the spent
        // coins are stored together.
        Quillora::Wallet::Gain(storeItemName, kPackSize, "iap");
        Pay();
        TELVOHelper::logEvent("Buy_Item", {storeItemName, std::to_string(kPackSize)});
        Close(true);
    }

private:
    std::string storeItemName = "rainbow";
};

REGISTER_COMPONENT(ItemStorePopupHandler, coinCount, itemName, text, price, icon, OnClickItem, OnClickStore,
                   OnClickClose);

const PopupSample sample("ItemStorePopup", [] { return BubbleItems::Bomb; });

} // namespace
} // namespace dawdle
