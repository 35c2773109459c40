// Every asset file the game reads, damaged one way at a time in a copy of the assets: the real start-up
// refuses it before any play with exit code 1 and a message that names the file and tells the player what
// to do, and leaves every file as it found it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/TempFolder.h"

namespace fs = std::filesystem;
using engine::testing::readBytes;
using engine::testing::TempFolder;
using engine::testing::writeBytes;
using Json = nlohmann::ordered_json;

namespace {

// For each asset file: a field the game cannot do without, and a number of it (or, in a file of texts only,
// a text) to make huge. An empty key: the file has no required key (the text table reads a missing text as
// its key, and shows it).
struct Fields {
    // Both are JSON pointers into the file, where a number picks an element of an array:
    // "/0/reward/amount" is the amount in the reward of the first record. The two may be the same
    // pointer when one field serves both kinds of damage.
    std::string requiredKey, number;
};
// The keys are paths relative to the assets folder, in the form assetFiles() returns them, because
// the test looks each file up by that text. A row is needed even for a file with no required key.
const std::map<std::string, Fields>& fieldsByFile() {
    // Built on the first call and kept until the program ends, so the iterators of find() and
    // end() from two separate calls belong to the same map and may be compared. In a pointer, ~1
    // stands for a slash inside a key, so the last row reaches the entry "battle/auras/enemy".
    static const std::map<std::string, Fields> table = {
        {"data/achievements.json", {"/0/maxLevel", "/0/requireValue/value"}},
        {"data/attendance.json", {"/0/periodActivationDay", "/0/listReward/0/amount"}},
        {"data/bonus_cards.json", {"/0/cardId", "/0/valueFormation/listValue/0/value"}},
        {"data/daily_packages.json", {"/0/packagePricing", "/0/packagePricing/price"}},
        {"data/daily_shop.json", {"/0/stepLimit", "/0/stepLimit"}},
        {"data/elemental_buffs.json", {"/mapElementalBuff", "/mapElementalBuff/Fire/mapElementalValueBuff/Earth/value"}},
        {"data/enemies.json", {"/0/skillCD", "/0/mapBaseStat/Hp/value"}},
        {"data/enemy_skills.json", {"/0/effectStat", "/0/effectStat/value"}},
        {"data/equipment.json", {"/0/grade", "/0/listValue/0/value"}},
        {"data/fates.json", {"/0/value1", "/0/value1"}},
        {"data/gems.json", {"/0/nameGem", "/0/grade"}},
        {"data/hero_talents.json", {"/0/maxStackCount", "/0/buff/listValue/0/value"}},
        {"data/heroes.json", {"/0/skillCD", "/0/mapBaseStat/Atk/value"}},
        {"data/levels.json", {"/0/reward", "/0/reward/amount"}},
        {"data/magic_cards.json", {"/0/valueIncrement", "/0/valueIncrement/listValue/0/value"}},
        {"data/packages.json", {"/0/listPackage", "/0/listPackage/0/amount"}},
        {"data/quests.json", {"/0/timedInfo", "/0/timedInfo/stepLimit"}},
        {"data/relics.json", {"/0/listBuffFormation", "/0/listBuffFormation/0/buffValue/value"}},
        {"data/research.json", {"/0/pricing", "/0/pricing/price"}},
        {"data/rewards_in_game.json", {"/0/amount", "/0/amount"}},
        {"data/soul_rituals.json", {"/0/chestReward", "/0/pricing/price"}},
        {"data/spell_trainings.json", {"/0/buffEffect", "/0/buffEffect/listValue/0/value"}},
        {"data/spells.json", {"/0/spellId", "/0/listUpgradeAsset/0/buffEffect/listValue/0/value"}},
        {"data/stages.json", {"/0/listRoundAsset", "/0/listReward/0/amount"}},
        {"data/synergies.json", {"/0/mapBuffFormation", "/0/mapBuffFormation/2/list/0/buffValue/value"}},
        {"data/talents.json", {"/0/listTalentSingle", "/0/listTalentSingle/0/pricing/price"}},
        {"data/wave_bonuses.json", {"/0/value1", "/0/value1"}},
        {"anim/battle_unit.json", {"/animations/0/duration", "/animations/0/duration"}},
        {"anim/demo_hero.json", {"/figure", "/animations/1/events/1/time"}},
        {"native/store_catalogue.json", {"/0/itemId", "/0/price"}},
        {"streaming/halvex_config.json", {"/appId", "/appKey"}},
        {"text/en.json", {"", "/loading.title"}},
        {"art/pictures.json", {"/pictures", "/pictures/battle~1auras~1enemy/size"}},
    };
    return table;
}

// Every JSON file under the assets: each one is something the game reads.
std::vector<std::string> assetFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(fs::relative(entry.path(), root).string());
    // A directory walk has no fixed order; sorting makes the runs, and so the failures, come in
    // the same order each time.
    std::sort(files.begin(), files.end());
    return files;
}

