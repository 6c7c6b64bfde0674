#pragma once

#include <filesystem>

#include "levels/level_source.h"

namespace dawdle::levels {

/// Builds boards storey by storey from hand-drawn pictures and outlines, or as a wheel for every tenth level.
class Generator {
public:
    /// Reads pictures.levels and outlines.levels.
    explicit Generator(const std::filesystem::path& figureFolder);

    /// The same number and attempt give the same level. It has no moves or stars yet, and may be a poor one.
    LevelSource Propose(int levelNumber, int attempt) const;

private:
    LevelSource ProposeTower(int levelNumber) const;

    std::vector<LevelSource> pictures, outlines;
};

} // namespace dawdle::levels
