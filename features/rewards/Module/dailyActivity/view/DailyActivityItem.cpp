/*
 * Fills one row of the schedule from its slot. update keeps the slot and, once the skin exists,
 * writes the hours, then the titles, then the colours of the slot's state. onInitView finds the
 * layout's parts and runs update again with the kept slot, so a slot handed over earlier still
 * gets shown. The state is worked out at filling time from the server clock, so a row changes
 * state when it is filled again.
 */
#include "features/rewards/Module/dailyActivity/view/DailyActivityItem.h"

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/text/TextField.h"
#include "features/rewards/Module/dailyActivity/model/DailyItemVo.h"
#include "features/rewards/Module/dailyActivity/model/LocalCalendar.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::dailyActivity::view {

using GameBase::TimeMgr::TimeUtil;

DailyActivityItem::DailyActivityItem(std::shared_ptr<model::DailyItemVo> vo) : m_vo(std::move(vo)) {
    setUiRPath(LAYOUT);
}

DailyActivityItem::~DailyActivityItem() = default;

void DailyActivityItem::onInitView() {
    m_time_txt = t("_N_label_time");
    m_content_txt = t("_N_label_content");
    m_bg_cav = find<::common::uiComponents::Canvas>("_N_canvas_timebg");
    // Measured before setStatus first sets a style, so the running style can be given the layout's
    // size.
    if (m_bg_cav) {
        m_bg_width = m_bg_cav->width();
        m_bg_height = m_bg_cav->height();
    }
    update(m_vo);
    setupEvents();
}

void DailyActivityItem::update(std::shared_ptr<model::DailyItemVo> vo) {
    m_vo = std::move(vo);
    // The three steps below read the slot directly, so a null one must stop here.
    if (!m_vo || !skin()) return;
    showTime();
    showContent();
    setStatus();
}

// Seconds are dropped, so an end at 23:59:59 reads 23:59.
std::string DailyActivityItem::timeText(const model::DailyItemVo& vo) {
    const std::tm begin = model::LocalCalendar::local(vo.beginTime);
    const std::tm end = model::LocalCalendar::local(vo.endTime);
    return TimeUtil::timeNumToStr(begin.tm_hour) + ":" + TimeUtil::timeNumToStr(begin.tm_min) + "~" +
           TimeUtil::timeNumToStr(end.tm_hour) + ":" + TimeUtil::timeNumToStr(end.tm_min);
}

void DailyActivityItem::showTime() {
    if (m_time_txt) m_time_txt->setText(timeText(*m_vo));
}

void DailyActivityItem::showContent() {
    if (!m_content_txt) return;
    auto& table = *Module::Welfare::module::WelfareXmlMgr::getInstance();
    std::string text;
    for (size_t i = 0; i < m_vo->idList.size(); ++i) {
        auto notice = table.getNoticeVo(m_vo->idList[i]);
        // An id without a notice adds nothing to the text.
        if (!notice) continue;
        // The separator goes only between titles shown, so a skipped last id leaves none trailing.
        if (!text.empty()) text += TITLE_SEPARATOR;
        text += notice->title;
    }
    m_content_txt->setText(text);
}

// For a slot from 1000 to 2000, second 999 is to come, 1000 to 1998 are running, and 1999 is
// already over because 2000 is not greater than 1999 + 1.
DailyActivityItem::State DailyActivityItem::stateAt(const model::DailyItemVo& vo, int64_t now) {
    if (now < vo.beginTime) return State::ToCome;
    if (vo.endTime > now + 1) return State::Running;
    return State::Over;
}

void DailyActivityItem::setStatus() {
    const double ms = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    // The clock is in milliseconds. A value that is not finite has no defined integer conversion,
    // so it counts as second 0.
    const int64_t now = std::isfinite(ms) ? static_cast<int64_t>(ms * 0.001) : 0;
    mState = stateAt(*m_vo, now);
    // Slots to come and running ones share the open colour; the background style tells them apart.
    const uint32_t color = mState == State::Over ? COLOR_OVER : COLOR_OPEN;
    if (m_bg_cav) {
        m_bg_cav->setStyle(mState == State::Running ? STYLE_RUNNING : STYLE_IDLE);
        if (mState == State::Running && !std::isnan(m_bg_width)) {
            m_bg_cav->setWidth(m_bg_width);
            m_bg_cav->setHeight(m_bg_height);
        }
    }
    if (m_time_txt) m_time_txt->setColor(color);
    if (m_content_txt) m_content_txt->setColor(color);
}

void DailyActivityItem::dispose() {
    clearEvents();
    ModuleBaseView::dispose();
}

}  // namespace Module::dailyActivity::view
