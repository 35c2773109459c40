#pragma once
// Drives one property of an engine object (a transform's placement, a canvas group's alpha, a graphic's
// colour) with no closures, held by a weak handle: a lost object is never touched. The tween step calls
// step() directly, and resolve() only after something died or the hierarchy changed.
#include <cstdint>
#include <typeinfo>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// The whole-vector transform properties come first: a step sets those inline.
enum class TweenProperty : std::uint8_t {
    Position, LocalPosition, LocalScale,                   // Transform; position in world space
    PositionX, PositionY, LocalPositionX, LocalPositionY,  // Transform
    AnchoredPosition, AnchoredPositionX, AnchoredPositionY,  // RectTransform
    EulerAngles, LocalEulerAngles,                         // Transform; the short way round unless relative
    GroupAlpha,                                            // CanvasGroup
    GraphicAlpha, GraphicColor,                            // Graphic
};

class PropertyDriver final : public TweenDriver {
public:
    // Values have up to four lanes: x, y, z of a vector (x alone for one component or an alpha), or r, g, b, a.
    struct Value {
        float lane[4] = {0, 0, 0, 0};
        static Value of(Vector3 v) { return {{v.x, v.y, v.z, 0}}; }
        static Value of(Vector2 v) { return {{v.x, v.y, 0, 0}}; }
        static Value of(float f) { return {{f, 0, 0, 0}}; }
        static Value of(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    };

    // host must be of the type the property names.
    PropertyDriver(Object* host, TweenProperty property, Value end);

    void begin(bool relative) override;
    bool reverse(bool relative) override;
    void apply(float e, int incrementalLoop) override { write(host_.get(), valueAt(e, incrementalLoop)); }
    // The host as it is now; the tween step calls this whenever it finds its target alive in a new life
    // epoch or hierarchy, so that within them step() needs no look-up.
    void resolve() {
        live_ = host_.get();
        // A plain transform's local position is a field, and a root's world position is its local one;
        // any transform's scale is a field: such a step writes the field alone, reading neither the
        // object's type nor its parent.
        inPlace_ = InPlace::None;
        if (!live_) return;
        if (property_ == TweenProperty::LocalScale) {
            inPlace_ = InPlace::LocalScale;
        } else if (typeid(*live_) == typeid(Transform) &&
                   (property_ == TweenProperty::LocalPosition ||
                    (property_ == TweenProperty::Position && !static_cast<Transform*>(live_)->parent()))) {
            inPlace_ = InPlace::LocalPosition;
        }
    }
    // As apply, on the host last resolved, with the commonest properties inline.
    [[gnu::always_inline]] void step(float e, int incrementalLoop) {
        if (inPlace_ != InPlace::None)
            place(vectorAt(e, incrementalLoop));
        else if (live_)
            write(live_, valueAt(e, incrementalLoop));
    }
    // As step, in no incremental loop and for e neither 0 nor 1, which need no test for the end values.
    [[gnu::always_inline]] void stepInside(float e) {
        if (inPlace_ != InPlace::None)
            place(vector3(lerp(start_, end_, e)));  // all four lanes at once
        else if (live_)
            write(live_, lerp(start_, end_, e));
    }

private:
    static Vector3 vector3(const Value& v) { return {v.lane[0], v.lane[1], v.lane[2]}; }
    static Value lerp(const Value& a, const Value& b, float t) {
        // Lane by lane, as the vector and colour lerps of the value tweens do it.
        Value out;
        for (int i = 0; i < 4; ++i) out.lane[i] = a.lane[i] + (b.lane[i] - a.lane[i]) * t;
        return out;
    }
    Value valueAt(float e, int loop) const {
        if (loop <= 0) return e == 0 ? start_ : (e == 1 ? end_ : lerp(start_, end_, e));
        const Value a = lerp(start_, end_, static_cast<float>(loop));
        const Value b = lerp(start_, end_, static_cast<float>(loop + 1));
        return e == 0 ? a : (e == 1 ? b : lerp(a, b, e));
    }
    // valueAt for the first three lanes, kept in registers.
    [[gnu::always_inline]] Vector3 vectorAt(float e, int loop) const {
        Vector3 a{start_.lane[0], start_.lane[1], start_.lane[2]}, b{end_.lane[0], end_.lane[1], end_.lane[2]};
        if (loop > 0) {
            const Vector3 from = a;
            a = Vector3::lerpUnclamped(from, b, static_cast<float>(loop));
            b = Vector3::lerpUnclamped(from, b, static_cast<float>(loop + 1));
        }
        return e == 0 ? a : (e == 1 ? b : Vector3::lerpUnclamped(a, b, e));
    }
    [[gnu::always_inline]] void place(Vector3 v) const {
        auto* t = static_cast<Transform*>(live_);
        if (inPlace_ == InPlace::LocalScale)
            t->setLocalScale(v);
        else
            t->Transform::setLocalPosition(v);
    }
    Value read(Object* host) const;
    void write(Object* host, const Value& v) const;

    enum class InPlace : std::uint8_t { None, LocalPosition, LocalScale };

    // What a step reads first: within the first 64 bytes.
    TweenProperty property_;
    bool reversed_ = false;
    InPlace inPlace_ = InPlace::None;  // as resolved: see resolve()
    Object* live_ = nullptr;
    Value start_, end_;
    Ref<Object> host_;
    Value given_;
};

}  // namespace engine
