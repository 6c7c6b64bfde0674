/*
 * Looks up catalogue entries and ties the wallet to the app's life: creation publishes the
 * catalogue and loads the wallet, pausing or quitting saves it. The lookups hand out pointers into
 * the two lists, so a pointer must not be kept across a change of its list's size.
 */
#include "platform/services/wallet/pursewick_context.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "platform/runtime/debugger.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle {

using namespace Quillora;

namespace {

template <class Item>
Item* FirstWith(std::vector<Item>& items, std::string Item::* field, std::string_view text) {
    const auto found = std::ranges::find(items, text, field);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

ShopItem* PursewickContext::GetShopItemByID(std::string_view id) {
    return FirstWith(shopItems, &ShopItem::id, id);
}

ShopItem* PursewickContext::GetShopItemByPriceID(std::string_view id) {
    return FirstWith(shopItems, &ShopItem::productId, id);
}

InventoryItem* PursewickContext::GetInventoryItemByID(std::string_view id) {
    return FirstWith(inventoryItems, &InventoryItem::id, id);
}

void PursewickContext::OnCreate() {
    // The order matters. The wallet's constructor reads the templates through
    // `Context::Pursewick`, and the events of `Load` reach listeners only once a wallet is
    // current. `SetCurrent` also saves a loaded predecessor under the same key before `Load` reads
    // it.
    Context::Pursewick = this;
    const auto wallet = std::make_shared<WalletInstance>(this);
    Wallet::SetCurrent(wallet);
    wallet->Load();
}

void PursewickContext::OnPause(bool paused) {
    if (paused && Wallet::IsValid()) Wallet::Save();
}

std::string ServerPrice::GetItemPrice(const std::string& itemName) {
    if (const ShopItem* offer = Context::Pursewick ? Context::Pursewick->GetShopItemByID(itemName) : nullptr) {
        return offer->GetServerPrice();
    }
    Debugger::LogError("ServerPrice.GetItemPrice shop item not found : " + itemName);
    return "";
}

REGISTER_COMPONENT(PursewickContext, inventoryItems, shopItems);

} // namespace dawdle
