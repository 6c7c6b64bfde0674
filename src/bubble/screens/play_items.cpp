// The play screen's four item buttons and its swap.
#include "bubble/data/data_container.h"
#include "bubble/screens/director.h"
#include "bubble/screens/play_scene.h"
#include "platform/runtime/sound_helper.h"
#include "platform/services/wallet/wallet.h"
#include "ui/scene/scene.h"

namespace dawdle {

/// An item as the wallet, the store and the shooter know it.
struct PlaySceneHandler::ItemKind {
    std::string_view id;
    BubbleItems storeItem;
    BubbleType type;
    // Loads the item into the shooter. Called with true for an owned, bought or free item, and
    // with false for a charged one.
    void (PuzzleCtrl::*load)(bool isActiveCancle);

    int Owned() const { return Quillora::Wallet::GetItemCount(id); }
    void PlaySound() const { QZSoundHelper::Play(fmt::format("item_{}", id)); }

    static const ItemKind kBomb, kRocket, kLightning, kRainbow;
};

// Defined outside the struct because a type cannot hold complete constants of itself while it is
// still being declared.
const PlaySceneHandler::ItemKind PlaySceneHandler::ItemKind::kBomb{"bomb", BubbleItems::Bomb, BubbleType::Bomb,
                                                                   &PuzzleCtrl::BallBomb},
    PlaySceneHandler::ItemKind::kRocket{"rocket", BubbleItems::Rocket, BubbleType::Rocket, &PuzzleCtrl::BallRocket},
    PlaySceneHandler::ItemKind::kLightning{"lightning", BubbleItems::Lightning, BubbleType::Lightning,
                                           &PuzzleCtrl::BallLightning},
    PlaySceneHandler::ItemKind::kRainbow{"rainbow", BubbleItems::Rainbow, BubbleType::Rainbow,
                                         &PuzzleCtrl::BallRainbow};

void PlaySceneHandler::CheckUnlockItem() {
    const int number = LevelNumber();
    // The edit mode opens all four, even the lightning on a spinner level, which otherwise never
    // has it.
    puzzleCtrl->isUnlockBomb = isEdit || number >= Director::unlockBombItem;
    puzzleCtrl->isUnlockRocket = isEdit || number >= Director::unlockRocketItem;
    puzzleCtrl->isUnlockRainbow = isEdit || number >= Director::unlockRainbowItem;
    puzzleCtrl->isUnlockLightning = isEdit || (!currentlevel->isSpinner && number >= Director::unlockLightningItem);
}

void PlaySceneHandler::SetItemActive() const {
    const PuzzleCtrl& pc = *puzzleCtrl;
    ShowBooster(*bomb, ItemKind::kBomb, pc.isUnlockBomb, pc.hasBombBubble);
    ShowBooster(*rocket, ItemKind::kRocket, pc.isUnlockRocket, pc.hasRocketBubble);
    // Without the lightning, the rainbow takes the middle.
    lightning->object->SetActive(!currentlevel->isSpinner);
    rainbow->object->SetLocalPosition({currentlevel->isSpinner ? 0.685f : -0.37f, 0.04f, 0});
    // On its unlocking level the item shows as unlimited, which matches the click handler, where
    // it is free on that same level.
    lightning->SetItemActive(pc.isUnlockLightning, LevelNumber() == Director::unlockLightningItem,
                             ItemKind::kLightning.Owned());
    rainbow->SetItemActive(pc.isUnlockRainbow, LevelNumber() == Director::unlockRainbowItem,
                           ItemKind::kRainbow.Owned());
}

// Draws the plain look first and lays the charged one over it. An item that is already in the
// shooter keeps the plain look, as its charge is being spent.
void PlaySceneHandler::ShowBooster(const Item& look, const ItemKind& kind, bool isUnlock, bool isCharged) const {
    look.SetItemActive(isUnlock, false, kind.Owned());
    if (isUnlock && isCharged && puzzleCtrl->CurrentItemType() != kind.type) look.SetBooster();
}

// Draws the bomb as uncharged whatever hasBombBubble says, with the owned count in place of the
// booster look.
void PlaySceneHandler::SetBombActive() const {
    ShowBooster(*bomb, ItemKind::kBomb, puzzleCtrl->isUnlockBomb, false);
}

// The item buttons act only in this state, so that nothing is swapped into a shooter that is busy
// or a game that is not in play.
bool PlaySceneHandler::IsShooterReady() const {
    return puzzleCtrl->State() == GAMESTATE::PLAY && puzzleCtrl->shooterState == ShooterState::Stay;
}

// Loads at once when the item is free or in stock, otherwise after a purchase in the store. The
// kind is captured by reference and used when the popup closes, so it must be one of the static
// constants, not a temporary.
void PlaySceneHandler::TakeOrBuy(const ItemKind& kind, bool isFree) {
    kind.PlaySound();
    const auto load = [this, &kind] { (*puzzleCtrl.*kind.load)(true); };
    if (isFree || kind.Owned() > 0) return load();
    Scene::QueuePopup("ItemStorePopup", kind.storeItem, [this, load](const std::any& bought) {
        // The run may have ended while the store was open; the purchase then stays in the wallet
        // and nothing is loaded. The popup must answer with a bool, as any other type makes the
        // cast throw.
        if (std::any_cast<bool>(bought) && !isRunOver) load();
    });
}

// isFirstUse refers to the flag inside the user's record, so exchanging it changes the record
// itself before the save. Only the first use writes; the tutorial step is requested on each use.
void PlaySceneHandler::TakeCharged(const ItemKind& kind, bool& isFirstUse, int tutorialStep) {
    kind.PlaySound();
    (*puzzleCtrl.*kind.load)(false);
    if (std::exchange(isFirstUse, false)) Root::Data()->userdata.SaveContext();
    ShowTutorial(tutorialStep);
}

void PlaySceneHandler::OnClickBomb() {
    if (!puzzleCtrl->isUnlockBomb || !IsShooterReady()) return;
    // A charged bomb goes before the stock: the wallet and the store come into play only without a
    // charge.
    if (!puzzleCtrl->hasBombBubble) return TakeOrBuy(ItemKind::kBomb, false);
    TakeCharged(ItemKind::kBomb, Root::Data()->userdata.record().isFirstBombBooster, TutorialStep::kBombBooster);
}

void PlaySceneHandler::OnClickRocket() {
    if (!puzzleCtrl->isUnlockRocket || !IsShooterReady()) return;
    if (!puzzleCtrl->hasRocketBubble) return TakeOrBuy(ItemKind::kRocket, false);
    TakeCharged(ItemKind::kRocket, Root::Data()->userdata.record().isFirstRocketBooster, TutorialStep::kRocketBooster);
}

void PlaySceneHandler::OnClickLightning() {
    if (!puzzleCtrl->isUnlockLightning || !IsShooterReady()) return;
    // With the lightning already loaded, a second tap does nothing, so it neither loads another
    // nor opens the store.
    if (puzzleCtrl->CurrentItemType() == BubbleType::Lightning) return;
    TakeOrBuy(ItemKind::kLightning, LevelNumber() == Director::unlockLightningItem);
}

void PlaySceneHandler::OnClickRainbow() {
    if (!puzzleCtrl->isUnlockRainbow || !IsShooterReady()) return;
    if (puzzleCtrl->CurrentItemType() == BubbleType::Rainbow) return;
    TakeOrBuy(ItemKind::kRainbow, LevelNumber() == Director::unlockRainbowItem);
}

void PlaySceneHandler::OnClickItemCancel() {
    QZSoundHelper::Play("common_button");
    puzzleCtrl->ItemCancel();
}

void PlaySceneHandler::OnClickBallChange() {
    // Counted before the swap is asked for, so the tally is of presses and does not depend on what
    // BallChange does.
    ++ballChangeCount;
    puzzleCtrl->BallChange();
}

} // namespace dawdle
