/*
 * Runs the guild boss screen: boss, health, rewards, merit, countdowns, slot choice and the two
 * automatic modes. Touches go to handlers that check the manager's state and then ask the
 * controller to act; results come back through the public update methods, which leave the skin
 * alone until it exists. The automatic switches live on the manager, while the check marks here
 * only mirror them, so the two must be changed together. The slot has two values: _selectType is
 * the player's pick, and activityType on the manager is the confirmed one shown in the label.
 * Pooling, deactivating and disposing each release different things.
 */
#include "features/guildbattle/Module/guildBoss/view/GuildBossView.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossTimeCtrl.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossEventDefine.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"
#include "features/guildbattle/Module/guildBoss/view/GuildBossPopups.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossConfigVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::guildBoss::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using controller::GuildBossController;
using GameBase::GameMain::Model::EntryMgr;
using model::GuildBossManager;

namespace {
GuildBossManager& model() { return *GuildBossManager::getInstance(); }
GuildBossController& ctrl() { return *GuildBossController::getInstance(); }
// Prices and VIP levels come from the system value table as integers.
int32_t sysInt(int32_t id) { return EntryMgr::getInstance()->getSysValue(id).toInt(); }
void warn(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text));
}
constexpr int32_t ALERT_WIDTH = 370;
constexpr int32_t ALERT_HEIGHT = 200;
}  // namespace

GuildBossView::GuildBossView() {
    // Starts at the first slot whatever activityType holds; it changes only when a slot button is
    // touched.
    _selectType = GuildBossManager::guildBossAIDI;
    setKey(KEY);
    hasReturnBtn = true;
    // The layout draws from the boss atlas; without it the screen still opens, its pictures missing.
    mAlerts += addEventListener(TEXTURE_LOAD_FAILED, engine::events::EventListener([this] {
                                    // Loading success and failure both end in setting the layout;
                                    // the check keeps it from being set twice.
                                    if (!uiRPath()) setUiRPath(LAYOUT);
                                }));
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mAlerts.bind([this] {
        if (!uiRPath()) setUiRPath(LAYOUT);
    }));
}

GuildBossView::~GuildBossView() {
    mBus.clear();
    mAlerts.clear();
}

void GuildBossView::dispose() {
    mBus.clear();
    mAlerts.clear();
    // Uses current() and not getInstance(), so that disposing the screen does not create a clock
    // just to leave it.
    if (auto clock = controller::GuildBossTimeCtrl::current()) clock->removeReceiver(this);
    for (GameBase::WindowMgr::view::PopContainer* popup :
         std::initializer_list<GameBase::WindowMgr::view::PopContainer*>{_bossRankView.get(), _bossAwardView.get(),
                                                                         _bossConfigView.get()})
        if (popup) popup->dispose();
    ContentView::dispose();
}

void GuildBossView::setSkinText(const char* name, const std::string& text) {
    if (skin()) setText(name, text);
}

