// The screen audit: every scene of --scene in the window's size after its opening, every window template built
// alone, every window no scene shows opened over its usual scene with its data, and the first stage's board
// round by round under the head-up display, and the screens the lobby's taps reach, through the checks of
// ScreenAudit, plus each open window's way out. Findings left for screens another branch mends are in
// screen-audit-pending.txt (it may only shrink); findings the game's design asks for are in
// screen-audit-required.txt, each with its reason. Anything else fails, and so does a listed finding that is
// no longer found.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/battle/presentation/PanelNotifyTurnRollDice.h"
#include "src/board/map/Round.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/Tile.h"
#include "src/board/tables/RewardInGameHelper.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/player/RHero.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/core/events/PackageType.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/CardEnums.h"
#include "src/data/design/CurrencyType.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/design/ProgressionEnums.h"
#include "src/data/design/RewardRecords.h"
#include "src/data/design/RewardType.h"
#include "src/events/claims/ILvMagicCardInventory.h"
#include "src/events/dungeons/PopupSelectMagicCard.h"
#include "src/events/minigames/PopupTreasure1.h"
#include "src/events/minigames/PopupTreasure2.h"
#include "src/events/popups/PopupGameOver.h"
#include "src/events/popups/PopupLoadBattle.h"
#include "src/events/shops/PopupCurrency.h"
#include "src/events/shops/PopupUpgradeSkill.h"
#include "src/lobby/shell/UiLobbyListStage.h"
#include "src/lobby/summoning/PopupNewCard.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/core/utils/CommonUtils.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/RewardTypeInGame.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/Scenes.h"
#include "src/ui/popups/BackPressHandler.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/PlayerWords.h"
#include "tests/app/ScreenAudit.h"

namespace game {
namespace {
using audit::Finding;
using audit::Kind;

std::set<std::string> listed(const std::string& file) {
    std::ifstream in(std::string(ROLLBOUND_SOURCE_DIR) + "/tests/app/" + file);
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        keys.insert(line.substr(0, line.find(" | ")));  // the reason follows
    }
    return keys;
}

bool lowerContains(std::string text, const std::string& part) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find(part) != std::string::npos;
}

