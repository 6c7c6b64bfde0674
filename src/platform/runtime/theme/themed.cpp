/*
 * Applies a theme's look to an object: the base Change sets visibility, colour and position, and
 * the subclasses add a picture or a pressed colour only when it returns true. Components join
 * QZTheme's list when enabled but leave it only when destroyed, so one that a theme has hidden can
 * be shown again by the next.
 */
#include "platform/runtime/theme/themed.h"

namespace dawdle {

bool QZThemeBase::Change(const std::string& themeName) {
    appliedTheme = themeName;
    const ThemeItem* item = GetThemeItem(themeName);
    if (!item) return false;
    object->SetActive(item->enabled);
    if (!object->ActiveSelf()) return false;
    SetColor(item->color);
    // Counted from the position kept at creation, so offsets do not add up: x 10 with offset 5
    // gives 15 however often a theme is applied.
    if (useOffset) object->SetLocalPosition(orgPos + Vec3(item->offset, 0));
    return true;
}

void QZThemeBase::ResetTheme() {
    if (appliedTheme.empty()) return Log::Info("ThemeName is null.");
    // A copy, because Change writes to appliedTheme, which its argument would otherwise refer to.
    Change(std::string(appliedTheme));
}

void QZThemeBase::OnCreate() {
    orgPos = object->LocalPosition();
}

void QZThemeBase::OnEnable() {
    QZTheme::Instance().Register(this);
}

void QZThemeBase::OnDestroy() {
    QZTheme::Instance().Unregister(this);
}

bool QZThemeSprite::Change(const std::string& themeName) {
    if (!QZThemeBase::Change(themeName)) return false;
    if (dontChangeSprite || !target) return true;
    // Not null, since the base Change has just returned true for this theme.
    const ThemeItemSprite& item = *GetThemeItem(themeName);
    const std::string name = item.spriteName.empty() ? target->image.Name() : item.spriteName;
    target->image = Asset<Picture>(item.collection + "/" + name);
    return true;
}

bool QZThemeColorUpDown::Change(const std::string& themeName) {
    if (!QZThemeBase::Change(themeName)) return false;
    if (const auto effect = object->Get<ColorUpDownEffect>()) {
        effect->upColor = GetThemeItem(themeName)->color;
        effect->downColor = GetThemeItem(themeName)->downColor;
        object->Send("OnChangeTheme", {}, Receiver::Optional);
    }
    return true;
}

REGISTER_COMPONENT(QZThemeDefault, useOffset, ThemeItems);
REGISTER_COMPONENT(QZThemeText, useOffset, ThemeItems);
REGISTER_DERIVED(QZThemeKit2dText, QZThemeText);
REGISTER_COMPONENT(QZThemeSprite, useOffset, ThemeItems, dontChangeSprite);
REGISTER_COMPONENT(QZThemeColorUpDown, useOffset, ThemeItems);

} // namespace dawdle
