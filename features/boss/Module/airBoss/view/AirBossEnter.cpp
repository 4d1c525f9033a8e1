/*
 * Shows the world boss page: boss, blood, score, rewards, two countdowns and the two automatic
 * modes. Touches go to AirBossCtrl, which sends the requests and calls the update methods with the
 * answers; those return early while there is no skin. The clock drives updateRestTime and
 * updateCD, and updateCD in turn drives the automatic fight. The mode flags live in AirBossManager
 * and have to change together with their ticks. As the page is pooled, it leaves the clock when it
 * goes into the pool, on dispose and on destruction.
 */
#include "features/boss/Module/airBoss/view/AirBossEnter.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/events/Event.h"
#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"
#include "features/boss/Module/airBoss/model/AirBossManager.h"
#include "features/boss/Module/airBoss/model/AirBossTimeCtrl.h"
#include "features/boss/Module/airBoss/view/AirBossPops.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::airBoss::view {

using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using controller::AirBossCtrl;
using model::AirBossManager;
using model::AirBossTimeCtrl;

namespace {

int32_t sysValue(int32_t id) { return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(id).toInt(); }

}  // namespace

AirBossEnter::AirBossEnter() {
    // Makes sure the controller, with its message handlers, exists before the page asks for data.
    AirBossCtrl::getInstance();
    setKey(KEY);
    // Opened from the home page's icon: the return button leads back there.
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    loadAtlas();
}

// Without its atlas the view still opens, with its pictures missing.
void AirBossEnter::loadAtlas() {
    // Listens before the load begins, so an early failure is not missed. Listener and completion
    // both belong to mAtlas, which dispose clears.
    mAtlas += addEventListener(
        TEXTURE_LOAD_FAILED, engine::events::EventListener([this](engine::events::Event* e) {
            // Once a skin or layout path is there, the layout is already on its way and must not
            // be set twice.
            if (skin() || uiRPath()) return;
            GameBase::Log::controller::SLOG::WARN("[AirBossEnter] atlas not loaded: " + e->data().toString());
            setUiRPath(LAYOUT);
        }));
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mAtlas.bind([this] {
        if (!uiRPath()) setUiRPath(LAYOUT);
    }));
}

// The clock's listeners hold a plain pointer to this page, so they must not outlive it.
AirBossEnter::~AirBossEnter() { leaveClock(); }

void AirBossEnter::onInitView() {
    static constexpr std::pair<const char*, int32_t> CAPTIONS[] = {
        {"_N_label_sjboss", 1017}, {"_N_label_text1", 1484},   {REST_CAPTION, 1298},
        {"_N_label_gongxun", 825}, {"_N_label_paiming", 1384}, {"_N_label_zdl", 1487},
        {"_N_label_zdhf", 1488},   {"_N_label_ms3", 1491},     {"_N_label_ms4", 1492}};
    for (const auto& [name, text] : CAPTIONS) setText(name, LanguageConfig::Get(text));
    // The ticks are mere marks: the canvases bound below take the touches, and setAutoCD and
    // setAutoFight show or hide them.
    for (const char* tick : {AUTO_CD_TICK, AUTO_FIGHT_TICK})
        if (auto* child = getChildDeeply(tick)) {
            child->setTouchable(false);
            child->setVisible(false);
        }
    static constexpr std::pair<const char*, int32_t> BUTTONS[] = {
        {"_N_btn_ckpm", 1485}, {"_N_btn_pmjl", 1486}, {"_N_btn_qcCD", 1489}, {"_N_btn_zhandou", 816}};
    for (const auto& [name, text] : BUTTONS) setText(name, LanguageConfig::Get(text));
    // Measured here while the bar still has its full width; updateBossBlood scales from this
    // value, not from the current width, so the share does not compound.
    if (auto* bar = getChildDeeply(BLOOD_BAR)) _bloodWidth = static_cast<int32_t>(bar->width());
    setText(CD_TIMER, AirBossCtrl::CD_ZERO);
    setText(REST_TIMER, AirBossCtrl::REST_ZERO);
    // Matches the text just written, so updateCD and updateRestTime skip a first update that would
    // change nothing.
    mCdShown = AirBossCtrl::CD_ZERO;
    mRestShown = AirBossCtrl::REST_ZERO;
    bindTouchEvent(
        "_N_btn_zhandou", [this] { attackAirBoss(); }, "_N_btn_ckpm", [this] { openRankView(); }, "_N_btn_pmjl",
        [this] { openAwardView(); }, "_N_btn_qcCD", [this] { clearCD(); }, "_N_canvas_quan1", [this] { setAutoCD(); },
        "_N_canvas_quan2", [this] { setAutoFight(); });
    // Answers that came before the skin existed were dropped by the update methods, so the data is
    // asked for again.
    auto ctrl = AirBossCtrl::getInstance();
    ctrl->requestScore();
    ctrl->requestBossBlood();
}

