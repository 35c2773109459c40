#pragma once
// The mercenary camp: three heroes for run coins. Opened from the village with the visit's offers, or from
// a board tile, where it draws its own; the bought hero joins when the window has closed.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "src/board/player/RHero.h"
#include "src/events/village/CardOfferPopup.h"

namespace game {

class ILvHeroCard;

class PopupMercenaryCamp : public CardOfferPopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupMercenaryCamp";
    static constexpr std::string_view kTemplateName = "PopupMercenaryCamp";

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
    bool instantlyFairwell() const { return instantlyFairwell_; }

private:
    std::size_t cardCount() const override { return listHeroCard_.size(); }
    void openCard(std::size_t index, std::function<void()> onOpened) override;
    Grade offerGrade(std::size_t index) const override;
    bool canAfford(float price, int coins) const override { return isAffordable(price, coins); }
    void drawOwnOffers() override { setData(std::nullopt, {}); }
    void purchase(int index) override;

    std::vector<ILvHeroCard*> listHeroCard_;
    std::vector<std::shared_ptr<RHero>> listHero_;
    bool instantlyFairwell_ = false;
};

}  // namespace game
