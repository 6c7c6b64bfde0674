/*
 * Makes touch items pop in by growing from nothing and then bouncing. Init gathers the items with
 * their resting scales and sorts them by height; each enabling then builds one sequence in which
 * items at equal height start together. The bounce runs outside that sequence, under an id of its
 * own.
 */
#include "ui/widgets/chain_pop.h"

#include "engine/sprites/touch_item.h"

namespace dawdle {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounceScale = 0.95f;

} // namespace

void ChainPopBuilder::Init() {
    for (const Ref<Object>& each : object->Subtree()) {
        // Known items are skipped, so a repeated Init does not overwrite a resting scale with one
        // read in mid-animation.
        if (!each->Get<TouchItem>() || std::ranges::count(items, each, &Item::object) > 0) continue;
        items.push_back({each, each->LocalScale()});
    }
    RemoveItemsByIgnoreList();
    ArrangeItems(IsAscending());
}

void ChainPopBuilder::RemoveItemsByIgnoreList() {
    std::erase_if(items, [this](const Item& item) {
        // Destroyed items must go before ArrangeItems reads their positions.
        return !item.object || std::ranges::any_of(ignoreList, [&](const Ref<Object>& ignored) {
            return ignored && ignored->name == item.object->name;
        });
    });
}

void ChainPopBuilder::ArrangeItems(bool isAscending) {
    // Downwards, heights 3, 1 and 2 get the keys -3, -1 and -2, so the topmost comes first.
    std::ranges::sort(items, {}, [&](const Item& item) { return item.object->Position().y * (isAscending ? 1 : -1); });
}

Routine ChainPopBuilder::AnimateChainPop() {
    Tween::CompleteById(object->name);
    // Items may be added after creation, so an empty list is collected once more after a short
    // wait.
    if (items.empty()) {
        co_await Seconds(0.01);
        Init();
    }
    std::erase_if(items, [](const Item& item) { return !item.object; });
    // Measured first: an item inside another moves as that one shrinks.
    std::vector<float> heights;
    for (const Item& item : items) heights.push_back(item.object->Position().y);
    const Tween chain = Tween::Sequence(this).Id(object->name);
    float start = delaySecOnStart;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Heights 5, 5 and 3 with an interval of 0.03 start at 0, 0 and 0.03 after the delay.
        if (i > 0 && heights[i] != heights[i - 1]) start += popIntervalSec;
        chain.Insert(start, MakeTweener(items[i]));
    }
}

Tween ChainPopBuilder::MakeTweener(const Item& item) {
    // A bounce left from the chain before would show the item early.
    Tween::KillById(item.object->InstanceId());
    // From() makes the given 0 the start and the present scale the end, so the resting scale has
    // to be restored first.
    item.object->SetLocalScale(item.restScale);
    return Tween::Scale(item.object, 0, kGrowSeconds)
        .From()
        .Easing(Ease::InQuad)
        .OnStart(item.object, [item] { item.object->SetActive(true); })
        .OnComplete(item.object, [item] { AnimateLikePudding(item); });
}

void ChainPopBuilder::AnimateLikePudding(const Item& item) {
    Tween::Scale(item.object, kBounceScale, kBounceSeconds)
        .From()
        .Easing(Ease::InOutBack)
        .Id(item.object->InstanceId());
}

REGISTER_COMPONENT(ChainPopBuilder, direction, delaySecOnStart, popIntervalSec, ignoreList);

} // namespace dawdle
