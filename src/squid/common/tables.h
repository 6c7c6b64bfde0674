#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "squid/common/table_rows.h"

namespace dawdle {
namespace OrrinFramework {

/// Reads the party games' XML tables.
class LocalConfigManager {
public:
    /// The table named after the row type.
    template <class Row>
    static std::vector<Row> Load() {
        return Parse<Row>(TableText(Row::kTable));
    }
    /// A malformed text gives no rows, and a faulty row is left out; both are logged.
    template <class Row>
    static std::vector<Row> Parse(std::string_view xml) {
        std::vector<Row> rows;
        ForEachRow(xml, Row::kTable, [&](const Attributes& attributes) {
            Row row;
            Row::template VisitFields<Row>(
                [&](std::string_view name, auto field) { ReadCell(attributes, name, row.*field); });
            rows.push_back(std::move(row));
        });
        return rows;
    }

    static bool InitConfig() { return true; }
    static void LoadLocalConfig() {}

private:
    using Attributes = std::map<std::string, std::string, std::less<>>;

    static std::string TableText(std::string_view table);
    static void ForEachRow(std::string_view xml, std::string_view table,
                           const std::function<void(const Attributes&)>& read);
    // These throw when the attribute is missing or does not parse.
    static void ReadCell(const Attributes& attributes, std::string_view name, std::string& cell);
    static void ReadCell(const Attributes& attributes, std::string_view name, int& cell);
    static void ReadCell(const Attributes& attributes, std::string_view name, long long& cell);
    static void ReadCell(const Attributes& attributes, std::string_view name, float& cell);
};

} // namespace OrrinFramework

/// The rows of one table, in file order and by id.
template <class Row>
class TableManager {
public:
    void LoadData() { Fill(OrrinFramework::LocalConfigManager::Load<Row>()); }
    /// Of two rows with one id, the first is the one found by it.
    void Fill(std::vector<Row> rows) {
        list = std::move(rows);
        dict.clear();
        for (const Row& row : list) dict.emplace(row.id, row);
    }
    /// Itself, read first if it has no rows.
    TableManager& Loaded() {
        if (list.empty()) LoadData();
        return *this;
    }

    bool JudgeHasData(int id) const { return dict.contains(id); }
    const Row* GetData(int id) const { return JudgeHasData(id) ? &dict.at(id) : nullptr; }
    const std::vector<Row>& GetList() const { return list; }
    const std::map<int, Row>& GetDict() const { return dict; }
    /// The index of the nearest row there is.
    int ClampIndex(int index) const { return Clamp(index, 0, std::max(0, static_cast<int>(list.size()) - 1)); }
    /// That row; nothing only when the table is empty.
    std::optional<Row> RowAt(int index) const {
        if (list.empty()) return {};
        return list[ClampIndex(index)];
    }

private:
    std::map<int, Row> dict;
    std::vector<Row> list;
};

using Config_WordsManager = TableManager<Config_Words>;
using Config_skinManager = TableManager<Config_skin>;
using Map_level1Manager = TableManager<Map_level1>;
using Map_level2Manager = TableManager<Map_level2>;
using Map_level3Manager = TableManager<Map_level3>;
using Map_level4Manager = TableManager<Map_level4>;
using Map_level5Manager = TableManager<Map_level5>;
using Map_level6Manager = TableManager<Map_level6>;
using Map_level1_obstacleManager = TableManager<Map_level1_obstacle>;
using Map_level6_obstacleManager = TableManager<Map_level6_obstacle>;
using Config_runlevelManager = TableManager<Config_runlevel>;
using Config_GamesManager = TableManager<Config_Games>;

namespace OrrinFramework {

/// The one manager of each table, so that none is read twice.
struct LoadConfigData {
    static inline Config_WordsManager _Config_WordsManager;
    static inline Config_skinManager _Config_skinManager;
    static inline Map_level1Manager _Map_level1Manager;
    static inline Map_level2Manager _Map_level2Manager;
    static inline Map_level3Manager _Map_level3Manager;
    static inline Map_level4Manager _Map_level4Manager;
    static inline Map_level5Manager _Map_level5Manager;
    static inline Map_level6Manager _Map_level6Manager;
    static inline Map_level1_obstacleManager _Map_level1_obstacleManager;
    static inline Map_level6_obstacleManager _Map_level6_obstacleManager;
    static inline Config_runlevelManager _Config_runlevelManager;
    static inline Config_GamesManager _Config_GamesManager;

    /// Reads them all now.
    static void Init();
};

} // namespace OrrinFramework
} // namespace dawdle
