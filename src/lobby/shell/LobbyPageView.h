#pragma once
// One page of the lobby's paged screen. A page sets itself up inside the panel's start-up routine and ends it
// inactive; the panel shows the page in front and hides the one it leaves half a second later.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class LobbyPageView : public engine::Behaviour, public INotificationSource {
public:
    using UnlockChecker = std::function<bool(int)>;

    UnlockChecker pageUnlockedChecker;

    int pageIndex() const { return pageIndex_; }
    void setPageIndex(int index) { pageIndex_ = index; }
    bool isPageUnlocked() const { return pageUnlockedChecker && pageUnlockedChecker(pageIndex_); }

    // Cancels a pending hide.
    virtual void show();
    virtual void refreshNotification() override {}
    // A page class with set-up of its own does it first, then returns this base routine.
    virtual engine::Routine init(int pageIndex, UnlockChecker stageToUnlockGetter);
    virtual void onScrollAway(float) {}
    virtual void hide(float delay);
    virtual bool hasNotification() const override { return false; }
    // A locked page shows no badge.
    bool isNotificationEnabled() const override { return isPageUnlocked(); }

private:
    static engine::Routine initPage(LobbyPageView* self, int pageIndex, UnlockChecker checker);
    static engine::Routine hideAfter(LobbyPageView* self, float delay);

    int pageIndex_ = 0;
};

}  // namespace game
