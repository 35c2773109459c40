// The shop's windows: the free-ad-ticket window with its claim and pack rows.
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/scenes/SceneKit.h"
#include "src/shop/freeadticket/ILvFreeAdTicket.h"
#include "src/shop/freeadticket/PopupFreeAdTicket.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game::scenekit {
namespace {

// Builds the free-ad-ticket window as a tree of game objects and registers the function that does
// so under the popup's template path. Claim rows and pack rows come from the same row helper,
// which fills the row component's text and button fields; the window then stores the rows on the
// popup and wires each button to one of its handlers. The popup is set up last, once its fields,
// rows and listeners are in place.
engine::Text* textOf(engine::GameObject* go) { return go->getComponent<engine::Text>(); }

// A row: a caption on the left, its condition below it, the amount or price and a button on the right.
ILvFreeAdTicket* ticketRow(const std::string& name, engine::Transform* parent, float y, const std::string& caption,
                           const std::string& buttonCaption, engine::Color buttonColor) {
    engine::GameObject* go = uiBox(parent, name, {480, y}, {900, 170});
    addFlatImage(go, {0.22f, 0.26f, 0.36f, 1});
    auto* row = go->addComponent<ILvFreeAdTicket>();
    engine::GameObject* title = label("Caption", go->transform(), caption, {-170, 35}, 38);
    title->rectTransform()->setSizeDelta({520, 70});
    engine::GameObject* condition = label("Condition", go->transform(), "", {-170, -35}, 30);
    condition->rectTransform()->setSizeDelta({520, 60});
    engine::GameObject* amount = label("Amount", go->transform(), "", {120, 0}, 40);
    amount->rectTransform()->setSizeDelta({160, 80});
    row->textCondition = textOf(condition);
    row->textAmount = textOf(amount);
    // Price and amount start as the same text object, so a write to either shows in the middle of
    // the row. Pack rows later point the price at their button's caption; claim rows keep the
    // shared one.
    row->textPrice = textOf(amount);
    row->button = textButton(name + "Button", go->transform(), buttonCaption, {320, 0}, {220, 110}, buttonColor);
    return row;
}

engine::GameObject* freeAdTicketWindow() {
    engine::GameObject* go = windowFrame(std::string(PopupFreeAdTicket::kTemplateName), {960, 1560});
    auto* popup = go->addComponent<PopupFreeAdTicket>();
    engine::Transform* root = go->transform();
    label("Title", root, text("freeAdTicket.title"), {0, 700}, 56);
    popup->textAmount = textOf(label("TicketAmount", root, "", {0, 590}, 48));

    // Listeners hold this reference instead of the raw popup pointer and test it on every click,
    // so a click that finds no popup does nothing.
    engine::Ref<PopupFreeAdTicket> self(popup);
    auto claimRow = [&](const char* name, float y, const char* caption, void (PopupFreeAdTicket::*handler)()) {
        ILvFreeAdTicket* row = ticketRow(name, root, y, text(caption), text("freeAdTicket.claim"), kAcceptColor);
        // Captures by value because the handler parameter is gone once claimRow returns, while the
        // listener stays on the button.
        row->button->onClick.addListener([self, handler] {
            if (PopupFreeAdTicket* p = self.get()) (p->*handler)();
        });
        return row;
    };
    popup->itemAd = claimRow("ClaimAd", 1250, "freeAdTicket.row.ad", &PopupFreeAdTicket::onClickButtonClaimAd);
    popup->item30Mins = claimRow("Claim30Mins", 1070, "freeAdTicket.row.30mins", &PopupFreeAdTicket::onClickButtonClaim30Mins);
    popup->itemBuyGem = claimRow("ClaimBuyGem", 890, "freeAdTicket.row.buyGem", &PopupFreeAdTicket::onClickButtonClaimBuyGem);
    popup->textRewardAmountAd = popup->itemAd->textAmount;
    popup->textRewardAmount30Mins = popup->item30Mins->textAmount;
    popup->textRewardAmountBuyGem = popup->itemBuyGem->textAmount;

    // One row per entry in the pack table; an empty table adds none. Rows continue the 180 step of
    // the claim rows above: pack 0 sits at 690, pack 1 at 510, pack 2 at 330. With rows 170 high,
    // that leaves a gap of 10.
    for (int i = 0; i < static_cast<int>(FreeAdTicketResource::ticketPacks().size()); ++i) {
        const std::string name = "Pack" + std::to_string(i);
        ILvFreeAdTicket* row = ticketRow(name, root, 690.0f - 180.0f * static_cast<float>(i), text("freeAdTicket.row.pack"),
                                         "", kNeutralColor);
        // The price stands on the button beside the diamond it is paid in, the tickets beside their picture.
        row->textPrice = textOf(row->button->gameObject()->transform()->getChild(0)->gameObject());
        // Moves the caption's left edge in by 50 to make room for the diamond, which is centred 65
        // left of the button's middle.
        row->textPrice->rectTransform()->setOffsetMin({50, 0});
        pictureBox("IconDiamond", row->button->transform(), {50, 50}, {-65, 0}, "icons/currencies/Diamond");
        pictureBox("IconTicket", row->gameObject()->transform(), {56, 56}, {40, 0},
                   ResourcePaths::join(ResourcePaths::kRewardItems, "FreeAdTicket"));
        // The index is copied, so each button keeps its own pack number after the loop moves on.
        row->button->onClick.addListener([self, i] {
            if (PopupFreeAdTicket* p = self.get()) p->onClickButtonBuyWithDiamond(i);
        });
        // Rows are pushed in table order, the same order as the index passed to the buy handler.
        popup->listItemPack.push_back(row);
    }
    textButton("ButtonClose", root, text("popup.close"), {0, -690}, {420, 120}, kNeutralColor)->onClick.addListener([self] {
        if (PopupFreeAdTicket* p = self.get()) p->Close();
    });
    // Must stay after the loop and the field assignments, so that setup finds every row and text
    // already attached.
    popup->setUp();
    return go;
}

}  // namespace

void registerShopTemplates() {
    engine::Templates::add(CanvasGlobal::templatePath(PopupFreeAdTicket::kTemplateName), [] { return freeAdTicketWindow(); });
}

}  // namespace game::scenekit
