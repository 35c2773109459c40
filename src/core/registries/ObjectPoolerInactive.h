#pragma once
// A pooler that lists every copy it made; a copy is free exactly while it is inactive, so users give one
// back by deactivating it. A copy pulled inactive is therefore handed out again by the next pull.
#include "src/core/registries/ObjectPooler.h"

namespace game {

class ObjectPoolerInactive : public ObjectPooler {
public:
    // Set by the scene builder: every activation of the pooler takes all copies back.
    bool resetOnEnabled = true;

    void onEnable() override {
        if (resetOnEnabled) resetInactiveAll();
    }

    void pushObject(engine::GameObject* obj) override;
    engine::GameObject* pullObject(bool alsoSetActive) override;
    engine::GameObject* pullObject() override { return pullObject(true); }

    void resetInactiveAll();
};

}  // namespace game
