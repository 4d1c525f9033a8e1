/*
 * Shows the running guild battle and follows it by two routes. Manager notifications redraw the
 * part that changed, while a timer in updateTimeDes compares server time with the activity notice
 * and decides whether the fight is before, during or after its period. That decision is kept in
 * _isOpen, which steers the battle clip and the end notification. Activation draws the stored
 * data, reports the player as watching and requests fresh data; deactivation undoes this. A start
 * notification leads to the scene switch.
 */
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleInfoView.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/common/Consts/ColorTxt.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/guildbattle/Module/GuildBattle/GuildBattleInstance.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleLists.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::GuildBattle::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::LMList::LMDataProvider;
using Config::LanguageConfig;
using controller::GuildBattleCtrl;
using GameBase::GameMain::Model::EntryMgr;
using manager::GuildBattleMgr;

namespace {
GuildBattleMgr& model() { return *GuildBattleMgr::getInstance(); }

// Wraps the row pointers in a fresh provider on each refresh; the lists get a whole new provider
// instead of single changes.
template <class Row>
std::shared_ptr<LMDataProvider> providerOf(const std::vector<std::shared_ptr<Row>>& rows) {
    auto items = std::make_shared<runtime::Array>();
    items->reserve(rows.size());
    for (const auto& row : rows) items->push_back(runtime::Value::box(row));
    return std::make_shared<LMDataProvider>(std::move(items));
}

std::string hex(uint32_t color) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "0x000000";
    // Writes the digits from right to left behind the 0x prefix. For 0xFBE3A7, i = 0 puts 7 at
    // index 7 and i = 5 puts F at index 2. Bits above the lower 24 are ignored.
    for (int i = 0; i < 6; ++i) out[7 - i] = digits[(color >> (4 * i)) & 0xF];
    return out;
}
}  // namespace

GuildBattleInfoView::GuildBattleInfoView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    // The page's own layout only after both cell layouts.
    loadClass({list::GuildBattleRankItem::LAYOUT, list::GuildBattleProgressItem::LAYOUT},
              runtime::Delegate<>(mLoad.bind([this] { init2(); })));
}

// Timer and subscriptions hold callbacks into this object, so they are dropped here too, in case
// dispose has not run.
GuildBattleInfoView::~GuildBattleInfoView() {
    cancelStatusTimer();
    mEvents.clear();
    mClip.clear();
    mLoad.clear();
}

void GuildBattleInfoView::dispose() {
    cancelStatusTimer();
    // Cleared along with the timer, because updateTimeDes arms a new one whenever this is true.
    _showTime = false;
    removeEvent();
    OnCircleEffEnd();
    mLoad.clear();
    ContentView::dispose();
}

void GuildBattleInfoView::init2() { setUiRPath(LAYOUT); }

void GuildBattleInfoView::onInitView() {
    const std::pair<const char*, int32_t> captions[] = {
        {"_N_label_people_1", 1540}, {"_N_label_ghpm", 1079}, {"_N_label_grpm", 1541}, {"_N_label_gh", 1003},
        {"_N_label_jf", 1306},       {"_N_label_rs", 1542},   {"_N_label_name", 1543}, {"_N_label_jf2", 1306},
        {"_N_label_gh2", 1003},      {"_N_label_pk", 1544},   {"_N_jf", 1242},         {"_N_btn", 1545}};
    for (const auto& [name, text] : captions) setText(name, LanguageConfig::Get(text));
    _pkTxt = t("_N_label_pk");
    _btn = b("_N_btn");
    bindTouchEvent("_N_btn", [this] { toubtn(); });
    _life = t("_N_label_reborn_2");
    _lifeDes = t("_N_label_reborn_1");
    _num = t("_N_label_people_2");
    _guildRank = t("_N_label_guildrank");
    _myRank = t("_N_label_selfrank");
    // The plain field serves as the base for a text that can carry several colours. If it is
    // absent or has no parent, _timeDes stays null and status only records its string.
    if (auto* field = t("_N_label_timedescribe"); field && field->parent()) {
        _timeDes = ::common::Consts::ColorTxt::create(field, 3);
        _timeDes->setY(_timeDes->y() - 4);
    }
    _rankList = std::make_shared<list::GuildBattleRankList>();
    _rankList->setX(75);
    _rankList->setY(220);
    _mRankList = std::make_shared<list::GuildBattleMRankList>();
    _mRankList->setX(333);
    _mRankList->setY(220);
    _progressList = std::make_shared<list::GuildBattleProgressList>();
    _progressList->setX(60);
    _progressList->setY(434);
    if (_skin) {
        _skin->addChild(_rankList);
        _skin->addChild(_mRankList);
        _skin->addChild(_progressList);
    }
}