class ScreenAudit : public engine::testing::EngineFixture {
protected:
    void freshWorld() {
        engine_.reset();
        engine::PlayerPrefs::close();
        engine::PlayerPrefs::openInMemory();
        engine::Random::initState(12345);
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(kFrame));
        engine::Screen::setSize(540, 960);
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
    }

    // The newest open window: the back key's receiver when it is one, else any open window.
    Popup* topWindow() {
        const auto& listeners = BackPressHandler::listeners();
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
            if (auto* popup = dynamic_cast<Popup*>(*it); popup && popup->gameObject()->activeInHierarchy()) return popup;
        return nullptr;
    }

    // A visible close: a tappable of the window named for leaving it, or a tap outside that closes it. Then the
    // back key must close it.
    void checkWayOut(const std::string& scene, std::vector<Finding>& out) {
        Popup* popup = topWindow();
        if (!popup) return;
        const std::string path = scene + popup->gameObject()->name();
        bool visibleClose = popup->hideOnTouchOut;
        for (engine::Button* button : popup->gameObject()->getComponentsInChildren<engine::Button>()) {
            const std::string name = button->gameObject()->name();
            if (button->gameObject()->activeInHierarchy() && button->interactable() &&
                (lowerContains(name, "close") || lowerContains(name, "exit") || lowerContains(name, "back") ||
                 lowerContains(name, "cancel") || lowerContains(name, "ok")))
                visibleClose = true;
        }
        if (!visibleClose) out.push_back({path, Kind::NoVisibleClose, "no close button and no tap outside"});
        engine::Ref<engine::GameObject> window(popup->gameObject());
        pressKey(engine::KeyCode::Escape);
        step(60);
        const bool closed = !window || !window->activeInHierarchy() || window->getComponent<Popup>()->isClosing();
        if (!closed) out.push_back({path, Kind::NoWayOut, "the back key leaves it open"});
    }

    std::vector<Finding> auditScene(const std::string& name, const std::set<std::string>& words) {
        freshWorld();
        openNamedScene(name);
        stepSeconds(4);
        engine::LayoutRebuilder::rebuildDirtyLayouts();
        const std::string prefix = "scene " + name + ": ";
        for (engine::Canvas* canvas : engine::Canvas::allCanvases())
            if (canvas->gameObject()->activeInHierarchy())
                for (Popup* p : canvas->gameObject()->getComponentsInChildren<Popup>())
                    if (p->gameObject()->activeInHierarchy()) seenWindows.insert(p->gameObject()->name());
        Popup* window = topWindow();
        std::vector<Finding> found = audit::auditCanvases(words, window ? window->transform() : nullptr);
        // The picture sheet is the art table's contact sheet: it captions each picture with its path.
        if (name == "PictureSheet")
            std::erase_if(found, [](const Finding& f) { return f.kind == Kind::NotTableText || f.kind == Kind::IdentifierText; });
        for (Finding& f : found) f.path = prefix + f.path;
        checkWayOut(prefix, found);
        return found;
    }

    // A screen a scene shows after the player's taps on the named objects, in order, each given a second.
    // A page that covers the whole screen is read alone, as a window is.
    std::vector<Finding> auditAfterTaps(const std::string& scene, const std::vector<std::string>& taps, const std::string& cover,
                                        const std::set<std::string>& words) {
        freshWorld();
        openNamedScene(scene);
        stepSeconds(4);
        std::string place = "scene " + scene;
        for (const std::string& name : taps) {
            EXPECT_TRUE(tap(name)) << scene << ": " << name;
            stepSeconds(1);
            place += " > " + name;
        }
        engine::LayoutRebuilder::rebuildDirtyLayouts();
        Popup* window = topWindow();
        engine::GameObject* page = cover.empty() ? nullptr : find(cover);
        EXPECT_TRUE(cover.empty() || (page && page->activeInHierarchy())) << place << ": " << cover << " is open";
        engine::Transform* layer = window ? window->transform() : page ? page->transform() : nullptr;
        std::vector<Finding> found = audit::auditCanvases(words, layer);
        for (Finding& f : found) f.path = place + ": " + f.path;
        checkWayOut(place + ": ", found);
        return found;
    }

    // One window opened over its parent scene with its data, once its opening has played.
    std::vector<Finding> auditWindow(const std::string& window, const std::string& parent,
                                     const std::function<void(CanvasGlobal&)>& open, const std::set<std::string>& words,
                                     double settleSeconds = 1) {
        freshWorld();
        openNamedScene(parent);
        stepSeconds(1);
        if (parent == "GamePlay") claimStartHeroes();
        CanvasGlobal* global = CanvasGlobal::instance();
        EXPECT_NE(global, nullptr);
        if (global) open(*global);
        step();  // a press is read on the next frame
        engine::GameObject* opened = find(window);
        Popup* popup = opened && opened->activeInHierarchy() ? opened->getComponent<Popup>() : nullptr;
        EXPECT_NE(popup, nullptr) << window << " did not open";
        if (!popup) return {};
        for (int frame = 0; frame < 5 * 120 && popup->isAnimating(); ++frame) step();
        // What comes in after the window's own fade (offers sliding in, prices fading in) has its second too; a
        // window that closes itself sooner is opened again and seen at the end of its fade.
        engine::Ref<engine::GameObject> held(opened);
        const int settleFrames = static_cast<int>(settleSeconds * 120);
        for (int frame = 0; frame < settleFrames && held && held->activeInHierarchy() && !popup->isClosing(); ++frame) step();
        if (settleSeconds > 0 && (!held || !held->activeInHierarchy() || popup->isClosing()))
            return auditWindow(window, parent, open, words, 0);
        if (!held || !held->activeInHierarchy()) {
            ADD_FAILURE() << window << " closed during its own opening";
            return {};
        }
        engine::LayoutRebuilder::rebuildDirtyLayouts();
        const std::string prefix = "window " + window + " over " + parent + ": ";
        std::vector<Finding> found = audit::auditCanvases(words, popup->transform());
        for (Finding& f : found) f.path = prefix + f.path;
        checkWayOut(prefix, found);
        return found;
    }

    // A first run opens with the pick of its start heroes: the party and the token come with the claim.
    void claimStartHeroes() {
        for (int frame = 0; frame < 8 * 120; ++frame) {
            engine::GameObject* claim = find("ButtonClaim");
            if (claim && claim->activeInHierarchy()) {
                tap("ButtonClaim");
                break;
            }
            step();
        }
        stepSeconds(3);
    }

    // The run scene's board, round by round, under its head-up display.
    std::vector<Finding> auditBoard() {
        freshWorld();
        openNamedScene("GamePlay");
        claimStartHeroes();
        EXPECT_NE(find("HeroMapController"), nullptr) << "the party's token is on the board";
        std::vector<Finding> found;
        engine::GameObject* hud = engine::GameObject::find("Hud");
        EXPECT_NE(hud, nullptr);
        PanelNotifyTurnRollDice* notice = PanelNotifyTurnRollDice::instance();
        EXPECT_NE(notice, nullptr);
        const bool walked = audit::forEachRoundOfStage1([&](int r, Round& round) {
            for (Finding& f : audit::auditBoardUnderHud(r, round, hud ? hud->transform() : nullptr)) found.push_back(f);
            // The roll notice of every turn stands clear of the board too, at its full size.
            if (!notice) return;
            notice->show(engine::Texts::get("run.notice.rollMain"));
            stepSeconds(PanelNotifyTurnRollDice::kScaleSeconds + 0.1);
            for (Finding& f : audit::auditBoardUnderHud(r, round, notice->transform()->parent())) found.push_back(f);
        });
        EXPECT_TRUE(walked) << "the run scene holds the first stage's map";
        return found;
    }
    // Windows up at the end of some scene's opening: those the walk shows with their data.
    std::set<std::string> seenWindows;
};

// The windows no scene of the walk shows with its data, each with the scene it opens over and its opening with
// the data its own tests hand it.
struct WindowCase {
    const char* window;
    const char* parent;
    std::function<void(CanvasGlobal&)> open;
};

