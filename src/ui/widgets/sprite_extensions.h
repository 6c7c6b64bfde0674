#pragma once

#include <array>
#include <string_view>

#include "engine/sprites/sprite.h"
#include "engine/sprites/touch_item.h"

namespace dawdle {

class AudioObserver;

/// A sprite that is drawn only up to a share of its width, from the left: a progress bar.
class Kit2dProgress : public Sprite {
public:
    float Percent = 0;       ///< 0 to 100; set or tween it at will
    bool IsLeftDraw = false; ///< the fill shows the picture's left part, not its right; a sliced one always does

    /// An id outside the collection counts as 0.
    static Ref<Kit2dProgress> AddComponent(Ref<Object> go, const SpriteCollection& collection, int spriteId);
    static Ref<Kit2dProgress> AddComponent(Ref<Object> go, const SpriteCollection& collection,
                                           std::string_view spriteName);
    /// A new object with a bar of that part of the texture. `anchor` is its pivot, in pixels of the region.
    static Ref<Kit2dProgress> CreateFromTexture(const std::shared_ptr<Texture>& texture, float pixelsPerUnit,
                                                const PixelRect& region, Vec2 anchor);

    std::array<Vec3, 4> GetVertices(const std::array<Vec3, 4>& iPos, Vec3 scale) const;
    /// `isFlipped`: the picture is stored turned, so that its width runs along v.
    std::array<Vec2, 4> SetUvs(const std::array<Vec2, 4>& iUv, bool isFlipped) const;

    bool Covers(const Mat4&) const override { return false; }
    void Draw(DrawList& list) override;

private:
    float Share() const { return Clamp01(Percent / 100); }
};

/// Cuts the sprite on its object to a value between a minimum and a maximum.
class Kit2dSpriteProgress : public Component {
public:
    enum class eSTYLE { eLANDSCAPE, ePORTRATE };

    eSTYLE eStyle = eSTYLE::eLANDSCAPE;
    float min = 0;
    float max = 10;
    float value = 10;

    /// Call it after changing the fields.
    void Commit();
    void OnStart() override { Commit(); }
};

/// Nine-slices the sprite on its object, so that its borders keep their size at the scale the object starts with.
class Kit2dSpriteExpand : public Component {
public:
    Rect marginRate{0.1f, 0.1f, 0.8f, 0.8f}; ///< the part that stretches
    Rect uvRate{0, 0, 1, 1};                 ///< the part of the picture to use

    void Init();
    void Commit();
    void OnStart() override { Init(); }

private:
    Ref<Sprite> sprite;
    SpriteDefinition quad;
};

/// A sprite whose picture depends on the language; the content picks it.
class Kit2dLocaleSprite : public Sprite {};

namespace Kit2dButtonExtensionsForAudioObserver {

/// Readies a button to sound under the global sound switches.
Ref<AudioObserver> RegisterAudioObserver(Ref<SpriteButton> button, const Asset<SoundClip>& buttonPressedSound);

} // namespace Kit2dButtonExtensionsForAudioObserver
} // namespace dawdle
