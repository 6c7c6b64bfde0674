#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/device/settings.h"

/// Stores whole objects in the settings store as Base64 text: numbers, flags, texts, optional values, lists, and
/// structs with `FIELDS` that are marked with `using Serializable = void;`.
namespace dawdle::SettingsStoreSerializer {

/// Lets unmarked structs through as well.
inline bool handleNonSerializable = false;

std::string EncodeValue(const Value& value);
/// Nothing for a text that `EncodeValue` did not make.
std::optional<Value> DecodeValue(std::string_view serialized);

/// Throws for a struct that is not let through.
template <class T>
std::string Encode(const T& serializableObject) {
    if (Record<T> && !requires { typename T::Serializable; } && !handleNonSerializable) {
        throw std::invalid_argument("the type is not marked as serializable");
    }
    return EncodeValue(WriteValue(serializableObject));
}

/// Nothing when the text is damaged or holds another type.
template <class T>
std::optional<T> Decode(std::string_view serialized) try {
    const auto value = DecodeValue(serialized);
    return value ? std::optional<T>(ValueAs<T>(*value)) : std::nullopt;
} catch (const ContentError&) {
    return std::nullopt;
}

template <class T>
void Save(std::string_view prefKey, const T& serializableObject) {
    Settings::SetString(prefKey, Encode(serializableObject));
}

/// Nothing when the key is absent, too.
template <class T>
std::optional<T> Load(std::string_view prefKey) {
    return Decode<T>(Settings::GetString(prefKey));
}

} // namespace dawdle::SettingsStoreSerializer
