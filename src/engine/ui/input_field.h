#pragma once

#include <string>
#include <string_view>

#include "engine/render/text.h"
#include "engine/ui/button.h"

namespace dawdle {

enum class InputContent { Line, Lines, Integer, Decimal };

/// A box to type in. It takes the keyboard while it is the selected object, so that no key acts elsewhere.
class InputField : public UiControl {
public:
    std::string text;
    Ref<Text> label;         ///< shows the text
    Ref<Object> placeholder; ///< active while there is none
    Ref<Object> caret;       ///< a child of the label; blinks after the last character
    InputContent content = InputContent::Line;
    int characterLimit = 0; ///< 0 for none
    Event<std::string> onChanged;
    Event<std::string> onEndEdit; ///< on enter, or when the focus goes

    InputField();

    /// Raises `onChanged` if it changes. Writing `text` changes it silently.
    void SetText(std::string newText);
    bool Focused() const;

    void OnFrame() override;
    void OnDisable() override;

private:
    void Type(std::string_view typed);
    bool Accepts(const std::string& current, char lead) const;
    void Show();
    void EndEdit();

    bool editing = false;
    float blinkTime = 0;
};

} // namespace dawdle
