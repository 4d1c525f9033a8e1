/*
 * Shows one building record in a grid slot as empty, under work or standing. setInfo drives it: it
 * looks up the configuration row through VillageMgr, fills the name and picture, and derives the
 * bar and remaining time from the server clock. Pictures arrive later, so the wanted and the
 * placed path are kept apart, and settled compares them. setPicVis(false) freezes the slot during
 * a drag, and setInfo ignores records until setPicVis(true) is called.
 */
#include "features/village/Module/village/view/VillageBuildingItem.h"

#include <algorithm>
#include <cmath>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Shown.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::village::view {

using ::common::uiComponents::manager::TipsManager;
using manager::VillageMgr;
using Module::sysTips::tips::SaleTip;

namespace {

}  // namespace

// The record is only stored here; onInitView shows it once the layout has brought the parts.
VillageBuildingItem::VillageBuildingItem(Record vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

VillageBuildingItem::~VillageBuildingItem() = default;

// Gives the share of the work done, from 0 to 1. From second 1000 to 1100, a clock of 1025000 ms
// gives 0.25. An empty or reversed span counts as complete, which also avoids dividing by zero.
double VillageBuildingItem::progress(double nowMs, int32_t start, int32_t finish) {
    // Seconds times 1000 overflow 32 bits for today's dates.
    const double startMs = static_cast<double>(static_cast<int64_t>(start) * 1000);
    const double finishMs = static_cast<double>(static_cast<int64_t>(finish) * 1000);
    if (nowMs >= finishMs || finishMs <= startMs) return 1;
    return std::clamp((nowMs - startMs) / (finishMs - startMs), 0.0, 1.0);
}

// The finishing moment itself counts as finished, in agreement with progress, which gives 1 there.
bool VillageBuildingItem::finished(double nowMs, int32_t finish) {
    return nowMs >= static_cast<double>(static_cast<int64_t>(finish) * 1000);
}

void VillageBuildingItem::onInitView() {
    // The parts have to be found before setInfo, which fills them.
    init();
    setInfo(_vo);
}

void VillageBuildingItem::init() {
    using ::common::uiComponents::BitmapEx;
    using ::common::uiComponents::Canvas;
    using engine::text::TextField;
    _des = find<TextField>("_des");
    _name = find<TextField>("_name");
    _nameBg = find<BitmapEx>("lvbg");
    _pic = find<BitmapEx>("_pic");
    _bar = find<Canvas>("_bar");
    _barBg = find<Canvas>("_bar_bg");
    _addBtn = find<engine::display::DisplayObject>("_N_btn_add");
    _addBg = find<engine::display::DisplayObject>("_N_btn_addbg");
    _new = find<Canvas>("_new");
    _speedBtn = find<engine::display::DisplayObject>("_N_btn_speedbg");
    _speedTxt = find<TextField>("_N_label_speedup");
    // The label takes no touches itself, so it does not intercept those meant for the speed
    // button.
    if (_speedTxt) _speedTxt->setTouchable(false);
    setShown(_speedBtn, false);
    setShown(_speedTxt, false);
    if (_pic) {
        // The anchor is taken from the layout's original position. showPicture moves _pic for each
        // picture, so reading it later would let the offset add up.
        centX = _pic->x() + ANCHOR_X;
        centY = _pic->y() + ANCHOR_Y;
    }
    if (_speedBtn)
        mCalls += _speedBtn->addEventListener(engine::events::TouchEvent::TOUCH,
                                              engine::events::EventListener([this](engine::events::Event* e) {
                                                  speedUp(dynamic_cast<engine::events::TouchEvent*>(e));
                                              }));
}

// The texts are emptied rather than hidden, and the picture is only hidden. A building with the
// same icon can therefore reappear without loading it again.
void VillageBuildingItem::showEmpty() {
    setShown(_addBtn, true);
    setShown(_addBg, true);
    for (engine::display::DisplayObject* part : std::initializer_list<engine::display::DisplayObject*>{
             _bar, _barBg, _pic, _new, _nameBg, _speedBtn, _speedTxt})
        setShown(part, false);
    putText(_des, "");
    putText(_name, "");
}

void VillageBuildingItem::setInfo(const Record& vo) {
    // A record arriving while the slot is frozen is dropped, not kept for later, so the caller has
    // to send it again after setPicVis(true).
    if (is_moving) return;
    _vo = vo;
    // Without a skin the record is still kept, for onInitView to show.
    if (!skin()) return;
    if (!vo) return showEmpty();
    auto& mgr = *VillageMgr::getInstance();
    auto cfg = mgr.cfgOf(*vo);
    if (!cfg) {
        const int32_t id = val(vo->b_cfg);
        // Slots are refreshed again and again, so the same missing row is reported once and not at
        // every refresh. A record with a valid row resets this.
        if (mMissingCfg != id)
            GameBase::Log::controller::SLOG::WARN("village building " + std::to_string(vo->a_id) +
                                                  " names no configuration row " + std::to_string(id));
        mMissingCfg = id;
        return showEmpty();
    }
    mMissingCfg = 0;
    setShown(_addBtn, false);
    setShown(_addBg, false);
    setShown(_des, true);
    setShown(_name, true);
    setShown(_nameBg, true);
    putText(_name, cfg->name + " Lv." + std::to_string(cfg->level));
    const double nowMs = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    setShown(_pic, true);
    showPicture(cfg->icon);
    // Hidden by default, so that only the branch for unfinished work shows the speed button.
    setShown(_speedBtn, false);
    setShown(_speedTxt, false);

    // A finish time above 0 marks work under way; 0 means that the building stands.
    const int32_t finish = vo->g_finish_time;
    if (finish > 0) {
        setShown(_bar, true);
        setShown(_barBg, true);
        setShown(_new, false);
        if (_bar) _bar->setStyle(val(vo->d_state) == 0 ? BAR_BUILD : BAR_UPGRADE);
        setShown(_speedBtn, true);
        setShown(_speedTxt, true);
        // The time left is never shown below zero: at zero the work is over.
        const double left = std::trunc(static_cast<double>(finish) - nowMs / 1000);
        // Part seconds are cut off: with finish 1000 and a clock of 998400 ms, 1.6 seconds remain
        // and 1 is shown.
        putText(_des, GameBase::TimeMgr::TimeUtil::secondToTimeStr(static_cast<int32_t>(std::max(0.0, left))));
        const double p = progress(nowMs, vo->f_start_time, finish);
        // The record turns standing only when the server is asked about it; while
        // the ask waits out its back-off the bar stays full and a later refresh asks.
        if (finished(nowMs, finish) && controller::VillageCtrl::getInstance()->reqFinishedBuild(vo->a_id, finish)) {
            // The record is shared, so other holders see it standing too. The next setInfo then
            // takes the standing branch, while this pass still draws the full bar from the value
            // computed above.
            vo->g_finish_time = 0;
            vo->d_state = Socket::Int8(1);
        }
        if (_bar) _bar->setScaleX(p);
        return;
    }
    setShown(_new, val(vo->e_new) >= 1);
    setShown(_bar, false);
    setShown(_barBg, false);
    putText(_des, "");
}

void VillageBuildingItem::showPicture(int32_t icon) {
    if (!_pic) return;
    // Asked for already: shown, it stays; loading, it is placed when it comes.
    // Each picture is taken from the store once (texture()), as the view gives it back once.
    if (mWantedIcon == icon && !mWantedPic.empty()) return;
    const std::string path = ICON_PATH + std::to_string(icon) + ".png";
    // Recorded before the load starts, because the callback compares its path with the wanted one.
    mWantedIcon = icon;
    mWantedPic = path;
    loadOnceTextures({path}, mCalls.bind([this, path] {
        // The slot may have changed buildings during the load. If icon 5 arrives after icon 7 was
        // asked for, it is dropped.
        if (mWantedPic != path) return;
        auto picture = texture(path);
        if (!picture) return;
        mPlacedPic = path;
        // The size must follow the new texture before placing, as the picture stands with its
        // bottom centre on the anchor. With the anchor at (100, 150), a picture 80 by 90 goes to
        // (60, 60).
        _pic->setAutoSize(true);
        _pic->setTexture(picture);
        _pic->setX(centX - _pic->width() / 2);
        _pic->setY(centY - _pic->height());
    }));
}

void VillageBuildingItem::releaseTextures(ModuleBaseView* target, ModuleBaseView* currentTarget) {
    // What it showed goes back to the store: the next refresh asks for it again.
    mWantedPic.clear();
    // A load still under way no longer matches the cleared path and is ignored when it ends.
    // mWantedIcon can stay, since showPicture also requires a path before it skips the request.
    mPlacedPic.clear();
    ModuleBaseView::releaseTextures(target, currentTarget);
}

bool VillageBuildingItem::settled() const {
    if (_CircleEff && !_CircleEff->IsLoaded()) return false;
    // A hidden picture does not hold the page back, so an empty slot is settled at once.
    return !_pic || !_pic->visible() || mPlacedPic == mWantedPic;
}

void VillageBuildingItem::setPicVis(bool shown) {
    is_moving = !shown;
    // Thawing a slot that has a record shows nothing by itself; its parts return with the next
    // setInfo. Without a record the building parts are hidden in both cases.
    if (shown && _vo) return;
    for (engine::display::DisplayObject* part :
         std::initializer_list<engine::display::DisplayObject*>{_bar, _barBg, _des, _pic, _new, _name, _nameBg})
        setShown(part, false);
}

void VillageBuildingItem::PlayEffect() {
    // Without a skin there is nothing to attach the clip to, so the call falls back to ending the
    // loop.
    if (!skin()) return OnCircleEffEnd();
    playLoop(_CircleEff, *skin(), CIRCLE_EFFECT, EFFECT_X, EFFECT_Y, mEffect, [this] { OnCircleEffEnd(); }, mSpareEff);
}

void VillageBuildingItem::OnCircleEffEnd() { endLoop(_CircleEff, skin().get(), mEffect, mSpareEff); }

void VillageBuildingItem::speedUp(engine::events::TouchEvent* event) {
    if (!event) return;
    // The grid page's own slot handler must never see a touch of this button.
    event->stopImmediatePropagation();
    // Only the release acts, but the event was stopped in every phase, so a press on the button
    // cannot start the page's drag timer.
    auto* touch = skin() ? event->getTouch(skin().get(), engine::events::TouchPhase::ENDED) : nullptr;
    if (!touch || !_vo || _vo->g_finish_time <= 0) return;
    // The id is copied because the slot may hold another record by the time the question is
    // answered.
    const int32_t id = _vo->a_id;
    SaleTip::CallBack answer = mCalls.bind([id](const std::string& button) {
        if (button == SaleTip::OK_BUTTON) controller::VillageCtrl::getInstance()->clear_cd(id);
    });
    // The price is worked out when the tip opens; clear_cd is called only after the OK button.
    TipsManager::show(
        SaleTip::NAME,
        runtime::Value::object({{"type", runtime::Value(SaleTip::DIAMOND)},
                                {"money", runtime::Value(VillageMgr::getInstance()->calSpeedCost(_vo->g_finish_time))},
                                {"callBack", runtime::Value::box(std::move(answer))}}),
        true, -1, -1);
}

}  // namespace Module::village::view
