#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "bubble/data/level_data.h"
#include "engine/core/bytes.h"

/// The records of the level tree in the Protocol Buffers wire format; see level_data.proto.
namespace dawdle::DataBuilder {

/// Whether numbers that are 0 and flags that are false are written.
enum class Zeros { Omit, Write };

template <class T>
Bytes Write(const T& record, Zeros zeros = Zeros::Omit);
/// Empty for bytes that are no such message.
template <class T>
std::optional<T> Read(std::string_view bytes);

/// The number by which the two calls below know a type of record; -1 for any other type.
int GetKeyImpl(const std::type_info& type);
/// Nothing for an unknown key. Throws when `value` is not exactly of the key's type.
Bytes Serialize(int key, const std::any& value);
/// Empty for an unknown key or bad bytes.
std::any Deserialize(int key, std::string_view bytes);

} // namespace dawdle::DataBuilder
