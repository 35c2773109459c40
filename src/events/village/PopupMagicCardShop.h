#pragma once
// The magic-card shop: three cards for run coins, from the village's offers or drawn by itself when a board
// tile opens it. The cards flip after a second, then the prices show; one purchase closes the shop and the
// card is added when the window has closed, exactly once. The back key does not close it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class ILvMagicCard;

class PopupMagicCardShop : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupMagicCardShop";
    static constexpr std::string_view kTemplateName = "PopupMagicCardShop";
    static constexpr int kOfferCount = 3;
    static constexpr float kFlipDelay = 1.0f;
    static constexpr float kPriceFadeSeconds = 0.3f;

    // Set by the template builder.
    engine::Transform* layoutCard = nullptr;
    std::vector<ButtonText*> listButtonBuy;
    engine::CanvasGroup* buttonBuyContainer = nullptr;

    void setData(std::optional<std::vector<MagicCardBuffEntry>> listCardStarHolder, std::function<void()> action);
    void onClickButtonBuy(int index);
    void onClickButtonClose();

    // The shop sells when the price is at most the coins.
    static bool isAffordable(float price, int coins) { return price <= static_cast<float>(coins); }

    const std::vector<MagicCardBuffEntry>& listCardStarHolder() const { return listCardStarHolder_; }
    const std::vector<ILvMagicCard*>& listMagicCard() const { return listMagicCard_; }
    bool checkRunVfx() const { return checkRunVfx_; }
    int pendingPurchase() const { return pending_; }
    bool isSetUp() const { return isSetUp_; }

    void Open() override;
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

private:
    void flipCards();
    void showPrices();
    void purchase(int index);

    std::vector<ILvMagicCard*> listMagicCard_;
    std::vector<MagicCardBuffEntry> listCardStarHolder_;
    std::vector<float> prices_;
    std::function<void()> callback_;
    bool checkRunVfx_ = false;
    bool isSetUp_ = false;
    int pending_ = -1;
};

}  // namespace game
