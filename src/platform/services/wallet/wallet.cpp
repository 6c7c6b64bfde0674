/*
 * Keeps the player's counts in memory, changes them and stores them in the settings. A wallet
 * starts with the consumable templates, `Load` lays the saved counts over them, and other items
 * are added when first loaded or gained. The free functions in `Wallet` pass calls on to the one
 * current wallet, and the wallet announces its changes back through them. A wallet must therefore
 * be made current before it is loaded, or its listeners hear nothing.
 */
#include "platform/services/wallet/wallet.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/device/data_folder.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/wallet/pursewick_context.h"

namespace dawdle::Quillora {
namespace {

constexpr std::string_view kInventoryKey = "wallet_inventory";
// The exact `where` that marks a purchase: a gain with it is logged as bought instead of earned,
// and `Use` asserts that it is not given.
constexpr std::string_view kPurchase = "iap";

std::shared_ptr<WalletInstance> currentWallet;

/// A finite count stays finite: below 0 and at the top it would read as unlimited.
void AddTo(InventoryItem& entry, long long change) {
    if (entry.IsInfinite()) return;
    // The sum is made in `long long`, so it cannot overflow before it is clamped: 2147483000 +
    // 1000 ends at 2147483646, one below unlimited, and 5 - 8 ends at 0.
    entry.count = static_cast<int>(std::clamp(entry.count + change, 0LL, kUnlimitedCount - 1LL));
}

/// Whether anything of the catalogue makes the item unlimited: its template, or a package of the shop.
bool CanBeUnlimited(PursewickContext& context, std::string_view id) {
    if (const InventoryItem* mold = context.GetInventoryItemByID(id); mold && mold->IsInfinite()) return true;
    // Every package counts here, not just the first of each offer, since `Gain` credits them all.
    return std::ranges::any_of(context.shopItems, [&](const ShopItem& item) {
        return std::ranges::any_of(item.rewards,
                                   [&](const auto& package) { return package.itemId == id && package.IsInfinite(); });
    });
}

// Call it after the count has changed: listeners and analytics read the new total from the entry,
// while `count` is the amount of the gain.
void AnnounceGain(const InventoryItem& entry, int count, const std::string& where) {
    Wallet::FireItemChangedEvent(entry, count);
    (where == kPurchase ? TELVOHelper::logItemBuy : TELVOHelper::logItemEarn)(entry.id, count, entry.count, where);
}

} // namespace

WalletInstance::WalletInstance(Ref<PursewickContext> context) : _cntx(context) {
    for (const InventoryItem& mold : context->inventoryItems) {
        if (mold.consumable) _items.push_back(InventoryItem::ForId(mold.id));
    }
}

bool WalletInstance::Load() {
    // Set before the entries are read, because `LoadEntry` fires events and a listener that uses
    // the wallet from there would otherwise be reported for accessing an unloaded one.
    _loaded = true;
    const auto stored = ValueFromJson(Settings::GetString(kInventoryKey));
    if (stored && stored->IsList()) {
        const std::vector<Value>& pairs = stored->Items();
        // Ids and counts alternate in one flat list. The bound `i + 1` drops a last id without a
        // count: of five elements, two pairs are read.
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) LoadEntry(pairs[i], pairs[i + 1]);
    } else if (const auto damaged = Settings::AsText(kInventoryKey)) {
        // A new player has no wallet yet, which is no error. The coins of a damaged one may still be read by hand.
        std::string kept;
        // Takes the first free name, so an earlier copy is not overwritten: if
        // "wallet_inventory.damaged-1" exists, the next is "wallet_inventory.damaged-2". The test
        // for an empty name only forces the first round.
        for (int number = 1; kept.empty() || DataFolder::Exists(kept); ++number) {
            kept = fmt::format("{}.damaged-{}", kInventoryKey, number);
        }
        if (!DataFolder::Write(kept, *damaged)) kept = "nowhere";
        Log::Warning(
            "Error loading wallet_inventory: the saved wallet is damaged. It is kept as {}; play goes on with "
            "the starting wallet.",
            kept);
    }
    // Reached for a new player and a damaged wallet too, so neither this event nor the result
    // tells whether saved counts were found.
    Wallet::FireLoadingDoneEvent();
    return true;
}

