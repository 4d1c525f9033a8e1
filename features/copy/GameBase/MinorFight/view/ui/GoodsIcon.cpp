#include "features/copy/GameBase/MinorFight/view/ui/GoodsIcon.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "display/text/TextField.h"
#include "features/copy/GameBase/MinorFight/view/ui/GoodsIconAsks.h"
#include "features/copy/GameBase/MinorFight/view/ui/RewardEntry.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace GameBase::MinorFight::view::ui {

using GameBase::WindowMgr::view::TouchHandlerTable;

GoodsIcon::GoodsIcon() { setUiRPath(LAYOUT); }

const TouchHandlerTable* GoodsIcon::touchHandlers() const {
    static const TouchHandlerTable table =
        TouchHandlerTable(ModuleBaseView::touchHandlers())
            .add("commonGoodsSkinTouchHandler", &GoodsIcon::commonGoodsSkinTouchHandler);
    return &table;
}

void GoodsIcon::setGoodsInfo(const runtime::Value& entry) {
    _goodsInfo = entry;
    if (_skin) draw();
}

void GoodsIcon::onInitView() {
    if (!_goodsInfo.isNullish()) draw();
}

void GoodsIcon::draw() {
    if (!_skin || _goodsInfo.isNullish()) return;
    _skin->setName(SKIN_NAME);
    bindTouchEvent(SKIN_NAME);
    const int32_t id = RewardEntry::id(_goodsInfo);
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(id);
    if (!cfg) {
        GameBase::Log::controller::SLOG::WARN("[GoodsIcon] item " + std::to_string(id) + " has no definition");
        return;
    }
    const int32_t num = RewardEntry::num(_goodsInfo);
    if (auto* count = t("_N_label_number")) count->setText(num == 0 ? "" : "X" + std::to_string(num));
    if (auto* backing = q("_N_canvas_black")) backing->setVisible(num != 0);
    loadSingleAndFill("_N_bitmapex_icon", cfg->IconPath());
    if (auto* frame = c("_N_canvas_goodframe")) frame->setStyle(common::Consts::Color::StarHeadTab(cfg->quality));
}

void GoodsIcon::commonGoodsSkinTouchHandler() {
    if (_goodsInfo.isNullish() || common::uiComponents::LMList::LMScroller::IsMoved()) return;
    ::common::Seams::Seam<GoodsIconAsks>::ask().compareTarget(RewardEntry::id(_goodsInfo));
    common::Events::GameDispatcher::sendNotify(SHOW_COMPARE);
}

}  // namespace GameBase::MinorFight::view::ui
