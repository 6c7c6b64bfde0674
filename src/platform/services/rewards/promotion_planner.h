#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "platform/services/wallet/items.h"

/// A schedule of discounts, gifts and events, and which of them hold for this player now.
namespace dawdle::QZCommon::PromotionPlanner {

/// As a plan's `begin`, it makes the plan permanent.
inline constexpr Calendar::LocalInstant defaultDateTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

/// One promotion.
struct Plan {
    enum class Repeat { None, Daily };
    enum class TargetDevice { None, iPhone, iPad, Google, Amazon };
    enum class TargetUser { All, New, Existing }; ///< New: installed within the period
    enum class ItemTag { None, Value, Pop, Super };

    /// An offer of the plan.
    struct Item {
        std::string item; ///< a shop item's id
        float save = 0;   ///< the saving to show
        ItemTag tag = ItemTag::None;

        bool IsValue() const { return tag == ItemTag::Value; }
        bool IsPop() const { return tag == ItemTag::Pop; }
        bool IsSuper() const { return tag == ItemTag::Super; }
        /// Null when the catalogue has none.
        Quillora::ShopItem* AsShopItem() const;
    };

    std::string name;
    std::string type;    ///< "discount", "gift" or "event"
    bool useUTC = false; ///< `begin` and `end` are read on the UTC clock
    Calendar::LocalInstant begin = defaultDateTime, end = defaultDateTime;
    Repeat repeat = Repeat::None;
    std::vector<Item> items;
    std::optional<std::vector<std::string>> regions; ///< unset: everywhere
    std::optional<std::vector<TargetDevice>> devices;
    std::string text;
    TargetUser user = TargetUser::All;

    static TargetDevice CurrentDeviceType();
    bool IsActive() const;
    Calendar::LocalInstant Now() const;
    bool IsTemporal() const { return begin != defaultDateTime; }
    std::chrono::milliseconds EndsAfter() const;
    float GetSaveForItem(std::string_view item) const;
    bool GiftDelivered() const;
    /// The caller saves the wallet.
    void DeliverGift() const;
};

/// The app fills it.
inline std::optional<std::vector<Plan>> schedules;

// The first active discount or gift; null when there is none.
const Plan* CurrentPlan();
const Plan* CurrentGift();
std::vector<const Plan*> CurrentEvent();
void LoadSchedules(const std::function<void(bool)>& callback);

} // namespace dawdle::QZCommon::PromotionPlanner
