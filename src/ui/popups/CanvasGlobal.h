#pragma once
// The global canvas: made with the start-up scene, kept across every scene switch, drawn above the scenes.
// It is the popup factory: every popup is created, cached, parented and opened here, by type or by id.
// Each window opens itself: its show… member below is defined in the window's own source, beside it, so
// the factory knows no window above the UI layer (a member's argument types are only declared here).
// Its two full-screen overlays, inactive while no switch runs, cover scene switches (SceneTransition sets
// their alpha, sibling place and activity); it also carries the toast.
//
// Cache key and template path of a popup: a custom id is both (the path under the popup folder); otherwise
// the class declares them (kCacheKey, its namespace-qualified name; kTemplateName, its template's name under
// the popup folder, as ResourcePaths::getPathPopup reads it). A popup whose template
// is missing (its window comes with a later change) is reported as an error and opens nothing.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/popups/DialogListener.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/toast/Toast.h"

namespace game {

class BonusCardAsset;
class PopupBattleBossWorld;
class PopupBossInfoIngame;
class PopupDefensiveCombat;
class PopupExpeditionTeam;
class PopupFightForSurvival;
class PopupHeroInfoInGame;
class PopupRaidDungeon;
class PopupResultDungeon;
class PopupRewardBattleBossWorld;
class PopupSummonHero;
class Enemy;
enum class DungeonType : int;
class PopupAskMoreRoulette;
class PopupBlackMarketRacingDice;
class PopupBossAppear;
class PopupClaimHeroAtStart;
class PopupClaimReward;
class PopupDig;
class PopupEvolution;
class PopupGameSpeedBoost;
class PopupGetIngameBlock;
class PopupGoldenRoulette;
class PopupHeroInfo;
class PopupInfoNewHero;
class PopupInfoRelic;
class PopupListPackageReward;
class PopupOpenChest;
class PopupPurchaseItem;
class PopupRacingDice;
class PopupRescue;
class PopupRps;
class PopupSelectHeroSkin;
class PopupSelectSummonMercenary;
class PopupSource;
class PopupStatueOfFortune;
class PopupSummonMercenary;
class PopupTowerClimbing;
class PopupTreasure1;
class PopupTreasure2;
class PopupUpgradeSkill;
class PopupWheelGoldSpin;
struct HeroAsset;
struct HeroTalentAsset;
struct PackageItem;
struct PackagePricing;
struct RelicAsset;
enum class ClaimRewardType : int;
enum class PackageType : int;
enum class RewardType : int;
template <class T>
class WeightedRandomizer;
class PopupClaimCardReward;
class PopupFairwellHero;
class PopupFairwellMagicCard;
class PopupGeneralStore;
class PopupHealth;
class PopupMagicCardInfo;
class PopupMagicCardShop;
class PopupMecenaryRevival;
class PopupMercenaryCamp;
class PopupVillage;
class PopupBattleVictory;
class PopupLoadRound;
class PopupPowerWheel;
class PopupLoading;
class RHero;
struct MagicCardBuffEntry;
class TutorialDirector;

// Where and under which key one popup is found.
struct PopupKind {
    std::string cacheKey;
    std::string templatePath;
};

class CanvasGlobal : public SingletonBehaviour<CanvasGlobal> {
public:
    static constexpr std::string_view kPopupFolder = ResourcePaths::kPopups;
    static constexpr std::string_view kTutorialFolder = "templates/tutorials";
    // Custom ids of the framework's own windows.
    static constexpr std::string_view kDialogOneButtonId = "DialogOneButton";
    static constexpr std::string_view kDialogTwoButtonId = "DialogTwoButton";
    static constexpr std::string_view kDialogConfirmAdBoosterId = "DialogConfirmAdBooster";
    static constexpr std::string_view kTutorialSummonHeroId = "TutorialSummonHero";
    static constexpr std::string_view kGetDungeonTicketId = "PopupGetDungeonTicket";
    static constexpr std::string_view kLoadingBlockerId = "PopupLoadingBlocker";
    static constexpr std::string_view kBuyStarterPackId = "PopupBuyStarterPack";
    static constexpr std::string_view kBuyRemoveAdPackId = "PopupBuyRemoveAdPack";

    // Ordinary scene switches.
    engine::Ref<engine::CanvasGroup> groupSceneTransition;
    // Switches into the battle scene.
    engine::Ref<engine::CanvasGroup> loadingSceneBattle;
    engine::Ref<engine::Camera> canvasCamera;          // none for a screen-space canvas
    engine::Ref<engine::RectTransform> canvasTransform;  // the default parent of every popup
    engine::Ref<Toast> toast;
    // Popup objects that may be reused, by cache key. Entries of destroyed popups stay until replaced.
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> GOCache;

