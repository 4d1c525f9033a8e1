/*
 * Shows a timed shop offer on the fight result, with its price, struck-out old price, item picture
 * and countdown. The constructor loads the atlas and then sets the layout, which onInitView fills;
 * an offer handed to setVo before that is kept and drawn at that point. Buying and refreshing pass
 * through a confirmation to the shop controller. Closing, buying and running out of time share
 * returnHandle, which detaches the view and clears the offer held by the shop manager.
 */
#include "features/copy/GameBase/MinorFight/view/ui/SmShopPopView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/vo/SmShopVO.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Time/TimerManage.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::MinorFight::view::ui {

using common::uiComponents::Alert;
using Config::LanguageConfig;
using GameBase::WindowMgr::view::TouchHandlerTable;
using Module::smshop::controller::SmShopCtrl;

namespace {

std::string textOf(int32_t number) { return LanguageConfig::Get(number); }

// Measures the drawn text rather than the field, whose own width may differ; a missing field
// counts as 0.
double textWidth(engine::text::TextField* field) { return field ? field->textBounds().width : 0; }

}  // namespace

SmShopPopView::SmShopPopView() {
    _atlasName = ATLAS;
    // The offer holds the atlas it draws from: the main window gives its own back
    // during a fight. The layout is built once the atlas is in, so its pictures find
    // it; without the atlas the offer still shows, its pictures missing.
    mSubs += addEventListener(TEXTURE_LOAD_FAILED, engine::events::EventListener([this](engine::events::Event* e) {
                                  // Either value means the layout is already set, so a failure
                                  // reported afterwards must not set it a second time.
                                  if (_skin || _uiRPath) return;
                                  GameBase::Log::controller::SLOG::WARN("[SmShopPopView] atlas not loaded: " +
                                                                        e->data().toString());
                                  setUiRPath(LAYOUT);
                              }));
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mSubs.bind([this] {
        if (!_uiRPath) setUiRPath(LAYOUT);
    }));
}

SmShopPopView::~SmShopPopView() { mCountdown.cancel(); }

// Extends a copy of the base table, built once and shared by all instances. The keys are the part
// names passed to bindTouchEvent plus "TouchHandler", so renaming a part means changing both
// places.
const TouchHandlerTable* SmShopPopView::touchHandlers() const {
    static const TouchHandlerTable table = TouchHandlerTable(ModuleBaseView::touchHandlers())
                                               .add("_N_btn_gmTouchHandler", &SmShopPopView::_N_btn_gmTouchHandler)
                                               .add("_N_btn_mkTouchHandler", &SmShopPopView::_N_btn_mkTouchHandler)
                                               .add("_N_bitmap_sxTouchHandler", &SmShopPopView::refresh);
    return &table;
}

void SmShopPopView::onInitView() {
    setText("_N_lbl_yuju", textOf(TEXT_CAPTION));
    setText("_N_lbl_sysj_1", textOf(TEXT_TIME_LEFT));
    setText("_N_btn_gm", textOf(TEXT_BUY));
    setText("_N_btn_mk", textOf(TEXT_CLOSE));
    bindTouchEvent("_N_btn_gm", "_N_btn_mk", "_N_bitmap_sx");
    _itemPic = find<common::uiComponents::BitmapEx>("_N_bit_wp_1");
    // The item picture is not in the handler table: it is made touchable and gets its own tap
    // listener, held in mSubs until dispose clears it.
    if (_itemPic) {
        _itemPic->setTouchable(true);
        mSubs += engine::events::onTap(*_itemPic, [this](engine::events::TouchEvent& e) { onTouchHandler(&e); });
    }
    if (auto* bg = q("_N_bitmap_2")) {
        bg->setWidth(bg->width() + 70);
        bg->setHeight(bg->height() + 50);
        bg->setY(bg->y() - 30);
    }
    setX(LEFT);
    // Puts the bottom edge on the bottom of the stage. The height is read after the background has
    // been enlarged, so moving this up could use the smaller size.
    setY(STAGE_HEIGHT - height());
    drawBg();
    // Draws an offer that arrived before the layout. This has to follow drawBg, because draw
    // positions the strike line only if _img exists.
    if (_vo && isRender) {
        setVo(_vo);
        updateView();
    }
}

