// The requests that find one element, act on it or read it.
#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/text.h"
#include "engine/sprites/touch_item.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "platform/runtime/debugger.h"
#include "platform/services/test_server/element.h"
#include "platform/services/test_server/requests.h"

namespace dawdle::QTS::Requests {
namespace {

namespace Debugger = Quillora::Diagnostics::Debugger;

const std::string kUnsupported = "Unsupported element request";

JSONResponse ElementReply(const std::string& id) {
    return JSONResponse::FromObject({{"ELEMENT", id}});
}

/// The driver counts from the top left of the screen, the engine from the bottom left.
Vec2 ScreenPoint(const Value& params) {
    // On a screen 1080 high, the driver's y of 100 becomes 980.
    return {NumberParam(params, "x"), static_cast<float>(Screen::Height()) - NumberParam(params, "y")};
}

// Builds the event as if it came from the mouse pointer. With `withPress` the press position
// equals the current one, so a click seems to start and end at the same point; otherwise the press
// position keeps its default.
PointerEvent EventAt(Vec2 point, bool withPress) {
    PointerEvent event;
    event.pointerId = Ui::kMousePointer;
    event.position = point;
    if (withPress) event.pressPosition = point;
    return event;
}

/// Runs `handle` on every enabled component of the object that takes events of kind `Handler`.
template <class Handler, class Call>
void Execute(const Ref<Object>& object, Call handle) {
    // The references are copied first because a handler may add or remove components, which would
    // disturb a walk over the object's own list.
    std::vector<Ref<Component>> components;
    for (const auto& component : object->ComponentsView()) components.emplace_back(component.get());
    for (const auto& component : components) {
        // Checked just before each call, since an earlier handler in this loop may have destroyed
        // or disabled a later component. When no component qualifies nothing happens and nothing
        // is reported, so the requests below still answer normally.
        if (!component || !component->Enabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) handle(*handler, *component);
    }
}

/// The element that a command names by its "elementId".
ElementRef Named(const Value& params) {
    // `GetElementById` throws for an unknown id or a vanished object, so callers can use the
    // object of the result without a check of their own.
    return GetElementById(TextParam(params, "elementId"));
}

// Looks on the object and not at the named component, so the id of a button or a transform also
// reaches a `Text` on the same object.
Ref<Text> TextOn(const ElementRef& element) {
    return element.object->Get<Text>();
}

// Finds elements by a strategy and a selector and answers with their ids, which other requests
// pass back as "elementId". A single search fails when nothing matches; a multiple search answers
// with an empty list.
class FindElement : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "FindElement"; }

    std::optional<JobResponse> Process() override {
        const std::string strategy = TextParam(Data, "strategy"), selector = TextParam(Data, "selector");
        return FlagParam(Data, "multiple") ? Multiple(strategy, selector) : Single(strategy, selector);
    }

private:
    // Works in two steps: the strategy picks an object from the part before the colon, then the
    // class after it picks the component. "Play:Button" by name takes the object "Play" and its
    // `Button`; "Play" alone gives the transform. The "id" and "class name" strategies set the
    // element themselves and skip the second step.
    static JobResponse Single(const std::string& strategy, const std::string& selector) {
        const std::string o = ElementId::ObjectPart(selector), k = ElementId::ComponentPart(selector);
        Ref<Object> object;
        ElementRef element;
        // An empty object part, as in "" or ":", skips the strategies altogether and ends in the
        // "Could not find" error.
        if (!o.empty()) {
            if (strategy == "name") {
                for (const auto& each : AllObjects(Inactive::Include)) {
                    // The first object with the name decides. If it lacks the wanted component the
                    // search fails, even when a later object of the same name has it.
                    if (each->name != o) continue;
                    object = each;
                    Debugger::Log(each->name);
                    break;
                }
            } else if (strategy == "id") {
                element = GetElementById(o);
                object = element.object;
            } else if (strategy == "tag name") {
                for (const auto& each : AllObjects(Inactive::Include)) {
                    if (each->tag == o) {
                        object = each;
                        break;
                    }
                }
            } else if (strategy == "class name") {
                // The whole selector is the class here, so there is no place for a second class
                // after a colon.
                if (ElementId::HasComponentPart(selector)) {
                    throw std::invalid_argument("Find strategy type class name cannot have component part: " +
                                                selector);
                }
                for (const auto& each : AllObjects(Inactive::Include)) {
                    // The class only serves to choose the object; the reply names that object's
                    // transform.
                    if (ElementOf(each, o)) {
                        element = {each, {}};
                        break;
                    }
                }
            } else if (strategy == "xpath") {
                object = FindObject(o);
            } else {
                throw std::invalid_argument("Find strategy type unsupported: " + strategy);
            }
        }
        // Must not run when a strategy has already set the element, or the lookup by `k` would
        // replace that result.
        if (object && !element) element = ElementOf(object, k);
        if (!element) throw std::runtime_error(fmt::format("Could not find <{}> on <{}>", k, o));
        const std::string id = ConstructElementId(element);
        // Registered before the reply, so that the driver's next request finds the id in the map.
        // This also renews an entry left by an object that has gone.
        RegisterElement(id, element);
        return ElementReply(id);
    }

