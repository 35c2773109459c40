/*
 * Checks how ResourcePaths turns ids, enum values, texts and type names into template or asset
 * paths and what comes back for them. Tests register small templates under the expected path, ask
 * the getter for them and often instantiate the result to look at the component. Something not
 * found yields an empty result rather than a failure. The template registry is global, so the
 * fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "tests/engine/resources/TempAssets.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/ObjectPoolerInactive.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/RewardType.h"
#include "src/data/design/RewardTypeInGame.h"
#include "src/events/minigames/RacingDiceTileType.h"

namespace game {
namespace {

// Stand-ins for the game's own component types, with the one operation the preview getters call.
class PreviewFigure : public engine::Behaviour {
public:
    bool canvas = false;
    void setIsCanvasGraphic(bool isCanvasGraphic) { canvas = isCanvasGraphic; }
};
class BurnEffect : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "BurnEffect";
};
enum class EffectFamily { None };
// A popup path needs just the declared name, so this type has no component base and is never
// instantiated.
class PopupTest {
public:
    static constexpr std::string_view kTemplateName = "PopupTest";
};

class Paths : public engine::testing::EngineFixture {
protected:
    void TearDown() override { engine::Templates::clear(); }

    // Registers a template at path whose root is named after the path.
    template <class C = void>
    void add(const std::string& path) {
        // The builder runs after add() has returned, so it captures its own copy of the path. With
        // C left as void the root gets no component, which is enough for tests that look at the
        // path or at whether a template exists.
        engine::Templates::add(path, [path] {
            auto* go = engine::GameObject::create(path);
            if constexpr (!std::is_void_v<C>) go->addComponent<C>();
            return go;
        });
    }
};

TEST_F(Paths, KeysAreIdsEnumNamesOrTextsUnchanged) {
    add(std::string(ResourcePaths::kTileEvents) + "/Village");
    add(std::string(ResourcePaths::kTileEvents) + "/99");
    add(std::string(ResourcePaths::kRacingDiceTiles) + "/BlackMarket");
    add(std::string(ResourcePaths::kKnockBackSteps) + "/3");
    add(std::string(ResourcePaths::kHeroPreviewCanvases) + "/12/2");
    add(std::string(ResourcePaths::kSkillVisualEffects) + "/fire/big");
    // A named enum value contributes its name as the last part of the path, and a value without a
    // name its number, so 99 looks up the folder plus /99. Two ids become two parts, as in /12/2,
    // and a text such as fire/big keeps its slash.
    EXPECT_EQ(ResourcePaths::getTileEvents(TileEvent::Village)->path, "templates/tile-events/Village");
    EXPECT_NE(ResourcePaths::getTileEvents(static_cast<TileEvent>(99)), nullptr);  // unnamed: its number
    EXPECT_NE(ResourcePaths::getTileUI(RacingDiceTileType::BlackMarket), nullptr);
    EXPECT_NE(ResourcePaths::getKnockBackStep(3), nullptr);
    EXPECT_NE(ResourcePaths::getTemplateHeroPreviewCanvas(12, 2), nullptr);
    EXPECT_NE(ResourcePaths::getTemplateSkillVisualEffect("fire/big"), nullptr);
    EXPECT_EQ(ResourcePaths::getTileEventsCanvas(TileEvent::Village), nullptr);  // missing: empty, no failure
    EXPECT_EQ(ResourcePaths::getTemplateMapPreview(1), nullptr);
    EXPECT_EQ(ResourcePaths::getBackgroundImageGirl("nobody"), nullptr);
}

TEST_F(Paths, ComponentTemplatesHandOutTheirComponent) {
    add<BurnEffect>(std::string(ResourcePaths::kEffectBehaviours) + "/BurnEffect");
    // The file name comes from the component's kTemplateName, which is why the template was
    // registered under /BurnEffect.
    auto effect = ResourcePaths::getTemplateEffectBehaviour<BurnEffect, EffectFamily>();
    ASSERT_TRUE(effect);
    BurnEffect* copy = effect.instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->name(), "templates/effect-behaviours/BurnEffect");
    EXPECT_NE(effect.instantiate(), copy);  // a fresh copy each time
    // This getter takes a whole path instead of a name within a folder. An empty handle may still
    // be instantiated and then gives null.
    EXPECT_EQ(ResourcePaths::getVfxBonusDiscountCard<BurnEffect>("missing").instantiate(), nullptr);
    add<BurnEffect>("vfx/discount");
    EXPECT_NE(ResourcePaths::getVfxBonusDiscountCard<BurnEffect>("vfx/discount").instantiate(), nullptr);
    add<BurnEffect>("projectiles/arrow/fire");
    // The parts are joined with slashes and must match the path registered above.
    const std::vector<std::string> parts{"projectiles", "arrow", "fire"};
    EXPECT_TRUE(ResourcePaths::getTemplateProjectileModel<BurnEffect>(parts));
}

TEST_F(Paths, AnimatedPreviewsPassTheCanvasFormOnAndMissingOnesStayEmpty) {
    add<PreviewFigure>(std::string(ResourcePaths::kHeroAnimatedPreviews) + "/4");
    add<PreviewFigure>(std::string(ResourcePaths::kEnemyAnimatedPreviews) + "/4");
    // The getter's second argument reaches setIsCanvasGraphic on the new copy, so the flag can be
    // read from the instance.
    EXPECT_TRUE(ResourcePaths::getHeroAnimatedPreview<PreviewFigure>(4, true).instantiate()->canvas);
    EXPECT_FALSE(ResourcePaths::getEnemyAnimatedPreview<PreviewFigure>(4, false).instantiate()->canvas);
    // Id 5 has no template, so there is no figure to pass the canvas flag to. The handle tests
    // false and instantiating it returns null instead of calling the setter.
    auto missing = ResourcePaths::getHeroAnimatedPreview<PreviewFigure>(5, true);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.instantiate(), nullptr);
}

TEST_F(Paths, ThePoolerGetterLoadsTwoDifferentTemplates) {
    engine::Templates::add(ResourcePaths::kPooler, [] {
        auto* go = engine::GameObject::create("Pooler");
        go->addComponent<ObjectPooler>();
        return go;
    });
    engine::Templates::add(ResourcePaths::kPoolerInactive, [] {
        auto* go = engine::GameObject::create("PoolerInactive");
        go->addComponent<ObjectPoolerInactive>();
        return go;
    });
    // Both calls return the base type, so the pointer type does not show which template was
    // loaded. The dynamic casts below tell them apart: the plain one must not be an
    // ObjectPoolerInactive.
    ObjectPooler* plain = ResourcePaths::getTemplatePooler(false).instantiate();
    ObjectPooler* inactive = ResourcePaths::getTemplatePooler(true).instantiate();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(inactive, nullptr);
    EXPECT_EQ(dynamic_cast<ObjectPoolerInactive*>(plain), nullptr);
    EXPECT_NE(dynamic_cast<ObjectPoolerInactive*>(inactive), nullptr);
}

struct StageRecord {
    int id = 0;
    int rounds = 0;
};

TEST_F(Paths, DesignRecordsComeByIdFromTheirFolder) {
    engine::testing_support::TempAssets assets;
    assets.write("data/stages.json", R"([{"id": 12, "rounds": 4}, {"id": 13, "rounds": 6}])");
    // The loader needs a converter from a raw record to StageRecord before the first lookup of
    // that type. Id 13 then picks the second record, with 6 rounds, and id 14 matches none and
    // gives null.
    engine::Resources::registerAssetType<StageRecord>([](const engine::DataRecord& r) {
        return StageRecord{r.required<int>("id"), r.required<int>("rounds")};
    });
    const auto stage = ResourcePaths::getStageAsset<StageRecord>(13);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->rounds, 6);
    EXPECT_EQ(ResourcePaths::getStageAsset<StageRecord>(14), nullptr);
    // Asset types are registered globally and TearDown clears just the templates, so the test
    // removes its converter itself.
    engine::Resources::unregisterAssetTypes();
}

TEST(ResourcePathsPopups, PathFromTheDeclaredNameOrTheCustomId) {
    EXPECT_EQ(ResourcePaths::getPathPopup<PopupTest>(), "templates/popups/PopupTest");
    EXPECT_EQ(ResourcePaths::getPathPopup<PopupTest>("Special"), "templates/popups/Special");
    EXPECT_EQ(ResourcePaths::getPathPopup<PopupTest>(""), "templates/popups");
}

}  // namespace
}  // namespace game
