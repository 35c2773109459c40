/*
 * Draws made-up names from a fixed built-in list and loads the default avatar picture.
 */
#include "src/data/settings/RandomUserNames.h"

#include <cctype>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace game {

const std::vector<std::string>& RandomUserNames::stockNames() {
    static const std::vector<std::string> names = {
        "Ashgrove", "BrightPip", "Cobalt", "DuneRider", "Emberly", "Fennick", "Glimmer", "Hollow",
        "Ironleaf", "Juniper", "Kestrel", "Lumen", "Marlow", "Nettle", "Oakheart", "Pebble",
        "Quill", "Rook", "Sable", "Tinder", "Umber", "Vesper", "Wren", "Yarrow", "Zephyr",
    };
    return names;
}

std::string RandomUserNames::getRandomUserName() {
    const auto& names = stockNames();
    // Drawn before the name; swapping the two draws would change the names a given random sequence
    // yields.
    const bool lower = engine::Random::value() < 0.5f;
    // The upper bound is exclusive, so the index stays inside the list.
    std::string name = names[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(names.size())))];
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    if (lower)
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::shared_ptr<engine::Sprite> RandomUserNames::getDefaultAvatarSprite() {
    return engine::Resources::load<engine::Sprite>(kDefaultAvatarPicture);
}

}  // namespace game
