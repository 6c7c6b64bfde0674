/*
 * Orders the menu's tiles by a name-to-position index, places them in two-column rows and sizes
 * the page to fit. LayOut sorts by the built-in index at once and may sort again when the
 * publisher's arrives, so Sort can be repeated over its own result. GapCloser and WidgetBand shift
 * what surrounds the tiles, and a band belonging to a menu reports its height through Lengthen,
 * which every later sizing includes.
 */
#include "shell/menu_grid.h"

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"
#include "publisher/utils.h"
#include "shell/game_manager.h"
#include "shell/tool.h"

namespace dawdle {
namespace {

constexpr int kHidden = -1;
/// An index from the publisher counts only if it knows this game; older ones do not.
constexpr std::string_view kRequiredName = "木头人";

// With points [2, 800] and [4, 1400] the slope is 300 and the offset 200, so 3 rows give 1100. The
// two points need different row counts.
float OnLine(const std::array<Vec2, 2>& points, int x) {
    const auto line = MyTool::GetFun_kxb(points[0].x, points[0].y, points[1].x, points[1].y);
    return line[0] * x + line[1];
}

} // namespace

MenuGrid::Index MenuGrid::Overlaid(Index index, const NqJson& given) {
    for (const auto& [name, value] : given.items()) {
        // A value that is not a whole number leaves the earlier position in place.
        if (const auto position = IntOf(&value)) {
            index[name] = *position;
        } else {
            Log::Warning("The game index has no whole number for {}", name);
        }
    }
    return index;
}

void MenuGrid::LayOut() {
    const Index local = Overlaid({}, ParseNqJson(Resources::Text("jieYaGameIndex").value_or("")));
    Sort(local);
    if (!NqUtils::openAd) return;
    NqUtils::registerServerInitEvent(this, [this, local] {
        const NqJson& remote = NqUtils::getConfigJsonArryValue("jieYaGameIndexNew");
        // Laid over the built-in index, so games that the publisher leaves out keep their local
        // position.
        if (MemberOf(&remote, kRequiredName)) Sort(Overlaid(local, remote));
    });
}

void MenuGrid::Sort(const Index& index) {
    std::multimap<int, Ref<Object>> ordered; // equal positions keep their order
    int listed = 0;
    for (const auto& tile : alllSmallGameIcons) {
        // A tile missing from the index takes its own place in alllSmallGameIcons: the third tile
        // gets 2. Hidden tiles count too.
        const auto entry = index.find(MyGameManager::GetRealGameName(tile->object->name));
        const int position = entry == index.end() ? listed : entry->second;
        ++listed;
        // Hidden tiles are tested first and so skip the icon lookup.
        if (position != kHidden && tile->Prepare()) {
            ordered.emplace(position, tile->object);
        } else {
            tile->object->SetActive(false);
        }
    }

    shown.clear();
    for (const auto& [position, tile] : ordered) {
        Place(tile, static_cast<int>(shown.size()));
        shown.push_back(tile->name);
    }
    const int count = static_cast<int>(shown.size());
    // With 5 tiles the coming-soon tile takes slot 5 and there are (5 + 1) / 2 = 3 rows; with 4 it
    // is hidden and there are 2.
    if (count % 2 == 1) {
        Place(jingQingQiDai, count);
    } else {
        jingQingQiDai->SetActive(false);
    }
    SizeFor((count + 1) / 2);
}

// Slots count from 0, left to right: slot 5 is the right side of row 2. The tile becomes the
// slot's sibling at the same local position, so the slot serves only as a marker. A slot past the
// last row makes at() throw.
void MenuGrid::Place(Ref<Object> tile, int slotNumber) {
    const auto slot = alllSmallGameIconHands.at(slotNumber / 2)->Find(slotNumber % 2 == 0 ? "sum/l" : "sum/r");
    tile->SetParent(slot->Parent(), Keep::Local);
    tile->SetLocalPosition(slot->LocalPosition());
    tile->SetActive(true);
}

void MenuGrid::SizeFor(int rows) {
    rowsShown = rows;
    int number = 0;
    for (const auto& row : alllSmallGameIconHands) row->SetActive(++number <= rows);
    scriewContent->SetSize({scriewContent->size.x, OnLine(pageHeight, rows) + extraHeight});
    scrollViewContentMaxYObj->SetLocalY(OnLine(endHeight, rows) + extraHeight);
}

void MenuGrid::Lengthen(float height) {
    // Accumulates, so heights added before the first layout are applied by it.
    extraHeight += height;
    if (rowsShown > 0) SizeFor(rowsShown); // else it is yet to be laid out
}

void GapCloser::OnStart() {
    if (entry->ActiveSelf()) return;
    // Runs once, at start; an entry hidden later closes no gap.
    for (const auto& each : followers) each->SetLocalY(each->LocalPosition().y + height);
}

void WidgetBand::Open() {
    if (std::exchange(opened, true)) return;
    band->SetActive(true);
    const float room = band->Get<UiRect>()->size.y;
    for (const auto& each : followers) each->SetLocalY(each->LocalPosition().y - room);
    // The grid moves its own end marker when it resizes, so page and pageEnd matter only without a
    // grid.
    if (grid) return grid->Lengthen(room);
    if (!page) return;
    page->size.y += room;
    pageEnd->SetLocalY(pageEnd->LocalPosition().y + room);
}

Ref<WidgetRow> WidgetBand::Row() const {
    return band ? band->Get<WidgetRow>() : nullptr;
}

REGISTER_COMPONENT(MenuGrid, scriewContent, alllSmallGameIconHands, alllSmallGameIcons, jingQingQiDai,
                   scrollViewContentMaxYObj, pageHeight, endHeight, shown);
REGISTER_COMPONENT(GapCloser, entry, followers, height);
REGISTER_COMPONENT(WidgetRow, top, smallDrop, smallScale, besidePrivacy);
REGISTER_COMPONENT(WidgetBand, band, followers, grid, page, pageEnd);

} // namespace dawdle
