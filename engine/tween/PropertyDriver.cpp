/*
 * Reads and writes one property of a host object as a four-lane Value, and works out the two ends
 * of its tween. A forward tween gets its ends in begin(), from the host's value at that moment; a
 * reversed one gets them earlier, in reverse(), which also moves the host to the start at once.
 * Both go through read() and write(), which choose the accessor by property_ and do nothing to a
 * host that is gone.
 */
#include "engine/tween/PropertyDriver.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Value = PropertyDriver::Value;

Value operator+(const Value& a, const Value& b) {
    return {{a.lane[0] + b.lane[0], a.lane[1] + b.lane[1], a.lane[2] + b.lane[2], a.lane[3] + b.lane[3]}};
}

Vector2 vector2(const Value& v) { return {v.lane[0], v.lane[1]}; }

// Brings an angle into (-180, 180]. fmod keeps the sign and leaves less than a full turn, so one
// correction is enough: 190 becomes -170, and -180 becomes 180.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace

PropertyDriver::PropertyDriver(Object* host, TweenProperty property, Value end)
    : TweenDriver(Kind::Property), property_(property), host_(host), given_(end) {}

void PropertyDriver::begin(bool relative) {
    // reverse() has already set both ends and written the start to the host. Reading again would
    // take that start as the current value and, for an absolute tween, leave start and end equal.
    if (reversed_) return;
    start_ = read(host_.get());
    if (relative) {
        end_ = start_ + given_;
    } else if (property_ == TweenProperty::EulerAngles || property_ == TweenProperty::LocalEulerAngles) {
        end_ = start_;
        // Each axis turns the short way round: from 350 to a given 10 the difference -340 wraps to
        // 20, so the end is 370 and not 10. The end may therefore lie outside 0 to 360.
        for (int i = 0; i < 3; ++i) end_.lane[i] += wrapDegrees(given_.lane[i] - start_.lane[i]);
    } else {
        end_ = given_;
    }
}

bool PropertyDriver::reverse(bool relative) {
    Object* host = host_.get();
    // The current value has to be read before write() below replaces it, as it is where the tween
    // finishes.
    end_ = read(host);
    // With PositionX at 5 and 3 given, a relative tween runs from 8 to 5 and an absolute one from
    // 3 to 5.
    start_ = relative ? end_ + given_ : given_;
    reversed_ = true;
    write(host, start_);
    return true;
}

Value PropertyDriver::read(Object* host) const {
    if (!host) return {};
    // The casts here and in write() are unchecked, so property_ must suit the host's real type:
    // the anchored positions need a RectTransform, GroupAlpha a CanvasGroup. A wrong pairing is
    // undefined behaviour.
    switch (property_) {
        case TweenProperty::Position: return Value::of(static_cast<Transform*>(host)->position());
        case TweenProperty::PositionX: return Value::of(static_cast<Transform*>(host)->position().x);
        case TweenProperty::PositionY: return Value::of(static_cast<Transform*>(host)->position().y);
        case TweenProperty::LocalPosition: return Value::of(static_cast<Transform*>(host)->localPosition());
        case TweenProperty::LocalPositionX: return Value::of(static_cast<Transform*>(host)->localPosition().x);
        case TweenProperty::LocalPositionY: return Value::of(static_cast<Transform*>(host)->localPosition().y);
        case TweenProperty::AnchoredPosition: return Value::of(static_cast<RectTransform*>(host)->anchoredPosition());
        case TweenProperty::AnchoredPositionX: return Value::of(static_cast<RectTransform*>(host)->anchoredPosition().x);
        case TweenProperty::AnchoredPositionY: return Value::of(static_cast<RectTransform*>(host)->anchoredPosition().y);
        case TweenProperty::LocalScale: return Value::of(static_cast<Transform*>(host)->localScale());
        case TweenProperty::EulerAngles: return Value::of(static_cast<Transform*>(host)->eulerAngles());
        case TweenProperty::LocalEulerAngles: return Value::of(static_cast<Transform*>(host)->localEulerAngles());
        case TweenProperty::GroupAlpha: return Value::of(static_cast<CanvasGroup*>(host)->alpha());
        case TweenProperty::GraphicAlpha: return Value::of(static_cast<Graphic*>(host)->color().a);
        case TweenProperty::GraphicColor: return Value::of(static_cast<Graphic*>(host)->color());
    }
    return {};
}

void PropertyDriver::write(Object* host, const Value& v) const {
    if (!host) return;
    // Single-number properties use lane 0 whatever their axis, so PositionY is also written from
    // x.
    const float x = v.lane[0];
    switch (property_) {
        case TweenProperty::Position: static_cast<Transform*>(host)->setPosition(vector3(v)); break;
        case TweenProperty::PositionX: {
            auto* t = static_cast<Transform*>(host);
            // The position is read afresh on each write and one axis replaced, so changes made to
            // the other axes meanwhile survive, such as those of a PositionY tween on the same
            // host.
            Vector3 p = t->position();
            p.x = x;
            t->setPosition(p);
            break;
        }
        case TweenProperty::PositionY: {
            auto* t = static_cast<Transform*>(host);
            Vector3 p = t->position();
            p.y = x;
            t->setPosition(p);
            break;
        }
        case TweenProperty::LocalPosition: static_cast<Transform*>(host)->setLocalPosition(vector3(v)); break;
        case TweenProperty::LocalPositionX: {
            auto* t = static_cast<Transform*>(host);
            Vector3 p = t->localPosition();
            p.x = x;
            t->setLocalPosition(p);
            break;
        }
        case TweenProperty::LocalPositionY: {
            auto* t = static_cast<Transform*>(host);
            Vector3 p = t->localPosition();
            p.y = x;
            t->setLocalPosition(p);
            break;
        }
        case TweenProperty::AnchoredPosition:
            static_cast<RectTransform*>(host)->setAnchoredPosition(vector2(v));
            break;
        case TweenProperty::AnchoredPositionX: {
            auto* t = static_cast<RectTransform*>(host);
            // Keeps the host's present y, as the single-axis cases above keep their other axes.
            t->setAnchoredPosition({x, t->anchoredPosition().y});
            break;
        }
        case TweenProperty::AnchoredPositionY: {
            auto* t = static_cast<RectTransform*>(host);
            t->setAnchoredPosition({t->anchoredPosition().x, x});
            break;
        }
        case TweenProperty::LocalScale: static_cast<Transform*>(host)->setLocalScale(vector3(v)); break;
        case TweenProperty::EulerAngles: static_cast<Transform*>(host)->setEulerAngles(vector3(v)); break;
        case TweenProperty::LocalEulerAngles: static_cast<Transform*>(host)->setLocalEulerAngles(vector3(v)); break;
        case TweenProperty::GroupAlpha: static_cast<CanvasGroup*>(host)->setAlpha(x); break;
        // Only alpha is passed on, while GraphicColor below sets all four channels from the lanes.
        case TweenProperty::GraphicAlpha: static_cast<Graphic*>(host)->setAlpha(x); break;
        case TweenProperty::GraphicColor:
            static_cast<Graphic*>(host)->setColor({v.lane[0], v.lane[1], v.lane[2], v.lane[3]});
            break;
    }
}

}  // namespace engine