const HeroAsset& firstHero() { return PersistenceAsset::instance().listHero.front(); }
const BonusCardAsset* bonusCard(BonusCardId id) { return PersistenceAsset::instance().getBonusCard(id); }
MagicCardBuffEntry magicCard(int id) {
    for (const MagicCardAsset& asset : PersistenceAsset::instance().listMagicCard)
        if (asset.id == id) return {&asset, 1};
    return {nullptr, 1};
}
std::vector<std::shared_ptr<RHero>> party() { return PlayerMain::instance() ? PlayerMain::instance()->listHero : std::vector<std::shared_ptr<RHero>>{}; }
WeightedRandomizer<const HeroTalentAsset*> talents() {
    WeightedRandomizer<const HeroTalentAsset*> list;
    for (const HeroTalentAsset& t : PersistenceAsset::instance().listHeroTalent) list.Add(&t, 1);
    return list;
}
void named(CanvasGlobal& g, const char* name) { g.showPopupNamed(name); }

std::vector<WindowCase> windowCases() {
    return {
        // The lobby's windows, over its world page (the lobby as the start scene leaves it, with the global canvas).
        {"DialogOneButton", "Lobby.World", [](CanvasGlobal& g) { g.showDialogOneButton("", "", ""); }},
        {"DialogConfirmAdBooster", "Lobby.World", [](CanvasGlobal& g) { g.showDialogConfirmAdBooster(""); }},
        {"PopupBuyEnergy", "Lobby.World", [](CanvasGlobal& g) { g.showPopupBuyEnergy(); }},
        {"PopupBuyRemoveAdPack", "Lobby.World", [](CanvasGlobal& g) { g.showPopupBuyRemoveAdPack(); }},
        {"PopupBuyStamina", "Lobby.World", [](CanvasGlobal& g) { named(g, "PopupBuyStamina"); }},
        {"PopupBuyStarterPack", "Lobby.World", [](CanvasGlobal& g) { g.showPopupBuyStarterPack(); }},
        {"PopupClaimReward", "Lobby.World", [](CanvasGlobal& g) { g.showPopupClaimReward(ClaimRewardType::Diamond, 5); }},
        {"PopupDepositGift", "Lobby.World", [](CanvasGlobal& g) { g.showPopupDepositGift(); }},
        {"PopupForge", "Lobby.World", [](CanvasGlobal& g) { named(g, "PopupForge"); }},
        {"PopupFreeAdTicket", "Lobby.World", [](CanvasGlobal& g) { named(g, "PopupFreeAdTicket"); }},
        {"PopupFreeDiamond", "Lobby.World", [](CanvasGlobal& g) { named(g, "PopupFreeDiamond"); }},
        {"PopupGetDiamond", "Lobby.World", [](CanvasGlobal& g) { named(g, "PopupGetDiamond"); }},
        {"PopupGetDungeonTicket", "Lobby.World", [](CanvasGlobal& g) { named(g, "PopupGetDungeonTicket"); }},
        {"PopupHeroInfo", "Lobby.World", [](CanvasGlobal& g) { g.showPopupHeroInfo(firstHero()); }},
        {"PopupInfoRelic", "Lobby.World", [](CanvasGlobal& g) { g.showPopupInfoRelic(PersistenceAsset::instance().listRelic.front()); }},
        {"PopupListEquipment", "Lobby.World", [](CanvasGlobal& g) { g.showPopupListEquipment(); }},
        // As the world page's stage card opens it.
        {"PopupListStage", "Lobby.World", [](CanvasGlobal&) { engine::GameObject::find("StageCard")->getComponent<UiLobbyListStage>()->onClickStageIcon(); }},
        {"PopupPrison", "Lobby.World", [](CanvasGlobal& g) { named(g, "PopupPrison"); }},
        {"PopupLoadingBlocker", "Lobby.World", [](CanvasGlobal& g) { g.showPopupLoadingBlocker(); }},
        {"PopupMine", "Lobby.World", [](CanvasGlobal& g) { g.showPopupMine(); }},
        {"PopupOpenChest", "Lobby.World", [](CanvasGlobal& g) { g.showPopupOpenChest(PackageType::NormalChest, 1); }},
        {"PopupPurchaseItem", "Lobby.World", [](CanvasGlobal& g) { g.showPopupPurchaseItem(PackageItem(RewardType::Gold, 500, 0), PackagePricing(CurrencyType::Diamond, 100, "")); }},
        {"PopupRaidDungeon", "Lobby.World", [](CanvasGlobal& g) { g.showPopupRaidDungeon(DungeonType::DarkMaze); }},
        {"PopupReplacingFormationHero", "Lobby.World", [](CanvasGlobal& g) { g.showPopupReplacingFormationHero(firstHero()); }},
        {"PopupResultDungeon", "Lobby.World", [](CanvasGlobal& g) { g.showPopupResultDungeon(10, DungeonType::DarkMaze, true, {}); }},
        {"PopupSelectHeroSkin", "Lobby.World", [](CanvasGlobal& g) { g.showPopupSelectHeroSkin(firstHero()); }},
        {"PopupSetting", "Lobby.World", [](CanvasGlobal& g) { g.showPopupSetting(); }},
        {"PopupSource", "Lobby.World", [](CanvasGlobal& g) { g.showPopupSource(RewardType::Diamond); }},
        {"PopupStartnerPackVer2", "Lobby.World", [](CanvasGlobal& g) { named(g, "PopupStartnerPackVer2"); }},
        {"PopupNewCard", "Lobby.World", [](CanvasGlobal&) { PopupNewCard::show(firstHero()); }},
        {"TutorialSummonHero", "Lobby.World", [](CanvasGlobal& g) { g.showTutorialSummonHero(); }},
        // The run's windows.
        {"PopupRewardBattleBossWorld", "GamePlay", [](CanvasGlobal& g) { g.showPopupRewardBattleBossWorld([] {}); }},
        {"PopupBattleBossWorld", "GamePlay", [](CanvasGlobal& g) { g.showPopupBattleBossWorld(1, [] {}); }},
        {"PopupAskMoreRoulette", "GamePlay", [](CanvasGlobal& g) { g.showPopupAskMoreRoulette([] {}, [] {}); }},
        {"PopupBonusCard", "GamePlay", [](CanvasGlobal& g) { g.showPopupBonusCard(bonusCard(BonusCardId::Move3Tile)); }},
        {"PopupBossAppear", "GamePlay", [](CanvasGlobal& g) { g.showPopupBossAppear("boss"); }},
        {"PopupClaimCardReward", "GamePlay", [](CanvasGlobal& g) { g.showPopupClaimCardReward(party(), {magicCard(1), magicCard(2)}, [] {}); }},
        {"PopupCurrency", "GamePlay",
         [](CanvasGlobal& g) {
             if (auto* popup = g.showPopup<PopupCurrency>()) popup->setData(RewardInGameHelper::getRewardAsset(RewardTypeInGame::Gold));
         }},
        {"PopupDefensiveCombat", "GamePlay", [](CanvasGlobal& g) { g.showPopupDefensiveCombat([] {}); }},
        {"PopupFairwellHero", "GamePlay", [](CanvasGlobal& g) { g.showPopupFairwellHero(party().front(), [] {}); }},
        {"PopupFairwellMagicCard", "GamePlay", [](CanvasGlobal& g) { g.showPopupFairwellMagicCard(magicCard(1)); }},
        {"PopupFightForSurvival", "GamePlay", [](CanvasGlobal& g) { g.showPopupFightForSurvival([] {}); }},
        {"PopupGameOver", "GamePlay", [](CanvasGlobal& g) { g.showPopup<PopupGameOver>(); }},
        {"PopupGamePaused", "GamePlay", [](CanvasGlobal& g) { named(g, "PopupGamePaused"); }},
        {"PopupGameSpeedBoost", "GamePlay", [](CanvasGlobal& g) { g.showPopupGameSpeedBoost([] {}); }},
        {"PopupGeneralStore", "GamePlay", [](CanvasGlobal& g) { g.showPopupGeneralStore({bonusCard(BonusCardId::Discount), bonusCard(BonusCardId::Revival), bonusCard(BonusCardId::Move1Tile)}); }},
        {"PopupGzBossBonus", "GamePlay", [](CanvasGlobal& g) { named(g, "PopupGzBossBonus"); }},
        {"PopupHealth", "GamePlay", [](CanvasGlobal& g) { g.showPopupHealth(); }},
        {"PopupLoadBattle", "GamePlay", [](CanvasGlobal& g) { g.showPopup<PopupLoadBattle>(); }},
        {"PopupIngameToast", "GamePlay", [](CanvasGlobal& g) { g.showPopupIngameToast(engine::Texts::get("ingameToast.boss")); }},
        {"PopupMagicCardInfo", "GamePlay", [](CanvasGlobal& g) { g.showPopupMagicCardInfo(magicCard(34)); }},
        // As a card of the dungeon team's inventory opens it.
        {"PopupMagicCardInfoDungeon", "GamePlay",
         [](CanvasGlobal&) {
             auto* slot = engine::GameObject::createUi("Slot")->addComponent<ILvMagicCardInventory>();
             slot->setData(magicCard(34), false);
             slot->onClickInDungeon();
         }},
        {"PopupLoadRound", "GamePlay", [](CanvasGlobal& g) { g.showPopupLoadRound([] {}); }},
        {"PopupLoading", "GamePlay", [](CanvasGlobal& g) { g.showPopupLoading("Loading"); }},
        {"PopupMagicCardShop", "GamePlay", [](CanvasGlobal& g) { g.showPopupMagicCard(std::vector<MagicCardBuffEntry>{magicCard(1), magicCard(6)}, {}); }},
        {"PopupMecenaryRevival", "GamePlay", [](CanvasGlobal& g) { g.showPopupMecenaryRevival(party()); }},
        {"PopupOrganizeItems", "GamePlay", [](CanvasGlobal& g) { g.showPopupOrganizeItems(bonusCard(BonusCardId::Move3Tile), [] {}); }},
        {"PopupRoundWarning", "GamePlay", [](CanvasGlobal& g) { g.showPopupRoundWarning(); }},
        {"PopupSelectMagicCard", "GamePlay", [](CanvasGlobal& g) { g.showPopup<PopupSelectMagicCard>(); }},
        {"PopupSettingInGame", "GamePlay", [](CanvasGlobal& g) { g.showPopupSettingInGame(); }},
        // As a press on a tile of the round opens it; the finger stays down.
        {"PopupTileInfo", "GamePlay",
         [](CanvasGlobal&) {
             engine::GameObject* map = engine::GameObject::find(CommonUtils::FormatString(ResourcePaths::kStageMapName, 1));
             Round* round = map ? map->getComponent<StageMap>()->getReachedRound() : nullptr;
             if (!round || !engine::Camera::main()) return;
             const engine::Vector3 at = engine::Camera::main()->worldToScreenPoint(round->tileAt(1)->transform()->position());
             engine::Input::pointerDown({at.x, at.y});
         }},
        {"PopupTreasure1", "GamePlay", [](CanvasGlobal&) { PopupTreasure1::show([] {}, 1, true); }},
        {"PopupTreasure2", "GamePlay", [](CanvasGlobal&) { PopupTreasure2::show([] {}, 2, false); }},
        // Its items dealt from a filled pool.
        {"PopupUpgradeSkill", "GamePlay",
         [](CanvasGlobal& g) {
             if (auto* popup = g.showPopup<PopupUpgradeSkill>()) {
                 popup->talentPool = talents();
                 popup->setData(talents(), false, false);
             }
         }},
    };
}

