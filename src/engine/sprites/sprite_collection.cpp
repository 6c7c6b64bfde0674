/*
 * Treats a folder name as a collection: lists its pictures, loads one by joining folder and name,
 * or gets the folder back from a picture's path.
 */
#include "engine/sprites/sprite_collection.h"

#include "engine/content/resources.h"
#include "engine/content/store.h"

namespace dawdle {

std::vector<Asset<Picture>> SpritesOf(const SpriteCollection& collection) {
    std::vector<Asset<Picture>> sprites;
    for (const std::string& name : Content::List(Picture::kExtension)) {
        // Cuts from the last dot, so earlier dots stay in the name.
        if (Content::FolderOf(name) == collection) sprites.emplace_back(name.substr(0, name.rfind('.')));
    }
    std::ranges::sort(sprites, {}, &Asset<Picture>::Name);
    return sprites;
}

Asset<Picture> FindSprite(const SpriteCollection& collection, std::string_view name) {
    return Resources::Load<Picture>(fmt::format("{}/{}", collection, name));
}

SpriteCollection CollectionOf(const Asset<Picture>& picture) {
    return SpriteCollection(Content::FolderOf(picture.Path()));
}

} // namespace dawdle
