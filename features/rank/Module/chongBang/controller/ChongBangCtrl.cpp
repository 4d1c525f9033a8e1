/*
 * Runs the ranking race: it opens one shared page for all tabs, exchanges messages 4600 to 4603
 * with the server and drives the entry button with its prize count. The 4603 reply holds the
 * configured rows, so it has to arrive before a tab is opened for that tab to have rows. Opening a
 * tab fills the page from this configuration, and for some tabs also asks for 4600, whose reply
 * updates the page. The prize count takes its own path: 4601 stores it and raises an event, after
 * which handlePrizedNumChange can draw it.
 */
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/rank/Module/chongBang/model/ChongBangConst.h"
#include "features/rank/Module/chongBang/model/ChongBangVo.h"
#include "features/rank/Module/chongBang/view/ChongBangView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "net/Socket/chongbangCmd/CCMD4600.h"
#include "net/Socket/chongbangCmd/CCMD4601.h"
#include "net/Socket/chongbangCmd/CCMD4602.h"
#include "net/Socket/chongbangCmd/CCMD4603.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4601.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4603.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::chongBang::controller {

using ::common::Events::GameDispatcher;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;
using model::ChongBangConst;

namespace {

template <class F>
int32_t valueOf(const F& field) {
    return field ? static_cast<int32_t>(field->value) : 0;
}

// Searches depth first, trying the direct children of a container before going deeper. A child
// that is not a container becomes null in the cast and ends that branch.
engine::display::DisplayObject* named(const engine::display::DisplayObjectContainer* root, std::string_view name) {
    if (!root) return nullptr;
    if (auto* child = root->getChildByName(name)) return child;
    for (int32_t i = 0; i < root->numChildren(); ++i)
        if (auto* found =
                named(dynamic_cast<const engine::display::DisplayObjectContainer*>(root->getChildAt(i)), name))
            return found;
    return nullptr;
}

// Tabs count from 1 while the constant arrays count from 0, so this check guards the index
// biaoQianId - 1.
bool isTab(int32_t biaoQianId) { return biaoQianId >= 1 && biaoQianId <= ChongBangConst::TAB_COUNT; }

}  // namespace

ChongBangCtrl::ChongBangCtrl() { addListeners(); }

ChongBangCtrl::~ChongBangCtrl() = default;

void ChongBangCtrl::addListeners() {
    // Each tab has its own show event; the listener copies the tab number, so it keeps its own
    // value after the loop moves on.
    for (int32_t tab = 1; tab <= ChongBangConst::TAB_COUNT; ++tab)
        mSubs += GameDispatcher::addNotify(PopKey::showEvent(popKeyOf(tab)),
                                           runtime::Listener([this, tab] { openChongBangView(tab); }));
    mSubs += on(this, &ChongBangCtrl::handle4600);
    mSubs += on(this, &ChongBangCtrl::handle4602);
    mSubs += on(this, &ChongBangCtrl::handle4601);
    mSubs += on(this, &ChongBangCtrl::handler4603);
}

// Subscriptions go first, so no reply or show event reaches the controller while the page is
// released. The page is released before its holder is dropped.
void ChongBangCtrl::dispose() {
    mSubs.clear();
    if (_chongBangView) _chongBangView->release();
    _chongBangView.reset();
    _prizedNum = 0;
}

void ChongBangCtrl::disposeStatic() { ::common::Singleton<ChongBangCtrl>::endIfCurrent(this); }

void ChongBangCtrl::disposeWhenLogout() { ::common::Singleton<ChongBangCtrl>::endIfCurrent(this); }

void ChongBangCtrl::getServerChongbangCfg() { send(std::make_shared<Socket::chongbangCmd::CCMD4603>()); }

// Keeps the whole reply; getCfgDataByBiaoQianId picks a tab's rows from it on demand.
void ChongBangCtrl::handler4603(const std::shared_ptr<Socket::chongbangCmd::SCMD4603>& msg) { _scmd4603 = msg; }

void ChongBangCtrl::request4601() { send(std::make_shared<Socket::chongbangCmd::CCMD4601>()); }

void ChongBangCtrl::handle4601(const std::shared_ptr<Socket::chongbangCmd::SCMD4601>& msg) {
    // The count is stored before the event goes out, since handlers that draw it read _prizedNum.
    _prizedNum = valueOf(msg->a_prizedNum);
    GameDispatcher::sendNotify(ChongBangConst::EVENT_PRIZED_NUM_CHANGE);
}

