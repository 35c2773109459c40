#pragma once
// Where the packaged resources lie: each getter joins a fixed folder and a key (an id's decimal text, an
// enumeration value's name, or a text used unchanged) and loads the resource of the expected type. Nothing is
// cached; a missing resource is an empty result, returned unchanged.
//
// What a load gives, by type: a component type gives a ComponentTemplate<T> (the object template, handing out
// T on each copy); engine::GameObject (a plain object template) gives the engine::Template; any other type
// (textures, design-data records) gives std::shared_ptr<T> from engine::Resources.
//
// The getters are templates whose type argument defaults to the type they load, so each one compiles where its
// type is known; callers write ResourcePaths::getStageAsset(12) as usual.
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "src/core/events/TileEvent.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/core/utils/EnumNames.h"

namespace game {

class BattleMap;
class BattlegroundDirector;
class CharacterAnimatedModel;
class CharacterProjectileModel;
class Connector;
class Enemy;
class HeroAnimatedPreview;
class HeroBattleToon;
class HeroMapController;
class ILvHeroCard;
class ILvItemGoldSpin;
class ILvMagicCard;
class ItemResource;
class ItemRewardInGame;
class LevelAsset;
class ObjectPooler;
class StageAsset;
class StageMap;
class UiListItemAbility;
class VfxBonusDiscountCard;
// Declared, not included: these belong to the subsystems above core. The getters keyed by them are templates
// on the enumeration, so that its names are looked up where the caller knows them.
enum class RacingDiceTileType : int;
enum class RewardType : int;
enum class RewardTypeInGame : int;

// A popup or effect class names its own template, `static constexpr std::string_view kTemplateName`, which is
// the class's name as the templates are registered: never one a compiler spells.
template <class T>
concept HasTemplateName = requires {
    { T::kTemplateName } -> std::convertible_to<std::string_view>;
};

class ResourcePaths {
public:
    ResourcePaths() = delete;

    template <class T>
    using Loaded = std::conditional_t<
        std::is_same_v<T, engine::GameObject>, std::shared_ptr<engine::Template>,
        std::conditional_t<std::is_base_of_v<engine::Component, T>, ComponentTemplate<T>, std::shared_ptr<T>>>;

    // Folders and fixed paths.
    static constexpr std::string_view kLuckySpinItems = "templates/lucky-spin";
    static constexpr std::string_view kGoldSpinItems = "templates/gold-spin";
    static constexpr std::string_view kRewardItems = "templates/reward-items";
    static constexpr std::string_view kTileEventCanvases = "templates/tile-event-canvases";
    static constexpr std::string_view kTileEvents = "templates/tile-events";
    static constexpr std::string_view kRacingDiceTiles = "templates/racing-dice-tiles";
    static constexpr std::string_view kLevelAssets = "levels";
    static constexpr std::string_view kStageAssets = "stages";
    static constexpr std::string_view kStageMaps = "templates/stage-maps";
    static constexpr std::string_view kStageMapName = "StageMap{0}";
    static constexpr std::string_view kConnectors = "templates/connectors";
    static constexpr std::string_view kBattleHeroes = "templates/battle-heroes";
    static constexpr std::string_view kBattleEnemies = "templates/battle-enemies";
    static constexpr std::string_view kEnemyPreviews = "templates/enemy-previews";
    static constexpr std::string_view kHeroAnimatedPreviews = "templates/hero-animated-previews";
    static constexpr std::string_view kEnemyAnimatedPreviews = "templates/enemy-animated-previews";
    static constexpr std::string_view kHeroPreviewCanvases = "templates/hero-preview-canvases";
    static constexpr std::string_view kBattlegroundDirectors = "templates/battleground-directors";
    static constexpr std::string_view kMapIslandGraphics = "templates/map-island-graphics";
    static constexpr std::string_view kMapPreviews = "templates/map-previews";
    static constexpr std::string_view kKnockBackSteps = "templates/knock-back-steps";
    static constexpr std::string_view kSkillVisualEffects = "templates/skill-visual-effects";
    static constexpr std::string_view kBackgroundImages = "images/backgrounds";
    static constexpr std::string_view kPooler = "templates/poolers/ObjectPooler";
    static constexpr std::string_view kPoolerInactive = "templates/poolers/ObjectPoolerInactive";
    static constexpr std::string_view kHeroMapController = "templates/board/HeroMapController";
    static constexpr std::string_view kBattleMap = "templates/battle/BattleMap";
    static constexpr std::string_view kMagicCardTemplate = "templates/cards/MagicCard";
    static constexpr std::string_view kHeroCardTemplate = "templates/cards/HeroCard";
    static constexpr std::string_view kAbilities = "templates/abilities";
    static constexpr std::string_view kAbilityRingName = "UiListItemAbility";
    static constexpr std::string_view kEffectBehaviours = "templates/effect-behaviours";
    static constexpr std::string_view kPopups = "templates/popups";
    // Pictures of the board: tile-event objects by event name, die faces by number, the token, the door.
    static constexpr std::string_view kBoardEventPictures = "board/events";
    static constexpr std::string_view kDiceFacePictures = "board/dice";
    static constexpr std::string_view kTokenPicture = "board/token";
    static constexpr std::string_view kDoorPicture = "board/door";
    static constexpr std::string_view kBrokenTilePicture = "board/floor/broken";

