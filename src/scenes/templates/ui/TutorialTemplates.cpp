// The first run's tutorial: a clear full-screen catcher and its hint cards, each with a skip button.
#include <string>

#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/board/tutorial/TutorialGameplay.h"

namespace game::scenekit {
namespace {

constexpr int kCardCount = 15;
// Every card also takes a tap, so a board that does not lead where a card points (a tile without the event
// the card waits for) never leaves the hint on screen.
constexpr engine::Vector2 kCardSize{540, 320};
// In the middle of the board's ring, inside its tiles (their inner edges 280 from the ring's centre, which
// stands 15 below the screen's middle): the tiles, the token, the die and the head-up display stay in sight.
constexpr engine::Vector2 kCardPlace{0, -15};
// The card that stays up while the first battle is fought sits above the fighters, over the backdrop's sky.
constexpr int kBattleCard = 13;
constexpr engine::Vector2 kBattleCardPlace{0, 380};

TutorialItem* card(engine::Transform* root, int index) {
    engine::GameObject* go = engine::GameObject::createUi("Card" + std::to_string(index), root);
    go->rectTransform()->setSizeDelta(kCardSize);
    go->rectTransform()->setAnchoredPosition(index == kBattleCard ? kBattleCardPlace : kCardPlace);
    addPanelImage(go, "ui/panels/panel", kWindowColor)->setRaycastTarget(false);
    auto* item = go->addComponent<TutorialItem>();
    go->addComponent<engine::CanvasGroup>();
    engine::GameObject* hint = label("Hint", go->transform(), text("tutorial.gameplay." + std::to_string(index)), {0, 50}, 36);
    hint->rectTransform()->setSizeDelta({kCardSize.x - 40, 190});
    textButton("ButtonSkip", go->transform(), text("tutorial.skip"), {0, -105}, {220, 76}, kNeutralColor);
    item->reset();
    go->setActive(false);
    return item;
}

engine::GameObject* buildTutorialGameplay() {
    engine::GameObject* go = engine::GameObject::createUi(std::string(TutorialGameplay::kResourceName));
    go->rectTransform()->stretchToParent();
    go->setActive(false);
    auto* director = go->addComponent<TutorialGameplay>();
    // The catcher takes no touches itself (no image of its own): the director sees every press, so a tap
    // advances the card and still rolls the die or presses the button under it.
    engine::GameObject* catcher = panel("TouchCatcher", go->transform(), engine::Color{0, 0, 0, 0});
    catcher->getComponent<engine::Image>()->setRaycastTarget(false);
    director->touchReceiver = catcher->addComponent<TouchDownOneTime>();
    for (int i = 0; i < kCardCount; ++i) director->tutorialItems.push_back(card(go->transform(), i));
    go->setActive(true);
    return go;
}

}  // namespace

void registerTutorialTemplates() {
    engine::Templates::add(engine::Resources::join(CanvasGlobal::kTutorialFolder, TutorialGameplay::kResourceName),
                           buildTutorialGameplay);
}

}  // namespace game::scenekit
