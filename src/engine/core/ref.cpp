/*
 * Gives every tracked object a slot and that slot's current generation, so a handle is tested by
 * comparing two numbers, without touching the object. Retiring raises the generation, which ends
 * all copies of that lifetime at once, and frees the slot for the next object.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dawdle {

std::uint32_t detail::generations[kTrackedSlots];

namespace {

// Starts past slot 0, whose generation 0 keeps `Lifetime::Forever` alive and a default `Lifetime`
// (generation 1) dead.
std::uint32_t slotsUsed = 1;
int lastInstanceId = 0;

std::vector<std::uint32_t>& FreeSlots() {
    [[clang::no_destroy]] static std::vector<std::uint32_t> slots;
    return slots;
}

std::uint32_t TakeSlot() {
    auto& free = FreeSlots();
    if (free.empty()) {
        if (slotsUsed == detail::kTrackedSlots) throw std::length_error("too many objects");
        return slotsUsed++;
    }
    const std::uint32_t slot = free.back();
    free.pop_back();
    return slot;
}

} // namespace

void detail::ThrowDeadRef(const char* function) {
    std::string_view type = function;
    if (const auto start = type.find("T = "); start != std::string_view::npos) {
        // Skips "T = " and drops the closing bracket: "[T = Foo]" gives "Foo".
        type = type.substr(start + 4, type.size() - start - 5);
    }
    throw std::logic_error("used an empty or destroyed " + std::string(type));
}

Tracked::Tracked() : instanceId(++lastInstanceId) {
    const std::uint32_t slot = TakeSlot();
    life = Lifetime(slot, detail::generations[slot]);
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    // The destructor comes here again after an early `Retire`; freeing the slot twice would give
    // it to two objects.
    if (!life.Alive()) return;
    ++detail::generations[life.slot];
    FreeSlots().push_back(life.slot);
}

} // namespace dawdle