// Counterpart of OnPutIntoPool: the lists' listeners and the page's own subscriptions are taken up
// together, so a pooled page does not react to battle notifications.
void GuildBattleInfoView::OnGetFromPool() {
    if (_rankList) _rankList->AddListener();
    if (_mRankList) _mRankList->AddListener();
    if (_progressList) _progressList->AddListener();
    addEvent();
    ContentView::OnGetFromPool();
}

void GuildBattleInfoView::OnPutIntoPool() {
    if (_rankList) _rankList->RemoveListener();
    if (_mRankList) _mRankList->RemoveListener();
    if (_progressList) _progressList->RemoveListener();
    removeEvent();
    ContentView::OnPutIntoPool();
}

void GuildBattleInfoView::addEvent() {
    // A second subscription would run each handler twice per notification, so repeated calls end
    // here.
    if (_isAddEvent) return;
    _isAddEvent = true;
    auto route = [this](const char* type, void (GuildBattleInfoView::*handler)()) {
        mEvents += GameDispatcher::addNotify(type, runtime::Listener(this, handler));
    };
    route(GuildBattleInstance::GUILD_BATTLE_RANK_CHANGE, &GuildBattleInfoView::updateRank);
    route(GuildBattleInstance::GUILD_BATTLE_MY_RANK_CHANGE, &GuildBattleInfoView::updateMyRank);
    route(GuildBattleInstance::GUILD_BATTLE_INFO_CHANGE, &GuildBattleInfoView::updateInfo);
    route(GuildBattleInstance::GUILD_BATTLE_PROGRESS_CHANGE, &GuildBattleInfoView::updateProgress);
    route(GuildBattleInstance::GUILD_BATTLE_START, &GuildBattleInfoView::starBattle);
}

void GuildBattleInfoView::removeEvent() {
    _isAddEvent = false;
    mEvents.clear();
}

void GuildBattleInfoView::onActive() {
    ContentView::onActive();
    // Everything below needs the layout, which is set only after the cell layouts have loaded.
    // Until then neither the watching state nor the requests are sent.
    if (!layoutBuilt()) return;
    updateRank();
    updateMyRank();
    updateInfo();
    updateProgress();
    // _isOpen survives deactivation, so a page that comes back during the fight restarts its clip
    // here. If it is still false, nothing plays until updateTimeDes finds the fight running.
    PlayEffect();
    auto ctrl = GuildBattleCtrl::getInstance();
    ctrl->send_state(GuildBattleCtrl::STATE_WATCHING);
    ctrl->request_info();
    ctrl->request_rank();
    // Must precede updateTimeDes, which re-arms itself only while this is set.
    _showTime = true;
    updateTimeDes();
}

void GuildBattleInfoView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
    // The flag and the timer go together to end the half-second cycle. _isOpen is left as it is
    // for the next activation.
    _showTime = false;
    cancelStatusTimer();
    OnCircleEffEnd();
    GuildBattleCtrl::getInstance()->send_state(GuildBattleCtrl::STATE_LEFT);
}

void GuildBattleInfoView::updateRank() {
    if (!layoutBuilt()) return;
    const auto& mgr = model();
    if (_guildRank) _guildRank->setText(std::to_string(mgr._my_guild_rank));
    int32_t place = 1;
    // Places are written into the manager's own row objects, by position from 1, before the list
    // receives them. The array must therefore already be in ranking order.
    for (const auto& row : mgr.RankArr()) row->rank = place++;
    if (_rankList) {
        _rankList->setDataProvider(providerOf(mgr.RankArr()));
        // Follows the provider change on every refresh, as in the other two lists.
        _rankList->AddTouchableLayer();
    }
}

