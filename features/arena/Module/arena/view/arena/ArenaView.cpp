/*
 * Builds the main page from its layout and then keeps it current from two sides: model events,
 * which onDataUpdate routes to the part they concern, and two timers, one for the clocks and one
 * that asks for new rivals. The drawing methods read ArenaManager anew on each call, and those
 * that need server data return early or hide their fields while it is absent, so they can run
 * before the first answer. The cool-down button opens a price tip, and its answer comes back
 * through the static clearCD.
 */
#include "features/arena/Module/arena/view/arena/ArenaView.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaEvent.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/arena/ArenaHeadList.h"
#include "features/arena/Module/arena/view/arena/ArenaRecordList.h"
#include "net/Socket/arena/SCMD5100.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Time/TimerManage.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::arena::view::arena {

using model::val;

using Config::LanguageConfig;
using model::ArenaEvent;
using model::ArenaManager;

ArenaView::ArenaView() : ArenaPage(KEY) { setUiRPath(LAYOUT); }

ArenaView::~ArenaView() = default;

common::uiComponents::LMList::LMList* ArenaView::pageList() const { return m_record_list.get(); }

void ArenaView::onInitView() {
    m_selfRank_txt = t("_N_label_selfrank");
    m_serverRank_txt = t("_N_label_serverrank");
    m_time_txt = t("_N_label_time");
    m_cd_txt = t("_N_label_cd");
    m_rule_txt = t("_N_label_desrule");
    m_cd_btn = b(CD_BUTTON);
    bindTouchEvent(CD_BUTTON, [this] { onTouchCD(); });

    // The layout picture only supplies a position here. Without it the list is still created and
    // added, at the position it starts with.
    auto* headFrame = find<common::uiComponents::BitmapEx>("_list_headitem");
    m_head_list = common::uiComponents::SimpleScroller::create<ArenaHeadList>(nullptr);
    if (headFrame) {
        m_head_list->setX(headFrame->x());
        m_head_list->setY(headFrame->y());
    }
    if (auto* help = m_head_list->scrollHelp()) help->isLock = true;
    addChild(m_head_list);
    updateHeadList();

    auto* recordFrame = find<common::uiComponents::BitmapEx>("_N_resultlist");
    m_record_list = std::make_shared<ArenaRecordList>();
    if (recordFrame) {
        m_record_list->setX(recordFrame->x());
        m_record_list->setY(recordFrame->y());
    }
    addChild(m_record_list);
    // This also zeroes the model's count of new reports, so building the page already marks them
    // as seen.
    updateRecordList();

    showRank();
    showRule();
    showTime();
    showCD();
}

// The lists and clocks are left out: the lists follow their own model events, and the frame timer
// redraws the clocks.
void ArenaView::dataBuilder() {
    showRank();
    showRule();
}

void ArenaView::addEvent(runtime::Subscriptions& events) {
    listenModel(events,
                {ArenaEvent::ARENA_CHALLENGE_LIST_UPDATE, ArenaEvent::ARENA_RECORD_LIST_UPDATE,
                 ArenaEvent::ARENA_PERSON_RANK_UPDATE, ArenaEvent::ARENA_SERVER_RANK_UPDATE,
                 ArenaEvent::ARENA_BEEN_SUPPORT_NUMS_UPDATE},
                [this](const std::string& type) { onDataUpdate(type); });
    auto& timers = common::Time::TimerManage::getInstance();
    // Interval 0 means every frame, so whatever is added to this callback must stay cheap while
    // nothing changes.
    events += timers.Add(0, common::Time::TimerManage::Callback([this] {
                             showTime();
                             showCD();
                         }));
    // This only sends the request. The head list is redrawn when ARENA_CHALLENGE_LIST_UPDATE
    // reaches onDataUpdate.
    events += timers.Add(
        REFRESH_MS, common::Time::TimerManage::Callback([] { controller::ArenaCtl::instance()->reqChallengeList(); }));
}

// Both rank events lead to showRank because it writes both rank fields in one go. A type without a
// branch here is ignored, so a new event needs an entry in addEvent as well as a branch.
void ArenaView::onDataUpdate(const std::string& type) {
    if (type == ArenaEvent::ARENA_CHALLENGE_LIST_UPDATE)
        updateHeadList();
    else if (type == ArenaEvent::ARENA_RECORD_LIST_UPDATE)
        updateRecordList();
    else if (type == ArenaEvent::ARENA_PERSON_RANK_UPDATE || type == ArenaEvent::ARENA_SERVER_RANK_UPDATE)
        showRank();
    else if (type == ArenaEvent::ARENA_BEEN_SUPPORT_NUMS_UPDATE)
        showRule();
}

void ArenaView::showRank() {
    _info = ArenaManager::instance()->baseInfo();
    if (!_info || !m_selfRank_txt || !m_serverRank_txt) return;
    show(m_selfRank_txt, std::to_string(val(_info->a_rank)));
    show(m_serverRank_txt, std::to_string(val(_info->b_rankServer)));
}

