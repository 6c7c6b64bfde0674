/*
 * Stores each incoming event in `pointer` before raising the matching listeners, which receive no
 * argument and can read the details there.
 */
#include "engine/ui/pointer_trigger.h"

#include "engine/core/registry.h"

namespace dawdle {

bool PointerTrigger::TakesDrags() const {
    return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty();
}

void PointerTrigger::Raise(Event<>& listeners, const PointerEvent& event) {
    pointer = event;
    listeners.Raise();
}

REGISTER_COMPONENT(PointerTrigger, onEnter, onExit, onDown, onHold, onUp, onClick, onBeginDrag, onDrag, onEndDrag);

} // namespace dawdle
