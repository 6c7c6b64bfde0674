/*
 * Gathers what a canvas needs to know about one object by sorting its components into the fields
 * of `UiElement`. The constructor asks `RoleOf` for the role of a component's class, which
 * `Classify` works out by casting the first time that class turns up and a shared table answers
 * from then on. `Opacity` then reads the pointers found here, so it needs no further lookup.
 */
#include "engine/ui/element.h"

#include <typeinfo>
#include <unordered_map>

namespace dawdle {
namespace {

enum class Role { None, Rect, Canvas, Graphic, Text, Group, Mask, Control };

// The first cast that succeeds decides, so a class that fits two roles gets the earlier one.
Role Classify(Component* component) {
    if (dynamic_cast<UiRect*>(component)) return Role::Rect;
    if (dynamic_cast<Canvas*>(component)) return Role::Canvas;
    if (dynamic_cast<Graphic*>(component)) return Role::Graphic;
    if (dynamic_cast<Text*>(component)) return Role::Text;
    if (dynamic_cast<CanvasGroup*>(component)) return Role::Group;
    if (dynamic_cast<UiMask*>(component)) return Role::Mask;
    return dynamic_cast<UiControl*>(component) ? Role::Control : Role::None;
}

/// Failed casts would be most of a walk's cost, so each class is asked only once.
Role RoleOf(Component* component) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto [entry, isNew] = roles.try_emplace(&typeid(*component));
    if (isNew) entry->second = Classify(component);
    return entry->second;
}

} // namespace

UiElement::UiElement(const Object& object) {
    for (const auto& owned : object.ComponentsView()) {
        Component* any = owned.get();
        // The rectangle and the canvas are taken from `any`, so they count even while disabled.
        Component* enabled = any->Enabled() ? any : nullptr;
        switch (RoleOf(any)) {
            case Role::Rect:
                rect = static_cast<UiRect*>(any);
                break;
            case Role::Canvas:
                canvas = static_cast<Canvas*>(any);
                break;
            case Role::Graphic:
                graphic = static_cast<Graphic*>(enabled);
                break;
            case Role::Text:
                text = static_cast<Text*>(enabled);
                break;
            case Role::Group:
                group = static_cast<CanvasGroup*>(enabled);
                break;
            case Role::Mask:
                mask = static_cast<UiMask*>(enabled);
                break;
            case Role::Control:
                control = static_cast<UiControl*>(enabled);
                break;
            case Role::None:
                break;
        }
    }
    // A graphic and a mask need a rectangle to fill; text, group and control are kept without one.
    if (!rect) {
        graphic = nullptr;
        mask = nullptr;
    }
}

float UiElement::Opacity() const {
    // A group at 0.5 over a disabled control with a `disabledAlpha` of 0.5 gives 0.25.
    return (group ? Clamp01(group->alpha) : 1) * (control && !control->interactable ? control->disabledAlpha : 1);
}

} // namespace dawdle
