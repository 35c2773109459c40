#pragma once
// The magic-card shop: three cards for run coins, from the village's offers or drawn by itself when a board
// tile opens it; the bought card is added when the window has closed.
#include <functional>
#include <optional>
#include <vector>

#include "src/core/events/MagicCardBuffEntry.h"
#include "src/events/village/CardOfferPopup.h"

namespace game {

class ILvMagicCard;

class PopupMagicCardShop : public CardOfferPopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupMagicCardShop";
    static constexpr std::string_view kTemplateName = "PopupMagicCardShop";

    void setData(std::optional<std::vector<MagicCardBuffEntry>> listCardStarHolder, std::function<void()> action);
    void onClickButtonBuy(int index);
    void onClickButtonClose();
    // A plain offer: the back key leaves it as its close button does.
    bool onBackPress() override {
        onClickButtonClose();
        return true;
    }

    // The shop sells when the price is at most the coins.
    static bool isAffordable(float price, int coins) { return price <= static_cast<float>(coins); }

    const std::vector<MagicCardBuffEntry>& listCardStarHolder() const { return listCardStarHolder_; }
    const std::vector<ILvMagicCard*>& listMagicCard() const { return listMagicCard_; }

private:
    std::size_t cardCount() const override { return listMagicCard_.size(); }
    void openCard(std::size_t index, std::function<void()> onOpened) override;
    Grade offerGrade(std::size_t index) const override;
    bool canAfford(float price, int coins) const override { return isAffordable(price, coins); }
    void drawOwnOffers() override { setData(std::nullopt, {}); }
    void purchase(int index) override;

    std::vector<ILvMagicCard*> listMagicCard_;
    std::vector<MagicCardBuffEntry> listCardStarHolder_;
};

}  // namespace game
