#pragma once

#include <any>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/fields.h"

namespace dawdle {

/// What can be done with any field of one C++ type.
struct FieldType {
    const std::type_info* type;
    void (*read)(const Value& value, void* field, const ReadContext& context);
    Value (*write)(const void* field);
    void (*copy)(const void* from, void* to, const Remap& remap);
};

/// A registered field or method. A static one ignores the component it is given, which may be null.
struct MemberInfo {
    std::string_view name;
    bool isStatic = false;
    const FieldType* field = nullptr;
    void* (*address)(Component* component) = nullptr;
    /// Gives the method's result. A method that returns a routine is started on its component.
    Value (*call)(Component* component, const std::any& argument) = nullptr;
    bool takesArgument = false;

    /// The field itself when it is a `T`, else null.
    template <class T>
    T* FieldAs(Component* component) const {
        return field && *field->type == typeid(T) ? static_cast<T*>(address(component)) : nullptr;
    }
    /// A field's value, or the result of a method without an argument.
    Value Get(Component* component) const;
    /// Sets a field, or calls a method with the value.
    void Set(Component* component, const Value& value) const;
};

/// The one description of a class, for templates, copies, animation, messages and scripts.
struct TypeInfo {
    std::string_view name; ///< with its namespaces below `dawdle`, joined by "::"
    const std::type_info* type = nullptr;
    const std::type_info* base = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr; ///< null for abstract and static classes
    unsigned char repeatingHooks = 0;
    std::vector<MemberInfo> members;

