#pragma once
// Daily and weekly quests and their star milestones. Entering and winning a run are reported here; neither
// counts a quest step yet, they only tell what kind of play the stage is.
#include "src/data/resources/HelperSingleton.h"

namespace game {

class QuestHelper : public HelperSingleton<QuestHelper> {
public:
    static void onEnterGame(int stageId);
    static void onGameWin(int stageId);
};

}  // namespace game
