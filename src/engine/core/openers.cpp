/*
 * Keeps a list of openers that add themselves when constructed, and looks up or opens names by
 * asking each for its current ones.
 */
#include "engine/core/openers.h"

#include <algorithm>
#include <stdexcept>

namespace dawdle {
namespace {

std::vector<std::pair<Opener::Names, Opener::Open>>& Openers() {
    // Built on first use, so openers declared as constants elsewhere can register whatever the
    // order of static initialization.
    static std::vector<std::pair<Opener::Names, Opener::Open>> openers;
    return openers;
}

} // namespace

Opener::Opener(Names names, Open open) {
    Openers().emplace_back(std::move(names), std::move(open));
}

std::vector<std::string> OpenableNames() {
    std::vector<std::string> all;
    for (const auto& [names, open] : Openers()) std::ranges::copy(names(), std::back_inserter(all));
    // Both unique, which drops only neighbours, and the binary search in FullOpenableName need
    // sorted names.
    std::ranges::sort(all);
    all.erase(std::ranges::unique(all).begin(), all.end());
    return all;
}

std::string FullOpenableName(const std::string& name) {
    const auto all = OpenableNames();
    if (std::ranges::binary_search(all, name)) return name;
    // The added slash makes "chess" match "board/chess" but not "board/fairchess".
    const auto found = std::ranges::find_if(all, [&](const std::string& each) { return each.ends_with("/" + name); });
    return found == all.end() ? std::string() : *found;
}

bool TryOpen(const std::string& name) {
    for (const auto& [names, open] : Openers()) {
        if (std::ranges::count(names(), name) > 0) return open(name);
    }
    throw std::invalid_argument("nothing can be opened as " + name);
}

} // namespace dawdle
