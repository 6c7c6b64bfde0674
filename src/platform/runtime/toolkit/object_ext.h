#pragma once

#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace dawdle::Quillora {

/// A component's registered members by name. A missing member or a wrong type throws.
namespace ObjectExt {

inline bool HasProperty(const Component& src, std::string_view propName) {
    return src.Type() && src.Type()->Member(propName);
}

inline const MemberInfo& MemberOf(const Component& src, std::string_view name) {
    if (!HasProperty(src, name)) throw std::invalid_argument("there is no member " + std::string(name));
    return *src.Type()->Member(name);
}

/// A field, or the result of a method without an argument.
template <class T>
T GetPropValue(Component& src, std::string_view propName) {
    const MemberInfo& member = MemberOf(src, propName);
    if (const T* field = member.FieldAs<T>(&src)) return *field;
    const Value value = member.Get(&src);
    return value.IsNull() ? T{} : ValueAs<T>(value);
}

template <class T>
void SetFieldValue(Component& src, std::string_view propName, const T& val) {
    T* field = MemberOf(src, propName).FieldAs<T>(&src);
    if (!field) throw std::invalid_argument(std::string(propName) + " is not a field of that type");
    *field = val;
    src.OnFieldsChanged();
}

/// Sets a field, or calls a method with the value.
template <class T>
void SetPropValue(Component& src, std::string_view propName, const T& val) {
    const MemberInfo& member = MemberOf(src, propName);
    if (!member.takesArgument) return SetFieldValue(src, propName, val);
    member.call(&src, val);
}

} // namespace ObjectExt

/// Edits of a local position or scale that keep the other axes.
namespace TransformExt {

inline void SetLocalPositionX(Ref<Object> object, float x) {
    object->SetLocalX(x);
}
inline void SetLocalPositionY(Ref<Object> object, float y) {
    object->SetLocalY(y);
}
inline void SetLocalPositionZ(Ref<Object> object, float z) {
    object->SetLocalZ(z);
}
inline void SetLocalPositionXY(Ref<Object> object, float x, float y) {
    object->SetLocalXY({x, y});
}
inline void AddLocalPositionX(Ref<Object> object, float dx) {
    object->SetLocalX(object->LocalPosition().x + dx);
}
inline void AddLocalPositionY(Ref<Object> object, float dy) {
    object->SetLocalY(object->LocalPosition().y + dy);
}
inline void AddLocalPositionZ(Ref<Object> object, float dz) {
    object->SetLocalZ(object->LocalPosition().z + dz);
}
inline void SetLocalScaleXY(Ref<Object> object, float x, float y) {
    object->SetLocalScale({x, y, object->LocalScale().z});
}

/// Empty when there is no such child.
template <class T>
Ref<T> GetChildComponentNamed(Ref<Object> parent, std::string_view path) {
    const Ref<Object> child = parent->Find(path);
    return child ? child->Get<T>() : Ref<T>();
}

} // namespace TransformExt

namespace AotSafe {

/// Hands each element to the action as a `T`. A null container is skipped; something that is no container throws.
template <class T, class Container, class Action>
void ForEach(const Container* enumerable, [[maybe_unused]] Action action) {
    if (!enumerable) return;
    if constexpr (!std::ranges::range<const Container>) {
        throw std::invalid_argument("Object does not implement IEnumerable interface");
    } else if constexpr (std::same_as<std::ranges::range_value_t<Container>, std::any>) {
        for (const std::any& element : *enumerable) action(std::any_cast<T>(element));
    } else {
        for (const auto& element : *enumerable) action(static_cast<T>(element));
    }
}

} // namespace AotSafe
} // namespace dawdle::Quillora