void GuildBossView::onInitView() {
    // Starting texts only; updateRestTime and updateCD replace them as the clock runs.
    setText("_N_label_sjsj", LanguageConfig::Get(TEXT_RUNNING));
    setText("_N_label_timmer2", CD_ZERO);
    setText("_N_label_timmer1", REST_ZERO);
    setText("_N_label_gongxun", LanguageConfig::Get(TEXT_MERIT));
    setText("_N_label_paiming", LanguageConfig::Get(TEXT_RANK));
    setText("_N_btn_bosstime_1", getTimeShowStrByType(GuildBossManager::guildBossAIDI));
    setText("_N_btn_bosstime_2", getTimeShowStrByType(GuildBossManager::guildBossAIDII));
    setText("_N_btn_bosstime_3", getTimeShowStrByType(GuildBossManager::guildBossAIDIII));
    for (const char* name : {"_N_canvas_confirm1", "_N_canvas_confirm2"})
        if (auto* mark = getChildDeeply(name)) {
            // The marks lie over the check boxes, so they must not take the touches, and they
            // start hidden.
            mark->setTouchable(false);
            mark->setVisible(false);
        }
    if (!_mask) {
        auto* stage = StageManager::StageProxy::GStage();
        // Sized to the stage, or 640 by 960 when there is none.
        _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(
            stage ? static_cast<int32_t>(stage->stageWidth()) : 640,
            stage ? static_cast<int32_t>(stage->stageHeight()) : 960, MASK_COLOR);
        if (_mask && _skin) {
            auto* bg = getChildDeeply("_N_canvas_bosstime_bg");
            auto* parent = bg ? bg->parent() : nullptr;
            if (parent)
                parent->addChildAt(_mask, parent->getChildIndex(bg));
            else
                _skin->addChild(_mask);
            _mask->setVisible(false);
            mAlerts += _mask->addEventListener(engine::events::TouchEvent::TOUCH,
                                               engine::events::EventListener([this](engine::events::Event* e) {
                                                   auto* touch = static_cast<engine::events::TouchEvent*>(e);
                                                   // Only a finished touch on the mask itself closes
                                                   // the panel; its start and moves are ignored.
                                                   if (touch->getTouch(_mask.get(), engine::events::TouchPhase::ENDED))
                                                       closeMask();
                                               }));
        }
    }
    showSelectTimePanel(false);
    // The bar's width in the layout stands for full health. It must be measured before
    // updateBossBlood first resizes the bar, since every later width is a share of it.
    if (auto* bar = getChildDeeply("_N_canvas_blood")) _bloodWidth = static_cast<int32_t>(bar->width());
    updateSelectTime();
    initListeners();
    // Requested last, when the texts, the bar width and the listeners are ready for the answers.
    toGetSomeSeverData();
}

void GuildBossView::initListeners() {
    bindTouchEvent(
        "_N_btn_ckpm", [this] { showRankHandler(); }, "_N_btn_pmjl", [this] { showRankAdwardHandler(); }, "_N_btn_ba",
        [this] { showBossAwardHandler(); }, "_N_btn_qcCD", [this] { clearCD(); }, "_N_btn_zhandou",
        [this] { attackGuildBoss(); }, "_N_canvas_quan1", [this] { setAutoCD(); }, "_N_canvas_quan2",
        [this] { setAutoFight(); }, "_N_btn_change_bossTime", [this] { selectTimeHandler(); });
    for (const char* name : {"_N_btn_bosstime_1", "_N_btn_bosstime_2", "_N_btn_bosstime_3"})
        bindTouchEvent(name, [this, name] { _N_btn_bosstime_TouchHandler(name); });
}

// Three cases, in this order. With an automatic mode on, it asks whether to switch the modes off
// and leaves the CD itself alone. With a CD running, it names the price and sends the request on
// YES. Otherwise it only says that there is no CD.
void GuildBossView::clearCD() {
    const int32_t cost = sysInt(SYS_CD_PRICE);
    auto& m = model();
    if (m.isAutoCd || m.isAutoFight) {
        Alert::show(LanguageConfig::Get(TEXT_AUTO_ON), Alert::YES | Alert::NO,
                    mAlerts.bind([this](CloseEvent* e) { btnClearCdTip(e); }), true, ALERT_WIDTH, ALERT_HEIGHT);
    } else if (GuildBossManager::inCD()) {
        Alert::show(LanguageConfig::substitute(TEXT_CLEAR_CD, {runtime::Value(cost)}), Alert::YES | Alert::NO,
                    mAlerts.bind([](CloseEvent* e) {
                        if (e && e->detail == Alert::YES) ctrl().toClearCD();
                    }),
                    true, ALERT_WIDTH, ALERT_HEIGHT);
    } else {
        Alert::show(LanguageConfig::Get(TEXT_NO_CD), Alert::OK, nullptr, true, ALERT_WIDTH, ALERT_HEIGHT);
    }
}

void GuildBossView::btnClearCdTip(CloseEvent* event) {
    if (event && event->detail == Alert::YES) clearAuto();
}

