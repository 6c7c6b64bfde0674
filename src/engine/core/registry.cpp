/*
 * Stores a description of each registered class and finds it by C++ type, dotted name or bare
 * name. The registration macros run `RegisterType` while static variables are initialised, in no
 * fixed order between source files. Base classes are therefore looked up only when asked for, so a
 * derived class may register before its base. Members are searched from the class itself up
 * through its registered bases.
 */
#include "engine/core/registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <set>
#include <typeindex>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

struct Registry {
    // Deques, because growing at the end leaves their elements in place: the maps keep pointers to
    // the types, and the types keep views of the names.
    std::deque<TypeInfo> types;
    std::deque<std::string> names;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byDottedName;
    std::map<std::string_view, const TypeInfo*> byShortName; ///< null where several classes share the name
};

Registry& TheRegistry() {
    // Built on first use, so that initialisers in other source files can register whatever their
    // order.
    [[clang::no_destroy]] static Registry registry;
    return registry;
}

std::string ReadableName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence `free`; when demangling fails the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "dawdle::", ""), "(anonymous namespace)::", "");
}

template <class... Kinds>
std::optional<Value> FirstHeld(const std::any& argument) {
    // An `any` matches exact types only, so each kind is compared in turn. Anything else, also an
    // empty `any`, leaves the result empty.
    std::optional<Value> value;
    (...,
     (argument.type() == typeid(Kinds) ? void(value = WriteValue(std::any_cast<const Kinds&>(argument))) : void()));
    return value;
}

} // namespace

Value MemberInfo::Get(Component* component) const {
    // A method gets an empty argument, which `ArgumentAs` turns into a default such as 0 for an
    // `int`, while a `string_view` parameter makes it throw.
    return field ? field->write(address(component)) : call(component, {});
}

void MemberInfo::Set(Component* component, const Value& value) const {
    if (!field) {
        // The method receives an `any` holding a `Value`, which `ArgumentAs` converts to the
        // parameter's type.
        call(component, value);
        return;
    }
    field->read(value, address(component), {component ? component->object : nullptr});
    if (component) component->OnFieldsChanged();
}

const TypeInfo* TypeInfo::Base() const {
    // `Component` ends the chain, and so does a base that was never registered.
    return *base == typeid(Component) ? nullptr : FindType(*base);
}

const MemberInfo* TypeInfo::Member(std::string_view memberName) const {
    // Own members come first, so they hide inherited ones of the same name.
    const auto own = std::ranges::find(members, memberName, &MemberInfo::name);
    if (own != members.end()) return &*own;
    const TypeInfo* inherited = Base();
    return inherited ? inherited->Member(memberName) : nullptr;
}

std::string TypeInfo::DottedName() const {
    return ReplaceAll(name, "::", ".");
}

std::string_view TypeInfo::ShortName() const {
    // "ui::Button" gives "Button". Without a colon, `npos + 1` wraps to 0 and the whole name
    // remains.
    return name.substr(name.rfind(':') + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (Base() && Base()->IsA(other));
}

const TypeInfo* FindType(std::string_view name) {
    const Registry& registry = TheRegistry();
    // A full name wins, so a class outside any namespace is found even when others share its bare
    // name.
    if (const auto exact = registry.byDottedName.find(name); exact != registry.byDottedName.end()) return exact->second;
    const auto bare = registry.byShortName.find(name);
    return bare == registry.byShortName.end() ? nullptr : bare->second;
}

const TypeInfo* FindType(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> AllTypes() {
    std::vector<const TypeInfo*> all;
    for (const auto& entry : TheRegistry().byDottedName) all.push_back(entry.second);
    return all;
}

bool detail::RegisterType(TypeInfo type, std::initializer_list<MemberInfo> members) {
    Registry& registry = TheRegistry();
    // The text is stored before anything takes a view of it; `ShortName` and the key in
    // `byShortName` point into it too.
    type.name = registry.names.emplace_back(ReadableName(*type.type));
    type.members = members;
    const TypeInfo* kept = &registry.types.emplace_back(std::move(type));
    registry.byType.emplace(*kept->type, kept);
    // The first class keeps a disputed name; the second can still be found by its C++ type.
    if (!registry.byDottedName.emplace(kept->DottedName(), kept).second) {
        Log::Error("two classes are registered as {}", kept->DottedName());
    }
    // The null entry stays in the map, so a third class of that name fails to insert as well and
    // the name remains ambiguous.
    if (!registry.byShortName.emplace(kept->ShortName(), kept).second)
        registry.byShortName[kept->ShortName()] = nullptr;
    return true;
}

std::optional<Value> detail::ScalarArgument(const std::any& argument) {
    return FirstHeld<Value, bool, int, unsigned, long, long long, float, double, std::string, std::string_view,
                     const char*, Vec2, Vec3, Color>(argument);
}

std::string_view detail::TextArgument(const std::any& argument) {
    // This view borrows from the argument and lasts no longer than the string inside it.
    if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
    if (const auto* text = std::any_cast<const char*>(&argument)) return *text;
    if (const auto* text = std::any_cast<std::string_view>(&argument)) return *text;
    const auto* value = std::any_cast<Value>(&argument);
    if (!value) ThrowWrongArgument(argument, typeid(std::string_view));
    // The constants of templates are few, and a view must point at something that stays.
    [[clang::no_destroy]] static std::set<std::string> constants;
    // A set's nodes never move, and equal texts are stored once.
    return *constants.insert(value->AsText()).first;
}

void detail::ThrowWrongArgument(const std::any& argument, const std::type_info& wanted) {
    throw std::invalid_argument(
        fmt::format("a {} was passed where a {} is wanted", ReadableName(argument.type()), ReadableName(wanted)));
}

} // namespace dawdle
