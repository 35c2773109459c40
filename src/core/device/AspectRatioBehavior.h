#pragma once
// Picks its object's sprite, scale and position from entries keyed by screen ratio, interpolating (and
// beyond the ends extrapolating) between the two entries around the screen's ratio. Re-applies only when
// the entries, updateSprites or the screen size change.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/core/device/RatioToImage.h"

namespace engine {
class Image;
class SpriteRenderer;
}

namespace game {

class AspectRatioBehavior : public engine::Behaviour {
public:
    using Entry = std::shared_ptr<RatioToImage>;  // may be empty

    std::vector<Entry> ratios;
    bool updateSprites = false;
    float currRatio = 0;

    void onEnable() override;
    void update() override;

    void SetByRatio();
    void checkChanges();
    // The entry for ratio from a and b; a itself when both have the same ratio.
    static Entry interpolateRatio(float ratio, const Entry& a, const Entry& b);
    void applySprite(const std::shared_ptr<engine::Sprite>& sprite);

    bool dirty() const { return dirty_; }

private:
    void refresh();

    // Copies of the entries as last seen, index by index; kept as long as ratios.
    std::vector<Entry> ratiosOld;
    bool updateSpritesOld = false;
    int lastScreenWidth_ = 0, lastScreenHeight_ = 0;
    bool dirty_ = false;
    Entry lower_, upper_, result_;
    bool lookedUp_ = false;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
};

}  // namespace game