// Leaving the screen stops the countdown and ends both automatic modes, so neither goes on out of
// sight. The notice appears only if one of them was on.
void GuildBossView::onDeactive() {
    ContentView::onDeactive();
    auto& m = model();
    m.isInAriBossView = false;
    controller::GuildBossTimeCtrl::getInstance()->stop();
    if (m.isAutoCd || m.isAutoFight) {
        clearAuto();
        warn(LanguageConfig::Get(TEXT_AUTO_OFF));
    }
}

void GuildBossView::clearAuto() {
    for (const char* name : {"_N_canvas_confirm1", "_N_canvas_confirm2"})
        if (auto* mark = skin() ? getChildDeeply(name) : nullptr) mark->setVisible(false);
    model().isAutoCd = false;
    model().isAutoFight = false;
}

// An automatic fight comes first: attacking by hand then only offers to switch the modes off. If
// the slot is open, the stored health decides between sending the fight and warning that the boss
// is dead. If it is not open, a notice says so.
void GuildBossView::attackGuildBoss() {
    auto& m = model();
    if (m.isAutoFight) {
        Alert::show(LanguageConfig::Get(TEXT_AUTO_ON), Alert::YES | Alert::NO, mAlerts.bind([this](CloseEvent* e) {
            if (e && e->detail == Alert::YES) clearAuto();
        }),
                    true, ALERT_WIDTH, ALERT_HEIGHT);
        return;
    }
    if (GuildBossManager::isOpen()) {
        // Without a stored boss state, curBlood would give 0 and the player would be told the boss
        // is dead, so nothing happens until the state arrives.
        if (!m.getCurrentBossInfo()) return;
        if (m.curBlood() > 0)
            ctrl().toFight(m.bossId());
        else
            warn(LanguageConfig::Get(TEXT_BOSS_DEAD));
        return;
    }
    Alert::show(LanguageConfig::Get(TEXT_NOT_OPEN), Alert::OK, nullptr, true, ALERT_WIDTH, ALERT_HEIGHT);
}

// Checks the VIP level first, then works as a toggle. Switching off takes effect at once;
// switching on costs something per CD, so it waits for a YES, which tipHide handles.
void GuildBossView::setAutoCD() {
    const int32_t need = sysInt(SYS_AUTO_CD_VIP);
    if (GameBase::vip::model::VipManager::getInstance()->vipLev() < need) {
        warn("VIP" + std::to_string(need) + LanguageConfig::Get(TEXT_VIP_NEEDED));
        return;
    }
    if (model().isAutoCd) {
        if (auto* mark = getChildDeeply("_N_canvas_confirm1")) mark->setVisible(false);
        model().isAutoCd = false;
        return;
    }
    Alert::show(LanguageConfig::substitute(TEXT_AUTO_CD, {runtime::Value(sysInt(SYS_CD_PRICE))}),
                Alert::YES | Alert::NO, mAlerts.bind([this](CloseEvent* e) { tipHide(e); }), true, ALERT_WIDTH,
                ALERT_HEIGHT);
}

void GuildBossView::tipHide(CloseEvent* event) {
    if (!event || event->detail != Alert::YES) return;
    if (auto* mark = skin() ? getChildDeeply("_N_canvas_confirm1") : nullptr) mark->setVisible(true);
    // The switch is set before autoClearCD is called, so the controller finds the mode already on.
    model().isAutoCd = true;
    ctrl().autoClearCD();
}

// Like setAutoCD, but without a question: past the VIP check, each touch flips the mode, and
// switching on calls autoFight immediately.
void GuildBossView::setAutoFight() {
    const int32_t need = sysInt(SYS_AUTO_FIGHT_VIP);
    if (GameBase::vip::model::VipManager::getInstance()->vipLev() < need) {
        warn("VIP" + std::to_string(need) + LanguageConfig::Get(TEXT_VIP_NEEDED));
        return;
    }
    auto* mark = getChildDeeply("_N_canvas_confirm2");
    if (model().isAutoFight) {
        if (mark) mark->setVisible(false);
        model().isAutoFight = false;
        return;
    }
    if (mark) mark->setVisible(true);
    model().isAutoFight = true;
    ctrl().autoFight();
}

