#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace dawdle {

class Animator;
class Camera;

/// An owner of tweens and delays that can end them all at once. Pass it wherever a `Lifetime` is asked for.
/// Its tweens also end with it, so a component that has one needs no clean-up.
class TweenList {
public:
    Tween Add(Tween tween) const { return tween.OwnedBy(*this); }
    /// Ends everything added so far, without completing it.
    void KillAll() { life.emplace(); }
    operator Lifetime() const { return &*life; }

private:
    std::optional<Tracked> life{std::in_place};
};

/// How one of the toolkit's tweens repeats and eases.
struct TweenMotion {
    int loopTime = 1;
    LoopKind loopType = LoopKind::Restart;
    Ease ease = Ease::Linear;
};

/// The toolkit that the toys and games share. Any callback may be empty. An `owner` is a `TweenList` or simply
/// `this`; where there is none, the moved object owns the callback.
class MyTool {
public:
    using Action = std::function<void()>;
    using WaypointAction = std::function<void(int)>;
    using Waypoints = std::vector<Vec3>;

    /// Runs `delayToDo` (which may be empty) after that much game time, at the earliest in the next frame; the delay
    /// waits while the game's time stands still, and dies with `owner`.
    static Tween DelayToDo(Action delayToDo, float delayTime, Lifetime owner);
    /// The same in real time, which goes on while the game is paused.
    static Tween DelayToDo_igNoreTimeScale(Action delayToDo, float delayTime, Lifetime owner);
    /// Calls `onUpdate` in every frame of that much game time.
    static Tween TweenUpdate(Action onUpdate, float tweenTime, Lifetime owner, Action onComplete = {});
    /// The same in every physics step.
    static Tween TweenFixedUpdate(Action onUpdate, float tweenTime, Lifetime owner, Action onComplete = {});
    /// The same in every frame of real time.
    static Tween TweenFixedUpdate_ignoreTimeScale(Action onUpdate, float tweenTime, Lifetime owner,
                                                  Action onComplete = {});

    static Tween TweenWorldMove(Ref<Object> obj, Vec3 to, float seconds, Action onComplete = {}, TweenMotion how = {});
    static Tween TweenLocalMove(Ref<Object> obj, Vec3 to, float seconds, Action onComplete = {}, TweenMotion how = {});
    static Tween TweenLocalMoveX(Ref<Object> obj, float x, float seconds, Action onComplete = {}, TweenMotion how = {});
    static Tween TweenLocalMoveY(Ref<Object> obj, float y, float seconds, TweenMotion how = {});
    static Tween TweenLocalRota(Ref<Object> obj, Vec3 degrees, float seconds, TweenMotion how = {});
    static Tween TweenWorldRota(Ref<Object> obj, Vec3 degrees, float seconds, TweenMotion how = {});
    static Tween TweenLocalScale(Ref<Object> obj, Vec3 to, float seconds, Action onComplete = {}, TweenMotion how = {});
    /// Moves and turns together; gives the move, then the turn.
    static std::array<Tween, 2> TweenWalkMove_World(Ref<Object> obj, Vec3 to, Vec3 degrees, float seconds,
                                                    Lifetime owner, Action onComplete = {}, TweenMotion how = {});
    static std::array<Tween, 2> TweenWalkMove_Local(Ref<Object> obj, Vec3 to, Vec3 degrees, float seconds,
                                                    Lifetime owner, TweenMotion how = {});

    /// Turns about the vertical only. When the waypoint index reaches the path's length less one, it pauses for good,
    /// stands the object upright and calls `onComplete`.
    static Tween DoWorldPathNotNormal(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                      WaypointAction onWaypointChange = {}, Action onComplete = {});
    // Smooth paths along which the object faces ahead: with its z axis, or with its x axis for those ending in _UI.
    static Tween DoWorldPathNormal(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                   WaypointAction onWaypointChange = {}, Action onComplete = {});
    static Tween DoLocalPathNormal(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                   WaypointAction onWaypointChange = {}, Action onComplete = {});
    static Tween DoLocalPathNormal_UI(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                      WaypointAction onWaypointChange = {}, Action onComplete = {});
    static Tween DoWorldPathNormal_UI(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                      WaypointAction onWaypointChange = {}, Action onComplete = {});
    /// The next of seven colours for telling paths apart.
    static Color getCurrDoPathColor();

    /// Plays a state at a speed of 0.7 + 0.3 * `speedBei`.
    static void PlayAni(Ref<Animator> animator, const std::string& clipName, float speedBei = 1);
    /// Seconds at the animator's present speed; 0 for an unknown clip.
    static float GetAnimatorClipLength(Ref<Animator> animator, const std::string& name);
    static Tween SetAnimatorPlayClipOnce(Ref<Animator> animator, const std::string& clipName, Action onClipPlayFinish,
                                         float speedBei = 1);
    /// Plays one state and then another.
    static void SetAnimatorPlayClip_1_L(Ref<Animator> animator, const std::string& first, const std::string& second,
                                        float firstSpeed = 1, float secondSpeed = 1);
    /// A hash of the playing state's name, in decimal.
    static std::string getAnimatorCurrPlayingAniName(Ref<Animator> animator);

