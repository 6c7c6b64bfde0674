#include "platform/runtime/settings_store_serializer.h"

#include "engine/net/crypto.h"

// The format is this file's own rather than that of baked content, which may change with any build while saves stay.
// A value is a letter for its kind and then its contents; lists and maps run up to an end mark.
namespace dawdle::SettingsStoreSerializer {
namespace {

enum Tag : char {
    kNull = '0',
    kTrue = 'y',
    kFalse = 'n',
    kNumber = '#',
    kText = '"',
    kList = '[',
    kMap = '{',
    kEnd = '.'
};
/// Damaged text must not exhaust the stack.
constexpr int kMaxDepth = 64;

void Write(ByteWriter& writer, const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null:
            return writer.Write(kNull);
        case Value::Kind::Bool:
            return writer.Write(value.AsBool() ? kTrue : kFalse);
        case Value::Kind::Number:
            writer.Write(kNumber);
            return writer.Write(value.AsNumber());
        case Value::Kind::Text:
            writer.Write(kText);
            return writer.WriteText(value.AsText());
        case Value::Kind::List:
            writer.Write(kList);
            for (const Value& item : value.Items()) Write(writer, item);
            return writer.Write(kEnd);
        case Value::Kind::Map:
            writer.Write(kMap);
            for (const auto& entry : value.Entries()) {
                Write(writer, entry.key);
                Write(writer, entry.value);
            }
            return writer.Write(kEnd);
    }
}

Value Read(ByteReader& reader, char tag, int depth) {
    if (tag == kNull) return {};
    if (tag == kTrue || tag == kFalse) return tag == kTrue;
    if (tag == kNumber) return reader.Read<double>();
    if (tag == kText) return std::string(reader.ReadText());
    if ((tag != kList && tag != kMap) || depth == kMaxDepth) throw std::runtime_error("not a stored object");

    Value group = tag == kList ? Value::List() : Value::Map();
    for (char next = reader.Read<char>(); next != kEnd; next = reader.Read<char>()) {
        Value item = Read(reader, next, depth + 1);
        if (tag == kList) {
            group.Items().push_back(std::move(item));
        } else {
            group.Entries().push_back({item.AsText(), Read(reader, reader.Read<char>(), depth + 1)});
        }
    }
    return group;
}

} // namespace

std::string EncodeValue(const Value& value) {
    ByteWriter writer;
    Write(writer, value);
    return Crypto::Base64Encode(writer.bytes);
}

std::optional<Value> DecodeValue(std::string_view serialized) try {
    const auto bytes = Crypto::Base64Decode(serialized);
    // Most damaged texts are no Base64 at all, and are refused without the cost of a throw.
    if (!bytes || bytes->empty()) return std::nullopt;
    ByteReader reader(*bytes);
    Value value = Read(reader, reader.Read<char>(), 0);
    if (!reader.AtEnd()) return std::nullopt;
    return std::optional<Value>(std::move(value));
} catch (const std::runtime_error&) {
    return std::nullopt;
}

} // namespace dawdle::SettingsStoreSerializer
