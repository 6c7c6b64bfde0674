#pragma once

#include <string_view>

#include "engine/render/mesh.h"
#include "engine/ui/image.h"
#include "platform/runtime/singleton_behaviour.h"

// What the transitions cover the screen with. Both are made on first use and go with their engine scene.
namespace dawdle {

/// A sheet of colour over everything.
class GUISceneFader : public SingletonBehaviour<GUISceneFader> {
public:
    Color fadeColor{0, 0, 0, 0.3f};

    static void FadeIn(float sec) { FadeOut(sec, 0); }
    static void FadeOut(float sec, float alpha);
    static void ValidateInstance() { Instance(); }

    void Init() override;
    void OnLateFrame() override;

private:
    Ref<Image> sheet;
};

/// A sheet with a window in it that closes and opens. The modes are the names of the spotlight transitions;
/// any other leaves the window's shape as it is.
class GUISceneSpotlight {
public:
    static constexpr std::string_view kSpotlightTag = "spotlightTransition";

    static void SInit();
    /// Closes the window.
    static void Show(float sec, std::string_view mode);
    /// Opens the window, then switches the sheet off.
    static void Hide(float sec, std::string_view mode);
    static void Completed();
    static void UpdateScale();
    static Vec2 GetScreenSize();

    static Mesh GetStarMesh();
    static Mesh GetCircleMesh();
    static Mesh GetHexagonMesh();
    /// Empty when its template is missing.
    static Ref<Object> GetCustomSceneObject();

private:
    static void ChooseWindow(std::string_view mode);

    static inline Ref<Object> _spotlight, _plane, _spot, _spotImg, _cam;
    static inline Ref<Object> shapedSpot; ///< the window that the meshes go on
    static inline float amount = 0;       ///< the scale of the window when it is fully open
};

} // namespace dawdle
