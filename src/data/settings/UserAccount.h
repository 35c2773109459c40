#pragma once
// The main user (name, sign-in record, account experience) and made-up display users near it. Texts and
// the experience are saved under SaveKeys::kUserName ... kExperience; the integer list is lent, not saved.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UserAccount {
public:
    std::string userName;
    // SaveKeys::kNoAccount when there is no account.
    std::string accountId;
    std::optional<std::string> extraProfile1;
    std::optional<std::string> legacyLinkedId;
    std::optional<std::string> loginProvider;
    std::optional<std::string> linkedId;
    std::optional<std::string> extraProfile2;
    std::int64_t experience = 0;
    std::vector<int> listValue;

    // The text of the name a user has before choosing one (one argument: the installation's uuid).
    static constexpr const char* kDefaultNameKey = "user.defaultName";
    static constexpr const char* kProviderGoogle = "GG";
    static constexpr const char* kProviderFacebook = "FB";

    // Loads the main user once per process (unlockAllStages: the development switch that shows 20000
    // experience) and migrates a legacy link to the linked id.
    static void initMainUser(bool unlockAllStages = false);
    // Null before initMainUser.
    static UserAccount* mainUser();
    // Forgets the loaded main user, so that the next initMainUser reads the store again.
    static void unloadMainUser();

    // The name of a main user who has chosen none, in the text table's words.
    static std::string defaultUserName();
    // Whether the main user's name is one they chose (the player's own words), not the default.
    static bool hasOwnName();
    static void saveMainUser();
    static void saveUsername(const std::string& value);
    static bool isSignedIn();
    static bool isFacebookConnected();
    // Adds (or, negative, takes) experience and saves; 0 writes nothing.
    static void addXp(std::int64_t amount);
    static float level();
    static int levelRounded();
    // A display user: a stock name and the main user's experience × U[0.5, 2.2] (single precision,
    // truncated, never below 0); it shares the main user's list.
    static UserAccount getFakeUser();
};

}  // namespace game
