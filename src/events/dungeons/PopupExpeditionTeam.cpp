/*
 * Builds the expedition team and hands it to the battle. Opening a storage or pressing auto clears
 * the team, then lets the card list choose heroes; OnToggleHeroicExplorerEvent reports each join
 * or leave, which OnEvent applies to the player's hero list, the saved ids and the total power.
 * The slot panel listens to the same event and decides how many heroes fit. Starting the battle
 * runs a fade routine on GcBattle, which sets up the battle behind the loading screen and closes
 * this popup.
 */
#include "src/events/dungeons/PopupExpeditionTeam.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "src/battle/GcBattle.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/tables/MagicCardHelper.h"
#include "src/core/events/EventRegister.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/dungeons/PanelListHeroCardShorten.h"
#include "src/events/dungeons/PanelListHeroicExplorer.h"
#include "src/events/dungeons/PanelListMagicCardSelected.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupExpeditionTeam* PopupExpeditionTeam::show(int level, DungeonType dungeonType,
                                               std::optional<std::vector<MagicCardBuffEntry>> cards,
                                               std::function<void()> joinBattleAction) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupExpeditionTeam* popup = canvas ? canvas->showPopup<PopupExpeditionTeam>() : nullptr;
    if (popup) popup->setData(level, dungeonType, std::move(cards), std::move(joinBattleAction));
    return popup;
}

// The result can be null when neither a PlayerMain nor a run exists, so callers test it.
Player* PopupExpeditionTeam::mainPlayer() {
    if (PlayerMain* main = PlayerMain::instance()) return main;
    // The lobby opens the team before any dungeon run exists.
    GcQuorl* run = GcQuorl::instance();
    return run ? run->player() : nullptr;
}

void PopupExpeditionTeam::setData(int level_, DungeonType dungeonType_, std::optional<std::vector<MagicCardBuffEntry>> cards,
                                  std::function<void()> joinBattleAction_) {
    level = level_;
    dungeonType = dungeonType_;
    listMagicCardStarHolderBuff = std::move(cards);
    joinBattleAction = std::move(joinBattleAction_);
    // Lets the same popup object start another battle when it is opened again.
    started_ = false;
    initPanels();
    // Runs after initPanels, because the card list needs its buff and join condition before a team
    // is loaded. storageId is not reset, so the storage last selected on this object is the one
    // loaded.
    selectHeroStorage(storageId);
}

void PopupExpeditionTeam::initPanels() {
    magicCardBuff = listMagicCardStarHolderBuff ? MagicCardHelper::buildBuff(*listMagicCardStarHolderBuff) : MagicCardBuff{};
    BuffHolder cardPowerBuff = GameHelper::buildOutterBuff();
    // The magic cards count toward the powers shown on the hero cards. magicCardBuff itself stays
    // separate, since the battle is given only that part.
    cardPowerBuff.stack(magicCardBuff);
    engine::Ref<PopupExpeditionTeam> self(this);
    // The card list keeps this condition, so it holds a Ref and answers false once the popup is
    // gone.
    if (PanelListHeroCardShorten* list = uiListHeroCardShorten.get())
        list->init(cardPowerBuff, [self] { return self && self->hasEmptyExplorerSlot(); });
    if (PanelListHeroicExplorer* slots = uiListHeroicExplorer.get()) slots->init();
    if (PanelListMagicCardSelected* strip = uiListMagicCardSelected.get()) {
        if (listMagicCardStarHolderBuff) {
            strip->gameObject()->setActive(true);
            strip->init(*listMagicCardStarHolderBuff);
        } else {
            strip->gameObject()->setActive(false);
            if (PanelListHeroCardShorten* list = uiListHeroCardShorten.get()) {
                engine::RectTransform* rect = list->gameObject()->rectTransform();
                // Without the strip the hero list gets a fixed height; its width is kept.
                if (rect) rect->setSizeDelta({rect->sizeDelta().x, heroListHeightWithoutCards});
            }
        }
    }
}

