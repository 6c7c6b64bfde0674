#pragma once

#include "engine/core/fields.h"
#include "engine/core/json.h"

namespace dawdle {
namespace detail {

// Unlike templates, JSON from outside may carry keys we do not know and nulls for those we do.
template <class T>
void ReadLeniently(const Value& value, T& out) {
    if (value.IsNull()) return;
    if constexpr (Record<T>) {
        if (!value.IsMap()) throw ContentError(value, "expected an object");
        T::template VisitFields<T>([&](std::string_view name, auto field) {
            if (const Value* member = value.Find(name)) ReadLeniently(*member, out.*field);
        });
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        if (const auto number = ValueToInt(value)) {
            out = static_cast<T>(*number);
        } else if (std::is_enum_v<T> && value.IsText()) {
            ReadValue(value, out, {});
        } else {
            throw ContentError(value, "expected a whole number");
        }
    } else if constexpr (std::same_as<T, std::string>) {
        out = value.AsText();
    } else {
        out.clear();
        for (const Value& item : value.Items()) ReadLeniently(item, out.emplace_back());
    }
}

} // namespace detail

/// Reads JSON into a struct with `FIELDS` or a list of them. Nothing, and the reason, when it is malformed or of
/// another shape.
template <class T>
std::optional<T> RecordFromJson(std::string_view json, JsonFault& fault) try {
    const auto value = ValueFromJson(json, &fault);
    if (!value) return std::nullopt;
    if (value->IsNull() && Record<T>) throw ContentError(*value, "expected an object");
    T result{};
    detail::ReadLeniently(*value, result);
    return result;
} catch (const ContentError& error) {
    fault = {error.what()};
    return std::nullopt;
}

} // namespace dawdle
