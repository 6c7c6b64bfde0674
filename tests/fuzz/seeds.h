#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace dawdle::FuzzSeeds {

/// With `--seeds=DIR` among a fuzzer's arguments (which the fuzzer itself passes over), DIR is made anew holding one
/// file for each of `seeds`, so that a run given DIR as its corpus starts from inputs that get past the first checks.
inline void Write(int argc, char** argv, const std::vector<std::string>& seeds) {
    constexpr std::string_view kFlag = "--seeds=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with(kFlag)) continue;
        const std::filesystem::path folder(arg.substr(kFlag.size()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (std::size_t n = 0; n < seeds.size(); ++n)
            std::ofstream(folder / ("seed" + std::to_string(n)), std::ios::binary) << seeds[n];
    }
}

} // namespace dawdle::FuzzSeeds
