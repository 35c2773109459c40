/*
 * Reads the shipped asset files at start-up and turns the first fault found into an AssetError fit
 * to show the player. Loaders that throw errors of their own run inside checked, and direct
 * findings go to refuse, so both end in the same wording. The texts take a separate path:
 * readTextsAhead starts the reading and readTexts collects it, while run covers the rest in a
 * fixed order that decides which of several faults is reported.
 */
#include "src/startup/AssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/audio/SoundFileCheck.h"
#include "engine/core/Engine.h"
#include "engine/platform/StreamText.h"
#include "engine/platform/native/HalvexNativeSdk.h"
#include "engine/resources/ArtTable.h"
#include "engine/resources/Resources.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/sdk/bridge/HalvexSDKConfig.h"

namespace game {
namespace {
namespace fs = std::filesystem;

// The shipped files are the game's, not the player's: the remedy is a fresh copy of them.
[[noreturn]] void refuse(const std::string& fault) {
    // The fault is set into the middle of a sentence, so callers pass a fragment that begins with
    // the file or folder and has no full stop.
    throw AssetError("a file of the game is damaged, so the game cannot start: " + fault +
                     ". Reinstall the game to restore its files (they are in '" + engine::Resources::assetsRoot().string() +
                     "'); your saved progress is not touched");
}

void checked(const std::function<void()>& check) {
    try {
        check();
    } catch (const AssetError&) {
        // This handler must stand before the general one, because AssetError is itself a
        // std::exception: caught there, a finished message would be wrapped in a second one.
        throw;
    } catch (const std::exception& e) {
        refuse(e.what());
    }
}

void requireFile(const std::string& relative) {
    std::error_code error;
    // With the error_code overload a failed query answers false and does not throw, so a path that
    // cannot be examined is reported as missing, and so is a folder of that name.
    if (!fs::is_regular_file(engine::Resources::assetsRoot() / relative, error)) refuse(relative + ": missing");
}

// Every figure in assets/anim/, whether a scene shows it now or later.
void checkFigures() {
    std::vector<std::string> figures;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(engine::Resources::assetsRoot() / "anim", error))
        if (entry.path().extension() == ".json") figures.push_back("anim/" + entry.path().filename().string());
    // If the folder cannot be opened the iterator equals its end and the loop runs zero times, so
    // the error has to be looked at here, or an unreadable folder would pass as an empty one.
    if (error) refuse("anim: the folder of animation data cannot be read (" + error.message() + ")");
    // Directory order is unspecified; sorting makes the same damaged files name the same culprit
    // on every start.
    std::sort(figures.begin(), figures.end());
    for (const std::string& figure : figures) checked([&] { engine::SkeletonData::load(figure); });
}

// Every sound in assets/audio/, whether a scene plays it now or later.
void checkSounds() {
    std::vector<fs::path> sounds;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(engine::Resources::assetsRoot() / "audio", error))
        if (entry.path().extension() == ".wav" || entry.path().extension() == ".ogg") sounds.push_back(entry.path());
    if (error) refuse("audio: the folder of sounds cannot be read (" + error.message() + ")");
    std::sort(sounds.begin(), sounds.end());
    for (const fs::path& sound : sounds) {
        std::ifstream in(sound, std::ios::binary);
        const std::string bytes = engine::readStreamText(in, sound);
        const std::string name = "audio/" + sound.filename().string();
        // Reading to the end leaves the stream no longer good but at eof, which is the normal
        // outcome. Only a bad state without eof, such as a file that did not open, is a failure to
        // read.
        if (!in.good() && !in.eof()) refuse(name + ": cannot be read");
        if (const std::string fault = engine::soundFileFault(bytes, sound.extension().string()); !fault.empty()) refuse(name + ": " + fault);
    }
}
}  // namespace

std::future<engine::TextTable::Entries> AssetCheck::readTextsAhead() {
    return engine::TextTable::readFileAhead(engine::Texts::defaultFile());
}

engine::TextTable::Entries AssetCheck::readTexts(std::future<engine::TextTable::Entries>& ahead) {
    engine::TextTable::Entries texts;
    // get() waits for the worker and rethrows its exception here, where checked turns it into an
    // AssetError. It also uses up the future, so each one can be read only once.
    checked([&] { texts = ahead.get(); });
    return texts;
}

void AssetCheck::run() {
    // Read on a worker while the design data are read here; a fault of it is still met after theirs.
    engine::Engine::current().system<engine::ArtTable>().readAhead();
    checked([] { PersistenceAsset::instance(); });
    // Presence is tested first so that an absent file is reported plainly as missing and not as
    // whatever the reader makes of it. The store catalogue below is handled alike.
    requireFile("art/pictures.json");
    // The answer of exists() is dropped; the call is made for the fault it may raise.
    checked([] { engine::Engine::current().system<engine::ArtTable>().exists(); });
    checkFigures();
    checkSounds();
    requireFile("native/store_catalogue.json");
    checked([] { engine::native::HalvexNativeSdk::readCatalogue(engine::native::HalvexNativeSdk::catalogueFile()); });
    checked([] { HalvexSDKConfig::checkShippedConfig(); });
}

}  // namespace game
