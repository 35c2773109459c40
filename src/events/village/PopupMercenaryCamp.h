#pragma once
// The mercenary camp: three heroes for run coins. Opened from the village with the visit's offers, or from
// a board tile, where it draws its own. The cards flip after a second, then the prices show; one purchase
// closes the camp, and the hero joins when the window has closed: exactly once, whatever is tapped while
// it closes. The back key does not close it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "src/board/player/RHero.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class ILvHeroCard;

class PopupMercenaryCamp : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupMercenaryCamp";
    static constexpr std::string_view kTemplateName = "PopupMercenaryCamp";
    static constexpr int kOfferCount = 3;
    static constexpr float kFlipDelay = 1.0f;
    static constexpr float kPriceFadeSeconds = 0.3f;

    // Set by the template builder.
    engine::Transform* layoutCard = nullptr;
    std::vector<ButtonText*> listButtonBuy;
    engine::CanvasGroup* buttonBuyContainer = nullptr;

    // Without offers the camp draws its own and the bought hero flies to the party.
    void setData(std::optional<std::vector<std::shared_ptr<RHero>>> listHero, std::function<void()> callback);
    void onClickButtonBuy(int index);
    void closeExit();
    void activeDiscountButton(bool) {}

    // The camp sells when the price is below the coins.
    static bool isAffordable(float price, int coins) { return price < static_cast<float>(coins); }
    // Fresh heroes of the same designs and stars, for a camp opened again within a visit.
    static std::vector<std::shared_ptr<RHero>> copyOffers(const std::vector<std::shared_ptr<RHero>>& offers);

    const std::vector<std::shared_ptr<RHero>>& listHero() const { return listHero_; }
    const std::vector<ILvHeroCard*>& listHeroCard() const { return listHeroCard_; }
    bool checkRunVfx() const { return checkRunVfx_; }
    bool instantlyFairwell() const { return instantlyFairwell_; }
    int pendingPurchase() const { return pending_; }
    bool isSetUp() const { return isSetUp_; }

    void Open() override;
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

private:
    void flipCards();
    void showPrices();
    void purchase(int index);

    std::vector<ILvHeroCard*> listHeroCard_;
    std::vector<std::shared_ptr<RHero>> listHero_;
    std::vector<float> prices_;
    std::function<void()> callback_;
    bool checkRunVfx_ = false;
    bool instantlyFairwell_ = false;
    bool isSetUp_ = false;
    int pending_ = -1;
};

}  // namespace game