// The screens no scene opens on: the lobby's pages and tabs and the in-run hero card's stats tab as the player's taps
// reach them, with the page that then covers the whole screen, if one does.
struct TapCase {
    std::string scene;
    std::vector<std::string> taps;
    std::string cover;
};

std::vector<TapCase> tapCases() {
    return {
        {"Lobby.World", {"ButtonHeroes"}, "HeroCollection"},
        {"Lobby.World", {"ButtonRelics"}, "RelicCollection"},
        {"Lobby.Hero", {"TabFormation"}, ""},
        {"Lobby.Talent", {"TabTalents"}, ""},
        {"RunWindow.HeroInfo", {"TabStats"}, ""},
    };
}

TEST(ScreenAuditWords, IdentifiersAreToldFromWordsAndUnits) {
    const std::pair<const char*, bool> cases[] = {
        {"critHitRecoveryProbability", true}, {"CoinTileRewardCommon", true}, {"Move3Tile", true}, {"Hero21", true},
        {"demo_log_three", true}, {"NormalChest", true}, {"Double", false}, {"10s", false}, {"3h", false}, {"x2", false},
        {"(x2)", false}, {"x0.5", false}, {"1st", false}, {"HP", false}, {"+20%", false}, {"12/30", false},
    };
    for (auto [token, identifier] : cases) EXPECT_EQ(audit::looksLikeIdentifier(token), identifier) << token;
}

