#include "src/data/quests/QuestHelper.h"

#include "src/board/run/GameHelper.h"

namespace game {

void QuestHelper::onEnterGame(int stageId) { static_cast<void>(GameHelper::getPlayMode(stageId)); }

void QuestHelper::onGameWin(int stageId) { static_cast<void>(GameHelper::getPlayMode(stageId)); }

}  // namespace game
