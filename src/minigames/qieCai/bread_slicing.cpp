#include <charconv>

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

namespace {

/// The first number in a name after `from`: "mianBao_3" gives 3 from its "_", and "p4" gives 4.
std::optional<int> NumberIn(std::string_view name, std::string_view::size_type from) {
    if (from == std::string_view::npos || from >= name.size()) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + from, name.data() + name.size(), number);
    if (error != std::errc{}) return std::nullopt;
    return number;
}

} // namespace

/// A bread knife over a loaf: each tap chops, taps while it moves make it and the whole game faster, and every chop
/// takes one slice off onto the plate until the loaf lies in five slices and a new one comes.
class qieMianBao_dao : public Component, public PressHandler {
public:
    using Slots = std::array<Ref<Object>, 6>; ///< by number, 1 to 5; slot 0 is unused

    Ref<Object> dao;                        ///< the knife
    Ref<Object> daoStartPoint, daoQiePoint; ///< its resting and cutting heights
    float qieSpeed = 10;                    ///< world units a frame; the template's value is the starting speed
    float addQieSpeed = 5;                  ///< added by a tap while the knife moves
    float slowQieSpeed = 0.4f;              ///< lost every frame
    float maxQieSpeed = 50;
    Ref<Object> curMianBaoPar, templateMianBao;
    Ref<Object> daoPar; ///< where the knife waits between loaves
    float moveToNextTime = 0.5f, moveToEndTime = 0.5f;
    Asset<SoundClip> qieMianBaoClip;

    float startY = 0, qieY = 0, startQieSpeed = 0;
    Vec3 daoWorldPos{0};
    bool isDowning = false, isUping = false;
    bool canPlayClip = true, canQieMaioBao = true;
    Ref<Object> curMianBao;
    int miaoBaoIndex = 1; ///< the next cut, 1 to 4
    Slots curMianBaoParts, mianBaoPartEndPoints, dao_1_points, dao_2_points, dao_3_points;

    void OnStart() override {
        startY = daoStartPoint->Position().y;
        qieY = daoQiePoint->Position().y;
        daoWorldPos = dao->Position();
        isDowning = isUping = false;
        startQieSpeed = qieSpeed;
        canPlayClip = true;
        StartGame();
    }

    void OnDestroy() override {
        allTweens.KillAll();
        Time::SetScale(1);
    }

    void OnPointerDown(const PointerEvent&) override {
        constexpr int kChopVibration = 20;
        constexpr float kCutDelay = 0.2f;
        if (isDowning || isUping)
            qieSpeed = std::min(qieSpeed + addQieSpeed, maxQieSpeed);
        else
            isDowning = true;
        if (!canQieMaioBao) return;
        Box::Vibrate(kChopVibration);
        canQieMaioBao = false;
        Delay(allTweens, kCutDelay * maxQieSpeed / qieSpeed, [this] { QieMiaoBao(); });
    }

    void OnFrame() override {
        constexpr float kFastestTimeScale = 5;
        qieSpeed -= slowQieSpeed;
        if (qieSpeed <= startQieSpeed) {
            qieSpeed = startQieSpeed;
            Time::SetScale(1);
        } else {
            Time::SetScale(qieSpeed / maxQieSpeed * kFastestTimeScale);
        }
        float height = dao->Position().y;
        if (isDowning) {
            height -= qieSpeed;
            if (height <= qieY) {
                height = qieY;
                isDowning = false;
                isUping = true;
                Chopped();
            }
        } else if (isUping) {
            height += qieSpeed;
            if (height >= startY) {
                height = startY;
                isUping = false;
            }
        }
        dao->SetPosition({daoWorldPos.x, height, daoWorldPos.z});
    }

    /// A new loaf.
    void StartGame() {
        constexpr int kKnifeBetweenSlices = 4;
        if (curMianBao) Destroy(curMianBao);
        canQieMaioBao = true;
        curMianBao = Instantiate(templateMianBao, templateMianBao->Position(), {}, curMianBaoPar);
        curMianBao->SetLocalScale(Vec3(1));
        curMianBao->SetActive(true);
        miaoBaoIndex = 1;
        curMianBaoParts = mianBaoPartEndPoints = dao_1_points = dao_2_points = dao_3_points = {};
        for (const Ref<Object>& child : curMianBao->Children()) {
            if (child->name != "pos") {
                Store(curMianBaoParts, NumberIn(child->name, child->name.find('_') + 1), child);
                continue;
            }
            for (const Ref<Object>& group : child->Children()) {
                Slots* slots = group->name == "targetPut" ? &mianBaoPartEndPoints
                               : group->name == "dao_1"   ? &dao_1_points
                               : group->name == "dao_2"   ? &dao_2_points
                               : group->name == "dao_3"   ? &dao_3_points
                                                          : nullptr;
                if (!slots) continue;
                for (const Ref<Object>& marker : group->Children())
                    Store(*slots, NumberIn(marker->name, marker->name.find_first_of("0123456789")), marker);
            }
        }
        dao->SetParent(curMianBao, Keep::World);
        dao->SetSiblingIndex(kKnifeBetweenSlices);
    }

    /// Takes the next slice off onto the plate, and moves the rest of the loaf under the knife.
    void QieMiaoBao() {
        const int cut = miaoBaoIndex;
        if (cut < 1 || cut > 4) return;
        const auto move = [this](int slice, const Slots& to, float seconds) {
            Tween tween = allTweens.Add(Tween::Move(curMianBaoParts[slice], to[slice]->Position(), seconds));
            if (slice == 5) tween.OnComplete(allTweens, [this, cut = miaoBaoIndex] { AfterCut(cut); });
        };
        if (cut == 4) {
            move(4, mianBaoPartEndPoints, moveToEndTime);
            move(5, mianBaoPartEndPoints, moveToEndTime);
            return;
        }
        const Slots& rest = cut == 1 ? dao_1_points : cut == 2 ? dao_2_points : dao_3_points;
        move(cut, mianBaoPartEndPoints, moveToEndTime);
        for (int slice = cut + 1; slice <= 5; ++slice) move(slice, rest, moveToNextTime);
    }

private:
    static void Store(Slots& slots, std::optional<int> number, Ref<Object> object) {
        if (number && *number >= 1 && *number <= 5) slots[*number] = object;
    }

    /// The chop sound, at most once a second however fast the knife goes.
    void Chopped() {
        if (!canPlayClip) return;
        canPlayClip = false;
        MyAudios::Instance()->PlaySound(qieMianBaoClip);
        Delay(allTweens, 1, [this] { canPlayClip = true; });
    }

    /// The knife moves between the slices on the plate and those still to be cut.
    void AfterCut(int cut) {
        constexpr float kNextLoafSeconds = 1;
        if (cut == 4) {
            dao->SetParent(daoPar, Keep::World);
            Delay(allTweens, kNextLoafSeconds, [this] { StartGame(); });
            return;
        }
        dao->SetSiblingIndex(4 - cut);
        miaoBaoIndex = cut + 1;
        canQieMaioBao = true;
    }

    TweenList allTweens;
};

REGISTER_COMPONENT(qieMianBao_dao, dao, daoStartPoint, daoQiePoint, qieSpeed, addQieSpeed, slowQieSpeed, maxQieSpeed,
                   curMianBaoPar, templateMianBao, daoPar, moveToNextTime, moveToEndTime, qieMianBaoClip, startY, qieY,
                   startQieSpeed, isDowning, isUping, canPlayClip, canQieMaioBao, curMianBao, miaoBaoIndex, StartGame,
                   QieMiaoBao);

} // namespace dawdle
