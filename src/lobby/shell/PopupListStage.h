#pragma once
// The stage list: a carousel of the playable stages. A reached stage other than the selected one can be
// selected; a locked one can be looked at and names the stage to clear first.
#include "engine/ui/Text.h"
#include "src/lobby/shell/ItemStageInfo.h"
#include "src/lobby/shell/ScrollIntListStageCtrl.h"
#include "src/ui/popups/PopupSingleton.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupListStage : public PopupSingleton<PopupListStage> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupListStage";
    static constexpr std::string_view kTemplateName = "PopupListStage";
    static constexpr float kTitleSeconds = 0.2f;

    engine::Transform* groupTitle = nullptr;
    ItemNode* nodeSelect = nullptr;
    ItemNode* nodeUnlock = nullptr;
    engine::Transform* scrollChild = nullptr;
    ScrollIntListStageCtrl* scrollRect = nullptr;
    engine::Text* textLocked = nullptr;
    engine::Text* textTitle = nullptr;
    engine::TemplateBuilder itemTemplate;
    int stageCount = 0;
    int reachedIndex = 0;
    int focusedIndex = 0;

    void onClickButtonSelect() { onSelectChapter(focusedIndex); }
    void onSelectChapter(int chapter);
    void onPopupAction(PopupAction action) override;
    void start() override;

private:
    void initList();
    void onUpdateItem(int index, ItemStageInfo* card);
    void onBeginDrag();
    void onScrollEnd(int index, ItemStageInfo* card);
    void scaleTitle(float to);
};

}  // namespace game
