/*
 * Keeps a material's colours by property name; the main colour is there from construction as
 * white, while an unknown name reads as clear.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) { colors_.emplace(kMainColor, Color::white()); }

void Material::setColor(std::string_view property, Color c) {
    // Looks up by view, so a string is built only for a new property.
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), c);
    else
        it->second = c;
}

Color Material::getColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

bool Material::hasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

}  // namespace engine
