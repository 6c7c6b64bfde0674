/*
 * Parses and prints the publisher's JSON without throwing on bad input, and reads single values
 * through their text form. A missing member travels as a null pointer, which the readers accept,
 * so calls can be nested without checks between them.
 */
#include "publisher/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace dawdle {

NqJson ParseNqJson(std::string_view text) {
    // Copying and printing recurse, so an answer nested without end would overflow the stack.
    constexpr int kMaxDepth = 64;
    // False makes the parser leave out that one value and keep the rest of the document.
    const auto shallow = [](int depth, NqJson::parse_event_t, NqJson&) { return depth <= kMaxDepth; };
    // The last argument turns exceptions off; a syntax error then shows as a discarded value.
    NqJson parsed = NqJson::parse(text, shallow, false);
    return parsed.is_discarded() ? NqJson() : parsed;
}

std::string JsonText(const NqJson& value) {
    // Without the replace handler, `dump` throws on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, NqJson::error_handler_t::replace);
}

std::string TextForm(const NqJson& value) {
    return value.is_string() ? value.get<std::string>() : JsonText(value);
}

const NqJson* MemberOf(const NqJson* object, std::string_view key) {
    if (!object || !object->is_object()) return nullptr;
    const auto found = object->find(std::string(key));
    // A member whose value is JSON null is still found.
    return found == object->end() ? nullptr : &*found;
}

std::optional<int> IntOf(const NqJson* value) {
    return value ? ParseInt(TextForm(*value)) : std::nullopt;
}

std::optional<float> FloatOf(const NqJson* value) {
    const auto number = value ? ParseNumber(TextForm(*value)) : std::nullopt;
    if (!number) return std::nullopt;
    return static_cast<float>(*number);
}

// " TRUE " reads as true, while 1 or "yes" gives nothing.
std::optional<bool> BoolOf(const NqJson* value) {
    if (!value) return std::nullopt;
    const std::string text = ToLower(Trim(TextForm(*value)));
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

} // namespace dawdle
