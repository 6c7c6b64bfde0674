#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_kit.h"
#include "engine/physics2d/collider2d.h"
#include "shell/box.h"

namespace dawdle {

/// The colour in which a balloon bursts, by the name of its picture, "1" to "7"; any other bursts white.
Color BurstColour(std::string_view pictureName);

/// What lies under the aim: the balloon whose collider it overlaps, two levels below the balloon's picture.
class daQiQiu_miaoZhun : public Component, public ContactListener2D {
public:
    Ref<Object> curQiQiu;
    std::string curQiQiuName;

    void OnTriggerEnter(const Contact2D& contact) override { Note(contact); }
    void OnTriggerStay(const Contact2D& contact) override { Note(contact); }
    void OnTriggerExit(const Contact2D&) override { Forget(); }
    void Forget();

private:
    void Note(const Contact2D& contact);
};

/// Balloon darts: a flick upwards throws a dart at the wandering aim, and the balloon under it bursts in its colour.
/// An empty board fills up again with balloons of any look.
class enterGame_feiBiao : public Component {
public:
    std::vector<Ref<Image>> qiQiuImgs;     ///< the balloons on the board
    std::vector<Asset<Picture>> qiQiuSprs; ///< the looks to fill it with
    Ref<Object> miaoZhun;                  ///< the aim, which wanders
    Ref<Image> miaoZhunImg;
    Ref<daQiQiu_miaoZhun> daQiQiu_MiaoZhun_1;
    Ref<Object> feiBiaoImgObj;                         ///< the dart; its first child is the dart stuck in the board
    Ref<Object> feiBiaoImgObjPar;                      ///< where the dart waits
    Ref<Object> miaoZhunFeiBiaoPar;                    ///< where it flies to, on the aim
    Ref<Object> maxFarFeiBiaoPoint;                    ///< as far as a dart ever flies, which takes the longest flight
    Ref<Object> leftSide, rightSide, upSide, downSide; ///< the aim's bounds
    Ref<Object> ani;                                   ///< the burst, whose pictures take the balloon's colour
    Ref<Object> tipAni;                                ///< the hint, until the first touch
    SoundTakes shootClip, baoZhaClip;

    // The aim's wandering: per frame, in the aim's own units, on a heading drawn anew every `timeDir` seconds.
    Vec2 dir{0};
    float speed = 5, minSpeed = 4, maxSpeed = 7;
    float time = 5, timeDir = 5;
    bool canMove = true;

    Vec2 mouseDownPos{0};
    float timer = 0;             ///< seconds the finger has been down
    bool canCheckUpdate = false; ///< input and the aim's motion are on
    bool canShoot = true;
    float maxDis = 0;

    void OnStart() override;
    void OnFrame() override;
    void Btn_Shoot();
    /// Brings the dart back and frees the aim; fills an empty board.
    void StartGame();

private:
    static constexpr float kLongestFlight = 0.5f, kStuckTilt = 70, kJudgeDelay = 0.05f, kNextThrowDelay = 1;
    static constexpr float kWebInputDelay = 0.3f;

    void MoveAim();
    void Judge();
    bool BoardEmpty() const;

    float worldPos_Min_X = 0, worldPos_Max_X = 0, worldPos_Min_Y = 0, worldPos_Max_Y = 0;
    TweenList allTweens;
};

/// The burst's pictures swell and fade each time it shows.
class BalloonBurst : public Component {
public:
    void OnEnable() override;

private:
    static constexpr float kFromScale = 0.3f, kSeconds = 0.3f;
};

} // namespace dawdle
