#pragma once
// What the scene builders share: screen canvases, flat panels, labels and boxes on the 1080 x 1920 design
// canvas, and display texts from the text table.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/Text.h"
#include "src/core/utils/CommonUtils.h"

namespace engine {
class Button;
class Camera;
class Image;
class RectTransform;
class Scene;
class Slider;
class Sprite;
}  // namespace engine

namespace game {
class UiRollingDice;
class PlayerMain;
class IngameResourceHolder;
class MetaShowVfxReward;
class SliderText;
struct SoundBuilder;
}  // namespace game

namespace game::scenekit {

// The lobby's progress bars: a dark back and a green fill.
inline constexpr engine::Color kBarBack{0.08f, 0.09f, 0.12f, 1};
inline constexpr engine::Color kBarFill{0.35f, 0.75f, 0.40f, 1};

// The design canvas every screen-space canvas is scaled from.
inline constexpr engine::Vector2 kDesignResolution{1080, 1920};

// A screen-space canvas drawn at sortingOrder, scaled from the design canvas.
engine::GameObject* screenCanvas(const std::string& name, int sortingOrder);
// A flat-coloured image on go.
engine::Image* addFlatImage(engine::GameObject* go, engine::Color color);
// Makes the box a bar that only shows a value: a flat back, and a fill over a stretched fill area; neither
// takes touches.
engine::Slider* addValueBar(engine::GameObject* go, engine::Color back, engine::Color fill);
// A value bar with a text over it (the text's size follows the bar's height), placed by its centre.
SliderText* textBar(engine::Transform* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                    engine::Color back, engine::Color fill);
// A flat-coloured UI object filling its parent.
engine::GameObject* panel(const std::string& name, engine::Transform* parent, engine::Color color);
// A centred text of one line on go.
engine::Text* addText(engine::GameObject* go, std::string text, int fontSize, engine::Color color = engine::Color::white());
// A UI box placed by its centre, in canvas units from its parent's bottom left.
engine::GameObject* uiBox(engine::Transform* parent, std::string name, engine::Vector2 centre, engine::Vector2 size);
// A UI child of that size, at position from its parent's centre.
engine::GameObject* uiChild(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 position);
// Makes view a vertical scroll view: a near-clear image that takes the drags, a ScrollRect, a masked viewport
// filling the view and a top-anchored content of no height, returned for the caller's own layout.
engine::RectTransform* verticalScroll(engine::GameObject* view);
// A picture that keeps its aspect and takes no taps (empty path: no picture yet), placed as uiChild.
engine::Image* pictureBox(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 position,
                          const std::string& path);
// A die's face (1 to 6) from the art table, a labelled placeholder of that size where it has none.
std::shared_ptr<engine::Sprite> diceFace(int face, engine::Vector2 placeholderSize);
// A request to play the audio clip of that name.
SoundBuilder soundOf(std::string_view clip, float volumeScale = 1);
// A 1000 x 160 centred label, at position from its parent's centre.
engine::GameObject* label(const std::string& name, engine::Transform* parent, const std::string& text,
                          engine::Vector2 position, int fontSize);

// A flat button of the given colour with a centred caption, placed by its centre from its parent's centre.
// A generated panel of the art table (path), sliced, or a flat image of the fallback colour without one.
engine::Image* addPanelImage(engine::GameObject* go, std::string_view path, engine::Color fallback);
engine::Button* textButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color);
// The caption textButton gave the button.
engine::Text* buttonText(engine::Button* button);
// A window frame for a popup: a flat panel of the given size, centred, with a lighter title strip whose
// middle is size.y / 2 - 60 (the window's title goes there).
engine::GameObject* windowFrame(const std::string& name, engine::Vector2 size);
// The same panel without the strip, for a window that only shows a message or pictures.
engine::GameObject* messageFrame(const std::string& name, engine::Vector2 size);

// Colours of the framework's windows.
inline constexpr engine::Color kWindowColor{0.16f, 0.19f, 0.27f, 1};
inline constexpr engine::Color kAcceptColor{0.30f, 0.66f, 0.36f, 1};
inline constexpr engine::Color kDeclineColor{0.70f, 0.30f, 0.28f, 1};
inline constexpr engine::Color kNeutralColor{0.33f, 0.45f, 0.70f, 1};

// The text of key with its {0}, {1}, ... filled in.
template <class... Args>
std::string text(std::string_view key, const Args&... args) {
    return CommonUtils::FormatString(engine::Texts::get(key), args...);
}
// A count with its noun: the text of stem + ".one" for 1, else of stem + ".many", with {0} the count.
std::string countText(std::string_view stem, int count);

// The global canvas with its switch overlays, toast, popup root and back-key handler, kept across scenes.
engine::GameObject* buildCanvasGlobal();
// A scene's own canvas: a CanvasLocal with its full-screen touch blocker (off until a popup opens).
engine::GameObject* localCanvas(const std::string& name, int sortingOrder);

