// The board's templates: a stage map per stage of the design data (its rounds as rings of tiles on the
// portrait board, with walls and a door), the token and one event object per tile event.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/Round.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/Tile.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/stages/StageHelper.h"
#include "src/scenes/SceneKit.h"

namespace game::scenekit {
namespace {

constexpr float kTileSpacing = 1.7f;
constexpr float kTileSize = 160;  // pixels at 100 a unit
constexpr int kRingSide = 5;      // a 5 x 5 square: 16 tiles around it
// The head-up display leaves the board the band between the bonus-card bar (its foot at 4.3 units above the
// screen's middle) and the wave-bonus button and roll counter (their tops at 4.6 below): the ring stands in
// it a little low, as the token's figure reaches about 1.1 units above its tile's middle and must stay under
// the bar on the top row. A boss round stands where the round is placed on the screen (0.425 of its height from the bottom,
// 1.44 units below the middle), so its ring is lifted back into the band from there.
constexpr float kBandCentreY = -0.25f;
constexpr float kBossRoundY = (0.425f - 0.5f) * 19.2f;

// The picture of a path, or a placeholder named after the path while the art table has none.
std::shared_ptr<engine::Sprite> picture(std::string_view path, float size) {
    if (auto sprite = engine::Resources::load<engine::Sprite>(path)) return sprite;
    return engine::Sprite::placeholder(std::string(path), {size, size});
}

engine::SpriteRenderer* addSprite(engine::GameObject* go, std::string_view path, float size, int order) {
    auto* sprite = go->addComponent<engine::SpriteRenderer>();
    sprite->setSprite(picture(path, size));
    sprite->setSortingOrder(order);
    return sprite;
}

// Position i along the square ring, walking from the bottom left to the right, up, left and down again.
engine::Vector3 ringPosition(int i, int count) {
    const int side = kRingSide - 1;
    const float half = kTileSpacing * static_cast<float>(side) / 2;
    int step = i % (side * 4);
    float x = 0, y = 0;
    if (step < side) { x = static_cast<float>(step); y = 0; }
    else if (step < 2 * side) { x = static_cast<float>(side); y = static_cast<float>(step - side); }
    else if (step < 3 * side) { x = static_cast<float>(3 * side - step); y = static_cast<float>(side); }
    else { x = 0; y = static_cast<float>(4 * side - step); }
    (void)count;
    return {x * kTileSpacing - half, y * kTileSpacing - half, 0};
}

Tile* buildTile(engine::Transform* parent, Round* round, const RoundAsset& design, int index) {
    engine::GameObject* go = engine::GameObject::create("Tile" + std::to_string(index), parent);
    go->transform()->setLocalPosition(ringPosition(index, static_cast<int>(design.listTileEvent.size())));
    auto* tile = go->addComponent<Tile>();
    const std::string floor = design.floor.empty() ? std::string("board/floor") : design.floor[static_cast<std::size_t>(index) % design.floor.size()];
    tile->floorSprite = addSprite(go, floor, kTileSize, 0);
    engine::GameObject* container = engine::GameObject::create("EventContainer", go->transform());
    tile->eventContainer = container->transform();
    engine::GameObject* broken = engine::GameObject::create("TileBroken", go->transform());
    addSprite(broken, ResourcePaths::kBrokenTilePicture, kTileSize, 1);
    broken->setActive(false);
    tile->tileBroken = broken->transform();
    tile->round = round;
    return tile;
}

Round* buildRound(engine::Transform* parent, const RoundAsset& design, int index) {
    engine::GameObject* go = engine::GameObject::create("Round" + std::to_string(index), parent);
    auto* round = go->addComponent<Round>();
    engine::GameObject* bg = engine::GameObject::create("Bg", go->transform());
    round->bg = addSprite(bg, design.bg, 1000, -10);
    engine::GameObject* layout = engine::GameObject::create("Layout", go->transform());
    layout->transform()->setLocalPosition({0, design.roundBoss ? kBandCentreY - kBossRoundY : kBandCentreY, 0});
    engine::GameObject* board = engine::GameObject::create("Board", layout->transform());
    round->board = board->transform();
    for (int i = 0; i < static_cast<int>(design.listTileEvent.size()); ++i)
        round->listTile.emplace_back(buildTile(board->transform(), round, design, i));
    engine::GameObject* walls = engine::GameObject::create("Walls", layout->transform());
    round->wallContainer = walls->transform();
    // The door stands in the middle of the ring, closed in by two walls until the round is passed.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* wall = engine::GameObject::create("Wall" + std::to_string(i), walls->transform());
        wall->transform()->setLocalPosition({(i == 0 ? -1.0f : 1.0f) * kTileSpacing * 0.5f, 0, 0});
        addSprite(wall, design.wall, kTileSize * 0.5f, 3);
        round->listWallNextRound.emplace_back(wall);
    }
    engine::GameObject* door = engine::GameObject::create("DoorNextRound", layout->transform());
    addSprite(door, ResourcePaths::kDoorPicture, kTileSize, 2);
    door->setActive(false);
    round->doorNextRound = door;
    engine::GameObject* boss = engine::GameObject::create("BossContainer", layout->transform());
    round->bossContainer = boss->transform();
    // Every round counts its rolls on the one counter of the head-up display, when the scene has one.
    if (engine::GameObject* counter = engine::GameObject::find(kRollCounterName)) round->textRoll = counter->getComponent<engine::Text>();
    return round;
}

engine::GameObject* buildStageMap(int stageId) {
    engine::GameObject* go = engine::GameObject::create(CommonUtils::FormatString(ResourcePaths::kStageMapName, stageId));
    auto* map = go->addComponent<StageMap>();
    const StageAsset* stage = PersistenceAsset::instance().getStage(stageId);
    if (stage)
        for (int i = 0; i < static_cast<int>(stage->listRoundAsset.size()); ++i)
            map->listRound.emplace_back(buildRound(go->transform(), stage->listRoundAsset[static_cast<std::size_t>(i)], i));
    engine::GameObject* tokens = engine::GameObject::create("HeroPreviewContainer", go->transform());
    map->heroPreviewContainer = tokens->transform();
    return go;
}

engine::GameObject* buildToken() {
    engine::GameObject* go = engine::GameObject::create("HeroMapController");
    go->addComponent<HeroMapController>();
    engine::GameObject* figure = engine::GameObject::create("Token", go->transform());
    figure->transform()->setLocalPosition({0, 0.3f, 0});
    addSprite(figure, ResourcePaths::kTokenPicture, 120, 10);
    return go;
}

engine::GameObject* buildEventObject(TileEvent tileEvent) {
    engine::GameObject* go = engine::GameObject::create(std::string(enumName(tileEvent)));
    addSprite(go, ResourcePaths::join(ResourcePaths::kBoardEventPictures, enumName(tileEvent)), 110, 5);
    return go;
}

}  // namespace

void registerBoardTemplates() {
    // The design data are read when a map is built, not at registration.
    for (int id = 1; id <= StageHelper::kPlayableStageCount; ++id) {
        engine::Templates::add(ResourcePaths::join(ResourcePaths::kStageMaps,
                                                   CommonUtils::FormatString(ResourcePaths::kStageMapName, id)),
                               [id] { return buildStageMap(id); });
    }
    engine::Templates::add(ResourcePaths::kHeroMapController, buildToken);
    for (int e = static_cast<int>(TileEvent::Empty) + 1; e <= static_cast<int>(TileEvent::RacingDice); ++e) {
        const auto tileEvent = static_cast<TileEvent>(e);
        if (tileEvent == TileEvent::Boss) continue;
        engine::Templates::add(ResourcePaths::join(ResourcePaths::kTileEvents, enumName(tileEvent)), [tileEvent] { return buildEventObject(tileEvent); });
    }
}

}  // namespace game::scenekit
