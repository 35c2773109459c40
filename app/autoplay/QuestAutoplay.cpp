/*
 * Opens the quest window once per visit and claims the first finished daily quest in it. A visit
 * is a lobby canvas or the end of a run, told apart by the number from currentVisit. When it
 * changes, update restarts its timers, then waits until no other window has been up for a while,
 * and hands over to the claim routine. busy_ keeps update out until that routine has closed the
 * window.
 */
#include "app/autoplay/QuestAutoplay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/quests/QuestHelper.h"
#include "src/lobby/entrances/PopupNickName.h"
#include "src/lobby/entrances/PopupRating.h"
#include "src/lobby/quests/PopupQuest.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace app {
namespace {

// The lobby canvas's id, -1 after a run's end, 0 while neither is there.
int currentVisit() {
    engine::Scene* active = engine::SceneManager::getActiveScene();
    if (active && active->name() == game::SceneTransition::SCENE_LOBBY)
        if (engine::GameObject* canvas = engine::GameObject::find("LobbyCanvas")) return canvas->instanceId();
    // Reached outside the lobby, or in it before its canvas exists.
    const game::GcQuorl* run = game::GcQuorl::instance();
    return run && run->gameResult() != game::GameResult::None ? -1 : 0;
}

}  // namespace

bool QuestAutoplay::anyWindowUp() {
    game::CanvasGlobal* global = game::CanvasGlobal::instance();
    // No global canvas counts as a window being up, which holds the claim back; claim can
    // therefore use the instance unchecked when it starts.
    if (!global) return true;
    for (const auto& [key, ref] : global->GOCache) {
        // The name and rating windows wait for the player and may stay up.
        if (key == game::PopupNickName::kCacheKey || key == game::PopupRating::kCacheKey) continue;
        const engine::GameObject* go = ref.get();
        if (go && !go->isDestroyed() && go->activeInHierarchy()) return true;
    }
    return false;
}

void QuestAutoplay::update() {
    if (busy_) return;
    const double now = engine::Time::realtimeSinceStartup();
    const int visit = currentVisit();
    // Returns before the comparison, so a gap does not end a visit: 12, 0, 12 is still one visit.
    if (visit == 0) return;
    if (visit != visit_) {
        visit_ = visit;
        since_ = now;
        quietSince_ = -1;
        played_ = false;
    }
    if (played_) return;
    if (anyWindowUp()) {
        // Any window restarts the quiet time, so two short gaps do not add up.
        quietSince_ = -1;
        return;
    }
    if (quietSince_ < 0) quietSince_ = now;
    if (now - since_ < kEarliestSeconds || now - quietSince_ < kQuietSeconds) return;
    // Both flags are set before the routine starts, so no later update can begin a second one.
    played_ = true;
    busy_ = true;
    startRoutine(claim(this));
}

engine::Routine QuestAutoplay::claim(QuestAutoplay* self) {
    auto* popup = dynamic_cast<game::PopupQuest*>(game::CanvasGlobal::instance()->showPopupQuest());
    co_await engine::seconds(kWindowSeconds);
    game::PanelDailyQuest* panel = popup ? popup->panelDaily.get() : nullptr;
    game::ItemQuest* ready = nullptr;
    // Only the first claimable row is kept; other finished quests stay unclaimed on this visit.
    if (panel)
        for (const auto& ref : panel->listItemQuest)
            if (game::ItemQuest* row = ref.get(); row && row->isReadyClaim && !ready) ready = row;
    if (!ready || !ready->buttonClaim) {
        self->say("quests: no quest is finished yet");
    } else {
        // Taken before the press to work out the gain: 10 before and 30 after is told as 20 stars
        // (30 today).
        const int stars = game::QuestHelper::getClaimedDailyQuestStar();
        ready->buttonClaim->press();
        self->say("quests: claimed \"" + engine::Texts::get(ready->questAsset->title) + "\" for " +
                  std::to_string(game::QuestHelper::getClaimedDailyQuestStar() - stars) + " stars (" +
                  std::to_string(game::QuestHelper::getClaimedDailyQuestStar()) + " today)");
    }
    co_await engine::seconds(kWindowSeconds);
    if (popup) popup->Close();
    // Cleared last, after the Close; a visit that changed meanwhile is noticed by the next update.
    self->busy_ = false;
}

}  // namespace app
