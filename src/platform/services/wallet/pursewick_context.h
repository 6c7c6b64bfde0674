#pragma once

#include "platform/services/platform_context.h"
#include "platform/services/wallet/items.h"

namespace dawdle {

/// Holds the catalogue, makes and loads the wallet, and saves it when the app is left.
class PursewickContext : public Component {
public:
    std::vector<Quillora::InventoryItem> inventoryItems; ///< the templates of the wallet's entries
    std::vector<Quillora::ShopItem> shopItems;

    // The first match; null when there is none.
    Quillora::ShopItem* GetShopItemByID(std::string_view id);
    Quillora::ShopItem* GetShopItemByPriceID(std::string_view id);
    Quillora::InventoryItem* GetInventoryItemByID(std::string_view id);
    PlatformContext::StoreType storeType() const { return Quillora::Context::QZPlatform->storeType; }

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }
};

namespace ServerPrice {

/// The price to show for a shop item; "" and an error when there is no such item.
std::string GetItemPrice(const std::string& itemName);

} // namespace ServerPrice
} // namespace dawdle
