/*
 * Fills one goods row and answers touches on its icon and buy button. onInitView wires both and
 * makes the strike line, then setInfo writes the good into the widgets; setInfo runs again when
 * the list gives this row other data. Buying goes through a confirmation whose answer reaches
 * do_buy. Price, badge and count are read from MarketMgr at the time of filling, so a later change
 * shows only after another setInfo.
 */
#include "features/market/Module/market/view/MarketItem.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/display/Image.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/market/Module/market/manager/MarketFields.h"
#include "features/market/Module/market/manager/MarketMgr.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::market::view {

using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using manager::MarketMgr;

namespace {
// These names must match the children of the layout; each lookup below is checked for null before
// the widget is used.
constexpr const char* ITEM_BUY = "_R_btn";
constexpr const char* ITEM_BACK = "_R_Button_back1";
constexpr const char* ITEM_ICON = "_R_BitmapExl_icon";
constexpr const char* ITEM_BADGE = "_R_tips";
constexpr const char* ITEM_NAME = "_R_Label_info1";
constexpr const char* ITEM_DES1 = "_R_Label_info2";
constexpr const char* ITEM_DES2 = "_R_Label_time1";
constexpr const char* ITEM_LEFT = "_R_Label_time2";
constexpr const char* ITEM_PRICE = "_R_Label_price";
constexpr const char* ITEM_OLD_PRICE = "_R_Label_price_old";
constexpr const char* ITEM_FRAME = "_R_Canvas_back2";
// The strike line is 2 high and lies 12 below the top of the old-price label.
constexpr double ITEM_STRIKE_HEIGHT = 2, ITEM_STRIKE_DROP = 12;
constexpr int32_t ITEM_ASK_WIDTH = 400, ITEM_ASK_HEIGHT = 250;
}  // namespace

MarketItem::MarketItem(Good vo) : _vo(std::move(vo)) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

MarketItem::~MarketItem() = default;

void MarketItem::onInitView() {
    setText(ITEM_BUY, LanguageConfig::Get(TEXT_BUY));
    for (const char* name : {ITEM_BACK, ITEM_ICON})
        if (auto* child = q(name)) child->setTouchable(true);
    if (auto* icon = q(ITEM_ICON))
        mTouch += icon->addEventListener(engine::events::TouchEvent::TOUCH,
                                        engine::events::EventListener([this](engine::events::Event* e) { onTouchHandler(e); }));
    bindTouchEvent(ITEM_BUY, [this] { buyTouch(); });
    // Made before setInfo, which moves the line to the old price and fits its width to the text.
    drawBg();
    setInfo(_vo);
}

void MarketItem::drawBg() {
    auto* old = t(ITEM_OLD_PRICE);
    // An existing line is kept, so a repeated call adds no second image to the skin.
    if (_img || !old || !skin()) return;
    // A label narrower than one pixel would be cast to 0, so the width is held at 1 or more.
    const int32_t width = std::max(1, static_cast<int32_t>(old->width()));
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, static_cast<int32_t>(ITEM_STRIKE_HEIGHT), STRIKE_COLOR);
    if (!_img) return;
    _img->setX(old->x());
    _img->setY(old->y() + ITEM_STRIKE_DROP);
    _img->setVisible(true);
    skin()->addChild(_img);
}

