#pragma once
// A test screen for the native SDK: a scrolling log across the top quarter of the screen and below it a
// scrolling column of buttons, one for each operation of the SDK facades. While it lives its listeners
// replace the game's in the facades' single slots, and it consumes every unconsumed purchase without
// granting it: a scene carries it only for testing (`rollbound --scene SdkDemo`), never in play.
//
// The buttons are rows of a table (`rows()`), each with its label and its handler; the window draws them
// through the immediate-mode GUI and tests press them by label key through the same handlers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "src/sdk/bridge/SdkRecords.h"

namespace game {

class SdkDemoOverlay;

class HalvexSDKDemo : public engine::Behaviour {
public:
    static constexpr bool onFront = true;
    static constexpr const char* kSecondEntry = "DemoEntry";
    static constexpr const char* kPayRecordFile = "sdk_demo/pay_record.json";

    struct Row {
        std::string key;    // the label's text key
        std::string label;  // as shown
        std::function<void()> press;
    };

    bool hasTestWeb = false;
    std::vector<std::string> logLines;
    int maxLogLines = 30;
    int buttonWidth = 300;
    int buttonHeight = 80;
    engine::Vector2 buttonScroll;
    engine::Vector2 logScroll;
    int contentHeight = 1000;
    std::optional<ShopItemResult> shopItemResult;
    std::optional<std::string> transferCode;

    HalvexSDKDemo();
    ~HalvexSDKDemo() override;

    void start() override;
    void update() override;
    void onDestroy() override;

    void AddLog(const std::string& text);
    void InitCallback(const std::optional<InitSuccessResult>& result);
    void AppJumpCallback(const std::optional<engine::Json>& dataDict);
    void AttationInfoCallback(const std::optional<AttributionInfo>& info);

    // The rows shown now, in order.
    std::vector<Row> rows();
    // Presses the first row shown with this label key; false when none is shown.
    bool press(std::string_view key);
    // Top of row `index` (0 first) in screen units, measured from the top.
    int rowTop(int index) const;
    // The log panel's text: the default text, then the lines newest first.
    std::string logText();
    // One pass of the immediate-mode GUI (called by the window's overlay).
    void onGUI();

private:
    class DemoWebAdListener;
    class DemoAppOpenListener;
    class DemoRewardListener;
    class DemoInterListener;
    class DemoBannerListener;
    class DemoPurchaseListener;

    void registerListeners();
    void trimLog();
    template <class R>
    std::function<void(const std::optional<R>&)> success(const char* what);
    std::function<void(const std::optional<State>&)> failure(const char* what);
    void addSdkRows(std::vector<Row>& out);
    void addAdRows(std::vector<Row>& out);
    void addLogRows(std::vector<Row>& out);
    void addAccountRows(std::vector<Row>& out);
    void addStoreRows(std::vector<Row>& out);

    std::unique_ptr<SdkDemoOverlay> overlay_;
    engine::Vector2 appliedButtonScroll_, appliedLogScroll_;
};

}  // namespace game