    // Every entry is a transform: selectors with a colon are refused first, and without one `k` is
    // "Transform". The strategies "id" and "xpath" are refused with errors of their own.
    static JobResponse Multiple(const std::string& strategy, const std::string& selector) {
        if (ElementId::HasComponentPart(selector)) {
            throw std::invalid_argument(
                "FindElement - Multiple strategy does not currently support component selection");
        }
        const std::string o = ElementId::ObjectPart(selector), k = ElementId::ComponentPart(selector);
        std::vector<ElementRef> found;
        const auto take = [&](const Ref<Object>& object) {
            if (const ElementRef element = ElementOf(object, k)) found.push_back(element);
        };
        if (strategy == "name" || strategy == "tag name") {
            for (const auto& each : AllObjects(Inactive::Include)) {
                if ((strategy == "name" ? each->name : each->tag) == o) take(each);
            }
        } else if (strategy == "class name") {
            for (const auto& each : AllObjects(Inactive::Include)) {
                // Each pass of the loop below adds the same transform, so an object with two
                // components yields three entries with equal ids.
                if (!ElementOf(each, o)) continue;
                // One entry for each of the object's parts, its transform among them.
                for (std::size_t part = 0; part <= each->ComponentsView().size(); ++part) take(each);
            }
        } else if (strategy == "id") {
            throw std::invalid_argument("FindElement - You cannot find multiple of the same id");
        } else if (strategy == "xpath") {
            throw std::invalid_argument("FindElement - Do not currently support xpath");
        } else {
            throw std::invalid_argument("Find strategy type unsupported: " + strategy);
        }
        std::vector<Value> entries;
        for (const auto& element : found) {
            Value entry = Value::Map();
            // These ids are not registered. The first request that uses one goes through the
            // search in `GetElementById`, which then remembers it.
            entry.Set("ELEMENT", Value(ConstructElementId(element)));
            entries.push_back(std::move(entry));
        }
        return JSONResponse::FromArray(std::move(entries));
    }
};

// Sends a click to every enabled click handler on the element's object, whichever of its
// components the id names. No separate press or release event is sent from here.
class ClickElement : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "ClickElement"; }

    std::optional<JobResponse> Process() override {
        const ElementRef element = Named(Data);
        const PointerEvent event = EventAt(ScreenPoint(Data), true);
        // The handler is passed along with its component because the test for a touch item starts
        // from the component. The early return keeps `OnPointerClick` from being called here as
        // well, so the item is not clicked twice.
        Execute<ClickHandler>(element.object, [&](ClickHandler& handler, Component& component) {
            // A touch item's own click also sends its message, as a finger's tap does.
            if (auto* item = dynamic_cast<TouchItem*>(&component)) return item->SimulateClick(event);
            handler.OnPointerClick(event);
        });
        return StringResponse();
    }
};

// Needs no "elementId": the click goes to one object with a fixed name, found even while inactive,
// and carries only the point. Without that object the request does nothing and still answers with
// an empty string.
class ComplexTapElement : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "ComplexTapElement"; }

    std::optional<JobResponse> Process() override {
        const PointerEvent event = EventAt(ScreenPoint(Data), true);
        if (const Ref<Object> server = FindObject("AppiumServer", Inactive::Include)) {
            Execute<ClickHandler>(server, [&](ClickHandler& handler, Component&) { handler.OnPointerClick(event); });
        }
        return StringResponse();
    }
};

