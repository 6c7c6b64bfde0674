/*
 * Deals the cards face up, turns them over after a countdown and then judges them two at a time.
 * XiPai starts CountDown, whose end calls BeginTry; from there ClickCrad leads to TakePair or
 * TurnBack, and both come back to BeginTry until the last pair brings a new deal. canClick guards
 * the whole cycle: it is false during the countdown, while a tapped card turns and while a pair is
 * being settled.
 */
#include "engine/core/language.h"
#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

/// Sixteen cards to memorise and then turn up in pairs. The two cards of a pair have the same name.
class enterGame_fanPai : public Component {
public:
    Ref<Object> cards; ///< each child has a back, "bg", and a face, "val"
    Ref<Text> tip, daoJiShiText;
    Ref<Object> daoJiShiObj; ///< the countdown
    Ref<SoundSource> failAudio;
    SoundTakes flipClips; ///< a card snapping over, in a few variants
    int clickIndex = -1;  ///< cards turned in this try; -1 while memorising
    int fnishCount = 0;   ///< pairs found
    bool canClick = false;

    void OnCreate() override {
        for (const auto& card : cards->Children()) {
            const Ref<UiRect> rect = card->Get<UiRect>();
            // The places are read once, before the first deal moves anything. Deals shuffle this
            // list and leave the order of the children alone.
            allPos.push_back({rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition()});
        }
        XiPai();
    }

    void ClickCrad(Ref<Object> clickObj) {
        // A face with any width is open or turning, so tapping the first card again cannot pair it
        // with itself.
        if (!canClick || clickObj->Find("val")->LocalScale().x != 0) return;
        canClick = false;
        MyAudios::Instance()->PlaySound(flipClips.Next());
        PlayCardAni(true, clickObj, [this, clickObj] {
            // BeginTry left the index at 0, so the first card makes it 1 and the second makes it
            // 2, which goes on to the comparison. After the second, canClick stays false until the
            // pair is settled.
            if (++clickIndex == 1) {
                click_1_obj = clickObj;
                canClick = true;
            } else if (click_1_obj->name == clickObj->name) {
                TakePair(clickObj);
            } else {
                TurnBack(clickObj);
            }
        });
    }

private:
    static constexpr int kMemoriseSeconds = 8, kPairs = 8;
    static constexpr float kTurnSeconds = 0.25f, kPairSeconds = 0.5f, kMissSeconds = 0.2f, kQuietSeconds = 1.5f;
    static constexpr float kRedealSeconds = 1, kTickVolume = 0.4f, kCloseVolume = 0.6f;
    static constexpr float kLift = 1.07f, kCheer = 1.15f;

    /// Deals.
    void XiPai() {
        clickIndex = -1;
        fnishCount = 0;
        canClick = false;
        tip->object->SetActive(true);
        tip->SetText(InLanguage("Remember position of the card in 8s", "8秒内记住牌的位置"));
        Shuffle(allPos);
        for (int i = 0; i < cards->ChildCount(); ++i) {
            const auto card = cards->Child(i);
            const Ref<UiRect> rect = card->Get<UiRect>();
            rect->SetAnchors(allPos[i].low, allPos[i].high);
            rect->SetAnchoredPosition(allPos[i].offset);
            // Found pairs were hidden, so they have to be shown again.
            card->SetActive(true);
            card->SetLocalScale(kOne);
            card->Find("bg")->SetLocalScale({0, 1, 1});
            card->Find("val")->SetLocalScale(kOne);
        }
        StartRoutine(CountDown());
    }

    Routine CountDown() {
        daoJiShiObj->SetActive(true);
        for (int left = kMemoriseSeconds; left > 0; --left) {
            daoJiShiText->SetText(std::to_string(left) + "s");
            if (left < kMemoriseSeconds) MyAudios::Instance()->PlayCommonDaoJiShi(kTickVolume);
            co_await Seconds(1);
        }
        daoJiShiObj->SetActive(false);
        MyAudios::Instance()->PlaySound(flipClips.Next());
        for (const auto& card : cards->Children()) {
            // Every card's callback opens the try, but the turns last equally long and BeginTry
            // sets fixed values, so the repeats change nothing.
            PlayCardAni(false, card, [this] {
                BeginTry();
                tip->object->SetActive(false);
            });
        }
    }

    void PlayCardAni(bool isOpen, Ref<Object> cardObj, std::function<void()> onFinish = [] {}) {
        // The card rises a little as it turns.
        allTweens.Add(Swell(cardObj, kLift, kTurnSeconds * 2, Ease::InOutQuad));
        allTweens.Add(Tween::Scale(cardObj->Find("val"), Vec3(isOpen ? 1 : 0, 1, 1), kTurnSeconds));
        // The callback hangs on the back, which finishes after 0.25 s, while the lift runs for 0.5
        // s. The second card can thus be tapped while the first is still settling.
        Tween::Scale(cardObj->Find("bg"), Vec3(isOpen ? 0 : 1, 1, 1), kTurnSeconds)
            .OnComplete(allTweens, std::move(onFinish));
    }

    /// Grows a card to `peak` and brings it back to its own size, however it was scaled before.
    static Tween Swell(Ref<Object> card, float peak, float seconds, Ease settle) {
        return Tween::Sequence(card)
            .Append(Tween::Scale(card, peak, seconds * 0.4f))
            .Append(Tween::Scale(card, 1, seconds * 0.6f).Easing(settle));
    }

    void BeginTry() {
        canClick = true;
        clickIndex = 0;
    }

    void TakePair(Ref<Object> second) {
        MyAudios::Instance()->PlayPaiShouSussSoundShort();
        for (const auto& card : {click_1_obj, second}) allTweens.Add(Swell(card, kCheer, kPairSeconds, Ease::OutBack));
        const auto remove = [this, second] {
            // click_1_obj can be read this late because canClick is false until BeginTry, so no
            // tap replaces it meanwhile.
            click_1_obj->SetActive(false);
            second->SetActive(false);
            if (++fnishCount < kPairs) return BeginTry();
            MyTool::DelayToDo([this] { XiPai(); }, kRedealSeconds, allTweens);
        };
        MyTool::DelayToDo(remove, kPairSeconds, allTweens);
    }

    void TurnBack(Ref<Object> second) {
        // Mutes the sound of a miss within 1.5 s of the last one heard. The quickest next miss
        // takes 0.2 s of waiting, 0.25 s of closing and two turns of 0.25 s, 0.95 s in all, and
        // stays silent.
        if (std::exchange(canPlayFail, false)) {
            failAudio->Stop();
            failAudio->Play();
            MyTool::DelayToDo([this] { canPlayFail = true; }, kQuietSeconds, allTweens);
        }
        const auto close = [this, second] {
            MyAudios::Instance()->PlaySound(flipClips.Next(), false, kCloseVolume);
            PlayCardAni(false, click_1_obj);
            // The callback goes with the second card alone, so the next try opens once.
            PlayCardAni(false, second, [this] { BeginTry(); });
        };
        MyTool::DelayToDo(close, kMissSeconds, allTweens);
    }

    /// A card's place: its row follows the screen's height, so the anchors go with it.
    struct Place {
        Vec2 low, high, offset;
    };
    std::vector<Place> allPos;
    Ref<Object> click_1_obj; ///< the first card of this try
    bool canPlayFail = true;
    TweenList allTweens;
};

REGISTER_COMPONENT(enterGame_fanPai, cards, tip, daoJiShiText, daoJiShiObj, failAudio, flipClips, clickIndex,
                   fnishCount, canClick, ClickCrad);

} // namespace dawdle
