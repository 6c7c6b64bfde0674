#pragma once

#include <string>

#include "engine/ui/image.h"

namespace dawdle {

/// A game's tile on either menu, named by its button key. It finds the game's icon beside the game's template.
class MenuTile : public Component {
public:
    Ref<Image> icon;
    bool onShelf = false; ///< the shelf's templates carry no prefix

    /// The resource path of the game's template.
    std::string Resource() const;
    /// Takes the icon; false when the game is not in this build, so that the tile would lead nowhere.
    bool Prepare();
    /// Opens the game through its menu's launcher.
    void Open();
};

/// Swaps a tile's name for a lock while its game needs a video.
class LevelCheck : public Component {
public:
    bool isUnLock = true;

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Object> name, nameBg, lockPanel, lockPanel_cn, lockPanel_en;
};

/// Shows a video mark on a tile while its game needs a video.
class LoadingHaap : public Component {
public:
    Ref<Object> vedioIcon;

    void OnEnable() override;
};

} // namespace dawdle
