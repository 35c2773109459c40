#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one tween. Steps can be
// placed until the sequence starts playing (the frame after it is made, or after its delay); a tween placed
// in it must not have started and belongs to it from then on. Callbacks fire when the playhead reaches
// them; a frame's leftover time flows on into the next step.
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence append(Tween tween) const;                  // at the end of the timeline
    Sequence join(Tween tween) const;                    // at the start of the step placed last
    Sequence insert(float atTime, Tween tween) const;    // at a time
    Sequence appendInterval(float seconds) const;        // waits at the end
    Sequence prependInterval(float seconds) const;       // waits at the beginning, moving everything later
    Sequence appendCallback(TweenCallback callback) const;
    Sequence insertCallback(float atTime, TweenCallback callback) const;

    // The options of a tween, returning the sequence.
    Sequence setEase(Ease ease) const { Tween::setEase(ease); return *this; }
    Sequence setDelay(float seconds) const { Tween::setDelay(seconds); return *this; }
    // Incremental loops restart a sequence.
    Sequence setLoops(int loops, LoopType type = LoopType::Restart) const { Tween::setLoops(loops, type); return *this; }
    Sequence setUpdate(bool ignoreTimeScale) const { Tween::setUpdate(ignoreTimeScale); return *this; }
    Sequence setId(int id) const { Tween::setId(id); return *this; }
    Sequence setId(const Object* object) const { Tween::setId(object); return *this; }
    Sequence setTarget(Ref<Object> target) const { Tween::setTarget(target); return *this; }
    Sequence setLink(GameObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const {
        Tween::setLink(object, behaviour);
        return *this;
    }
    Sequence onUpdate(TweenCallback callback) const { Tween::onUpdate(std::move(callback)); return *this; }
    Sequence onStepComplete(TweenCallback callback) const { Tween::onStepComplete(std::move(callback)); return *this; }
    Sequence onComplete(TweenCallback callback) const { Tween::onComplete(std::move(callback)); return *this; }
    Sequence onKill(TweenEndCallback callback) const { Tween::onKill(std::move(callback)); return *this; }
    Sequence onKill(TweenCallback callback) const { Tween::onKill(std::move(callback)); return *this; }

private:
    friend class Tweens;
    Sequence(std::uint32_t index, std::uint32_t generation) : Tween(index, generation) {}
    TweenCore* openSequence(const char* what) const;  // the sequence if steps may still be placed
    Sequence place(double at, Tween tween, const char* what) const;
};

}  // namespace engine
