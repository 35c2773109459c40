/*
 * Builds the reward screen from code: three resource counters, five entrance buttons and the popup
 * queue, all reachable through rewardEntrances. Each registered scene goes through
 * buildRewardScene, whose string names the window to open by itself, or is empty for none. A named
 * window travels from there into RewardsDemo::openAtStart, from start() into a delayed routine,
 * and at last to openWindow, which asks CanvasGlobal or the popup itself to show it. Clicks take a
 * shorter path, from the button's listener straight to CanvasGlobal or to the component behind the
 * entrance.
 */
#include "src/scenes/demos/RewardsDemo.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/resources/UiResourceCoin.h"
#include "src/ui/resources/UiResourceDiamond.h"
#include "src/ui/resources/UiResourceStamina.h"
#include "src/lobby/blackmarket/MetaBlackMarket.h"
#include "src/lobby/rewards/StartupPopupQueuingMeta.h"
#include "src/scenes/SceneKit.h"
#include "src/shop/popups/GetFreeDiamondMeta.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game::scenekit {
namespace {

// Counter has to be a component with a textValue reference, a refresh() and an onClick(); the
// template leans on nothing else, so another resource widget with these three fits as well.
template <class Counter>
void counter(engine::Transform* parent, const std::string& name, std::string_view caption, engine::Vector2 position) {
    engine::GameObject* go = label(name, parent, "", position, 44);
    go->rectTransform()->setSizeDelta({320, 80});
    engine::GameObject* title = label("Caption", go->transform(), text(caption), {0, 50}, 30);
    title->rectTransform()->setSizeDelta({320, 50});
    auto* widget = go->addComponent<Counter>();
    widget->textValue = go->getComponent<engine::Text>();
    // textValue is set first, because the label starts with an empty string and this refresh is
    // what asks the widget for its first amount.
    widget->refresh();
    // Taps land on a clear panel under the amount; texts take none.
    engine::GameObject* hit = engine::GameObject::createUi("Hit", go->transform());
    hit->rectTransform()->stretchToParent();
    // The panel is created after the caption, so it is moved to the head of the child list to keep
    // it beneath the caption.
    hit->transform()->setAsFirstSibling();
    auto* press = go->addComponent<engine::Button>();
    // The button sits on the counter while its graphic is the child panel. An alpha of 0.01 keeps
    // that panel all but invisible without making it fully transparent.
    press->setTargetGraphic(addFlatImage(hit, {0, 0, 0, 0.01f}));
    // The listener keeps a Ref, not the raw pointer, and tests it on each click, so a click that
    // comes after the widget is gone does nothing.
    engine::Ref<Counter> self(widget);
    press->onClick.addListener([self] {
        if (Counter* c = self.get()) c->onClick();
    });
}

void entrance(engine::Transform* parent, const std::string& name, std::string_view caption, engine::Vector2 position,
              std::function<void()> onClick) {
    textButton(name, parent, text(caption), position, {460, 130}, kNeutralColor)->onClick.addListener(std::move(onClick));
}

// Compares the name with a fixed set of strings; a name that matches none opens nothing, without a
// message. The black market also has to pass checkShowUp(), so its scene can stay without a window
// when that check says no.
void openWindow(const std::string& which) {
    CanvasGlobal* global = CanvasGlobal::instance();
    if (!global) return;
    if (which == "DailyLogin") global->showPopupDailyReward();
    if (which == "Patrol") global->showPopupPatrolReward();
    if (which == "BlackMarket" && BlackMarketHelper::checkShowUp()) global->showPopupBlackMarket();
    if (which == "List")
        // Ten rewards: more rows than the window shows at once.
        PopupListPackageReward::show({{RewardType::Gold, 1000, 0}, {RewardType::Diamond, 100, 0}, {RewardType::HeroFragment, 2, 6},
                                      {RewardType::NormalRelicChestKey, 5, 0}, {RewardType::Stamina, 15, 0},
                                      {RewardType::Gold, 500, 0}, {RewardType::Diamond, 50, 0}, {RewardType::HeroFragment, 1, 3},
                                      {RewardType::NormalRelicChestKey, 2, 0}, {RewardType::Stamina, 5, 0}},
                                     text("reward.claimed"), false);
}

// The name is taken by value on purpose: the coroutine keeps its own copy across the wait, where a
// reference would depend on the caller's string still being there a second later.
engine::Routine openLater(std::string which) {
    co_await engine::seconds(RewardsDemo::kOpenDelaySeconds);
    openWindow(which);
}

void buildRewardScene(std::string which) {
    engine::GameObject* init = engine::GameObject::create("InitScript");
    init->addComponent<InitScript>();
    buildCanvasGlobal();
    engine::GameObject* canvas = localCanvas("RewardsCanvas", 0);
    panel("Background", canvas->transform(), {0.12f, 0.2f, 0.3f, 1});
    label("Title", canvas->transform(), text("lobby.title"), {0, 800}, 80);
    // An empty name turns the start-up windows on and ends the build after this line. With
    // "Patrol" the flag is false, the start-up component is left out, and the RewardsDemo object
    // below opens the patrol window after 1.0 second.
    rewardEntrances(canvas->transform(), which.empty());
    if (which.empty()) return;
    // The name is assigned after addComponent returns, so this relies on start() running later; a
    // start() inside addComponent would find the string still empty and open nothing.
    engine::GameObject::create("RewardsDemo")->addComponent<RewardsDemo>()->openAtStart = std::move(which);
}

}  // namespace

