/*
 * Adds down, up and release events and a click message to a button. OnPointerDown claims one
 * finger until it lifts or the item is disabled. OnPointerUp stores the message target that
 * OnPointerClick then uses up, so a click sends its message only after a lift; SimulateClick
 * stores the target itself.
 */
#include "engine/sprites/touch_item.h"

#include "engine/audio/sound_source.h"
#include "engine/core/registry.h"

namespace dawdle {

void TouchItem::OnPointerDown(const PointerEvent& event) {
    if (finger || !Usable()) return;
    Button::OnPointerDown(event);
    finger = event.pointerId;
    down = true;
    onDown.Raise();
}

void TouchItem::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    // Clearing `down` here keeps the later lift from raising onUp a second time.
    if (finger == event.pointerId && std::exchange(down, false)) onUp.Raise();
}

void TouchItem::OnPointerUp(const PointerEvent& event) {
    if (finger != event.pointerId) return;
    Button::OnPointerUp(event);
    finger.reset();
    // Stored before the events below, whose handlers may change `messageTarget`.
    clickTarget = messageTarget;
    if (std::exchange(down, false)) onUp.Raise();
    onRelease.Raise();
}

void TouchItem::OnPointerClick(const PointerEvent& event) {
    if (!Usable()) return;
    // Taking the target empties it, so one lift sends at most one message.
    const Ref<Object> target = std::exchange(clickTarget, {});
    Button::OnPointerClick(event);
    if (target && !clickMessage.empty()) target->Send(clickMessage, object);
}

void TouchItem::SimulateClick(const PointerEvent& event) {
    clickTarget = messageTarget;
    OnPointerClick(event);
}

void TouchItem::OnDisable() {
    Button::OnDisable();
    finger.reset();
    down = false;
}

void SpriteButton::OnPointerDown(const PointerEvent& event) {
    const Ref<SoundSource> source = object->Get<SoundSource>();
    if (source && pressedSound && Usable()) source->PlayOnce(pressedSound);
    TouchItem::OnPointerDown(event);
}

void TouchControl::OnCreate() {
    if (!uiItem) uiItem = object->Get<TouchItem>();
}

REGISTER_DERIVED(TouchItem, Button, onDown, onUp, onRelease, messageTarget, clickMessage);
REGISTER_DERIVED(SpriteButton, TouchItem, pressedSound);
REGISTER_COMPONENT(TouchControl, uiItem);

} // namespace dawdle