// Relative path to full contents for each regular file below the root. Comparing two snapshots
// therefore shows a changed, an added and a removed file alike; an empty folder leaves no trace in
// it.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> bytes;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) bytes[fs::relative(entry.path(), root).string()] = readBytes(entry.path());
    return bytes;
}

// Parses, applies the change and writes the text out again. The ordered JSON type keeps the keys
// in the order of the file, so apart from spacing the change is the only difference. The result is
// still well-formed JSON, so a refusal must come from checking the contents, not from the parser.
std::string edited(const std::string& text, const std::function<void(Json&)>& change) {
    Json json = Json::parse(text);
    change(json);
    return json.dump(1);
}

// A text becomes the number 7; a number, object or list becomes the text "7". The new value thus
// differs in type from the old one whatever the field held.
Json otherType(const Json& value) { return value.is_string() ? Json(7) : Json("7"); }

// The first three work on raw bytes and need nothing from the table. The last three parse the file
// and edit the field that its row names.
enum class Damage { Cut, Zeroed, BitFlipped, WrongType, MissingKey, HugeNumber };
// The result is also used as the suffix of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
const char* name(Damage d) {
    switch (d) {
        case Damage::Cut: return "Cut";
        case Damage::Zeroed: return "Zeroed";
        case Damage::BitFlipped: return "BitFlipped";
        case Damage::WrongType: return "WrongType";
        case Damage::MissingKey: return "MissingKey";
        case Damage::HugeNumber: return "HugeNumber";
    }
    return "";
}

// The file with the damage; empty when the damage does not apply to it.
std::string damaged(const std::string& text, Damage damage, const Fields& fields) {
    switch (damage) {
        // The half is rounded down: 101 bytes leave 50.
        case Damage::Cut: return text.substr(0, text.size() / 2);
        // The length stays the same, so only the contents can give the damage away.
        case Damage::Zeroed: return std::string(text.size(), '\0');
        case Damage::BitFlipped: {
            // The first bracket of the file: "[" becomes "Z", "{" becomes "z".
            std::string flipped = text;
            // Flipping the lowest bit turns 0x5B into 0x5A. The first character that is not blank
            // is chosen because a flip inside a text or a number could leave valid JSON. The file
            // must hold at least one such character.
            flipped[flipped.find_first_not_of(" \t\r\n")] ^= 1;
            return flipped;
        }
        case Damage::WrongType:
            // The empty result tells the test to skip this file for this kind of damage.
            if (fields.requiredKey.empty()) return "";
            return edited(text, [&](Json& j) { j[Json::json_pointer(fields.requiredKey)] = otherType(j[Json::json_pointer(fields.requiredKey)]); });
        case Damage::MissingKey:
            if (fields.requiredKey.empty()) return "";
            return edited(text, [&](Json& j) {
                const Json::json_pointer key(fields.requiredKey);
                // A value can only be erased through the object that holds it, so the pointer is
                // split: "/0/reward" gives the parent "/0" and the key "reward". The parent must
                // be an object, since erasing by name throws on a list.
                j[key.parent_pointer()].erase(key.back());
            });
        // 1e38 is far above the largest 64-bit integer yet below the largest float, about 3.4e38,
        // so it does not become infinity when read as a float. Where the row names a text, the
        // number replaces that text.
        case Damage::HugeNumber: return edited(text, [&](Json& j) { j[Json::json_pointer(fields.number)] = 1e38; });
    }
    return "";
}

struct Outcome {
    // Stays outside the range of real exit codes, 0 to 255, so a game ended by a signal matches
    // neither an expected 1 nor an expected 0.
    int code = -1;
    std::string output;
};

// Runs the real executable in a child process for one frame without a window and waits for it to
// end. The data folder and the log must lie outside the assets folder, or the snapshots would pick
// them up.
Outcome startGame(const fs::path& assets, const fs::path& dataDir, const fs::path& log) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The same log serves each start; emptying it first keeps a message about the previous
        // file from satisfying the checks for this one.
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDOUT_FILENO);
        // Both streams share one open file and one write position, so they follow each other in
        // the log instead of overwriting each other.
        dup2(fd, STDERR_FILENO);
        // Set after the fork, so only the child sees the copy; the test process keeps its own
        // environment.
        setenv("ROLLBOUND_ASSETS", assets.c_str(), 1);
        const std::string dir = dataDir.string();
        execl(ROLLBOUND_EXECUTABLE, ROLLBOUND_EXECUTABLE, "--headless", "--frames", "1", "--data-dir", dir.c_str(), nullptr);
        // Reached only if the program could not be started. The code 127 differs from the 1 of a
        // refusal, so a missing executable cannot pass as one, and _exit leaves without running
        // the exit handlers and buffers inherited from the test process.
        _exit(127);
    }
    int status = 0;
    // The log is complete and the assets can be compared only once the child has ended.
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(log)};
}

