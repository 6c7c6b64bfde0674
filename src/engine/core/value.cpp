/*
 * Holds content as a tree in which the kind decides which fields count: the number, the text, the
 * items or the entries. Readers check the kind and throw a ContentError that names the file and
 * line the value came from. ValueCoder turns a tree into bytes and back, and file names are shared
 * through one table, so a value carries only a pointer to its own.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

// Gives equal names the same pointer, so ValueCoder can compare files by address. A std::set never
// moves its elements and nothing is erased here, so the pointers stay valid. An empty name becomes
// null, the mark of a value without a source.
const std::string* Interned(std::string_view file) {
    // Neither object is destroyed at exit, so values in static storage can still read their file
    // names then.
    [[clang::no_destroy]] static std::mutex mutex;
    [[clang::no_destroy]] static std::set<std::string, std::less<>> files;
    if (file.empty()) return nullptr;
    const std::scoped_lock lock(mutex);
    const auto known = files.find(file);
    return known != files.end() ? &*known : &*files.emplace(file).first;
}

[[noreturn]] void ThrowExpected(const Value& value, std::string_view wanted) {
    constexpr std::size_t kShown = 60;
    throw ContentError(value, fmt::format("expected {}, not {}", wanted, value.ToString().substr(0, kShown)));
}

} // namespace

/// The baked form of a value: each file's name is written once, where it first appears.
class ValueCoder {
public:
    void Write(const Value& value, ByteWriter& out) {
        out.Write(value.kind);
        // The index equals files.size() for a file not met before, which tells the reader that a
        // name follows. The first file writes 0 and its name, later values from it write just 0,
        // and a second file writes 1 and its name. A null file takes an index too, with an empty
        // name.
        const auto index = static_cast<std::uint16_t>(std::ranges::find(files, value.file) - files.begin());
        out.Write(index);
        if (index == files.size()) {
            files.push_back(value.file);
            out.WriteText(value.File());
        }
        out.Write(value.line);
        if (value.IsBool() || value.IsNumber()) out.Write(value.number);
        // A number carries its text as well, so that AsText still gives the original spelling
        // after decoding.
        if (value.IsNumber() || value.IsText()) out.WriteText(value.text);
        // At most one of the two vectors is filled, so the sum is the count of whichever the kind
        // uses.
        if (value.IsList() || value.IsMap())
            out.Write(static_cast<std::uint32_t>(value.items.size() + value.entries.size()));
        for (const Value& item : value.items) Write(item, out);
        for (const auto& entry : value.entries) {
            out.WriteText(entry.key);
            Write(entry.value, out);
        }
    }

    Value Read(ByteReader& in, int depth = 0) {
        constexpr int kMaxDepth = 200;
        Value value;
        value.kind = in.Read<Value::Kind>();
        const auto index = in.Read<std::uint16_t>();
        // An index equal to files.size() is valid, as it announces a new name. The depth limit
        // keeps damaged data from nesting until the stack runs out.
        if (value.kind > Value::Kind::Map || index > files.size() || depth > kMaxDepth) {
            throw std::runtime_error("the data is damaged");
        }
        if (index == files.size()) files.push_back(Interned(in.ReadText()));
        value.file = files[index];
        value.line = in.Read<int>();
        if (value.IsBool() || value.IsNumber()) value.number = in.Read<double>();
        if (value.IsNumber() || value.IsText()) value.text = in.ReadText();
        for (auto left = value.IsList() || value.IsMap() ? in.Read<std::uint32_t>() : 0; left > 0; --left) {
            if (value.IsList()) {
                value.items.push_back(Read(in, depth + 1));
            } else {
                // The braces matter: they guarantee evaluation from left to right, so the key is
                // read before its value, as Write put them.
                value.entries.push_back({std::string(in.ReadText()), Read(in, depth + 1)});
            }
        }
        return value;
    }

private:
    std::vector<const std::string*> files;
};

// These are defined here because Entry is still incomplete inside the class, where a vector of it
// could not yet be copied or destroyed.
Value::Value() = default;
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;
Value::Value(Kind kind, double number) : kind(kind), number(number) {}
Value::Value(std::string text) : kind(Kind::Text), text(std::move(text)) {}

// The parameter is a finished copy before anything here changes, so a value can be assigned one of
// its own items.
Value& Value::operator=(Value other) noexcept {
    kind = other.kind;
    number = other.number;
    text = std::move(other.text);
    items = std::move(other.items);
    entries = std::move(other.entries);
    SetSource(other);
    return *this;
}

Value Value::List(std::vector<Value> items) {
    Value list(Kind::List, 0);
    list.items = std::move(items);
    return list;
}

Value Value::Map() {
    return {Kind::Map, 0};
}

Value Value::Scalar(std::string_view written) {
    if (written.empty() || written == "~" || written == "null") return {};
    if (written == "true" || written == "false") return written == "true";
    const auto number = ParseNumber(written);
    Value scalar(number ? Kind::Number : Kind::Text, number.value_or(0));
    // The spelling is kept beside the number: "1.50" counts as 1.5 but AsText returns "1.50".
    scalar.text = written;
    return scalar;
}

bool Value::AsBool() const {
    if (!IsBool()) ThrowExpected(*this, "true or false");
    return number != 0;
}

double Value::AsNumber() const {
    if (!IsNumber()) ThrowExpected(*this, "a number");
    return number;
}

int Value::AsInt() const {
    // The comparison with floor turns down 2.5 and also NaN, which equals nothing. The range is
    // symmetric, so -2147483648 is refused too.
    if (AsNumber() != std::floor(number) || std::abs(number) > INT32_MAX) ThrowExpected(*this, "a whole number");
    return static_cast<int>(number);
}

std::string Value::AsText() const {
    if (IsList() || IsMap()) ThrowExpected(*this, "a text");
    if (IsBool()) return number != 0 ? "true" : "false";
    // Null has no text and comes out empty. Numbers go on from here only if they were made in code
    // and have no spelling.
    if (!IsNumber() || !text.empty()) return text;
    // Most numbers here were floats: 0.1f should read "0.1".
    const bool wasFloat = number != std::floor(number) && static_cast<float>(number) == number;
    // Adding 0.0 turns a negative zero into a plain one, so it prints as "0" and not "-0".
    return wasFloat ? fmt::format("{}", static_cast<float>(number)) : fmt::format("{}", number + 0.0);
}

const std::vector<Value>& Value::Items() const {
    if (!IsList() && !IsNull()) ThrowExpected(*this, "a list");
    return items;
}

std::vector<Value>& Value::Items() {
    // A null value becomes a list on first write access, so a default Value can be filled
    // directly. The const overload leaves it null.
    if (IsNull()) kind = Kind::List;
    if (!IsList()) ThrowExpected(*this, "a list");
    return items;
}

const std::vector<Value::Entry>& Value::Entries() const {
    if (!IsMap() && !IsNull()) ThrowExpected(*this, "a map");
    return entries;
}

std::vector<Value::Entry>& Value::Entries() {
    if (IsNull()) kind = Kind::Map;
    if (!IsMap()) ThrowExpected(*this, "a map");
    return entries;
}

const Value* Value::Find(std::string_view key) const {
    // The search is linear and the first match wins. Entries are empty for any other kind, so no
    // check of the kind is needed.
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &found->value;
}

const Value& Value::At(std::string_view key) const {
    const Value* found = Find(key);
    if (!found) throw ContentError(*this, fmt::format("\"{}\" is missing", key));
    return *found;
}

void Value::Set(std::string_view key, Value value) {
    // A known key keeps its place in the order, while the new value brings its own file and line.
    // Adding a key can move the entries, so pointers from an earlier Find may dangle afterwards.
    if (Value* present = Find(key)) {
        *present = std::move(value);
    } else {
        Entries().push_back({std::string(key), std::move(value)});
    }
}

void Value::Erase(std::string_view key) {
    // A missing key, or a value that is no map, changes nothing.
    std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
}

void Value::SetSource(std::string_view sourceFile, int sourceLine) {
    file = Interned(sourceFile);
    line = sourceLine;
}

void Value::SetSource(const Value& other) {
    file = other.file;
    line = other.line;
}

std::string Value::ToString() const {
    std::vector<std::string> pieces;
    for (const Value& item : items) pieces.push_back(item.ToString());
    for (const auto& entry : entries) pieces.push_back(entry.key + ": " + entry.value.ToString());
    if (IsList()) return "[" + Join(pieces, ", ") + "]";
    if (IsMap()) return "{" + Join(pieces, ", ") + "}";
    return IsNull() ? "null" : IsText() ? '"' + text + '"' : AsText();
}

Bytes Value::Encode() const {
    ByteWriter out;
    // A coder numbers the files as it meets them, so each tree needs a fresh one on both sides.
    ValueCoder().Write(*this, out);
    // A member is not moved by a plain return, so without std::move the bytes would be copied.
    return std::move(out.bytes);
}

Value Value::Decode(std::string_view bytes) {
    ByteReader in(bytes);
    return ValueCoder().Read(in);
}

ContentError::ContentError(const Value& where, std::string_view message)
    : ContentError(where.File(), where.Line(), message) {}

ContentError::ContentError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(file.empty() ? std::string(message) : fmt::format("content/{}:{}: {}", file, line, message)) {}

} // namespace dawdle
