#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bubble/data/level_data.h"

// Rough levels stacked from random blocks of hand-drawn bubble patterns, for the designer to finish by hand.
namespace dawdle::PatternGenerator {

/// The pattern packages, in this order.
inline const std::vector<std::string> patternNames{"hexa", "quad", "tri", "ver"};
inline constexpr int kLevelsPerPackage = 30;

/// "Assets/Data/text/pattern_<name>_package.txt"; the generated ones "generator_<key>_package.txt".
std::string PatternFile(const std::string& name);
std::string GeneratedFile(const std::string& key);

/// A pattern package: the designers' file, or the box's own when there is none. Throws when it cannot be read.
std::vector<std::shared_ptr<Data::Level>> PatternPackage(const std::string& name);
/// One level of four to six blocks, each a pattern drawn from the list.
Data::Level GetPatternLevel(const std::vector<std::shared_ptr<Data::Level>>& patterns);
/// Writes the ten generated packages, one for each pattern and each pair of patterns. Throws on a missing pattern.
void Generate();
/// The keys of the generated packages in the order they are cached: "hexa", "hexa_quad", ..., "ver".
std::vector<std::string> GeneratedKeys();

} // namespace dawdle::PatternGenerator