void ChongBangCtrl::requestDataByBiaoQianId(int32_t biaoQianId) {
    auto message = std::make_shared<Socket::chongbangCmd::CCMD4600>();
    message->a_biaoQianId = Socket::Int8(biaoQianId);
    send(message);
}

void ChongBangCtrl::handle4600(const std::shared_ptr<Socket::chongbangCmd::SCMD4600>& msg) {
    // A reply that arrives when there is no page is dropped.
    if (auto page = chongBangView()) page->updateListServerData(msg->b_list);
}

// Claims a row by its id, which travels as a 16-bit number. An id below 0 or above MAX_CLAIM_ID is
// logged and not sent, so it cannot wrap into another row's id.
void ChongBangCtrl::request4602(int32_t id) {
    if (id < 0 || id > MAX_CLAIM_ID) {
        SLOG::WARN("ranking race: row " + std::to_string(id) + " does not fit the claim; not claimed");
        return;
    }
    auto message = std::make_shared<Socket::chongbangCmd::CCMD4602>();
    message->a_id = Socket::Int16(id);
    send(message);
}

void ChongBangCtrl::handle4602(const std::shared_ptr<Socket::chongbangCmd::SCMD4602>& msg) {
    // The claim reply is wrapped as a list of one and takes the same update path as 4600.
    if (auto page = chongBangView()) page->updateListServerData({msg});
}

