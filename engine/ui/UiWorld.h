#pragma once
// The UI's share of an engine's world (a system that only holds state): the enabled canvases and
// selectables, in the order they were enabled, the graphics whose tint is fading, and how images read
// sprites. Each list follows the rule of ListenerList, so hooks run from a walk may change it.
#include <cstdint>
#include <utility>

#include "engine/anim/BehaviourList.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class Canvas;
class Graphic;
class Selectable;

class UiWorld : public EngineSystem {
public:
    // The running engine's, made on first use; throws while no engine runs.
    static UiWorld& get();
    // The running engine's if it has one yet, else nullptr.
    static UiWorld* find();

    BehaviourList<Canvas>& canvases() { return canvases_; }
    BehaviourList<Selectable>& selectables() { return selectables_; }
    ListenerList<Ref<Graphic>>& fadingGraphics() { return fading_; }
    // Empty: the default reading.
    const Image::SpriteReader& spriteReader() const { return spriteReader_; }
    void setSpriteReader(Image::SpriteReader reader) { spriteReader_ = std::move(reader); }

    // Moves on whenever what a canvas group says of interactivity may have changed: a setting, the group
    // coming or going. With the hierarchy's version and the life epoch it tells the selectables' refresh
    // that no group above any of them can have changed since its last walk.
    void noteGroupChange() { ++groupVersion_; }
    struct GroupMark {
        std::uint64_t groups = 0, hierarchy = 0, life = 0;
        bool operator==(const GroupMark&) const = default;
    };
    GroupMark groupMark() const;
    // The mark of the last walk of the selectables; a fresh world has walked none.
    GroupMark selectablesWalkedAt;

private:
    std::uint64_t groupVersion_ = 1;
    BehaviourList<Canvas> canvases_;
    BehaviourList<Selectable> selectables_;
    ListenerList<Ref<Graphic>> fading_;
    Image::SpriteReader spriteReader_;
};

}  // namespace engine
