#include "app/app.h"
#include "drive/modes.h"
#include "engine/core/openers.h"

namespace dawdle::drive {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SpelledOut(const std::vector<std::string>& names) {
    if (names.empty() || names.front() == "all") return OpenableNames();
    const auto halves = Split(names.front(), '/');
    const auto shard = ParseInt(halves.front()), shards = ParseInt(halves.back());
    if (!shard || shards < 1) return names;
    std::vector<std::string> chosen;
    for (int index = 0; const auto& name : OpenableNames()) {
        if (index++ % *shards + 1 == *shard) chosen.push_back(name);
    }
    return chosen;
}

} // namespace

std::vector<Demo> ChooseDemos(const std::vector<std::string>& names) {
    const auto files = FindDemos();
    std::vector<Demo> demos;
    for (const auto& given : SpelledOut(names)) {
        const bool isFile = given.ends_with(".play");
        const std::string name = isFile ? given : App::NameToOpen(given);
        if (isFile || files.contains(name)) {
            demos.push_back({name, SplitAtRestarts(ReadScript(isFile ? fs::path(name) : files.at(name))).front()});
        } else {
            demos.push_back({name, {{name, "open " + name}, {name, "wait 2"}, {name, "shot open"}}});
        }
    }
    return demos;
}

bool WriteSheets(const fs::path& folder, const std::vector<Demo>& demos, const DriveOptions& given) {
    constexpr std::size_t kColumns = 6, kPerSheet = 18;
    constexpr int kCellWidth = 300;
    bool allPassed = true;
    std::vector<LabelledSnapshot> pictures;
    for (const Demo& demo : demos) {
        DriveOptions options = given;
        const std::string label = fs::path(demo.name).stem();
        options.shots = folder / label;
        allPassed &= PlayScript(demo.script, options);

        std::multimap<fs::file_time_type, fs::path> taken;
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(options.shots, none)) {
            if (entry.path().stem() != "sheet") taken.emplace(entry.last_write_time(), entry.path());
        }
        for (const auto& [time, path] : taken) {
            pictures.push_back(
                {label.substr(label.find('_') + 1) + " " + path.stem().string(), Snapshot::LoadPng(path)});
        }
    }
    for (std::size_t first = 0; first < pictures.size(); first += kPerSheet) {
        const fs::path path = folder / fmt::format("sheet-{}.png", first / kPerSheet + 1);
        ContactSheet(std::span(pictures).subspan(first, std::min(kPerSheet, pictures.size() - first)), kColumns,
                     kCellWidth)
            .SavePng(path);
        fmt::print("{}\n", path.string());
    }
    return allPassed;
}

bool WriteMixes(const fs::path& folder, const std::vector<Demo>& demos, const DriveOptions& given) {
    fs::create_directories(folder);
    bool allPassed = true;
    for (const Demo& demo : demos) {
        DriveOptions options = given;
        options.hear = folder / (fs::path(demo.name).stem().string() + ".wav");
        allPassed &= PlayScript(demo.script, options);
    }
    return allPassed;
}

} // namespace dawdle::drive
