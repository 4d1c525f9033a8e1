/*
 * Builds the event page and fills its list from the activities now running. The welfare manager
 * gives the running ids, the event's manager turns them into reward rows, and the boxed rows reach
 * the list as a new data provider. The shared page base decides when the listeners live and when
 * the countdown is redrawn; this class supplies the list, the label and the end moment.
 */
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityView.h"

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityList.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::YingLingNew::CallActivity::view::activity {

using model::YLCallActivityManager;

YLCallActivityView::YLCallActivityView() : CallPage(KEY) { setUiRPath(LAYOUT); }

YLCallActivityView::~YLCallActivityView() = default;

// Null until onInitView has made the list, which the base page tests before using it. It is
// defined here because the conversion to the base list needs the full list type.
common::uiComponents::LMList::LMList* YLCallActivityView::pageList() const { return m_list.get(); }

void YLCallActivityView::onInitView() {
    if ((m_label_txt = labelOver(t("_N_lbl_jsbq")))) m_label_txt->setTxt(Config::LanguageConfig::Get(TEXT_CAPTION));
    m_list = std::make_shared<YLCallActivityList>();
    m_list->setX(LIST_X);
    m_list->setY(LIST_Y);
    skin()->addChild(m_list);
    updateList();
    countdownOn(t("_N_lbl_djs"));
    setVisible(true);
}

void YLCallActivityView::updateList() {
    // The page's data step can come before the layout is built.
    if (!m_list) return;
    const auto running = Module::Welfare::module::WelfareManager::getInstance()->activeIdList();
    const auto rows = YLCallActivityManager::instance()->getCfgListByIdList(running);
    auto items = std::make_shared<runtime::Array>();
    items->reserve(rows.size());
    for (const auto& row : rows) items->push_back(YLCallActivityList::box(row));
    m_list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

// The base page clears these subscriptions when the page is deactivated, pooled or disposed.
// Answers that arrive in between are not lost, since the data step reads the manager again when
// the page shows.
void YLCallActivityView::listenModel(runtime::Subscriptions& events) {
    auto manager = YLCallActivityManager::instance();
    // Only ranking 9 changes the rows: its winner, the player's place, the claimed flag.
    for (const char* type : {YLCallActivityManager::EVENT_RANK_LIST_BACK, YLCallActivityManager::EVENT_GET_REWARD_SUCC})
        events += manager->addEventListener(type, runtime::Listener([this](common::Events::ParamEvent* e) {
                                                if (e->param.toInt() == YLCallActivityManager::RANK_TYPE_ORANGE_CARDE)
                                                    updateList();
                                            }));
}

void YLCallActivityView::onActive() {
    // Set before the base call, which draws the countdown at once and would otherwise show the
    // previous end moment first.
    m_countdown.setEnd(YLCallActivityManager::instance()->getAcitivityEndTime());
    CallPage::onActive();
}

}  // namespace Module::YingLingNew::CallActivity::view::activity
