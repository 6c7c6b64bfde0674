/*
 * Converts JSON text to `Value` trees and back, and values to integers. For reading, the nlohmann
 * parser reports events to `ValueBuilder`, which keeps the unfinished containers on a stack and
 * hands each one to its parent when it closes; a handler that returns false ends the parse. For
 * writing, `AsJson` builds a JSON tree recursively and the library prints it.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

using Json = nlohmann::ordered_json;

/// Values are copied and freed recursively, so nesting without end would overflow the stack.
constexpr std::size_t kMaxDepth = 64;

/// Builds a value from the parser's events.
class ValueBuilder : public Json::json_sax_t {
public:
    Value result;
    // Set in advance because `Open` stops the parse by returning false, without a call to
    // `parse_error`. A syntax error overwrites it.
    std::string error = "nested too deeply";
    std::size_t errorOffset = 0;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t number) override { return Put(number); }
    bool number_unsigned(std::uint64_t number) override { return Put(number); }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The value stays null until the next `Put` fills the last entry. A repeated key adds a
        // second entry.
        open.back().Entries().push_back({std::move(name), {}});
        return true;
    }
    bool parse_error(std::size_t offset, const std::string&, const Json::exception& fault) override {
        error = fault.what();
        errorOffset = offset;
        return false;
    }

private:
    bool Open(Value container) {
        open.push_back(std::move(container));
        // The 64th nested container is accepted and the 65th refused.
        return open.size() <= kMaxDepth;
    }
    bool Close() {
        // Taken off the stack before `Put`, which must see the parent on top, or an empty stack
        // for the outermost container.
        Value finished = std::move(open.back());
        open.pop_back();
        return Put(std::move(finished));
    }
    bool Put(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsList()) {
            open.back().Items().push_back(std::move(value));
        } else {
            open.back().Entries().back().value = std::move(value);
        }
        return true;
    }

    // The containers begun but not closed, outermost first.
    std::vector<Value> open;
};

Json AsJson(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsText()) return value.AsText();
    if (value.IsNumber()) {
        // Below 2^53 a double holds every whole number exactly. So 3.0 is written as 3, while 2.5
        // and 1e300 stay floating-point.
        constexpr double kExactIntegers = 1LL << 53;
        const double number = value.AsNumber();
        const bool whole = number == std::floor(number) && std::abs(number) < kExactIntegers;
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    Json json;
    if (value.IsList()) {
        json = Json::array();
        for (const Value& item : value.Items()) json.push_back(AsJson(item));
    } else if (value.IsMap()) {
        json = Json::object();
        // With a repeated key the last value wins.
        for (const auto& entry : value.Entries()) json[entry.key] = AsJson(entry.value);
    }
    return json;
}

} // namespace

std::optional<Value> ValueFromJson(std::string_view text, JsonFault* fault) {
    ValueBuilder builder;
    if (Json::sax_parse(text, &builder)) return std::move(builder.result);
    if (fault) {
        const std::string_view read = text.substr(0, builder.errorOffset);
        const std::size_t lineStart = read.rfind('\n') + 1; // 0 on the first line
        *fault = {builder.error, 1 + static_cast<int>(std::ranges::count(read, '\n')),
                  static_cast<int>(read.size() - lineStart)};
    }
    return std::nullopt;
}

std::string ValueToJson(const Value& value) {
    return AsJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<int> ValueToInt(const Value& value) {
    if (value.IsText()) return ParseInt(value.AsText());
    if (!value.IsNumber()) return std::nullopt;
    const double rounded = std::nearbyint(value.AsNumber());
    // Tested as a double, before a cast that would be undefined outside the range. The negated
    // form also turns NaN away. Halves normally round to even: 2.5 gives 2 and 3.5 gives 4.
    if (!(rounded >= INT_MIN && rounded <= INT_MAX)) return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace dawdle
