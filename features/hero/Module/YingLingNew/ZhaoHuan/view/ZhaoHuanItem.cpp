/*
 * Draws one paid summon kind and starts its summon. A call to update stores the record, has the
 * base card draw it and then sets the price, offer text and badge. On a summon, onZhaoHuan checks
 * the roster and leaves the kind in YLStartManager, where the result page finds it for a repeat.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonCards.h"
#include "services/common/Consts/Color.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::YingLingNew::ZhaoHuan::view {

using engine::text::TextField;

namespace paid_card {
constexpr const char* PRICE_LABEL = "_N_label_cost";
// The price icons in the order their currencies are looked at.
constexpr const char* PRICE_ICONS[] = {"_N_canvas_gold", "_N_canvas_zuanshi", "_N_canvas_shuijin", "_N_canvas_card"};
}  // namespace paid_card
using namespace paid_card;

ZhaoHuanItem::ZhaoHuanItem(Kind record) : SummonKindCard(std::move(record)) { setUiRPath(LAYOUT); }

void ZhaoHuanItem::onInitView() {
    setUpCard();
    update(_Data);
}

void ZhaoHuanItem::update(Kind record) {
    _Data = std::move(record);
    // A record that comes before the skin is only stored; onInitView passes it through update
    // again.
    if (!skin() || !_Data) return;
    showKind();
    InitPriceIcon();
    const bool offer =
        _Data->type == OFFER_KIND && Module::sysTips::SysController::getInstance().getTypeValue(OFFER_FLAG) > 0;
    if (auto* text = find<TextField>(SummonCards::TEXT)) {
        if (offer) {
            text->setColor(::common::Consts::Color::StarColor(4));
            text->setText(Config::LanguageConfig::Get(TEXT_OFFER));
        }
    }
    if (auto* badge = find<::common::uiComponents::BitmapEx>(SummonCards::BADGE)) {
        // Type 3 has the badge at all times, type 2 only while the offer is on.
        const bool shown = _Data->type == FOUR_STAR_KIND || offer;
        badge->setVisible(shown);
        if (shown) badge->autoSearchTexture(SummonCards::FOUR_STAR_BADGE, SummonCards::MAIN_ATLAS);
    }
}

void ZhaoHuanItem::InitPriceIcon() {
    // Hidden first, since a card given another kind would otherwise keep the old icon.
    for (const char* icon : PRICE_ICONS)
        if (auto* canvas = getChildDeeply(icon)) canvas->setVisible(false);
    // Must keep the order of PRICE_ICONS, as one index reads both.
    const int32_t prices[] = {_Data->gold, _Data->zuanshi, _Data->shuijing, _Data->card};
    std::string cost = "0";
    for (size_t i = 0; i < std::size(prices); ++i) {
        // The first price above zero wins: with gold 0, zuanshi 50 and shuijing 20, the second
        // icon and "50" show. With no price, no icon shows and the text is "0".
        if (prices[i] <= 0) continue;
        if (auto* canvas = getChildDeeply(PRICE_ICONS[i])) canvas->setVisible(true);
        cost = std::to_string(prices[i]);
        break;
    }
    if (auto* text = find<TextField>(PRICE_LABEL)) text->setText(cost);
}

std::string ZhaoHuanItem::priceIcon() const {
    // Read back from the canvases, so it tells what InitPriceIcon left visible.
    for (const char* icon : PRICE_ICONS)
        if (auto* canvas = getChildDeeply(icon); canvas && canvas->visible()) return icon;
    return "";
}

void ZhaoHuanItem::onZhaoHuan() {
    if (SummonCards::rosterFull()) {
        SummonCards::warn(TEXT_ROSTER_FULL);
        return;
    }
    Start::model::YLStartManager::getInstance()->currentZhaoHuanVo = _Data;
    SummonCards::paid(_Data, false);
}

}  // namespace Module::YingLingNew::ZhaoHuan::view
