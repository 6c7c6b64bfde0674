#pragma once

#include <deque>
#include <memory>

#include "engine/core/event.h"
#include "platform/services/context.h"
#include "platform/services/wallet/items.h"

namespace dawdle::Quillora {

/// The player's coins and items. Only `Save` stores them; `where` is the reason of a change, for analytics.
class WalletInstance {
public:
    explicit WalletInstance(Ref<PursewickContext> context);

    bool loaded() const { return _loaded; }
    /// In the order in which they came. Entries keep their address.
    const std::deque<InventoryItem>& inventory() const { return _items; }

    bool Load();
    bool Save() const;
    /// Null when there is no such entry.
    InventoryItem* Get(std::string_view id);
    int GetItemCount(std::string_view id);
    void Gain(const std::string& inventoryItemId, int count, const std::string& where = "");
    void Gain(const ShopItem& newItem, const std::string& where = "");
    /// Succeeds for any entry that is not empty, even with less than `count`: compare with `GetItemCount` first.
    bool Use(const std::string& id, int count, const std::string& where = "");
    /// Moves the single balance of an older wallet into an entry.
    void MigrationFromBalanceToInventory(const std::string& inventoryItemId);

private:
    InventoryItem& GetOrAdd(const std::string& id);
    void LoadEntry(const Value& id, const Value& count);
    void ComplainIfUnloaded() const;

    Ref<PursewickContext> _cntx;
    std::deque<InventoryItem> _items;
    bool _loaded = false;
};

/// The current wallet. Without one, questions answer nothing and changes do nothing.
namespace Wallet {

/// The entry and by how much it changed; on loading, its whole count.
inline Event<const InventoryItem&, int> itemChangedCallback;
inline Event<> loadingDoneCallback;

std::shared_ptr<WalletInstance> current();
/// Saves the previous one.
void SetCurrent(std::shared_ptr<WalletInstance> wallet);
bool IsValid();

std::deque<InventoryItem> inventory();
InventoryItem* Get(std::string_view id);
int GetItemCount(std::string_view id);
void Gain(const std::string& inventoryItemId, int count, const std::string& where = "");
void Gain(const ShopItem& newItem, const std::string& where = "");
bool Use(const std::string& id, int count, const std::string& where = "");
bool Save();
void MigrationFromBalanceToInventory(const std::string& inventoryItemId);

void FireItemChangedEvent(const InventoryItem& entry, int count);
void FireLoadingDoneEvent();

} // namespace Wallet
} // namespace dawdle::Quillora
