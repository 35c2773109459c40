// "GamePlay": the board of the chosen stage, the run's controllers and the head-up display with the die.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/GcBattle.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/battle/presentation/MetaMapDragging.h"
#include "src/battle/presentation/MetaIngameToast.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/tutorial/MetaTutorialGameplay.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/board/map/EventsPool.h"
#include "src/events/popups/MetaTileInfo.h"
#include "src/board/map/MetaGameSpeed.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/scenes/SceneKit.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"
#include "src/ui/tutorial/TouchReceiver.h"

namespace game::scenekit {
namespace {

constexpr engine::Color kBoardBackground{0.10f, 0.14f, 0.20f, 1};
constexpr engine::Vector2 kDiceSize{260, 260};
// Measured from the bottom left corner of the 1080 x 1920 canvas, as uiBox takes it: 540 is the
// middle of the width. Positions given to label and textButton count from the centre instead.
constexpr engine::Vector2 kDiceCentre{540, 260};

void buildCamera() {
    // 1080 x 1920 design pixels seen as 10.8 x 19.2 world units.
    engine::GameObject* go = engine::GameObject::create("Main Camera");
    go->setTag("MainCamera");
    go->transform()->setPosition({0, 0, -10});
    auto* camera = go->addComponent<engine::Camera>();
    camera->setOrthographic(true);
    // Half the visible height, so 9.6 shows 19.2 units.
    camera->setOrthographicSize(9.6f);
    camera->setBackgroundColor(kBoardBackground);
}

// Makes two dice in the same place: a resting one that is also the button, and a flying one that
// starts hidden. The component that works them sits on the run object, which must still be
// inactive here so that its fields are set before it wakes.
UiRollingDice* buildDice(engine::GameObject* run, engine::Transform* hud) {
    engine::GameObject* resting = uiBox(hud, "Dice", kDiceCentre, kDiceSize);
    auto* image = resting->addComponent<engine::Image>();
    image->setSprite(diceFace(1, kDiceSize));
    auto* button = resting->addComponent<engine::Button>();
    engine::GameObject* flying = uiBox(hud, "DiceAnimation", kDiceCentre, kDiceSize);
    flying->addComponent<engine::Image>()->setSprite(diceFace(6, kDiceSize));
    flying->setActive(false);
    auto* dice = run->addComponent<UiRollingDice>();
    dice->diceImage = image;
    dice->diceButton = button;
    dice->diceAnimation = flying;
    // The list is filled from face 1 up, so a face is found at its value minus one: face 1 at
    // index 0, face 6 at index 5.
    for (int face = 1; face <= 6; ++face) dice->listValueDice.push_back(diceFace(face, kDiceSize));
    return dice;
}

// All three buttons share one listener body and differ only in the scale they pass on. At 240 wide
// and 300 apart they leave gaps of 60.
void buildSpeedSwitch(engine::GameObject* run, engine::Transform* hud) {
    auto* speed = run->addComponent<MetaGameSpeed>();
    const struct {
        const char* key;
        float scale;
        float x;
    } buttons[] = {{"gameplay.speed.half", 0.5f, -300}, {"gameplay.speed.normal", 1.0f, 0}, {"gameplay.speed.double", 2.0f, 300}};
    engine::Ref<MetaGameSpeed> self(speed);
    for (const auto& b : buttons) {
        // Copied for the listener to capture by value, because the button table is local and gone
        // by the time of a click.
        const float scale = b.scale;
        textButton(std::string("Speed") + b.key, hud, text(b.key), {b.x, 620}, {240, 110}, kNeutralColor)
            ->onClick.addListener([self, scale] {
                if (MetaGameSpeed* s = self.get()) s->onClick(scale);
            });
    }
    // Both captions lie on the same spot, so only one of them should be visible at a time.
    speed->normalLook = label("SpeedNormal", hud, text("gameplay.speed.shown.normal"), {0, 720}, 40);
    speed->alternativeLook = label("SpeedOther", hud, text("gameplay.speed.shown.other"), {0, 720}, 40);
}

}  // namespace

// Builds the scene in a fixed order: stage and global canvas first, then camera, board and
// display, then the controllers on a switched-off run object, and after that is switched on, the
// touch surface and the remaining helpers.
void buildGamePlay(engine::Scene&) {
    // Opened straight from the command line, no stage was chosen: play the first, as a first launch does.
    if (GameHelper::stageId() <= 0) GameHelper::setStageId(1);
    // Nor was the global canvas made, which the run's windows open on.
    if (!CanvasGlobal::instance()) buildCanvasGlobal();
    registerHeroFigures();
    buildCamera();
    engine::GameObject* board = engine::GameObject::create("Board");
    engine::GameObject* hud = localCanvas("Hud", 0);
    label("Stage", hud->transform(), text("gameplay.stage", GameHelper::stageId()), {0, 800}, 64);
    auto* holder = engine::GameObject::create("IngameResourceHolder")->addComponent<IngameResourceHolder>();
    // These names must match the board and display objects created above; renaming one means
    // changing it here too.
    holder->rootName = {"Board", "Hud"};
    holder->gameplayContainer = board->transform();

    // Made switched off, so every field is set before the controllers wake.
    engine::GameObject* run = engine::GameObject::create("Run");
    run->setActive(false);
    auto* player = run->addComponent<PlayerMain>();
    auto* controller = run->addComponent<GcQuorl>();
    controller->mainPlayer = player;
    run->addComponent<MetaPopupQueueIngame>();
    run->addComponent<EventsPool>();
    // Kept in a variable because three builders need it: the reward effects, the diamond effect
    // and, further down, the run status.
    auto* rewardEffects = run->addComponent<MetaShowVfxReward>();
    buildRewardEffects(rewardEffects);
    buildDiamondEffect(*rewardEffects, hud->transform());
    run->addComponent<MetaIngameToast>();
    run->addComponent<MetaBattleEvent>();
    // The dice are built as an argument, so they are complete before the board presentation that
    // receives them starts.
    buildBoardPresentation(run, hud->transform(), buildDice(run, hud->transform()));
    buildSpeedSwitch(run, hud->transform());
    buildInventoryBar(run, hud->transform(), holder);
    buildBonusCardBar(hud->transform());
    buildRunCounters(hud->transform());
    // The run's menu: its settings, queued, with the run standing still while they are open.
    textButton("ButtonMenu", hud->transform(), text("gameplay.menu"), {400, 880}, {220, 100}, kNeutralColor)
        ->onClick.addListener([] {
            // The queue is looked up at each click, and without one the click does nothing. It is
            // given a function rather than a window, so the settings are only made when the queue
            // calls it.
            if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance())
                queue->addPopupToQueue([]() -> Popup* {
                    CanvasGlobal* global = CanvasGlobal::instance();
                    return global ? global->showPopupSettingInGame() : nullptr;
                }, true);
        });
    buildRunStatus(run, hud->transform(), *rewardEffects);
    // Comes after the last component is added to the run; one added below this line would wake
    // before its fields could be set.
    run->setActive(true);
    // The board's touch surface, the whole screen behind the head-up display, and the tile info on it.
    engine::GameObject* touch = engine::GameObject::create("TouchReceiver");
    auto* surface = touch->addComponent<engine::BoxCollider2D>();
    // A hundred design pixels make one world unit, so the box is 10.8 x 19.2 and fills exactly
    // what the camera shows.
    surface->setSize({kDesignResolution.x / 100, kDesignResolution.y / 100});
    touch->addComponent<TouchReceiver>()->boxCollider2D = surface;
    engine::GameObject::create("MetaTileInfo")->addComponent<MetaTileInfo>();
    engine::GameObject::create("MetaTutorialGameplay")->addComponent<MetaTutorialGameplay>();
    engine::GameObject::create("MetaMapDragging")->addComponent<MetaMapDragging>();
    buildRunFeedback();
}

// Builds the same board, but first makes an InitScript if none exists, so the board can be opened
// without the normal start-up. The check avoids a second one.
void buildBoardViewer(engine::Scene& scene) {
    if (!InitScript::instance()) engine::GameObject::create("InitScript")->addComponent<InitScript>();
    buildGamePlay(scene);
}

// Claims the pick as a tap on its button would. The window is found by its template name, and one
// that is absent or hidden is left alone, so calling this at any time does no harm.
void claimStartPick() {
    engine::GameObject* go = engine::GameObject::find(std::string(PopupClaimHeroAtStart::kTemplateName));
    if (auto* pick = go && go->activeInHierarchy() ? go->getComponent<PopupClaimHeroAtStart>() : nullptr) pick->onClickClaim();
}

}  // namespace game::scenekit
