#pragma once
// Design records hold text keys; the screens resolve them through the text table. Formatting that fills a
// record's pattern takes the resolver, so it works on the player's words and never on a key.
#include <functional>
#include <string>
#include <string_view>

namespace game {

using TextLookup = std::function<std::string(std::string_view key)>;

}  // namespace game