// The boss id is not used; icon and name come from the monster group. An unknown group leaves the
// old ones in place.
void AirBossEnter::updateBossInfo(int32_t, int32_t mongId) {
    if (!skin()) return;
    auto group = GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonsterGroup(mongId);
    if (!group) return;
    loadSingleAndFill("_N_icon_bossicon", HEAD_FOLDER + std::to_string(group->resId) + ".png");
    setText("_N_label_bossname", group->name);
}

// Share of blood left, from 0 to 1: 250 of 1000 gives 0.25, 1200 of 1000 gives 1, a negative value
// gives 0. A total of 0 or less gives 0 and avoids the division.
double AirBossEnter::bloodShare(int32_t cur, int32_t total) {
    if (total <= 0) return 0;
    return std::clamp(static_cast<double>(cur) / static_cast<double>(total), 0.0, 1.0);
}

void AirBossEnter::updateBossBlood(int32_t cur, int32_t total) {
    if (!skin()) return;
    setText("_N_label_zdlnum", std::to_string(cur) + "/" + std::to_string(total));
    if (auto* bar = getChildDeeply(BLOOD_BAR)) {
        const double share = bloodShare(cur, total);
        // An empty bar is hidden: a picture scaled to nothing would answer touches anywhere.
        bar->setVisible(share > 0);
        // With a full width of 200, a share of 0.25 sets 50.
        if (share > 0) bar->setWidth(share * _bloodWidth);
    }
}

void AirBossEnter::updateScore(int32_t gongxun, int32_t rank) {
    if (!skin()) return;
    setText("_N_label_gxnum", std::to_string(gongxun));
    // No place yet reads as the ranking screens say it, not as place 0.
    setText("_N_label_pmnum", rank < 1 ? LanguageConfig::Get(TEXT_NO_RANK) : std::to_string(rank));
}

// Fills the two reward places; index 0 goes to the controls ending in 1, index 1 to those ending
// in 2. An id without an item record leaves its place untouched.
void AirBossEnter::updateGets(int32_t rgId, int32_t kgId) {
    if (!skin()) return;
    auto items = Module::Item::Main::ItemManager::getInstance();
    const std::pair<int32_t, int32_t> rewards[] = {{rgId, _rgId}, {kgId, _kgId}};
    for (int i = 0; i < 2; ++i) {
        const auto [id, shown] = rewards[i];
        auto cfg = items->get_cfg(id);
        if (!cfg) continue;
        const std::string n = std::to_string(i + 1);
        // Texts are rewritten on each answer, but the picture is loaded only for a changed id, as
        // scores arrive repeatedly.
        if (id != shown) loadSingleAndFill("_N_icon_goodsicon" + n, cfg->IconPath());
        setText("_N_label_goodsname" + n, cfg->name);
        setText("_N_label_ms" + n, cfg->describe);
    }
    _rgId = rgId;
    _kgId = kgId;
}

// Called by the clock with a formatted time. Caption and time are compared with what is shown, so
// unchanged texts are not set again on each tick.
void AirBossEnter::updateRestTime(const std::string& text) {
    if (!skin()) return;
    // The caption follows the state of the window: the time counts to the start before it and to
    // the end during it.
    const int32_t caption = AirBossManager::isStart() ? TEXT_RUNNING : TEXT_BEFORE;
    if (caption != mRestCaption) {
        mRestCaption = caption;
        setText(REST_CAPTION, LanguageConfig::Get(caption));
    }
    if (text != mRestShown) {
        mRestShown = text;
        setText(REST_TIMER, text);
    }
}

void AirBossEnter::updateCD(const std::string& text) {
    if (!skin()) return;
    if (text != mCdShown) {
        mCdShown = text;
        setText(CD_TIMER, text);
    }
    // Runs even when the text has not changed, because autoFight counts these calls to space out
    // its requests.
    AirBossCtrl::getInstance()->autoFight();
}

// Used when the battle begins, so neither pop-up stays open over the scene; a view never opened is
// null and skipped.
void AirBossEnter::closeOtherView() {
    if (_rankView) _rankView->setIsPop(false);
    if (_awardView) _awardView->setIsPop(false);
}

// Hides both ticks and drops both flags, whichever mode was on; it is called for a YES in the
// controller's alert and when the page is deactivated.
void AirBossEnter::clearAuto() {
    setVisible({AUTO_CD_TICK, AUTO_FIGHT_TICK}, false);
    auto model = AirBossManager::getInstance();
    model->isAutoCd = false;
    model->isAutofight = false;
}

void AirBossEnter::attackAirBoss() { AirBossCtrl::getInstance()->requestAttackBoss(); }

// The view is built at the first opening and kept for later ones until dispose.
void AirBossEnter::openRankView() {
    if (!_rankView) _rankView = std::make_shared<AirBossRankView>();
    _rankView->setIsPop(true);
}

void AirBossEnter::openAwardView() {
    if (!_awardView) _awardView = std::make_shared<AirBossAwardView>();
    _awardView->setIsPop(true);
}

void AirBossEnter::clearCD() { AirBossCtrl::getInstance()->requestClearCD(); }