    void awake() override;
    void onDestroy() override;

    // The path of a template under the popup folder.
    static std::string templatePath(std::string_view id);
    template <class T>
    static PopupKind kindOf(std::optional<std::string_view> customId) {
        if (customId) return {std::string(*customId), templatePath(*customId)};
        return {std::string(T::kCacheKey), ResourcePaths::getPathPopup<T>()};
    }

    // --- the factory ---
    // The one way to open a popup by its class.
    template <class T>
    T* showPopup(std::optional<std::string_view> customId = std::nullopt) {
        return openPopupInternal<T>(customId, nullptr);
    }
    // Opens the popup of a class by the class's name, for a caller that cannot name the class: a window not
    // built yet, one that data names (a tile's, a viewer's), one a layer above the caller. Under key
    // "game::<name>", template "templates/popups/<name>", whatever popup the template holds. Null, with an
    // error, while that template is missing.
    Popup* showPopupNamed(std::string_view className);
    template <class T>
    void hidePopup(std::optional<std::string_view> customId = std::nullopt) {
        if (Popup* popup = cachedPopup(kindOf<T>(customId).cacheKey)) popup->Close();
    }
    template <class T>
    bool isAlreadyShown(std::optional<std::string_view> customId = std::nullopt) {
        Popup* popup = cachedPopup(kindOf<T>(customId).cacheKey);
        return popup && popup->gameObject()->activeInHierarchy();
    }
    // Drops the entry; the object itself is left alone.
    void clearPopupCache(std::string_view id);

    // --- the local canvas's touch blocker ---
    void turnOnLocalRaycastBlocker();
    // Off unless another cached popup is alive and set active.
    void checkToTurnOffLocalRaycastBlocker(engine::GameObject* closingPopup);

    // The transform of the instance's popup root, or null.
    static engine::Transform* instanceTransform();
    void showToast(const std::string& message, float lifeTime);

    // Shows the tutorial of that resource name once per install, after delay seconds of unscaled time,
    // under parent (the popup root when null); false when it was shown before or is already on its way.
    // Its seen flag is saved just before it appears, so quitting during the delay keeps it unseen.
    static bool loadOneTimeTutorial(const std::string& resourceName, float delay, engine::Transform* parent,
                                    std::function<void(TutorialDirector*)> onStart,
                                    std::function<void()> onEndedOrSkipped);

    // --- dialogs ---
    std::shared_ptr<DialogListener> showDialogOneButton(const std::string& title, const std::string& content,
                                                        const std::string& button);
    std::shared_ptr<DialogListener> showDialogTwoButton(const std::string& title, const std::string& content,
                                                        const std::string& buttonLeft, const std::string& buttonRight);
    std::shared_ptr<DialogListener> showDialogConfirmAdBooster(const std::string& textContent);

    // --- windows of fixed ids ---
    void showTutorialSummonHero();
    void showPopupGetDungeonTicket();
    Popup* showPopupLoadingBlocker();
    Popup* showPopupBuyStarterPack();
    Popup* showPopupBuyRemoveAdPack();

    // --- bonus cards ---
    Popup* showPopupBonusCard(const BonusCardAsset* bonusCardAsset);
    Popup* showPopupOrganizeItems(const BonusCardAsset* bonusCardAsset, std::function<void()> action);

    // --- the village, its shops and the party's care (each opens the popup, then hands it its data) ---
    PopupVillage* showPopupVillage(std::function<void()> callback);
    // Without offers the shop draws its own.
    PopupMercenaryCamp* showPopupMercenaryCamp(std::optional<std::vector<std::shared_ptr<RHero>>> listHeroAvailable,
                                               std::function<void()> callback);
    PopupMagicCardShop* showPopupMagicCard(std::optional<std::vector<MagicCardBuffEntry>> listCardStarHolderAvailable,
                                          std::function<void()> callback);
    PopupGeneralStore* showPopupGeneralStore(std::vector<const BonusCardAsset*> listBonusCardAsset);
    PopupHealth* showPopupHealth();
    PopupClaimCardReward* showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero,
                                                   std::vector<MagicCardBuffEntry> listMagicCard,
                                                   std::function<void()> action);
    PopupFairwellHero* showPopupFairwellHero(std::shared_ptr<RHero> hero, std::function<void()> onComplete);
    PopupFairwellMagicCard* showPopupFairwellMagicCard(MagicCardBuffEntry cardStarHolder);
    PopupMecenaryRevival* showPopupMecenaryRevival(std::vector<std::shared_ptr<RHero>> listHero);
    PopupMagicCardInfo* showPopupMagicCardInfo(MagicCardBuffEntry cardStarHolder);