void GuildBattleInfoView::updateMyRank() {
    if (!layoutBuilt()) return;
    const auto& mgr = model();
    if (_myRank) _myRank->setText(std::to_string(mgr._my_rank));
    int32_t place = 1;
    // Same numbering as in updateRank, on the member rows.
    for (const auto& row : mgr.MyRankArr()) row->rank = place++;
    if (_mRankList) {
        _mRankList->setDataProvider(providerOf(mgr.MyRankArr()));
        _mRankList->AddTouchableLayer();
    }
}

void GuildBattleInfoView::updateInfo() {
    if (!layoutBuilt()) return;
    const auto& mgr = model();
    // Below 0 the caption turns red and the number is emptied; 0 is still an ordinary count and is
    // shown as 0. Both branches set the colour, so the red does not stay once the count is back.
    if (mgr._life < 0) {
        if (_lifeDes) {
            _lifeDes->setText(LanguageConfig::Get(TEXT_NO_LIVES));
            _lifeDes->setColor(RED);
        }
        if (_life) _life->setText("");
    } else {
        if (_lifeDes) {
            _lifeDes->setText(LanguageConfig::Get(TEXT_LIVES));
            _lifeDes->setColor(WHITE);
        }
        if (_life) _life->setText(std::to_string(mgr._life));
    }
    if (!_num) return;
    auto sys = EntryMgr::getInstance();
    const int32_t n = mgr._num;
    // The limits are tested from the largest down, and the first one reached wins. With limits of
    // 100, 50 and 20, 60 participants give TEXT_SOME and 19 are shown as the number itself.
    // Ascending tests would stop at the lowest limit.
    if (n >= sys->getSysValue(SYS_MANY).toInt())
        _num->setText(LanguageConfig::Get(TEXT_MANY));
    else if (n >= sys->getSysValue(SYS_SOME).toInt())
        _num->setText(LanguageConfig::Get(TEXT_SOME));
    else if (n >= sys->getSysValue(SYS_FEW).toInt())
        _num->setText(LanguageConfig::Get(TEXT_FEW));
    else
        _num->setText(std::to_string(n));
}

void GuildBattleInfoView::updateProgress() {
    if (!layoutBuilt() || !_progressList) return;
    _progressList->setDataProvider(providerOf(model().ProgressArr()));
    // New lines are appended at the end of the log, so the list moves there after each refresh to
    // show the latest.
    _progressList->MoveToBottom();
    _progressList->AddTouchableLayer();
}

// Zero means that no timer is pending, which makes repeated calls harmless.
void GuildBattleInfoView::cancelStatusTimer() {
    if (_timeID) runtime::clearTimeout(_timeID);
    _timeID = 0;
}

// Builds the coloured runs for display and, in parallel, the readable string that statusLine
// returns. Two segments A in white and B in red give A|0xFFFFFF+B|0xFF0000.
void GuildBattleInfoView::status(std::initializer_list<std::pair<std::string, uint32_t>> segments) {
    runtime::Array runs;
    mStatus.clear();
    for (const auto& [text, color] : segments) {
        runs.push_back(runtime::Value::object(
            {{"text", runtime::Value(text)}, {"color", runtime::Value(static_cast<double>(color))}}));
        if (!mStatus.empty()) mStatus += "+";
        mStatus += text + "|" + hex(color);
    }
    if (_timeDes) _timeDes->setTxtArr(runs);
}

