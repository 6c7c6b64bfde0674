/*
 * Loads the selected edition's file and answers what its switches and settings say. Select decodes
 * the file and passes its platform and language on to Device. SwitchText resolves a key: an
 * override comes first, then an environment variable, then the file's switches and last its
 * settings. The Override functions parse that text into the caller's variable, which keeps its
 * value when the key is absent or the text unusable. Functions registered through Reader are run
 * by CheckSwitches to gather the unusable values that the player typed.
 */
#include "engine/device/edition.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/content/store.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace dawdle::Edition {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

/// What one file under content/editions says.
struct EditionFile {
    static constexpr std::string_view kExtension = "edition";

    DevicePlatform platform = DevicePlatform::Android;
    std::string language;
    Texts switches;
    Texts settings;

    FIELDS(platform, language, switches, settings);
};

REGISTER_ASSET(EditionFile);

// Select replaces the name and the file but not `overrides`, so values given by Set hold whether
// they come before or after it.
struct Selection {
    std::string name{kDefault};
    EditionFile file;
    Texts overrides;
};

Selection& Selected() {
    static Selection selection;
    return selection;
}

// Built on first use, so objects constructed before main can declare keys in whatever order they
// run. Without a destructor the set also stays usable during exit.
std::set<std::string, std::less<>>& Declared() {
    [[clang::no_destroy]] static std::set<std::string, std::less<>> keys;
    return keys;
}

