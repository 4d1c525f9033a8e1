/*
 * Fills the tower page from HZCopyMgr and passes the player's taps on to the controller.
 * Notifications lead to updateView or updateLeiZhuInfo, which read the models afresh and carry no
 * data of their own. The automatic run's panels take another path: showType sets which one is
 * visible, layDialog puts their shared sprite on or off the tips layer, and placeDialog keeps it
 * aligned with the page. The frame listener repeats the placing and moves a running panel on to
 * the finished one. Page listeners live from OnGetFromPool to OnPutIntoPool, stage listeners until
 * dispose.
 */
#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "features/tower/Module/common/Tips.h"
#include "features/tower/Module/common/Wire.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/view/GemCopyAutoPanels.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyEventDefine.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/view/HZTowerCell.h"
#include "features/tower/Module/huizhangcopy/view/LeiZhuRewardView.h"
#include "features/tower/Module/huizhangcopy/vo/HZCopyVo.h"
#include "features/tower/Module/huizhangcopy/vo/HZLeiZhuVo.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "platform/runtime/geom/Point.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/XMLEventDefine.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/cycle/CycleScrollPanel.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::huizhangcopy::view {

using ::common::Events::GameDispatcher;
using ::common::Events::XMLEventDefine;
using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;
using model::HZCopyMgr;

// The three panels and the sprite are made here, before the layout is there, because showType and
// layDialog use them without a null check. The dimming image and the cycle panel come only with
// onInitView, so code that may run earlier tests those two.
HZCopyView::HZCopyView()
    : _beforeView(std::make_shared<gemcopy::view::GemCopyAutoBegin>()),
      _inView(std::make_shared<gemcopy::view::GemCopyAutoIn>()),
      _overView(std::make_shared<gemcopy::view::GemCopyAutoOver>()),
      _dialog(std::make_shared<engine::display::Sprite>()) {
    setKey(PopKey::HZ_COPY);
    setBtnStyle(0);
    hasReturnBtn = true;
    setBackgroundKey(BACKGROUND);
    _atlasName = "copy";
    setUiRPath(LAYOUT);
    // The floor icons come with the atlas; without it the page still works, with them missing.
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mLoad.bind([this] { refreshCells(); }));
    showType(HIDE_AUTO);
    // Kept in mStage and not in mEvents, because removeEvent clears mEvents when the page goes to
    // the pool, while the sprite must still be taken off the tips layer when the page leaves the
    // stage.
    mStage += addEventListener(engine::events::Event::ADDED_TO_STAGE,
                               engine::events::EventListener([this] { layDialog(true); }));
    mStage += addEventListener(engine::events::Event::REMOVED_FROM_STAGE,
                               engine::events::EventListener([this] { layDialog(false); }));
}

HZCopyView::~HZCopyView() = default;

void HZCopyView::onInitView() {
    bindTouchEvent(
        "_N_btn_change", [this] { openHZJifen(); }, "_N_btn_fight", [this] { starFight(); }, "_N_btn_chongzhi",
        [this] { resetHZCopy(); });
    _cyclePanel = ::common::uiComponents::cycle::CycleScrollPanel::create(400, 345, getChildDeeply("_N_sp_container"));
    _cyclePanel->setCellClass<HZTowerCell>();
    _cyclePanel->setIsLockTouchMove(true);
    setText("_N_btn_chongzhi", LanguageConfig::Get(629));
    setText("_N_btn_challenge", LanguageConfig::Get(1307));
    setText("_N_btn_fight", LanguageConfig::Get(1308));
    setText("_N_btn_change", LanguageConfig::Get(1242));
    setText("_N_label_prizetitle", LanguageConfig::Get(1013));
    setText("_N_label_jf_1", LanguageConfig::Get(1306));
    setText("_N_label_cost_1", LanguageConfig::Get(216));
    bindTouchEvent(
        "_N_btn_autofight", [this] { showAuto(); }, "_N_btn_reward_view", [this] { showLeiZhuRewardHandler(); },
        "_N_btn_challenge_lei", [this] { challengeLeiHandler(); }, "_L_bitmapex_head",
        [this] { onLeiZhuTouchHandler(); });
    // The dimming has to be added before the panels: later children are drawn above earlier ones,
    // so it lies beneath them.
    drawBg();
    for (const std::shared_ptr<GameBase::WindowMgr::view::ModuleBaseView>& panel :
         {std::static_pointer_cast<GameBase::WindowMgr::view::ModuleBaseView>(_beforeView),
          std::static_pointer_cast<GameBase::WindowMgr::view::ModuleBaseView>(_inView),
          std::static_pointer_cast<GameBase::WindowMgr::view::ModuleBaseView>(_overView)}) {
        panel->setX(PANEL_X);
        panel->setY(PANEL_Y);
        _dialog->addChild(panel);
    }
    // The dimming image is new and visible at this point, so everything is hidden once more before
    // updateView decides whether a panel is due.
    showType(HIDE_AUTO);
    updateView();
}

