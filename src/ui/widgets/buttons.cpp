/*
 * Gives canvas and sprite buttons their pressed look. UButton boils four pointer events down to
 * two hooks, which UButtonScale answers with a scale tween. ColorButton and TouchTint listen to a
 * touch item's down and up instead and set colours at once.
 */
#include "ui/widgets/buttons.h"

#include "engine/core/random.h"
#include "ui/widgets/planes.h"

namespace dawdle {
namespace {

constexpr Color kPalette[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, Color::FromBytes(255, 235, 4)};

/// Not the one that a plane draws through, whose colour is the plane's.
Ref<Sprite> OwnSprite(const Object& target) {
    return target.Get<PlaneRoundSpotObject>() || target.Get<PlaneMeshObject>() ? nullptr : target.Get<Sprite>();
}

} // namespace

void UButton::AddEvent(Event<> PointerTrigger::* type, std::function<void()> callback) {
    (*et.*type).Subscribe(this, std::move(callback));
}

// A press that slides out, comes back and is let go inside calls over, out, over, out. One let go
// outside gets no second out, as leaving has already called it.
void UButton::OnCreate() {
    if (!et) et = object->GetOrAdd<PointerTrigger>();
    AddEvent(&PointerTrigger::onEnter, [this] {
        isIn = true;
        if (isDown) OnHoverOver();
    });
    AddEvent(&PointerTrigger::onDown, [this] {
        isDown = true;
        OnHoverOver();
    });
    AddEvent(&PointerTrigger::onUp, [this] {
        isDown = false;
        if (isIn) OnHoverOut();
    });
    AddEvent(&PointerTrigger::onExit, [this] {
        isIn = false;
        if (isDown) OnHoverOut();
    });
    Initialize();
}

// The old tween goes first, so that two never drive the scale together; the new one sets off from
// wherever that left it.
void UButtonScale::ScaleTo(Vec3 scale) {
    tweener.Kill();
    if (Distance(object->LocalScale(), scale) > 1e-5f) tweener = Tween::Scale(object, scale, tweenDuration);
}

// A button disabled in the middle of a press would otherwise keep a half-grown scale.
void UButtonScale::OnDisable() {
    tweener.Kill();
    object->SetLocalScale(orgScale);
}

void ColorButton::OnCreate() {
    button->onDown.Subscribe(this, [this] {
        if (randomColor) downColor = RandomItem(kPalette);
        ChangeColor(downColor);
    });
    // The colour is chosen at release, so changes to these fields after creation still count.
    button->onUp.Subscribe(this, [this] { ChangeColor(upColorOriginal ? originalColor : upColor); });
    if (randomColor) downColor = RandomItem(kPalette);
}

// The checks are independent: an object with both a sprite and a text has both recoloured.
void ColorButton::ChangeColor(Color color) {
    if (const auto sprite = OwnSprite(*targetObject)) sprite->color = color;
    if (const auto text = targetObject->Get<Text>()) text->color = color;
    if (const auto round = targetObject->Get<PlaneRoundSpotObject>()) round->SetColor(color);
    if (const auto plane = targetObject->Get<PlaneMeshObject>()) plane->SetColor(color);
}

// The last kind found wins, so a text's colour replaces a sprite's. Call it at rest, since during
// a press it would record the pressed colour.
void ColorButton::SetOriginalColor() {
    if (const auto sprite = OwnSprite(*targetObject)) originalColor = sprite->color;
    if (const auto text = targetObject->Get<Text>()) originalColor = text->color;
    if (const auto round = targetObject->Get<PlaneRoundSpotObject>()) originalColor = round->GetColor();
    if (const auto plane = targetObject->Get<PlaneMeshObject>()) originalColor = plane->GetColor();
}

void TouchTint::OnCreate() {
    // The base goes first because the subscriptions need uiItem, which this class does not set
    // itself.
    TouchControl::OnCreate();
    uiItem->onDown.Subscribe(this, [this] { Show(downColor); });
    uiItem->onUp.Subscribe(this, [this] { Show(upColor); });
}

void TouchTint::Show(Color color) {
    if (const Ref<Sprite> sprite = object->Get<Sprite>()) sprite->color = color;
}

REGISTER_COMPONENT(UButtonScale, et, hoverScale, tweenDuration, IsTweening);
REGISTER_COMPONENT(ColorButton, button, targetObject, upColorOriginal, downColor, upColor, randomColor, ChangeColor);
REGISTER_DERIVED(TouchTint, TouchControl, upColor, downColor, OnChangeTheme);

} // namespace dawdle