std::optional<std::string> Lookup(const Texts& texts, std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

// "ads.max-count" is looked up as DAWDLE_ADS_MAX_COUNT, so keys that differ only in case or
// punctuation share a variable. One that is set to nothing still counts as a value. The letters
// are unsigned because `isalnum` is undefined for negative ones.
std::optional<std::string> FromEnvironment(std::string_view key) {
    std::string variable = "DAWDLE_";
    for (const unsigned char letter : key)
        variable += std::isalnum(letter) ? static_cast<char>(std::toupper(letter)) : '_';
    const char* value = std::getenv(variable.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The match is exact: "True" or "yes" gives no value, and OverrideWith then refuses the text.
std::optional<bool> ParseFlag(std::string_view text) {
    if (text == "true" || text == "on" || text == "1") return true;
    if (text == "false" || text == "off" || text == "0") return false;
    return {};
}

std::vector<void (*)()>& Readers() {
    [[clang::no_destroy]] static std::vector<void (*)()> readers;
    return readers;
}

/// Collects refusals instead of logging them while `CheckSwitches` runs.
std::vector<std::string>* checking = nullptr;

/// A value that cannot be used: said, or, while checking, kept for the start to stop on when the player typed it.
void Refuse(std::string_view name, std::string message) {
    const bool typed = Lookup(Selected().overrides, name) || FromEnvironment(name);
    if (checking && typed) {
        checking->push_back(std::move(message));
    } else {
        Log::Error("{}", message);
    }
}

template <class T, class Parse>
void OverrideWith(std::string_view name, T& value, Parse parse) {
    const auto text = SwitchText(name);
    if (!text) return;
    // Tests whether the text could be parsed, not what it says: a parsed false or 0 is assigned as
    // well.
    if (const auto parsed = parse(*text)) {
        value = static_cast<T>(*parsed);
    } else {
        Refuse(name, fmt::format("The switch {} cannot be \"{}\"", name, *text));
    }
}

} // namespace

// False means there is no such edition, and a damaged file throws. In both cases the earlier
// selection stays whole, since the file is decoded before anything is assigned.
bool Select(std::string_view name) {
    const std::string path = fmt::format("editions/{}.{}", name, EditionFile::kExtension);
    const auto baked = Content::Read(path);
    if (!baked) return false;
    try {
        Selected().file = ValueAs<EditionFile>(Value::Decode(*baked));
    } catch (const std::exception& error) {
        // The program cannot run without its edition: it stops, naming the file.
        throw std::runtime_error(fmt::format("the edition file {} is damaged: {}", path, error.what()));
    }
    Selected().name = name;
    const EditionFile& file = Selected().file;
    Device::Info().platform = file.platform;
    // An edition without a language keeps the one Device already has.
    if (!file.language.empty()) Device::Info().language = file.language;
    return true;
}

const std::string& Name() {
    return Selected().name;
}

// An absent key and one with an empty value look the same here; SwitchText tells them apart.
std::string Setting(std::string_view key) {
    return SwitchText(key).value_or("");
}

Keys::Keys(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) Declare(std::string(key));
}

void Declare(std::string key) {
    Declared().insert(std::move(key));
}

// The set merges declared keys with those in the file, so the result is sorted and has no
// duplicates.
std::vector<std::string> KnownKeys() {
    std::set<std::string, std::less<>> keys = Declared();
    for (const Texts* texts : {&Selected().file.switches, &Selected().file.settings}) {
        for (const auto& entry : *texts) keys.insert(entry.first);
    }
    return {keys.begin(), keys.end()};
}

bool IsKnown(std::string_view key) {
    return Declared().contains(key) || Selected().file.switches.contains(key) || Selected().file.settings.contains(key);
}

std::optional<std::string> SwitchText(std::string_view name) {
    // An undeclared key is only reported; the lookup goes on and may still find a value.
    if (!IsKnown(name)) Log::Error("The edition's key {} is read but not declared", name);
    if (auto text = Lookup(Selected().overrides, name)) return text;
    if (auto text = FromEnvironment(name)) return text;
    if (auto text = Lookup(Selected().file.switches, name)) return text;
    return Lookup(Selected().file.settings, name);
}

void Override(std::string_view name, bool& value) {
    OverrideWith(name, value, ParseFlag);
}

void Override(std::string_view name, int& value) {
    OverrideWith(name, value, ParseInt);
}

// The text must be a place in `names`, not a name: with three names "2" is taken and "3" is
// refused, with a message that lists each place and its name.
void Override(std::string_view name, int& value, std::span<const std::string_view> names) {
    const auto text = SwitchText(name);
    if (!text) return;
    const auto number = ParseInt(*text);
    if (number && *number >= 0 && *number < std::ssize(names)) {
        value = *number;
        return;
    }
    std::vector<std::string> allowed;
    for (std::size_t place = 0; place < names.size(); ++place)
        allowed.push_back(fmt::format("{} ({})", place, names[place]));
    Refuse(name, fmt::format("The switch {} cannot be \"{}\": it is one of {}", name, *text, Join(allowed, ", ")));
}

void Override(std::string_view name, float& value) {
    OverrideWith(name, value, ParseNumber);
}

void Override(std::string_view name, std::string& value) {
    // No text is refused here; even an empty one replaces the value.
    value = SwitchText(name).value_or(value);
}

// Only stores the function, which runs when CheckSwitches is called.
Reader::Reader(void (*read)()) {
    Readers().push_back(read);
}

std::vector<std::string> CheckSwitches() {
    std::vector<std::string> refused;
    // From here until it is reset, Refuse adds to this local list. The pointer has no lock, so the
    // readers must do their work on this thread.
    checking = &refused;
    for (const auto read : Readers()) read();
    checking = nullptr;
    return refused;
}

// A later value for the same key replaces the earlier one. The key is not checked here, so an
// unknown one is stored without a word.
void Set(std::string_view key, std::string_view value) {
    Selected().overrides[std::string(key)] = value;
}

bool SetFromArgument(std::string_view assignment) {
    // Splits at the first "=": "a=b=c" sets a to "b=c" and "a=" sets it to empty text, while "=b"
    // and "a" are turned down.
    const auto equals = assignment.find('=');
    if (equals == 0 || equals == assignment.npos) return false;
    Set(assignment.substr(0, equals), assignment.substr(equals + 1));
    return true;
}

} // namespace dawdle::Edition
