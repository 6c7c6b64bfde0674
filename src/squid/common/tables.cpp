/*
 * Turns the XML text of a table into rows. Each element named after the table becomes a map of its
 * attributes, which the header's template reads field by field through the ReadCell overloads. A
 * bad cell throws, and the loop over the rows catches it, so one fault costs one row and not the
 * table.
 */
#include "squid/common/tables.h"

#include <cmath>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/game_kit.h"
#include "squid/common/squid_content.h"

namespace dawdle::OrrinFramework {
namespace {

template <class Number>
Number Required(std::optional<Number> parsed, std::string_view name, std::string_view text) {
    // Infinity and NaN are refused like a failed parse, so neither gets into a game's arithmetic.
    // For whole numbers only the first test matters.
    if (!parsed || !std::isfinite(*parsed))
        throw std::runtime_error(fmt::format("{}: \"{}\" is no number", name, text));
    return *parsed;
}

} // namespace

std::string LocalConfigManager::TableText(std::string_view table) {
    return SquidContent::Table(table).value_or("");
}

void LocalConfigManager::ForEachRow(std::string_view xml, std::string_view table,
                                    const std::function<void(const Attributes&)>& read) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        Log::Error("--------------->获取{}配置文件错误<---------------", table);
        return;
    }
    for (const pugi::xml_node row : document.document_element().children()) {
        if (row.name() != table) continue;
        Attributes attributes;
        for (const pugi::xml_attribute each : row.attributes()) attributes.emplace(each.name(), each.value());
        try {
            // The reader adds its row only after the last field has been read, so a throw half-way
            // leaves no partly filled row behind.
            read(attributes);
        } catch (const std::runtime_error& error) {
            Log::Error("--------------->读取{}文件错误<---------------", table);
            Log::Error("{}", error.what());
        }
    }
}

void LocalConfigManager::ReadCell(const Attributes& attributes, std::string_view name, std::string& cell) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) throw std::runtime_error(fmt::format("{} is missing", name));
    cell = found->second;
}

// The numeric overloads fetch the text through the string overload, so a missing attribute and an
// unreadable number are logged with different messages.
void LocalConfigManager::ReadCell(const Attributes& attributes, std::string_view name, int& cell) {
    std::string text;
    ReadCell(attributes, name, text);
    cell = Required(ParseInt(text), name, text);
}

void LocalConfigManager::ReadCell(const Attributes& attributes, std::string_view name, long long& cell) {
    std::string text;
    ReadCell(attributes, name, text);
    cell = Required(ParseLong(text), name, text);
}

void LocalConfigManager::ReadCell(const Attributes& attributes, std::string_view name, float& cell) {
    std::string text;
    ReadCell(attributes, name, text);
    cell = static_cast<float>(Required(ParseNumber(text), name, text));
}

// Reads every table again even if it has rows. Refilling a manager destroys its old rows, so
// pointers from GetData must not be kept across this call.
void LoadConfigData::Init() {
    _Config_WordsManager.LoadData();
    _Config_skinManager.LoadData();
    _Map_level1Manager.LoadData();
    _Map_level2Manager.LoadData();
    _Map_level3Manager.LoadData();
    _Map_level4Manager.LoadData();
    _Map_level5Manager.LoadData();
    _Map_level6Manager.LoadData();
    _Map_level1_obstacleManager.LoadData();
    _Map_level6_obstacleManager.LoadData();
    _Config_runlevelManager.LoadData();
    _Config_GamesManager.LoadData();
}

} // namespace dawdle::OrrinFramework
