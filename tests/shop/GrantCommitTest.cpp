// A grant on a store file: a kill at any moment of it leaves all of it on disk or none, and a commit the
// disk refuses is reported, with nothing of the grant on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/ChildProcess.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/shop/store/OwedChestHelper.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "tests/data/DataFixture.h"

namespace {

using game::CurrencyType;
using game::PackageItem;
using game::PackagePricing;
using game::ProductPackageHelper;
using game::RewardType;

constexpr int kHero = 30;
constexpr const char* kClaimKey = "test.claimed";

// What a grant of the list below and its claim leave, read from the modules.
struct Held {
    int gold, diamond, heroCards, owedChests, claimed;
    bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Held& h) {
    return out << "gold " << h.gold << ", diamond " << h.diamond << ", hero cards " << h.heroCards << ", owed chests "
               << h.owedChests << ", claimed " << h.claimed;
}

const std::vector<PackageItem>& grantList() {
    static const std::vector<PackageItem> list = {
        {RewardType::Gold, 100, 0}, {RewardType::Diamond, 50, 0}, {RewardType::HeroFragment, 3, kHero}, {RewardType::NormalChest, 2, 0}};
    return list;
}

void claim() { engine::PlayerPrefs::setInt(kClaimKey, engine::PlayerPrefs::getInt(kClaimKey) + 1); }

// A kill: what the disk holds at that moment is all the next start finds.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

class GrantCommit : public datatest::DataTest {
protected:
    GrantCommit() : file_((std::filesystem::path(engine::Application::persistentDataPath()) / "prefs.db").string()) {
        engine::PlayerPrefs::open(file_);
        engine::PlayerPrefs::deleteAll();
        engine::PlayerPrefs::save();
        launch();
    }
    ~GrantCommit() override { engine::PlayerPrefs::openInMemory(); }

    void launch() {
        datatest::startModules();
        game::HeroHelper::instance().lateInit();
        game::RelicHelper::instance().lateInit();
        game::BattlePassHelper::init();
    }
    // The store reopened from its file and the modules loaded from it, as at the next start.
    Held onDisk() {
        engine::PlayerPrefs::open(file_);
        launch();
        return now();
    }
    static Held now() {
        // The first card of a hero not yet owned unlocks it.
        const int cards = game::HeroHelper::heroReservedCards().getReservedCards(kHero) + (game::HeroHelper::heroLevels().isOwned(kHero) ? 1 : 0);
        return {game::GoldResource::value(), game::DiamondResource::value(), cards, game::OwedChestHelper::getOwedCount(RewardType::NormalChest),
                engine::PlayerPrefs::getInt(kClaimKey)};
    }
    [[noreturn]] void kill() {
        engine::PlayerPrefs::open(file_);
        throw Killed();
    }

    std::string file_;
};

TEST_F(GrantCommit, AKillDuringAGrantLeavesAllOfItOnDiskOrNone) {
    struct Case {
        const char* name;
        bool killAfterClaim;
        bool killAfterRewards;
    };
    const std::vector<Case> cases = {
        {"not killed", false, false},
        {"killed once the claim is written", true, false},
        {"killed once every reward is written", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Held before = onDisk();
        const Held granted{before.gold + 100, before.diamond + 50, before.heroCards + 3, before.owedChests + 2, before.claimed + 1};
        const auto grant = [&] {
            return ProductPackageHelper::grantRewards(
                grantList(),
                [&] {
                    claim();
                    if (c.killAfterClaim) kill();
                },
                [&] {
                    if (c.killAfterRewards) kill();
                });
        };
        if (c.killAfterClaim || c.killAfterRewards) {
            EXPECT_THROW(grant(), Killed);
            EXPECT_EQ(onDisk(), before);
        } else {
            EXPECT_TRUE(grant());
            EXPECT_EQ(now(), granted) << "in force at once";
            EXPECT_EQ(onDisk(), granted);
        }
    }
}

// A purchase in a currency: the charge and what it bought land in one commit.
TEST_F(GrantCommit, APriceChargedAtOnceLandsWithWhatItBought) {
    struct Case {
        const char* name;
        CurrencyType currency;
        bool killOnceGranted;
    };
    const std::vector<Case> cases = {
        {"gold, not killed", CurrencyType::Gold, false},
        {"gold, killed before the window closes", CurrencyType::Gold, true},
        {"diamonds, killed before the window closes", CurrencyType::Diamond, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GoldResource::update(500, true, false);
        game::DiamondResource::update(500, true, false);
        const Held before = onDisk();
        int shown = 0;
        const auto buy = [&] {
            ProductPackageHelper::buyWithPricingNonIap(PackagePricing(c.currency, 200, ""), {{RewardType::HeroFragment, 3, kHero}}, [&] {
                ++shown;
                if (c.killOnceGranted) kill();
            });
        };
        if (c.killOnceGranted) {
            EXPECT_THROW(buy(), Killed);
            EXPECT_EQ(onDisk(), before) << "neither paid nor granted";
        } else {
            buy();
            Held bought = before;
            bought.gold -= 200;
            bought.heroCards += 3;
            EXPECT_EQ(onDisk(), bought);
        }
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(GrantCommit, ARefusedCommitIsReportedWithNothingOfTheGrantOnDisk) {
    const Held before = onDisk();
    const int code = engine::testing::exitCodeInChild([&] {
        // The disk is all but full: the big claim below does not fit, as a full disk refuses a commit.
        signal(SIGXFSZ, SIG_IGN);
        std::uintmax_t used = std::filesystem::file_size(file_);
        if (std::filesystem::exists(file_ + "-wal")) used = std::max(used, std::filesystem::file_size(file_ + "-wal"));
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(used + 64 * 1024);
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = ProductPackageHelper::grantRewards(grantList(), [] {
            claim();
            engine::PlayerPrefs::setString("test.bigClaim", std::string(1 << 20, 'x'));
        });
        if (saved) return 1;
        if (!engine::PlayerPrefs::saveFailing()) return 2;
        if (now().gold != before.gold + 100 || now().owedChests != before.owedChests + 2) return 3;  // in force, for the next save
        return 0;
    });
    ASSERT_EQ(code, 0);
    EXPECT_EQ(onDisk(), before);
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("test.bigClaim"));
}

}  // namespace
