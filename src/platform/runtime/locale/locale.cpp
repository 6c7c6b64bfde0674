/*
 * Holds the texts of one language, chosen once from the device, in a table that is filled at its
 * first use. A resource has its keys in the first row and one row of texts for each language, and
 * loading pairs the two by column. Lookups and later loads go through the same table.
 */
#include "platform/runtime/locale/locale.h"

#include <algorithm>
#include <map>

#include "engine/content/resources.h"
#include "engine/device/device.h"
#include "platform/runtime/locale/csv.h"

namespace dawdle {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// Both in the order of LocaleType.
constexpr std::array<std::string_view, 5> kNames{"EN", "SE", "DK", "NO", "DE"};
constexpr std::array kFields{&LocaleString::EN, &LocaleString::SE, &LocaleString::DK, &LocaleString::NO,
                             &LocaleString::DE};

LocaleType FromLanguage(std::string_view code) {
    if (code == "da") return LocaleType::DK;
    if (code == "de") return LocaleType::DE;
    if (code == "no" || code == "nb" || code == "nn") return LocaleType::NO;
    return code == "sv" ? LocaleType::SE : LocaleType::EN;
}

// Takes the table as a parameter because it also runs while `StringTable` is still building its
// own; calling that function from here would re-enter its initialisation.
bool LoadInto(Table& table, std::string_view resName) {
    auto text = Resources::Text(resName);
    if (!text) {
        Log::DeveloperWarning("stringTable [{}] not found", resName);
        return false;
    }
    Csv::CsvFileReader reader(std::move(*text));
    Csv::CsvRow row;
    reader.ReadRow(row);
    // A copy, since the next read overwrites `row`.
    const Csv::CsvRow keys = row;
    while (reader.ReadRow(row) && row.front() != Locale::name()) {
    }

    // Column 0 holds the language's name, so pairing starts at 1. With 4 keys and 3 cells, columns
    // 1 and 2 are stored and the error names the fourth key.
    const std::size_t paired = std::min(keys.size(), row.size());
    for (std::size_t cell = 1; cell < paired; ++cell) {
        if (!table.emplace(keys[cell], row[cell]).second)
            Log::DeveloperWarning("stringTable [{}] repeats {}", resName, keys[cell]);
    }
    if (keys.size() != row.size()) {
        Log::Error("Miss match Locale String Table : {}", paired < keys.size() ? keys[paired] : row[paired]);
    }
    return true;
}

Table& StringTable() {
    // The order matters: a key in both tables keeps its text from "platformCommonText".
    static Table stringTable = [] {
        Table table;
        LoadInto(table, "platformCommonText");
        LoadInto(table, "StringTable");
        return table;
    }();
    return stringTable;
}

} // namespace

LocaleType Locale::current() {
    static const LocaleType decided = FromLanguage(Device::Info().language);
    return decided;
}

std::string_view Locale::name() {
    // `FromLanguage` falls back to EN and does not yield MAX_LOCALE, so the index stays within the
    // five names.
    return kNames[static_cast<int>(current())];
}

bool Locale::LoadStringTable(std::string_view resName) {
    return LoadInto(StringTable(), resName);
}

std::string Locale::GetString(std::string_view key) {
    const auto found = StringTable().find(key);
    return found == StringTable().end() ? std::string(key) : found->second;
}

const std::string& LocaleString::ToString() const {
    return this->*kFields[static_cast<int>(Locale::current())];
}

void LocaleString::Set(std::string_view locale, std::string value) {
    // An unknown name gives index 5, for which `at` throws; the match is exact, so "se" is unknown
    // too.
    this->*kFields.at(std::ranges::find(kNames, locale) - kNames.begin()) = std::move(value);
}

} // namespace dawdle
