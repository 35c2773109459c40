#pragma once
// What the run's card shops share: the offered cards flip a second after opening, then the prices fade in;
// the first accepted tap closes the window and the purchase is made exactly once, whatever is tapped while
// it closes: when it has closed, unless the shop takes it at the tap. The back key does not close them.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "src/data/design/UnitEnums.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class CardOfferPopup : public Popup {
public:
    static constexpr int kOfferCount = 3;
    static constexpr float kFlipDelay = 1.0f;
    static constexpr float kPriceFadeSeconds = 0.3f;

    // Set by the template builder.
    engine::Transform* layoutCard = nullptr;
    std::vector<ButtonText*> listButtonBuy;
    engine::CanvasGroup* buttonBuyContainer = nullptr;

    bool checkRunVfx() const { return checkRunVfx_; }
    int pendingPurchase() const { return pending_; }
    bool isSetUp() const { return isSetUp_; }

    void Open() override;
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

protected:
    // Starts a fresh offer; the callback runs once the window has closed.
    void beginOffer(std::function<void()> callback);
    // The cards are in place: hide the prices and flip the cards after the delay.
    void presentCards();
    // The shared checks of a buy tap; true when this tap is the purchase.
    bool acceptPurchase(int index);
    // The accepted purchase, taken so that the close does not make it again; -1 when there is none.
    int takePendingPurchase() { return std::exchange(pending_, -1); }
    // Locks the buttons and closes.
    void closeOffer();

    virtual std::size_t cardCount() const = 0;
    virtual void openCard(std::size_t index, std::function<void()> onOpened) = 0;
    virtual Grade offerGrade(std::size_t index) const = 0;
    virtual bool canAfford(float price, int coins) const = 0;
    // Opened by name from a board tile, the shop draws its own offers.
    virtual void drawOwnOffers() = 0;
    virtual void purchase(int index) = 0;

    std::vector<float> prices_;
    bool checkRunVfx_ = false;

private:
    void flipCards();
    void showPrices();

    std::function<void()> callback_;
    bool isSetUp_ = false;
    int pending_ = -1;
};

}  // namespace game
