#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

// How the test driver names the parts of the screen: an element is one component of an object, or the object's
// transform, and an element id says which.
namespace dawdle::QTS {

namespace ElementId {
/// The text before the first ":".
std::string ObjectPart(std::string_view id);
/// The text after the last ":" up to a "["; the object part when that is empty and there is a ":", else "Transform".
std::string ComponentPart(std::string_view id);
bool HasComponentPart(std::string_view id);
bool IsSticky(std::string_view id);
} // namespace ElementId

/// Lends its object an id that stays from run to run: "QTS-<guid>", or "QTS-UNSAFE-<guid>" for one that was not
/// placed in the content.
class Sticky : public Component {
public:
    std::string guid; ///< made once when empty
    bool unsafe = true;

    std::string Id() const;
    std::string Path() const;
    std::string Name() const;
    void OnStart() override;
};

/// One element: a component, or, with none, the object's transform.
struct ElementRef {
    Ref<Object> object;
    Ref<Component> component;

    bool IsTransform() const { return !component; }
    explicit operator bool() const { return object && (IsTransform() || component); }
    int InstanceId() const { return IsTransform() ? object->InstanceId() : component->InstanceId(); }
};

/// The object's component of the named class, "Transform" for the object itself; empty when it has none.
ElementRef ElementOf(const Ref<Object>& object, std::string_view className);

/// The facts the driver asks about an element.
namespace Element {
std::string ConstructXPath(const ElementRef& element);
/// Screen pixels, origin at the top left.
Rect ConstructScreenRect(const ElementRef& element);
std::string GetName(const ElementRef& element);
/// With its namespaces.
std::string GetClassName(const ElementRef& element);
bool DetermineDisplayed(const ElementRef& element);
bool GetEnabled(const ElementRef& element);
bool GetSelected(const ElementRef& element);
/// A failure comes back as its text.
std::string ReflectProperty(const ElementRef& element, std::string_view propertyName);
std::string ReflectMethod0(const ElementRef& element, std::string_view methodName);
} // namespace Element

/// "<sticky id>:<class>" for an object with a `Sticky`, else the instance id.
std::string ConstructElementId(const ElementRef& element);
/// Remembered for the rest of the run.
void RegisterElement(const std::string& id, const ElementRef& element);
/// Throws when there is no such element.
ElementRef GetElementById(std::string_view id);
/// Forgets every registered element; for tests.
void ForgetElements();

} // namespace dawdle::QTS
