/*
 * Turns the driver's element ids into references to live components or transforms, and reads facts
 * from them. `GetElementById` looks first in a map shared by the whole process, then searches
 * every object, by `Sticky` id when the id has a hyphen and by instance id otherwise, and stores
 * what it finds. `ConstructElementId` writes ids in the same two forms. The functions in `Element`
 * expect a reference whose object is set. A reference without a component stands for the transform
 * throughout.
 */
#include "platform/services/test_server/element.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace dawdle::QTS {
namespace {

constexpr std::string_view kTransform = "Transform";

// Built on the first call. The transparent `std::less<>` lets `GetElementById` search with a
// `string_view` without making a string of it.
std::map<std::string, ElementRef, std::less<>>& Touched() {
    static std::map<std::string, ElementRef, std::less<>> touched;
    return touched;
}

/// Every object of the app, active or not.
std::vector<Ref<Object>> Everything() {
    return AllObjects(Inactive::Include);
}

std::string TextOf(const Value& value) {
    if (value.IsNull()) return "";
    if (value.IsMap() || value.IsList()) return value.ToString();
    return value.AsText();
}

// Null for a transform, which has no component to ask for a type, and for a component without type
// information. Both reflection functions turn that null into an error text.
const MemberInfo* MemberOf(const ElementRef& element, std::string_view name) {
    if (element.IsTransform()) return nullptr;
    const TypeInfo* type = element.component->Type();
    return type ? type->Member(name) : nullptr;
}

} // namespace