void AirBossEnter::warn(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

// Toggles the automatic fight. VIP level is tested first and player level second, and a failed
// test warns and leaves the mode unchanged. Both limits are inclusive: a player exactly at the
// needed level passes.
void AirBossEnter::setAutoFight() {
    const int32_t vip = sysValue(SYS_VIP_AUTO_FIGHT);
    if (GameBase::vip::model::VipManager::getInstance()->vipLev() < vip) {
        warn("VIP" + std::to_string(vip) + LanguageConfig::Get(TEXT_VIP_NEEDED));
        return;
    }
    const int32_t level = sysValue(SYS_LEVEL_AUTO_FIGHT);
    if (Config::AccountInfo::level < level) {
        warn(LanguageConfig::substitute(TEXT_LEVEL_NEEDED, {runtime::Value(level)}));
        return;
    }
    auto model = AirBossManager::getInstance();
    if (model->isAutofight) {
        setVisible({AUTO_FIGHT_TICK}, false);
        model->isAutofight = false;
        return;
    }
    setVisible({AUTO_FIGHT_TICK}, true);
    model->isAutofight = true;
    // Counts as a first step right away, without waiting for the next tick.
    AirBossCtrl::getInstance()->autoFight();
}

// Switching off is immediate, but switching on asks first, since this mode spends diamonds without
// a further question.
void AirBossEnter::setAutoCD() {
    const int32_t vip = sysValue(SYS_VIP_AUTO_CD);
    if (GameBase::vip::model::VipManager::getInstance()->vipLev() < vip) {
        warn("VIP" + std::to_string(vip) + LanguageConfig::Get(TEXT_VIP_NEEDED));
        return;
    }
    auto model = AirBossManager::getInstance();
    if (model->isAutoCd) {
        setVisible({AUTO_CD_TICK}, false);
        model->isAutoCd = false;
        return;
    }
    // The screen may be pooled before the answer: the answer asks for it again.
    Alert::show(LanguageConfig::Get(TEXT_AUTO_CD_ASK), Alert::YES | Alert::NO, mSubs.bind([this](CloseEvent* e) {
        // The flag and tick are still unchanged here, so any answer but YES leaves the mode off.
        if (!e || e->detail != Alert::YES) return;
        setVisible({AUTO_CD_TICK}, true);
        AirBossManager::getInstance()->isAutoCd = true;
        AirBossCtrl::getInstance()->autoClearCD();
    }),
                true, 370, 200);
}

void AirBossEnter::onActive() {
    ContentView::onActive();
    auto model = AirBossManager::getInstance();
    // Set before autoClearCD below, which does nothing unless the page is marked as active.
    model->isInAriBossViw = true;
    // Coming back from a battle, the flag is used up once and the clearing is left to the timer in
    // AirBossCtrl::onResultClosed.
    if (model->isNowComfromAriBoss) {
        model->isNowComfromAriBoss = false;
        return;
    }
    AirBossCtrl::getInstance()->autoClearCD();
}

void AirBossEnter::onDeactive() {
    ContentView::onDeactive();
    auto model = AirBossManager::getInstance();
    model->isInAriBossViw = false;
    // Stops the clock but keeps its listeners; showAirBossView starts it again. The slot is read
    // directly so that closing creates no clock.
    if (const auto& clock = ::common::Singleton<AirBossTimeCtrl>::slot()) clock->stop();
    // The automatic modes need the active page, so they end with it, and the player is told only
    // if one was on.
    if (model->isAutoCd || model->isAutofight) {
        clearAuto();
        warn(LanguageConfig::Get(TEXT_AUTO_ENDED));
    }
    // With the ids back at 0, the next updateGets loads both pictures again.
    _rgId = 0;
    _kgId = 0;
}

// A pooled page keeps its old skin and values, and onInitView's requests belong to the first
// build, so fresh data is asked for here.
void AirBossEnter::OnGetFromPool() {
    auto ctrl = AirBossCtrl::getInstance();
    ctrl->requestScore();
    ctrl->requestBossBlood();
    ContentView::OnGetFromPool();
}

// Removes this page's two listeners and no one else's; the controller's workers stay and are
// removed by the controller.
void AirBossEnter::leaveClock() {
    const auto& clock = ::common::Singleton<AirBossTimeCtrl>::slot();
    if (!clock) return;
    clock->removeFormatTimeListener(0, AirBossTimeCtrl::Listener(this, &AirBossEnter::updateRestTime));
    clock->removeFormatTimeListener(0, AirBossTimeCtrl::Listener(this, &AirBossEnter::updateCD));
}

void AirBossEnter::OnPutIntoPool() {
    // Done before the page is pooled, so a waiting page gets no ticks and cannot drive autoFight.
    leaveClock();
    ContentView::OnPutIntoPool();
}

void AirBossEnter::dispose() {
    leaveClock();
    // Drops the answer of an open automatic clearing question, which would otherwise call into a
    // disposed page.
    mSubs.clear();
    mAtlas.clear();
    if (_rankView) _rankView->dispose();
    if (_awardView) _awardView->dispose();
    _rankView.reset();
    _awardView.reset();
    ContentView::dispose();
}

}  // namespace Module::airBoss::view
