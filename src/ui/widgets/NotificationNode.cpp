/*
 * Recomputes a tree of notification dots from the bottom up, combining sub-nodes with the source
 * on the same object. The links must form no cycle, or the recursion would not end.
 */
#include "src/ui/widgets/NotificationNode.h"

#include "src/core/components/ComponentExtensions.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

void NotificationNode::refreshNotification() {
    notified = false;
    INotificationSource* source = ComponentExtensions::GetInterface<INotificationSource>(gameObject());
    if (!source || source->isNotificationEnabled()) {
        for (NotificationNode* node : listSubNode) {
            if (!node) continue;
            // Refreshed before the flags are combined, so later sub-nodes update their own dots
            // even when one is already lit.
            node->refreshNotification();
            notified = notified || node->notified;
        }
    }
    if (source && source->isNotificationEnabled()) {
        source->refreshNotification();
        notified = notified || source->hasNotification();
    }
    if (iconAlarm) iconAlarm->setActive(notified);
}

}  // namespace game
