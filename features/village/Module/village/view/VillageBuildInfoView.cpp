/*
 * Keeps the building window in step with the manager's current building, which is looked up afresh
 * on a refresh rather than kept as a field. The constructor starts the layout load, onInitView
 * collects the controls and opens the window, and setIsPop starts or stops the two sources of
 * refresh: the building event and a frame counter. updateInfo writes the labels and asks for
 * pictures, which may arrive later through a callback. Button taps end in requests to the
 * controller, with a confirmation first for paid completion and for demolition.
 */
#include "features/village/Module/village/view/VillageBuildInfoView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::village::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using ::common::uiComponents::manager::TipsManager;
using GameBase::WindowMgr::model::PopKey;
using manager::VillageMgr;
using Module::sysTips::tips::SaleTip;

VillageBuildInfoView::VillageBuildInfoView() : PopContainer(1, 0, 0) {
    init();
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW,
                                                                              PopKey::VILLAGE_BUILD_INFO);
}

VillageBuildInfoView::~VillageBuildInfoView() = default;

void VillageBuildInfoView::init() {
    setKey(PopKey::VILLAGE_BUILD_INFO);
    // The window's own layout is set only in the load's callback, so methods that can run before
    // then must allow for a missing skin.
    loadClass({CLASS_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] { setUiRPath(LAYOUT); })));
}

void VillageBuildInfoView::onInitView() {
    using ::common::uiComponents::BitmapEx;
    using ::common::uiComponents::Scale9Button;
    using engine::text::TextField;
    _oldPic = find<BitmapEx>("_N_bitmap_buildold");
    _newPic = find<BitmapEx>("_N_bitmap_buildnew");
    _oldAttri = find<TextField>("_N_label_oldatt");
    _newAttri = find<TextField>("_N_label_newatt");
    _mainLvNeed = find<TextField>("_N_label_desgov");
    _prosNeed = find<TextField>("_N_label_desfrd");
    _name = find<TextField>("_name");
    _effect = find<TextField>("_N_label_info1");
    _newLv = find<TextField>("_N_label_lvnew");
    _oldLv = find<TextField>("_N_label_lvold");
    _time = find<TextField>("_N_label_time");
    _costDes = find<TextField>("_N_label_cost_des");
    _cost = find<TextField>("_N_label_cost");
    _breakGot = find<TextField>("_N_label_break_get");
    _upBtn = find<Scale9Button>("_N_btn_yes");
    _speedDes = find<TextField>("_N_speed_des");
    _speedCost = find<TextField>("_N_speed_diamond");
    // The anchors are taken once, from the slots' layout positions, because placePicture moves the
    // bitmaps afterwards. A slot at x 100, y 50 gives the point 164, 146.
    if (_oldPic) {
        centX1 = _oldPic->x() + ANCHOR_X;
        centY1 = _oldPic->y() + ANCHOR_Y;
    }
    if (_newPic) {
        centX2 = _newPic->x() + ANCHOR_X;
        centY2 = _newPic->y() + ANCHOR_Y;
    }
    drawBg();
    bindTouchEvent(
        "_N_btn_yes", [this] { startLvUp(); }, "_N_btn_no", [this] { close(); }, "_N_btn_break", [this] { destory(); });
    // Opening comes last because it runs updateInfo, which writes to the controls found above and
    // places pictures by the anchors.
    setIsPop(true);
}

// The base class is told first; the rest is skipped while there is no skin, and onInitView calls
// this again with true once the controls exist. Closing drops the subscriptions but leaves the
// loaded pictures in place for the next opening.
void VillageBuildInfoView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (!skin()) return;
    if (value) {
        addEvent();
        updateInfo();
        checkNew();
    } else {
        removeEvent();
    }
}

void VillageBuildInfoView::addEvent() {
    // Opening an already open window would otherwise stack a second set of listeners, and the
    // frame counter would run at double speed.
    mEvents.clear();
    mEvents += GameDispatcher::addNotify(vo::VillageInstance::BUILD_INFO_CHANGE,
                                         runtime::Listener([this](::common::Events::ParamEvent*) { updateInfo(); }));
    mEvents += addEventListener(engine::events::Event::ENTER_FRAME,
                                engine::events::EventListener([this](engine::events::Event*) { updateByFrame(); }));
}

void VillageBuildInfoView::removeEvent() { mEvents.clear(); }

// Calls 1 to 29 only count; the 30th resets the counter and refreshes, which keeps the remaining
// time and the diamond price moving without a building event. The counter is not reset on closing,
// so a reopened window carries on from the old count.
void VillageBuildInfoView::updateByFrame() {
    if (++mFrame < REFRESH_FRAMES) return;
    mFrame = 0;
    updateInfo();
}

void VillageBuildInfoView::drawBg() { drawBackdrop(_img, skin().get(), BACKDROP); }

