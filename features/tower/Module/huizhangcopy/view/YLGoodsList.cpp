/*
 * Draws the goods of one difficulty, one cell for each entry. The list creates a cell with its
 * goods or passes new goods to an existing one, and setInfo joins the item id and count from the
 * message with the item's configuration. A tap anywhere on the cell goes through showInfo, which
 * leaves the id in EquipComposeMrg and raises the event.
 */
#include "features/tower/Module/huizhangcopy/view/YLGoodsList.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/tower/Module/common/Wire.h"
#include "net/Socket/ylhouse/SCMD4901GoodsInfo.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::huizhangcopy::view {

using Goods = std::shared_ptr<Socket::ylhouse::SCMD4901GoodsInfo>;

YLGoodsItem::YLGoodsItem(Goods goods) : _scmdGoods(std::move(goods)) { setUiRPath(LAYOUT); }

void YLGoodsItem::onInitView() {
    // The coloured text is built from the plain label and shows the name in its place, so the
    // label is blanked.
    if (auto* name = t("_N_label_itemname"); name && name->parent()) {
        name->setText("");
        _colorTf = ::common::Consts::ColorTxt::create(name, 3);
        _colorTf->setY(_colorTf->y() - 15);
    }
    // Goods given to the constructor are drawn only now, after _colorTf exists; drawn earlier, the
    // name would be missing.
    setInfo(_scmdGoods);
    // Dropping the old subscription first keeps a repeated init from leaving two listeners, which
    // would open the information twice for one tap.
    mTouch.clear();
    mTouch += skin()->addEventListener(
        engine::events::TouchEvent::TOUCH, engine::events::EventListener([this](engine::events::Event* e) {
            auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
            if (touch && touch->getTouch(skin().get(), engine::events::TouchPhase::ENDED)) showInfo();
        }));
}

// Null goods are ignored and the cell keeps what it shows. Before the skin exists new goods are
// not stored either, so the constructor's goods are the ones drawn at init.
void YLGoodsItem::setInfo(const Goods& goods) {
    if (!goods || !skin()) return;
    _scmdGoods = goods;
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(tower::wireInt(goods->a_goodsId));
    setText("_N_label_bg", std::to_string(tower::wireInt(goods->b_goodsNum)));
    if (!cfg) {
        GameBase::Log::controller::SLOG::WARN("[YLGoodsItem] item " + std::to_string(tower::wireInt(goods->a_goodsId)) +
                                              " is not known");
        // The name is cleared so that a reused cell does not show the previous item's name beside
        // the new count.
        if (_colorTf) _colorTf->setTxt("");
        return;
    }
    loadSingleAndFill("_N_bitmap_icon", cfg->IconPath());
    if (auto* frame = c("_N_canvas_iconbg")) frame->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
    if (_colorTf)
        _colorTf->setTxtArr({runtime::Value::object(
            {{"text", runtime::Value(cfg->name)},
             {"color", runtime::Value(static_cast<double>(::common::Consts::Color::StarColor(cfg->quality)))}})});
}

void YLGoodsItem::showInfo() {
    if (::common::uiComponents::LMList::LMScroller::IsMoved() || !_scmdGoods || !skin()) return;
    // The id is stored first because the event itself does not carry it.
    Module::EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = tower::wireInt(_scmdGoods->a_goodsId);
    ::common::Events::ParamEvent event(::common::Events::MGUIEvent::EVENT_SHOW_UI_EQUIP_COMPARE);
    ::common::Events::GameDispatcher::getInstance()->dispatchEvent(event);
}

YLGoodsList::DisplayObjectPtr YLGoodsList::fillCell(const runtime::Value& data) {
    return std::make_shared<YLGoodsItem>(data.as<Socket::ylhouse::SCMD4901GoodsInfo>());
}

// A cell of another type is skipped.
void YLGoodsList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* item = dynamic_cast<YLGoodsItem*>(cell.get()))
        item->setInfo(data.as<Socket::ylhouse::SCMD4901GoodsInfo>());
}

}  // namespace Module::huizhangcopy::view