void HZCopyView::refreshCells() {
    if (!_cyclePanel) return;
    for (auto* cell : {_cyclePanel->cell1(), _cyclePanel->cell2()})
        if (auto* tower = dynamic_cast<HZTowerCell*>(cell)) tower->updateView();
}

// Makes the image once and keeps its size from then on. Without a stage it falls back to 640 by
// 960.
void HZCopyView::drawBg() {
    if (_img) return;
    auto* stage = StageManager::StageProxy::GStage();
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : 640,
                                                             stage ? stage->stageHeight() : 960, DIM_COLOR);
    if (_img) _dialog->addChild(_img);
}

void HZCopyView::layDialog(bool pageOnStage) {
    const auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    // The panels' own visible flags decide, so a caller must set them before calling this method.
    const bool shows = _beforeView->visible() || _inView->visible() || _overView->visible();
    if (!layer || !pageOnStage || !shows) {
        if (_dialog->parent()) _dialog->removeFromParent();
        return;
    }
    // Under a tip already shown, which stays on top.
    if (_dialog->parent() != layer.get()) ::common::uiComponents::manager::TipsManager::addUnderTip(_dialog);
    placeDialog();
}

// Carries the page's origin through stage coordinates into the layer's. With an unscaled layer at
// 0,0 and the page at 0,120 on the stage, the sprite goes to 0,120 and a panel at 120,100 inside
// it appears at 120,220. The stage origin is then 0,-120 within the sprite, and the dimming placed
// there starts at the top of the stage. The sprite must be moved first, because the second
// conversion depends on its new position.
void HZCopyView::placeDialog() {
    auto* layer = _dialog->parent();
    if (!layer || !skin()) return;
    const runtime::Point page = layer->globalToLocal(skin()->localToGlobal(runtime::Point(0, 0)));
    _dialog->setX(page.x);
    _dialog->setY(page.y);
    if (!_img) return;
    const runtime::Point stageOrigin = _dialog->globalToLocal(runtime::Point(0, 0));
    _img->setX(stageOrigin.x);
    _img->setY(stageOrigin.y);
}

void HZCopyView::addEvent() {
    // Dropping the old subscriptions first keeps a second call from running each handler twice.
    mEvents.clear();
    mEvents +=
        GameDispatcher::addNotify(XMLEventDefine::AUTO_BATTLE_INFO_CHANGE, runtime::Listener([this] { updateView(); }));
    mEvents += GameDispatcher::addNotify(XMLEventDefine::AUTO_BATTLE_CLOSE, runtime::Listener([this] { closeAuto(); }));
    mEvents += GameDispatcher::addNotify(model::HZCopyEventDefine::HZLEIZHU_CHANGE,
                                         runtime::Listener([this] { updateLeiZhuInfo(); }));
    mEvents +=
        addEventListener(engine::events::Event::ENTER_FRAME, engine::events::EventListener([this] { updateTime(); }));
}

void HZCopyView::removeEvent() { mEvents.clear(); }

void HZCopyView::OnGetFromPool() {
    // Listening starts before the lord seats are requested, so the HZLEIZHU_CHANGE that follows
    // the answer finds its handler in place.
    addEvent();
    controller::HZCopyCtrl::getInstance()->toGetLeiZhuArr();
    ContentView::OnGetFromPool();
    // Changes announced while the page was in the pool did not reach it, so it is filled again
    // from the models.
    updateView();
}

