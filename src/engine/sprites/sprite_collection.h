#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace dawdle {

/// A folder of pictures under content/. A picture's id is its place in the folder's alphabetical order.
using SpriteCollection = std::string;

std::vector<Asset<Picture>> SpritesOf(const SpriteCollection& collection);
/// Empty when the collection lacks it.
Asset<Picture> FindSprite(const SpriteCollection& collection, std::string_view name);
SpriteCollection CollectionOf(const Asset<Picture>& picture);

/// The quad that shows a picture: bottom left, bottom right, top left, top right.
struct SpriteDefinition {
    std::array<Vec3, 4> positions{};
    std::array<Vec2, 4> uvs = Picture::kUvs;
    static constexpr std::array<std::uint32_t, 6> kIndices{0, 3, 1, 2, 3, 0};
};

} // namespace dawdle
