/*
 * Drives the wallet both through its static functions, which act on the current wallet, and
 * through separate instances built on the same catalogue. Each test starts from Platform::Init.
 * The store is the setting "wallet_inventory", so the tests plant text there, call Load and read
 * the counts back. Log lines, copies in the data folder and the two callbacks show what a load or
 * a change reports besides the counts.
 */
#include "platform/services/wallet/wallet.h"

#include <cmath>

#include "engine/core/loop.h"
#include "engine/device/data_folder.h"
#include "engine/device/settings.h"
#include "platform/runtime/platform.h"
#include "platform/services/wallet/pursewick_context.h"
#include "support/log_lines.h"
#include "support/support.h"

namespace dawdle::test {
using namespace Quillora;

TEST(ServicesWallet, StartsFromTheCatalogueAndSurvivesASecondInit) {
    Platform::Init();
    // The catalogue gives 300 coins, so 250 are left. The stored text further down shows that the
    // second Init neither refills them nor takes the 50 again.
    EXPECT_TRUE(Wallet::Use("coin", 50));
    Platform::Init();
    SetAppPaused(true);
    EXPECT_EQ(Settings::GetString("wallet_inventory"), R"(["coin",250,"bomb",0,"rocket",0,"lightning",0,"rainbow",0])");
    EXPECT_FALSE(Wallet::Use("bomb", 1));
    // A use needs only a count above zero, not the full amount: 999 of 250 coins succeeds and
    // leaves 0, while the bombs, already at 0, fail.
    EXPECT_TRUE(Wallet::Use("coin", 999));
    EXPECT_EQ(Wallet::GetItemCount("coin"), 0);
}

TEST(ServicesWallet, OnlyAPackageMakesACountUnlimited) {
    Platform::Init();
    // 300 + INT_MAX would overflow an int, so the count stops at INT_MAX - 1. INT_MIN has no
    // positive counterpart in an int, and using that amount must leave the count alone.
    Wallet::Gain("coin", INT_MAX);
    Wallet::Use("coin", INT_MIN);
    EXPECT_EQ(Wallet::GetItemCount("coin"), INT_MAX - 1);
    // A negative gain must not lower the count, or a bomb could slip from 0 to the -1 that means
    // unlimited.
    Wallet::Gain("bomb", -5);
    EXPECT_EQ(Wallet::GetItemCount("bomb"), 0);

    ShopItem forever;
    forever.rewards = {{"bomb", -1}};
    EXPECT_TRUE(forever.IsSellable());
    Wallet::Gain(forever);
    // Neither the gain of 10 nor the use of 3 moves an unlimited count from -1.
    Wallet::Gain("bomb", 10);
    EXPECT_TRUE(Wallet::Use("bomb", 3));
    EXPECT_EQ(Wallet::GetItemCount("bomb"), -1);
    // The same package was sellable before the gain; once its unlimited bomb is owned there is
    // nothing left to sell.
    EXPECT_FALSE(forever.IsSellable());
}

TEST(ServicesWallet, KeepsWhatItCanOfADamagedStore) {
    Platform::Init();
    // Each pair is a stored text and the coins expected from it. Ids and counts alternate, so an
    // unknown id is passed over together with its count, and a last id without a count is dropped.
    // A count written as text is read, but one too large for an int, or no number at all, leaves
    // the catalogue's 300.
    const std::pair<std::string, int> cases[] = {
        {R"(["coin",50,"ghost",3,"bomb"])", 50},
        {R"([7,1,"coin","60"])", 60},
        {R"(["coin",1e30])", 300},
        {R"(["coin",{}])", 300},
        {R"({"coin":5})", 300},
        {R"(["coin",5)", 300},
        // Counts that only an unlimited item may have, which no coin is.
        {R"(["coin",-5])", 0},
        {R"(["coin",-1])", 0},
        {R"(["coin",2147483647])", 0},
        {R"(["coin",2147483646])", 2147483646},
        {std::string(100000, '['), 300},
    };
    for (const auto& [stored, coins] : cases) {
        Settings::SetString("wallet_inventory", stored);
        // A fresh instance for each case starts again at the catalogue's counts, so no case
        // inherits coins from the one before.
        WalletInstance wallet(Context::Pursewick);
        wallet.Load();
        EXPECT_EQ(wallet.GetItemCount("coin"), coins) << stored.substr(0, 40);
        // Unknown ids add no entry and damaged ones remove none: the five catalogue items remain.
        EXPECT_EQ(wallet.inventory().size(), 5u);
    }
    // Of a store that is no list the log tells; a new player's missing wallet is no fault.
    const LogLines log;
    // The setting still holds the last case, the long run of brackets, so this load logs the
    // error. The load after the deletion must stay silent, which makes the count 1.
    WalletInstance(Context::Pursewick).Load();
    Settings::Delete("wallet_inventory");
    WalletInstance(Context::Pursewick).Load();
    EXPECT_EQ(log.Holding("Error loading wallet_inventory"), 1);
}

TEST(ServicesWallet, ADamagedCountIsSaidAndAnUnlimitedOneIsKept) {
    Platform::Init();
    ShopItem forever;
    forever.rewards = {{"bomb", -1}};
    // The package must be in the shop before the load, since a stored -1 is accepted only for an
    // item that some package makes unlimited.
    Context::Pursewick->shopItems.push_back(forever);
    const LogLines log;
    Settings::SetString("wallet_inventory", R"(["coin",-5,"bomb",-1,"rocket",-3])");
    WalletInstance wallet(Context::Pursewick);
    wallet.Load();
    EXPECT_EQ(wallet.GetItemCount("coin"), 0);
    EXPECT_EQ(wallet.GetItemCount("bomb"), -1) << "an unlimited bomb, as its package stores it";
    EXPECT_EQ(wallet.GetItemCount("rocket"), 0);
    EXPECT_EQ(log.Holding("Wallet.Load count of coin is damaged: -5"), 1);
    // Coin and rocket are reported; the bomb's -1 is valid and adds no line.
    EXPECT_EQ(log.Holding("is damaged"), 2);
}

TEST(ServicesWallet, SaysSoAndKeepsTheTextOfAWalletThatCannotBeRead) {
    Platform::Init();
    const LogLines log;
    Settings::SetString("wallet_inventory", R"(["coin",5115,"bomb",3)");
    WalletInstance(Context::Pursewick).Load();
    // A value of another type is kept as its text, and under the next number, so the first copy is
    // not overwritten.
    Settings::SetFloat("wallet_inventory", NAN);
    WalletInstance(Context::Pursewick).Load();
    EXPECT_EQ(DataFolder::Read("wallet_inventory.damaged-1"), R"(["coin",5115,"bomb",3)");
    EXPECT_EQ(DataFolder::Read("wallet_inventory.damaged-2"), "nan");
    EXPECT_EQ(log.Holding("the saved wallet is damaged"), 2);
}

TEST(ServicesWallet, AnnouncesEveryChangeAndTheEndOfEveryLoad) {
    Platform::Init();
    std::vector<std::pair<std::string, int>> changes;
    int loads = 0;
    const auto listener = Object::Create("listener");
    Wallet::itemChangedCallback.Subscribe(
        listener, [&](const InventoryItem& entry, int change) { changes.emplace_back(entry.id, change); });
    Wallet::loadingDoneCallback.Subscribe(listener, [&] { ++loads; });
    // Clearing after the comparison makes each call cover only the changes since the previous one.
    const auto expect = [&](std::vector<std::pair<std::string, int>> wanted) {
        EXPECT_EQ(changes, wanted);
        changes.clear();
    };

    // A load tells of each entry that it reads, with its whole count, and then that it is done.
    // Making it current saves the one before.
    Wallet::SetCurrent(std::make_shared<WalletInstance>(Context::Pursewick));
    // The text is planted after SetCurrent, because the save made there could overwrite it.
    Settings::SetString("wallet_inventory", R"(["coin",120,"ghost",4,"bomb",3])");
    Wallet::current()->Load();
    expect({{"coin", 120}, {"bomb", 3}});
    EXPECT_EQ(loads, 1);

    // An unlimited entry tells of a gain though its count stays, and of no use.
    ShopItem forever;
    forever.rewards = {{"bomb", -1}};
    Wallet::Gain(forever);
    Wallet::Gain("bomb", 10);
    EXPECT_TRUE(Wallet::Use("bomb", 3));
    expect({{"bomb", -1}, {"bomb", 10}});

    // A use that fails tells nothing; one that empties an entry tells of what was asked.
    EXPECT_FALSE(Wallet::Use("rocket", 1));
    ExpectError("Use of non-existing item [ghost]");
    EXPECT_FALSE(Wallet::Use("ghost", 1));
    expect({});
    EXPECT_TRUE(Wallet::Use("coin", 500));
    // The entry held 120 coins, yet the change told is -500, the amount asked for.
    expect({{"coin", -500}});

    // A wallet that cannot be read still ends its load.
    Settings::SetString("wallet_inventory", "[");
    Wallet::current()->Load();
    expect({});
    EXPECT_EQ(loads, 2);
    // Without a current wallet nothing is told.
    const auto kept = Wallet::current();
    Wallet::SetCurrent(nullptr);
    // The shared pointer keeps the wallet alive after it stops being current, so it can still
    // change and load, but silently.
    kept->Gain("coin", 1);
    kept->Load();
    expect({});
    EXPECT_EQ(loads, 2);
}

TEST(ServicesWallet, ShopItemsReportWhatIsWrongWithThem) {
    Platform::Init();
    ShopItem offer;
    ExpectError("rewards is not set");
    EXPECT_FALSE(offer.IsSellable());
    ExpectError("shop item not found");
    EXPECT_EQ(ServerPrice::GetItemPrice("nothing"), "");

    EXPECT_EQ(offer.GetActionTarget(), "buy");
    offer.type = ItemType::Action2Item;
    // The id reads as button, then "@", then target and method parted by a dot. Without the "@"
    // the target is empty and an error is logged.
    offer.productId = "watch@Store.OnWatch";
    EXPECT_EQ(offer.GetBuyButtonName() + offer.GetActionTarget() + offer.GetActionMethod(), "watchStoreOnWatch");
    offer.productId = "Store.OnWatch";
    ExpectError("mal formrmed");
    EXPECT_EQ(offer.GetActionTarget(), "");
}

} // namespace dawdle::test
