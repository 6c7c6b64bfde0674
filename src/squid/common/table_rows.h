#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

// The rows of the party games' tables. A field is a column, read from the attribute of the same name.
namespace dawdle {

/// A game of the set.
struct Config_Games {
    static constexpr std::string_view kTable = "Config_Games";
    int id = 0;
    std::string gname, obj, icon;

    FIELDS(id, gname, obj, icon);
};

/// A word in both languages.
struct Config_Words {
    static constexpr std::string_view kTable = "Config_Words";
    int id = 0;
    std::string CN_Text, EN_Text;

    FIELDS(id, CN_Text, EN_Text);
};

/// One line of the runner's course in each stage: "0" ends it, "-1" is empty, "4" and "5" are single items, and
/// anything else is "lane-kind" pairs joined by ";".
struct Config_runlevel {
    static constexpr std::string_view kTable = "Config_runlevel";
    int id = 0;
    std::string level_run_prop_1, level_run_prop_2, level_run_prop_3;
    std::string level_run_prop_4, level_run_prop_5, level_run_prop_6;

    FIELDS(id, level_run_prop_1, level_run_prop_2, level_run_prop_3, level_run_prop_4, level_run_prop_5,
           level_run_prop_6);
};

/// A figure and its price.
struct Config_skin {
    static constexpr std::string_view kTable = "Config_skin";
    int id = 0;
    std::string skin_class, skin_icon_name, skin_mod_name;
    int skin_count = 0;

    FIELDS(id, skin_class, skin_icon_name, skin_mod_name, skin_count);
};

/// A difficulty of red light, green light.
struct Map_level1 {
    static constexpr std::string_view kTable = "Map_level1";
    int id = 0;
    int level_distance = 0; ///< the player starts this far down the track
    int level_obstacle = 0, level_time = 0, level_class = 0;
    int level_turnhead_time = 0;               ///< seconds of the first green light
    float level_time_percent = 0;              ///< the share of that by which each later one is shorter
    float level_turnhead_time_percent_min = 0; ///< the share of it that the shortest lasts
    int level_gold_min = 0, level_gold_max = 0;

    FIELDS(id, level_distance, level_obstacle, level_time, level_class, level_turnhead_time, level_time_percent,
           level_turnhead_time_percent_min, level_gold_min, level_gold_max);
};

/// The obstacles that go with a row of `Map_level1`.
struct Map_level1_obstacle {
    static constexpr std::string_view kTable = "Map_level1_obstacle";
    int id = 0;
    std::string level_obstacle;

    FIELDS(id, level_obstacle);
};

/// A difficulty of sugar-cake carving.
struct Map_level2 {
    static constexpr std::string_view kTable = "Map_level2";
    int id = 0;
    int level_warn = 0; ///< added to the level's own threshold for losing
    int level_time = 0;
    int level_gold_min = 0, level_gold_max = 0;

    FIELDS(id, level_warn, level_time, level_gold_min, level_gold_max);
};

/// A difficulty of the tug of war.
struct Map_level3 {
    static constexpr std::string_view kTable = "Map_level3";
    int id = 0;
    float level_speed = 0;   ///< the opponents' pull: 0.9 takes one point of power in each frame
    int level_range = 0;     ///< how many times the band may move
    int level_frequency = 0; ///< seconds between its moves; 0 for never
    int level_time = 0;
    int level_gold_min = 0, level_gold_max = 0;
    float level_distance = 0; ///< multiplies the rope's speed

    FIELDS(id, level_speed, level_range, level_frequency, level_time, level_gold_min, level_gold_max, level_distance);
};

/// A difficulty of marbles.
struct Map_level4 {
    static constexpr std::string_view kTable = "Map_level4";
    int id = 0;
    int level_size = 0;     ///< the scale of the ground
    int level_distance = 0; ///< sets the camera's distance and the throw's force
    int level_number = 0;   ///< marbles in the inner group, out of five
    int level_gold_min = 0, level_gold_max = 0;

    FIELDS(id, level_size, level_distance, level_number, level_gold_min, level_gold_max);
};

/// A difficulty of the glass bridge.
struct Map_level5 {
    static constexpr std::string_view kTable = "Map_level5";
    int id = 0;
    int level_glass = 0; ///< rows of panes
    int level_time = 0;
    int level_out_time = 0; ///< sets the pace at which the safe panes are shown
    int level_gold_min = 0, level_gold_max = 0;

    FIELDS(id, level_glass, level_time, level_out_time, level_gold_min, level_gold_max);
};

/// A stage of the runner.
struct Map_level6 {
    static constexpr std::string_view kTable = "Map_level6";
    int id = 0;
    float level_mvspeed = 0;
    int level_time = 0, level_init_life = 0;
    int level_gold_min = 0, level_gold_max = 0;
    int level_health_want = 0;                                ///< the health needed at the boss
    int level_init_player = 0, level_init_boss = 0;           ///< the damage that each deals
    float level_speed_boss_min = 0, level_speed_boss_max = 0; ///< seconds between the boss's attacks
    int level_health_boss = 0;

    FIELDS(id, level_mvspeed, level_time, level_init_life, level_gold_min, level_gold_max, level_health_want,
           level_init_player, level_init_boss, level_speed_boss_min, level_speed_boss_max, level_health_boss);
};

/// What one kind of item on the runner's course does to health.
struct Map_level6_obstacle {
    static constexpr std::string_view kTable = "Map_level6_obstacle";
    int id = 0;
    int level_run_health = 0;

    FIELDS(id, level_run_health);
};

} // namespace dawdle
