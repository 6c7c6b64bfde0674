#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

namespace dawdle {

/// A tree of scalars, lists and ordered maps that knows the file and line each piece was written at.
/// The `As...` calls throw a `ContentError` for the wrong kind.
class Value {
public:
    enum class Kind : unsigned char { Null, Bool, Number, Text, List, Map };
    struct Entry;

    Value();
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();
    template <std::same_as<bool> Bool>
    Value(Bool flag) : Value(Kind::Bool, flag) {}
    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    Value(Number number) : Value(Kind::Number, static_cast<double>(number)) {}
    Value(std::string text);
    Value(const char* text) : Value(std::string(text)) {}
    static Value List(std::vector<Value> items = {});
    static Value Map();
    /// An unquoted scalar: null, a flag or a number where it reads as one, else a text.
    static Value Scalar(std::string_view written);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    int AsInt() const;
    /// Any scalar, as it was written.
    std::string AsText() const;
    /// Null counts as an empty list, and as an empty map.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();

    /// Null when this is no map or lacks the key.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Throws when the key is missing.
    const Value& At(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    /// The path under content/; empty for a value made in code.
    std::string_view File() const { return file ? std::string_view(*file) : std::string_view(); }
    int Line() const { return line; }
    void SetSource(std::string_view file, int line);
    void SetSource(const Value& other);

    /// One line, in the notation of the templates.
    std::string ToString() const;
    Bytes Encode() const;
    static Value Decode(std::string_view bytes);

private:
    friend class ValueCoder;
    Value(Kind kind, double number);

    Kind kind = Kind::Null;
    int line = 0;
    const std::string* file = nullptr;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;
};

struct Value::Entry {
    std::string key;
    Value value;
};

/// A fault in the content, told with the file and line of the value.
class ContentError : public std::runtime_error {
public:
    ContentError(const Value& where, std::string_view message);
    ContentError(std::string_view file, int line, std::string_view message);
};

} // namespace dawdle