// Copies the rows of one tab into fresh objects, in the reply's order. Before the 4603 reply the
// result is empty; null entries are skipped, and absent fields become 0 or an empty string.
ChongBangCtrl::Rows ChongBangCtrl::getCfgDataByBiaoQianId(int32_t biaoQianId) const {
    Rows rows;
    if (!_scmd4603) return rows;
    for (const auto& info : _scmd4603->a_chongbangArr) {
        if (!info || valueOf(info->b_biaoQianId) != biaoQianId) continue;
        auto row = std::make_shared<model::ChongBangVo>();
        row->id = valueOf(info->a_id);
        row->biaoQianId = valueOf(info->b_biaoQianId);
        row->goodsId = valueOf(info->c_goodsId);
        row->tiaoJianStr = info->d_tiaoJianStr.value_or("");
        row->prizeStr = info->e_prizeStr.value_or("");
        row->severId = valueOf(info->f_severId);
        row->activityId = valueOf(info->g_activityId);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Null both when no holder exists and when the holder has no page, so callers need just one check.
std::shared_ptr<view::ChongBangView> ChongBangCtrl::chongBangView() const {
    return _chongBangView ? _chongBangView->page() : nullptr;
}

void ChongBangCtrl::openChongBangView(int32_t biaoQianId) {
    using Holder = GameBase::Main::model::PooledPage<view::ChongBangView>;
    const int32_t key = popKeyOf(biaoQianId);
    // A holder is made only when there is no page; otherwise the existing page is reused and
    // setKey moves it to the new tab.
    if (!chongBangView()) _chongBangView = std::make_unique<Holder>(key);
    auto& page = _chongBangView->take();
    page.setKey(key);
    currentSelecteActivityId = activityOf(biaoQianId);
    // The configured rows go in before the page pops up, and the server's data is asked for last,
    // when the page is there to receive it.
    page.updateListCfgData(getCfgDataByBiaoQianId(biaoQianId));
    page.popView();
    page.resetTime();
    // Only tabs up to BIAO_QIAN_ID_COPY and the tab BIAO_QIAN_ID_GH ask for server data; the
    // others show just their configured rows.
    if (biaoQianId <= ChongBangConst::BIAO_QIAN_ID_COPY || biaoQianId == ChongBangConst::BIAO_QIAN_ID_GH)
        requestDataByBiaoQianId(biaoQianId);
}

// Tab 1 gives POP_KEYS[0]; a number that is no tab gives 0.
int32_t ChongBangCtrl::popKeyOf(int32_t biaoQianId) {
    return isTab(biaoQianId) ? ChongBangConst::POP_KEYS[static_cast<size_t>(biaoQianId - 1)] : 0;
}

int32_t ChongBangCtrl::activityOf(int32_t biaoQianId) {
    return isTab(biaoQianId) ? ChongBangConst::ACTIVITYID_ARRAY[static_cast<size_t>(biaoQianId - 1)] : 0;
}

bool ChongBangCtrl::isActivityOpenById(int32_t activityId) {
    auto notice = Module::Welfare::module::WelfareManager::getInstance()->getHDByType(activityId);
    // The end time is in seconds and the server time in milliseconds, hence the factor: an end of
    // 1000 becomes 1000000, and the activity is closed from that very millisecond on. No notice
    // also means closed.
    return notice &&
           static_cast<double>(notice->endTime) * 1000.0 - GameBase::TimeMgr::TimeMgr::getInstance()->serverTime() > 0;
}

bool ChongBangCtrl::isHasChongBangActivity() {
    for (int32_t activity : ChongBangConst::ACTIVITYID_ARRAY)
        if (isActivityOpenById(activity)) return true;
    return false;
}

// Returns seconds, unlike the milliseconds compared in isActivityOpenById, and 0 when there is no
// notice.
double ChongBangCtrl::getEndTimestampById(int32_t activityId) {
    auto notice = Module::Welfare::module::WelfareManager::getInstance()->getHDByType(activityId);
    return notice ? static_cast<double>(notice->endTime) : 0;
}

// The lowest open tab wins: with tabs 2 and 3 open the result is tab 2's key. 0 means that none is
// open.
int32_t ChongBangCtrl::getDefaultPopKey() {
    for (int32_t tab = 1; tab <= ChongBangConst::TAB_COUNT; ++tab)
        if (isActivityOpenById(activityOf(tab))) return popKeyOf(tab);
    return 0;
}

void ChongBangCtrl::btnChongBangHandler(engine::display::DisplayObject* btnChongBang,
                                        engine::display::DisplayObject* bgChongBangPrizedNum,
                                        engine::text::TextField* textChongBangPrizedNum) {
    // With an activity open, the count is only requested here and the badge waits for the 4601
    // reply. With none open, button and badge are hidden at once and nothing is sent.
    if (isHasChongBangActivity()) {
        setBtnChongBangEnable(btnChongBang, true);
        request4601();
        return;
    }
    setBtnChongBangEnable(btnChongBang, false);
    setChongBangPrizeNumVisible(bgChongBangPrizedNum, textChongBangPrizedNum, false);
}

void ChongBangCtrl::setBtnChongBangEnable(engine::display::DisplayObject* btnChongBang, bool enable) {
    if (!btnChongBang) return;
    btnChongBang->setVisible(enable);
    btnChongBang->setTouchable(enable);
}

void ChongBangCtrl::setChongBangPrizeNumVisible(engine::display::DisplayObject* bgChongBangPrizedNum,
                                                engine::display::DisplayObject* textChongBangPrizedNum, bool value) {
    if (bgChongBangPrizedNum) bgChongBangPrizedNum->setVisible(value);
    if (textChongBangPrizedNum) textChongBangPrizedNum->setVisible(value);
}

void ChongBangCtrl::handlePrizedNumChange(engine::display::DisplayObject* bgChongBangPrizedNum,
                                          engine::text::TextField* textChongBangPrizedNum) const {
    // A count below 1 hides both the badge and its text; the old number stays in the hidden field
    // until a later count overwrites it.
    if (_prizedNum < 1) {
        setChongBangPrizeNumVisible(bgChongBangPrizedNum, textChongBangPrizedNum, false);
        return;
    }
    setChongBangPrizeNumVisible(bgChongBangPrizedNum, textChongBangPrizedNum, true);
    if (textChongBangPrizedNum) textChongBangPrizedNum->setText(std::to_string(_prizedNum));
}

// Hides the race's parts in any skin, however deeply they are nested; parts that the skin lacks
// are skipped.
void ChongBangCtrl::hideChongBangBtn(GameBase::WindowMgr::view::BaseView& skin) {
    for (const char* name : {"_N_btn_activity", "_N_btn_title"})
        if (auto* button = named(&skin, name)) {
            button->setVisible(false);
            button->setTouchable(false);
        }
    for (const char* name : {"_N_canvas_numbg", "_N_label_num"})
        if (auto* part = named(&skin, name)) part->setVisible(false);
}

}  // namespace Module::chongBang::controller