// Hangs the counters and buttons under one stretched root below the given parent, so another
// screen can take the same set. The popup queue is the exception: it is created without a parent.
void rewardEntrances(engine::Transform* parent, bool startupWindows) {
    engine::GameObject* root = engine::GameObject::createUi("RewardEntrances", parent);
    root->rectTransform()->stretchToParent();
    engine::Transform* at = root->transform();
    counter<UiResourceDiamond>(at, "CounterDiamond", "resource.Diamond", {-340, 620});
    counter<UiResourceCoin>(at, "CounterGold", "resource.Gold", {0, 620});
    counter<UiResourceStamina>(at, "CounterStamina", "stamina.caption", {340, 620});
    // CanvasGlobal is looked up at each click instead of being captured, so the button holds no
    // pointer to it and does nothing while there is none.
    entrance(at, "EntranceDailyLogin", "dailyReward.title", {-250, -300}, [] {
        if (CanvasGlobal* global = CanvasGlobal::instance()) global->showPopupDailyReward();
    });
    entrance(at, "EntrancePatrol", "patrol.title", {250, -300}, [] {
        if (CanvasGlobal* global = CanvasGlobal::instance()) global->showPopupPatrolReward();
    });
    entrance(at, "EntranceStamina", "stamina.title", {-250, -460}, [] {
        if (CanvasGlobal* global = CanvasGlobal::instance()) global->showPopupBuyStamina();
    });
    // The component lives on this wrapper and merely refers to the button, so switching the
    // button's object off would leave the component's own object on.
    engine::GameObject* market = engine::GameObject::createUi("MetaBlackMarket", at);
    market->rectTransform()->stretchToParent();
    auto* meta = market->addComponent<MetaBlackMarket>();
    engine::Button* button = textButton("EntranceBlackMarket", market->transform(), text("blackMarket.title"), {250, -460}, {460, 130},
                                        kNeutralColor);
    engine::Ref<MetaBlackMarket> self(meta);
    button->onClick.addListener([self] {
        if (MetaBlackMarket* m = self.get()) m->onClick();
    });
    meta->buttonBlackMarket = button->gameObject();
    // The time hangs from the button, so it moves and hides with it. The offset of 90 is half the
    // button's height of 130 plus half the label's 50, from centre to centre.
    engine::GameObject* timeLeft = label("TimeLeft", button->transform(), "", {0, -90}, 28);
    timeLeft->rectTransform()->setSizeDelta({460, 50});
    meta->textTimeLeft = timeLeft->getComponent<engine::Text>();
    // This wrapper carries the position and the button sits at its origin, unlike the black
    // market, where the wrapper fills the parent and the button carries the position. To move the
    // entrance, move the wrapper; the count goes along.
    engine::GameObject* free = engine::GameObject::createUi("GetFreeDiamondMeta", at);
    free->rectTransform()->setSizeDelta({460, 130});
    free->rectTransform()->setAnchoredPosition({-250, -620});
    auto* diamonds = free->addComponent<GetFreeDiamondMeta>();
    engine::Button* freeButton = textButton("EntranceFreeDiamonds", free->transform(), text("freeDiamond.title"), {0, 0}, {460, 130},
                                            kAcceptColor);
    engine::Ref<GetFreeDiamondMeta> freeMeta(diamonds);
    freeButton->onClick.addListener([freeMeta] {
        if (GetFreeDiamondMeta* m = freeMeta.get()) m->onClick();
    });
    engine::GameObject* count = engine::GameObject::createUi("GroupCount", free->transform());
    count->rectTransform()->setAnchoredPosition({0, -90});
    engine::GameObject* countText = label("CountLeft", count->transform(), "", {0, 0}, 28);
    countText->rectTransform()->setSizeDelta({460, 50});
    // The group and the text inside it are handed over separately, so the component can reach the
    // whole group as well as its wording.
    diamonds->groupCount = count;
    diamonds->textCountLeft = countText->getComponent<engine::Text>();
    engine::GameObject* queue = engine::GameObject::create("LobbyPopupQueue");
    queue->addComponent<PopupQueueMeta>();
    // The queue is there in either case; the flag decides just whether the start-up component
    // joins it on the same object.
    if (startupWindows) queue->addComponent<StartupPopupQueuingMeta>();
}

void registerRewardScenes() {
    // The string passed on is not the scene's name but the key that openWindow compares:
    // "RewardsPatrol" passes "Patrol". A new scene needs a matching branch there, or it shows the
    // entrances alone.
    engine::SceneManager::registerScene("Rewards", [](engine::Scene&) { buildRewardScene(""); });
    engine::SceneManager::registerScene("RewardsDailyLogin", [](engine::Scene&) { buildRewardScene("DailyLogin"); });
    engine::SceneManager::registerScene("RewardsPatrol", [](engine::Scene&) { buildRewardScene("Patrol"); });
    engine::SceneManager::registerScene("RewardsList", [](engine::Scene&) { buildRewardScene("List"); });
    engine::SceneManager::registerScene("RewardsBlackMarket", [](engine::Scene&) { buildRewardScene("BlackMarket"); });
}

}  // namespace game::scenekit

namespace game {

void RewardsDemo::start() {
    if (!openAtStart.empty()) startRoutine(scenekit::openLater(openAtStart));
}

}  // namespace game
