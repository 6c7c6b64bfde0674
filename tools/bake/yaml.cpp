#include <yaml-cpp/yaml.h>

#include "bake/baker.h"

namespace dawdle::bake {
namespace {

/// What YAML would take for punctuation inside `[ ]` and `{ }`, or after a key.
constexpr std::string_view kSheltered = ",[]{}#:?";

/// The private character that stands in for a sheltered one while YAML reads the text.
std::string StandIn(char character) {
    const char32_t code = 0xE000 + static_cast<unsigned char>(character);
    return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

/// Hides the punctuation of each `$(...)` that closes on its own line, so that an expression needs no quotes.
std::string ShelterExpressions(std::string_view text) {
    std::string sheltered;
    std::size_t at = 0;
    for (std::size_t start; (start = text.find("$(", at)) != text.npos;) {
        const std::size_t lineEnd = std::min(text.find('\n', start), text.size());
        std::size_t end = start + 2;
        int depth = 1;
        for (; depth > 0 && end < lineEnd; ++end) depth += (text[end] == '(') - (text[end] == ')');
        // One that does not close is left for the expression's own check to report.
        if (depth > 0) end = start + 2;
        sheltered += text.substr(at, start - at);
        for (const char character : text.substr(start, end - start)) {
            sheltered += kSheltered.find(character) != kSheltered.npos ? StandIn(character) : std::string(1, character);
        }
        at = end;
    }
    return sheltered += text.substr(at);
}

std::string Unshelter(std::string text) {
    if (text.find('\xEE') == text.npos) return text;
    for (const char character : kSheltered) {
        const std::string standIn = StandIn(character);
        for (std::size_t at = 0; (at = text.find(standIn, at)) != text.npos; ++at) {
            text.replace(at, standIn.size(), 1, character);
        }
    }
    return text;
}

/// A value takes the line of its key, which is where a reader looks for it.
Value Convert(const YAML::Node& node, std::string_view file, int line) {
    Value value;
    if (node.IsScalar()) {
        const bool quoted = node.Tag() == "!";
        const std::string scalar = Unshelter(node.Scalar());
        value = quoted ? Value(scalar) : Value::Scalar(scalar);
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const auto& item : node) value.Items().push_back(Convert(item, file, item.Mark().line + 1));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            const std::string key = Unshelter(entry.first.Scalar());
            const int keyLine = entry.first.Mark().line + 1;
            if (value.Find(key)) throw ContentError(file, keyLine, "\"" + key + "\" is there twice");
            Value converted = Convert(entry.second, file, keyLine);
            if (key != "<<") {
                value.Set(key, std::move(converted));
                continue;
            }
            for (const auto& merged : converted.Entries()) {
                if (!node[merged.key]) value.Set(merged.key, merged.value);
            }
        }
    }
    value.SetSource(file, line);
    return value;
}

} // namespace

Value ParseYaml(const std::string& text, std::string_view file) {
    try {
        return Convert(YAML::Load(ShelterExpressions(text)), file, 1);
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
}

} // namespace dawdle::bake
