#pragma once

#include <climits>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/picture.h"

namespace dawdle::Quillora {

/// This count, like any negative one, means "unlimited".
inline constexpr int kUnlimitedCount = INT_MAX;

/// An entry of the wallet, or the catalogue's template for one.
struct InventoryItem {
    std::string id;
    std::string name;
    int count = 0;
    bool consumable = false; ///< in every wallet from the start
    bool hidden = true;
    FIELDS(id, name, count, consumable, hidden);

    /// A new entry, starting from the registered catalogue's template if there is one.
    static InventoryItem ForId(const std::string& id);
    bool IsInfinite() const { return count < 0 || count == kUnlimitedCount; }
};

enum class ItemType { Cash2Item, Action2Item };
enum class PriceType { Cash, Action };

/// A price's name and id.
struct Price {
    std::string name;
    std::string priceID;
};

/// An offer that credits packages of inventory items.
struct ShopItem {
    enum class Category { Item, Reward };

    /// So many of one inventory item.
    struct Package {
        std::string itemId;
        int count = 0;
        FIELDS(itemId, count);

        bool IsInfinite() const { return count < 0 || count == kUnlimitedCount; }
        /// The wallet's entry; null when it has none.
        InventoryItem* GetItem() const;
    };

    std::string id;
    ItemType type = ItemType::Cash2Item;
    Asset<Picture> icon;
    bool consumable = false;
    std::string name;
    std::string description;
    bool enabled = true;
    std::vector<Package> rewards; ///< the first is the main content
    std::string price;
    std::string serverPrice;
    std::string productId; ///< the price id; of an action offer, "button@object.Message"
    FIELDS(id, type, icon, consumable, name, description, enabled, rewards, price, serverPrice, productId);

    bool IsInfinite() const;
    /// False for what the player owns for good.
    bool IsSellable() const;
    bool IsCashPrice() const { return type == ItemType::Cash2Item; }
    bool IsTangibleItem() const { return IsCashPrice(); }
    bool IsActionPrice() const { return type == ItemType::Action2Item; }
    PriceType GetPriceType() const { return IsCashPrice() ? PriceType::Cash : PriceType::Action; }
    const std::string& GetPrice() const { return price; }
    const std::string& GetServerPrice() const { return serverPrice.empty() ? price : serverPrice; }
    void SetServerPrice(std::string sPrice) { serverPrice = std::move(sPrice); }
    const std::string& GetPriceID() const { return productId; }

    // The parts of an action offer's `productId`; "buy" for other offers.
    std::string GetBuyButtonName() const;
    std::string GetActionTarget() const;
    std::string GetActionMethod() const;
};

} // namespace dawdle::Quillora