TEST(ScreenAuditWords, NoValueOfTheTextTableIsAnIdentifier) {
    for (const auto& [key, value] : engine::TextTable::readFile(engine::Texts::defaultFile())) {
        // An object's name and a colour code, read by no player.
        if (key == "battle.hero.holder" || value.starts_with('#')) continue;
        std::string token;
        for (char c : value + " ") {
            if (c == ' ' || c == '\n') {
                EXPECT_FALSE(audit::looksLikeIdentifier(token)) << key << ": \"" << value << "\"";
                token.clear();
            } else {
                token += c;
            }
        }
    }
}

// A control slid down over the first tile's row is seen over the tile and over the token standing there, in
// every round; the rest of the ring stays clear.
TEST_F(ScreenAudit, AControlOverTheBoardCoversItsTilesAndTheTokenOnThem) {
    freshWorld();
    openNamedScene("GamePlay");
    claimStartHeroes();
    engine::GameObject* hud = find("Hud");
    ASSERT_NE(hud, nullptr);
    engine::GameObject* button = find("ButtonWaveBonus");
    ASSERT_NE(button, nullptr);
    // Its middle onto the first tile's middle, on the screen.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<std::string> keys;
    const bool walked = audit::forEachRoundOfStage1([&](int r, Round& round) {
        const engine::Vector3 tile = camera->worldToScreenPoint(round.tileAt(0)->transform()->position());
        engine::Vector3 corners[4];
        button->rectTransform()->getWorldCorners(corners);
        const engine::Vector2 at = engine::RectTransformUtility::worldToScreenPoint(button, (corners[0] + corners[2]) * 0.5f);
        const engine::Vector2 shift{tile.x - at.x, tile.y - at.y};
        // Screen pixels to the canvas's units, by the button's own size on the screen.
        const engine::Vector2 low = engine::RectTransformUtility::worldToScreenPoint(button, corners[0]);
        const engine::Vector2 high = engine::RectTransformUtility::worldToScreenPoint(button, corners[2]);
        const engine::Vector2 size = button->rectTransform()->rect().size();
        const engine::Vector2 perPixel{size.x / (high.x - low.x), size.y / (high.y - low.y)};
        button->rectTransform()->setAnchoredPosition(button->rectTransform()->anchoredPosition() +
                                                     engine::Vector2{shift.x * perPixel.x, shift.y * perPixel.y});
        for (const Finding& f : audit::auditBoardUnderHud(r, round, hud->transform()))
            if (f.detail.find("ButtonWaveBonus") != std::string::npos) keys.push_back(f.key());
    });
    ASSERT_TRUE(walked);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "stage 1 round 0: tile 0, board covered"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "stage 1 round 0: token on tile 0, board covered"), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "stage 1 round 0: tile 8, board covered"), keys.end())
        << "the far corner of the ring is clear";
}

