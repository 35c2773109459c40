/*
 * Checks how command-line arguments become options: that known flags are read with their values,
 * that malformed lines throw, and that lines over the size limits are refused with a message
 * giving the numbers. Each test calls parseOptions directly with a list of arguments, without
 * starting the game.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using app::parseOptions;

TEST(Options, ParsesEveryFlag) {
    auto o = parseOptions({"--headless", "--autoplay", "--frames", "240", "--seed", "7", "--data-dir", "/tmp/x",
                           "--screenshot", "out.png", "--scene", "EngineDemo", "--save-journal", "/tmp/j"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.frames, 240);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.scene, "EngineDemo");
    EXPECT_EQ(o.saveJournal, "/tmp/j");
    EXPECT_EQ(parseOptions({}).scene, "") << "no --scene: the start-up scene";
}

TEST(Options, RejectsBadCommandLines) {
    // Covers a missing value, a value that is not a number or has trailing letters, a frame count
    // below 1, an unknown flag and an empty name or path.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--frames", "0"}, {"--seed", "1x"}, {"--bogus"}, {"--scene"},
             {"--scene", ""}, {"--save-journal"}, {"--save-journal", ""}}) {
        EXPECT_THROW(parseOptions(args), std::invalid_argument) << args[0];
    }
}

TEST(Options, RefusesCommandLinesPastTheirLimitsNamingThem) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string message;  // empty: the line is read
    };
    // Each limit is tried exactly at its value and one above it. Arguments are counted from 1, so
    // the path after --data-dir is argument 2. The last case shows that the length is checked
    // before the name of the option.
    const std::vector<Case> cases = {
        {"arguments at the limit", std::vector<std::string>(app::kMaxArguments, "--headless"), ""},
        {"one argument too many", std::vector<std::string>(app::kMaxArguments + 1, "--headless"), "65 arguments, more than the 64 allowed"},
        {"a path at the limit", {"--data-dir", std::string(app::kMaxArgumentBytes, 'd')}, ""},
        {"a path one byte over", {"--data-dir", std::string(app::kMaxArgumentBytes + 1, 'd')},
         "argument 2 holds 4097 bytes, more than the 4096 allowed"},
        {"an unknown option over the limit", {std::string(app::kMaxArgumentBytes + 1, 'x')}, "argument 1 holds 4097 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseOptions(c.args);
            // Reached only when nothing was thrown, so a case that expects a message fails here.
            EXPECT_EQ(c.message, "");
        } catch (const app::UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // An empty text is found in any message, so the search above cannot catch a refusal of
            // a line that should be read; this check does.
            EXPECT_NE(c.message, "") << e.what();
        }
    }
}
