/*
 * Binds one hero row's layout parts and fills them from the hero's config and from VillageMgr. The
 * constructor only keeps the id and sets the layout path; once the skin is there, onInitView looks
 * the parts up and passes the kept id to setInfo. Later calls of setInfo reuse the same row for
 * another hero, so it writes or hides every part that depends on the hero.
 */
#include "features/village/Module/village/view/VillageDunChooseItem.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::village::view {

using ::common::Consts::Color;
using ::common::uiComponents::Canvas;

VillageDunChooseItem::VillageDunChooseItem(int32_t heroCfgId) : _vo(heroCfgId) { setUiRPath(LAYOUT); }

void VillageDunChooseItem::onInitView() {
    init();
    setInfo(_vo);
}

void VillageDunChooseItem::init() {
    using engine::text::TextField;
    _name = find<TextField>("_name");
    _speed = find<TextField>("_speed");
    _gou = find<Canvas>("_gou");
    // The parts below are searched inside _mer.
    auto* mer = find<engine::display::DisplayObjectContainer>("_mer");
    _cost = find<TextField>("_cost", mer);
    _jy = find<Canvas>("_N_canvas_jy", mer);
    _rankTab = find<Canvas>("_rank_tab", mer);
    _headTab = find<Canvas>("_tab", mer);
    _pic = find<::common::uiComponents::BitmapEx>("_head", mer);
}

void VillageDunChooseItem::setInfo(int32_t heroCfgId) {
    _vo = heroCfgId;
    // Before the skin exists only the id is kept; onInitView calls again with it.
    if (!skin()) return;
    auto cfg = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(heroCfgId);
    if (!cfg) return;
    auto& mgr = *manager::VillageMgr::getInstance();
    putText(_name, cfg->name, Color::StarColor(cfg->star));
    const auto speed = mgr.getDunSpeed(cfg->star, cfg->rank);
    if (_jy) _jy->setVisible(cfg->rank >= 1);
    // A star tier without a speed row shows the caption alone.
    putText(_speed, SPEED + (speed ? std::to_string(*speed) : std::string()));
    for (auto* tab : {_rankTab, _headTab})
        if (tab) tab->setStyle(Color::StarHeadTab(cfg->star));
    // mPicShown holds the path last filled in, for fillOnce to compare with.
    fillOnce(*this, _pic, numberedPath(HEAD_PATH, cfg->resId, ".png"), mPicShown);
    putText(_cost, std::to_string(cfg->cost));
    // The tick is read from the manager at this moment, so a change of crew shows only after
    // another setInfo.
    if (_gou) _gou->setVisible(hasId(mgr.getCurDunRoles(), heroCfgId));
}

}  // namespace Module::village::view
