/*
 * Runs the attendance card: opening it finds the first day not yet taken, draws all the days
 * around it and saves that day as taken. The coins and boosters themselves are credited later,
 * when the claim button or escape starts CoDailyReward. The index of today links the two steps,
 * and -1 means the card is full. DailyItem only draws one day's state and knows nothing of the
 * wallet.
 */
#include "bubble/data/bubble_score.h"
#include "bubble/popups/attendance.h"
#include "bubble/popups/daily_clock.h"
#include "bubble/popups/popup_frame.h"
#include "engine/core/registry.h"
#include "platform/runtime/debugger.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle {
namespace {

using namespace Quillora;

struct DayReward {
    int coins;
    bool bomb = false, rocket = false;
};
// Indexed by day from zero; the flags after the coins are bomb, then rocket. The seventh day pays
// 100 coins and one of each.
constexpr DayReward kRewards[Attendance::kDays]{{20}, {30, true}, {40, false, true}, {60},
                                                {70}, {80},       {100, true, true}};

/// One day of the attendance card.
class DailyItem : public Component {
public:
    // Shares the number line with the distance in days. It cannot clash, since an untaken day is
    // at or after today and its distance is 0 or more.
    static constexpr int kTaken = -1;

    Ref<Object> item, rewardList; ///< the reward's picture and its amounts
    Ref<Object> day, today;       ///< the two headings
    Ref<Object> checkIcon, curtain, rewardBox;

    // Today (0) and tomorrow (1) show their reward openly, while days from 2 on are hidden in a
    // box. A taken day keeps its picture, under the tick and the curtain.
    void SetUI(int daysAhead) {
        const bool wrapped = daysAhead > 1;
        item->SetActive(!wrapped);
        rewardList->SetActive(!wrapped);
        rewardBox->SetActive(wrapped);
        day->SetActive(daysAhead != 0);
        today->SetActive(daysAhead == 0);
        checkIcon->SetActive(daysAhead == kTaken);
        curtain->SetActive(daysAhead == kTaken);
    }

    void GetReward() {
        curtain->SetActive(true);
        checkIcon->SetActive(true);
    }
};

/// The seven-day attendance card. Opening it takes the next day.
class DailyPopupHandler : public PopupFrame {
public:
    std::vector<Ref<DailyItem>> daily;
    Ref<Object> claimButton, coinsRoot, topCoinIcon;
    std::vector<Ref<Object>> coins;
    Ref<Text> coinText;

    void OnEnterPopup(const std::any&) override {
        Enter(Banner::Other);
        dailyRewardInfo = Attendance::Load();
        DailyClock::Store(DailyClock::kAttendanceTimeKey, Calendar::LocalNow());
        coinText->SetText(BubbleScore::Format(Wallet::GetItemCount("coin")));
        today = -1;
        for (int i = 0; i < Attendance::kDays; ++i) {
            // Today must be settled before the distance is worked out. With the first two days
            // taken, i = 2 becomes today at distance 0, day 3 gets 1 and day 4 gets 2, so it is
            // boxed.
            if (today < 0 && !dailyRewardInfo[i]) today = i;
            daily.at(i)->SetUI(dailyRewardInfo[i] ? DailyItem::kTaken : i - today);
            daily.at(i)->object->SetLocalScale(i == today ? Vec3(1.1f, 1.1f, 1) : kOne);
        }
        // Marked only after the cards are drawn, so today's card still looks open until the claim
        // ticks it.
        if (today >= 0) dailyRewardInfo[today] = true;
        SetDailyReward();
        claimButton->SetActive(true);
        for (const Ref<Object>& coin : coins) coin->SetActive(false);
    }

    void OnClickClaim() {
        OnEscape();
        Log::Info("点击领取，关闭Banner广告");
    }

    void OnEscape() override {
        // The visible claim button doubles as the guard: it is hidden below, so a second tap or
        // escape cannot start another payout. Escape therefore claims instead of dismissing the
        // card.
        if (!claimButton->ActiveSelf()) return;
        Click();
        claimButton->SetActive(false);
        StartRoutine(CoDailyReward());
    }

    void OnClickClose() { ClickAndClose(); }

private:
    void SetDailyReward() const { Attendance::Save(dailyRewardInfo); }

    static void RewardItem(int day) {
        // A day outside the table pays nothing.
        if (Debugger::Assert(day >= 0, "DailyPopupHandler day >= 0") && day < Attendance::kDays) {
            Wallet::Gain("coin", kRewards[day].coins, "attend");
            if (kRewards[day].bomb) Wallet::Gain("bomb", 1, "attend");
            if (kRewards[day].rocket) Wallet::Gain("rocket", 1, "attend");
        }
        Wallet::Save();
    }

    Routine CoDailyReward() {
        // A full card has nothing to give, but must still close.
        if (today >= 0) {
            daily[today]->GetReward();
            RewardItem(today);
            // The flight begins at the root's position, so the coins rise from today's picture.
            coinsRoot->SetPosition(daily[today]->item->Position() + Vec3(0, 0, -3));
            co_await Seconds(0.2);
            // Started without waiting, so the number climbs while the coins fly.
            StartRoutine(PopupParts::CountCoinsUp(coinText));
            co_await PopupParts::FlyCoins(coins, topCoinIcon);
        }
        Close();
    }

    Attendance::Flags dailyRewardInfo{};
    int today = -1;
};

REGISTER_COMPONENT(DailyItem, item, rewardList, day, today, checkIcon, curtain, rewardBox);
REGISTER_COMPONENT(DailyPopupHandler, daily, claimButton, coinsRoot, topCoinIcon, coins, coinText, OnClickClaim,
                   OnClickClose);

} // namespace
} // namespace dawdle