// The first step of a gesture that the driver spells out with `TouchMoveElement` and
// `TouchUpElement`. The three share no state: each looks up its own element, and none checks that
// the others came before it, so the order is up to the driver.
class TouchDownElement : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "TouchDownElement"; }

    std::optional<JobResponse> Process() override {
        const PointerEvent event = EventAt(ScreenPoint(Data), false);
        Execute<PressHandler>(Named(Data).object,
                              [&](PressHandler& handler, Component&) { handler.OnPointerDown(event); });
        return StringResponse();
    }
};

class TouchMoveElement : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "TouchMoveElement"; }

    // Each request sends one `OnDrag` with the new position. The press position stays at its
    // default, so a handler cannot read the start of the drag from this event.
    std::optional<JobResponse> Process() override {
        const PointerEvent event = EventAt(ScreenPoint(Data), false);
        // The engine has no keyboard navigation between controls: a move reaches what follows a dragged finger.
        Execute<DragHandler>(Named(Data).object, [&](DragHandler& handler, Component&) { handler.OnDrag(event); });
        return StringResponse();
    }
};

// Sends the release only. A handler that waits for `OnPointerClick` gets nothing from a down and
// up pair; `ClickElement` is the request for that.
class TouchUpElement : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "TouchUpElement"; }

    std::optional<JobResponse> Process() override {
        const PointerEvent event = EventAt(ScreenPoint(Data), false);
        Execute<PressHandler>(Named(Data).object,
                              [&](PressHandler& handler, Component&) { handler.OnPointerUp(event); });
        return StringResponse();
    }
};

// Presses, holds and releases over several calls of `Process`. An empty result means not finished
// yet, so the same request object has to be processed again until it answers, because the hold is
// kept in its fields.
class TouchLongClickElement : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "TouchLongClickElement"; }

    std::optional<JobResponse> Process() override {
        const PointerEvent event = EventAt(ScreenPoint(Data), true);
        // An unset `end` marks the first call, which presses and always returns without an answer.
        // Even a duration of 0 is therefore released no earlier than the second call.
        if (!end) {
            start = Time::Now();
            // The duration is in the unit of `Time::Now()`. Pressed at 12.0 with a duration of
            // 1.5, the hold ends at 13.5: a call at 13.25 still waits and one at 13.5 releases.
            end = start + NumberParam(Data, "duration");
            Execute<PressHandler>(Named(Data).object,
                                  [&](PressHandler& handler, Component&) { handler.OnPointerDown(event); });
            return std::nullopt;
        }
        if (Time::Now() < *end) return std::nullopt;
        start = 0;
        // Cleared before the element is looked up again, as that lookup throws if the object
        // vanished during the hold. The request is then back in its unpressed state either way.
        end.reset();
        Execute<PressHandler>(Named(Data).object,
                              [&](PressHandler& handler, Component&) { handler.OnPointerUp(event); });
        return StringResponse();
    }

private:
    float start = 0;
    std::optional<float> end; ///< none until the press
};

class ClearElementText : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "ClearElementText"; }

    std::optional<JobResponse> Process() override {
        const auto text = TextOn(Named(Data));
        if (!text) throw std::runtime_error("The element has no text");
        text->SetText("");
        return StringResponse();
    }
};

// Writes to the object's `Text` or, when it has none, to its `InputField`. Without "replace" the
// words are appended: "ab" and "cd" give "abcd", while with it only "cd" remains.
class SetElementText : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "SetElementText"; }

    std::optional<JobResponse> Process() override {
        const ElementRef element = Named(Data);
        const std::string words = TextParam(Data, "text");
        const bool replace = FlagParam(Data, "replace");
        if (const auto text = TextOn(element)) {
            text->SetText(replace ? words : text->text + words);
        } else if (const auto field = element.object->Get<InputField>()) {
            field->SetText(replace ? words : field->text + words);
        } else {
            throw std::runtime_error("The element has no text");
        }
        return StringResponse();
    }
};