void HZCopyView::OnPutIntoPool() {
    // Also stops the frame listener, so a pooled page does no work per frame. The sprite is not
    // touched here; the REMOVED_FROM_STAGE listener takes it off its layer.
    removeEvent();
    _inView->OnCircleEffEnd();
    ContentView::OnPutIntoPool();
}

void HZCopyView::dispose() {
    removeEvent();
    // The stage listeners go first, so that leaving the stage during the rest of the teardown
    // cannot call layDialog on a disposed sprite. The sprite is then taken off its layer by hand.
    mStage.clear();
    layDialog(false);
    mLoad.clear();
    _inView->OnCircleEffEnd();
    if (_cyclePanel) _cyclePanel->removeEvent();
    if (_leiZhuRewardView) {
        _leiZhuRewardView->dispose();
        _leiZhuRewardView.reset();
    }
    // Outside the skin: the panels and the dimming go with the page.
    _dialog->dispose();
    ContentView::dispose();
}

void HZCopyView::updateView(const runtime::Value& /*data*/) {
    auto model = HZCopyMgr::getInstance();
    auto floor = model->freshCopyVo();
    // Notifications can come before the layout is loaded or the floor is known; the page then
    // keeps what it shows.
    if (!skin() || !floor) return;
    setText("_N_label_lv", floor->name);
    setText("_N_label_jf_2", std::to_string(floor->integral));
    setText("_N_label_prizeitem", floor->dropDes);
    // If resetId has no row, the label keeps its earlier text.
    if (auto target = model->getHzCopyVo(floor->resetId))
        setText("_N_label_cost_4", LanguageConfig::Get(TEXT_RESET_TO) + target->name);
    // One free reset left is enough to hide the price labels. With freeRestTimes 0 and a resetCost
    // of 50 they show along with "50"; with 1 the free reset text takes the place of the number.
    const bool paid = model->freeRestTimes < 1;
    setVisible({"_N_label_cost_1", "_N_canvas_zs", "_N_label_cost_2", "_N_canvas_sj"}, paid);
    setText("_N_label_cost_3", paid ? std::to_string(floor->resetCost) : LanguageConfig::Get(TEXT_FREE_RESET));
    setVisible({"_N_label_lzname", "_N_bitmap_lz", "_N_btn_challenge"}, false);
    if (_cyclePanel) _cyclePanel->judgeFocus();
    auto report = gemcopy::model::GemCopyMgr::getInstance()->scmd2015;
    // A report with entries opens the panels, but an empty one does not close them; that is left
    // to AUTO_BATTLE_CLOSE.
    if (report && !report->a_list.empty()) showType(SHOW_AUTO);
    updateLeiZhuInfo();
}

void HZCopyView::showOrHideLeiZHuInfo(bool visible) {
    setVisible({"_N_btn_challenge_lei", "_L_bitmapex_head", "_N_bitmap_leizhu_bg"}, visible);
}

void HZCopyView::updateLeiZhuInfo() {
    auto model = HZCopyMgr::getInstance();
    auto floor = model->freshCopyVo();
    if (!skin() || !floor) return;
    // Floor 5 of a big level hides the seat controls; floor 6 goes on to look for its seat by the
    // floor's boss id, and they stay hidden until the server has sent one.
    if (floor->secondLev < SEAT_FROM_FLOOR) return showOrHideLeiZHuInfo(false);
    auto seat = model->getLeiZhuVoById(floor->boss);
    if (!seat) return showOrHideLeiZHuInfo(false);
    showOrHideLeiZHuInfo(true);
    // A held seat shows the holder's icon. An unheld one, with 0, shows the guarding monster,
    // found through the seat's table row and that row's boss group.
    if (tower::wireInt(seat->b_hasHold) != 0) {
        loadSingleAndFill("_L_bitmapex_head", PLAYER_HEAD_DIR + std::to_string(tower::wireInt(seat->c_icon)) + ".png");
        return;
    }
    auto row = model->getLeiZhuCfgById(tower::wireInt(seat->a_leiZhuId));
    auto group =
        row ? GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonsterGroup(row->bossGroupId) : nullptr;
    // The seat controls stay visible and the head picture is left as it was; only a warning is
    // logged.
    if (!group) {
        SLOG::WARN("[HZCopyView] lord seat " + std::to_string(tower::wireInt(seat->a_leiZhuId)) +
                   " has no row or monster group");
        return;
    }
    loadSingleAndFill("_L_bitmapex_head", MONSTER_HEAD_DIR + std::to_string(group->resId) + ".png");
}

