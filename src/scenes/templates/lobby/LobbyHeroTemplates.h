#pragma once
// The templates of the lobby's hero and relic screens: the hero collection, its cards, the hero information,
// the skin picker, the new-hero presentation, the relic collection with its selection and slots, the relic
// window, the prison shell, and the slide bar that opens the two collections.
#include <string_view>

namespace game::scenekit {

inline constexpr std::string_view kHeroCollectionTemplate = "templates/lobby/HeroCollection";
inline constexpr std::string_view kRelicCollectionTemplate = "templates/lobby/RelicCollection";
inline constexpr std::string_view kCollectionBarTemplate = "templates/lobby/CollectionBar";

void registerLobbyHeroTemplates();

}  // namespace game::scenekit
