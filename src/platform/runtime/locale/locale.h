#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace dawdle {

enum class LocaleType { EN, SE, DK, NO, DE, MAX_LOCALE };

/// The platform library's texts in five European languages, from CSV resources: keys across, languages down.
namespace Locale {

/// Decided from the device's language at the first use.
LocaleType current();
/// "EN", "SE" and so on.
std::string_view name();
/// Adds a table's texts to those of "platformCommonText" and "StringTable"; a key keeps its first text.
bool LoadStringTable(std::string_view resName);
/// The key itself when no table has it.
std::string GetString(std::string_view key);
inline void ReloadLocale() {}

} // namespace Locale

/// One text in each of those languages.
struct LocaleString {
    std::string EN, SE, DK, NO, DE;
    FIELDS(EN, SE, DK, NO, DE);

    /// In the current language.
    const std::string& ToString() const;
    operator const std::string&() const { return ToString(); }
    /// Throws for an unknown language name.
    void Set(std::string_view locale, std::string value);
    void SetAll(const std::string& value) { EN = SE = DK = NO = DE = value; }
};

} // namespace dawdle
