#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/runtime/singleton_behaviour.h"

namespace dawdle::Quillora::Quest {

enum class STATE { TRACKING, ACHIEVED, REWARDED };

/// The base of a game's quests. A quest watches for its own goal and moves its own state, which only goes forward.
class Quest : public Component {
public:
    static constexpr std::string_view SAVE_KEY_PREFIX = "QZ_QUEST_";

    Event<Ref<Quest>, STATE> OnChangeState;

    virtual int GroupIndex() const = 0;
    virtual int Index() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string RewardItemName() const = 0;
    virtual int RewardCount() const = 0;
    virtual std::string ID() const = 0;
    virtual bool IsAchieved() const { return false; }
    virtual void BeginTracking() = 0;
    virtual void EndTracking() = 0;

    std::string Key() const { return std::string(SAVE_KEY_PREFIX) + ID(); }
    STATE State() const;
    /// `REWARDED` credits the reward; the caller saves the wallet.
    void SetState(STATE state);

    void OnEnable() override;
};

/// Keeps the quests, announces each as it is achieved, and pays its reward.
class QuestManager : public SingletonBehaviour<QuestManager> {
public:
    /// Shows the announcement; the next one waits for its end.
    static inline std::function<Routine(Ref<Quest>)> OnAchievedQuest;

    Ref<Object> questObj; ///< holds the quest components

    static void Register(Ref<Quest> quest);
    /// Stops tracking it; it stays in the list and the counts.
    static void Unregister(Ref<Quest> quest);
    static Ref<Quest> GetQuestWithID(std::string_view id);
    static const std::vector<Ref<Quest>>& Quests();
    static int AchievedCount() { return CountIn(STATE::ACHIEVED); }
    static int RewardedCount() { return CountIn(STATE::REWARDED); }

    /// Replaces `questObj`, and the quests on it, with an empty one.
    void ResetQuest();
    void OnChangeState(Ref<Quest> quest, STATE state);

private:
    static int CountIn(STATE state);
    void ForgetDestroyed();
    Routine Announce();

    std::vector<Ref<Quest>> quests;
    std::vector<Ref<Quest>> watched; ///< those of `quests` that are not unregistered
    std::deque<Ref<Quest>> displayQueue;
    bool isDisplayingBanner = false;
};

} // namespace dawdle::Quillora::Quest