void VillageBuildInfoView::updateInfo() {
    if (!skin()) return;
    auto& mgr = *VillageMgr::getInstance();
    auto build = mgr.getBuilding(mgr._curBuilding);
    auto cfg = build ? mgr.cfgOf(*build) : nullptr;
    // Without a selected building or its configuration row, the window keeps what it last showed.
    if (!cfg) return;
    // A next_id of 0 means there is no higher level. The null next is what the branches below use
    // to recognise the top level.
    auto next = cfg->next_id != 0 ? mgr.getBuildCfg(cfg->next_id) : nullptr;
    const std::string level = std::to_string(cfg->level);
    putText(_name, cfg->name + " Lv." + level);
    putText(_oldAttri, cfg->valDes);
    putText(_effect, cfg->des);
    putText(_oldLv, "Lv." + level);
    putText(_breakGot, std::to_string(cfg->get_wood));

    const int32_t state = val(build->d_state);
    if (next) {
        // Only falling short is red: main level 4 against a need of 5 is red, 5 is green.
        putText(_mainLvNeed, "市政厅需求: " + std::to_string(next->main_lv_need) + "级",
                mgr.getMainLv() < next->main_lv_need ? RED : GREEN);
        // The main building shows a requirement here, other types show what they add. For those,
        // an upgrade from 30 to 45 shows 15, while a building still under construction (state 0)
        // shows its own level's full 30.
        if (cfg->type == VillageMgr::MAIN_TYPE)
            putText(_prosNeed, "繁荣度需求: " + std::to_string(next->pros_need),
                    mgr.getPros() < next->pros_need ? RED : GREEN);
        else
            putText(_prosNeed, "升级增加繁荣度: " + std::to_string(state != 0 ? next->pros - cfg->pros : cfg->pros),
                    GREEN);
    } else {
        putText(_mainLvNeed, "");
        putText(_prosNeed, "");
    }
    showPicture(_oldPic, cfg->icon, centX1, centY1);

    // The top-level branch at the end greys and locks the button and turns the time red. Undoing
    // that on each pass stops those settings from carrying over to the next building shown. The
    // two speed-up labels are emptied for the same reason, as only a running job fills them.
    if (_upBtn) {
        _upBtn->setFontColor(WHITE);
        _upBtn->setTouchable(true);
    }
    if (_time) _time->setColor(WHITE);
    putText(_speedDes, "");
    putText(_speedCost, "");

    if (next) {
        putText(_newAttri, next->valDes);
        putText(_newLv, "Lv." + std::to_string(next->level));
        if (_newPic) _newPic->setVisible(true);
        showPicture(_newPic, next->icon, centX2, centY2);
    } else {
        putText(_newAttri, "0");
        if (_newPic) _newPic->setVisible(false);
        putText(_newLv, "");
    }

    const int32_t finish = build->g_finish_time;
    // Shared by construction and upgrade, which differ only in captions and in whose wood cost is
    // shown. The price is worked out again from the finish time at each refresh. The button's new
    // text matches startLvUp, which offers paid completion when a finish time is set.
    auto busy = [&](const char* costCaption, const char* timeCaption) {
        putText(_costDes, costCaption);
        putText(_time, timeCaption + GameBase::TimeMgr::TimeUtil::getTimeStr(finish, 0, 0));
        putText(_speedDes, "加速花费:");
        putText(_speedCost, std::to_string(mgr.calSpeedCost(finish)) + "钻石");
        if (_upBtn) _upBtn->setText("马上完成");
    };
    // State 0 is tested before the finish time, because a construction has a finish time too and
    // must not be taken for an upgrade. The wood follows the level being made: building level 1
    // shows the level 1 row's cost, upgrading from 1 to 2 shows the level 2 row's.
    if (state == 0) {
        busy("建造消耗:", "建造剩余时间：");
        putText(_cost, std::to_string(cfg->WoodNeed()));
    } else if (finish >= 1) {
        busy("升级消耗:", "升级剩余时间：");
        if (next) putText(_cost, std::to_string(next->WoodNeed()));
    } else {
        if (_upBtn) _upBtn->setText("升级");
        putText(_costDes, "升级消耗:");
        if (next) {
            putText(_cost, std::to_string(next->WoodNeed()));
            putText(_time, "升级时间：" + GameBase::TimeMgr::TimeUtil::secondToTimeStr(next->BuildTime()));
        } else {
            // Idle at the top level: there is nothing to pay for, so the button is locked and the
            // time label carries the notice instead.
            putText(_cost, "0");
            putText(_time, MAX_LEVEL, RED);
            if (_upBtn) {
                _upBtn->setFontColor(GREY);
                _upBtn->setTouchable(false);
            }
        }
    }
}

