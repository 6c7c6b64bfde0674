#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/game_manager.h"

namespace dawdle {

/// Shows the objects of the box's language and hides the others.
void ShowByLanguage(const std::vector<Ref<Object>>& chinese, const std::vector<Ref<Object>>& english);
/// The box has one family of type, so a font is a weight of it.
FontWeight FontOf(const Text& text);
/// Gives the text the system's font on Android, and the box's own on the web.
void ApplyPlatformFont(Text& text);

/// A text in one language.
struct localizationKeys {
    static constexpr int kChinese = 6, kEnglish = 10;

    int language = kEnglish;
    std::string keyValue;

    FIELDS(language, keyValue);
};

/// Sets its object's texts from a table whenever it is shown. A table without the language changes nothing.
class Localization : public Component {
public:
    std::vector<localizationKeys> Localization_Data;

    void OnEnable() override;
};

/// Sets its object's texts to one of two, once.
class SwitchCNENText : public Component {
public:
    std::string cnStr, enStr;

    void OnStart() override;
};

/// Sets its object's text to a word of the party games' table whenever it is shown.
class TextLanguage : public Component {
public:
    /// The party games fill this in.
    static inline std::string (*lookUpWord)(int index) = nullptr;

    int word_index = 0;

    void OnEnable() override;
};

/// Hides its object unless the box speaks this language.
class SetShow_cn_en : public Component {
public:
    Language language = Language::Chinese;

    void OnStart() override;
};

/// Shows its child "cn" or its child "en".
class setLanguage_1 : public Component {
public:
    void OnEnable() override;
};

/// Gives its object's texts the platform's font.
class SetSystemFont : public Component {
public:
    void OnStart() override;
};

/// A table of texts that outlives scenes.
class LocalizationManager : public Component {
public:
    std::vector<localizationKeys> Localization_Data;

    static Ref<LocalizationManager> Instance();
};

} // namespace dawdle
