/*
 * Shows one good and carries out the player's actions on it. Data and skin may arrive in either
 * order: setInfo draws if the skin exists, otherwise onInitView draws once it does. Each draw
 * restarts the countdown, which checks the server clock every frame and requests a new list when
 * the offer ends. Buying and refreshing first ask in an alert, and the request is sent from the
 * alert's close callback. Rows are reused for other goods, so draw must reset whatever depends on
 * the good.
 */
#include "features/shop/Module/smshop/view/ShopItem.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/display/Image.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/vo/SmShopVO.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Time/TimerManage.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::smshop::view {

using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using controller::SmShopCtrl;

namespace {
// Child names looked up in the item layout; they must match it exactly.
constexpr const char* ROW_NAME = "_N_lbl_wpmc";
constexpr const char* ROW_DESC = "_N_lbl_wpms";
constexpr const char* ROW_CAPTION = "_N_lbl_sysj";
constexpr const char* ROW_TIME = "_N_lbl_time";
constexpr const char* ROW_PRICE = "_N_lbl_jg";
constexpr const char* ROW_OLD_PRICE = "_N_lbl_yj";
constexpr const char* ROW_BUY = "_N_btn_buy";
constexpr const char* ROW_REFRESH = "_N_bitmap_sx2";
constexpr const char* ROW_ICON = "_N_bit_wp";
constexpr const char* ROW_FRAME = "_N_cav_sframe";

// Server time, since lastTimes is compared with it: lastTimes is the moment the offer ends, not a
// duration.
double serverSeconds() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec(); }
}  // namespace

ShopItem::ShopItem() {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

// The frame timer calls back into this object, so the countdown must not outlive it.
ShopItem::~ShopItem() { mCountdown.cancel(); }

void ShopItem::onInitView() {
    setText(ROW_CAPTION, LanguageConfig::Get(TEXT_TIME_LEFT));
    setText(ROW_BUY, LanguageConfig::Get(TEXT_BUY));
    _itemPic = find<::common::uiComponents::BitmapEx>(ROW_ICON);
    if (_itemPic) {
        _itemPic->setTouchable(true);
        mSubs += engine::events::onTap(*_itemPic, [this](engine::events::TouchEvent& e) { onTouchHandler(&e); });
    }
    if (auto* refreshButton = q(ROW_REFRESH)) refreshButton->setTouchable(true);
    bindTouchEvent(
        ROW_BUY, [this] { buyTouch(); }, ROW_REFRESH, [this] { refresh(); });
    // The strike line has to exist before draw, which positions it and sets its width.
    drawBg();
    if (_vo) draw();
}

void ShopItem::drawBg() {
    auto* old = t(ROW_OLD_PRICE);
    // Made once per row, and only when both the old price label and the skin are there.
    if (_img || !old || !skin()) return;
    // A label without width still gets an image one unit wide.
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(std::max(1, static_cast<int32_t>(old->width())), 2,
                                                             0xFFFF0000);
    if (!_img) return;
    _img->setX(old->x());
    _img->setY(old->y() + STRIKE_DROP);
    _img->setTouchable(false);
    _img->setVisible(true);
    skin()->addChild(_img);
}

void ShopItem::setInfo(Good vo) {
    _vo = std::move(vo);
    if (skin()) draw();
}

void ShopItem::draw() {
    // Stopped before the null check, so a row given no good also stops counting for its previous
    // one.
    mCountdown.cancel();
    if (!_vo) return;
    setText(ROW_NAME, _vo->name);
    setText(ROW_DESC, _vo->desc);
    setText(ROW_TIME, GameBase::TimeMgr::TimeUtil::getTimeStr(_vo->lastTimes, 0, 0));
    // Noting the second just drawn keeps updateCD from formatting the same text again on the next
    // frame.
    mShownSecond = static_cast<int64_t>(serverSeconds());
    // An offer already over starts no countdown and asks for nothing.
    if (_vo->lastTimes > serverSeconds())
        mCountdown = ::common::Time::TimerManage::getInstance().Add(
            0, ::common::Time::TimerManage::Callback(this, &ShopItem::onTimer));
    auto* price = t(ROW_PRICE);
    auto* old = t(ROW_OLD_PRICE);
    if (price) price->setText(std::to_string(_vo->price));
    if (old) {
        old->setText(LanguageConfig::Get(TEXT_OLD_PRICE) + std::to_string(_vo->old_price));
        // The old price follows the measured price text. With the price at x 100 and 40 wide, the
        // old price starts at 140 and its strike line at 162.
        if (price) old->setX(price->x() + price->textBounds().width);
        if (_img) {
            _img->setX(old->x() + STRIKE_GAP);
            _img->setWidth(std::max(1.0, old->textBounds().width));
        }
    }
    auto cfg = _vo->itemCfg();
    if (_itemPic && !cfg->IconPath().empty())
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_itemPic->shared_from_this()),
                          cfg->IconPath());
    if (auto* frame = c(ROW_FRAME)) {
        // The frame follows the item's quality, unless the item refers to a hero through role_cfg;
        // then the hero's star decides, or 0 if that hero is not found.
        int32_t tier = cfg->quality;
        if (cfg->role_cfg >= 1) {
            auto hero =
                Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfg->role_cfg);
            tier = hero ? hero->star : 0;
        }
        frame->setStyle(::common::Consts::Color::StarHeadTab(tier));
    }
}