// Shows the icon at once if its texture is already kept, otherwise loads it and places it on
// arrival. mWanted records the latest path for a bitmap, and is updated for kept textures too, so
// that a slower load of an earlier level can be told apart and is not drawn over the current one.
void VillageBuildInfoView::showPicture(::common::uiComponents::BitmapEx* pic, int32_t icon, double centX,
                                       double centY) {
    if (!pic) return;
    const std::string path = ICON_PATH + std::to_string(icon) + ".png";
    auto& wanted = mWanted[pic];
    if (auto it = mPictures.find(path); it != mPictures.end()) {
        wanted = path;
        return placePicture(pic, it->second, centX, centY);
    }
    if (wanted == path) return;  // already on its way
    // Recorded before the load starts, since the callback compares against it and the refreshes
    // that follow use it to avoid a second request.
    wanted = path;
    loadOnceTextures({path}, mCalls.bind([this, pic, path, centX, centY] {
        auto texture = this->texture(path);
        if (!texture) return;
        mPictures[path] = texture;
        // A refresh may have moved the picture on to another level meanwhile.
        if (mWanted[pic] == path) placePicture(pic, texture, centX, centY);
    }));
}

// The size is read only after the texture is set, as the position depends on it. With the point
// 164, 146, a picture 120 wide and 90 high goes to x 104, y 56, so levels of different sizes stand
// on the same ground point.
void VillageBuildInfoView::placePicture(::common::uiComponents::BitmapEx* pic,
                                        const std::shared_ptr<engine::textures::Texture>& texture, double centX,
                                        double centY) {
    pic->setAutoSize(true);
    pic->setTexture(texture);
    pic->setX(centX - pic->width() / 2);
    pic->setY(centY - pic->height());
}

// A hidden bitmap does not count, so the unused next-level picture cannot hold the answer at
// false. Before a picture has been requested the map is empty and the answer is false.
bool VillageBuildInfoView::picturesShown() const {
    for (const auto& [pic, path] : mWanted)
        if (pic->visible() && !mPictures.count(path)) return false;
    return !mWanted.empty();
}

// Tells the server that a building marked new has been seen. It runs on opening, not on the
// periodic refresh, so the request is not repeated every 30 frames.
void VillageBuildInfoView::checkNew() {
    auto& mgr = *VillageMgr::getInstance();
    auto build = mgr.getBuilding(mgr._curBuilding);
    if (build && val(build->e_new) > 0) controller::VillageCtrl::getInstance()->read_new({build->a_id});
}

// One button serves two actions: with a finish time set it offers completion for diamonds,
// otherwise it asks for the upgrade directly.
void VillageBuildInfoView::startLvUp() {
    auto& mgr = *VillageMgr::getInstance();
    auto build = mgr.getBuilding(mgr._curBuilding);
    if (!build) return;
    const int32_t id = build->a_id;
    if (build->g_finish_time != 0) {
        // The callback holds the id by value, so the confirmation applies to the building it was
        // opened for even if the selection changes meanwhile. A button other than OK does nothing.
        SaleTip::CallBack do_speed = mCalls.bind([id](const std::string& button) {
            if (button == SaleTip::OK_BUTTON) controller::VillageCtrl::getInstance()->clear_cd(id);
        });
        TipsManager::show(SaleTip::NAME,
                          runtime::Value::object({{"type", runtime::Value(SaleTip::DIAMOND)},
                                                  {"money", runtime::Value(mgr.calSpeedCost(build->g_finish_time))},
                                                  {"callBack", runtime::Value::box(std::move(do_speed))}}),
                          true, -1, -1);
        // Leaving here keeps a busy building from also being sent an upgrade request.
        return;
    }
    controller::VillageCtrl::getInstance()->lvup(id);
}

// Only asks the question; do_destory sends the request. The main building is turned away before
// the alert is shown.
void VillageBuildInfoView::destory() {
    auto& mgr = *VillageMgr::getInstance();
    auto build = mgr.getBuilding(mgr._curBuilding);
    auto cfg = build ? mgr.cfgOf(*build) : nullptr;
    if (!cfg) return;
    if (cfg->type == VillageMgr::MAIN_TYPE) {
        warnTip(MAIN_NOT_DEMOLISHED);
        return;
    }
    Alert::show(
        "确认拆除建筑:" + cfg->name + "Lv." + std::to_string(cfg->level) + "?", Alert::OK + Alert::CANCEL,
        mCalls.bind([this](CloseEvent* event) { do_destory(event); }), true, ALERT_WIDTH, ALERT_HEIGHT,
        runtime::Value::object({{Alert::OK_LABEL_KEY, runtime::Value("确认拆除")},
                                {Alert::CANCEL_LABEL_KEY, runtime::Value(Config::LanguageConfig::Get(TEXT_CANCEL))}}));
}

void VillageBuildInfoView::do_destory(CloseEvent* event) {
    // Only the player's explicit OK demolishes; the wood is told when the server has done it.
    if (!event || event->detail != Alert::OK) return;
    auto& mgr = *VillageMgr::getInstance();
    // The alert may stay open for a while, so the building is looked up again and nothing is sent
    // if it has gone.
    if (!mgr.getBuilding(mgr._curBuilding)) return;
    controller::VillageCtrl::getInstance()->destory(mgr._curBuilding);
    setIsPop(false);
}

void VillageBuildInfoView::close() { setIsPop(false); }

}  // namespace Module::village::view
