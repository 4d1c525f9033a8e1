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

YLCallActivityView::YLCallActivityView()
    : m_countdown([this](const std::string& text) {
          if (m_time_txt) m_time_txt->setTxt(text);
      }) {
    setKey(KEY);
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
    mTimer = common::Time::TimerManage::Callback([this] { showTime(); });
    setUiRPath(LAYOUT);
}

YLCallActivityView::~YLCallActivityView() { removeEvent(); }

void YLCallActivityView::onInitView() {
    if (auto* caption = t("_N_lbl_jsbq"); caption && caption->parent()) {
        m_label_txt = common::Consts::ColorTxt::create(caption, 3);
        m_label_txt->setTxt(Config::LanguageConfig::Get(TEXT_CAPTION));
    }
    if (auto* time = t("_N_lbl_djs"); time && time->parent()) m_time_txt = common::Consts::ColorTxt::create(time, 3);
    m_list = std::make_shared<YLCallActivityList>();
    m_list->setX(LIST_X);
    m_list->setY(LIST_Y);
    skin()->addChild(m_list);
    updateList();
    m_countdown.reset();
    showTime();
    setVisible(true);
}

void YLCallActivityView::updateList() {
    if (!m_list) return;
    const auto running = Module::Welfare::module::WelfareManager::getInstance()->activeIdList();
    const auto rows = YLCallActivityManager::instance()->getCfgListByIdList(running);
    auto items = std::make_shared<runtime::Array>();
    items->reserve(rows.size());
    for (const auto& row : rows) items->push_back(YLCallActivityList::box(row));
    m_list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void YLCallActivityView::showTime() { m_countdown.tick(); }

void YLCallActivityView::onDataUpdate(int32_t kind) {
    if (kind == YLCallActivityManager::RANK_TYPE_ORANGE_CARDE) updateList();
}

void YLCallActivityView::addEvent() {
    auto manager = YLCallActivityManager::instance();
    for (const char* type : {YLCallActivityManager::EVENT_RANK_LIST_BACK, YLCallActivityManager::EVENT_GET_REWARD_SUCC})
        mEvents += manager->addEventListener(
            type, runtime::Listener([this](common::Events::ParamEvent* e) { onDataUpdate(e->param.toInt()); }));
    mEvents += common::Time::TimerManage::getInstance().Add(0, mTimer);
}

void YLCallActivityView::removeEvent() { mEvents.clear(); }

void YLCallActivityView::dataBuilder() {
    if (m_list) updateList();
    onDataCompleted();
}

void YLCallActivityView::onActive() {
    m_countdown.setEnd(YLCallActivityManager::instance()->getAcitivityEndTime());
    if (m_isActive) return;
    m_isActive = true;
    ContentView::onActive();
    addEvent();
    showTime();
}

void YLCallActivityView::onDeactive() {
    if (!m_isActive) return;
    m_isActive = false;
    removeEvent();
    ContentView::onDeactive();
}

void YLCallActivityView::OnGetFromPool() {
    if (skin() && m_list) m_list->AddListener();
    ContentView::OnGetFromPool();
}

void YLCallActivityView::OnPutIntoPool() {
    removeEvent();
    m_isActive = false;
    if (skin() && m_list) m_list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void YLCallActivityView::dispose() {
    m_isActive = false;
    removeEvent();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::CallActivity::view::activity
