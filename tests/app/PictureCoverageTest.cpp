// Every picture the game can ask for has an entry in the art table: the resource paths of ResourcePaths over
// every id and enumeration value of the design data, the icons and pictures named in the records, the
// templates registered under the popups folder, and the die faces. A failure names each path that lacks one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/resources/ArtTable.h"
#include "engine/resources/Template.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/events/TileEvent.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/CurrencyType.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/design/RewardType.h"
#include "src/data/design/RewardTypeInGame.h"
#include "src/events/minigames/RacingDiceTileType.h"
#include "src/scenes/Scenes.h"

namespace game {
namespace {

using RP = ResourcePaths;

std::string path(std::string_view folder, const std::string& key) { return RP::join(folder, key); }

// Adds one path for each value of the enumeration, named after the value, so a new value needs a
// picture without a change here.
template <class E>
void addEnum(std::vector<std::string>& out, std::string_view folder) {
    for (E value : enumValues<E>()) out.push_back(path(folder, enumName(value)));
}

// An empty icon means the record names no picture, which is allowed and not reported as missing.
void addIcon(std::vector<std::string>& out, const std::string& icon) {
    if (!icon.empty()) out.push_back(icon);
}

// Walks the design data and the fixed folders and returns the paths in that order. Duplicates are
// kept, for instance when two records share an icon, so the size counts requests and not different
// pictures.
std::vector<std::string> everyPicturePath() {
    const PersistenceAsset& data = PersistenceAsset::instance();
    std::vector<std::string> out;
    for (const HeroAsset& hero : data.listHero) {
        const std::string id = std::to_string(hero.id);
        out.push_back(path(RP::kBattleHeroes, id));
        out.push_back(path(RP::kHeroAnimatedPreviews, id));
        // Joined twice, since the skins lie in a folder for each hero: hero 3 gives the canvas
        // folder, then 3, then 0.
        out.push_back(path(path(RP::kHeroPreviewCanvases, id), "0"));  // the default skin
        addIcon(out, hero.preview);
        for (const HeroSkillAsset& skill : hero.listSkill) addIcon(out, skill.icon);
    }
    for (const EnemyAsset& enemy : data.listEnemy) {
        const std::string id = std::to_string(enemy.id);
        out.push_back(path(RP::kBattleEnemies, id));
        out.push_back(path(RP::kEnemyPreviews, id));
        out.push_back(path(RP::kEnemyAnimatedPreviews, id));
        addIcon(out, enemy.preview);
        for (const HeroSkillAsset& skill : enemy.listSkill) addIcon(out, skill.icon);
    }
    for (const EnemySkillAsset& skill : data.listEnemySkill) addIcon(out, skill.icon);
    for (const StageEntry& stage : data.listStage)
        out.push_back(path(RP::kStageMaps, "StageMap" + std::to_string(stage.id)));
    for (const LevelAsset& level : data.listLevel) addIcon(out, level.imageId);
    for (const RewardInGameAsset& reward : data.listRewardInGame) addIcon(out, reward.imageReward);
    for (const BonusCardAsset& card : data.listBonusCard) addIcon(out, card.cardIcon);
    for (const MagicCardAsset& card : data.listMagicCard) addIcon(out, card.cardIcon);
    for (const RelicAsset& relic : data.listRelic) addIcon(out, relic.icon);
    for (const GemAsset& gem : data.listGem) addIcon(out, gem.icon);
    for (const WaveBonusAsset& bonus : data.listWaveBonus) addIcon(out, bonus.icon);
    for (const FateAsset& fate : data.listFate) addIcon(out, fate.icon);
    for (const SpellAsset& spell : data.listSpell) {
        addIcon(out, spell.icon);
        addIcon(out, spell.iconAwakening);
    }
    for (const EquipmentAsset& item : data.listEquipment) addIcon(out, item.icon);
    addEnum<RewardTypeInGame>(out, RP::kLuckySpinItems);
    addEnum<RewardTypeInGame>(out, RP::kGoldSpinItems);
    addEnum<RewardType>(out, RP::kRewardItems);
    addEnum<TileEvent>(out, RP::kTileEvents);
    addEnum<TileEvent>(out, RP::kTileEventCanvases);
    addEnum<RacingDiceTileType>(out, RP::kRacingDiceTiles);
    addEnum<CurrencyType>(out, "icons/currencies");
    // The same six faces are asked for again from another folder further down; both sets need
    // their entries.
    for (int face = 1; face <= 6; ++face) out.push_back(path("dice", std::to_string(face)));
    addEnum<TileEvent>(out, RP::kBoardEventPictures);
    for (const StageEntry& stage : data.listStage)
        for (const RoundAsset& round : stage.asset.listRoundAsset) {
            // A list of pointers lets one loop visit the three fields without copying their texts.
            // Each of them may be empty.
            for (const std::string* picture : {&round.bg, &round.wall, &round.connector}) addIcon(out, *picture);
            for (const std::string& floor : round.floor) addIcon(out, floor);
        }
    for (int face = 1; face <= 6; ++face) out.push_back(path(RP::kDiceFacePictures, std::to_string(face)));
    // These names are string views, which do not turn into a std::string by themselves;
    // emplace_back builds the string where push_back would not compile.
    for (std::string_view picture : {RP::kTokenPicture, RP::kDoorPicture, RP::kBrokenTilePicture})
        out.emplace_back(picture);
    // The hero filter tabs' icons.
    for (Elemental e : enumValues<Elemental>())
        if (e != Elemental::None) out.push_back(path("ui/elements", std::string(enumName(e))));
    // None is a value of the enumeration but not a tab, so it asks for no icon.
    for (Profession p : enumValues<Profession>())
        if (p != Profession::None) out.push_back(path("ui/professions", std::string(enumName(p))));
    // Yields only templates registered so far, so the scenes must be registered before this walk.
    // The slash after the folder name keeps out paths that merely begin with the same letters.
    for (const std::string& templatePath : engine::Templates::paths())
        if (templatePath.starts_with(std::string(RP::kPopups) + "/")) out.push_back(templatePath);
    return out;
}

class PictureCoverage : public engine::testing::EngineFixture {};

TEST_F(PictureCoverage, EveryPathTheGameCanAskForHasAPicture) {
    // Must come before everyPicturePath(), or the popup templates would be left out and a missing
    // picture among them would go unnoticed.
    registerScenes();
    engine::ArtTable& table = engine().system<engine::ArtTable>();
    // Stops here when there is no table, instead of listing each path as missing.
    ASSERT_TRUE(table.exists()) << "assets/art/pictures.json is missing";
    const std::vector<std::string> paths = everyPicturePath();
    // The set drops repeated paths and sorts them, so each one is listed once however many records
    // ask for it.
    std::set<std::string> missing;
    for (const std::string& p : paths)
        if (!table.find(p)) missing.insert(p);
    std::string list;
    for (const std::string& p : missing) list += "\n  " + p;
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << paths.size() << " paths have no picture:" << list;
    // With empty design data few paths would be asked for and the check above could pass without
    // testing much. The bound is a rough minimum, not an exact count.
    EXPECT_GT(paths.size(), 500u) << "the walk found the design data";
}

TEST_F(PictureCoverage, HeroesDifferByGlyphAndBossesStandOutOnShields) {
    const PersistenceAsset& data = PersistenceAsset::instance();
    engine::ArtTable& table = engine().system<engine::ArtTable>();
    std::set<std::string> heroGlyphs;
    for (const HeroAsset& hero : data.listHero) {
        const engine::ArtEntry* entry = table.find(path(RP::kBattleHeroes, std::to_string(hero.id)));
        // Stops the test before the entry is used; the id tells which hero has none.
        ASSERT_NE(entry, nullptr) << hero.id;
        // Only the first glyph is compared. at() throws if the picture has none, which fails the
        // test as well.
        heroGlyphs.insert(entry->picture.glyphs.at(0));
    }
    // A set keeps equal glyphs once, so ten heroes of whom two share a glyph would give 9 against
    // 10.
    EXPECT_EQ(heroGlyphs.size(), data.listHero.size()) << "two heroes share a glyph";
    for (const EnemyAsset& enemy : data.listEnemy) {
        const engine::ArtEntry* entry = table.find(path(RP::kBattleEnemies, std::to_string(enemy.id)));
        ASSERT_NE(entry, nullptr) << enemy.id;
        // Ids from 1000 up are the bosses; the two checks below take the id as the truth and
        // compare the picture with it.
        const bool boss = enemy.id >= 1000;
        // Comparing with the flag checks both directions: a boss without a shield fails, and so
        // does an ordinary enemy with one.
        EXPECT_EQ(entry->picture.shape == engine::PictureShape::Shield, boss) << enemy.id;
        // A size of exactly 128 still counts as ordinary; a boss must be larger.
        EXPECT_EQ(entry->picture.size > 128, boss) << enemy.id;
        EXPECT_TRUE(entry->picture.flipX) << enemy.id << ": battle enemies face the heroes";
    }
}

}  // namespace
}  // namespace game
