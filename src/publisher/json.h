#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace dawdle {

/// The publisher's JSON keeps its members in the order they were written.
using NqJson = nlohmann::ordered_json;

/// Null for a text that is not JSON.
NqJson ParseNqJson(std::string_view text);
/// Compact JSON text; bytes that are not UTF-8 are replaced.
std::string JsonText(const NqJson& value);
/// A text as it stands and anything else as JSON, since the publisher writes 30 and "30" alike.
std::string TextForm(const NqJson& value);
/// Null when `object` is null, is no object, or lacks the key.
const NqJson* MemberOf(const NqJson* object, std::string_view key);

// These read the text form, and give nothing for a null or unparsable value.
std::optional<int> IntOf(const NqJson* value);
std::optional<float> FloatOf(const NqJson* value);
std::optional<bool> BoolOf(const NqJson* value);

} // namespace dawdle
