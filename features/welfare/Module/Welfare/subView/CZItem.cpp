/*
 * Shows one recharge row and turns a press of its buy button into an order. The row is kept from
 * construction on, but nothing is filled in until onInitView has the skin and calls setInfo, which
 * works out diamonds, prize and price through the static helpers. buy goes straight to do_charge
 * or first shows an alert whose answer leads there, and do_charge hands the goods and then the
 * price to WelfareRequest. The offer flag, open activities and prizes come from WelfareManager on
 * each fill, so a change shows only after another setInfo.
 */
#include "features/welfare/Module/Welfare/subView/CZItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareChargeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/welfareCmd/SCMD4105Info.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Welfare::subView {

using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using GameBase::Log::controller::Log;
using module::WelfareManager;

namespace {
bool hasId(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
bool firstChargeRuns() { return WelfareManager::getInstance()->_is_first_charge; }
std::string text(int32_t number) { return LanguageConfig::Get(number); }
}  // namespace

CZItem::CZItem(Row row) : _vo(std::move(row)) {
    loadTextureAltas({std::string(ATLAS) + "/" + ATLAS + ".png", std::string(ATLAS) + "/" + ATLAS + ".xml"});
    setUiRPath(LAYOUT);
}

// The touch listener captures a bare this, so it is cancelled before the cell's members go.
CZItem::~CZItem() { mTouch.cancel(); }

// The doubling wins over a running activity. With 100 diamonds and ex_diamond 130, a double row
// during the offer shows 200 and no extra; without the offer but with hd_id open it shows 130, of
// which 30 are extra; otherwise it shows 100.
CZItem::Shown CZItem::shownOf(const module::WelfareChargeVo& row, bool firstCharge,
                              const std::vector<int32_t>& openIds) {
    Shown shown{row.diamond, 0, false};
    if (row.is_double == 1 && firstCharge) {
        shown.diamonds = 2 * row.diamond;
        shown.doubled = true;
    } else if (hasId(openIds, row.hd_id) && row.ex_diamond > 0 && row.ex_diamond - row.diamond > 0) {
        shown.diamonds = row.ex_diamond;
        shown.extra = row.ex_diamond - row.diamond;
    }
    return shown;
}

// wireValue turns an absent field into 0, so a prize without an item fails the check for at least
// 1. The activity named by the prize record, not the row's own hd_id, must be open.
int32_t CZItem::prizeOf(const module::WelfareChargeVo& row, const std::vector<int32_t>& openIds) {
    auto prize = WelfareManager::getInstance()->getCZAwardInfo(row.id);
    if (!prize) return 0;
    const int32_t item = module::wireValue(prize->c_cfg);
    return item >= 1 && hasId(openIds, module::wireValue(prize->b_hd_id)) ? item : 0;
}

std::string CZItem::priceText(int32_t channel, int32_t money) {
    return std::string(channel == 17 || channel == 43 ? PRICE_NT : PRICE_YUAN) + std::to_string(money);
}

// Price and diamonds are maximised separately. A row of price 50 with 600 diamonds at factor 2 and
// one of price 100 with 1000 diamonds and no factor give maxDouble 100 with the second row's id,
// and bestDiamonds 1200. The strict comparison keeps the first of equal prices; without double
// rows all three stay 0.
CZItem::Largest CZItem::largestDouble(const Rows& rows) {
    Largest largest;
    double best = 0;
    for (const auto& row : rows) {
        if (!row || row->is_double != 1) continue;
        if (row->money > largest.maxDouble) {
            largest.maxDouble = row->money;
            largest.maxDoubleId = row->id;
        }
        // A row without its factor counts its diamonds as they are.
        const double factor = std::isfinite(row->value) ? row->value : 1.0;
        best = std::max(best, row->diamond * factor);
    }
    // Capped while still a double, because converting a value beyond the int32_t range is
    // undefined; the cast drops any fraction.
    largest.bestDiamonds =
        static_cast<int32_t>(std::min(best, static_cast<double>(std::numeric_limits<int32_t>::max())));
    return largest;
}

runtime::Value CZItem::goodsOf(const module::WelfareChargeVo& row) {
    return runtime::Value::object({{"id", runtime::Value(row.id)},
                                   {"desc", runtime::Value(row.desc())},
                                   {"diamond", runtime::Value(row.diamond)},
                                   {"money", runtime::Value(row.money)}});
}

void CZItem::onInitView() {
    setText("_R_btn_buy", text(TEXT_BUY));
    bindTouchEvent("_R_btn_buy", [this](engine::events::TouchEvent* e) {
        // The cell's own tap handler must not also run.
        if (e) e->stopImmediatePropagation();
        buy();
    });
    if (auto* frame = q("_R_btn_dk1")) frame->setTouchable(false);
    setTextureByName("_R_double", DOUBLE_TEXTURE);
    // A second field beside the description carries the extra diamonds in their own colour. It
    // must exist before the setInfo call below, which fills and places it.
    if (auto* des = t("_R_label_des")) {
        _ex_des = std::make_shared<engine::text::TextField>(static_cast<int32_t>(des->width()),
                                                            static_cast<int32_t>(des->height()), "", des->fontName(),
                                                            des->fontSize(), EXTRA_COLOR, true);
        _ex_des->setHAlign("left");
        _ex_des->setY(des->y());
        if (des->parent()) des->parent()->addChild(_ex_des);
    }
    mTouch = skin()->addEventListener(engine::events::TouchEvent::TOUCH,
                                      engine::events::EventListener([this](engine::events::Event* e) {
                                          auto* touch = static_cast<engine::events::TouchEvent*>(e);
                                          if (touch->getTouch(skin().get(), engine::events::TouchPhase::ENDED))
                                              showInfo();
                                      }));
    setInfo(_vo);
}

// Stores the row before checking for the skin, so a row set early is still drawn once onInitView
// runs.
void CZItem::setInfo(Row row) {
    _vo = std::move(row);
    if (!_vo || !skin()) return;
    auto* model = WelfareManager::getInstance().get();
    const auto open = model->getHDOpenType();
    const Shown shown = shownOf(*_vo, model->_is_first_charge, open);
    setVisible({"_R_double"}, shown.doubled);
    _cfg_id = prizeOf(*_vo, open);
    setVisible({"_N_bitmap_prize"}, _cfg_id > 0);
    auto& items = *Module::Item::Main::ItemManager::getInstance();
    auto icon = _cfg_id > 0 ? items.get_cfg(_cfg_id) : nullptr;
    // Used both when the tier has no prize and when the prize item has no definition.
    if (!icon) icon = items.get_cfg(DEFAULT_ICON_ITEM);
    if (icon) loadSingleAndFill("_R_icon_tb", icon->IconPath());
    setText("_R_label_1", text(TEXT_DIAMONDS_BEFORE) + std::to_string(shown.diamonds) + text(TEXT_DIAMONDS_AFTER));
    auto* des = t("_R_label_des");
    if (des) des->setText(_vo->desc());
    if (_ex_des) {
        _ex_des->setText(shown.extra > 0
                             ? text(TEXT_EXTRA_BEFORE) + std::to_string(shown.extra) + text(TEXT_EXTRA_AFTER)
                             : std::string());
        // Placed after the description is set, since the measured width of that text decides where
        // the extra text begins.
        if (des) _ex_des->setX(des->x() + des->textBounds().width);
    }
    setText("_R_label_money", priceText(GameBase::platform::PlatformSDK::PLATFORM_NAME, _vo->money));
}

void CZItem::showInfo() {
    if (::common::uiComponents::LMList::LMScroller::IsMoved() || _cfg_id <= 0) return;
    Module::Item::Main::ItemController::getInstance()->request_bagInfo(_cfg_id, 0);
}

void CZItem::buy() {
    if (!_vo) return;
    if (_vo->is_double != 0 && firstChargeRuns()) {
        const Largest largest = largestDouble(WelfareManager::getInstance()->getCZCfgs());
        // Kept in members because do_charge needs them after the alert closes, when this local is
        // gone.
        maxDouble = largest.maxDouble;
        maxDoubleId = largest.maxDoubleId;
        // The largest tier itself fails this check and is ordered without an alert.
        if (_vo->money < maxDouble) {
            const std::string body = text(TEXT_UPSELL[0]) + std::to_string(_vo->money) + text(TEXT_UPSELL[1]) +
                                     std::to_string(maxDouble) + text(TEXT_UPSELL[2]) +
                                     std::to_string(largest.bestDiamonds) + text(TEXT_UPSELL[3]);
            auto labels = runtime::Value::object(
                {{Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_OK_PRICE) + std::to_string(_vo->money))},
                 {Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_CANCEL_PRICE) + std::to_string(maxDouble))}});
            // The alert may outlive the cell: the weak pointer does not keep the cell alive, and a
            // cell gone by then orders nothing.
            std::weak_ptr<CZItem> self = std::static_pointer_cast<CZItem>(shared_from_this());
            Alert::show(
                body, Alert::OK | Alert::CANCEL,
                [self](::common::uiComponents::CloseEvent* e) {
                    if (auto item = self.lock()) item->do_charge(e ? e->detail : Alert::CANCEL);
                },
                true, ALERT_WIDTH, ALERT_HEIGHT, labels);
            Log::writeLog("do charge->show alert");
            return;
        }
        Log::writeLog("do charge->1");
        return do_charge(std::nullopt);
    }
    Log::writeLog("do charge->2");
    do_charge(std::nullopt);
}

// Both branches set the goods before asking for the pay code. With double tiers at 30 and 100, OK
// on the cheaper one orders 30 with this row's goods; another answer orders maxDouble, 100, under
// maxDoubleId, so buy must have filled those members first.
void CZItem::do_charge(std::optional<int32_t> detail) {
    Log::writeLog("do charge->send pay request");
    auto request = controller::WelfareRequest::getInstance();
    if (!detail || *detail == Alert::OK) {
        if (!_vo) return;
        request->setGoods(goodsOf(*_vo));
        request->getPayCode(_vo->money);
        return;
    }
    request->setGoods(
        runtime::Value::object({{"id", runtime::Value(maxDoubleId)},
                                {"desc", runtime::Value(text(TEXT_LARGEST_DESC) + std::to_string(maxDouble))}}));
    request->getPayCode(maxDouble);
}

}  // namespace Module::Welfare::subView