    const TypeInfo* Base() const;
    /// Its own or an inherited one; null when there is none.
    const MemberInfo* Member(std::string_view memberName) const;
    /// The name with dots between namespaces, as templates write it.
    std::string DottedName() const;
    std::string_view ShortName() const;
    bool IsA(const TypeInfo& other) const;
};

/// By dotted name, or by the bare class name when only one class has it. Null when unknown.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& type);
std::vector<const TypeInfo*> AllTypes();

namespace detail {

bool RegisterType(TypeInfo type, std::initializer_list<MemberInfo> members);
/// A number, flag, text or value in an `any`, as a value.
std::optional<Value> ScalarArgument(const std::any& argument);
std::string_view TextArgument(const std::any& argument);
[[noreturn]] void ThrowWrongArgument(const std::any& argument, const std::type_info& wanted);

template <class T>
concept Readable =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Color> || Record<T> || requires { typename T::AssetOf; };

template <class T>
T ArgumentAs(const std::any& argument) {
    if constexpr (std::same_as<T, std::any>) {
        return argument;
    } else if constexpr (std::same_as<T, std::string_view>) {
        return TextArgument(argument);
    } else {
        if (const auto* exact = std::any_cast<T>(&argument)) return *exact;
        if constexpr (std::is_default_constructible_v<T>) {
            if (!argument.has_value()) return T{};
        }
        if constexpr (requires(T ref) { ref.lifetime(); }) {
            using Target = std::remove_pointer_t<decltype(T{}.get())>;
            if (const auto* object = std::any_cast<Ref<Object>>(&argument)) return (*object)->template Get<Target>();
        } else if constexpr (Readable<T>) {
            if (const auto value = ScalarArgument(argument)) return ValueAs<T>(*value);
        }
        ThrowWrongArgument(argument, typeid(T));
    }
}

template <class T>
inline constexpr FieldType kFieldType{
    &typeid(T),
    [](const Value& value, void* field, const ReadContext& context) {
        ReadValue(value, *static_cast<T*>(field), context);
    },
    [](const void* field) { return WriteValue(*static_cast<const T*>(field)); },
    [](const void* from, void* to, const Remap& remap) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    },
};

template <class Class, auto Method, class Result, class... Args>
constexpr MemberInfo DescribeMethod(std::string_view name) {
    static_assert(sizeof...(Args) <= 1, "a registered method takes at most one argument");
    static constexpr bool kStatic = !std::is_member_pointer_v<decltype(Method)>;
    const auto call = [](Component* component, [[maybe_unused]] const std::any& argument) -> Value {
        const auto invoke = [&]() -> decltype(auto) {
            if constexpr (kStatic) {
                return Method(ArgumentAs<std::remove_cvref_t<Args>>(argument)...);
            } else {
                return (static_cast<Class*>(component)->*Method)(ArgumentAs<std::remove_cvref_t<Args>>(argument)...);
            }
        };
        if constexpr (std::is_void_v<Result>) {
            invoke();
            return {};
        } else if constexpr (std::same_as<Result, Routine>) {
            (component ? *component : AppHost()).StartRoutine(invoke());
            return {};
        } else {
            return WriteValue(invoke());
        }
    };
    return {.name = name, .isStatic = kStatic, .call = call, .takesArgument = sizeof...(Args) == 1};
}

template <class Class, auto Member, class Result, class Owner, class... Args>
constexpr MemberInfo Describe(std::string_view name, Result (Owner::*)(Args...)) {
    return DescribeMethod<Class, Member, Result, Args...>(name);
}
template <class Class, auto Member, class Result, class Owner, class... Args>
constexpr MemberInfo Describe(std::string_view name, Result (Owner::*)(Args...) const) {
    return DescribeMethod<Class, Member, Result, Args...>(name);
}
template <class Class, auto Member, class Result, class... Args>
constexpr MemberInfo Describe(std::string_view name, Result (*)(Args...)) {
    return DescribeMethod<Class, Member, Result, Args...>(name);
}
template <class Class, auto Member, class T, class Owner>
    requires std::is_object_v<T>
constexpr MemberInfo Describe(std::string_view name, T Owner::*) {
    return {.name = name, .field = &kFieldType<T>, .address = [](Component* component) -> void* {
                return &(static_cast<Class*>(component)->*Member);
            }};
}
template <class Class, auto Member, class T>
    requires std::is_object_v<T>
constexpr MemberInfo Describe(std::string_view name, T*) {
    return {
        .name = name, .isStatic = true, .field = &kFieldType<T>, .address = [](Component*) -> void* { return Member; }};
}

template <class Class, class Base>
TypeInfo DescribeClass() {
    TypeInfo info;
    info.type = &typeid(Class);
    info.base = &typeid(Base);
    if constexpr (std::derived_from<Class, Component> && std::is_default_constructible_v<Class>) {
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); };
        info.repeatingHooks = RepeatingHooksOf<Class>();
    }
    return info;
}

} // namespace detail

#define DAWDLE_JOIN2(a, b) a##b
#define DAWDLE_JOIN(a, b) DAWDLE_JOIN2(a, b)
#define DAWDLE_DESCRIBE(member) ::dawdle::detail::Describe<Self, &Self::member>(#member, &Self::member),

/// As `REGISTER_COMPONENT`, for a class that also has the members of a registered base class.
#define REGISTER_DERIVED(Class, Base, ...)                                                   \
    [[maybe_unused]] static const bool DAWDLE_JOIN(registered, __COUNTER__) = [] {           \
        using Self = Class;                                                                  \
        return ::dawdle::detail::RegisterType(::dawdle::detail::DescribeClass<Self, Base>(), \
                                              {DAWDLE_EACH(DAWDLE_DESCRIBE, __VA_ARGS__)});  \
    }()

/// In the class's source file: lists the public fields and methods (no overloads, at most one argument) that
/// templates, copies, animation tracks, messages and scripts can reach.
#define REGISTER_COMPONENT(Class, ...) REGISTER_DERIVED(Class, ::dawdle::Component __VA_OPT__(, ) __VA_ARGS__)
/// The same for the static members of a class that is no component.
#define REGISTER_STATICS(Class, ...) REGISTER_DERIVED(Class, void __VA_OPT__(, ) __VA_ARGS__)

} // namespace dawdle