// Tries `Text` before `InputField`, the same order as `SetElementText`, so on an object with both
// it reads the one that was written. An empty text is a normal answer; only an object with neither
// is an error.
class GetElementText : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetElementText"; }

    std::optional<JobResponse> Process() override {
        const ElementRef element = Named(Data);
        if (const auto text = TextOn(element)) return StringResponse(text->text);
        if (const auto field = element.object->Get<InputField>()) return StringResponse(field->text);
        throw std::runtime_error("The element has no text");
    }
};

// Answers a fixed set of attributes, with flags as the words "true" and "false". Any other name
// throws; a component's own fields are read through `ElementReflection`.
class GetElementAttribute : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetElementAttribute"; }

    std::optional<JobResponse> Process() override {
        const ElementRef element = Named(Data);
        const std::string attribute = TextParam(Data, "attribute");
        const auto flag = [](bool on) { return StringResponse(on ? "true" : "false"); };
        // This is the short class name or "Transform", not the name of the object.
        if (attribute == "name") return StringResponse(Element::GetName(element));
        if (attribute == "className") return StringResponse(Element::GetClassName(element));
        if (attribute == "displayed") return flag(Element::DetermineDisplayed(element));
        if (attribute == "enabled") return flag(Element::GetEnabled(element));
        if (attribute == "selected") return flag(Element::GetSelected(element));
        throw std::invalid_argument(kUnsupported);
    }
};

// The cast drops the fraction towards zero, so 10.9 gives "10" and -0.5 gives "0".
std::string Truncated(float value) {
    return std::to_string(static_cast<int>(value));
}

// Gives the rectangle's x and y in pixels from the top left of the screen. Coordinates travel as
// strings, and z is fixed because the rectangle is flat.
class GetElementLocation : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetElementLocation"; }

    std::optional<JobResponse> Process() override {
        const Rect rect = Element::ConstructScreenRect(Named(Data));
        return JSONResponse::FromObject({{"x", Truncated(rect.x)}, {"y", Truncated(rect.y)}, {"z", "0"}});
    }
};

// Width and height are truncated separately from the location, so the sum can fall short of the
// true edge: x 10.6 and width 20.6 are sent as 10 and 20, which add up to 30 while the edge lies
// at 31.2.
class GetElementSize : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "GetElementSize"; }

    std::optional<JobResponse> Process() override {
        const Rect rect = Element::ConstructScreenRect(Named(Data));
        return JSONResponse::FromObject(
            {{"width", Truncated(rect.width)}, {"height", Truncated(rect.height)}, {"depth", "0"}});
    }
};

// Reads a field or calls a method without arguments on the element's component, by name. An
// unknown "type" throws, but a failure inside the reflection comes back as the text of a normal
// answer, so the driver has to look at the text to notice it.
class ElementReflection : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "ElementReflection"; }

    std::optional<JobResponse> Process() override {
        const ElementRef element = Named(Data);
        const std::string type = TextParam(Data, "type"), name = TextParam(Data, "name");
        if (type == "property") return StringResponse(Element::ReflectProperty(element, name));
        if (type == "method0") return StringResponse(Element::ReflectMethod0(element, name));
        throw std::invalid_argument(kUnsupported);
    }
};

} // namespace

// Pairs each request name with the factory that makes it. The keys repeat what each class returns
// from `Name()`, so a rename has to change both. They are views of string literals and stay valid
// after the function returns.
std::vector<std::pair<std::string_view, Factory>> ElementRequests() {
    return {
        {"FindElement", Make<FindElement>()},
        {"ClickElement", Make<ClickElement>()},
        {"ComplexTapElement", Make<ComplexTapElement>()},
        {"TouchDownElement", Make<TouchDownElement>()},
        {"TouchMoveElement", Make<TouchMoveElement>()},
        {"TouchUpElement", Make<TouchUpElement>()},
        {"TouchLongClickElement", Make<TouchLongClickElement>()},
        {"ClearElementText", Make<ClearElementText>()},
        {"SetElementText", Make<SetElementText>()},
        {"GetElementText", Make<GetElementText>()},
        {"GetElementAttribute", Make<GetElementAttribute>()},
        {"GetElementLocation", Make<GetElementLocation>()},
        {"GetElementSize", Make<GetElementSize>()},
        {"ElementReflection", Make<ElementReflection>()},
    };
}

} // namespace dawdle::QTS::Requests