// A text marked as the player's own words is not held to the table's words nor read for identifiers, but it
// must still fit; the mark switched off holds it to the table again.
TEST_F(ScreenAudit, ThePlayersOwnWordsAreCheckedOnlyForFit) {
    freshWorld();
    const std::set<std::string> words = audit::tableWords();
    const struct {
        const char* shown;
        int mark;  // 0 none, 1 on, -1 added and switched off
        std::set<Kind> found;
    } cases[] = {
        {"Zorgblat", 0, {Kind::NotTableText}},
        {"Zorgblat", 1, {}},
        {"Zorgblat", -1, {Kind::NotTableText}},
        {"xX_Zorg_Xx", 0, {Kind::IdentifierText}},
        {"xX_Zorg_Xx", 1, {}},
        {"Zorgblatzorgblatzorgblatzorgblat", 1, {Kind::TextDoesNotFit}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " mark " + std::to_string(c.mark));
        engine::GameObject* root = engine::GameObject::createUi("Root");
        root->rectTransform()->setSizeDelta({400, 100});
        engine::GameObject* go = engine::GameObject::createUi("Name", root->transform());
        go->rectTransform()->setSizeDelta({300, 60});
        auto* text = go->addComponent<engine::Text>();
        text->setFontSize(30);
        PlayerWords::show(text, c.shown, c.mark != 0);
        if (c.mark < 0) PlayerWords::show(text, c.shown, false);
        std::set<Kind> found;
        for (const Finding& f : audit::auditTree(root->transform(), words)) found.insert(f.kind);
        EXPECT_EQ(found, c.found);
        engine::Object::destroy(root);
    }
}

