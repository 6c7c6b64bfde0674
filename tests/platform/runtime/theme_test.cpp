/*
 * Spawns a sprite, a text and a button with items for two themes, switches the theme by name and
 * checks what each one takes over. An item may leave properties out, and those keep what they had.
 */
#include "platform/runtime/theme/themed.h"
#include "support/made_content.h"

namespace dawdle {

/// Stands in for a button's colour effect.
class TwoColorButton : public Component, public ColorUpDownEffect {
public:
    int changes = 0;
    void OnChangeTheme() { ++changes; }
};
// Nothing here calls OnChangeTheme directly, so the count rises only when the theme code reaches
// the component.
REGISTER_COMPONENT(TwoColorButton, OnChangeTheme);

namespace {

TEST(Themes, ReskinEverythingThatHasALook) {
    test::ProvideDocument("QZThemeSettings", "theme", R"(
        themeInfos:
          - {themeName: day, collections: [day/hud, day/map]}
          - {themeName: night, collections: [night/hud, night/map]})");
    const auto screen = test::Spawn(R"(
        children:
          - position: [1, 1, 5]
            Sprite: {}
            QZThemeSprite:
              useOffset: true
              ThemeItems:
                - {themeName: day, collection: day/hud, spriteName: star, offset: [1, 0]}
                - {themeName: night, collection: night/hud, color: "#0000ff", offset: [0, 2]}
          - Text: {}
            QZThemeKit2dText: {ThemeItems: [{themeName: day, color: "#ff0000"}, {themeName: night, enabled: false}]}
          - TwoColorButton: {}
            QZThemeColorUpDown: {ThemeItems: [{themeName: night, downColor: "#00ff00"}]})");
    const auto sprite = screen->Child(0)->Get<Sprite>();
    const auto button = screen->Child(2)->Get<TwoColorButton>();
    EXPECT_EQ(sprite->image.Path(), "day/hud/star");
    EXPECT_EQ(button->changes, 0);

    QZThemeHelper::SetThemeName("night");
    // Choosing the theme already in force does nothing, which is why the button's count is 1
    // below.
    QZThemeHelper::SetThemeName("night");
    // The night item names no sprite, so "star" is kept and looked up in the night collection.
    EXPECT_EQ(sprite->image.Path(), "night/hud/star");
    EXPECT_EQ(sprite->color, Color::Hex(0x0000ff));
    // Offsets start from the spawned place and do not add up: (1, 1, 5) plus night's (0, 2) gives
    // (1, 3, 5), with nothing left of day's (1, 0).
    EXPECT_EQ(sprite->object->LocalPosition(), Vec3(1, 3, 5));
    EXPECT_FALSE(screen->Child(1)->ActiveSelf());
    EXPECT_EQ(screen->Child(1)->Get<Text>()->color, Color::Hex(0xff0000));
    EXPECT_TRUE(button->changes == 1 && button->downColor == Color::Hex(0x00ff00));

    // The text moves up to index 0 once the sprite is gone. Night had switched it off, and day
    // must bring it back despite the destroyed neighbour.
    DestroyNow(sprite->object);
    QZThemeHelper::SetThemeName("day");
    EXPECT_TRUE(screen->Child(0)->ActiveSelf());
    EXPECT_EQ(QZTheme::Instance().GetCollection("night", "day/map"), "night/map");
    // An unknown theme or an unlisted collection gives back the name that was passed in.
    EXPECT_EQ(QZTheme::Instance().GetCollection("dusk", "day/map"), "day/map");
    EXPECT_EQ(QZTheme::Instance().GetCollection("night", "other"), "other");
}

} // namespace
} // namespace dawdle
