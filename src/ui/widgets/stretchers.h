#pragma once

#include <string_view>

#include "engine/sprites/sprite_camera.h"
#include "platform/runtime/toolkit/object_ext.h"

// Each of these lays its object out once, at its start.
namespace dawdle {

enum class STRETCH_SIDE { VIRTICAL, HORIZONTAL, BOTH };

/// Stretches what its object shows to a camera's view.
class Stretcher : public Component {
public:
    Ref<SpriteCamera> cam;
    // These two count for sliced and tiled sprites only.
    STRETCH_SIDE side = STRETCH_SIDE::BOTH;
    bool rateMaintain = true; ///< keeps the shape when only the width is stretched

    /// A registered member by name; the empty value when there is none.
    template <class T>
    static T GetPropValue(Component& src, std::string_view name) {
        return Quillora::ObjectExt::HasProperty(src, name) ? Quillora::ObjectExt::GetPropValue<T>(src, name) : T{};
    }
    template <class T>
    static void SetPropValue(Component& src, std::string_view name, const T& value) {
        if (Quillora::ObjectExt::HasProperty(src, name)) Quillora::ObjectExt::SetPropValue(src, name, value);
    }

    void OnStart() override;

private:
    Vec2 Stretched(Vec2 size) const;
};

/// Makes a backdrop cover a camera's view.
class BGStretch : public Component {
public:
    Ref<SpriteCamera> cam;
    bool rateMaintain = true; ///< keeps its shape, and lets what is too much stick out

    void OnStart() override;
};

/// Scales its object, children and all, so that it covers a camera's view.
class Kit2dStretch : public Component {
public:
    Ref<SpriteCamera> cam;

    void OnStart() override;
};

} // namespace dawdle
