// "PictureSheet": every picture of the art table in a scrolling grid, each over its resource path, so that
// the art can be looked over at a glance (`rollbound --scene PictureSheet`).
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/ArtTable.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"

namespace game {
namespace {
using namespace engine;
using scenekit::addFlatImage;
using scenekit::addText;
using scenekit::uiBox;

constexpr int kColumns = 3;
// Three columns share 1040 of the 1080 width, about 346.7 each, which leaves a margin of 20 on
// either side.
constexpr float kCellWidth = 1040.0f / kColumns, kCellHeight = 300, kPicture = 200;
constexpr Color kBackground{0.09f, 0.10f, 0.13f, 1};
constexpr Color kCell{0.15f, 0.17f, 0.22f, 1};
constexpr Color kCaption{0.75f, 0.80f, 0.88f, 1};

// Folder on the first line, name on the second: long paths stay inside their cell.
std::string twoLines(const std::string& path) {
    const auto slash = path.rfind('/');
    // "ui/elements/Fire" becomes "ui/elements/" over "Fire", the slash staying with the folder. A
    // path without a slash is returned as it is.
    return slash == std::string::npos ? path : path.substr(0, slash + 1) + "\n" + path.substr(slash + 1);
}

void addCell(Transform* content, const std::string& path, int index, float contentHeight) {
    const float x = 20 + kCellWidth * (static_cast<float>(index % kColumns) + 0.5f);
    const float y = contentHeight - kCellHeight * (static_cast<float>(index / kColumns) + 0.5f);
    GameObject* cell = uiBox(content, path, {x, y}, {kCellWidth - 12, kCellHeight - 12});
    addFlatImage(cell, kCell);
    // In a cell 288 high the picture's centre is at 300 - 24 - 100 = 176, so it covers 76 to 276.
    // The path's box covers 4 to 64, and the two stay 12 apart.
    GameObject* picture = uiBox(cell->transform(), "Picture", {(kCellWidth - 12) / 2, kCellHeight - 24 - kPicture / 2},
                                {kPicture, kPicture});
    auto* image = picture->addComponent<Image>();
    image->setSprite(Resources::load<Sprite>(path));
    // Pictures of other proportions are fitted into the square instead of being stretched to it.
    image->setPreserveAspect(true);
    addText(uiBox(cell->transform(), "Path", {(kCellWidth - 12) / 2, 34}, {kCellWidth - 20, 60}), twoLines(path), 20,
            kCaption);
}

void buildPictureSheet(Scene&) {
    GameObject* cameraObject = GameObject::create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->addComponent<Camera>();
    camera->setOrthographicSize(9.6f);
    camera->setBackgroundColor(kBackground);

    GameObject* canvas = scenekit::screenCanvas("Canvas", 0);
    GameObject* sheet = uiBox(canvas->transform(), "Sheet", {540, 960}, {1080, 1920});
    auto* scroll = sheet->addComponent<ScrollRect>();
    scroll->setHorizontal(false);
    GameObject* viewport = GameObject::createUi("Viewport", sheet->transform());
    viewport->rectTransform()->stretchToParent();
    // Clips the cells scrolled beyond the viewport.
    viewport->addComponent<RectMask2D>();
    scroll->setViewport(viewport->rectTransform());

    // The sheet lists the table's paths; each picture comes through Resources, as anywhere in the game.
    ArtTable& table = Engine::current().system<ArtTable>();
    table.prepareAll();
    const std::vector<std::string> paths = table.paths();
    // Rounds up, so a last row that is only partly filled still counts: 7 paths give (7 + 2) / 3 =
    // 3 rows.
    const int rows = (static_cast<int>(paths.size()) + kColumns - 1) / kColumns;
    // Cells are laid out from the top, so the extra 20 ends up as a margin below the last row.
    const float height = kCellHeight * static_cast<float>(rows) + 20;
    GameObject* content = GameObject::createUi("Content", viewport->transform());
    RectTransform* contentRect = content->rectTransform();
    contentRect->setAnchorMin({0, 1});
    contentRect->setAnchorMax({1, 1});
    contentRect->setPivot({0.5f, 1});
    // No layout group or fitter sizes this content. The height is worked out beforehand and must
    // be the one passed to addCell, or the cells would be out of place.
    contentRect->setSizeDelta({0, height});
    contentRect->setAnchoredPosition({0, 0});
    scroll->setContent(contentRect);
    for (std::size_t i = 0; i < paths.size(); ++i) addCell(content->transform(), paths[i], static_cast<int>(i), height);
}
}  // namespace

void registerPictureSheetScene() { SceneManager::registerScene("PictureSheet", buildPictureSheet); }

}  // namespace game
