#pragma once
// The board-wide touch surface: press, drag and release on its collider reach the tile info and the map
// drag. Listeners are removed by the id their add returned.
#include <functional>
#include <utility>

#include "engine/core/ListenerList.h"
#include "engine/core/MathTypes.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/EventHandlers.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class TouchReceiver : public SingletonBehaviour<TouchReceiver>, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    using Ids = std::pair<engine::ListenerId, engine::ListenerId>;

    engine::BoxCollider2D* boxCollider2D = nullptr;
    engine::Vector2 lastDragPosition;

    Ids addTouchListener(std::function<void()> mouseDownListener, std::function<void()> mouseUpListener) {
        return {down_.add(std::move(mouseDownListener)), up_.add(std::move(mouseUpListener))};
    }
    void removeTouchListener(Ids ids) {
        down_.remove(ids.first);
        up_.remove(ids.second);
    }
    engine::ListenerId addDraggingListener(std::function<void(engine::Vector3)> listener) { return drag_.add(std::move(listener)); }
    void removeDraggingListener(engine::ListenerId id) { drag_.remove(id); }

    // The surface keeps covering screens taller than the design.
    void start() override;
    void update() override;
    void onPointerDown(engine::PointerEventData& eventData) override;
    void onPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::ListenerList<std::function<void()>> down_, up_;
    engine::ListenerList<std::function<void(engine::Vector3)>> drag_;
    bool held_ = false;
};

}  // namespace game
