/*
 * Checks platform facts, URL opening, quit and frame settings, screen state and hardware figures
 * through static calls, so there is no object to set up or tear down. What a test sets stays set
 * for the tests that run after it in the same process, which is why several of them end by putting
 * a neutral value back. Log output is captured where a refusal must leave exactly one error. The
 * hardware tests split in two: loose bounds for the real machine, exact results for parsers fed
 * with fixed text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

using namespace engine;
using enginetest::LogCapture;

namespace {
// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The old text is copied into a string before
    // setenv runs, because the pointer getenv returned may not survive a change to the
    // environment. Only the pointer to the name is kept, so the name must outlive the object;
    // string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    // Empty optional means the variable did not exist, which is different from existing with empty
    // text. The destructor needs that difference to choose between unsetenv and setenv.
    std::optional<std::string> old_;
};
}  // namespace

TEST(Application, FactsOfThisBuild) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isIOS());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::productName(), "Rollbound");
    EXPECT_EQ(Application::identifier(), "com.rollbound.game");
    EXPECT_FALSE(Application::version().empty());
}

TEST(Application, TestsCanStandInForAHandset) {
    // The platform is shared state, so the override lasts until the next call. The last
    // setPlatform below returns to LinuxPlayer, the value FactsOfThisBuild expects whatever order
    // the tests run in.
    Application::setPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::isIOS());
    Application::setPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::isIOS());
    Application::setPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isIOS());
}

TEST(Application, DefaultDataFolderFollowsXdgRules) {
    {
        // An absolute XDG_DATA_HOME is used as the base directly, and HOME plays no part in the
        // result.
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
        EXPECT_EQ(Application::defaultPersistentDataPath(), "/srv/xdg/rollbound");
    }
    ScopedEnv home("HOME", "/home/player");
    // Unset, empty and relative values all fall back to .local/share under HOME. The cast gives
    // the list one element type, since a bare nullptr beside string literals would not deduce.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        // The failure message swaps null for a word, because streaming a null char pointer is not
        // allowed.
        EXPECT_EQ(Application::defaultPersistentDataPath(), "/home/player/.local/share/rollbound") << (ignored ? ignored : "unset");
    }
}

TEST(Application, SetDataFolder) {
    std::string before = Application::persistentDataPath();
    Application::setPersistentDataPath("/tmp/rollbound-test-data");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/rollbound-test-data");
    Application::setPersistentDataPath(before);
}

TEST(Application, OpenUrlPassesOnlyWebAndMailLinks) {
    struct Case {
        const char* url;
        bool passed;
    };
    // Schemes match without regard to case, and a scheme with nothing after it is refused. The
    // last two rows start like good links but hold a control character, a newline and DEL, which
    // is enough to refuse them.
    const Case cases[] = {
        {"https://example.com/store?id=com.rollbound.game", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"mailto:support@example.com?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.rollbound.game", false},
        {"ftp://example.com/file", false},
        {"https:", false},
        {"https://", false},
        {"mailto:", false},
        {"example.com", false},
        {"", false},
        {"/usr/bin/xdg-open", false},
        {"; rm -rf ~", false},
        {"https://example.com/\nrm -rf ~", false},
        {"https://example.com/\x7f", false},
    };
    std::string opened;
    int calls = 0;
    // The replacement opener records the call instead of starting a browser. It captures locals by
    // reference, so it has to be replaced before this test returns; the empty opener at the end
    // does that.
    Application::setUrlOpener([&](const std::string& url) {
        opened = url;
        ++calls;
    });
    for (const auto& c : cases) {
        LogCapture log;
        // Clearing the text and remembering the count make each row independent: a refused row
        // must leave the text empty and the count unchanged, even right after a row that passed.
        opened.clear();
        int before = calls;
        EXPECT_EQ(Application::openURL(c.url), c.passed) << c.url;
        EXPECT_EQ(calls - before, c.passed ? 1 : 0) << c.url;
        EXPECT_EQ(opened, c.passed ? c.url : "") << c.url;
        EXPECT_EQ(log.errors(), c.passed ? 0 : 1) << c.url;
        // Checked for accepted links only, since after a refusal the value still belongs to an
        // earlier row.
        if (c.passed) {
            EXPECT_EQ(Application::lastOpenedURL(), c.url);
        }
    }
    Application::setUrlOpener({});
}

TEST(Application, RefusedUrlLeavesLastOpenedAlone) {
    LogCapture log;
    // ASSERT rather than EXPECT, because the last check means nothing unless this link was
    // recorded first.
    ASSERT_TRUE(Application::openURL("https://example.com/kept"));
    EXPECT_FALSE(Application::openURL("file:///etc/shadow"));
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/kept");
}

TEST(Application, QuitRequestAndFrameSettings) {
    Application::clearQuitRequest();
    EXPECT_FALSE(Application::quitRequested());
    // The request comes from a second thread, and join completes before the flag is read, so the
    // result does not depend on timing.
    std::thread([] { Application::quit(); }).join();
    EXPECT_TRUE(Application::quitRequested());
    Application::clearQuitRequest();
    EXPECT_FALSE(Application::quitRequested());

    Application::setTargetFrameRate(120);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    // Zero is not stored as given: it reads back as -1.
    Application::setTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);

    Application::setRunInBackground(true);
    EXPECT_TRUE(Application::runInBackground());
    Application::setRunInBackground(false);

    Application::setMultiTouchEnabled(true);
    EXPECT_TRUE(Application::multiTouchEnabled());
    Application::setMultiTouchEnabled(false);
    EXPECT_FALSE(Application::multiTouchEnabled());
}

TEST(Screen, SizeAndSafeArea) {
    Screen::setSize(1080, 2400);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 2400);
    // Drops an area that earlier code may have set, so the next check really sees the fallback to
    // the full size.
    Screen::resetSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2400}));  // follows the size until set

    Screen::setSafeArea({0, 96, 1080, 2232});
    Screen::setSize(1440, 3200);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 96, 1080, 2232}));  // a set area stands
    Screen::resetSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1440, 3200}));

    Screen::setSize(0, -5);  // a degenerate report keeps the size positive
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    // Leaves an ordinary size behind instead of the 1 by 1 screen from the check above.
    Screen::setSize(1080, 1920);
}

TEST(Screen, OrientationCodes) {
    struct Case {
        ScreenOrientation value;
        int code;
    };
    for (auto [value, code] : {Case{ScreenOrientation::Portrait, 1}, Case{ScreenOrientation::PortraitUpsideDown, 2},
                               Case{ScreenOrientation::LandscapeLeft, 3}, Case{ScreenOrientation::LandscapeRight, 4},
                               Case{ScreenOrientation::AutoRotation, 5}}) {
        Screen::setOrientation(value);
        EXPECT_EQ(static_cast<int>(Screen::orientation()), code);
    }
    // The loop ended on AutoRotation, so Portrait is set first as a known value. Codes 0 and 9 lie
    // outside 1 to 5 and must leave it untouched.
    Screen::setOrientation(ScreenOrientation::Portrait);
    Screen::setOrientation(static_cast<ScreenOrientation>(0));
    Screen::setOrientation(static_cast<ScreenOrientation>(9));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

    for (int code = 0; code <= 6; ++code) {
        Screen::setDeviceOrientation(static_cast<DeviceOrientation>(code));
        EXPECT_EQ(static_cast<int>(Screen::deviceOrientation()), code);
    }
    EXPECT_EQ(static_cast<int>(DeviceOrientation::FaceUp), 5);
    EXPECT_EQ(static_cast<int>(DeviceOrientation::FaceDown), 6);
    // Seven is one past the last code. The loop stopped at 6, so a rejected value leaves FaceDown
    // in place.
    Screen::setDeviceOrientation(static_cast<DeviceOrientation>(7));
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::FaceDown);
    Screen::setDeviceOrientation(DeviceOrientation::Unknown);
}

TEST(Screen, SleepTimeout) {
    Screen::setSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    Screen::setSleepTimeout(SleepTimeout::SystemSetting);
}

TEST(SystemInfo, CountsFromThisMachine) {
    // The standard lets hardware_concurrency return 0 when the count is unknown; the engine is
    // expected to report 1 then, never 0.
    unsigned hw = std::thread::hardware_concurrency();
    EXPECT_EQ(SystemInfo::processorCount(), hw == 0 ? 1 : static_cast<int>(hw));
    // Zero is accepted here because the frequency can be unavailable, as the parser checks below
    // show for text without a usable value.
    EXPECT_GE(SystemInfo::processorFrequency(), 0);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);  // /proc/meminfo is always there on Linux
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

TEST(SystemInfo, ReadsFrequencyAndMemoryFromOsText) {
    // The input is in kHz and the result in MHz, rounded to nearest: 1799500 / 1000 = 1799.5 gives
    // 1800. Text without a number gives 0.
    EXPECT_EQ(SystemInfo::frequencyFromCpuFreq("3600000\n"), 3600);
    EXPECT_EQ(SystemInfo::frequencyFromCpuFreq("1799500"), 1800);
    EXPECT_EQ(SystemInfo::frequencyFromCpuFreq(""), 0);
    EXPECT_EQ(SystemInfo::frequencyFromCpuFreq("n/a"), 0);

    const char* cpuinfo =
        "processor\t: 0\nmodel name\t: Test CPU 9000\ncpu MHz\t\t: 1400.000\n\n"
        "processor\t: 1\nmodel name\t: Test CPU 9000\ncpu MHz\t\t: 2445.414\n";
    // The two cores report 1400.000 and 2445.414; the larger wins and its fraction is dropped.
    EXPECT_EQ(SystemInfo::frequencyFromCpuInfo(cpuinfo), 2445);  // the fastest core
    EXPECT_EQ(SystemInfo::modelFromCpuInfo(cpuinfo), "Test CPU 9000");
    EXPECT_EQ(SystemInfo::frequencyFromCpuInfo("processor : 0\nBogoMIPS : 50.00\n"), 0);  // ARM boards often omit it
    EXPECT_EQ(SystemInfo::frequencyFromCpuInfo("cpu MHz : garbage\n"), 0);

    // The kB figure is divided by 1024 and rounded down: 24678064 / 1024 is about 24099.67, so
    // 24099. Only the MemTotal line counts, so text without it gives 0.
    EXPECT_EQ(SystemInfo::memoryFromMemInfo("MemTotal:       24678064 kB\nMemFree:  1 kB\n"), 24099);
    EXPECT_EQ(SystemInfo::memoryFromMemInfo("MemFree: 100 kB\n"), 0);
}