void ShopItem::onTimer() { updateCD(); }

void ShopItem::updateCD() {
    if (!skin() || !_vo) return;
    const double now = serverSeconds();
    // The text changes once a second: the frames between format nothing.
    const auto second = static_cast<int64_t>(now);
    if (second != mShownSecond) {
        mShownSecond = second;
        setText(ROW_TIME, GameBase::TimeMgr::TimeUtil::getTimeStr(_vo->lastTimes, 0, 0));
    }
    // Checked every frame, not just when the text changes. With lastTimes 1000, a clock at 999.9
    // goes on counting and 1000.0 ends it.
    if (_vo->lastTimes <= now) onTimerComplete();
}

void ShopItem::onTimerComplete() {
    // Cancelled before the request, so the list is asked for once and not on every frame until the
    // answer comes. The next draw starts a new countdown if the offer is still running.
    mCountdown.cancel();
    if (skin()) lastHandle();
}

void ShopItem::stopCountdown() { mCountdown.cancel(); }

void ShopItem::lastHandle() { SmShopCtrl::getInstance()->toGetShopList(); }

void ShopItem::buyTouch() {
    if (!_vo) return;
    // Having exactly the price is enough; only a smaller balance shows the warning and skips the
    // question.
    if (Module::Economy::EconomyManager::getInstance().economy().diamond < _vo->price) {
        ::common::uiComponents::manager::TipsManager::show(
            WARN_TIP, runtime::Value(LanguageConfig::Get(TEXT_TOO_FEW_DIAMONDS)), true, -1, -1);
        return;
    }
    auto labels = runtime::Value::object({{Alert::OK_LABEL_KEY, LanguageConfig::Get(TEXT_OK)},
                                          {Alert::CANCEL_LABEL_KEY, LanguageConfig::Get(TEXT_CANCEL)}});
    // The close callback is bound through mSubs, the set that dispose clears, so it is tied to
    // this row's lifetime.
    Alert::show(BUY_BEFORE + std::to_string(_vo->price) + BUY_MIDDLE + _vo->name, Alert::OK | Alert::CANCEL,
                mSubs.bind([this](::common::uiComponents::CloseEvent* e) { do_buy(e); }), true, ASK_WIDTH, ASK_HEIGHT,
                labels);
}

void ShopItem::do_buy(::common::uiComponents::CloseEvent* event) {
    // Cancel, a missing event or a row without a good all end here without a request.
    if (!event || event->detail != Alert::OK || !_vo) return;
    SmShopCtrl::getInstance()->toBuyGoods(_vo->sid);
    // The list request follows the purchase at once, so the list is updated without a step of its
    // own for the buy answer.
    lastHandle();
}

void ShopItem::refresh() {
    if (!_vo) return;
    // The cost serves only to fill in the question; the request itself carries just the slot.
    const auto cost = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(REFRESH_COST_VALUE);
    auto labels = runtime::Value::object({{Alert::OK_LABEL_KEY, LanguageConfig::Get(TEXT_REFRESH_OK)},
                                          {Alert::CANCEL_LABEL_KEY, LanguageConfig::Get(TEXT_REFRESH_CANCEL)}});
    Alert::show(LanguageConfig::substitute(TEXT_REFRESH, {cost}), Alert::OK | Alert::CANCEL,
                mSubs.bind([this](::common::uiComponents::CloseEvent* e) { dosell(e); }), true, ASK_WIDTH, ASK_HEIGHT,
                labels);
}

void ShopItem::dosell(::common::uiComponents::CloseEvent* event) {
    if (!event || event->detail != Alert::OK || !_vo) return;
    // MODE_LIST makes the answer replace this good in the list instead of the pushed one. No list
    // request is needed, because the model raises the list events after that answer.
    SmShopCtrl::getInstance()->toRefreshGoods(_vo->sid, SmShopCtrl::MODE_LIST);
}

void ShopItem::onTouchHandler(engine::events::TouchEvent* event) {
    if (!event || !_vo) return;
    // A touch that scrolled the list must not open the item information as well.
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    Module::Item::Main::ItemController::getInstance()->request_bagInfo(_vo->goodsId, 0);
}

void ShopItem::dispose() {
    // The countdown and subscriptions end before the base class tears the view down, so no
    // callback reaches a half-disposed row.
    mCountdown.cancel();
    mSubs.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::smshop::view
