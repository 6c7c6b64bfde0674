/*
 * Places an object's active children in a row, late in every frame. `Arrange` works in two passes:
 * the first collects a `Span` for every child that has a rectangle or a text and adds up the row's
 * width, the second sets positions from left to right. The total must be known before the second
 * pass, because `align` shifts the row as a whole.
 */
#include "engine/ui/horizontal_layout.h"

#include "engine/core/registry.h"
#include "engine/render/text.h"

namespace dawdle {
namespace {

/// Where a child lies along x around its own origin, in its parent's units.
struct Span {
    Object* child;
    float left;
    float width;
};

std::optional<Span> SpanOf(Object& child) {
    const Ref<UiRect> rect = child.Get<UiRect>();
    const Ref<Text> text = child.Get<Text>();
    if (!rect && !text) return std::nullopt;
    // A pressed button does not push its neighbours about.
    const float scale = std::abs(child.LocalScale().x) / (rect ? rect->pressScale : 1);
    if (text && (!rect || rect->Size().x == 0)) {
        const float width = text->Measure().x;
        // Takes the alignments to be listed in rows of three, so the remainder is the column. A
        // centred text 80 wide at scale 1 gets a share of 0.5 and spans from -40 to 40.
        const float share = static_cast<float>(static_cast<int>(text->align) % 3) / 2; // left, centre or right
        return Span{&child, -share * width * scale, width * scale};
    }
    return Span{&child, rect->LocalRect().x * scale, rect->Size().x * scale};
}

} // namespace

void HorizontalLayout::Arrange() {
    std::vector<Span> spans;
    float total = 2 * padding;
    for (Object* child : object->ChildrenView()) {
        const std::optional<Span> span = child->ActiveSelf() ? SpanOf(*child) : std::nullopt;
        if (!span) continue;
        total += span->width + (spans.empty() ? 0 : spacing);
        spans.push_back(*span);
    }
    UiRect& rect = RectOf(*object);
    // Must come before the box is read below, or the row would be laid out in the old width.
    if (fitWidth) rect.SetSize({total, rect.Size().y});

    const Rect box = rect.LocalRect();
    // A row of 300 in a box of 400 starts 50 in at an `align` of 0.5. A row that is too wide gets
    // a negative shift and sticks out equally at both ends.
    float x = box.x + (box.width - total) * align + padding;
    for (const Span& span : spans) {
        Vec2 position(x - span.left, box.Center().y);
        if (const Ref<UiRect> own = span.child->Get<UiRect>()) {
            own->FollowAnchor();
            // Centres the child's rectangle rather than its origin: one that reaches from 0 to 40
            // is lowered by 20.
            position.y -= own->LocalRect().Center().y * span.child->LocalScale().y;
        }
        if (position != Vec2(span.child->LocalPosition())) span.child->SetLocalXY(position);
        x += span.width + spacing;
    }
}

void HorizontalLayout::OnCreate() {
    RectOf(*object);
}

REGISTER_COMPONENT(HorizontalLayout, spacing, padding, align, fitWidth, Arrange);

} // namespace dawdle
