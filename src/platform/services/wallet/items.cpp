/*
 * Answers questions about offers by joining the offer's own fields, the catalogue behind
 * `Context::Pursewick` and the current wallet. Only the first package decides whether an offer is
 * unlimited or sellable. The action getters cut `productId` afresh on each call; a badly formed
 * one is logged and gives an empty text.
 */
#include "platform/services/wallet/items.h"

#include "engine/core/strings.h"
#include "platform/runtime/debugger.h"
#include "platform/services/wallet/pursewick_context.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle::Quillora {
namespace {

bool HasRewards(const ShopItem& offer) {
    if (offer.rewards.empty()) Debugger::LogError(fmt::format("ShopItem \"{}\" rewards is not set", offer.id));
    return !offer.rewards.empty();
}

/// The first or second half of a text that holds the separator exactly once.
std::optional<std::string> Half(std::string_view text, char separator, int which) {
    const auto halves = Split(text, separator);
    return halves.size() == 2 ? std::optional(halves[which]) : std::nullopt;
}

std::string ActionPart(const ShopItem& offer, const std::optional<std::string>& part) {
    if (!offer.IsActionPrice()) return "buy";
    if (!part) {
        Debugger::LogError(
            fmt::format("Action ShopItem \"{}\" PriceID is mal formrmed\n"
                        "Valid format is [ButtonName]@[ObjectName].[MessageName]",
                        offer.id));
    }
    return part.value_or("");
}

} // namespace

InventoryItem InventoryItem::ForId(const std::string& id) {
    const InventoryItem* mold = Context::Pursewick ? Context::Pursewick->GetInventoryItemByID(id) : nullptr;
    InventoryItem entry = mold ? *mold : InventoryItem{};
    // Set after the copy because without a catalogue or a template the entry starts blank.
    entry.id = id;
    if (entry.count < 0) entry.count = kUnlimitedCount;
    return entry;
}

InventoryItem* ShopItem::Package::GetItem() const {
    return Wallet::Get(itemId);
}

bool ShopItem::IsInfinite() const {
    return HasRewards(*this) && rewards.front().IsInfinite();
}

bool ShopItem::IsSellable() const {
    if (!enabled || !HasRewards(*this)) return false;
    const InventoryItem* held = rewards.front().GetItem();
    // An item not yet held can be sold; a held one only if it is finite and either consumable or
    // used up, so a permanent item with count 1 is refused.
    return !held || (!held->IsInfinite() && (held->consumable || held->count <= 0));
}

std::string ShopItem::GetBuyButtonName() const {
    return ActionPart(*this, Half(productId, '@', 0));
}

std::string ShopItem::GetActionTarget() const {
    return ActionPart(*this, Half(Half(productId, '@', 1).value_or(""), '.', 0));
}

std::string ShopItem::GetActionMethod() const {
    return ActionPart(*this, Half(productId, '.', 1));
}

} // namespace dawdle::Quillora
