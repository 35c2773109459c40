#pragma once
// The first run's tutorial: the director's cards, some advanced by board events, with the dice fixed so
// the token lands where the cards point, rolls made for the player, the run's popup queue held until the
// card about the coming window has been read, and the run's enemies at half health.
//
// A hold is never left waiting: a hold the queue reaches after its card has already gone passes at once,
// and the tutorial's end or destruction lets every kept hold go.
#include <functional>
#include <string_view>

#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/tutorial/TutorialDirector.h"

namespace game {

class TutorialGameplay : public TutorialDirector,
                         public IEventListener<StartHeroesClaimedEvent>,
                         public IEventListener<OnPreShowingTileEvent>,
                         public IEventListener<MiniBattleVictoryEvent>,
                         public IEventListener<PopupRescureClosedEvent> {
public:
    static constexpr float kEnemyHpPercent = -0.5f;
    // The name of its template under the tutorial folder, and of its seen flag.
    static constexpr std::string_view kResourceName = "TutorialGameplay";

    ActionRunner::OnComplete treasureQueueResume;
    ActionRunner::OnComplete rescueQueueResume;
    ActionRunner::OnComplete minionQueueResume;

    void holdQueueForTreasure(ActionRunner::OnComplete onComplete) { hold(treasure_, std::move(onComplete)); }
    void holdQueueForRescue(ActionRunner::OnComplete onComplete) { hold(rescue_, std::move(onComplete)); }
    void holdQueueForMinion(ActionRunner::OnComplete onComplete) { hold(minion_, std::move(onComplete)); }

    void onTutShown(int index) override;
    void onTutHidden(int index) override;
    void onTutWillShow(int index) override;
    void onTutFinished() override;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void OnEvent(StartHeroesClaimedEvent) override;
    void OnEvent(OnPreShowingTileEvent e) override;
    void OnEvent(MiniBattleVictoryEvent) override;
    void OnEvent(PopupRescureClosedEvent) override;

private:
    struct Hold {
        ActionRunner::OnComplete TutorialGameplay::*resume;
        bool released = false;
    };
    Hold treasure_{&TutorialGameplay::treasureQueueResume};
    Hold rescue_{&TutorialGameplay::rescueQueueResume};
    Hold minion_{&TutorialGameplay::minionQueueResume};

    void hold(Hold& h, ActionRunner::OnComplete onComplete);
    void release(Hold& h);
    void releaseAll();
    // A step of the run's popup queue that waits for the hold's release.
    void queueHold(void (TutorialGameplay::*holdFor)(ActionRunner::OnComplete));
    void advanceIfCurrent(int card);
    static void fixNextDice(int face);
    static void rollDice();
    static void halveEnemyHealth();
};

}  // namespace game
