/*
 * Implements the toolkit's helpers for objects, angles, screen layout and touches, nearly all of
 * them static functions that keep nothing between calls. Wall placement is a chain: PlaceWall
 * measures the screen, OnAspectLine evaluates a line that GetFun_kxb fits, and every step rounds
 * to three decimals. The random generator and the pause key hold static state shared by all
 * callers, while each SeenTouches object has its own list of events.
 */
#include "shell/tool.h"

#include <algorithm>
#include <random>

#include "engine/core/core.h"
#include "engine/core/ticks.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer.h"
#include "publisher/plat_utils.h"

namespace dawdle {
namespace {

// 16:9 and 20:9 to three decimals, the same rounding that PlaceWall gives the real screen, so 1920
// by 1080 lands exactly on the first point.
constexpr float kShortAspect = 1.778f, kTallAspect = 2.222f;
constexpr float kSettleSeconds = 10;

float Round3(float value) {
    return MyTool::GetFloatSubXiaoShu(value, 3);
}

void PlaceWall(Ref<Object> wall, float shortX, float tallX) {
    const Vec2 screen = Screen::Size();
    // Longer side over shorter, so turning the screen changes nothing: 1080 by 2400 and 2400 by
    // 1080 both give 2.222.
    const float aspect = Round3(std::max(screen.x, screen.y) / std::min(screen.x, screen.y));
    wall->SetPositionXY({MyTool::OnAspectLine(aspect, shortX, tallX), wall->Position().y});
}

} // namespace

void MyTool::SetObjLocalTransToZero(Ref<Object> obj) {
    obj->SetLocalPosition(kZero);
    obj->SetLocalEuler(kZero);
    obj->SetLocalScale(kOne);
}

void MyTool::SetObjPar_LocalTransToZero(Ref<Object> sonObj, Ref<Object> parObj) {
    sonObj->SetParent(parObj);
    SetObjLocalTransToZero(sonObj);
}

Ref<Object> MyTool::GetChildObj(Ref<Object> parObj, std::string_view childObjName) {
    return parObj->FindDeep(childObjName);
}

bool MyTool::IsSubObjectExist(Ref<Object> parentObj, std::string_view childPath) {
    return static_cast<bool>(parentObj->Find(childPath));
}

void MyTool::ShowObjAllChildObj(Ref<Object> obj) {
    for (const auto& child : obj->Children()) child->SetActive(true);
}

void MyTool::HideObjAllChildObj(Ref<Object> obj) {
    for (const auto& child : obj->Children()) child->SetActive(false);
}

void MyTool::ShowObjTargetChildObj(Ref<Object> parObj, std::string_view targetChildObjName) {
    parObj->SetActive(true);
    for (const auto& child : parObj->Children()) child->SetActive(child->name == targetChildObjName);
}

void MyTool::DestroyObjAllChilds(Ref<Object> parObj) {
    for (const auto& child : parObj->Children()) Destroy(child);
}

void MyTool::SetObjAllChildsLayer(Ref<Object> obj, std::string_view layerName) {
    const int layer = LayerNamed(layerName);
    if (layer < 0) return Log::Error("There is no layer named {}", layerName);
    ChangeObjAllChildLayer(obj, layer);
}

void MyTool::ChangeObjAllChildLayer(Ref<Object> obj, int layer) {
    for (const auto& each : obj->Subtree()) each->layer = layer;
}

void MyTool::SetObjAndAllChildsIsStatic(Ref<Object> obj) {
    const auto mark = [obj] {
        // The branch is walked when the delay ends, not when it is asked for, so children added in
        // the meantime are marked too. The object owns the delay, which therefore ends with it.
        for (const auto& each : obj->Subtree()) each->GetOrAdd<StaticScenery>();
    };
    MyTool::DelayToDo(mark, kSettleSeconds, obj);
}

Vec3 MyTool::GetRelativePosition(Ref<Object> origin, Vec3 position) {
    // Converts a direction, not a point, to keep scale out of it. For an unturned origin at x 1
    // with scale 2, a position at x 5 gives 4, not 2.
    return origin->DirectionToLocal(position - origin->Position());
}

int MyTool::GetRandomIntNum(int minVal, int maxVal) {
    // Seeded through the engine's clock, whose ticks repeat in a run on a set calendar.
    static std::mt19937 random(static_cast<std::uint32_t>(Calendar::LocalTicks()));
    // The distribution needs a maximum no lower than its minimum, so a reversed range such as 5 to
    // 3 gives 5.
    return std::uniform_int_distribution<int>(minVal, std::max(minVal, maxVal))(random);
}

bool MyTool::IsBehindOnOtherObj(Ref<Object> originObj, Ref<Object> getObj) {
    return GetRelativePosition(originObj, getObj->Position()).z < 0;
}

Vec3 MyTool::getObjChildLocalPosToWorldPos(Ref<Object> originObj, Vec3 localPosition) {
    return originObj->ToWorld(localPosition);
}

Vec3 MyTool::getObjChildLocalAngleToWorldAngle(Ref<Object> originObj, Vec3 localDegrees) {
    // The rotations are multiplied, since adding their angles goes wrong as soon as more than one
    // axis is turned.
    return ToEuler(originObj->Rotation() * FromEuler(localDegrees));
}

Vec3 MyTool::GetInspectorRotaAngle(Ref<Object> trans) {
    Vec3 angles = trans->Euler();
    if (trans->Up().y < 0) {
        angles.x = 180 - angles.x;
    } else if (angles.x >= 270) {
        // Angles come as 0 to 360, so 350 becomes -10. Below, y and z likewise turn 270 into -90,
        // while exactly 180 stays.
        angles.x -= 360;
    }
    if (angles.y > 180) angles.y -= 360;
    if (angles.z > 180) angles.z -= 360;
    return Vec3(RoundToInt(angles.x), RoundToInt(angles.y), RoundToInt(angles.z));
}

void MyTool::SetUIObjLookAt(Ref<Object> uiObj) {
    constexpr float kCentreOffset = 380;
    Vec3 up = uiObj->LocalPosition();
    if (up.y != 0) {
        const float beyond = std::abs(up.y) - kCentreOffset;
        // Brings the height 380 closer to zero without changing its sign: 500 becomes 120 and -400
        // becomes -20. A height within 380, such as 300, becomes 1, so the object still leans to
        // its own side.
        up.y = Sign(up.y) * (beyond > 0 ? beyond : 1);
    }
    uiObj->SetRotation(FromToRotation(kUp, Normalized(up)));
}

bool MyTool::ObjIsInView(Ref<Object> obj, Ref<Camera> cam) {
    if (!cam->Sees(obj->Get<Renderer>()->WorldBounds())) return false;
    const Vec3 point = cam->WorldToViewport(obj->Position());
    if (point.z < cam->nearClip || point.z > cam->farClip) return false;
    // The ray goes through the object's position, not its whole outline, so an object half covered
    // still counts as seen if that point is clear. The first thing hit must be this very object,
    // so one without a collider is never in view.
    const auto hit = Physics3D::Raycast(cam->ViewportRay(Vec2(point)));
    return hit && hit->object == obj;
}

float MyTool::GetFloatSubXiaoShu(float val, int xiaoShuWeiShu) {
    const double scale = std::pow(10.0, xiaoShuWeiShu);
    // 1.239 to two decimals goes through 123.9 and 124 to 1.24.
    return static_cast<float>(std::round(val * scale) / scale);
}

std::array<float, 2> MyTool::GetFun_kxb(float x1, float y1, float x2, float y2) {
    x1 = Round3(x1);
    y1 = Round3(y1);
    // The two x must still differ after rounding, as their difference is the divisor. Through
    // (1.778, 2) and (2.222, 3), k is 1 / 0.444 = 2.252 and b is 2 - 4.004 = -2.004.
    const float k = Round3((Round3(y2) - y1) / (Round3(x2) - x1));
    return {k, Round3(y1 - x1 * k)};
}

float MyTool::OnAspectLine(float heightOverWidth, float shortValue, float tallValue) {
    const auto [k, b] = GetFun_kxb(kShortAspect, shortValue, kTallAspect, tallValue);
    // The line is not cut off at its two points: with the k and b of that example, a 4:3 screen
    // (1.333) gives 0.998, below the value for 16:9.
    return Round3(heightOverWidth * k + b);
}

void MyTool::Init_2dWorld_LeftRightSides(Ref<Object> leftSide, Ref<Object> rightSide, float left_x1, float left_x2,
                                         float right_x1, float right_x2) {
    PlaceWall(leftSide, left_x1, left_x2);
    PlaceWall(rightSide, right_x1, right_x2);
}

bool MyTool::isTouchGameUIBtn(Vec2 touchPos) {
    constexpr std::array kButtons{"MyGameUI_Home", "MyGameUI_Home_img", "MyGameUI_Sound_bg", "MyGameUI_Vibrate_bg"};
    return std::ranges::any_of(kButtons, [&](const char* name) { return isTouchTargetUI(touchPos, name); });
}

bool MyTool::isTouchTargetUI(Vec2 touchPos, std::string_view targetUIName) {
    // Looks through everything under the point, not just the topmost hit, so a covered object of
    // that name counts too.
    return std::ranges::any_of(Ui::HitsAt(touchPos), [&](const auto& hit) { return hit->name == targetUIName; });
}

void MyTool::QuickPauseGameTest() {
    static int toggledInFrame = -1;
    // The frame number is exchanged only when the key is pressed. A second caller in that frame
    // finds its own number there and leaves; otherwise it would undo the first toggle.
    if (!Input::KeyPressed(Key::D) || std::exchange(toggledInFrame, Time::FrameCount()) == Time::FrameCount()) return;
    Time::SetScale(Time::Scale() == 0 ? 1 : 0);
}

bool MyTool::IsTheWeatherSunny() {
    return static_cast<bool>(
        FindObject("/StreetKuPao_MainScene_Root_Par/StreetKuPao_MainScene_Root/GameWorldSpace/Env/TeXiaos/Leaf"));
}

bool SeenTouches::First(const Touch& touch) {
    if (!PlatUtils::isWeb()) return true;
    // The whole event is compared, so the same finger at a new place counts as new. The list
    // therefore grows during a touch until one of the Forget methods or Clear is called.
    if (std::ranges::find(seen, touch) != seen.end()) return false;
    seen.push_back(touch);
    return true;
}

void SeenTouches::Forget(int fingerId) {
    std::erase_if(seen, [&](const Touch& each) { return each.fingerId == fingerId; });
}

void SeenTouches::ForgetLifted() {
    std::erase_if(seen, [](const Touch& each) {
        // Asks for the finger's present state, because the stored event only tells what it was
        // when it came.
        const auto now = Input::FindTouch(each.fingerId);
        return !now || now->Lifted();
    });
}

REGISTER_COMPONENT(StaticScenery);

} // namespace dawdle