void GuildBossView::showRankHandler() {
    // Made on the first touch and kept, so later touches show the same pop-up again.
    if (!_bossRankView) _bossRankView = std::make_shared<GuildBossRankView>();
    _bossRankView->setIsPop(true);
}

void GuildBossView::showRankAdwardHandler() {
    if (!_bossAwardView) _bossAwardView = std::make_shared<GuildBossAwardView>();
    _bossAwardView->setIsPop(true);
}

void GuildBossView::showBossAwardHandler() {
    if (!_bossConfigView) _bossConfigView = std::make_shared<GuildBossConfigView>();
    _bossConfigView->setIsPop(true);
}

void GuildBossView::OnPutIntoPool() {
    ContentView::OnPutIntoPool();
    // A pooled screen no longer follows slot changes; OnGetFromPool subscribes again.
    mBus.clear();
    // A pooled screen may be disposed by the pool at any time: it leaves the clock now.
    if (auto clock = controller::GuildBossTimeCtrl::current()) clock->removeReceiver(this);
}

void GuildBossView::OnGetFromPool() {
    ContentView::OnGetFromPool();
    // Cleared before subscribing, so taking the screen out twice in a row cannot leave two
    // subscriptions.
    mBus.clear();
    mBus += GameDispatcher::addNotify(model::GuildBossEventDefine::GUILDBOSS_SELECT_TIME_CHANGE,
                                      runtime::Listener(this, &GuildBossView::updateSelectTime));
    // Catches up with a slot change that went by while the screen was pooled.
    updateSelectTime();
}

void GuildBossView::toGetSomeSeverData() {
    ctrl().toGetServerBossInfo();
    ctrl().toGetBossScores();
}

void GuildBossView::updateSelectTime() {
    // Shows the slot held by the manager, not _selectType, so the label changes only once
    // activityType does.
    setSkinText("_N_label_text1", getTimeShowStrByType(GuildBossManager::activityType));
}

void GuildBossView::updateBossInfo(int32_t id) {
    if (!skin()) return;
    if (auto monster = GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonster(id)) {
        setText("_N_label_bossname", monster->name);
        loadSingleAndFill("_N_icon_bossicon", BOSS_HEAD_DIR + std::to_string(monster->headId) + ".png");
    }
    // Runs even when the monster is unknown: the rewards come from the boss table and do not need
    // the monster record.
    updateCurrentBossInfo(id);
}

void GuildBossView::updateBossBlood(int32_t current, int32_t total) {
    if (!skin()) return;
    setText("_N_label_zdlnum", std::to_string(current) + "/" + std::to_string(total));
    // No total, no meaningful ratio: the bar is empty.
    const double ratio = total > 0 ? std::clamp(static_cast<double>(current) / total, 0.0, 1.0) : 0.0;
    // With 300 of 1200 and a _bloodWidth of 200, the ratio is 0.25 and the bar 50 wide. The cast
    // to double keeps the division from rounding down to 0, and the clamp holds the bar within its
    // full width if current exceeds total.
    if (auto* bar = getChildDeeply("_N_canvas_blood")) bar->setWidth(ratio * _bloodWidth);
}

// The element names are passed in because this layout's numbers do not line up. An unknown item
// leaves its place unchanged.
void GuildBossView::showReward(int32_t goodsId, int32_t num, const char* icon, const char* frame, const char* count) {
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(goodsId);
    if (!cfg) return;
    loadSingleAndFill(icon, cfg->IconPath());
    if (auto* canvas = c(frame)) canvas->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
    setText(count, std::to_string(num));
}

void GuildBossView::updateCurrentBossInfo(int32_t id) {
    if (!skin()) return;
    // id is the boss's monster id, so the row is found by bossId and not by the table's key.
    // Without a row, the old rewards stay.
    auto row = model().getGuildBossConfigById(id);
    if (!row) return;
    // The frame's number runs one ahead of the icon's and label's: reward 1 uses _N_canvas_table2.
    showReward(row->goodsId1, row->num1, "_N_icon_goodsicon1", "_N_canvas_table2", "_N_label_num1");
    showReward(row->goodsId2, row->num2, "_N_icon_goodsicon2", "_N_canvas_table3", "_N_label_num2");
    showReward(row->goodsId3, row->num3, "_N_icon_goodsicon3", "_N_canvas_table4", "_N_label_num3");
}

