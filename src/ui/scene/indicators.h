#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/text.h"

namespace dawdle {

/// The dark sheet with a message that `Scene::Lock` can lay over the screen.
class IndicatorWithMessage : public Component {
public:
    static inline Ref<IndicatorWithMessage> instance;
    Ref<Text> message;

    static void Show(const std::string& message);
    /// Makes none.
    static void Hide();
    /// Makes the instance in the current engine scene, if there is none.
    static void Initialize();

    std::string GetText() const { return message ? message->text : std::string(); }
    void SetText(const std::string& text);
    void OnCreate() override;
};

/// A dimming sheet with a spinner and a text, for a screen to put in front of a camera.
class MessageBlock : public Component {
public:
    Ref<Object> circle;
    Ref<Object> message;
    Ref<Object> plane;       ///< carries a sprite of one unit
    float fadeTarget = 0.5f; ///< the plane's alpha when shown

    std::string GetText() const { return message->Get<Text>()->text; }
    void SetText(const std::string& text) { message->Get<Text>()->SetText(text); }

    void Show(Ref<Camera> cam);
    void Hide();
    void UpdateScale(Ref<Camera> cam);
    static Vec3 GetCameraScale(Ref<Camera> cam);
    void SetPlaneColor(Color color);
};

} // namespace dawdle
