#pragma once
// A red dot over a page, tab or row: lit when its own source or any sub-node of its enabled subtree has a
// notification. A disabled source hides the dot and leaves its sub-nodes untouched.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class NotificationNode : public engine::Behaviour {
public:
    engine::GameObject* iconAlarm = nullptr;
    std::vector<NotificationNode*> listSubNode;
    bool notified = false;

    void refreshNotification();
    bool hasNotification() const { return notified; }
    void addSubNode(NotificationNode* node) { listSubNode.push_back(node); }
};

}  // namespace game
