// When the engine checkpoints the store: a save is in the store file itself after a pause or a scene
// change, not only in its journal, so a power cut then takes none of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

using engine::PlayerPrefs;
using engine::SceneManager;

namespace {

class StoreCheckpointTest : public engine::testing::EngineFixture {
protected:
    StoreCheckpointTest() {
        PlayerPrefs::open(file_.string());
        SceneManager::registerScene("Board", [](engine::Scene&) {});
    }
    ~StoreCheckpointTest() override { PlayerPrefs::close(); }

    std::uintmax_t journalBytes() const { return std::filesystem::file_size(file_.string() + "-wal"); }
    void saveOne() {
        PlayerPrefs::setInt("gold", PlayerPrefs::getInt("gold") + 1);
        PlayerPrefs::save();
    }

    engine::testing::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "prefs.db";
};

TEST_F(StoreCheckpointTest, APauseOrASceneChangeCheckpointsWhatWasSaved) {
    const struct {
        const char* what;
        std::function<void()> act;
        bool checkpoints;
    } cases[] = {
        {"a frame soon after a save", [&] { step(); }, false},
        {"the game coming back", [&] { engine().sendApplicationPause(false); }, false},
        {"the game paused", [&] { engine().sendApplicationPause(true); }, true},
        {"a scene load", [&] { SceneManager::loadSceneAsync("Board"); step(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        saveOne();
        ASSERT_GT(journalBytes(), 0u);
        c.act();
        EXPECT_EQ(journalBytes() == 0, c.checkpoints) << journalBytes() << " bytes in the journal";
        PlayerPrefs::checkpoint();
    }
}

}  // namespace
