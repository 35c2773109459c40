#pragma once
// A diamond gamble on a summon's grade: the start is drawn among Rare and Epic, each try costs the run's
// diamonds and lifts the grade one step on success, up to Legendary. Summon hands the heroes of the reached
// grade to the pick list.
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/design/UnitEnums.h"
#include "src/ui/popups/Popup.h"

namespace game {

class Player;

class PopupSummonMercenary : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSummonMercenary";
    static constexpr std::string_view kTemplateName = "PopupSummonMercenary";
    static constexpr int kCycleSteps = 8;
    static constexpr double kCycleStepSeconds = 0.15;
    static constexpr float kRateStep = 0.1f;
    static constexpr float kWordRiseY = 110;

    struct UpgradeData {
        Grade currentGrade = Grade::None;
        float currentSuccessRate = 0;
    };

    engine::Ref<engine::GameObject> bg_silver, bg_blue, bg_puple, bg_gold;
    engine::Ref<engine::Text> textGrade;
    engine::Ref<engine::Text> textFail;
    engine::Ref<engine::Text> textSuccess;
    engine::Ref<engine::Button> buttonUpGrade;
    engine::Ref<engine::Button> buttonSummon;

    UpgradeData mercenaryData;
    int upgradeCost = 30;
    std::vector<Grade> listGradeCandidate;
    const std::map<Grade, float> mapSuccessRate{{Grade::Rare, 0.5f}, {Grade::Epic, 0.3f}};

    static PopupSummonMercenary* show(std::function<void()> callback);
    // The chance a try at that rate succeeds.
    static float chanceOf(float successRate) { return successRate * successRate * successRate; }

    void setData(std::function<void()> callback_);
    void update() override;
    void onPopupAction(PopupAction action) override;

    void OnClickGradeUp();
    void OnClickSummon();
    void OnClickButtonClose();
    bool isReady() const { return ready_; }

private:
    static engine::Routine initBackgoundGrade(PopupSummonMercenary* self);
    static Player* runPlayer();
    engine::GameObject* background(Grade grade) const;
    void showOnly(Grade grade);
    void showRate();
    void popWord(engine::Text* word, float scaleSeconds);

    std::function<void()> callback;
    bool ready_ = false;
};

}  // namespace game