void WalletInstance::LoadEntry(const Value& id, const Value& count) {
    const std::string name = id.IsText() ? id.AsText() : "";
    // An id that neither the wallet nor the catalogue knows is skipped. As `Save` writes only the
    // entries held, renaming an item in the catalogue drops its saved count at the next save.
    if (!id.IsText() || (!Get(name) && !_cntx->GetInventoryItemByID(name))) {
        return Debugger::LogWarning("Wallet.Load ItemID Not Found : " + name);
    }
    const auto number = ValueToInt(count);
    // The entry is left alone here, so a consumable keeps the starting count of its template.
    if (!number) return Debugger::LogWarning("Wallet.Load count is not a number : " + name);
    int held = *number;
    // A negative count or the largest one is how an unlimited entry is stored; for an item that nothing makes
    // unlimited it is damage, which would show as a count below 0 or as coins without end.
    if ((held < 0 || held == kUnlimitedCount) && !CanBeUnlimited(*_cntx, name)) {
        // With a stored -1, coins that the catalogue never makes unlimited come back as 0, while
        // an item with an unlimited package keeps the -1.
        Log::Warning(
            "Wallet.Load count of {} is damaged: {} is no count of an item that is never unlimited; it is set "
            "to 0",
            name, held);
        held = 0;
    }
    InventoryItem& entry = GetOrAdd(name);
    // Replaces the template's starting count instead of adding to it; if an id is stored twice,
    // the later pair wins.
    entry.count = held;
    Wallet::FireItemChangedEvent(entry, entry.count);
}

bool WalletInstance::Save() const {
    // Saving before `Load` would overwrite the stored wallet with the starting counts.
    if (!_loaded) {
        Debugger::LogError("Can't Save non initialized Wallet");
        return false;
    }
    Value pairs = Value::List();
    for (const InventoryItem& entry : _items) {
        pairs.Items().emplace_back(entry.id);
        pairs.Items().emplace_back(entry.count);
    }
    Settings::SetString(kInventoryKey, ValueToJson(pairs));
    Settings::Save();
    return true;
}

InventoryItem* WalletInstance::Get(std::string_view id) {
    const auto found = std::ranges::find(_items, id, &InventoryItem::id);
    return found == _items.end() ? nullptr : &*found;
}

InventoryItem& WalletInstance::GetOrAdd(const std::string& id) {
    InventoryItem* entry = Get(id);
    // Growing a deque at its end leaves references to its elements valid. `Gain` relies on this:
    // it holds its entry while listeners run, and they may add others.
    return entry ? *entry : _items.emplace_back(InventoryItem::ForId(id));
}

int WalletInstance::GetItemCount(std::string_view id) {
    const InventoryItem* entry = Get(id);
    // An unlimited entry answers with its raw count, which is 2147483647 or a negative number.
    return entry ? entry->count : 0;
}

// Only reports; the caller carries on with the entries there are.
void WalletInstance::ComplainIfUnloaded() const {
    if (!_loaded) Debugger::LogError("Accessing Unloaded Wallet");
}

void WalletInstance::Gain(const std::string& inventoryItemId, int count, const std::string& where) {
    ComplainIfUnloaded();
    Debugger::Log(fmt::format("wallet.Gain : {}  count:{}", inventoryItemId, count));
    InventoryItem& entry = GetOrAdd(inventoryItemId);
    AddTo(entry, count);
    AnnounceGain(entry, count, where);
}

void WalletInstance::Gain(const ShopItem& newItem, const std::string& where) {
    ComplainIfUnloaded();
    Debugger::Log("wallet.Gain : " + newItem.id);
    for (const ShopItem::Package& package : newItem.rewards) {
        InventoryItem& entry = GetOrAdd(package.itemId);
        // An unlimited package overwrites the count, and `AddTo` then leaves the entry alone. A
        // finite one is just added: 40 held and 25 in the package make 65. An entry that is
        // already unlimited stays so.
        if (package.IsInfinite()) entry.count = package.count;
        AddTo(entry, package.count);
        AnnounceGain(entry, package.count, where);
    }
}

