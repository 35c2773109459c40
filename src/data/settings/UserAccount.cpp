/*
 * Owns the single main user and moves it between memory and the preferences. initMainUser fills
 * the slot, the static methods then work on it, and unloadMainUser empties it; without a user the
 * savers and addXp do nothing and the levels are those of 0 experience. Names and sign-in texts
 * are written by saveMainUser, while experience is written by addXp alone. GameSettings::init has
 * to run before initMainUser, because the default name contains the uuid.
 */
#include "src/data/settings/UserAccount.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/services/GameServices.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/settings/GameSettings.h"
#include "src/data/settings/PlayerLevelCurve.h"
#include "src/data/settings/RandomUserNames.h"

namespace game {
namespace {

using engine::PlayerPrefs;

struct MainUser {
    std::unique_ptr<UserAccount> user;
};
// The slot lives with the current GameServices, so the main user belongs to that world and not to
// a global variable.
std::unique_ptr<UserAccount>& mainSlot() { return GameServices::current().get<MainUser>().user; }

// Keeps "never stored" (nullopt) apart from a stored empty text, so value_or falls back for a
// missing key only.
std::optional<std::string> loadText(std::string_view key) {
    const std::string k(key);
    if (!PlayerPrefs::hasKey(k)) return std::nullopt;
    return PlayerPrefs::getString(k);
}

// An absent text removes its key, so that loadText reads it back as absent and not as empty.
void storeText(std::string_view key, const std::optional<std::string>& text) {
    const std::string k(key);
    if (text)
        PlayerPrefs::setString(k, *text);
    else
        PlayerPrefs::deleteKey(k);
}

bool isEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

}  // namespace

void UserAccount::initMainUser(bool unlockAllStages) {
    auto& slot = mainSlot();
    // A loaded user is kept: later calls change nothing, whatever their argument, until
    // unloadMainUser.
    if (slot) return;
    slot = std::make_unique<UserAccount>();
    UserAccount& user = *slot;
    // value_or takes a ready value, so the default name is built even when a name is stored.
    user.userName = loadText(SaveKeys::kUserName).value_or(defaultUserName());
    user.accountId = loadText(SaveKeys::kAccountId).value_or(std::string(SaveKeys::kNoAccount));
    user.extraProfile1 = loadText(SaveKeys::kExtraProfile1);
    user.legacyLinkedId = loadText(SaveKeys::kLegacyLinkedId);
    user.loginProvider = loadText(SaveKeys::kLoginProvider);
    user.linkedId = loadText(SaveKeys::kLinkedId);
    user.extraProfile2 = loadText(SaveKeys::kExtraProfile2);
    user.experience = PrefsArrayStore::GetLong(std::string(SaveKeys::kExperience), 0);
    // Replaces the loaded experience in memory only; nothing is stored at this point.
    if (unlockAllStages) user.experience = 20000;
    // Runs only while linkedId is empty, so an existing link is never overwritten. Both new texts
    // are saved at once, which keeps the next start from migrating again; the legacy id stays in
    // place, and isSignedIn still looks at it.
    if (isEmpty(user.linkedId) && !isEmpty(user.legacyLinkedId)) {
        user.loginProvider = std::string(SaveKeys::kMigratedProvider);
        user.linkedId = user.legacyLinkedId;
        storeText(SaveKeys::kLoginProvider, user.loginProvider);
        storeText(SaveKeys::kLinkedId, user.linkedId);
        PrefsArrayStore::Save();
    }
}

UserAccount* UserAccount::mainUser() { return mainSlot().get(); }
// Destroys the user, so pointers obtained from mainUser() earlier must not be used afterwards.
void UserAccount::unloadMainUser() { mainSlot().reset(); }

// Experience and listValue are left out: a direct change to either is not saved by this call.
void UserAccount::saveMainUser() {
    const UserAccount* user = mainUser();
    if (!user) return;
    PlayerPrefs::setString(std::string(SaveKeys::kAccountId), user->accountId);
    storeText(SaveKeys::kExtraProfile1, user->extraProfile1);
    PlayerPrefs::setString(std::string(SaveKeys::kUserName), user->userName);
    storeText(SaveKeys::kLoginProvider, user->loginProvider);
    storeText(SaveKeys::kLinkedId, user->linkedId);
    storeText(SaveKeys::kLegacyLinkedId, user->legacyLinkedId);
    storeText(SaveKeys::kExtraProfile2, user->extraProfile2);
    PrefsArrayStore::Save();
}

std::string UserAccount::defaultUserName() {
    // A world without the text table (a bare test world) names the user by the number alone.
    if (!engine::Engine::current().system<engine::TextTable>().contains(kDefaultNameKey))
        return std::to_string(GameSettings::uuid());
    return CommonUtils::FormatString(engine::Texts::get(kDefaultNameKey), {GameSettings::uuid()});
}

bool UserAccount::hasOwnName() {
    const UserAccount* user = mainUser();
    // A comparison of texts: a player who types exactly the default name counts as having none of
    // their own.
    return user && user->userName != defaultUserName();
}

void UserAccount::saveUsername(const std::string& value) {
    UserAccount* user = mainUser();
    if (!user) return;
    user->userName = value;
    PlayerPrefs::setString(std::string(SaveKeys::kUserName), value);
    PrefsArrayStore::Save();
}

bool UserAccount::isSignedIn() {
    const UserAccount* user = mainUser();
    // Without an account id the link fields do not matter.
    if (!user || user->accountId == SaveKeys::kNoAccount) return false;
    // A migrated user counts as signed in through the legacy id, even if linkedId is empty.
    if (user->loginProvider == std::string(SaveKeys::kMigratedProvider) && !isEmpty(user->legacyLinkedId)) return true;
    return !isEmpty(user->linkedId);
}

// Read from the store on each call, so it works without a loaded main user.
bool UserAccount::isFacebookConnected() { return PlayerPrefs::getInt(std::string(SaveKeys::kFacebookConnected), 0) == 1; }

void UserAccount::addXp(std::int64_t amount) {
    UserAccount* user = mainUser();
    if (!user || amount == 0) return;
    // Experience sums saturate rather than wrap.
    const std::int64_t limit = INT64_MAX;
    // The limit is moved to the other side by subtraction, because testing the sum itself could
    // already overflow. With experience 5 below the maximum, adding 10 gives the maximum.
    if (amount > 0 && user->experience > limit - amount)
        user->experience = limit;
    else if (amount < 0 && user->experience < INT64_MIN - amount)
        user->experience = INT64_MIN;
    else
        user->experience += amount;
    PrefsArrayStore::SetLong(std::string(SaveKeys::kExperience), user->experience);
    PrefsArrayStore::Save();
}

// Without a main user this is xpToLevel(0), which is exactly 1.
float UserAccount::level() { return PlayerLevelCurve::xpToLevel(mainUser() ? mainUser()->experience : 0); }
int UserAccount::levelRounded() { return PlayerLevelCurve::xpToLevelRounded(mainUser() ? mainUser()->experience : 0); }

UserAccount UserAccount::getFakeUser() {
    UserAccount fake;
    fake.userName = RandomUserNames::getRandomUserName();
    fake.accountId = std::string(SaveKeys::kNoAccount);
    // With 1000 experience and r = 1.5 the fake gets 1500; a main user at 0 always yields 0.
    const float r = engine::Random::range(0.5f, 2.2f);
    const std::int64_t mainXp = mainUser() ? mainUser()->experience : 0;
    const float scaled = static_cast<float>(mainXp) * r;
    // Converting a float beyond the int64 range is undefined, so large products are caught before
    // the cast.
    fake.experience = scaled >= 9.2e18f ? INT64_MAX : std::max<std::int64_t>(0, static_cast<std::int64_t>(scaled));
    // The vector is copied: later changes to the main user's list do not reach the fake.
    if (mainUser()) fake.listValue = mainUser()->listValue;
    return fake;
}

}  // namespace game