// Makes the two-pixel red line that crosses out the old price, once per view. Its width here is
// provisional, at least 1; draw fits it to the figure.
void SmShopPopView::drawBg() {
    if (_img) return;
    auto* oldPrice = t("_N_lbl_yj_1");
    if (!oldPrice) return;
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(std::max(1, static_cast<int32_t>(oldPrice->width())), 2,
                                                             0xFFFF0000);
    if (!_img) return;
    _img->setX(oldPrice->x());
    _img->setY(oldPrice->y() + 9);
    _img->setTouchable(false);
    _img->setVisible(true);
    addChild(_img);
}

void SmShopPopView::updateView() { setTextureByName("_N_bitmap_2", BACKGROUND); }

void SmShopPopView::setVo(const std::shared_ptr<Module::smshop::vo::SmShopVO>& value) {
    _vo = value;
    // Without a skin there are no fields to fill, so the offer is only stored and isRender tells
    // onInitView to draw it.
    if (!_skin) {
        isRender = true;
        return;
    }
    draw();
}

std::string SmShopPopView::timeText() const {
    return _vo ? GameBase::TimeMgr::TimeUtil::getTimeStr(_vo->lastTimes, 0, 0) : std::string();
}

// Fills the fields from the current offer and can be called again for a new one. The old countdown
// is cancelled first, so two never run side by side.
void SmShopPopView::draw() {
    mCountdown.cancel();
    if (!_vo) return;
    setText("_N_lbl_wpmc_1", _vo->name);
    setText("_N_lbl_wpms_1", _vo->desc);
    setText("_N_lbl_time_1", timeText());
    // An offer already over starts no countdown: it stays until closed.
    if (_vo->lastTimes > GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec())
        mCountdown = common::Time::TimerManage::getInstance().Add(
            0, common::Time::TimerManage::Callback(mSubs.bind([this] { onTimer(); })));
    auto* price = t("_N_lbl_jg_1");
    auto* oldPrice = t("_N_lbl_yj_1");
    if (price) price->setText(std::to_string(_vo->price));
    if (oldPrice) {
        // The line strikes the old figure only, not the word before it: the
        // figure is measured alone, then the whole text ends where it ends.
        const std::string figure = std::to_string(_vo->old_price);
        oldPrice->setText(figure);
        // Must be read before the label is put in front, as afterwards the bounds cover both.
        const double figureWidth = textWidth(oldPrice);
        oldPrice->setText(textOf(TEXT_OLD_PRICE) + figure);
        if (price) oldPrice->setX(price->x() + textWidth(price));
        if (_img) {
            const runtime::Rectangle whole = oldPrice->textBounds();
            // Right-aligns the line with the text. With the field at x 200, bounds starting at 0
            // and 100 wide, and a figure 40 wide, the line runs from 260 to 300.
            _img->setX(oldPrice->x() + whole.x + whole.width - figureWidth);
            _img->setWidth(std::max(1.0, figureWidth));
        }
    }
    auto cfg = _vo->itemCfg();
    if (_itemPic && !cfg->IconPath().empty())
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_itemPic->shared_from_this()),
                          cfg->IconPath());
    if (auto* frame = c("_N_cav_sframe_1")) {
        int32_t tier = cfg->quality;
        // An item tied to a hero takes its frame from the hero's star instead of the item's
        // quality: quality 4 with a hero of star 3 gives tier 3. A hero that is not found gives 0.
        if (cfg->role_cfg >= 1) {
            auto hero =
                Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfg->role_cfg);
            tier = hero ? hero->star : 0;
        }
        frame->setStyle(common::Consts::Color::StarHeadTab(tier));
    }
}

