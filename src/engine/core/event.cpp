/*
 * Connects events to the calls that templates describe and keeps the listeners added in code.
 * Reading a value fills the bindings: ReadBinding splits it into target, member and argument, and
 * Aim settles which object and component are meant, so that a wrong name fails at load. A raise
 * then runs Binding::Call for the bindings before it turns to the listeners. A listener counts as
 * long as its owner is alive, and ending a subscription means taking that owner away.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/registry.h"

namespace dawdle {
namespace {

constexpr std::string_view kSetActive = "SetActive";

Ref<Component> ComponentWith(const Object& object, std::string_view member) {
    for (const auto& component : object.ComponentsView()) {
        // The first component in the object's order wins when several have registered the member.
        if (component->Type() && component->Type()->Member(member)) return component.get();
    }
    return {};
}

/// Finds who has the member: the target, or without one the nearest from the holder upwards.
void Aim(Binding& binding, const Value& where, const Value& target, const ReadContext& context) {
    if (target.IsNull()) {
        for (auto at = context.holder; at && !binding.component; at = at->Parent()) {
            binding.component = ComponentWith(*at, binding.member);
        }
        // Stays in place for "SetActive", which needs no component; otherwise the component's own
        // object replaces it below.
        binding.object = context.holder;
    } else {
        Ref<Tracked> named;
        ReadValue(target, named, context);
        const auto component = named.As<Component>();
        binding.object = component ? component->object : named.As<Object>();
        // A target that names a component must have the member itself, with no search among its
        // neighbours. A target that names an object leaves the choice to ComponentWith.
        binding.component = !component                                  ? ComponentWith(*binding.object, binding.member)
                            : component->Type()->Member(binding.member) ? component
                                                                        : nullptr;
    }
    if (binding.component) {
        binding.object = binding.component->object;
    } else if (binding.member != kSetActive) {
        throw ContentError(where, fmt::format("no component there has registered \"{}\"", binding.member));
    }
}

Binding ReadBinding(const Value& value, const ReadContext& context) {
    Binding binding;
    Value target;
    if (value.IsMap()) {
        for (const auto& entry : value.Entries()) {
            if (entry.key == "target") {
                target = entry.value;
            } else if (entry.key == "arg" && entry.value.IsText() && entry.value.AsText().starts_with('@')) {
                // A text that starts with '@' refers to an object, so it is resolved now and kept
                // apart from plain constants.
                ReadValue(entry.value, binding.objectConstant, context);
            } else if (entry.key == "arg") {
                binding.constant = entry.value;
            } else if (entry.key != "call") {
                detail::ThrowUnknownField(entry, {"target", "call", "arg"});
            }
        }
        binding.member = value.At("call").AsText();
    } else {
        const std::string text = value.AsText();
        // The last colon splits the text, so "@door:Open" aims "Open" at "@door". Without a colon,
        // npos + 1 wraps to 0, the whole text is the member, and the null target makes Aim search
        // upwards from the holder.
        const auto colon = text.rfind(':');
        binding.member = text.substr(colon + 1);
        if (colon != std::string::npos) target = text.substr(0, colon);
        // The cut-out target takes over the source of the text it came from.
        target.SetSource(value);
    }
    Aim(binding, value, target, context);
    return binding;
}

} // namespace

void Binding::Call(const std::any& raised) const {
    if (!object) return;
    // An argument written in the template takes precedence over the one that was raised.
    const std::any argument = objectConstant ? std::any(*objectConstant) : constant ? std::any(*constant) : raised;
    // Without a component "SetActive" is the one member that does anything; other names end here
    // quietly.
    if (!component) {
        if (member == kSetActive) object->SetActive(detail::ArgumentAs<bool>(argument));
        return;
    }
    const MemberInfo& info = *component->Type()->Member(member);
    if (info.call) {
        info.call(component.get(), argument);
    } else if (const auto value = detail::ScalarArgument(argument)) {
        info.Set(component.get(), *value);
    } else {
        detail::ThrowWrongArgument(argument, *info.field->type);
    }
}

int EventBase::Add(Lifetime owner, std::shared_ptr<void> callback) {
    static int lastId = 0;
    // Ended listeners are swept out here, when the next one is added. A raise under way works on
    // its own copy of the list and is not disturbed.
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner.Alive(); });
    // The counter is shared by all events and is raised before use, so the first id is 1.
    listeners.push_back(std::make_shared<Listener>(owner, ++lastId, std::move(callback)));
    return lastId;
}

// An ended listener loses its owner rather than its place, so that a raise under way skips it too.
void EventBase::Unsubscribe(int id) {
    for (const auto& listener : listeners) {
        if (listener->id == id) listener->owner = {};
    }
}

void EventBase::Unsubscribe(Lifetime owner) {
    for (const auto& listener : listeners) {
        if (listener->owner == owner) listener->owner = {};
    }
}

void EventBase::Clear() {
    // The list is emptied first, and the owners are cleared too because a raise under way may
    // still hold these listeners.
    for (const auto& listener : std::exchange(listeners, {})) listener->owner = {};
}

int EventBase::ListenerCount() const {
    return static_cast<int>(std::ranges::count_if(listeners, [](const auto& each) { return each->owner.Alive(); }));
}

void EventBase::CallBindings(const std::any& raised) const {
    // Works on a copy, since a call may change the bindings, and guards each call separately.
    for (const Binding& binding : std::vector(bindings)) Guarded(binding.object.get(), [&] { binding.Call(raised); });
}

void ReadValue(const Value& value, EventBase& out, const ReadContext& context) {
    out.bindings.clear();
    // A value that is not a list counts as a list of one, and null items are skipped.
    for (const Value& item : value.IsList() ? std::span(value.Items()) : std::span(&value, 1)) {
        if (!item.IsNull()) out.bindings.push_back(ReadBinding(item, context));
    }
}

void CopyBindings(const EventBase& from, EventBase& to, const Remap& remap) {
    to.bindings = from.bindings;
    for (Binding& binding : to.bindings) {
        // The copy must point at its own objects, so the targets and an object argument go through
        // the remap; plain constants stay as they are.
        binding.object = remap(binding.object);
        binding.component = remap(binding.component);
        Retarget(binding.objectConstant, remap);
    }
}

} // namespace dawdle
