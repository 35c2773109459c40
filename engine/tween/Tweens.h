#pragma once
// The tween system: a pool of tweens, sequences and delayed calls. Tweens and sequences advance in the
// Tweens slot of each frame, delayed calls later, in the DelayedCalls slot (after animations and their
// events, particles and audio); each in the order they were made. A tween made during a frame first moves
// in the next frame's step, by that frame's delta (scaled, or unscaled with setUpdate(true)); so a 1 s
// tween made between frames reaches its end value exactly at the end of the 120th 1/120 s frame, and a
// delayed call of 0 s fires in the next frame, never inside the call.
//
// Each tick, before it moves, a tween whose target has gone (its Ref reads absent) or whose linked object
// has been destroyed (or deactivated, with KillOnDisable) is killed. Callbacks may kill, complete or make
// tweens, and destroy objects, at any time. An exception from a callback is logged and the tween goes on.
//
// Capacity: init(1000, 200) allows 1000 tweens and 200 sequences at once (delayed calls count as tweens);
// the pool itself grows as tweens are made. More than that is not an error: the capacity is raised and a
// warning names the new one.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"
#include "engine/tween/PropertyDriver.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class CanvasGroup;
class Camera;
class Component;
class Engine;
class Graphic;
class RectTransform;
class Transform;

class Tweens : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Tweens;
    static constexpr int kDefaultTweenCapacity = 200;
    static constexpr int kDefaultSequenceCapacity = 50;

    Tweens();
    ~Tweens() override;

    // Sets the capacities. Negative capacities are an error and leave the capacity as it was.
    static void init(int tweenCapacity, int sequenceCapacity);
    static int tweenCapacity();
    static int sequenceCapacity();

    // Any float, int (rounded), Vector2, Vector3 or Color through a getter and a setter; the value type is
    // the getter's. The getter is read once, when the tween starts (after its delay).
    template <class Getter, class Setter, class End = std::decay_t<std::invoke_result_t<Getter&>>>
    static Tween to(Getter getter, Setter setter, End endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                          std::is_same_v<T, Vector3> || std::is_same_v<T, Color>,
                      "Tweens::to runs float, int, Vector2, Vector3 and Color values");
        return toValue<T>(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                          static_cast<T>(endValue), duration);
    }

    // Transform shortcuts; each targets its transform. Move and rotate work in world space, the local
    // forms in the parent's space; scale is local. Rotations take Euler degrees and turn the short way
    // round each axis, or by the full angles given when relative.
    static Tween doMove(Transform* t, Vector3 end, float duration);
    static Tween doMoveX(Transform* t, float end, float duration);
    static Tween doMoveY(Transform* t, float end, float duration);
    static Tween doLocalMove(Transform* t, Vector3 end, float duration);
    static Tween doLocalMoveX(Transform* t, float end, float duration);
    static Tween doLocalMoveY(Transform* t, float end, float duration);
    static Tween doAnchorPos(RectTransform* t, Vector2 end, float duration);
    static Tween doAnchorPosX(RectTransform* t, float end, float duration);
    static Tween doAnchorPosY(RectTransform* t, float end, float duration);
    static Tween doScale(Transform* t, Vector3 end, float duration);
    static Tween doScale(Transform* t, float end, float duration);
    static Tween doRotate(Transform* t, Vector3 eulerEnd, float duration);
    static Tween doLocalRotate(Transform* t, Vector3 eulerEnd, float duration);
    // Hops numJumps times on the way to end (world or local position), each hop jumpPower high.
    static Tween doJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
    static Tween doLocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
    // Swings the local position or scale by punch and back; see PunchDriver.
    static Tween doPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1);
    static Tween doPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Shakes the local position and comes back to it. Draws its path from engine::Random at the call: see
    // ShakeDriver for the draws. A float strength shakes x and y.
    static Tween doShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                 float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween doShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                 float randomness = 90, bool snapping = false, bool fadeOut = true);
    // A position shake of the camera's transform on x and y only; it targets the camera.
    static Tween doShakeCamera(Camera* camera, float duration, Vector2 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween doShakeCamera(Camera* camera, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // Fades and colours of the UI; each targets its component and is linked to the component's object, so
    // it dies with it. A graphic is an image or a text; its fade moves only the colour's alpha.
    static Tween doFade(CanvasGroup* group, float endAlpha, float duration);
    static Tween doFade(Graphic* graphic, float endAlpha, float duration);
    static Tween doColor(Graphic* graphic, Color end, float duration);

    static Sequence sequence();
    // Calls back after the given seconds (0: next frame). A tween of its own: kill it, link it, await it.
    static Tween delayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = false);

    // Kill or complete the tweens (not those inside sequences) whose target or object id is the given
    // object, or whose int id is the given one. Each returns how many it ended.
    static int kill(const Object* targetOrId, bool complete = false);
    static int kill(int id, bool complete = false);
    static int complete(const Object* targetOrId);
    static int complete(int id);
    static int killAll(bool complete = false);
    // Whether an active tween (not inside a sequence) has this target or object id.
    static bool isTweening(const Object* targetOrId);
    // Tweens, sequences and delayed calls that have not ended, those inside sequences included.
    static int activeCount();

    void tick() override;

private:
    friend class DelayedCalls;
    friend class Tween;
    friend class Sequence;
    friend struct TweenCore;

    static Tweens& instance();
    static Tweens* existing();
    template <class T>
    static Tween toValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
    static Tween transformTween(Transform* t, const char* what, std::unique_ptr<TweenDriver> driver, float duration);
    static Tween transformTween(Transform* t, const char* what, TweenProperty property, PropertyDriver::Value end,
                                float duration);
    static Tween componentTween(Component* host, TweenProperty property, PropertyDriver::Value end, float duration);

    TweenCore& create(TweenKind kind, float duration, std::unique_ptr<TweenDriver> driver);
    TweenCore* record(std::uint32_t index, std::uint32_t generation);  // in use, ended or not
    void tickDelayedCalls();
    void advance(std::vector<TweenCore*>& roots);
    void collect();  // back to the pool: what ended, once no list of roots names it
    void grow(std::size_t total);
    void end(TweenCore& core, TweenOutcome outcome);
    void markEnded(TweenCore& core, TweenOutcome outcome, std::vector<TweenCore*>& order);
    void killCore(TweenCore& core, bool complete);
    void completeCore(TweenCore& core);
    bool lost(const TweenCore& core) const;
    template <class Match>
    int endMatching(Match match, bool complete);
    void recycle(TweenCore& core);

    // Records in chunks: they keep their address while the pool grows, and lie side by side.
    static constexpr std::size_t kChunk = 64;
    TweenCore& at(std::size_t index) { return chunks_[index / kChunk][index % kChunk]; }
    std::vector<std::unique_ptr<TweenCore[]>> chunks_;
    std::size_t poolSize_ = 0;
    std::vector<TweenCore*> free_;
    Engine* engine_;
    std::vector<TweenCore*> roots_;  // tweens and sequences, in the order they were made
    std::vector<TweenCore*> calls_;  // delayed calls, in the order they were made
    std::vector<TweenCore*> ended_;  // roots waiting to go back to the pool at the end of a tick
    std::uint64_t nextSerial_ = 0;
    int tweenCapacity_ = kDefaultTweenCapacity;
    int sequenceCapacity_ = kDefaultSequenceCapacity;
    int aliveTweens_ = 0;
    int aliveSequences_ = 0;
};

}  // namespace engine
