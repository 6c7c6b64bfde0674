#include "platform/services/rewards/quest.h"

#include <algorithm>

#include "engine/device/settings.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle::Quillora::Quest {
namespace {

void Store(const Quest& quest, STATE state) {
    Settings::SetInt(quest.Key(), static_cast<int>(state));
    Settings::Save();
}

} // namespace

STATE Quest::State() const {
    return static_cast<STATE>(Settings::GetInt(Key()));
}

void Quest::SetState(STATE state) {
    if (State() >= state) return;
    Store(*this, state);
    OnChangeState(this, state);
}

void Quest::OnEnable() {
    // A goal that was met while nobody watched is not announced.
    if (State() == STATE::TRACKING && IsAchieved()) Store(*this, STATE::ACHIEVED);
    QuestManager::Register(this);
}

void QuestManager::Register(Ref<Quest> quest) {
    const Ref<QuestManager> manager = Instance();
    if (std::ranges::count(manager->watched, quest) > 0) return;
    manager->watched.push_back(quest);
    quest->OnChangeState.Subscribe(
        manager, [manager](Ref<Quest> changed, STATE state) { manager->OnChangeState(changed, state); });
    if (quest->State() == STATE::TRACKING) quest->BeginTracking();
    if (std::ranges::count(manager->quests, quest) == 0) manager->quests.push_back(quest);
}

void QuestManager::Unregister(Ref<Quest> quest) {
    const Ref<QuestManager> manager = Instance();
    if (std::erase(manager->watched, quest) == 0) return;
    quest->OnChangeState.Unsubscribe(manager);
    if (quest->State() == STATE::TRACKING) quest->EndTracking();
}

const std::vector<Ref<Quest>>& QuestManager::Quests() {
    Instance()->ForgetDestroyed();
    return Instance()->quests;
}

Ref<Quest> QuestManager::GetQuestWithID(std::string_view id) {
    const auto& all = Quests();
    const auto found = std::ranges::find(all, id, &Quest::ID);
    return found == all.end() ? nullptr : *found;
}

int QuestManager::CountIn(STATE state) {
    return static_cast<int>(std::ranges::count(Quests(), state, &Quest::State));
}

void QuestManager::ResetQuest() {
    if (questObj) DestroyNow(questObj);
    ForgetDestroyed();
    questObj = Object::Create("Quest", object);
}

void QuestManager::ForgetDestroyed() {
    const auto gone = [](const Ref<Quest>& quest) { return !quest; };
    std::erase_if(quests, gone);
    std::erase_if(watched, gone);
    std::erase_if(displayQueue, gone);
}

void QuestManager::OnChangeState(Ref<Quest> quest, STATE state) {
    if (state == STATE::REWARDED) Wallet::Gain(quest->RewardItemName(), quest->RewardCount());
    if (state != STATE::ACHIEVED) return;
    quest->EndTracking();
    displayQueue.push_back(quest);
    if (!isDisplayingBanner) StartRoutine(Announce());
}

Routine QuestManager::Announce() {
    isDisplayingBanner = true;
    while (!displayQueue.empty()) {
        const Ref<Quest> quest = displayQueue.front();
        displayQueue.pop_front();
        // A routine of its own, so that one that fails does not hold up the rest.
        if (quest && OnAchievedQuest) co_await StartRoutine(OnAchievedQuest(quest));
    }
    isDisplayingBanner = false;
}

REGISTER_COMPONENT(QuestManager, questObj, ResetQuest);

} // namespace dawdle::Quillora::Quest