    template <class T>
    static Loaded<T> loadResource(std::string_view path) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return engine::Resources::load<engine::Template>(path);
        else if constexpr (std::is_base_of_v<engine::Component, T>)
            return ComponentTemplate<T>(engine::Resources::load<engine::Template>(path));
        else
            return engine::Resources::load<T>(path);
    }

    template <class T = ItemRewardInGame, std::same_as<RewardTypeInGame> E>
    static Loaded<T> getTemplateItemLuckySpin(E itemType) {
        return loadResource<T>(join(kLuckySpinItems, enumName(itemType)));
    }
    template <class T = ILvItemGoldSpin, std::same_as<RewardTypeInGame> E>
    static Loaded<T> getItemGoldSpin(E reward) {
        return loadResource<T>(join(kGoldSpinItems, enumName(reward)));
    }
    template <class T = ItemResource, std::same_as<RewardType> E>
    static Loaded<T> getTemplateItemResource(E itemType) {
        return loadResource<T>(join(kRewardItems, enumName(itemType)));
    }
    static Loaded<engine::GameObject> getTileEventsCanvas(TileEvent tileEvent) {
        return loadResource<engine::GameObject>(join(kTileEventCanvases, enumName(tileEvent)));
    }
    static Loaded<engine::GameObject> getTileEvents(TileEvent tileEvent) {
        return loadResource<engine::GameObject>(join(kTileEvents, enumName(tileEvent)));
    }
    template <std::same_as<RacingDiceTileType> E>
    static Loaded<engine::GameObject> getTileUI(E tileEvent) {
        return loadResource<engine::GameObject>(join(kRacingDiceTiles, enumName(tileEvent)));
    }
    template <class T = LevelAsset>
    static Loaded<T> getLevelAsset(int stageId) {
        return loadResource<T>(join(kLevelAssets, std::to_string(stageId)));
    }
    template <class T = StageAsset>
    static Loaded<T> getStageAsset(int stageId) {
        return loadResource<T>(join(kStageAssets, std::to_string(stageId)));
    }
    template <class T = StageMap>
    static Loaded<T> getTemplateStageMap(int stageId) {
        return loadResource<T>(join(kStageMaps, stageMapName(stageId)));
    }
    template <class T = Connector>
    static Loaded<T> getTileConnector(int connector) {
        return loadResource<T>(join(kConnectors, std::to_string(connector)));
    }
    template <class T = HeroBattleToon>
    static Loaded<T> getHeroTemplate(int id) {
        return loadResource<T>(join(kBattleHeroes, std::to_string(id)));
    }
    template <class T = Enemy>
    static Loaded<T> getTemplateEnemy(int id) {
        return loadResource<T>(join(kBattleEnemies, std::to_string(id)));
    }
    template <class T = CharacterAnimatedModel>
    static Loaded<T> getEnemyPreview(int id) {
        return loadResource<T>(join(kEnemyPreviews, std::to_string(id)));
    }
    // Each copy shows its canvas-drawn figure when isCanvasGraphic, its world figure otherwise. A missing
    // preview is an empty result, not a failure.
    template <class T = HeroAnimatedPreview>
    static Loaded<T> getHeroAnimatedPreview(int heroId, bool isCanvasGraphic) {
        return withCanvasGraphic(loadResource<T>(join(kHeroAnimatedPreviews, std::to_string(heroId))), isCanvasGraphic);
    }
    template <class T = HeroAnimatedPreview>
    static Loaded<T> getEnemyAnimatedPreview(int id, bool isCanvasGraphic) {
        return withCanvasGraphic(loadResource<T>(join(kEnemyAnimatedPreviews, std::to_string(id))), isCanvasGraphic);
    }
    static Loaded<engine::GameObject> getTemplateHeroPreviewCanvas(int heroId, int skinId) {
        return loadResource<engine::GameObject>(
            join(join(kHeroPreviewCanvases, std::to_string(heroId)), std::to_string(skinId)));
    }
    template <class T = BattlegroundDirector>
    static Loaded<T> getTemplateBattlegroundDirector(int id) {
        return loadResource<T>(join(kBattlegroundDirectors, std::to_string(id)));
    }
    static Loaded<engine::GameObject> getTemplateMapIslandGraphic(int mapId) {
        return loadResource<engine::GameObject>(join(kMapIslandGraphics, std::to_string(mapId)));
    }
    static Loaded<engine::GameObject> getTemplateMapPreview(int mapId) {
        return loadResource<engine::GameObject>(join(kMapPreviews, std::to_string(mapId)));
    }
    static Loaded<engine::GameObject> getKnockBackStep(int value) {
        return loadResource<engine::GameObject>(join(kKnockBackSteps, std::to_string(value)));
    }
    static Loaded<engine::GameObject> getTemplateSkillVisualEffect(std::string_view key) {
        return loadResource<engine::GameObject>(join(kSkillVisualEffects, key));
    }
    static Loaded<engine::Texture> getBackgroundImageGirl(std::string_view imageId) {
        return loadResource<engine::Texture>(join(kBackgroundImages, imageId));
    }
    template <class T = VfxBonusDiscountCard>
    static Loaded<T> getVfxBonusDiscountCard(std::string_view resourceName) {
        return loadResource<T>(resourceName);
    }
    template <class T = CharacterProjectileModel>
    static Loaded<T> getTemplateProjectileModel(std::span<const std::string> paths) {
        return loadResource<T>(engine::Resources::join(paths));
    }
    template <class T = ObjectPooler>
    static Loaded<T> getTemplatePooler(bool isPoolerInactive) {
        return loadResource<T>(isPoolerInactive ? kPoolerInactive : kPooler);
    }
    template <class T = HeroMapController>
    static Loaded<T> getHeroMapControllerd() {
        return loadResource<T>(kHeroMapController);
    }
    template <class T = BattleMap>
    static Loaded<T> getBattleMap() {
        return loadResource<T>(kBattleMap);
    }
    template <class T = ILvMagicCard>
    static Loaded<T> getMagicCardTemplate() {
        return loadResource<T>(kMagicCardTemplate);
    }
    template <class T = ILvHeroCard>
    static Loaded<T> getHeroCardTemplate() {
        return loadResource<T>(kHeroCardTemplate);
    }
    template <class T = UiListItemAbility>
    static Loaded<T> getTemplateUiListItemAbility() {
        return loadResource<T>(join(kAbilities, kAbilityRingName));
    }
    // The effect enumeration type only names the family of effects; the path is the name T declares.
    template <class T, class EffectEnum>
        requires HasTemplateName<T>
    static Loaded<T> getTemplateEffectBehaviour() {
        return loadResource<T>(join(kEffectBehaviours, T::kTemplateName));
    }
    // The popups folder joined with customId, or with the name T declares when customId is absent.
    template <class T>
        requires HasTemplateName<T>
    static std::string getPathPopup(std::optional<std::string_view> customId = std::nullopt) {
        return join(kPopups, customId ? *customId : T::kTemplateName);
    }

    static std::string join(std::string_view folder, std::string_view key) {
        return engine::Resources::join(folder, key);
    }

private:
    static std::string stageMapName(int stageId);

    template <class L>
    static L withCanvasGraphic(L loaded, bool isCanvasGraphic) {
        if (loaded)
            loaded.setPrepare([isCanvasGraphic](auto* preview) { preview->setIsCanvasGraphic(isCanvasGraphic); });
        return loaded;
    }
};

}  // namespace game
