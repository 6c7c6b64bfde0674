#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dawdle {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

/// A missing class, method or field, or a value of the wrong type.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An argument or result that crosses the bridge; null by default. Reading the wrong type throws JavaError.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool flag) : value(flag) {}
    JavaValue(int number) : value(number) {}
    JavaValue(double number) : value(number) {}
    JavaValue(std::string text) : value(std::move(text)) {}
    JavaValue(std::string_view text) : value(std::string(text)) {}
    JavaValue(const char* text) : value(std::string(text)) {}
    JavaValue(JavaRef object) : value(std::move(object)) {}

    bool IsNull() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;
    JavaRef AsObject() const;
    /// Any type as the call record shows it.
    std::string ToString() const;

private:
    std::variant<std::monostate, bool, int, double, std::string, JavaRef> value;
};

using JavaArguments = std::vector<JavaValue>;

/// A Java class, instance or listener proxy: a name with methods and fields. Every call is recorded
/// in DeviceCalls under that name.
class JavaObject {
public:
    explicit JavaObject(std::string className) : className(std::move(className)) {}
    const std::string& ClassName() const { return className; }

    template <class... Arguments>
    JavaValue Call(std::string_view method, Arguments&&... arguments) {
        return Invoke(method, {JavaValue(std::forward<Arguments>(arguments))...});
    }
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments);
    JavaValue Field(std::string_view name) const;

    /// Gives the object a method. The handler takes `const JavaArguments&` and may return a result.
    template <class Handler>
    JavaObject& On(std::string method, Handler handler) {
        methods[std::move(method)] = [handler = std::move(handler)](const JavaArguments& arguments) -> JavaValue {
            if constexpr (std::is_void_v<decltype(handler(arguments))>) {
                handler(arguments);
                return {};
            } else {
                return handler(arguments);
            }
        };
        return *this;
    }
    /// Gives the object methods that are recorded and do nothing else.
    JavaObject& Accept(std::initializer_list<std::string_view> names);
    JavaObject& SetField(std::string name, JavaValue value);

private:
    std::string className;
    std::map<std::string, std::function<JavaValue(const JavaArguments&)>, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
};

/// The bridge to the phone's Java side, served by stand-ins. Main thread only.
namespace Java {

/// Binds a class for static calls; throws JavaError when no stand-in defines it.
JavaRef Class(std::string_view name);
/// A new instance, with the methods and fields of its class.
JavaRef New(std::string_view className);
/// An object for the Java side to call back; give it the listener's methods with `On`.
JavaRef Proxy(std::string interfaceName);
/// The app's current activity.
JavaRef Activity();

/// The stand-in for a class, made on first use: `Java::Define("a.B").On("show", handler)`.
JavaObject& Define(std::string_view className);
/// Takes a class away, as on a phone that lacks it.
void Undefine(std::string_view className);

} // namespace Java
} // namespace dawdle
