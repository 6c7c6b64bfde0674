#include "platform/services/rewards/promotion_planner.h"

#include <algorithm>

#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/services/wallet/pursewick_context.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle::QZCommon::PromotionPlanner {

using namespace Quillora;
using std::chrono::days;
using std::chrono::floor;

namespace {

std::string DeliveryKey(const Plan& plan) {
    return "PromotionPlanner." + plan.name;
}

std::chrono::milliseconds TimeOfDay(Calendar::LocalInstant time) {
    return time - floor<days>(time);
}

bool SuitsUser(const Plan& plan) {
    if (plan.user == Plan::TargetUser::All) return true;
    const Calendar::LocalInstant installDate(floor<days>(Context::QZPlatform->installed).time_since_epoch());
    const bool within = plan.begin <= installDate && installDate <= plan.end;
    return within == (plan.user == Plan::TargetUser::New);
}

bool SuitsDevice(const Plan& plan) {
    if (plan.regions && std::ranges::count(*plan.regions, NativeInterface::GetCurrentLocaleID()) == 0) return false;
    const Plan::TargetDevice device = Plan::CurrentDeviceType();
    return !plan.devices || device == Plan::TargetDevice::None || std::ranges::count(*plan.devices, device) > 0;
}

std::vector<const Plan*> ActivePlans(std::string_view type) {
    std::vector<const Plan*> active;
    if (!schedules) return active;
    for (const Plan& plan : *schedules) {
        if (plan.type == type && plan.IsActive()) active.push_back(&plan);
    }
    return active;
}

const Plan* FirstActive(std::string_view type) {
    const auto active = ActivePlans(type);
    return active.empty() ? nullptr : active.front();
}

} // namespace

ShopItem* Plan::Item::AsShopItem() const {
    return Context::Pursewick ? Context::Pursewick->GetShopItemByID(item) : nullptr;
}

Plan::TargetDevice Plan::CurrentDeviceType() {
    if (!Context::QZPlatform) return TargetDevice::None;
    const auto store = Context::QZPlatform->storeType;
    if (store == PlatformContext::StoreType::GoogleStore) return TargetDevice::Google;
    return store == PlatformContext::StoreType::AmazonStore ? TargetDevice::Amazon : TargetDevice::None;
}

bool Plan::IsActive() const {
    if ((type == "gift" && GiftDelivered()) || !SuitsUser(*this) || !SuitsDevice(*this)) return false;
    if (!IsTemporal()) return true;
    const Calendar::LocalInstant now = Now();
    if (repeat == Repeat::Daily) return TimeOfDay(begin) <= TimeOfDay(now) && TimeOfDay(now) <= TimeOfDay(end);
    return begin <= now && now <= end;
}

Calendar::LocalInstant Plan::Now() const {
    return useUTC ? Calendar::LocalInstant(Calendar::Now().time_since_epoch()) : Calendar::LocalNow();
}

std::chrono::milliseconds Plan::EndsAfter() const {
    if (!IsTemporal()) return {};
    return repeat == Repeat::Daily ? TimeOfDay(end) - TimeOfDay(Now()) : end - Now();
}

float Plan::GetSaveForItem(std::string_view item) const {
    const auto found = std::ranges::find(items, item, &Item::item);
    return found == items.end() ? 0 : found->save;
}

bool Plan::GiftDelivered() const {
    return Settings::Has(DeliveryKey(*this));
}

void Plan::DeliverGift() const {
    for (const Item& each : items) {
        if (const ShopItem* offer = each.AsShopItem(); Debugger::Assert(offer)) Wallet::Gain(*offer, "gift");
    }
    Settings::SetInt(DeliveryKey(*this), 1);
}

const Plan* CurrentPlan() {
    return FirstActive("discount");
}

const Plan* CurrentGift() {
    return FirstActive("gift");
}

std::vector<const Plan*> CurrentEvent() {
    return ActivePlans("event");
}

void LoadSchedules(const std::function<void(bool)>& callback) {
    if (callback) callback(schedules.has_value());
}

} // namespace dawdle::QZCommon::PromotionPlanner
