/*
 * Steps through the story with storyIndex: awake hides the pages and shows the current one, a next
 * click swaps pages, and the click on the last page brings up the start button.
 */
#include "src/lobby/stages/PopupStory.h"

#include "src/board/run/GameHelper.h"

namespace game {

void PopupStory::awake() {
    for (const engine::Ref<UiStory>& page : listUiStory)
        if (UiStory* p = page.get()) p->gameObject()->setActive(false);
    if (buttonStart) buttonStart->setActive(false);
    if (storyIndex >= 0 && storyIndex < static_cast<int>(listUiStory.size()))
        if (UiStory* page = listUiStory[static_cast<std::size_t>(storyIndex)].get()) page->show();
}

void PopupStory::onClickButtonNextStory() {
    // With 3 pages the index goes from 0 to 3, where 3 means finished; later clicks stop here.
    if (storyIndex >= static_cast<int>(listUiStory.size())) return;
    if (UiStory* current = listUiStory[static_cast<std::size_t>(storyIndex)].get()) current->hide();
    ++storyIndex;
    if (storyIndex < static_cast<int>(listUiStory.size())) {
        if (UiStory* next = listUiStory[static_cast<std::size_t>(storyIndex)].get()) next->show();
    } else if (buttonStart) {
        buttonStart->setActive(true);
    }
}

void PopupStory::onClickButtonStart() {
    Close();
    GameHelper::checkToEnterGameStage(0);
}

}  // namespace game