bool PopupExpeditionTeam::hasEmptyExplorerSlot() const {
    const PanelListHeroicExplorer* slots = uiListHeroicExplorer.get();
    return slots && slots->findEmptySlot() != nullptr;
}

// Empties the player's hero list and the slots directly. It leaves totalPower and
// listHeroicExplorerId alone, so both callers handle those themselves.
void PopupExpeditionTeam::clearTeam() {
    if (Player* player = mainPlayer()) player->clearListHero();
    if (PanelListHeroicExplorer* slots = uiListHeroicExplorer.get()) slots->resetExpeditionTeam();
}

void PopupExpeditionTeam::selectHeroStorage(int n) {
    storageId = n;
    listHeroicExplorerId = DungeonHelper::getListHeroicExplorerId(dungeonType, n);
    // Joins add to the total through OnEvent, so it has to be 0 before the cards are refreshed or
    // the previous team's power would remain in it.
    totalPower = 0;
    clearTeam();
    // updateUi takes its list by value, so events that change listHeroicExplorerId meanwhile do
    // not disturb the list being worked through.
    if (PanelListHeroCardShorten* list = uiListHeroCardShorten.get()) list->updateUi(listHeroicExplorerId);
    // Storages count from 1 and buttons from 0: selecting storage 2 disables the button at index 1
    // and enables the others.
    for (std::size_t i = 0; i < listButtonStorage.size(); ++i)
        if (engine::Button* button = listButtonStorage[i].get()) button->setInteractable(static_cast<int>(i) + 1 != storageId);
    writeTotal();
}

void PopupExpeditionTeam::onClickButtonSelectHeroStorage(int n) {
    if (n != storageId) selectHeroStorage(n);
}

void PopupExpeditionTeam::onClickButtonAuto() {
    totalPower = 0;
    // The slots must be free before the pick, since hasEmptyExplorerSlot is the card list's
    // condition for a join.
    clearTeam();
    // The picks alone are the storage's team, whatever it held before.
    listHeroicExplorerId.clear();
    // The returned ids replace any that OnEvent collected during the pick, and the result is saved
    // below. Without a card list an empty team is saved.
    if (PanelListHeroCardShorten* list = uiListHeroCardShorten.get()) listHeroicExplorerId = list->selectStrongestExpeditionTeam();
    DungeonHelper::setListHeroicExplorerId(dungeonType, storageId, listHeroicExplorerId);
    writeTotal();
}

void PopupExpeditionTeam::writeTotal() {
    if (textTotalPower) textTotalPower->setText(display::NumberFormat::formatNumber(totalPower));
}

void PopupExpeditionTeam::onEnable() {
    Popup::onEnable();
    EventRegister::StartEventListener<OnToggleHeroicExplorerEvent>(this);
}

void PopupExpeditionTeam::onDisable() {
    EventRegister::StopEventListener<OnToggleHeroicExplorerEvent>(this);
    Popup::onDisable();
}

void PopupExpeditionTeam::OnEvent(OnToggleHeroicExplorerEvent e) {
    if (!e.heroAsset) return;
    Player* player = mainPlayer();
    const auto at = std::find(listHeroicExplorerId.begin(), listHeroicExplorerId.end(), e.heroAsset->id);
    if (e.isSelected) {
        // A hero that finds no slot does not join, however it was asked for.
        const PanelListHeroicExplorer* slots = uiListHeroicExplorer.get();
        // The slot panel hears the same event and may run before or after this listener. If it ran
        // first and filled the last slot, findEmptySlot is null but holds is true, so the join
        // still counts; only a hero with neither a slot nor room for one is turned away.
        if (slots && !slots->holds(e.heroAsset) && !slots->findEmptySlot()) return;
        // An id loaded from storage is already in the list when its hero joins, so it is not added
        // twice.
        if (at == listHeroicExplorerId.end()) listHeroicExplorerId.push_back(e.heroAsset->id);
        if (player) player->onPurchasedHero(std::make_shared<RHero>(e.heroAsset, player, 1));
        totalPower += e.power;
    } else {
        if (at != listHeroicExplorerId.end()) listHeroicExplorerId.erase(at);
        if (player) {
            // A temporary RHero built from the same asset tells the player whom to drop; the
            // pointer is valid only during this call.
            RHero leaving(e.heroAsset, player, 1);
            player->onRemoveHero(&leaving);
        }
        // The leave must carry the same power as the join, or the total drifts.
        totalPower -= e.power;
    }
    writeTotal();
    DungeonHelper::setListHeroicExplorerId(dungeonType, storageId, listHeroicExplorerId);
}

