#pragma once

#include <string>

#include "engine/game_kit.h"

namespace dawdle {

class InputField;
class Text;

/// A feedback form of one text field: a send posts it, thanks the player and closes the form.
class Suggestion : public Component {
public:
    Ref<InputField> textField;
    Ref<Object> pulsanteInvia; ///< the send button
    Ref<Object> container;     ///< the form's panel
    std::string indirizzo;     ///< where the form goes; with none it goes nowhere, and the thanks come all the same

    void OnEnable() override;
    /// Sends the text when it has two characters or more.
    void Invia();

private:
    Routine Send();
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
