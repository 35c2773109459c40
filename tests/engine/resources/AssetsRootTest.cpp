/*
 * Checks how the assets folder is found from an optional override and the path of the executable.
 * The tests lay out real folders in a temporary place, then compare the path returned or, through
 * a helper that catches the error, the message. An override that isn't empty settles the matter,
 * for good or ill; without one the folders next to the executable's own are tried.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/testing/TempFolder.h"

using engine::ResourceError;
using engine::Resources;
namespace fs = std::filesystem;

namespace {

// Gives the message of a ResourceError, or "" when a folder was found. Any other exception passes
// through and fails the test.
std::string refusal(const char* override, const fs::path& executable) {
    try {
        Resources::findAssetsRoot(override, executable);
    } catch (const ResourceError& e) {
        return e.what();
    }
    return "";
}

TEST(AssetsRoot, IsFoundBesideTheExecutableOfAnInstallOrABuild) {
    engine::testing::TempFolder folder;
    const fs::path prefix = folder / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "rollbound");
    const fs::path checkout = folder / "checkout";
    fs::create_directories(checkout / "build");
    fs::create_directories(checkout / "assets");

    // The executable file itself is never created, so the search may rely on its path alone.
    EXPECT_EQ(Resources::findAssetsRoot(nullptr, prefix / "bin" / "rollbound"), prefix / "share" / "rollbound");
    EXPECT_EQ(Resources::findAssetsRoot(nullptr, checkout / "build" / "rollbound"), checkout / "assets");
    EXPECT_EQ(Resources::findAssetsRoot("", checkout / "build" / "rollbound"), checkout / "assets")
        << "an empty override is no override";
    // The override wins over what lies beside the executable.
    EXPECT_EQ(Resources::findAssetsRoot((prefix / "share").c_str(), checkout / "build" / "rollbound"), prefix / "share");

    // A moved build folder has nothing beside it: the error names every place it tried.
    const fs::path moved = folder / "moved" / "rollbound";
    // Neither moved/../share/rollbound nor moved/../assets exists here, so both must appear in the
    // message.
    const std::string error = refusal(nullptr, moved);
    EXPECT_NE(error.find("assets are missing"), std::string::npos) << error;
    EXPECT_NE(error.find((folder / "share" / "rollbound").string()), std::string::npos) << error;
    EXPECT_NE(error.find((folder / "assets").string()), std::string::npos) << error;
}

TEST(AssetsRoot, AnOverrideThatIsNoFolderIsAnErrorNotAFallBack) {
    engine::testing::TempFolder folder;
    fs::create_directories(folder / "checkout" / "assets");
    // Kept in a named string because the pointer from c_str() is used in the next statement.
    const std::string missing = (folder / "typo").string();
    const std::string error = refusal(missing.c_str(), folder / "checkout" / "build" / "rollbound");
    EXPECT_NE(error.find(missing + " (from ROLLBOUND_ASSETS)"), std::string::npos) << error;
    // An empty message would pass this check too; the one above rules that out.
    EXPECT_EQ(error.find("checkout"), std::string::npos) << "only the override is tried: " << error;
    // Without an override or an executable path there is no place to look, and the message points
    // at the variable to set.
    EXPECT_NE(refusal(nullptr, {}).find("ROLLBOUND_ASSETS is not set"), std::string::npos);
}

}  // namespace
