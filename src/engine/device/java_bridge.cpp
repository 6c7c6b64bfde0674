/*
 * Answers the app's calls into Java from one table of class objects, kept for the life of the
 * process. Class and Activity hand out the shared object itself, while New copies it, so a class
 * object also serves as the pattern for its instances. A call goes through Invoke, which records
 * it and then runs the handler stored under the method's name; a failure comes back to the caller
 * as a JavaError. The built-in handlers read Device::Info() when they are called, so a later
 * change to it shows in their answers. Define and Undefine change the same table while the app
 * runs.
 */
#include "engine/device/java_bridge.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/device/device_calls.h"

namespace dawdle {
namespace {

constexpr std::string_view kActivityClass = "android.app.Activity";

using Classes = std::map<std::string, JavaRef, std::less<>>;

// `kind` carries its own article, as in "the Java value is not an integer". The match is on the
// exact alternative held, with no conversion. The reference points into the variant and lasts only
// until that value is changed or destroyed.
template <class T, class Variant>
const T& Expect(const Variant& value, std::string_view kind) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JavaError(fmt::format("the Java value is not {}", kind));
}

/// Gives a handler that answers with an instance of a class.
auto Returning(const char* className) {
    // The class is looked up when the handler runs, not when it is made. The handlers are made
    // while the table is still being initialized, so a lookup at that point would enter
    // TheClasses() again. Only the pointer is captured, so the name must outlive the handler, as a
    // literal does.
    return [className](const JavaArguments&) { return Java::New(className); };
}

/// The parts of the phone's own system that the app asks about. They answer from `Device::Info()`.
Classes SystemClasses() {
    Classes classes;
    // The table owns the object through a shared pointer, so the returned reference stays good
    // while further classes are added.
    const auto define = [&](std::string_view name) -> JavaObject& {
        return *(classes[std::string(name)] = std::make_shared<JavaObject>(std::string(name)));
    };
    define(kActivityClass)
        .On("getPackageName", [](const JavaArguments&) { return Device::Info().packageName; })
        .On("getApplication", Returning("android.app.Application"))
        .On("getSystemService", Returning("android.os.Vibrator")) // the only service that the app asks for
        .On("getWindowManager", Returning("android.view.WindowManager"));
    define("android.os.Vibrator").On("vibrate", [](const JavaArguments& arguments) {
        Device::Vibrate(arguments.at(0).AsInt());
    });
    define("android.app.Application").Accept({"SetListener"});
    define("android.view.WindowManager").On("getDefaultDisplay", Returning("android.view.Display"));
    define("android.view.Display").On("getMetrics", [](const JavaArguments& arguments) {
        // AsObject shares the caller's object, so the fields set here are what the caller then
        // reads from the metrics it passed in.
        arguments.at(0).AsObject()->SetField("xdpi", Device::Info().dpi).SetField("ydpi", Device::Info().dpi);
    });
    define("android.util.DisplayMetrics");
    // The host app's own tools: what they show on a phone is the host's; here the shake is the device's vibration.
    define("cc.brandovel.lframework.Tools")
        .Accept({"OnInit", "ShowSplash", "HideSplash", "ShowToast"})
        .On("Shake", [](const JavaArguments& arguments) { Device::Vibrate(arguments.at(0).AsInt()); })
        .On("AndroidDebug", [](const JavaArguments& arguments) {
            Log::Info("{}: {}", arguments.at(0).AsString(), arguments.at(1).AsString());
        });
    define("java.util.Locale")
        .On("getDefault", Returning("java.util.Locale"))
        .On("getCountry", [](const JavaArguments&) { return Device::Info().country; });

    // Static, so that the handlers below can use it without capturing it.
    static constexpr const char* kInfoClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info";
    define(kInfoClass).On("getId", [](const JavaArguments&) { return Device::Info().advertisingId; });
    define("com.google.android.gms.ads.identifier.AdvertisingIdClient")
        .On("getAdvertisingIdInfo", [](const JavaArguments&) {
            // The exception passes through Invoke to whoever made the call, as a failing Java call
            // would.
            if (Device::Info().advertisingId.empty()) throw JavaError("this device has no advertising id");
            return Java::New(kInfoClass);
        });
    return classes;
}

Classes& TheClasses() {
    // Built on the first call and then shared, so changes made through Define and Undefine last.
    static Classes classes = SystemClasses();
    return classes;
}

} // namespace