namespace ElementId {

// Leading colons are skipped, so "::Play:Button" gives "Play". An empty id, or one of colons
// alone, gives "".
std::string ObjectPart(std::string_view id) {
    const std::size_t start = id.find_first_not_of(':');
    if (start == std::string_view::npos) return "";
    const std::size_t end = id.find(':', start);
    return std::string(id.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string ComponentPart(std::string_view id) {
    // What follows the last colon that a "[" does not follow, up to the next "[": "QTS-<guid>:Button[2]" names
    // "Button". A plain scan, as the id is the driver's text.
    for (std::size_t colon = id.rfind(':'); colon != std::string_view::npos; colon = id.rfind(':', colon - 1)) {
        const std::string_view rest = id.substr(colon + 1);
        if (!rest.empty() && rest.front() != '[') return std::string(rest.substr(0, rest.find('[')));
        // With a colon at index 0, `colon - 1` would wrap round to `npos` and `rfind` would start
        // again from the end, so the loop would never finish.
        if (colon == 0) break;
    }
    // "Play:" and "Play:[2]" have no class after the colon and give "Play"; a bare "Play" gives
    // "Transform".
    return HasComponentPart(id) ? ObjectPart(id) : std::string(kTransform);
}

bool HasComponentPart(std::string_view id) {
    return id.find(':') != std::string_view::npos;
}

bool IsSticky(std::string_view id) {
    return id.find('-') != std::string_view::npos;
}

} // namespace ElementId

// With the guid "ab12" this is "QTS-UNSAFE-ab12", or "QTS-ab12" once `unsafe` is false.
// `GetElementById` compares the whole text, so changing the flag changes the id.
std::string Sticky::Id() const {
    return fmt::format("QTS-{}{}", unsafe ? "UNSAFE-" : "", guid);
}

std::string Sticky::Path() const {
    return Element::ConstructXPath({object, {}});
}

std::string Sticky::Name() const {
    return object->name;
}

void Sticky::OnStart() {
    // The count includes this component, so more than one means that the object has another.
    if (object->GetAll<Sticky>().size() > 1) {
        throw std::logic_error(
            "QTS.Sticky Error - You cannot attach more than one Sticky component to a single game object.");
    }
    if (guid.empty()) guid = Device::NewGuid();
}

ElementRef ElementOf(const Ref<Object>& object, std::string_view className) {
    if (!object) return {};
    if (className == kTransform) return {object, {}};
    // A registered class is looked up by its dotted name, so the caller may pass any form that
    // `FindType` accepts. For other classes the name is passed on as given.
    const TypeInfo* type = FindType(className);
    const Ref<Component> found = type ? object->Get(type->DottedName()) : object->Get(className);
    return found ? ElementRef{object, found} : ElementRef{};
}

namespace Element {

// Names are put in front while walking up the parents, giving "/Canvas/Play" for a transform and
// "/Canvas/Play:Button" for a component. When object and class share a name the class is left out
// but the colon stays, as in "/Canvas/Button:", which keeps it distinct from the transform's path.
std::string ConstructXPath(const ElementRef& element) {
    std::string path;
    for (Ref<Object> at = element.object; at; at = at->Parent()) path.insert(0, "/" + at->name);
    if (!element.IsTransform()) {
        const std::string name = GetName(element);
        path += ":";
        if (name != element.object->name) path += name;
    }
    return path;
}

Rect ConstructScreenRect(const ElementRef& element) {
    Vec2 p, q;
    if (const auto rect = element.object->Get<UiRect>()) {
        const auto corners = rect->WorldCorners(); // bottom left, top left, top right, bottom right
        p = rect->WorldToScreen(corners[1]);
        q = rect->WorldToScreen(corners[3]);
    } else if (const auto renderer = element.object->Get<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        p = Vec2(bounds.Min());
        q = Vec2(bounds.Max());
    } else {
        p = q = Vec2(element.object->Position());
    }
    // Flips y to count from the top. On a screen 1080 high, UI corners at (100, 900) and (300,
    // 800) become y 180 and 280, so the result is x 100, y 180, width 200, height 100.
    const auto height = static_cast<float>(Screen::Height());
    p.y = height - p.y;
    q.y = height - q.y;
    return {p.x, p.y, q.x - p.x, q.y - p.y};
}

std::string GetName(const ElementRef& element) {
    if (element.IsTransform()) return std::string(kTransform);
    const TypeInfo* type = element.component->Type();
    return type ? std::string(type->ShortName()) : "Component";
}

std::string GetClassName(const ElementRef& element) {
    if (element.IsTransform()) return "Engine.Transform";
    const TypeInfo* type = element.component->Type();
    return type ? type->DottedName() : "Component";
}

bool DetermineDisplayed(const ElementRef& element) {
    const Rect rect = ConstructScreenRect(element);
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    // The whole rectangle has to fit: touching an edge still counts as displayed, sticking out
    // past it does not.
    return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= width && rect.y + rect.height <= height &&
           element.object->ActiveInHierarchy();
}

bool GetEnabled(const ElementRef& element) {
    return element.IsTransform() || element.component->Enabled();
}

bool GetSelected(const ElementRef& element) {
    // Selection belongs to the object, so its transform and all its components report the same
    // answer.
    return Ui::Selected() == element.object.get();
}

std::string ReflectProperty(const ElementRef& element, std::string_view propertyName) {
    // The exceptions thrown inside are caught here too, so a wrong name reaches the caller as an
    // ordinary string, made of the exception's type name and its message.
    try {
        const MemberInfo* member = MemberOf(element, propertyName);
        if (!member || !member->field) {
            throw std::invalid_argument(
                fmt::format("{} has no property named {}", GetClassName(element), propertyName));
        }
        return TextOf(member->Get(element.component.get()));
    } catch (const std::exception& failure) {
        return fmt::format("{}: {}", typeid(failure).name(), failure.what());
    }
}

std::string ReflectMethod0(const ElementRef& element, std::string_view methodName) {
    try {
        const MemberInfo* member = MemberOf(element, methodName);
        if (!member || !member->call || member->takesArgument) {
            throw std::invalid_argument(
                fmt::format("{} has no method named {} without arguments", GetClassName(element), methodName));
        }
        return TextOf(member->call(element.component.get(), {}));
    } catch (const std::exception& failure) {
        return fmt::format("{}: {}", typeid(failure).name(), failure.what());
    }
}

} // namespace Element

std::string ConstructElementId(const ElementRef& element) {
    if (const auto sticky = element.object->Get<Sticky>()) return sticky->Id() + ":" + Element::GetName(element);
    return std::to_string(element.InstanceId());
}

void RegisterElement(const std::string& id, const ElementRef& element) {
    Touched().insert_or_assign(id, element);
}

ElementRef GetElementById(std::string_view id) {
    // A known id whose object has gone throws at once, without a new search. Registering the id
    // again replaces the entry.
    if (const auto known = Touched().find(id); known != Touched().end()) {
        if (known->second) return known->second;
        throw std::runtime_error(fmt::format("The element {} is gone", id));
    }
    ElementRef found;
    if (ElementId::IsSticky(id)) {
        const std::string objectPart = ElementId::ObjectPart(id);
        const std::string componentPart = ElementId::HasComponentPart(id) ? ElementId::ComponentPart(id) : "Transform";
        for (const auto& object : Everything()) {
            const auto sticky = object->Get<Sticky>();
            if (sticky && sticky->Id() == objectPart) {
                found = ElementOf(object, componentPart);
                break;
            }
        }
    } else {
        int instance = 0;
        const auto [end, fault] = std::from_chars(id.data(), id.data() + id.size(), instance);
        // The number must fill the whole id: "12abc" stops at "a" and is refused, as is a value
        // too large for an int.
        if (fault == std::errc() && end == id.data() + id.size()) {
            for (const auto& object : Everything()) {
                // An object's own instance id means its transform, matching
                // `ElementRef::InstanceId`; a component's id means that component.
                if (object->InstanceId() == instance) {
                    found = {object, {}};
                    break;
                }
                for (const auto& component : object->ComponentsView()) {
                    if (component->InstanceId() == instance) found = {object, component.get()};
                }
                if (found) break;
            }
        }
    }
    if (!found) throw std::runtime_error(fmt::format("No element has the id {}", id));
    // Stored under the id as the driver wrote it, so the next lookup with the same text skips the
    // search.
    RegisterElement(std::string(id), found);
    return found;
}

void ForgetElements() {
    Touched().clear();
}

REGISTER_COMPONENT(Sticky, guid, unsafe, Id, Path, Name);

} // namespace dawdle::QTS
