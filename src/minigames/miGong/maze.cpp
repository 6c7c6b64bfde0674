#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "shell/box.h"

namespace dawdle {

class miGong_IPointButton;

/// A ball steered through two mazes in turn by four direction buttons that move it while they are held.
class enterGame_miGong : public Component {
public:
    Ref<Object> map1, map2; ///< each has a child "startPoint"
    int curMap = 1;         ///< 1 or 2
    Ref<Object> curMapObj;
    Ref<Object> player;
    Ref<Body2D> playerRigibody;
    float moveSpeed = 300; ///< world units a second along each held axis
    bool isMoving = false; ///< at least one direction button is held
    bool isUping = false, isDowning = false, isLefting = false, isRighting = false;
    std::vector<Ref<Object>> downButtons; ///< the buttons held now
    Vec3 dir{0};                          ///< the velocity being applied
    bool canMove = false;                 ///< false from reaching the exit until the next maze
    Ref<Object> upBtn, downBtn, leftBtn, rightBtn;
    Ref<Text> reStartText;
    SoundTakes btnClip; ///< a button going down, in a few takes
    Asset<SoundClip> winClip;

    void OnCreate() override {
        reStartText->SetText(Box::IsChinese() ? "重来" : "Restart");
        curMap = 1;
        StartGame();
    }

    void OnFrame() override {
        dir = {};
        if (isMoving && canMove) {
            // When both of a pair are held, down and right win.
            dir.y = isDowning ? -moveSpeed : isUping ? moveSpeed : 0;
            dir.x = isRighting ? moveSpeed : isLefting ? -moveSpeed : 0;
        }
        playerRigibody->velocity = Vec2(dir);
    }

    /// Shows the current maze and puts the ball on its start.
    void StartGame() {
        curMapObj = curMap == 1 ? map1 : map2;
        map1->SetActive(curMap == 1);
        map2->SetActive(curMap == 2);
        player->SetPosition(curMapObj->Find("startPoint")->Position());
        playerRigibody->velocity = {};
        canMove = true;
        isMoving = isUping = isDowning = isLefting = isRighting = false;
        downButtons.clear();
        dir = {};
    }

    /// The ball has reached the exit: the other maze follows after a pause.
    void Win() {
        canMove = false;
        MyAudios::Instance()->PlaySound(winClip);
        MyTool::DelayToDo(
            [this] {
                curMap = curMap == 1 ? 2 : 1;
                StartGame();
            },
            kNextMazeSeconds, allTweens);
    }

    /// Puts the ball back at the start of the maze it is in.
    void Btn_ReStart() {
        MyAudios::Instance()->PlaySound(btnClip.Next());
        StartGame();
    }

    void Btn_Start() { MyAudios::Instance()->PlaySound(btnClip.Next()); }
    void Btn_Control_Dir(const std::string&) { MyAudios::Instance()->PlaySound(btnClip.Next()); }

    /// A direction button went down or up; its object's name tells the direction.
    void Hold(Ref<Object> button, bool held) {
        const std::string& name = button->name;
        bool& flag = name == "btn_up"     ? isUping
                     : name == "btn_down" ? isDowning
                     : name == "btn_left" ? isLefting
                                          : isRighting;
        flag = held;
        if (held) {
            isMoving = true;
            MyAudios::Instance()->PlaySound(btnClip.Next());
            downButtons.push_back(button);
            return;
        }
        std::erase(downButtons, button);
        if (downButtons.empty()) isMoving = false;
    }

private:
    static constexpr float kNextMazeSeconds = 1.5f;
    TweenList allTweens;
};

/// One of the four direction buttons, named "btn_up", "btn_down", "btn_left" or "btn_right".
class miGong_IPointButton : public Component, public PressHandler {
public:
    Ref<enterGame_miGong> enterGame_miGong_1;

    void OnPointerDown(const PointerEvent&) override { enterGame_miGong_1->Hold(object, true); }
    void OnPointerUp(const PointerEvent&) override { enterGame_miGong_1->Hold(object, false); }
};

/// The ball, which wins the maze when it meets the exit.
class miMong_player : public Component, public ContactListener2D {
public:
    Ref<enterGame_miGong> enterGame_MiGong_1;

    void OnTriggerEnter(const Contact2D& contact) override {
        if (contact.other->name == "collider_end") enterGame_MiGong_1->Win();
    }
};

REGISTER_COMPONENT(enterGame_miGong, map1, map2, curMap, curMapObj, player, playerRigibody, moveSpeed, isMoving,
                   isUping, isDowning, isLefting, isRighting, canMove, upBtn, downBtn, leftBtn, rightBtn, reStartText,
                   btnClip, winClip, StartGame, Win, Btn_ReStart, Btn_Start, Btn_Control_Dir);
REGISTER_COMPONENT(miGong_IPointButton, enterGame_miGong_1);
REGISTER_COMPONENT(miMong_player, enterGame_MiGong_1);

} // namespace dawdle
