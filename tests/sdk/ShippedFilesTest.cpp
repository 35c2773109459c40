// The SDK's shipped files as the start-up check reads them: the store listing item by item, and the
// configuration under any of its names, with its placeholders filled in before it is judged.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/native/HalvexNativeSdk.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TempFolder.h"
#include "src/sdk/bridge/HalvexSDKConfig.h"

namespace {
using engine::native::HalvexNativeSdk;
using engine::testing::TempFolder;
using engine::testing::writeBytes;

// Returns the message of the expected exception, or an empty text when nothing was thrown. An
// exception of another type is not caught here, so it fails the test instead of passing for a
// message.
template <class E>
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "";
}

TEST(ShippedFiles, StoreItemsNeedTheirTextsAKnownTypeAndAPrice) {
    TempFolder folder;
    // The fields the price cases have in common, without itemId and price, so a case can leave out
    // or spoil one of those while the rest stays valid.
    const std::string good = R"("itemType": "consumable", "currency": "USD", "formattedPrice": "$4.99")";
    // The price cases mark the limits: a text with digits on both sides of any point, at most two
    // after it, and a value below 1000000. So "999999.9" is taken, while "4.", ".5" and "4.999"
    // are refused, as is an unquoted 4.99.
    const struct Case {
        std::string items;
        std::string says;  // empty: taken
    } cases[] = {
        {R"([{"itemId": "a", "price": "4.99", )" + good + "}]", ""},
        {R"([{"itemId": "a", "price": "0", )" + good + "}]", ""},
        {R"([{"itemId": "a", "price": "999999.9", )" + good + "}]", ""},
        {R"([{"itemId": "a", "price": "1000000", )" + good + "}]", "field \"price\": \"1000000\" is not a price"},
        {R"([{"itemId": "a", "price": "1e38", )" + good + "}]", "\"1e38\" is not a price"},
        {R"([{"itemId": "a", "price": "4.999", )" + good + "}]", "is not a price"},
        {R"([{"itemId": "a", "price": "4.", )" + good + "}]", "is not a price"},
        {R"([{"itemId": "a", "price": ".5", )" + good + "}]", "is not a price"},
        {R"([{"itemId": "a", "price": 4.99, )" + good + "}]", "field \"price\": expected a text, found 4.99"},
        {R"([{"price": "1", )" + good + "}]", "item 0: field \"itemId\" is missing"},
        {R"([{"itemId": "a", "price": "1", )" + good + R"(}, {"itemId": "a", "price": "2", )" + good + "}]",
         "item 1: field \"itemId\": \"a\" is listed twice"},
        {R"([{"itemId": "a", "price": "1", "itemType": "gift", "currency": "USD", "formattedPrice": "$1"}])", "\"gift\" is none of"},
        {R"({"items": []})", "expected a list of store items"},
        {R"([{"itemId": "a")", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        writeBytes(folder / "store_catalogue.json", c.items);
        const std::string error = errorOf<engine::native::CatalogueError>([&] { HalvexNativeSdk::readCatalogue(folder / "store_catalogue.json"); });
        if (c.says.empty()) {
            EXPECT_EQ(error, "");
        } else {
            // The message names the file by its shipped path although the one read lies directly
            // in the temporary folder, so the prefix does not come from the path passed in.
            EXPECT_TRUE(error.starts_with("native/store_catalogue.json: ")) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

TEST(ShippedFiles, TheConfigurationIsJudgedUnderTheFirstNameThereWithItsPlaceholdersFilled) {
    TempFolder folder;
    // The check takes no path and finds the files through this shared root, so the root has to
    // point at the temporary folder before the first case runs.
    engine::Resources::setAssetsRoot(folder.path());
    const std::string good = R"({"appId": "a", "appKey": "k", "channel": "${HALVEX_DEFAULT}"})";
    // The first name with a real file decides: a broken second file is ignored, and a good second
    // file does not rescue a broken first. An HTML page counts as absent, so the second name is
    // tried. Placeholders are filled before parsing, so one outside quotes leaves invalid JSON.
    const struct Case {
        std::string first, second;  // halvex_config.json, halvex-config.json; empty: absent
        std::string says;           // empty: taken
    } cases[] = {
        {good, "", ""},
        {"", good, ""},
        {good, "not json", ""},
        {"not json", good, "streaming/halvex_config.json: not valid JSON"},
        {R"({"appId": ${HALVEX_DEFAULT}, "appKey": "k", "channel": "c"})", "", "not valid JSON"},
        {"<!DOCTYPE html><html></html>", good, ""},
        {"<!DOCTYPE html><html></html>", "", "halvex_config.json: missing or an error page"},
        {R"(["appId"])", "", "expected an object of settings"},
        {R"({"appKey": "k", "channel": "c"})", "", "field \"appId\" is missing"},
        {R"({"appId": 1e38, "appKey": "k", "channel": "c"})", "", "field \"appId\": expected a text, found 1e+38"},
        {R"({"appId": "", "appKey": "k", "channel": "c"})", "", "field \"appId\": expected a text"},
        {"", "", "streaming/halvex_config.json: missing or an error page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " | " + c.second);
        // The folder is emptied for each case, otherwise the second file written by one case would
        // still be found by a later case that expects it to be absent.
        std::filesystem::remove_all(folder / "streaming");
        std::filesystem::create_directories(folder / "streaming");
        // An empty text means no file is written at all, so these cases test a missing file and
        // not an empty one.
        if (!c.first.empty()) writeBytes(folder / "streaming/halvex_config.json", c.first);
        if (!c.second.empty()) writeBytes(folder / "streaming/halvex-config.json", c.second);
        const std::string error = errorOf<game::SdkConfigError>([] { game::HalvexSDKConfig::checkShippedConfig(); });
        if (c.says.empty()) EXPECT_EQ(error, "");
        else EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // The root is shared by the whole process, so later tests would otherwise look for their
    // assets under this test's folder. The checks above are EXPECTs, so a failed one still reaches
    // this line.
    engine::Resources::resetAssetsRoot();
}

}  // namespace