class DamagedAssets : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedAssets, EachFileIsRefusedAtStartAndLeftAsItIs) {
    TempFolder folder;
    const fs::path assets = folder / "assets";
    fs::copy(engine::Resources::assetsRoot(), assets, fs::copy_options::recursive);
    // Taken from the copy before any damage. It is the source of the text to damage, of the
    // expected state and of the bytes put back afterwards.
    const auto pristine = snapshot(assets);
    const std::vector<std::string> files = assetFiles(assets);
    for (const std::string& file : files) {
        auto fields = fieldsByFile().find(file);
        // A new asset file without a row stops the test here, so it cannot go untested unnoticed.
        ASSERT_NE(fields, fieldsByFile().end()) << file << " is read by the game but has no row in this table";
        const std::string bytes = damaged(pristine.at(file), GetParam(), fields->second);
        if (bytes.empty()) continue;
        SCOPED_TRACE(file + " " + name(GetParam()));
        writeBytes(assets / file, bytes);
        // A full copy with one entry replaced: the damaged file must keep its damage, and the
        // other files must stay as they were.
        auto expected = pristine;
        expected[file] = bytes;

        const Outcome o = startGame(assets, folder / "data", folder / "log");
        EXPECT_EQ(o.code, 1) << o.output;
        EXPECT_NE(o.output.find(fs::path(file).filename().string()), std::string::npos) << "the file is not named:\n" << o.output;
        EXPECT_NE(o.output.find("Reinstall the game"), std::string::npos) << "no remedy given:\n" << o.output;
        EXPECT_TRUE(snapshot(assets) == expected) << "an asset file was changed";
        // Without this the next start would meet two damaged files and might name the wrong one.
        // The checks above are EXPECT, not ASSERT, so a failure still reaches this line.
        writeBytes(assets / file, pristine.at(file));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedAssets,
                         ::testing::Values(Damage::Cut, Damage::Zeroed, Damage::BitFlipped, Damage::WrongType, Damage::MissingKey,
                                           Damage::HugeNumber),
                         [](const auto& info) { return std::string(name(info.param)); });

// A sound with the damage: cut in half, zeroed, or a bit flipped where it matters (a WAV file's format
// field, the middle of an Ogg file, whose pages carry checksums).
std::string damagedSound(const std::string& bytes, Damage damage, const std::string& file) {
    switch (damage) {
        case Damage::Cut: return bytes.substr(0, bytes.size() / 2);
        case Damage::Zeroed: return std::string(bytes.size(), '\0');
        case Damage::BitFlipped: {
            std::string flipped = bytes;
            // Byte 20 follows the 12-byte RIFF header and the 8-byte head of the format chunk; the
            // flip turns the code 1 for plain PCM into 0.
            flipped[fs::path(file).extension() == ".wav" ? 20 : flipped.size() / 2] ^= 1;
            return flipped;
        }
        // The other kinds edit JSON fields and have no meaning for sound. The sound test does not
        // skip an empty result, so only the three kinds above may be listed for it.
        default: return "";
    }
}

class DamagedSounds : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSounds, EachIsRefusedAtStartAndLeftAsItIs) {
    TempFolder folder;
    const fs::path assets = folder / "assets";
    fs::copy(engine::Resources::assetsRoot(), assets, fs::copy_options::recursive);
    const auto pristine = snapshot(assets);
    int sounds = 0;
    for (const auto& [file, bytes] : pristine) {
        // Only files directly in the audio folder count. The loop walks the snapshot, not the
        // folder, so rewriting files does not disturb it.
        if (fs::path(file).parent_path() != "audio") continue;
        ++sounds;
        SCOPED_TRACE(file + " " + name(GetParam()));
        const std::string broken = damagedSound(bytes, GetParam(), file);
        writeBytes(assets / file, broken);
        auto expected = pristine;
        expected[file] = broken;
        const Outcome o = startGame(assets, folder / "data", folder / "log");
        EXPECT_EQ(o.code, 1) << o.output;
        EXPECT_NE(o.output.find(fs::path(file).filename().string()), std::string::npos) << "the file is not named:\n" << o.output;
        EXPECT_NE(o.output.find("Reinstall the game"), std::string::npos) << "no remedy given:\n" << o.output;
        EXPECT_TRUE(snapshot(assets) == expected) << "an asset file was changed";
        writeBytes(assets / file, bytes);
    }
    // Without a sound in the folder the loop would check nothing and the test would still pass.
    EXPECT_GT(sounds, 0) << "no sound was damaged";
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedSounds, ::testing::Values(Damage::Cut, Damage::Zeroed, Damage::BitFlipped),
                         [](const auto& info) { return std::string(name(info.param)); });

// The untouched copy starts and plays: the damage, not the copy, is what the rows above refuse.
TEST(DamagedAssetsControl, TheUntouchedCopyStarts) {
    TempFolder folder;
    fs::copy(engine::Resources::assetsRoot(), folder / "assets", fs::copy_options::recursive);
    const Outcome o = startGame(folder / "assets", folder / "data", folder / "log");
    EXPECT_EQ(o.code, 0) << o.output;
}

}  // namespace
