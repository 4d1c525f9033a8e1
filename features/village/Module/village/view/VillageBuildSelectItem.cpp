/*
 * Shows one building kind and turns a tap on it into a construction request. A configuration can
 * arrive before the layout does: setInfo then only stores it, and onInitView calls setInfo again
 * once the labels exist. The picture is loaded separately and placed by a callback. Counts and
 * limits are read from the village manager when they are needed, so choose tests the current state
 * and not the numbers on the labels.
 */
#include "features/village/Module/village/view/VillageBuildSelectItem.h"

#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/text/TextField.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::village::view {

using manager::VillageMgr;

VillageBuildSelectItem::VillageBuildSelectItem(Cfg cfg) : _vo(std::move(cfg)) { setUiRPath(LAYOUT); }

void VillageBuildSelectItem::onInitView() {
    using engine::text::TextField;
    _speed = find<TextField>("_N_label_time");
    _des = find<TextField>("_N_label_des");
    _cost = find<TextField>("_N_label_wood");
    _num = find<TextField>("_N_label_limit");
    _name = find<TextField>("_N_label_name");
    _need_lv = find<TextField>("_N_label_govlv");
    _pic = find<::common::uiComponents::BitmapEx>("_N_bitmap_icon");
    // Taken before a picture is placed, because placing moves the bitmap. A slot at x 10, y 5
    // gives the point 50, 85.
    if (_pic) {
        centX = _pic->x() + ANCHOR_X;
        centY = _pic->y() + ANCHOR_Y;
    }
    bindTouchEvent("_N_btn_choose", [this](engine::events::TouchEvent* e) { choose(e); });
    setInfo(_vo);
}

void VillageBuildSelectItem::setInfo(const Cfg& cfg) {
    _vo = cfg;
    // A null configuration leaves the old texts standing, but choose then ignores taps.
    if (!skin() || !_vo) return;
    auto& mgr = *VillageMgr::getInstance();
    putText(_num, std::to_string(mgr.getBuildNumByType(_vo->type)) + "/" + std::to_string(_vo->max_num));
    putText(_cost, std::to_string(_vo->WoodNeed()));
    putText(_speed, TIME_PREFIX + GameBase::TimeMgr::TimeUtil::secondToTimeStr(_vo->BuildTime()));
    putText(_des, _vo->des);
    putText(_name, _vo->name);
    putText(_need_lv, std::to_string(_vo->main_lv_need));
    if (!_pic) return;
    const std::string path = ICON_PATH + std::to_string(_vo->icon) + ".png";
    // Refilling the row with the same icon neither reloads nor moves the picture.
    if (mWantedPic == path) return;
    mWantedPic = path;
    loadOnceTextures({path}, mCalls.bind([this, path] {
        auto picture = texture(path);
        // The row may have been given another kind during the load; a late texture for the old one
        // is dropped.
        if (mWantedPic != path || !picture) return;
        _pic->setAutoSize(true);
        _pic->setTexture(picture);
        _pic->setScaleX(PIC_SCALE);
        _pic->setScaleY(PIC_SCALE);
        // Position comes after texture and scale, so that it uses the final size: a width of 60
        // around 50 gives x 20.
        _pic->setX(centX - _pic->width() / 2);
        _pic->setY(centY - _pic->height());
    }));
}

void VillageBuildSelectItem::choose(engine::events::TouchEvent* event) {
    if (!chooseTap(event) || !_vo) return;
    auto& mgr = *VillageMgr::getInstance();
    // The first failing test decides the warning. Wood equal to the cost is enough, while a count
    // equal to its limit is refused: 2 standing of 2 is full, and so are 2 running jobs of 2
    // allowed.
    if (Module::Economy::EconomyManager::getInstance().economy().build_wood < _vo->WoodNeed()) return warnTip(NO_WOOD);
    if (mgr.getBuildNumByType(_vo->type) >= _vo->max_num) return warnTip(KIND_FULL);
    if (mgr.getInBuildMun() >= mgr._curCanBuild) return warnTip(NO_SQUAD);
    controller::VillageCtrl::getInstance()->startBuild(mgr._curPos, _vo->id);
    // Reached only after the request has been sent; a refusal returns earlier and leaves the
    // choice open.
    raiseOnBus(vo::VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_CLOSE);
}

}  // namespace Module::village::view