void HZCopyView::starFight() { controller::HZCopyCtrl::getInstance()->requestFight(); }

void HZCopyView::resetHZCopy() { controller::HZCopyCtrl::getInstance()->requestReset(); }

void HZCopyView::openHZJifen() {
    GameDispatcher::sendNotify(PopKey::contentEvent(EXCHANGE_CONTENT), runtime::Value(PopKey::HZ_COPY_JIFEN));
}

void HZCopyView::showLeiZhuRewardHandler() {
    // Made on the first tap and reused afterwards; dispose releases it.
    if (!_leiZhuRewardView) _leiZhuRewardView = std::make_shared<LeiZhuRewardView>();
    _leiZhuRewardView->setIsPop(true);
}

void HZCopyView::challengeLeiHandler() {
    auto model = HZCopyMgr::getInstance();
    auto floor = model->freshCopyVo();
    // Without a floor or its seat there is nothing to challenge.
    auto seat = floor ? model->getLeiZhuVoById(floor->boss) : nullptr;
    if (!seat) return;
    // The own seat is tested before the team, so its holder gets that tip even with an empty team.
    // Only when both tests pass does the controller get the challenge.
    if (tower::wireInt(seat->e_accountId) == Config::AccountInfo::id) return tower::warnTip(TEXT_OWN_SEAT);
    if (YingLingNew::Start::model::YLStartManager::getInstance()->getTeamMember(1).empty())
        return tower::warnTip(TEXT_EMPTY_TEAM);
    controller::HZCopyCtrl::getInstance()->toFightWithLeiZhu();
}

void HZCopyView::onLeiZhuTouchHandler() {
    // A touch that scrolled a list is not taken as a tap on the head.
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    auto model = HZCopyMgr::getInstance();
    auto floor = model->freshCopyVo();
    auto seat = floor ? model->getLeiZhuVoById(floor->boss) : nullptr;
    if (!seat || tower::wireInt(seat->b_hasHold) != 1) return;
    YingLingNew::YLSeeOther::controller::YLSeeOtherCtrl::getInstance()->seeOtherInfo(tower::wireInt(seat->e_accountId));
}

// Hides everything first, so at most one panel is visible after showPanel. The call to layDialog
// has to come last, as it reads the flags set here. In the constructor stage() is still null,
// which keeps the sprite off the layer.
void HZCopyView::showType(int32_t type) {
    if (_img) _img->setVisible(false);
    _beforeView->setVisible(false);
    _inView->setVisible(false);
    _overView->setVisible(false);
    if (type == SHOW_AUTO) showPanel();
    layDialog(stage() != nullptr);
}

void HZCopyView::showPanel() {
    if (_img) _img->setVisible(true);
    auto gem = gemcopy::model::GemCopyMgr::getInstance();
    if (!gem->AutoMode()) {
        _beforeView->setVisible(true);
        _beforeView->updateInfo();
        return;
    }
    // Seconds times 1000 in 64 bits: an unsigned end time never wraps.
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    // The run counts as active up to and including its end. With an end time of 1700 seconds, a
    // server time of 1700000 still shows the running panel and 1700001 the finished one.
    if (static_cast<double>(gem->AutoEndTime() * 1000) >= now) {
        _inView->setVisible(true);
        _inView->updateInfo();
        _inView->PlayEffect();
    } else {
        _overView->setVisible(true);
        _overView->updateInfo();
    }
}

void HZCopyView::updateTime() {
    // The page is placed under the content area's head once added: the panels follow it.
    placeDialog();
    // The work below runs on frames 10, 20, 30 and so on, while the placing above is done on every
    // frame.
    if (++count % REFRESH_FRAMES != 0) return;
    if (_inView->visible()) {
        _inView->updateInfo();
        // Chooses the panel again from the run's state, so a run that has ended changes to the
        // finished panel within ten frames, without a message from the server.
        showType(SHOW_AUTO);
    }
    if (_overView->visible()) _overView->updateInfo();
}

}  // namespace Module::huizhangcopy::view