void SmShopPopView::onTimer() { updateCD(); }

void SmShopPopView::updateCD() {
    if (!_skin || !_vo) return;
    setText("_N_lbl_time_1", timeText());
    // The opposite of the test in draw that starts the countdown. With lastTimes 1000 the offer
    // still runs at server time 999 and ends at 1000.
    if (_vo->lastTimes <= GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec()) onTimerComplete();
}

// The countdown stops here even if returnHandle then does nothing because the view is not on a
// MinorResult.
void SmShopPopView::onTimerComplete() {
    mCountdown.cancel();
    if (_skin) returnHandle();
}

// Takes effect only while the view sits directly on a MinorResult. Once removed it has no such
// parent, so a second call, say from the timer after a tap, sends no further list request.
void SmShopPopView::returnHandle() {
    if (!dynamic_cast<MinorResult*>(parent())) return;
    mCountdown.cancel();
    removeFromParent();
    auto ctrl = SmShopCtrl::getInstance();
    ctrl->toGetShopList();
    ctrl->datManager()->setShowVo(nullptr);
}

void SmShopPopView::_N_btn_gmTouchHandler() {
    if (!_vo) return;
    // A balance equal to the price is enough: at price 100, 100 diamonds lead to the confirmation
    // and 99 only to the tip.
    if (Module::Economy::EconomyManager::getInstance().economy().diamond < _vo->price) {
        common::uiComponents::manager::TipsManager::show(WARN_TIP, runtime::Value(textOf(TEXT_TOO_FEW_DIAMONDS)), true,
                                                         -1, -1);
        return;
    }
    Alert::show(BUY_BEFORE + std::to_string(_vo->price) + BUY_MIDDLE + _vo->name, Alert::OK | Alert::CANCEL,
                mSubs.bind([this](common::uiComponents::CloseEvent* e) { OnRealBuy(e); }), true, 370, 200);
}

void SmShopPopView::OnRealBuy(common::uiComponents::CloseEvent* event) {
    if (!event || event->detail != Alert::OK || !_vo) return;
    // The purchase is sent before the offer is closed, while _vo still supplies the sid.
    SmShopCtrl::getInstance()->toBuyGoods(_vo->sid);
    returnHandle();
}

// Asks for confirmation with the configured cost in the text. Nothing is sent until dosell
// receives the OK.
void SmShopPopView::refresh() {
    const auto cost = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(REFRESH_COST_VALUE);
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(textOf(TEXT_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(textOf(TEXT_CANCEL)));
    Alert::show(LanguageConfig::substitute(TEXT_REFRESH, {cost}), Alert::OK | Alert::CANCEL,
                mSubs.bind([this](common::uiComponents::CloseEvent* e) { dosell(e); }), true, 400, 250, labels);
}

// Any answer but OK drops the request. Unlike a purchase, a refresh leaves the view open, and
// setVo can then draw the next offer in it.
void SmShopPopView::dosell(common::uiComponents::CloseEvent* event) {
    if (!event || event->detail != Alert::OK || !_vo) return;
    SmShopCtrl::getInstance()->toRefreshGoods(_vo->sid, 0);
}

void SmShopPopView::_N_btn_mkTouchHandler() { returnHandle(); }

void SmShopPopView::onTouchHandler(engine::events::TouchEvent* event) {
    if (!event || !_vo || !_itemPic) return;
    // A touch that belongs to a drag must not open the item information.
    if (common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    Module::Item::Main::ItemController::getInstance()->request_bagInfo(_vo->goodsId, 0);
}

// Stops the timer and drops the listeners before the base class takes the view apart, so that none
// of them reaches a half-disposed view.
void SmShopPopView::dispose() {
    mCountdown.cancel();
    mSubs.clear();
    ModuleBaseView::dispose();
}

}  // namespace GameBase::MinorFight::view::ui