void ArenaView::showRule() {
    _info = ArenaManager::instance()->baseInfo();
    if (!_info || !m_rule_txt) return;
    // The rule line shows the cheers received and how many full daily allowances they make up. The
    // integer division drops the remainder: 25 received at 10 per day gives 2.
    const int32_t received = val(_info->f_been_supported_nums);
    const int32_t perDay =
        GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(ArenaManager::SYS_CHEERS_PER_DAY).toInt();
    // No daily cheers configured: the quotient shows 0 rather than dividing by zero.
    const int32_t quotient = perDay == 0 ? 0 : received / perDay;
    show(m_rule_txt, LanguageConfig::substitute(TEXT_RULE, {runtime::Value(received), runtime::Value(quotient)}));
}

void ArenaView::showTime() {
    if (m_time_txt) show(m_time_txt, ArenaManager::instance()->rewardTimeLabel());
}

// Runs every frame. The field and the button are shown and hidden together, and the text is
// rebuilt only when the whole second changes.
void ArenaView::showCD() {
    if (!m_cd_txt || !m_cd_btn) return;
    _info = ArenaManager::instance()->baseInfo();
    auto setShown = [this](bool visible) {
        // Visibility is compared first so that an unchanged frame sets nothing on the display
        // objects.
        if (m_cd_txt->visible() != visible) m_cd_txt->setVisible(visible);
        if (m_cd_btn->visible() != visible) m_cd_btn->setVisible(visible);
    };
    if (!_info || val(_info->d_cd) < 1) return setShown(false);
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime() * 0.001;
    // d_cd is the end of the cool-down in seconds on the server's clock, while serverTime is in
    // milliseconds, hence the factor 0.001. With d_cd 1000 and serverTime 940500, now is 940.5 and
    // the 59.5 seconds left become 59. During the last part-second the result is 0 and the
    // cool-down is already hidden.
    m_cd = runtime::toInt32(val(_info->d_cd) - now);
    if (m_cd <= 0) return setShown(false);
    setShown(true);
    // The test stands after setShown(true), so a hidden field comes back even when the second
    // equals the one last written.
    if (m_cd == m_cdShown) return;
    m_cdShown = m_cd;
    m_cd_txt->setText(LanguageConfig::Get(TEXT_CD) + ArenaManager::durationLabel(m_cd));
}

void ArenaView::updateHeadList() {
    const auto& rivals = ArenaManager::instance()->challengeList();
    // A missing rival list leaves the rows as they are, while an empty one goes through and
    // empties the list.
    if (!m_head_list || !rivals) return;
    runtime::Array rows;
    rows.reserve(rivals->size());
    for (const auto& rival : *rivals) rows.push_back(ArenaHeadList::box(rival));
    m_head_list->data()->update(runtime::Value::array(std::move(rows)));
}

void ArenaView::updateRecordList() {
    auto model = ArenaManager::instance();
    // The reset stands before the early return, so the count goes to zero even when no records
    // have been received.
    model->setNewReportNum(0);
    const auto& records = model->reportList();
    if (!m_record_list || !records) return;
    auto rows = std::make_shared<runtime::Array>();
    rows->reserve(records->size());
    for (const auto& record : *records) rows->push_back(ArenaRecordList::box(record));
    m_record_list->setDataProvider(std::make_shared<common::uiComponents::LMList::LMDataProvider>(rows));
    // Records run oldest first, so the newest is the last row. The scroll must follow
    // setDataProvider, or it would go to the end of the former rows.
    m_record_list->MoveToBottom();
}

int32_t ArenaView::clearPrice() {
    const int32_t perMinute =
        GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_DIAMONDS_PER_MINUTE).toInt();
    // Dividing by 60.0 keeps the fraction, so a started share is charged in full. At 2 diamonds
    // per minute, 90 seconds cost 3, and 91 seconds give 3.03 and cost 4.
    return static_cast<int32_t>(std::ceil(perMinute * ArenaManager::instance()->challengeCD() / 60.0));
}

void ArenaView::onTouchCD() {
    using Module::sysTips::tips::SaleTip;
    // The answer is a static function and holds no pointer to the page, so the tip may call it
    // after the page is gone. The price below is worked out once, when the tip opens.
    SaleTip::CallBack answer(&ArenaView::clearCD);
    common::uiComponents::manager::TipsManager::show(
        SaleTip::NAME,
        runtime::Value::object(
            {{"type", runtime::Value(SaleTip::DIAMOND)},
             {"content", runtime::Value(LanguageConfig::Get(TEXT_CLEAR_CD))},
             {"money", runtime::Value(std::to_string(clearPrice()) + LanguageConfig::Get(TEXT_DIAMONDS))},
             {"callBack", runtime::Value::box(std::move(answer))}}),
        true, -1, -1);
}

void ArenaView::clearCD(const std::string& button) {
    if (button == Module::sysTips::tips::SaleTip::OK_BUTTON) controller::ArenaCtl::instance()->reqClearCD();
}

void ArenaView::dispose() {
    // Moving the pointer out leaves the member null before the list is disposed, so a second
    // dispose or a late updateHeadList finds nothing to work on. The record list is handled the
    // same way, and the base page goes last.
    if (auto list = std::move(m_head_list)) list->dispose();
    if (auto list = std::move(m_record_list)) list->dispose();
    ArenaPage::dispose();
}

}  // namespace Module::arena::view::arena
