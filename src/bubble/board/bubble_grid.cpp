#include "bubble/board/bubble_grid.h"

#include <algorithm>
#include <utility>

#include "bubble/board/board_host.h"
#include "platform/runtime/debugger.h"

namespace dawdle {
namespace {

constexpr int kStartRows = 100, kMoreRows = 50;

int RandomColor(const std::vector<int>& colors) {
    return colors.empty() ? 0 : RandomItem(colors);
}

/// The record with whatever it leaves to chance decided.
Data::Bubble Decided(Data::Bubble info, std::vector<int> colors) {
    if (info.t == BubbleType::Fusion) {
        const int first = RandomColor(colors);
        std::erase(colors, first);
        info.c = colors.empty() ? first : ColorCode::Pair(first, RandomItem(colors));
        info.t = BubbleType::Normal;
    } else if (info.t == BubbleType::Morph || info.c == ColorCode::kRandom) {
        if (info.t == BubbleType::RubberDuck) std::erase_if(colors, [](int c) { return c >= ColorCode::kDuckColors; });
        info.c = RandomColor(colors);
    }
    return info;
}

} // namespace

void BubbleGrid::Init() {
    for (const auto& row : rows) {
        for (const Cell& cell : row) {
            for (const auto& held : {cell.bubble, cell.cover, cell.creator}) {
                if (held) QZPool::Abandon(held->object);
            }
        }
    }
    rows.assign(kStartRows, {});
    lastCols = 0;
    for (BubbleList* list : {&cloudBubbles, &ghostBubbles, &frogBubbles, &spikeBubbles}) list->clear();
    remainGhostBubble = {};
}

void BubbleGrid::ExtendGrid() {
    rows.resize(rows.size() + kMoreRows);
}

Ref<BubbleHandler> BubbleGrid::Create(Data::Bubble b, const std::vector<int>& color, bool isEvent, float z) {
    const Point shift = BoardHost::SpinnerRunning() ? Coordinate::kSpinnerShift : Point();
    const bool inRange = b.x < width && b.y < Height();
    const Point cell = inRange ? Point(b.x, b.y) + shift : Point(-1, -1);
    if (!IsValidPoint(cell) || At(LayerAt(z), cell)) {
        Debugger::LogError(fmt::format("The level's cell [{},{}] is off the board or taken", b.x, b.y));
        return {};
    }
    return Place(Decided({cell.x, cell.y, b.c, isEvent ? BubbleType::Event : b.t}, color), z);
}

Ref<BubbleHandler> BubbleGrid::Place(const Data::Bubble& info, float z) {
    const Layer layer = LayerAt(z);
    const auto bubble = BubbleHandler::Take(object, info);
    if (layer != &Cell::bubble) bubble->collider->SetEnabled(false);
    Put(layer, {info.x, info.y}, z, bubble);
    return bubble;
}

void BubbleGrid::Set(Point point, Ref<BubbleHandler> bubble) {
    if (const auto held = Get(point); held && held->Kind() == BubbleType::GhostDisable) remainGhostBubble = held;
    Put(&Cell::bubble, point, kBubbleZ, bubble);
}

void BubbleGrid::SetCover(Point point, Ref<BubbleHandler> cover) {
    Put(&Cell::cover, point, kCoverZ, cover);
}

void BubbleGrid::Put(Layer layer, Point point, float z, Ref<BubbleHandler> bubble) {
    while (point.y >= Height()) ExtendGrid();
    if (bubble->object->Parent() != object) bubble->object->SetParent(object);
    bubble->object->SetLocalPosition(Coordinate::PuzzleToWorld(point) + Vec3(0, 0, z));
    bubble->object->name = fmt::format("bubble[{},{}]", point.x, point.y);
    bubble->objname = "bubble";
    bubble->bubbleInfo.x = point.x;
    bubble->bubbleInfo.y = point.y;
    bubble->state = BubbleState::Stay;
    rows[point.y][point.x].*layer = bubble;
    lastCols = std::max(lastCols, point.y + 1);
    if (BubbleList* list = ListOf(*bubble); list && !std::ranges::count(*list, bubble)) list->push_back(bubble);
}

void BubbleGrid::SetRemainGhost() {
    const auto ghost = std::exchange(remainGhostBubble, {});
    if (!ghost) return;
    if (Get(ghost->Cell())) {
        std::erase(ghostBubbles, ghost);
        QZPool::Abandon(ghost->object);
    } else {
        Set(ghost->Cell(), ghost);
    }
}

bool BubbleGrid::IsValidPoint(Point point) const {
    const int columns = Coordinate::Columns() - (Coordinate::IsOddRow(point.y) ? 1 : 0);
    return point.x >= 0 && point.y >= 0 && point.x < columns && point.y < Height();
}

BubbleGrid::Layer BubbleGrid::LayerAt(float z) {
    return z == kCreatorZ ? &Cell::creator : z == kCoverZ ? &Cell::cover : &Cell::bubble;
}

Ref<BubbleHandler> BubbleGrid::At(Layer layer, Point point) const {
    return IsValidPoint(point) ? rows[point.y][point.x].*layer : Ref<BubbleHandler>();
}

bool BubbleGrid::HasCover(Point point, BubbleType type) const {
    const auto cover = GetCover(point);
    return cover && cover->Kind() == type;
}

bool BubbleGrid::CanTakeShot(Point point) const {
    // The first row past the layers will do too: `Set` makes room for it.
    if (point.y == Height()) return IsValidPoint({point.x, point.y % 2});
    const auto held = Get(point);
    return IsValidPoint(point) && (!held || held->Kind() == BubbleType::GhostDisable);
}

Ref<BubbleHandler> BubbleGrid::Remove(Layer layer, Point point) {
    const auto held = At(layer, point);
    if (!held) return {};
    if (BubbleList* list = ListOf(*held)) std::erase(*list, held);
    rows[point.y][point.x].*layer = {};
    return held;
}

Ref<BubbleHandler> BubbleGrid::Destroy(Point point, bool isDrop) {
    const auto bubble = Remove(&Cell::bubble, point);
    BoardHost* host = BoardHost::Running();
    if (bubble && host && !isDrop && !IsMatchableWithoutColor(bubble->Kind())) host->OnBubblePopped(*bubble);
    return bubble;
}

Ref<BubbleHandler> BubbleGrid::DestroyCover(Point point) {
    return Remove(&Cell::cover, point);
}

Ref<BubbleHandler> BubbleGrid::DestroyCreator(Point point) {
    return Remove(&Cell::creator, point);
}

BubbleList* BubbleGrid::ListOf(const BubbleHandler& bubble) {
    using enum BubbleType;
    if (IsOneOf(bubble.Kind(), Cloud, Rope)) return &cloudBubbles;
    if (IsOneOf(bubble.Kind(), GhostEnable, GhostDisable)) return &ghostBubbles;
    if (IsOneOf(bubble.Kind(), FrogOpen, FrogClose)) return &frogBubbles;
    if (IsOneOf(bubble.Kind(), SpikeEnable, SpikeDisable)) return &spikeBubbles;
    return nullptr;
}

void BubbleGrid::SetCopyShine(int colNumber) {
    for (const auto& bubble : GetBubbleOverDeadline(colNumber - 9, colNumber)) {
        if (bubble->Kind() == BubbleType::Copy) bubble->SetCopyShine();
    }
}

std::string BubbleGrid::GetGridInfo() const {
    std::string text;
    for (int y = 0; y <= lastCols && y < Height(); ++y) {
        for (const Cell& cell : rows[y]) text += !cell.bubble ? "0," : cell.cover ? "2," : "1,";
        text += '\n';
    }
    return text;
}

REGISTER_COMPONENT(BubbleGrid, GetRemainCount, GetRemainColorBubbleCount, GetHighY, GetGridInfo);

} // namespace dawdle
