#pragma once

#include <string>
#include <vector>

#include "engine/game_kit.h"

namespace dawdle {

class CanvasGroup;
class InputField;
class Text;

/// The toys' splash: a cover comes up, the next scene loads behind it, and the cover fades out by the app's clock,
/// so that with `velocita` 1 it is gone a second after launch.
class Fader : public Component {
public:
    float velocita = 1;
    Ref<Object> fader; ///< the cover
    Ref<CanvasGroup> faderGroup;
    std::string scena = "Main"; ///< loaded behind the cover when the content has it

    void OnStart() override;

private:
    Routine Run();
    Routine LoadScene();
    Routine FadeOut();
};

/// Keeps a long menu cheap: entries above `su` or below `giu` are switched off, and back on once strictly between,
/// checked every third frame.
class PoolingMenu : public Component {
public:
    std::vector<Ref<Object>> obj;
    Ref<Object> su, giu;
    int frame = 0;

    void OnStart() override;
    void OnFrame() override;

private:
    void Pass();
};

/// Marks the camera of a pooled menu; it does nothing itself.
class PoolingCamera : public Component {};

/// A feedback form of one text field: a send posts it and, once the post got through, thanks the player and closes
/// the form. A post that fails keeps the text and gives the button back.
class Suggestion : public Component {
public:
    Ref<InputField> textField;
    Ref<Object> pulsanteInvia; ///< the send button
    Ref<Object> container;     ///< the form's panel
    std::string indirizzo;     ///< where the form goes; with none, a send fails

    void OnEnable() override;
    /// Sends the text when it has two characters or more and no send is under way.
    void Invia();

private:
    Routine Send();
    bool sending = false;
};

/// Shows its board once on the first start after the app's version changed; a fresh install never shows it.
class BulletinBoard : public Component {
public:
    static constexpr std::string_view kVersionKey = "CurrentVersion";

    Ref<Object> bulletin;
    Ref<Text> versione; ///< shows the new version

    void OnStart() override;
};

/// A button's way to a web page.
class OpenUrl : public Component {
public:
    std::string url;

    void ApriUrl();
};

/// Writes the frame rate into the text on its object, once every `frequenza` seconds.
class ShowFps : public Component {
public:
    bool bloccaFps = false; ///< the box always steps at 60 frames a second
    float frequenza = 0.5f;
    Ref<Text> testo;
    float timer = 0;

    void OnStart() override;
    void OnFrame() override;
};

/// Switches its object off when it is made on the phone build.
class DisattivaSeAndroid : public Component {
public:
    void OnCreate() override;
};

/// Its object stays on: the box is never an iPhone build.
class DisattivaSeIOS : public Component {};

} // namespace dawdle
