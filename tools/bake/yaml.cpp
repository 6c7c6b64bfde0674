#include <yaml-cpp/yaml.h>

#include "bake/baker.h"

namespace dawdle::bake {
namespace {

/// A value takes the line of its key, which is where a reader looks for it.
Value Convert(const YAML::Node& node, std::string_view file, int line) {
    Value value;
    if (node.IsScalar()) {
        const bool quoted = node.Tag() == "!";
        value = quoted ? Value(node.Scalar()) : Value::Scalar(node.Scalar());
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const auto& item : node) value.Items().push_back(Convert(item, file, item.Mark().line + 1));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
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
        return Convert(YAML::Load(text), file, 1);
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
}

} // namespace dawdle::bake
