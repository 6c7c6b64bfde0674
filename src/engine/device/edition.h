#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The edition being run, from content/editions/<name>.yaml: its platform and language, the build
/// switches it overrides, and its settings (addresses and keys). Until one is selected nothing is overridden.
///
/// A switch or setting is looked up in this order: `Set` (tests, `--set key=value`), the environment
/// ("publisher.analyticsUrl" is DAWDLE_PUBLISHER_ANALYTICSURL), the edition's file.
namespace dawdle::Edition {

inline constexpr std::string_view kDefault = "desktop";

/// Loads the edition and gives the device its platform and, if it names one, its language. False for an unknown name.
bool Select(std::string_view name);
const std::string& Name();

/// An address or a key; empty unless configured.
std::string Setting(std::string_view key);

/// The text that a switch is overridden with.
std::optional<std::string> SwitchText(std::string_view name);
/// Overwrites `value` if the switch is overridden. A text that does not parse is logged and changes nothing.
void Override(std::string_view name, bool& value);
void Override(std::string_view name, int& value);
void Override(std::string_view name, float& value);
void Override(std::string_view name, std::string& value);
/// The same for a number that must be one of `names`' places, which the error lists.
void Override(std::string_view name, int& value, std::span<const std::string_view> names);
/// An enumeration is overridden by its number. `SwitchValues(Enum{})`, declared beside the enumeration, names its
/// values in order; one out of that range is refused.
template <class Enum>
    requires std::is_enum_v<Enum>
void Override(std::string_view name, Enum& value) {
    int number = static_cast<int>(value);
    Override(name, number, SwitchValues(Enum{}));
    value = static_cast<Enum>(number);
}

/// Makes keys known: `--set` takes no other, and reading one that is not known is an error. Declare one as a
/// constant beside the code that reads them.
struct Keys {
    Keys(std::initializer_list<std::string_view> keys);
};
void Declare(std::string key);
/// The keys declared and those that the selected edition's file gives, in order.
std::vector<std::string> KnownKeys();
bool IsKnown(std::string_view key);

/// Code that reads switches when the app is under way declares how it reads them, so that a value typed on the
/// command line or in the environment that cannot be used is refused before a window opens.
struct Reader {
    explicit Reader(void (*read)());
};
/// Runs every Reader; the messages for values given by `Set` or the environment that cannot be used. Such values
/// are not logged as errors meanwhile: the start stops on them. Those of the edition's file are logged as ever.
std::vector<std::string> CheckSwitches();

/// Overrides a switch or a setting for this run.
void Set(std::string_view key, std::string_view value);
/// The same from "key=value"; false when it is not of that form.
bool SetFromArgument(std::string_view assignment);

} // namespace dawdle::Edition