void GuildBossView::updateRestTime(const std::string& text) {
    if (!skin()) return;
    // The caption is worked out anew at each update, so it changes by itself when prepareTime
    // passes.
    setText("_N_label_sjsj", LanguageConfig::Get(GuildBossManager::isStart() ? TEXT_RUNNING : TEXT_BEFORE_START));
    setText("_N_label_timmer1", text);
}

void GuildBossView::updateScore(int32_t merit, int32_t rank) {
    if (!skin()) return;
    setText("_N_label_gxnum", std::to_string(merit));
    setText("_N_label_pmnum", std::to_string(rank));
}

void GuildBossView::updateCD(const std::string& text) {
    setSkinText("_N_label_timmer2", text);
    // Each CD update also gives the controller a chance to fight. The call does not look at
    // isAutoFight here, and it is made even without a skin.
    ctrl().autoFight();
}

void GuildBossView::closeOtherView() {
    if (_bossRankView) _bossRankView->setIsPop(false);
    if (_bossAwardView) _bossAwardView->setIsPop(false);
    if (_bossConfigView) _bossConfigView->setIsPop(false);
}

void GuildBossView::onActive() {
    ContentView::onActive();
    auto& m = model();
    m.isInAriBossView = true;
    // A one-time flag: the activation that finds it set clears it and skips autoClearCD; the next
    // one calls it again.
    if (m.isNowComfromAriBoss)
        m.isNowComfromAriBoss = false;
    else
        ctrl().autoClearCD();
}

void GuildBossView::selectTimeHandler() {
    // The flag is flipped here alone; showSelectTimePanel just draws the state it is given.
    _isShowTimeSelect = !_isShowTimeSelect;
    showSelectTimePanel(_isShowTimeSelect);
}

void GuildBossView::showSelectTimePanel(bool show) {
    if (!skin()) return;
    if (show)
        showLike("_N_canvas_bosstime_bg");
    else
        hideLike("_N_canvas_bosstime_bg");
    for (const char* name : {"_N_btn_bosstime_1", "_N_btn_bosstime_2", "_N_btn_bosstime_3"})
        if (auto* button = getChildDeeply(name)) button->setVisible(show);
    // The mask follows the panel, so a touch beside the panel can close it only while it is open.
    if (_mask) _mask->setVisible(show);
}

// The mask can be touched only while the panel is shown, so the toggle here amounts to closing.
void GuildBossView::closeMask() { selectTimeHandler(); }

void GuildBossView::_N_btn_bosstime_TouchHandler(const std::string& buttonName) {
    // The last character picks the slot: _N_btn_bosstime_2 gives '2' and so 84. The empty case is
    // handled apart because back() on an empty string is undefined; '\0' matches none and keeps
    // the pick.
    const char last = buttonName.empty() ? '\0' : buttonName.back();
    if (last == '1') _selectType = GuildBossManager::guildBossAIDI;
    if (last == '2') _selectType = GuildBossManager::guildBossAIDII;
    if (last == '3') _selectType = GuildBossManager::guildBossAIDIII;
    // Closes the panel first; the request follows, and the label waits for activityType to change.
    selectTimeHandler();
    toSetSelectTime();
}

void GuildBossView::toSetSelectTime() {
    // Sends only a real change: with activityType 83, picking 84 sends 84, while picking 83 again
    // sends nothing.
    if (GuildBossManager::activityType != _selectType)
        ctrl().toGetOrSetIndex(GuildBossController::TYPE_SET, _selectType);
}

// Reads the activity table and not the live list, so a slot's time shows even if it is not on
// today. Without a record, the text is empty.
std::string GuildBossView::getTimeShowStrByType(int32_t type) {
    auto record = GuildBossManager::getXMLHDVo(type);
    return record ? record->time : "";
}

}  // namespace Module::guildBoss::view
