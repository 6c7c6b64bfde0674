/*
 * Chooses demos by name, file or share of the whole list, and plays them to judge the results. One
 * path gathers the screenshots of all demos into numbered contact sheets; the other records the
 * sound, measures its level and compares the games with each other. A failed demo makes the result
 * false but does not stop the ones after it.
 */
#include "app/app.h"
#include "drive/modes.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/files.h"
#include "engine/core/openers.h"

namespace dawdle::drive {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SpelledOut(const std::vector<std::string>& names) {
    if (names.empty() || names.front() == "all") return OpenableNames();
    const auto halves = Split(names.front(), '/');
    const auto shard = ParseInt(halves.front()), shards = ParseInt(halves.back());
    // An empty optional compares as less than 1, so this catches a missing number as well as a
    // zero, and the division below has a valid divisor. Ordinary names come back unchanged here.
    if (!shard || shards < 1) return names;
    std::vector<std::string> chosen;
    for (int index = 0; const auto& name : OpenableNames()) {
        // "2/3" takes the second, fifth, eighth name and so on; the shares 1/3, 2/3 and 3/3
        // together cover each name once.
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
            // Only the stretch before the first `restart` is played.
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
        // &= evaluates the call even after a failure, where && would skip the remaining demos.
        allPassed &= PlayScript(demo.script, options);

        std::multimap<fs::file_time_type, fs::path> taken;
        // With an error code, a folder that does not exist reads as empty instead of throwing, as
        // when a demo takes no shots.
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(options.shots, none)) {
            if (entry.path().stem() != "sheet") taken.emplace(entry.last_write_time(), entry.path());
        }
        for (const auto& [time, path] : taken) {
            // Drops the label up to its first underscore; without one, npos + 1 is 0 and the label
            // stays whole.
            pictures.push_back(
                {label.substr(label.find('_') + 1) + " " + path.stem().string(), Snapshot::LoadPng(path)});
        }
    }
    // 40 pictures make sheets 1 to 3 with 18, 18 and 4 pictures, and one sheet may hold shots of
    // several demos.
    for (std::size_t first = 0; first < pictures.size(); first += kPerSheet) {
        const fs::path path = folder / fmt::format("sheet-{}.png", first / kPerSheet + 1);
        ContactSheet(std::span(pictures).subspan(first, std::min(kPerSheet, pictures.size() - first)), kColumns,
                     kCellWidth)
            .SavePng(path);
        fmt::print("{}\n", path.string());
    }
    return allPassed;
}

namespace {

/// How loud a mix is where it sounds, in decibels, with the lows counting less as they do for the ear: the level of
/// its louder moments, the tenth of a second that is louder than nine in ten of the others that sound, so that neither
/// silence nor one bang decides it. Also tells the loudest tenth, how much of the time sounds, and the peak.
double TellLevel(const std::string& name, const SoundClip& mix) {
    constexpr double kBlockSeconds = 0.1, kLowsBelow = 150, kSilence = 1e-5, kShare = 0.9; // -50 dB
    const std::size_t block = RoundToInt(kBlockSeconds * SoundClip::kSampleRate);
    const double pole = std::exp(-2 * std::numbers::pi * kLowsBelow / SoundClip::kSampleRate);
    double low = 0, energy = 0, peak = 0;
    std::vector<double> powers;
    for (std::size_t i = 0; i < mix.samples.size(); ++i) {
        const double sample = mix.samples[i] / 32768.0;
        peak = std::max(peak, std::abs(sample));
        // `low` follows the slow part of the signal, and subtracting it leaves the rest to be
        // measured. It carries over from block to block, while the energy starts again at zero.
        low = pole * low + (1 - pole) * sample;
        energy += (sample - low) * (sample - low);
        if ((i + 1) % block != 0) continue;
        if (energy / block > kSilence) powers.push_back(energy / block);
        energy = 0;
    }
    // Returning here also keeps `powers.size() - 1` below from wrapping around.
    if (powers.empty()) {
        fmt::print("{}: silent\n", name);
        return -100;
    }
    std::ranges::sort(powers);
    const auto decibels = [](double power) { return 10 * std::log10(std::max(power, 1e-12)); };
    // With 21 sounding blocks the index is 0.9 * 20 = 18, so two blocks are louder.
    const double level = decibels(powers[static_cast<std::size_t>(kShare * (powers.size() - 1))]);
    fmt::print("{}: {:.1f} dB, {:.1f} dB at the loudest, {:.0f}% of {:.0f} s sounding, peak {:.1f} dB\n", name, level,
               decibels(powers.back()), 100.0 * powers.size() * block / mix.samples.size(), mix.Length(),
               decibels(peak * peak));
    return level;
}

} // namespace

bool WriteMixes(const fs::path& folder, const std::vector<Demo>& demos, const DriveOptions& given) {
    // Games are about equally loud; past this, a player reaches for the volume on the way from one to the next.
    constexpr double kFarApart = 7;
    fs::create_directories(folder);
    const auto scripted = FindDemos();
    bool allPassed = true;
    std::map<std::string, double> games;
    for (const Demo& demo : demos) {
        DriveOptions options = given;
        const std::string label = fs::path(demo.name).stem();
        options.hear = folder / (label + ".wav");
        allPassed &= PlayScript(demo.script, options);
        const auto wav = ReadFile(options.hear);
        if (!wav) continue;
        const double level = TellLevel(label, SoundClip::FromWav(*wav));
        // A demo given as a file, or one with the stand-by script of ChooseDemos, has its level
        // printed but takes no part in the comparison.
        if (scripted.contains(demo.name)) games[label] = level;
    }
    // With two games there is no telling which is the odd one out.
    if (games.size() < 3) return allPassed;
    std::vector<double> levels;
    for (const auto& [label, level] : games) levels.push_back(level);
    // Puts the median in the middle, or the upper of the two middle values for an even count.
    // Levels of -20, -21 and -30 give -21, so the game at -30 is 9 dB away and fails, and the one
    // at -20 passes.
    std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
    const double usual = levels[levels.size() / 2];
    for (const auto& [label, level] : games) {
        if (std::abs(level - usual) <= kFarApart) continue;
        fmt::print(stderr, "{} is {:.1f} dB from the usual {:.1f} dB of a game\n", label, level - usual, usual);
        allPassed = false;
    }
    return allPassed;
}

} // namespace dawdle::drive