bool WalletInstance::Use(const std::string& id, int count, const std::string& where) {
    ComplainIfUnloaded();
    InventoryItem* entry = Get(id);
    if (!entry) Debugger::LogError("Wallet Error : Use of non-existing item [" + id + "]");
    if (!entry || entry->count == 0) return false;
    // Using an unlimited entry changes nothing, so it succeeds without an event or an analytics
    // record.
    if (entry->IsInfinite()) return true;
    const long long change = -static_cast<long long>(count);
    AddTo(*entry, change);
    // Listeners get a use as a negative change: using 3 of 10 sends -3 with the entry already at
    // 7.
    Wallet::FireItemChangedEvent(*entry, static_cast<int>(change));
    Debugger::Assert(where != kPurchase, "WalletInstance.Use where is iap!!");
    TELVOHelper::logItemUse(id, count, entry->count, where);
    return true;
}

void WalletInstance::MigrationFromBalanceToInventory(const std::string& inventoryItemId) {
    InventoryItem* entry = Get(inventoryItemId);
    if (!Debugger::Assert(
            entry,
            "MigrationFromBalanceToInventory : you must prepare Inventory Item at Context _ Id : " + inventoryItemId)) {
        return;
    }
    // A count other than 0 is left as it is, so the old balance is not put on top: with 20 in the
    // entry and a balance of 500, it stays 20.
    if (entry->count != 0) {
        return Debugger::Log(fmt::format(
            "MigrationFromBalanceToInventory : inventoryItemId Already exist _ now count is : {}", entry->count));
    }
    Debugger::Assert(entry->consumable, "MigrationFromBalaceToInventory : plz set GameMoney's consumable to true ");
    AddTo(*entry, Settings::GetInt("wallet_balance"));
}

// The facade works on a share of the wallet, since a listener may replace it in the middle of a change.
namespace Wallet {

std::shared_ptr<WalletInstance> current() {
    if (!currentWallet) Debugger::LogError("Wallet.current is null");
    return currentWallet;
}

void SetCurrent(std::shared_ptr<WalletInstance> wallet) {
    // An unloaded wallet is passed over, as its `Save` would only log an error. Saving comes first
    // because it writes whichever wallet is current.
    if (IsValid()) Save();
    currentWallet = std::move(wallet);
}

bool IsValid() {
    return currentWallet && currentWallet->loaded();
}

std::deque<InventoryItem> inventory() {
    // A copy, so changing it does not change the wallet.
    return currentWallet ? currentWallet->inventory() : std::deque<InventoryItem>();
}

InventoryItem* Get(std::string_view id) {
    // The pointer belongs to the wallet and holds no share of it, so do not keep it after the
    // wallet may have been replaced.
    return currentWallet ? currentWallet->Get(id) : nullptr;
}

int GetItemCount(std::string_view id) {
    return currentWallet ? currentWallet->GetItemCount(id) : 0;
}

void Gain(const std::string& inventoryItemId, int count, const std::string& where) {
    if (const auto wallet = currentWallet) wallet->Gain(inventoryItemId, count, where);
}

void Gain(const ShopItem& newItem, const std::string& where) {
    if (const auto wallet = currentWallet) wallet->Gain(newItem, where);
}

bool Use(const std::string& id, int count, const std::string& where) {
    const auto wallet = currentWallet;
    return wallet && wallet->Use(id, count, where);
}

bool Save() {
    return currentWallet && currentWallet->Save();
}

void MigrationFromBalanceToInventory(const std::string& inventoryItemId) {
    if (currentWallet) currentWallet->MigrationFromBalanceToInventory(inventoryItemId);
}

void FireItemChangedEvent(const InventoryItem& entry, int count) {
    // Checks only that some wallet is current, not that the entry belongs to it.
    if (currentWallet) itemChangedCallback(entry, count);
}

void FireLoadingDoneEvent() {
    if (currentWallet) loadingDoneCallback();
}

} // namespace Wallet
} // namespace dawdle::Quillora
