// A native message past the receiver's size limit reaches no target and leaves one error line naming it;
// the same message at the limit is read as usual.
#include "src/sdk/bridge/HalvexAccount.h"
#include "src/sdk/callback/HalvexSDKCallback.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

using Thread = engine::native::NativeRuntime::Thread;

class MessageLimitTest : public SdkFixture {};

// {"gameId":"g","gameAccountId":7} padded with spaces to `size` bytes.
std::string login(std::size_t size) {
    const std::string text = R"({"gameId":"g","gameAccountId":7})";
    return text + std::string(size - text.size(), ' ');
}

TEST_F(MessageLimitTest, OversizedMessagesAreDroppedWithTheirSizeNamed) {
    startSdk();
    step(3);
    std::vector<std::string> logins;
    HalvexAccount::instance().autoLoginAsync(false, [&](const std::optional<AutoLoginResult>& r) {
        logins.push_back(r ? std::to_string(r->gameAccountId) : "absent");
    }, {});
    step(3);
    struct Case {
        const char* name;
        std::size_t size;
        std::vector<std::string> logins;
        std::size_t errors;
    };
    const std::vector<Case> cases = {
        {"at the limit", HalvexSDKCallback::kMaxMessageBytes, {"7"}, 0},
        {"one byte over", HalvexSDKCallback::kMaxMessageBytes + 1, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logins.clear();
        errors.clear();
        native().inject("autoLoginSuccess", login(c.size), Thread::Main);
        step(3);
        EXPECT_EQ(logins, c.logins);
        ASSERT_EQ(errors.size(), c.errors);
        if (c.errors) {
            EXPECT_NE(errors[0].find("autoLoginSuccess: dropped, the text holds 1048577 bytes, more than the 1048576 allowed"), std::string::npos)
                << errors[0];
        }
    }
}

// Logging an ad event writes its payload back out, which recursed once per level of nesting: a payload a
// few hundred thousand brackets deep ran off the end of the stack.
TEST_F(MessageLimitTest, DeeplyNestedPayloadsAreDroppedNotWalked) {
    startSdk();
    step(3);
    const std::size_t depth = 200000;
    for (const char* method : {"onRewardedVideoAdLoaded", "autoLoginSuccess"}) {
        SCOPED_TRACE(method);
        errors.clear();
        native().inject(method, std::string(depth, '[') + std::string(depth, ']'), Thread::Main);
        step(3);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("nested deeper than 64 levels"), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace game::testing
