#pragma once
// The start-up check of every asset file the game reads, before any play: the text table, the design data,
// the art table, the figures' animation data, the sounds, the native store listing and the SDK
// configuration. A file the game cannot trust stops the start with an AssetError that names the file and
// what is wrong with it, and says what the player can do; no file is changed.
#include <future>
#include <stdexcept>

#include "engine/resources/TextTable.h"

namespace game {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetCheck {
public:
    AssetCheck() = delete;
    // The text table, read on a worker from here on, for readTexts to take.
    static std::future<engine::TextTable::Entries> readTextsAhead();
    // The text table, taken before the world that shows it exists, refused as reading it here would be.
    static engine::TextTable::Entries readTexts(std::future<engine::TextTable::Entries>& ahead);
    // Everything else, in the current world (the design data and figures stay loaded in it).
    static void run();
};

}  // namespace game
