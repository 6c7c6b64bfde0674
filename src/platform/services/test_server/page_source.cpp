// The page source: the UI of the screen as the nested elements a UI-test driver reads.
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "platform/services/test_server/element.h"
#include "platform/services/test_server/requests.h"

namespace dawdle::QTS::Requests {
namespace {

// Written as both the class and the package of each element, so these two attributes do not tell
// elements apart.
constexpr const char* kObjectClass = "dawdle.Object";

/// A part of the UI toolkit: controls, pictures and words on a UI rectangle, scroll areas, canvases.
bool IsInteresting(const Component& component) {
    // Decides which objects get an element of their own. The kinds in this first test count by
    // themselves; a Graphic or Text counts only when its object also has a UiRect, so one drawn
    // outside the UI is left out.
    if (dynamic_cast<const UiControl*>(&component) || dynamic_cast<const ScrollArea*>(&component) ||
        dynamic_cast<const Scrollbar*>(&component) || dynamic_cast<const Canvas*>(&component) ||
        dynamic_cast<const CanvasGroup*>(&component)) {
        return true;
    }
    const bool drawn = dynamic_cast<const Graphic*>(&component) || dynamic_cast<const Text*>(&component);
    return drawn && component.object->Get<UiRect>();
}

bool IsClickable(const Component& component) {
    // Narrower than IsInteresting: a scroll area or canvas is listed but not clickable. Toggle is
    // in both this test and IsCheckable, so whatever is checkable is clickable too.
    return dynamic_cast<const Button*>(&component) || dynamic_cast<const InputField*>(&component) ||
           dynamic_cast<const Toggle*>(&component);
}

// Looks at the object's own components only, never at its children, and stops at the first match.
bool Carries(const Object& object, bool (*kind)(const Component&)) {
    for (const auto& component : object.ComponentsView()) {
        if (kind(*component)) return true;
    }
    return false;
}

bool IsCheckable(const Component& component) {
    return dynamic_cast<const Toggle*>(&component) != nullptr;
}

// The object's own active flag is left to the caller. An inactive child cuts off everything below
// it, even parts that are active themselves.
bool ActiveSubtreeHasInteresting(const Object& object) {
    if (Carries(object, IsInteresting)) return true;
    for (const Object* child : object.ChildrenView()) {
        if (child->ActiveSelf() && ActiveSubtreeHasInteresting(*child)) return true;
    }
    return false;
}

std::string FormatXMLNodeName(std::string name) {
    // "Play Button (2)" becomes "Play.Button..2.". Different objects may end up with the same
    // element name; the "name" attribute keeps the original.
    for (char& c : name) {
        if (c == '(' || c == ')' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') c = '.';
    }
    return name;
}

/// Throws, as the XML writer would, for a name that XML cannot take.
void CheckXmlName(const std::string& name) {
    // Bytes from 0x80 up are let through so that UTF-8 names pass undecoded. The parameter is
    // unsigned because std::isalpha is undefined for negative values.
    const auto startsWell = [](unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; };
    const auto goesOnWell = [&](unsigned char c) { return startsWell(c) || std::isdigit(c) || c == '.' || c == '-'; };
    if (name.empty()) throw std::invalid_argument("The empty string is not a valid XML name.");
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The first character has the stricter rule: "(Clone)" arrives here as ".Clone." and is
        // refused for its leading dot. The exception leaves PageSource::Process, so one such name
        // turns the whole reply into status 13 with this message.
        if (i == 0 ? !startsWell(c) : !goesOnWell(c)) {
            throw std::invalid_argument(
                fmt::format("Invalid name character in '{}'. The '{}' character, hexadecimal value 0x{:02X}, cannot "
                            "be included in a name{}.",
                            name, name[i], c, i == 0 ? " as its first character" : ""));
        }
    }
}

std::string Flag(bool on) {
    return on ? "true" : "false";
}

void CompleteChild(const Object& object, pugi::xml_node parent, int index) {
    // An object that is not interesting adds no element; its children hang from the nearest
    // ancestor that has one.
    pugi::xml_node under = parent;
    if (Carries(object, IsInteresting)) {
        const std::string nodeName = FormatXMLNodeName(object.name);
        CheckXmlName(nodeName);
        under = parent.append_child(nodeName.c_str());
        const ElementRef transform{const_cast<Object*>(&object), {}};
        const Rect bounds = Element::ConstructScreenRect(transform);
        const auto sticky = object.Get<Sticky>();
        // pugixml copies the text on assignment, so the pointers into temporary strings below need
        // to last only for their own statement.
        under.append_attribute("class") = kObjectClass;
        under.append_attribute("package") = kObjectClass;
        under.append_attribute("isQTS") = "true";
        under.append_attribute("name") = object.name.c_str();
        under.append_attribute("xpath") = Element::ConstructXPath(transform).c_str();
        // For a child this is its place among all its siblings, counting those left out: if the
        // first child is inactive, the second still has index 1.
        under.append_attribute("index") = index;
        under.append_attribute("resource-id") = sticky ? sticky->Id().c_str() : "";
        under.append_attribute("enabled") = Flag(object.ActiveSelf()).c_str();
        under.append_attribute("displayed") = Flag(object.ActiveInHierarchy()).c_str();
        // The second pair is width and height, not the opposite corner, and the casts drop
        // fractions: x 10.7, y 20, width 100 and height 50 give "[10,20][100,50]".
        under.append_attribute("bounds") =
            fmt::format("[{},{}][{},{}]", static_cast<int>(bounds.x), static_cast<int>(bounds.y),
                        static_cast<int>(bounds.width), static_cast<int>(bounds.height))
                .c_str();
        under.append_attribute("clickable") = Flag(Carries(object, IsClickable)).c_str();
        under.append_attribute("checkable") = Flag(Carries(object, IsCheckable)).c_str();
    }
    const auto& children = object.ChildrenView();
    for (std::size_t j = 0; j < children.size(); ++j) {
        const Object& child = *children[j];
        // Skips a whole branch in which nothing would be listed.
        if (child.ActiveSelf() && ActiveSubtreeHasInteresting(child)) CompleteChild(child, under, static_cast<int>(j));
    }
}

class PageSource : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::string_view Name() const override { return "PageSource"; }

    std::optional<JobResponse> Process() override {
        pugi::xml_document document;
        const pugi::xml_node hierarchy = document.append_child("hierarchy");
        int index = 0;
        for (const auto& root : RootObjects()) {
            if (!root->ActiveSelf()) continue;
            // Inactive roots take no number, unlike inactive children. An active root with nothing
            // interesting in it adds no element but still uses one up.
            CompleteChild(*root, hierarchy, index++);
        }
        std::ostringstream text;
        // Indents by two spaces; pugixml puts an XML declaration in front by default.
        document.save(text, "  ");
        return StringResponse(text.str());
    }
};

} // namespace

std::vector<std::pair<std::string_view, Factory>> PageRequests() {
    return {{"PageSource", Make<PageSource>()}};
}

} // namespace dawdle::QTS::Requests