    // --- windows that take data: each opens its popup and hands it what it shows ---
    // Board mini-games; without their window the run goes on through the callback.
    PopupTreasure1* showPopupTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    PopupTreasure2* showPopupTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal);
    PopupDig* showPopupDig();
    PopupTowerClimbing* showPopupTowerClimbing();
    PopupStatueOfFortune* showPopupStatueFortune(std::function<void()> action);
    PopupRps* showPopupRps(std::function<void()> onComplete);
    PopupRescue* showPopupRescue(std::function<void()> callback);
    PopupRacingDice* showPopupRacingDice(std::function<void()> callback);
    PopupBlackMarketRacingDice* showPopupBlackMarketRacingDice(std::function<void()> onComplete, int spawnAmount);
    // Wheels, boss banner and the run's small offers.
    PopupGoldenRoulette* showPopupGoldenRoulette(std::function<void()> action);
    PopupAskMoreRoulette* showPopupAskMoreRoulette(std::function<void()> ads, std::function<void()> decline);
    PopupWheelGoldSpin* showPopupWheelGoldSpin(std::function<void()> action);
    PopupBossAppear* showPopupBossAppear(const std::string& title);
    PopupClaimHeroAtStart* showPopupGetHeroesAtStart(std::function<void()> callback);
    PopupEvolution* showPopupEvolution(std::shared_ptr<RHero> hero);
    PopupSummonMercenary* showPopupSummonMercenary(std::function<void()> action);
    PopupSelectSummonMercenary* showPopupSelectSummonMercenary(std::vector<const HeroAsset*> listHeroAsset,
                                                               std::function<void()> action);
    PopupUpgradeSkill* showPopupUpgradeSkill(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset, bool enforceToBuy,
                                             bool canHaveStuffs);
    PopupGetIngameBlock* showPopupGetIngameBlock(std::function<void()> onRequestSuccess);
    PopupGameSpeedBoost* showPopupGameSpeedBoost(std::function<void()> onWatchAdCallback);
    // Lobby screens.
    PopupHeroInfo* showPopupHeroInfo(const HeroAsset& heroAsset);
    PopupInfoNewHero* showPopupInfoNewHero(const HeroAsset& heroAsset);
    PopupSelectHeroSkin* showPopupSelectHeroSkin(const HeroAsset& heroAsset);
    PopupInfoRelic* showPopupInfoRelic(const RelicAsset& relicAsset);
    void showPopupReplacingFormationHero(const HeroAsset& heroAsset);
    PopupOpenChest* showPopupOpenChest(PackageType packageType, int count);
    // Rewards and their sources.
    PopupSource* showPopupSource(RewardType rewardType);
    PopupClaimReward* showPopupClaimReward(ClaimRewardType reward, int amount);
    PopupPurchaseItem* showPopupPurchaseItem(const PackageItem& packageItem, const PackagePricing& pricing);
    PopupListPackageReward* showPopupListPackageReward(const std::vector<PackageItem>& listReward,
                                                       const std::string& description, bool alsoSaveReward);
    PopupListPackageReward* showPopupListPackageReward(const PackageItem& reward, const std::string& description,
                                                       bool alsoSaveReward);
    PopupListPackageReward* showPopupListPackageReward(RewardType reward, int amount, const std::string& description,
                                                       bool alsoSaveReward);
    // --- the run's windows between rounds and battles ---
    PopupPowerWheel* showPopupPowerWheel(std::function<void()> onComplete);
    // The callback is stored in the popup; it runs when the intro's own timer has closed it.
    PopupLoadRound* showPopupLoadRound(std::function<void()> callback);
    // The callback runs exactly once: from the victory window after its rewards are in; when another window
    // stands under its name, once that has closed; when none opens, at once (and null is returned).
    Popup* showPopupVictory(std::function<void()> callback, bool isCanvasGlobal, int multiplier);
    // Stays up until the caller closes it.
    PopupLoading* showPopupLoading(const std::string& loadingText);
    void showPopupIngameToast(const std::string& message);

    // Battle events, dungeons and the run's hero information.
    PopupDefensiveCombat* showPopupDefensiveCombat(std::function<void()> callback);
    PopupFightForSurvival* showPopupFightForSurvival(std::function<void()> callback);
    PopupBattleBossWorld* showPopupBattleBossWorld(int id, std::function<void()> callback);
    PopupRewardBattleBossWorld* showPopupRewardBattleBossWorld(std::function<void()> onComplete);
    PopupBossInfoIngame* showPopupBossInfoIngame(const Enemy& boss);
    PopupExpeditionTeam* showPopupExpeditionTeam(int level, DungeonType dungeonType,
                                                 std::optional<std::vector<MagicCardBuffEntry>> listMagicCardStarHolderBuff,
                                                 std::function<void()> joinBattleAction);
    void showPopupRaidDungeon(DungeonType dungeonType);
    PopupResultDungeon* showPopupResultDungeon(int level, DungeonType dungeonType, bool isWin,
                                               std::vector<std::shared_ptr<RHero>> listHeroesAlive);
    PopupHeroInfoInGame* showPopupHeroInfoInGame(std::shared_ptr<RHero> hero);
    PopupSummonHero* showPopupSummonHero(int amount);

    // --- windows that take no data (their classes come with their own screens) ---
    Popup* showPopupSetting() { return showPopupNamed("PopupSetting"); }
    Popup* showPopupBuyEnergy() { return showPopupNamed("PopupBuyEnergy"); }
    Popup* showPopupRoundWarning() { return showPopupNamed("PopupRoundWarning"); }
    Popup* showPopupNewCard() { return showPopupNamed("PopupNewCard"); }
    Popup* showPopupNickName() { return showPopupNamed("PopupNickName"); }
    Popup* showPopupQuest() { return showPopupNamed("PopupQuest"); }
    Popup* showPopupGetIngameCoin() { return showPopupNamed("PopupGetIngameCoin"); }
    void showPopupRaidTicket() { showPopupNamed("PopupRaidTicket"); }
    Popup* showPopupMine() { return showPopupNamed("PopupMine"); }
    Popup* showPopupLuckySpin() { return showPopupNamed("PopupLuckySpin"); }
    Popup* showPopupResult() { return showPopupNamed("PopupResult"); }
    Popup* showPopupRating() { return showPopupNamed("PopupRating"); }
    void showPopupGetDiamond() { showPopupNamed("PopupGetDiamond"); }
    Popup* showPopupDailyReward() { return showPopupNamed("PopupDailyReward"); }
    Popup* showPopupInformationBuff() { return showPopupNamed("PopupInformationBuff"); }
    Popup* showPopupSettingInGame() { return showPopupNamed("PopupSettingInGame"); }
    void showPopupFreeAdTicket() { showPopupNamed("PopupFreeAdTicket"); }
    void showPopupStory() { showPopupNamed("PopupStory"); }
    Popup* showPopupDepositGift() { return showPopupNamed("PopupDepositGift"); }
    Popup* showPopupMembership() { return showPopupNamed("PopupMembership"); }
    Popup* showPopupDailyDeal() { return showPopupNamed("PopupDailyDeal"); }
    void showPopupSelectStage() { showPopupNamed("PopupSelectPlayMode"); }
    Popup* showPopupStageAchievement() { return showPopupNamed("PopupStageAchievement"); }
    Popup* showPopupAchievement() { return showPopupNamed("PopupAchievement"); }
    Popup* showPopupListEquipment() { return showPopupNamed("PopupListEquipment"); }
    void showPopupGamePaused() { showPopupNamed("PopupGamePaused"); }
    Popup* showPopupBlackMarket() { return showPopupNamed("PopupBlackMarket"); }
    Popup* showPopupExclusiveHeroPack() { return showPopupNamed("PopupExclusiveHeroPack"); }
    void showPopupSelectStageV2() { showPopupNamed("PopupSelectStageV2"); }
    Popup* showPopupPatrolReward() { return showPopupNamed("PopupPatrolReward"); }
    void showPopupBuyStamina() { showPopupNamed("PopupBuyStamina"); }