    static void SetObjLocalTransToZero(Ref<Object> obj);
    static void SetObjPar_LocalTransToZero(Ref<Object> sonObj, Ref<Object> parObj);
    static Ref<Object> GetChildObj(Ref<Object> parObj, std::string_view childObjName);
    static bool IsSubObjectExist(Ref<Object> parentObj, std::string_view childPath);
    static void ShowObjAllChildObj(Ref<Object> obj);
    static void HideObjAllChildObj(Ref<Object> obj);
    /// Shows the parent, and of its children only those of that name.
    static void ShowObjTargetChildObj(Ref<Object> parObj, std::string_view targetChildObjName);
    static void DestroyObjAllChilds(Ref<Object> parObj);
    static void SetObjAllChildsLayer(Ref<Object> obj, std::string_view layerName);
    static void ChangeObjAllChildLayer(Ref<Object> obj, int layer);
    /// Ten seconds from now, marks the whole branch as `StaticScenery`.
    static void SetObjAndAllChildsIsStatic(Ref<Object> obj);

    /// A world position along the origin's own axes, without its scale.
    static Vec3 GetRelativePosition(Ref<Object> origin, Vec3 position);
    static bool IsBehindOnOtherObj(Ref<Object> originObj, Ref<Object> getObj);
    /// Whether `b` lies behind `a`.
    static bool Objb_IsBehindof_Obja(Ref<Object> a, Ref<Object> b) { return IsBehindOnOtherObj(a, b); }
    static Vec3 getObjChildLocalPosToWorldPos(Ref<Object> originObj, Vec3 localPosition);
    static Vec3 getObjChildLocalAngleToWorldAngle(Ref<Object> originObj, Vec3 localDegrees);
    /// The rotation in whole signed degrees, as a person would write it.
    static Vec3 GetInspectorRotaAngle(Ref<Object> trans);
    /// Points a UI object's up axis outwards, by its own local position.
    static void SetUIObjLookAt(Ref<Object> uiObj);
    /// In the camera's view, with no other collider in front of it.
    static bool ObjIsInView(Ref<Object> obj, Ref<Camera> cam);

    /// From `minVal` to `maxVal`, both included, from the toolkit's own generator, which the clock seeds once.
    static int GetRandomIntNum(int minVal, int maxVal);
    /// An item of the list, drawn by `GetRandomIntNum`; an empty list throws.
    template <class Range>
    static decltype(auto) GetRandomItem(Range&& range) {
        if (std::empty(range)) throw std::out_of_range("a random item of an empty list");
        return *std::next(std::begin(range), GetRandomIntNum(0, static_cast<int>(std::size(range)) - 1));
    }
    /// From `minVal` to `maxVal`, both included, from the game's random source.
    static float GetRandomFloatNum(float minVal, float maxVal) { return RandomFloat(minVal, maxVal); }
    /// Rounded to that many decimals.
    static float GetFloatSubXiaoShu(float val, int xiaoShuWeiShu);
    /// {k, b} of the line y = kx + b through two points, with every step rounded to three decimals.
    static std::array<float, 2> GetFun_kxb(float x1, float y1, float x2, float y2);
    /// The value for a screen of that height over width, on the line through its value on a 16:9 screen and on a 20:9
    /// one, rounded to three decimals.
    static float OnAspectLine(float heightOverWidth, float shortValue, float tallValue);
    /// Moves two walls to their x for this screen, given their x on a 16:9 screen (1) and on a 20:9 one (2).
    static void Init_2dWorld_LeftRightSides(Ref<Object> leftSide, Ref<Object> rightSide, float left_x1, float left_x2,
                                            float right_x1, float right_x2);

    /// Whether a screen point is on one of the box's buttons over the game.
    static bool isTouchGameUIBtn(Vec2 touchPos);
    static bool isTouchTargetUI(Vec2 touchPos, std::string_view targetUIName);

    /// Call it every frame to let the D key stop and start the clock. It toggles once however many call it.
    static void QuickPauseGameTest();
    /// Whether leaves are falling in the obstacle race.
    static bool IsTheWeatherSunny();
};

/// The touch events already handled, for the web host, which may report one event twice. Elsewhere every event is
/// new and nothing is kept.
class SeenTouches {
public:
    /// True the first time this very event (every field alike) comes, which it then remembers.
    bool First(const Touch& touch);
    /// Forgets the events of that finger, as when it lifts.
    void Forget(int fingerId);
    /// Forgets the events of every finger that has lifted or gone.
    void ForgetLifted();
    void Clear() { seen.clear(); }

private:
    std::vector<Touch> seen;
};

/// Marks an object that will not move again.
class StaticScenery : public Component {};

} // namespace dawdle
