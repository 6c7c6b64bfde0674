#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "publisher/json.h"
#include "shell/menu_tile.h"

namespace dawdle {

/// Puts the main menu's tiles into its rows, two by two, in the order of the game index.
class MenuGrid : public Component {
public:
    Ref<UiRect> scriewContent;                       ///< the page that scrolls
    std::vector<Ref<Object>> alllSmallGameIconHands; ///< the rows, each with the slots "sum/l" and "sum/r"
    std::vector<Ref<MenuTile>> alllSmallGameIcons;
    Ref<Object> jingQingQiDai;            ///< the coming-soon tile, which fills an odd last row
    Ref<Object> scrollViewContentMaxYObj; ///< marks where the page is when scrolled to its end
    /// The page's height by its number of rows, on the line through two points [rows, height]. The page keeps the
    /// width that its template gives it.
    std::array<Vec2, 2> pageHeight{};
    /// Likewise the end marker's height over its place.
    std::array<Vec2, 2> endHeight{};

    /// By the built-in index, and again by the publisher's when that arrives.
    void LayOut();
    /// Makes the page longer by `height` for good, for room above its tiles.
    void Lengthen(float height);
    /// The button keys on show, in their order.
    std::vector<std::string> shown;

private:
    /// From display name to position; -1 hides.
    using Index = std::map<std::string, int>;

    /// Lays the whole numbers of `given` over `index`.
    static Index Overlaid(Index index, const NqJson& given);
    void Sort(const Index& index);
    void Place(Ref<Object> tile, int slotNumber);
    void SizeFor(int rows);

    int rowsShown = 0;
    float extraHeight = 0;
};

/// Moves some objects up over another, if that one starts hidden.
class GapCloser : public Component {
public:
    Ref<Object> entry;
    std::vector<Ref<Object>> followers;
    float height = 0;

    void OnStart() override;
};

/// Where the publisher's widgets stand in the band that holds them, in the publisher's units: `top` down from the top
/// of the screen, the more-games widget `smallDrop` lower and at `smallScale`, and the icon ad `besidePrivacy` in
/// from the right edge where the privacy widget stands at that edge.
class WidgetRow : public Component {
public:
    float top = 0, smallDrop = 0, smallScale = 1, besidePrivacy = 0;
};

/// A band under a menu's header that holds the publisher's widgets: once it is shown, the page and its handle start
/// as much lower as the band is tall, so that the widgets float over no card. A page that has no room to spare grows
/// by as much.
class WidgetBand : public Component {
public:
    Ref<Object> band;
    std::vector<Ref<Object>> followers;
    Ref<MenuGrid> grid;  ///< lengthened by the band's height, if it is a menu's
    Ref<UiRect> page;    ///< else grown by as much, if set
    Ref<Object> pageEnd; ///< marks where the page is when scrolled to its end

    /// Does nothing the second time.
    void Open();
    /// Where the widgets stand, if the band says.
    Ref<WidgetRow> Row() const;

private:
    bool opened = false;
};

} // namespace dawdle
