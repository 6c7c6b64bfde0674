/*
 * Searches a fixed table for a layer's number; names must match exactly, including upper and lower
 * case.
 */
#include "engine/core/layers.h"

#include <utility>

namespace dawdle {
namespace {

constexpr std::pair<std::string_view, int> kLayers[] = {
    {"Default", 0},
    {"UI", kUiLayer},
    {"ShowModels", 20},
};

} // namespace

int LayerNamed(std::string_view name) {
    for (const auto& [layerName, layer] : kLayers) {
        if (layerName == name) return layer;
    }
    return -1;
}

} // namespace dawdle