bool JavaValue::IsNull() const {
    // Null has two forms: a value that was never given one, and an object reference that is empty.
    const auto* object = std::get_if<JavaRef>(&value);
    return std::holds_alternative<std::monostate>(value) || (object && !*object);
}

bool JavaValue::AsBool() const {
    return Expect<bool>(value, "a boolean");
}

int JavaValue::AsInt() const {
    return Expect<int>(value, "an integer");
}

float JavaValue::AsFloat() const {
    // A whole number is widened, so 3 reads as 3.0. The reverse does not hold: AsInt throws on a
    // value held as a double.
    return static_cast<float>(std::holds_alternative<int>(value) ? AsInt() : Expect<double>(value, "a number"));
}

const std::string& JavaValue::AsString() const {
    return Expect<std::string>(value, "a text");
}

JavaRef JavaValue::AsObject() const {
    // Tested first so that both forms of null give the same message and the caller never receives
    // an empty reference.
    if (IsNull()) throw JavaError("the Java value is null");
    return Expect<JavaRef>(value, "an object");
}

std::string JavaValue::ToString() const {
    // With null handled here, the last line is left with real objects only, which are shown by
    // class name. Doubles keep six significant digits: 0.5 gives "0.5" and 1234567.0 gives
    // "1.23457e+06".
    if (IsNull()) return "null";
    if (const auto* flag = std::get_if<bool>(&value)) return fmt::format("{}", *flag);
    if (const auto* whole = std::get_if<int>(&value)) return fmt::format("{}", *whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{:g}", *real);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return AsObject()->ClassName();
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) {
    std::vector<std::string> shown;
    for (const JavaValue& argument : arguments) shown.push_back(argument.ToString());
    // Recorded before the lookup, so a call to a method that does not exist still appears. The
    // arguments are turned to text first, which shows them as they were before the handler could
    // change them.
    DeviceCalls::Record(className, method, std::move(shown));

    const auto found = methods.find(method);
    if (found == methods.end()) throw JavaError(fmt::format("{} has no method {}", className, method));
    const auto handler = found->second; // a handler may replace itself
    return handler(arguments);
}

JavaValue JavaObject::Field(std::string_view name) const {
    const auto found = fields.find(name);
    if (found == fields.end()) throw JavaError(fmt::format("{} has no field {}", className, name));
    return found->second;
}

JavaObject& JavaObject::Accept(std::initializer_list<std::string_view> names) {
    // The empty handler returns nothing, which `On` turns into a null result. A method already
    // stored under the name is replaced.
    for (const std::string_view name : names) On(std::string(name), [](const JavaArguments&) {});
    return *this;
}

JavaObject& JavaObject::SetField(std::string name, JavaValue value) {
    fields[std::move(name)] = std::move(value);
    return *this;
}

JavaRef Java::Class(std::string_view name) {
    const auto found = TheClasses().find(name);
    if (found == TheClasses().end()) throw JavaError(fmt::format("there is no Java class {}", name));
    return found->second;
}

JavaRef Java::New(std::string_view className) {
    // Copies the class object, so methods given to the class later do not reach instances made
    // earlier. A field that holds an object is copied as a reference and stays shared with the
    // class.
    return std::make_shared<JavaObject>(*Class(className));
}

JavaRef Java::Proxy(std::string interfaceName) {
    // The object is not entered in the table, and until `On` gives it a method each call to it
    // throws.
    return std::make_shared<JavaObject>(std::move(interfaceName));
}

JavaRef Java::Activity() {
    return Class(kActivityClass);
}

JavaObject& Java::Define(std::string_view className) {
    // Indexing adds an empty reference for a new name, which the next line fills. A class that
    // exists, built-in ones included, is returned with its methods, so `On` adds to them or
    // replaces them one at a time.
    JavaRef& defined = TheClasses()[std::string(className)];
    if (!defined) defined = std::make_shared<JavaObject>(std::string(className));
    return *defined;
}

void Java::Undefine(std::string_view className) {
    // Objects still referenced elsewhere live on, but Class and New throw for the name from now
    // on. Defining it again starts with no methods, even for a built-in class.
    TheClasses().erase(std::string(className));
}

} // namespace dawdle