// Templates of the framework's own windows, one file per family.
void registerPopupTemplates();
void registerDialogTemplates();
// The board: stage maps, the token and the tile-event objects.
void registerBoardTemplates();
// The board's presentation around the die and the token: the roll counter (the label every round writes,
// named kRollCounterName), the die's animation, sounds, effect pool, small panels and card showings.
inline constexpr const char* kRollCounterName = "TextRoll";
void buildBoardPresentation(engine::GameObject* run, engine::Transform* hud, UiRollingDice* dice);
// The village and its shops, the run's card views, farewells, reward claim, revival and card information.
void registerVillageTemplates();

// The run's party: the hero cell and the start-of-run hero pick; the inventory bar of the game-play scene.
void registerRunTemplates();
void buildInventoryBar(engine::GameObject* run, engine::Transform* hud, IngameResourceHolder* holder);
// The run's bar of bonus-card holes, under the speed switch.
void buildBonusCardBar(engine::Transform* hud);
// The games of chance: golden roulette, gold-spin wheel and lucky spin.
void registerWheelTemplates();
// The boss's arrival banner and bonus flash.
void registerBossTemplates();
// The figures the board token carries, one per hero of the design data.
void registerHeroFigures();
// The run's small shops and information windows (after the run templates: they reuse the hero cell).
void registerOfferTemplates();

// The windows of the board's mini-games, and scenes that show each over the board.
void registerMiniGameTemplates();
void registerMiniGameScenes();

// The shop's windows.
void registerShopTemplates();

// The tutorials shown once.
void registerTutorialTemplates();
// "FilterTabs": the hero filter tabs over a party.
void registerFilterTabsScene();
// Windows of the game's screens: the lobby's and the run's settings, and the tile information.
void registerGameWindowTemplates();

// The battle scenes, and the battle units and skill blasts of the design data.
void registerBattleScenes();
void registerBattleTemplates();
// The damage numbers, the camera's follower and the backdrop of the battle scene.
void registerBattlePresentationTemplates();
void buildBattlePresentation(engine::Camera* camera);
// The battle's hit sparks and death bursts, from their pools.
void buildBattleFeedback();
// The run's hp flash (a full-screen frame) and roll notice, above the head-up display and seen also during a
// battle.
void buildRunFeedback();
// The run's flying reward cards, handed to the reward display.
void buildRewardEffects(MetaShowVfxReward* rewards);
// The battle's card row, one card per party hero with live hp and skill bars.
engine::GameObject* buildBattleCards(engine::Transform* canvas);
// The run's coin and diamond counters, where reward flights land, and the party's size and power.
void buildRunCounters(engine::Transform* hud);
// The bullets, skill missiles and skill objects of ranged units, elites and bosses.
void registerRangedTemplates();

// The dungeons' windows; the play-mode screen's dungeon cells, downwards from top (from their parent.s
// centre); the run clock and player the dungeon battle scene brings along.
void registerDungeonTemplates();
void buildDungeonSelectors(engine::Transform* parent, engine::Vector2 top);
void buildDungeonRun();
// A run with its clock and player and no board, for a screen that shows a run's window or battle alone.
PlayerMain* buildRunWithoutBoard(const std::string& name);
// The raid-ticket window, kept apart while the factory's test of a missing window names it.
void registerRaidTicketTemplate();

// The reward windows and their rows; the lobby's reward entrances and the screens that show them alone.
void registerRewardTemplates();
void registerRewardScenes();
// With startupWindows the daily login opens by itself when its claim waits.
void rewardEntrances(engine::Transform* parent, bool startupWindows = true);

// The run's windows between rounds and at its end: round intro, power wheel, battle victory, run result.
void registerRunWindowTemplates();
// The run's diamond flight under parent, handed to the reward flights; it waits switched off.
void buildDiamondEffect(MetaShowVfxReward& rewards, engine::Transform* parent);

// The run's round label, coin and wheel-winnings effects, wave-bonus history and end-of-run hooks; after
// the run's menu button is on the hud.
void registerRunStatusTemplates();
void buildRunStatus(engine::GameObject* run, engine::Transform* hud, MetaShowVfxReward& rewards);

// The scenes of the game, one file each.
void buildStart(engine::Scene& scene);
void buildLobby(engine::Scene& scene);
void buildGamePlay(engine::Scene& scene);
// The board for a viewer scene opened alone: the start-up's data first, so that the start pick deals the owned
// heroes and the village offers them, as in play.
void buildBoardViewer(engine::Scene& scene);
// Takes the start pick's heroes into the party, as its Claim button does, when the pick is open: a viewer's
// subject would open under it.
void claimStartPick();

}  // namespace game::scenekit