void MarketItem::setInfo(Good vo) {
    _vo = std::move(vo);
    // The good is kept even when there is no skin yet; onInitView passes it in again once the
    // widgets exist.
    if (!skin() || !_vo) return;
    setText(ITEM_NAME, text(_vo->e_name));
    setText(ITEM_DES1, text(_vo->f_des1));
    setText(ITEM_DES2, text(_vo->g_des2));
    const int32_t price = MarketMgr::salePrice(num(_vo->j_price), MarketMgr::saleValue());
    setText(ITEM_PRICE, std::to_string(price));
    setText(ITEM_OLD_PRICE, LanguageConfig::Get(TEXT_OLD_PRICE) + std::to_string(num(_vo->k_oldprice)));
    // Rows are reused, so the former good's badge is hidden first and shown again only for a
    // flagged good.
    setVisible({ITEM_BADGE}, false);
    auto mgr = MarketMgr::getInstance();
    if (auto counter = mgr->getBase(num(_vo->a_id))) {
        setText(ITEM_LEFT, LanguageConfig::Get(TEXT_LEFT) + std::to_string(counter->b_num));
        if (mgr->isFlagged(*_vo)) {
            setVisible({ITEM_BADGE}, true);
            loadSingleAndFill(ITEM_BADGE, BADGE_DIR + std::to_string(num(_vo->i_tips)) + ".png");
        }
    } else {
        // Without a counter the text is emptied, or a reused row would still show the former
        // good's count.
        setText(ITEM_LEFT, "");
    }
    if (auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(num(_vo->c_cfg))) {
        if (auto* frame = c(ITEM_FRAME)) frame->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
        if (auto* name = t(ITEM_NAME)) name->setColor(::common::Consts::Color::StarColor(cfg->quality));
    }
    auto* priceLabel = t(ITEM_PRICE);
    auto* old = t(ITEM_OLD_PRICE);
    if (priceLabel && old) {
        // The old price starts where the new price's text ends, so this must follow both setText
        // calls: a price label at x 100 with text 40 wide puts it at 140. The strike line then
        // takes the same x and the width of the text, not of the label.
        old->setX(priceLabel->x() + priceLabel->textBounds().width);
        if (_img) {
            _img->setX(old->x());
            _img->setWidth(std::max(1.0, old->textBounds().width));
        }
    }
    loadSingleAndFill(ITEM_ICON, ICON_DIR + std::to_string(num(_vo->d_icon)) + ".png");
}

std::string MarketItem::askText() const {
    // The price is read back from the label instead of being worked out again, so the question
    // names the figure on screen even if the sale value has changed since.
    auto* price = t(ITEM_PRICE);
    return LanguageConfig::Get(TEXT_ASK) + (price ? price->text() : std::string()) + LanguageConfig::Get(TEXT_ASK_FOR) +
           (_vo ? text(_vo->e_name) : std::string()) + ASK_END;
}

void MarketItem::buyTouch() {
    auto labels = runtime::Value::object({{Alert::OK_LABEL_KEY, LanguageConfig::Get(TEXT_OK)},
                                          {Alert::CANCEL_LABEL_KEY, LanguageConfig::Get(TEXT_CANCEL)}});
    Alert::show(askText(), Alert::OK | Alert::CANCEL,
                [good = _vo](::common::uiComponents::CloseEvent* event) { do_buy(good, event); }, true, ITEM_ASK_WIDTH,
                ITEM_ASK_HEIGHT,
                labels);
}

void MarketItem::do_buy(const Good& good, ::common::uiComponents::CloseEvent* event) {
    // Cancel, a null event and a null good all end here without a purchase.
    if (!event || event->detail != Alert::OK || !good) return;
    // The held list's signature goes along with the good's id and a count of 1; it is read when
    // the answer comes, not when the dialog opens.
    Module::Item::Main::ItemController::getInstance()->buy(MarketMgr::getInstance()->getBuyMD5(), num(good->a_id), 1);
}

void MarketItem::onTouchHandler(engine::events::Event* event) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* icon = q(ITEM_ICON);
    // Only a touch that ended on the icon counts; its other phases are ignored.
    if (!touch || !icon || !_vo || !touch->getTouch(icon, engine::events::TouchPhase::ENDED)) return;
    // When the scroller reports movement, the finger was dragging the list, so lifting it over an
    // icon must not ask for item info.
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    Module::Item::Main::ItemController::getInstance()->request_bagInfo(num(_vo->c_cfg), 0);
}

}  // namespace Module::market::view