void PopupExpeditionTeam::onClickButtonStartBattle() {
    Player* player = mainPlayer();
    if (!player || player->listHero.empty()) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            canvas->showToast(engine::Texts::get("dungeon.team.empty"), kToastSeconds);
        return;
    }
    GcBattle* battle = GcBattle::instance();
    // started_ stops a second press during the fade from setting up the battle twice.
    if (!battle || started_) return;
    started_ = true;
    // Run by the battle object rather than the popup, because the routine closes the popup halfway
    // and still has to fade out.
    battle->startRoutine(loadPopupTransition(engine::Ref<PopupExpeditionTeam>(this), level, dungeonType, magicCardBuff,
                                             joinBattleAction, 0.5f, 0.5f, 0.3f));
}

// Fades the loading screen in, sets up the battle, waits, then fades out: 0.5, 0.5 and 0.3 seconds
// as started above. References are tested again after each wait, since their objects may be gone
// by then.
engine::Routine PopupExpeditionTeam::loadPopupTransition(engine::Ref<PopupExpeditionTeam> popup, int level,
                                                         DungeonType dungeonType, MagicCardBuff buff,
                                                         std::function<void()> joinBattleAction, float fadeIn,
                                                         float stay, float fadeOut) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    engine::Ref<engine::CanvasGroup> group = canvas ? canvas->loadingSceneBattle : engine::Ref<engine::CanvasGroup>{};
    if (engine::CanvasGroup* g = group.get()) {
        g->setAlpha(0);
        g->transform()->setAsLastSibling();
        g->gameObject()->setActive(true);
    }
    float timer = 0;
    while (timer < fadeIn) {
        timer += engine::Time::deltaTime();
        // The last frame can overshoot: 0.52 of 0.5 seconds gives 1.04, which is cut to 1.
        if (engine::CanvasGroup* g = group.get()) g->setAlpha(std::min(timer / fadeIn, 1.0f));
        co_await engine::nextFrame();
    }
    if (engine::CanvasGroup* g = group.get()) g->setAlpha(1);
    // From here to Close the loading screen is at full alpha, so the change from picker to battle
    // happens behind it. joinBattleAction runs once the battle has been set up.
    if (GcBattle* battle = GcBattle::instance()) battle->initBattleDungeon(level, dungeonType, buff, {});
    if (joinBattleAction) joinBattleAction();
    if (PopupExpeditionTeam* p = popup.get()) p->Close();
    co_await engine::seconds(stay);
    timer = fadeOut;
    while (timer > 0) {
        timer -= engine::Time::deltaTime();
        if (engine::CanvasGroup* g = group.get()) g->setAlpha(std::max(timer / fadeOut, 0.0f));
        co_await engine::nextFrame();
    }
    if (engine::CanvasGroup* g = group.get()) g->gameObject()->setActive(false);
}

// Forwards to show, so callers that hold the canvas can open the picker without including its
// header; null means no popup was opened.
PopupExpeditionTeam* CanvasGlobal::showPopupExpeditionTeam(int level, DungeonType dungeonType,
                                                           std::optional<std::vector<MagicCardBuffEntry>> listMagicCardStarHolderBuff,
                                                           std::function<void()> joinBattleAction) {
    return PopupExpeditionTeam::show(level, dungeonType, std::move(listMagicCardStarHolderBuff), std::move(joinBattleAction));
}

}  // namespace game
