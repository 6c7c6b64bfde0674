#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/text.h"
#include "engine/sprites/sprite.h"
#include "platform/runtime/theme/theme.h"

namespace dawdle {

/// How one component looks in one theme.
struct ThemeItem {
    std::string themeName;
    bool enabled = true; ///< off hides the object
    Color color;
    Vec2 offset{0};
    FIELDS(themeName, enabled, color, offset);
};

/// The same for a sprite.
struct ThemeItemSprite : ThemeItem {
    SpriteCollection collection;
    std::string spriteName; ///< empty keeps the name of the picture on show
    FIELDS(themeName, enabled, color, offset, collection, spriteName);
};

/// The same for a button that changes colour under a finger.
struct ThemeItemColorUpDown : ThemeItem {
    Color downColor;
    FIELDS(themeName, enabled, color, offset, downColor);
};

/// A button effect with one colour at rest and one when pressed, which a theme can set.
class ColorUpDownEffect {
public:
    virtual ~ColorUpDownEffect() = default;
    Color upColor;
    Color downColor;
};

/// The base of the components that follow the theme.
class QZThemeBase : public Component {
public:
    bool useOffset = false;

    /// The theme that was applied last.
    const std::string& ThemeName() const { return appliedTheme; }
    /// Null when it has no look for that theme.
    virtual const ThemeItem* GetThemeItem(std::string_view themeName) const = 0;
    virtual Color GetColor() const { return kTransparent; }
    virtual void SetColor(Color) {}
    /// False when it has no look for the theme, or is hidden in it.
    virtual bool Change(const std::string& themeName);
    virtual void ResetTheme();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string appliedTheme;
    Vec3 orgPos{0};
};

/// A themed component with its list of looks.
template <class Item>
class ThemedWith : public QZThemeBase {
public:
    std::vector<Item> ThemeItems;

    const Item* GetThemeItem(std::string_view themeName) const override {
        const auto found = std::ranges::find(ThemeItems, themeName, &Item::themeName);
        return found == ThemeItems.end() ? nullptr : &*found;
    }
};

/// One that colours the `Target` component on its object.
template <class Item, class Target>
class ThemedColorOf : public ThemedWith<Item> {
public:
    Color GetColor() const override { return target ? target->color : kTransparent; }
    void SetColor(Color color) override {
        if (target) target->color = color;
    }
    void OnCreate() override {
        QZThemeBase::OnCreate();
        target = this->object->template Get<Target>();
    }

protected:
    Ref<Target> target;
};

/// Shows, hides and moves its object with the theme.
class QZThemeDefault : public ThemedWith<ThemeItem> {};
/// Colours a text with the theme.
class QZThemeText : public ThemedColorOf<ThemeItem, Text> {};
/// The same, for the texts of the sprite-based screens.
class QZThemeKit2dText : public QZThemeText {};

/// Colours a sprite with the theme, and takes its picture from the theme's collection.
class QZThemeSprite : public ThemedColorOf<ThemeItemSprite, Sprite> {
public:
    bool dontChangeSprite = false;

    bool Change(const std::string& themeName) override;
};

/// Gives the ColorUpDownEffect on its object the theme's two colours.
class QZThemeColorUpDown : public ThemedWith<ThemeItemColorUpDown> {
public:
    bool Change(const std::string& themeName) override;
};

} // namespace dawdle