// Texts on a live screen are read for where they are drawn: two whose lines cross are found, however their
// rectangles lie; lines that stay apart, and a label held inside another text, are not.
TEST_F(ScreenAudit, TextsDrawnOverEachOtherAreFound) {
    freshWorld();
    const std::set<std::string> words = audit::tableWords();
    const struct {
        const char* what;
        engine::Vector2 second;  // the second text's place; the first stands at the middle
        bool child;
        engine::TextAnchor anchor;  // of both
        bool found;
    } cases[] = {
        {"one line over the other", {0, 20}, false, engine::TextAnchor::MiddleCenter, true},
        {"rectangles crossed, lines apart", {0, 60}, false, engine::TextAnchor::MiddleCenter, false},
        {"side by side", {420, 0}, false, engine::TextAnchor::MiddleCenter, false},
        {"lines kept apart by their alignment", {0, 40}, false, engine::TextAnchor::UpperCenter, false},
        {"inside the other", {0, 0}, true, engine::TextAnchor::MiddleCenter, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* canvas = scenekit::screenCanvas("Canvas", 0);
        engine::GameObject* first = engine::GameObject::createUi("First", canvas->transform());
        engine::GameObject* second = engine::GameObject::createUi("Second", c.child ? first->transform() : canvas->transform());
        for (engine::GameObject* go : {first, second}) {
            go->rectTransform()->setSizeDelta({400, 100});
            auto* text = go->addComponent<engine::Text>();
            text->setFontSize(40);
            // The first's line at the foot of its rectangle, the second's at the head of its own.
            text->setAlignment(go == first && c.anchor == engine::TextAnchor::UpperCenter ? engine::TextAnchor::LowerCenter : c.anchor);
            text->setText(engine::Texts::get("popup.close"));
        }
        first->rectTransform()->setAnchoredPosition({0, 0});
        second->rectTransform()->setAnchoredPosition(c.second);
        bool found = false;
        for (const Finding& f : audit::auditCanvases(words, nullptr)) found = found || f.kind == Kind::TextsOverlap;
        EXPECT_EQ(found, c.found);
        engine::Object::destroy(canvas);
        step();
    }
}

// A button's own caption keeps a margin inside its sides; words placed deeper in the button (a badge) are
// placed on their own.
TEST_F(ScreenAudit, ACaptionRunningToItsButtonsSidesIsFound) {
    freshWorld();
    const std::set<std::string> words = audit::tableWords();
    const struct {
        const char* what;
        float width;  // of the button, design units (half as many pixels in the 540-wide window)
        bool deeper;
        bool found;
    } cases[] = {
        {"a wide button", 400, false, false},
        {"a caption as wide as its button", 200, false, true},
        {"the same words as a badge inside it", 200, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* canvas = scenekit::screenCanvas("Canvas", 0);
        engine::Button* button = scenekit::textButton("Button", canvas->transform(), c.deeper ? "" : engine::Texts::get("shop.watchAd"),
                                                      {0, 0}, {c.width, 100}, scenekit::kNeutralColor);
        if (c.deeper) {
            engine::GameObject* holder = engine::GameObject::createUi("Holder", button->transform());
            holder->rectTransform()->stretchToParent();
            scenekit::label("Badge", holder->transform(), engine::Texts::get("shop.watchAd"), {0, 0}, 44)->rectTransform()->setSizeDelta({c.width, 100});
        }
        bool found = false;
        for (const Finding& f : audit::auditCanvases(words, nullptr)) found = found || f.kind == Kind::CaptionAtEdge;
        EXPECT_EQ(found, c.found);
        engine::Object::destroy(canvas);
        step();
    }
}

// A number alone tells nothing: a word on its line or a picture right above it says what it counts, but not a
// word on another button, the player's own name, or a second number between them.
TEST_F(ScreenAudit, ANumberWithNothingToSayWhatItCountsIsFound) {
    freshWorld();
    const std::set<std::string> words = audit::tableWords();
    enum class Beside { Nothing, WordOnItsLine, PictureAbove, WordOnAButton, PlayersNameAbove, NumberThenWordAbove };
    const struct {
        const char* what;
        Beside beside;
        bool found;
    } cases[] = {
        {"alone", Beside::Nothing, true},
        {"a caption on its line", Beside::WordOnItsLine, false},
        {"a picture right above", Beside::PictureAbove, false},
        {"a button's caption on its line", Beside::WordOnAButton, true},
        {"the player's name above", Beside::PlayersNameAbove, true},
        {"another number between it and a caption", Beside::NumberThenWordAbove, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* canvas = scenekit::screenCanvas("Canvas", 0);
        engine::Transform* t = canvas->transform();
        auto words40 = [&](const char* name, const std::string& shown, engine::Vector2 at) {
            engine::GameObject* go = scenekit::label(name, t, shown, at, 40);
            go->rectTransform()->setSizeDelta({240, 50});
            return go->getComponent<engine::Text>();
        };
        words40("Number", "1267", {0, 0});
        switch (c.beside) {
            case Beside::Nothing: break;
            case Beside::WordOnItsLine: words40("Caption", engine::Texts::get("battle.hud.hp"), {-200, 0}); break;
            case Beside::PictureAbove: scenekit::pictureBox("Picture", t, {80, 80}, {0, 70}, "icons/currencies/Diamond"); break;
            case Beside::WordOnAButton:
                scenekit::textButton("Button", t, engine::Texts::get("setting.userId.copy"), {300, 0}, {260, 100}, scenekit::kNeutralColor);
                break;
            case Beside::PlayersNameAbove: PlayerWords::show(words40("Name", "Zorgblat", {0, 55}), "Zorgblat", true); break;
            case Beside::NumberThenWordAbove:
                words40("Amount", "20", {0, 55});
                words40("Caption", engine::Texts::get("battle.hud.hp"), {0, 110});
                break;
        }
        bool found = false;
        for (const Finding& f : audit::auditCanvases(words, nullptr)) found = found || (f.kind == Kind::BareNumber && f.path.ends_with("/Number"));
        EXPECT_EQ(found, c.found);
        engine::Object::destroy(canvas);
        step();
    }
}

// Words drawn under a card that holds words of its own read through it unless the card hides them: through a
// translucent panel they are found, not through an opaque one, nor through a dimmer over the whole screen, nor
// when they are the card's own row's (a marker dims its own row on purpose).
TEST_F(ScreenAudit, WordsReadThroughACardAreFound) {
    freshWorld();
    const std::set<std::string> words = audit::tableWords();
    const struct {
        const char* what;
        const char* panel;  // an art-table panel, or none for a flat tint of the given alpha
        float alpha;
        bool wholeScreen;
        bool sameRow;
        bool found;
    } cases[] = {
        {"a nearly opaque tint", "", 0.96f, false, false, true},
        {"an opaque tint", "", 1, false, false, false},
        {"a translucent panel style", "ui/panels/slot", 1, false, false, true},
        {"the window panel style", "ui/panels/panel", 1, false, false, false},
        {"a dimmer over the whole screen", "", 0.6f, true, false, false},
        {"a marker over its own row", "", 0.75f, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* canvas = scenekit::screenCanvas("Canvas", 0);
        // The words under the card are drawn first: on the screen, or first in the card's own row.
        auto under = [&](engine::Transform* parent) {
            scenekit::label("Under", parent, engine::Texts::get("popup.close"), {0, 0}, 40)->rectTransform()->setSizeDelta({300, 60});
        };
        if (!c.sameRow) under(canvas->transform());
        engine::GameObject* row = engine::GameObject::createUi("Row", canvas->transform());
        row->rectTransform()->stretchToParent();
        if (c.sameRow) under(row->transform());
        engine::GameObject* card = engine::GameObject::createUi("Card", row->transform());
        if (c.wholeScreen) card->rectTransform()->stretchToParent();
        else card->rectTransform()->setSizeDelta({500, 300});
        if (*c.panel) scenekit::addPanelImage(card, c.panel, {0, 0, 0, 1});
        else scenekit::addFlatImage(card, {0.16f, 0.19f, 0.27f, c.alpha});
        scenekit::label("Hint", card->transform(), engine::Texts::get("tutorial.skip"), {0, 100}, 40)->rectTransform()->setSizeDelta({300, 60});
        bool found = false;
        for (const Finding& f : audit::auditCanvases(words, nullptr)) found = found || f.kind == Kind::SeenThrough;
        EXPECT_EQ(found, c.found);
        engine::Object::destroy(canvas);
        step();
    }
}

// The viewers' diamond count shows the diamond beside it, left of the number: a bare "0" at the top of the
// screen said nothing.
TEST_F(ScreenAudit, TheViewersDiamondCountShowsTheDiamond) {
    for (const char* scene : {"Summon", "DailyShop", "ShopPage", "ShopChests"}) {
        SCOPED_TRACE(scene);
        freshWorld();
        openNamedScene(scene);
        stepSeconds(1);
        engine::GameObject* counter = find("CounterDiamond");
        ASSERT_NE(counter, nullptr);
        engine::Transform* icon = counter->transform()->find("IconDiamond");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
        const auto* image = icon->gameObject()->getComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite());
        EXPECT_EQ(image->sprite()->name, "Diamond");
        auto* value = counter->getComponent<engine::Text>();
        ASSERT_NE(value, nullptr);
        const float halfDrawn = value->preferredWidth() / 2;
        EXPECT_LT(icon->gameObject()->rectTransform()->anchoredPosition().x + 30, -halfDrawn) << "the picture runs into the number";
    }
}

TEST_F(ScreenAudit, EveryScreenAndWindowTemplateReportsOnlyWhatItsListsHold) {
    engine::Debug::setEnabled(false);
    const std::set<std::string> words = audit::tableWords();
    std::vector<Finding> found;

    freshWorld();
    std::vector<std::string> scenes = engine::SceneManager::registeredNames();
    std::vector<std::string> templates;
    for (const std::string& path : engine::Templates::paths())
        if (path.starts_with(std::string(ResourcePaths::kPopups) + "/")) templates.push_back(path);
    for (const std::string& path : templates) {
        engine::GameObject* window = engine::Templates::find(path)->build();
        ASSERT_NE(window, nullptr) << path;
        if (window->rectTransform()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(window->rectTransform());
        for (Finding f : audit::auditTree(window->transform(), words)) {
            f.path = "template " + path + ": " + f.path;
            found.push_back(f);
        }
        engine::Object::destroy(window);
    }
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        for (const Finding& f : auditScene(scene, words)) found.push_back(f);
    }
    std::set<std::string> withData = seenWindows;
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.window);
        withData.insert(c.window);
        for (const Finding& f : auditWindow(c.window, c.parent, c.open, words)) found.push_back(f);
    }
    for (const std::string& path : templates) {
        const std::string window = path.substr(path.rfind('/') + 1);
        EXPECT_TRUE(withData.contains(window)) << window << " is opened by no scene of the walk: give it a row of the window cases";
    }
    for (const TapCase& c : tapCases()) {
        SCOPED_TRACE(c.scene);
        for (const Finding& f : auditAfterTaps(c.scene, c.taps, c.cover, words)) found.push_back(f);
    }
    for (const Finding& f : auditBoard()) found.push_back(f);
    engine::Debug::setEnabled(true);

    const std::set<std::string> pending = listed("screen-audit-pending.txt");
    const std::set<std::string> required = listed("screen-audit-required.txt");
    std::map<std::string, int> byKind;
    std::set<std::string> keys;
    std::string unlisted;
    // Every finding with what was seen, to read beside the lists.
    std::ofstream report("screen-audit-findings.txt");
    for (const Finding& f : found) {
        if (!keys.insert(f.key()).second) continue;
        ++byKind[audit::kindName(f.kind)];
        report << f.key() << " | " << f.detail << "\n";
        if (!pending.contains(f.key()) && !required.contains(f.key())) unlisted += f.key() + " | " + f.detail + "\n";
    }
    for (const auto& [kind, count] : byKind) std::cout << "screen audit: " << count << " x " << kind << "\n";
    EXPECT_EQ(unlisted, "") << "findings on no list (all in screen-audit-findings.txt)";
    for (const std::string& key : pending) EXPECT_TRUE(keys.contains(key)) << key << " is mended: strike it from screen-audit-pending.txt";
    for (const std::string& key : required) EXPECT_TRUE(keys.contains(key)) << key << " is no longer found: strike it from screen-audit-required.txt";
    EXPECT_GT(scenes.size(), 50u) << "the walk found the scenes";
    EXPECT_GT(templates.size(), 50u) << "the walk found the windows";
}

}  // namespace
}  // namespace game
