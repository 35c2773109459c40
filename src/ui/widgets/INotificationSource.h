#pragma once
// A feature that knows whether it has something waiting for the player.
namespace game {

class INotificationSource {
public:
    virtual ~INotificationSource() = default;
    virtual void refreshNotification() = 0;
    virtual bool hasNotification() const = 0;
    // Whether the source, and with it its subtree, takes part at all.
    virtual bool isNotificationEnabled() const = 0;
};

// The lobby's screens call the same contract a notification provider.
using NotificationProvider = INotificationSource;

}  // namespace game
