#pragma once
// A row of tab buttons of which exactly one shows selected; the owner hears every change, repeats included.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class UiButtonTab : public engine::Behaviour {
public:
    std::vector<ItemNode*> listButtonTab;

    int tabIndex() const { return tabIndex_; }
    void setData(int initIndex, std::function<void()> onTabChanged) {
        onTabChanged_ = std::move(onTabChanged);
        selectTab(initIndex);
        if (onTabChanged_) onTabChanged_();
    }
    void onClickTab(int index) {
        selectTab(index);
        if (onTabChanged_) onTabChanged_();
    }

private:
    int tabIndex_ = 0;
    std::function<void()> onTabChanged_;

    void selectTab(int index) {
        tabIndex_ = index;
        for (std::size_t i = 0; i < listButtonTab.size(); ++i)
            if (listButtonTab[i]) listButtonTab[i]->setPositive(static_cast<int>(i) == index);
    }
};

}  // namespace game
