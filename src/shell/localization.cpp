/*
 * Picks words, objects and font weights for the current language and platform. The components read
 * MyGameManager when they start or are enabled and hand the result to SetTexts, ShowByLanguage or
 * ApplyPlatformFont. Those that work in OnEnable pick up a changed language the next time they are
 * shown, while those that work in OnStart keep their first choice.
 */
#include "shell/localization.h"

#include "shell/project_start.h"

namespace dawdle {
namespace {

void SetTexts(Ref<Object> object, const std::string& words) {
    for (const auto& text : object->GetAll<Text>()) text->SetText(words);
}

void SetFont(Text& text, FontWeight font) {
    // An equal weight returns early and so keeps the style object that the text already has.
    if (FontOf(text) == font) return;
    // The style is held by a shared pointer, so the weight goes into a copy. Writing through the
    // old pointer would also change any other text that holds it.
    const auto style = std::make_shared<TextStyle>(text.style ? *text.style : TextStyle{});
    style->weight = font;
    text.style = style;
}

} // namespace

void ShowByLanguage(const std::vector<Ref<Object>>& chinese, const std::vector<Ref<Object>>& english) {
    for (const auto& each : chinese) each->SetActive(MyGameManager::IsChinese());
    for (const auto& each : english) each->SetActive(!MyGameManager::IsChinese());
}

FontWeight FontOf(const Text& text) {
    return text.style ? text.style->weight : TextStyle{}.weight;
}

void ApplyPlatformFont(Text& text) {
    // Both singletons supply fonts below, so before either exists the text keeps the font it has.
    if (!ProjectStart::Instance || !MyGameManager::instance) return;
    MyGameManager::RunFun_android_weChat([&] { SetFont(text, ProjectStart::Instance->systemArialFont); },
                                         [&] { SetFont(text, MyGameManager::GetStandTextFont()); });
}

void Localization::OnEnable() {
    const int wanted = MyGameManager::IsChinese() ? localizationKeys::kChinese : localizationKeys::kEnglish;
    // Takes the first entry for the language; later duplicates are ignored.
    const auto entry = std::ranges::find(Localization_Data, wanted, &localizationKeys::language);
    if (entry != Localization_Data.end()) SetTexts(object, entry->keyValue);
}

void SwitchCNENText::OnStart() {
    SetTexts(object, MyGameManager::IsChinese() ? cnStr : enStr);
}

void TextLanguage::OnEnable() {
    SetTexts(object, lookUpWord ? lookUpWord(word_index) : "");
}

void SetShow_cn_en::OnStart() {
    object->SetActive(language == MyGameManager::language);
}

void setLanguage_1::OnEnable() {
    ShowByLanguage({object->Find("cn")}, {object->Find("en")});
}

void SetSystemFont::OnStart() {
    for (const auto& text : object->GetAll<Text>()) ApplyPlatformFont(*text);
}

Ref<LocalizationManager> LocalizationManager::Instance() {
    static Ref<LocalizationManager> instance;
    if (instance) return instance;
    // A host placed in the scene wins over a new one, so a table filled in there is the one that
    // is kept.
    auto host = FindObject("LocalizationManager");
    if (!host) host = Object::Create("LocalizationManager");
    KeepAcrossScenes(host);
    return instance = host->GetOrAdd<LocalizationManager>();
}

REGISTER_COMPONENT(Localization, Localization_Data);
REGISTER_COMPONENT(SwitchCNENText, cnStr, enStr);
REGISTER_COMPONENT(TextLanguage, word_index);
REGISTER_COMPONENT(SetShow_cn_en, language);
REGISTER_COMPONENT(setLanguage_1);
REGISTER_COMPONENT(SetSystemFont);
REGISTER_COMPONENT(LocalizationManager, Localization_Data);

} // namespace dawdle
