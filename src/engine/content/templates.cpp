/*
 * Turns the decoded description of a template into live objects and components. A builder walks
 * the description twice: the first pass makes the tree and notes which fields belong to which
 * component, the second reads those fields. The notes are pointers into the description, so it has
 * to outlive the builder. BuildTemplate makes a fresh tree per call, while LoadTemplate keeps one
 * tree per asset name and hands the same root out again.
 */
#include "engine/content/templates.h"

#include "engine/content/store.h"
#include "engine/core/lifecycle.h"
#include "engine/core/registry.h"

namespace dawdle {
namespace {

/// Makes all objects and components first and reads the fields afterwards, so that references may point forwards.
class TemplateBuilder {
public:
    void MakeObjects(const Value& node, Object& object, bool layerGiven = false) {
        const Value* children = nullptr;
        for (const auto& [key, value] : node.Entries()) {
            if (key == "children") {
                children = &value;
            } else if (!ReadOwnKey(key, value, object)) {
                MakeComponent(key, value, object);
            }
        }
        // Children wait until the node's other keys are read, because they copy its layer and
        // "children" may be written before "layer".
        if (!children) return;
        // Once a node names a layer, its descendants inherit it until one names its own. With
        // layer 5 on the root, a plain child gets 5, while a child with layer 2 passes 2 on to its
        // own children.
        layerGiven = layerGiven || node.Find("layer");
        for (const Value& child : children->Items()) {
            Object* made = Lifecycle::Make("", &object, Lifecycle::kTemplateScene);
            if (layerGiven) made->layer = object.layer;
            MakeObjects(child, *made, layerGiven);
        }
    }

    void ReadFields() const {
        for (const auto& [component, fields] : components) {
            for (const auto& entry : fields->Entries()) ReadField(*component, entry);
        }
    }

private:
    static bool ReadOwnKey(const std::string& key, const Value& value, Object& object) {
        if (key == "name") {
            object.name = value.AsText();
        } else if (key == "tag") {
            object.tag = value.AsText();
        } else if (key == "layer") {
            object.layer = ReadLayer(value);
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "position") {
            object.SetLocalPosition(ValueAs<Vec3>(value));
        } else if (key == "rotation") {
            object.SetLocalRotation(ValueAs<Quat>(value));
        } else if (key == "scale") {
            object.SetLocalScale(ValueAs(value, kOne));
        } else {
            return false;
        }
        return true;
    }

    void MakeComponent(const std::string& key, const Value& fields, Object& object) {
        // Whatever follows a '#' just keeps keys apart, so "Sound#2" makes a component of type
        // "Sound" and one object can hold several of a type. Without a '#', find gives npos and
        // the whole key is the name.
        const std::string typeName = key.substr(0, key.find('#'));
        const TypeInfo* type = FindType(typeName);
        if (!type)
            throw ContentError(fields, fmt::format("unknown component \"{}\" (or it needs its namespace)", typeName));
        if (!type->create) throw ContentError(fields, typeName + " cannot be put on an object");
        components.emplace_back(Lifecycle::Hold(object, type->create(), type->repeatingHooks), &fields);
    }

    static void ReadField(Component& component, const Value::Entry& entry) {
        const MemberInfo* member = component.Type()->Member(entry.key);
        if (member && member->field && !member->isStatic) {
            return member->field->read(entry.value, member->address(&component), {component.object});
        }
        // Reached when no registered instance field has this name, so a class's own "enabled"
        // field wins over the component's flag.
        if (entry.key == "enabled") return component.SetEnabled(entry.value.AsBool());
        std::vector<std::string_view> known;
        for (const TypeInfo* type = component.Type(); type; type = type->Base()) {
            for (const MemberInfo& each : type->members) {
                if (each.field && !each.isStatic) known.push_back(each.name);
            }
        }
        detail::ThrowUnknownField(entry, known);
    }

    std::vector<std::pair<Component*, const Value*>> components;
};

/// `root` is set before any field is read, so that templates may refer to each other.
void Build(const Value& description, Ref<Object>& root) {
    root = Lifecycle::Make("", nullptr, Lifecycle::kTemplateScene);
    try {
        TemplateBuilder builder;
        builder.MakeObjects(description, *root);
        builder.ReadFields();
    } catch (...) {
        // A fault in either pass destroys the half-built tree before the caller sees the
        // exception.
        DestroyNow(root);
        throw;
    }
}

} // namespace

Ref<Object> BuildTemplate(const Value& description) {
    Ref<Object> root;
    Build(description, root);
    return root;
}

Ref<Object> LoadTemplate(const std::string& assetName) {
    [[clang::no_destroy]] static std::map<std::string, Ref<Object>> loaded;
    // References into a std::map survive later insertions, so this one stays valid when reading
    // fields loads further templates into the same map.
    Ref<Object>& root = loaded[assetName];
    if (root) return root;
    const auto bytes = Content::Read(assetName);
    try {
        if (!bytes) throw std::runtime_error("it is missing");
        // The decoded value is a temporary that lives until this statement ends, which covers both
        // passes of the builder.
        Build(Value::Decode(*bytes), root);
    } catch (const ContentError&) {
        // Content errors go on unchanged; other exceptions, the missing asset among them, get the
        // asset's name put in front below.
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot load {}: {}", assetName, error.what()));
    }
    return root;
}

} // namespace dawdle
