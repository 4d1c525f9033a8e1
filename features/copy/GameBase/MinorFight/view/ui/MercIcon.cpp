#include "features/copy/GameBase/MinorFight/view/ui/MercIcon.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "display/text/TextField.h"
#include "features/copy/GameBase/MinorFight/view/ui/RewardEntry.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace GameBase::MinorFight::view::ui {

using GameBase::WindowMgr::view::TouchHandlerTable;

MercIcon::MercIcon() { setUiRPath(LAYOUT); }

const TouchHandlerTable* MercIcon::touchHandlers() const {
    static const TouchHandlerTable table =
        TouchHandlerTable(ModuleBaseView::touchHandlers())
            .add("commonMercSkinTouchHandler", &MercIcon::commonMercSkinTouchHandler);
    return &table;
}

void MercIcon::setMerc(const runtime::Value& entry) {
    _mercObject = entry;
    if (!entry.isNullish()) draw();
}

void MercIcon::onInitView() {
    if (!_mercObject.isNullish()) draw();
}

void MercIcon::draw() {
    if (!_skin || _mercObject.isNullish()) return;
    _skin->setName(SKIN_NAME);
    bindTouchEvent(SKIN_NAME);
    const int32_t id = RewardEntry::id(_mercObject);
    auto cfg = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(id);
    if (!cfg) {
        GameBase::Log::controller::SLOG::WARN("[MercIcon] hero " + std::to_string(id) + " has no table record");
        return;
    }
    if (auto* cost = t("_N_label_costnumber")) cost->setText(std::to_string(cfg->cost));
    if (auto* frame = c("_N_canvas_playerframe")) frame->setStyle(common::Consts::Color::StarHeadTab(cfg->star));
    loadSingleAndFill("_N_bitmapex_playericon", HEAD_DIR + std::to_string(cfg->resId) + ".png");
    if (auto* badge = c("_N_canvas_jingying")) {
        badge->setVisible(cfg->rank >= 1);
        if (cfg->rank >= 1) badge->setStyle(common::Consts::Color::rankStytle(cfg->rank));
    }
    const auto& careers = common::Consts::Global::CAREER_ICON();
    if (auto* career = find<common::uiComponents::Canvas>("_N_car", _skin.get());
        career && cfg->zhuanzhi >= 0 && cfg->zhuanzhi < static_cast<int32_t>(careers.size()) && careers[cfg->zhuanzhi])
        career->setStyle(*careers[cfg->zhuanzhi]);
}

void MercIcon::commonMercSkinTouchHandler() {
    if (common::uiComponents::LMList::LMScroller::IsMoved() || _mercObject.isNullish()) return;
    Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(RewardEntry::id(_mercObject), 0);
}

}  // namespace GameBase::MinorFight::view::ui
