/*
 * Exercises the stored settings, the main user account, fake users and the curve from experience
 * to level. Values are changed through static setters and then loaded again, with
 * GameSettings::init() for settings and with unloadMainUser() followed by initMainUser() for the
 * account, which shows what reached PlayerPrefs and not just what memory held. Other steps write
 * raw keys first to imitate damaged or older saves. Each extra init() also counts one more
 * session.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DataFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/data/design/VibrationHelper.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/settings/PlayerLevelCurve.h"
#include "src/data/settings/RandomUserNames.h"

namespace {

using engine::PlayerPrefs;
using namespace game;

class SettingsTest : public datatest::DataTest {};

TEST_F(SettingsTest, AFreshInstallation) {
    EXPECT_EQ(GameSettings::soundFx(), 1);
    EXPECT_EQ(GameSettings::music(), 1);
    EXPECT_TRUE(GameSettings::isVibrationEnabled());
    EXPECT_TRUE(GameSettings::isNotificationsEnabled());
    EXPECT_GE(GameSettings::uuid(), 100000);
    EXPECT_LE(GameSettings::uuid(), 9999999);
    EXPECT_EQ(PlayerPrefs::getInt("GameSettings_Uuid"), GameSettings::uuid());
    EXPECT_EQ(GameSettings::sessionCount(), 1);
    EXPECT_FALSE(GameSettings::hasPresentedTutorial());

    const int uuid = GameSettings::uuid();
    // Stands for another launch on the same store: the saved uuid is kept and the session count
    // rises.
    GameSettings::init();
    EXPECT_EQ(GameSettings::uuid(), uuid) << "drawn once";
    EXPECT_EQ(GameSettings::sessionCount(), 2);
}

TEST_F(SettingsTest, VolumesRaiseTheirEventOnlyOnChange) {
    // The counters must exist before the setters run, or they would miss the events.
    datatest::EventCounter<UpdateMusicVolumeEvent> music;
    datatest::EventCounter<UpdateSoundFxVolumeEvent> sound;
    // The volume is already 1, so no event is raised, but the value is stored; the fallback -1
    // would show a missing key.
    GameSettings::setMusicVolume(1);
    EXPECT_EQ(music.count, 0);
    EXPECT_EQ(PlayerPrefs::getFloat("GameSettings_Music", -1), 1.f) << "written and saved all the same";
    GameSettings::setMusicVolume(0.25f);
    // 3 is cut to 1, which is the current value, so the sound event stays silent.
    GameSettings::setSoundFxVolume(3);
    EXPECT_EQ(music.count, 1);
    EXPECT_EQ(GameSettings::soundFx(), 1) << "kept within 0..1, so unchanged";
    EXPECT_EQ(sound.count, 0);
    GameSettings::setSoundFxVolume(0);
    EXPECT_EQ(sound.count, 1);
    GameSettings::init();
    EXPECT_EQ(GameSettings::music(), 0.25f);
    EXPECT_EQ(GameSettings::soundFx(), 0);
}

TEST_F(SettingsTest, DamagedVolumesReadAsVolumes) {
    // NaN has no place in the range and falls back to the default 1, while -4 is cut to 0. Each
    // repair reports one error.
    PlayerPrefs::setFloat("GameSettings_Music", std::nanf(""));
    PlayerPrefs::setFloat("GameSettings_SoundFx", -4);
    GameSettings::init();
    EXPECT_EQ(GameSettings::music(), 1);
    EXPECT_EQ(GameSettings::soundFx(), 0);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SettingsTest, SwitchesAndTheTutorialFlag) {
    // The setter also passes the switch on to VibrationHelper at once, and init() does the same
    // with the stored value further down.
    GameSettings::setVibration(false);
    EXPECT_FALSE(VibrationHelper::isHapticEnabled());
    EXPECT_EQ(PlayerPrefs::getInt("GameSettings_Vibration"), 0);
    GameSettings::setNotification(false);
    GameSettings::setPresentedTutorial();
    PlayerPrefs::setInt("GameSettings_Vibration", 2);  // any positive number is on
    GameSettings::init();
    EXPECT_TRUE(GameSettings::isVibrationEnabled());
    EXPECT_TRUE(VibrationHelper::isHapticEnabled());
    EXPECT_FALSE(GameSettings::isNotificationsEnabled());
    EXPECT_TRUE(GameSettings::hasPresentedTutorial());
    EXPECT_EQ(PlayerPrefs::getInt("GameSettings_TutorialPresented"), 1);
}

TEST_F(SettingsTest, TheMainUser) {
    UserAccount* user = UserAccount::mainUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userName, "Player " + std::to_string(GameSettings::uuid()));
    EXPECT_EQ(user->accountId, "NoAccount");
    EXPECT_FALSE(user->linkedId.has_value());
    EXPECT_FALSE(UserAccount::isSignedIn());
    EXPECT_EQ(UserAccount::levelRounded(), 1);

    // Adding nothing writes nothing. The experience is a 64-bit value stored in parts, and the
    // "_lo" key is one of them.
    UserAccount::addXp(0);
    EXPECT_FALSE(PlayerPrefs::hasKey("UserAccount_Experience_lo"));
    // 150 is exactly where level 3 begins. Taking 60 away then leaves 90, both in memory and in
    // the store.
    UserAccount::addXp(150);
    EXPECT_EQ(UserAccount::levelRounded(), 3);
    UserAccount::addXp(-60);
    EXPECT_EQ(user->experience, 90);
    EXPECT_EQ(PrefsArrayStore::GetLong("UserAccount_Experience"), 90);

    user->accountId = "acc-1";
    user->linkedId = "g-77";
    user->loginProvider = UserAccount::kProviderGoogle;
    UserAccount::saveMainUser();
    UserAccount::saveUsername("Ada");
    EXPECT_TRUE(UserAccount::isSignedIn());
    // Dropping the loaded user first makes initMainUser read the saved fields again; the user
    // pointer from above is not used after this.
    UserAccount::unloadMainUser();
    UserAccount::initMainUser(true);
    EXPECT_EQ(UserAccount::mainUser()->userName, "Ada");
    EXPECT_EQ(UserAccount::mainUser()->loginProvider, "GG");
    EXPECT_EQ(UserAccount::mainUser()->experience, 20000) << "the development switch";
    EXPECT_FALSE(UserAccount::isFacebookConnected());
    // Written straight to the store and seen without another init, so this flag is read on
    // request.
    PlayerPrefs::setInt("UserAccount_FacebookConnected", 1);
    EXPECT_TRUE(UserAccount::isFacebookConnected());
}

TEST_F(SettingsTest, ALegacyLinkIsMigrated) {
    // Only the old link key is set, with no provider. Loading the user copies the id to the
    // current key and fills in the provider, after which the account counts as signed in.
    PlayerPrefs::setString("UserAccount_AccountId", "acc-2");
    PlayerPrefs::setString("UserAccount_LegacyLinkedId", "old-5");
    UserAccount::unloadMainUser();
    UserAccount::initMainUser();
    EXPECT_EQ(PlayerPrefs::getString("UserAccount_LinkedId"), "old-5");
    EXPECT_EQ(PlayerPrefs::getString("UserAccount_LoginProvider"), "MG");
    EXPECT_TRUE(UserAccount::isSignedIn());
}

TEST_F(SettingsTest, FakeUsersAndTheLevelCurve) {
    EXPECT_EQ(UserAccount::getFakeUser().experience, 0) << "from a main user with 0 experience";
    UserAccount::addXp(1000);
    // The experience is random, so many draws are checked against the bounds: half of the main
    // user's 1000 up to 2.2 times it.
    for (int i = 0; i < 50; ++i) {
        const UserAccount fake = UserAccount::getFakeUser();
        EXPECT_GE(fake.experience, 500);
        EXPECT_LE(fake.experience, 2200);
        EXPECT_FALSE(fake.userName.empty());
    }
    struct Case {
        std::int64_t xp;
        int rounded;
        float level;
    };
    // The fraction is the share of the current level already earned. Level 2 runs from 90 to 150,
    // so 120 is 30 of 60 and gives 2.5; 209 is still level 3, one point short of 210.
    const Case cases[] = {{0, 1, 1}, {45, 1, 1.5f}, {90, 2, 2}, {120, 2, 2.5f}, {150, 3, 3}, {209, 3, 3 + 59.f / 60}, {210, 4, 4}};
    // threshold(level) is the experience at which that level ends and the next begins.
    EXPECT_EQ(PlayerLevelCurve::threshold(1), 90);
    EXPECT_EQ(PlayerLevelCurve::threshold(3), 210);
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerLevelCurve::xpToLevelRounded(c.xp), c.rounded) << c.xp;
        EXPECT_FLOAT_EQ(PlayerLevelCurve::xpToLevel(c.xp), c.level) << c.xp;
    }
    EXPECT_GT(PlayerLevelCurve::xpToLevelRounded(INT64_MAX / 4), 1000) << "large experience is searched, not walked";
    bool lower = false, upper = false;
    // Names come in two styles, told apart by the first character; whatever is not a lower-case
    // letter counts as upper. Both must turn up within 40 draws.
    for (int i = 0; i < 40; ++i) {
        const std::string name = RandomUserNames::getRandomUserName();
        (std::islower(static_cast<unsigned char>(name[0])) ? lower : upper) = true;
    }
    EXPECT_TRUE(lower && upper);
}

}  // namespace