void GuildBattleInfoView::updateTimeDes() {
    cancelStatusTimer();
    // The next tick is armed before the phase is worked out, since two of the branches below
    // return early. Cancelling first keeps a direct call from onActive from starting a second
    // cycle.
    if (_showTime) _timeID = runtime::setTimeout(mLoad.bind([this] { updateTimeDes(); }), STATUS_MS);
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    auto notice = Welfare::module::WelfareManager::getInstance()->getHDByType(model().FIGHT_ID);
    using GameBase::TimeMgr::TimeUtil;
    // Notice times are in seconds, server time in milliseconds. With prepareTime 1000 and endTime
    // 4600, this branch holds below 1000000, the running one below 4602000, and later ticks fall
    // through to the end.
    if (notice && now < static_cast<double>(notice->prepareTime) * 1000.0) {
        _isOpen = false;
        status({{LanguageConfig::Get(TEXT_BEFORE), uint32_t{WHITE}},
                {TimeUtil::getTimeStr(static_cast<double>(notice->prepareTime), 0, 0), uint32_t{TIME_COLOR}}});
        return;
    }
    const double end = static_cast<double>(notice ? notice->endTime : 0) + END_GRACE_SECONDS;
    if (notice && now < end * 1000.0) {
        // Clip and watching state belong to the change from closed to open; without this test they
        // would be repeated on every tick.
        if (!_isOpen) {
            _isOpen = true;
            PlayEffect();
            GuildBattleCtrl::getInstance()->send_state(GuildBattleCtrl::STATE_WATCHING);
        }
        status({{LanguageConfig::Get(TEXT_DURING), uint32_t{WHITE}},
                {TimeUtil::getTimeStr(end, 0, 0), uint32_t{TIME_COLOR}}});
        return;
    }
    // Reached after the period or when there is no notice. The end notification goes out once per
    // observed fight: a page that never saw it running does not send it.
    if (_isOpen) {
        _isOpen = false;
        // With _isOpen already false, this stops the clip and starts no new one.
        PlayEffect();
        GameDispatcher::sendNotify(GuildBattleInstance::SHOW_GUILD_BATTLE_END);
    }
    std::string after = EntryMgr::getInstance()->getSysValue(SYS_AFTER).toString();
    // Removes every double quote from the setting, so a value stored as "20:00" with its quotes
    // appears as 20:00.
    std::erase(after, '"');
    status({{LanguageConfig::Get(TEXT_AFTER) + after, uint32_t{WHITE}}});
}

void GuildBattleInfoView::starBattle() {
    auto& mgr = model();
    // The flag lives in the manager and is set before the switch, so another start notification is
    // ignored while a battle is under way, even if it arrives during switchScene.
    if (mgr._is_in_battle) return;
    mgr._is_in_battle = true;
    // A refused switch (busy, no line-up) leaves no battle to wait for.
    if (!GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(mgr.SceneID()))
        mgr._is_in_battle = false;
}

void GuildBattleInfoView::toubtn() { GameDispatcher::sendNotify(RULES_CONTENT_EVENT, runtime::Value(RULES_KEY)); }

void GuildBattleInfoView::PlayEffect() {
    // Clears a clip that is still playing, so at most one is on the page.
    OnCircleEffEnd();
    if (!_isOpen) return;
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    addChild(_CircleEff);
    if (_pkTxt) {
        // Above the clip.
        addChild(std::static_pointer_cast<engine::display::DisplayObject>(_pkTxt->shared_from_this()));
        _pkTxt->setVisible(true);
    }
    _CircleEff->setX(EFFECT_X);
    _CircleEff->setY(EFFECT_Y);
    _CircleEff->IsCenterPivot = true;
    // Kept apart from mEvents so that the end of a clip drops this listener without touching the
    // battle notifications.
    mClip += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                          engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(EFFECT, EFFECT_SECONDS, true, 1);
}

// Serves as the completion handler and as the general stop, so it must also cope with no clip
// being there; the caption is hidden either way.
void GuildBattleInfoView::OnCircleEffEnd() {
    if (_pkTxt) _pkTxt->setVisible(false);
    mClip.clear();
    if (!_CircleEff) return;
    // Moving the clip into a local empties the member first, so effectPlaying is already false and
    // the object stays alive through removal and dispose.
    auto clip = std::move(_CircleEff);
    _CircleEff.reset();
    if (clip->parent() == this) removeChild(clip.get());
    clip->dispose();
}

}  // namespace Module::GuildBattle::view
