// Animation data: any text reads as a figure whose animations can be looked up, or is refused with a
// SkeletonDataError.
#include "engine/anim/SkeletonData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto figure = engine::SkeletonData::parse(fuzz::text(data, size), "fuzz.json");
        for (const auto& animation : figure->animations()) figure->findAnimation(animation.name);
        figure->defaultSkin();
    } catch (const engine::SkeletonDataError&) {
    }
    return 0;
}