private:
    template <class T>
    T* openPopupInternal(std::optional<std::string_view> customId, engine::Transform* root) {
        const PopupKind kind = kindOf<T>(customId);
        engine::Transform* parent = root ? root : canvasTransform.get();
        T* typed = dynamic_cast<T*>(obtain(kind, parent, [](Popup* p) { return dynamic_cast<T*>(p) != nullptr; },
                                           T::kCacheKey));
        if (typed) present(*typed, parent);
        return typed;
    }
    // The cached popup of the key, or a new copy of its template under parent (cached unless it refuses);
    // null, with an error, when there is no template or the popup is not of the class asked for.
    Popup* obtain(const PopupKind& kind, engine::Transform* parent, bool (*isWanted)(Popup*), std::string_view wanted);
    // Re-parents, activates and opens.
    void present(Popup& popup, engine::Transform* parent);
    Popup* cachedPopup(std::string_view key) const;
    // Creates the tutorial and marks it seen; null, with an error, without its template.
    TutorialDirector* createTutorial(const std::string& resourceName, engine::Transform* parent,
                                     std::function<void()> onEndedOrSkipped);

    std::set<std::string, std::less<>> pendingTutorials_;

    // The stamina store asks for its purchase window when stamina runs short.
    std::optional<engine::ListenerId> buyStaminaRequests_;
};

}  // namespace game
