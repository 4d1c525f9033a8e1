#include "features/summon/Module/YingLingNew/CallActivity/view/CallPage.h"

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::CallActivity::view {

CallPage::CallPage(int32_t key)
    : m_countdown([this](const std::string& text) {
          if (m_time_txt) m_time_txt->setTxt(text);
      }) {
    setKey(key);
    hasReturnBtn = true;
    setDataRequester([this] {
        if (pageList()) updateList();
        onDataCompleted();
    });
    mTimer = common::Time::TimerManage::Callback([this] { showTime(); });
}

CallPage::~CallPage() { mEvents.clear(); }

std::shared_ptr<common::Consts::ColorTxt> CallPage::labelOver(engine::text::TextField* field) {
    return field && field->parent() ? common::Consts::ColorTxt::create(field, 3) : nullptr;
}

void CallPage::countdownOn(engine::text::TextField* field) {
    m_time_txt = labelOver(field);
    m_countdown.reset();
    showTime();
}

void CallPage::addEvents() {
    listenModel(mEvents);
    mEvents += common::Time::TimerManage::getInstance().Add(0, mTimer);
}

void CallPage::onActive() {
    if (m_isActive) return;
    m_isActive = true;
    ContentView::onActive();
    addEvents();
    showTime();
}

void CallPage::onDeactive() {
    m_isActive = false;
    mEvents.clear();
    // Also for a page pooled before its closing ends (the pool's hold hears the
    // split first): the content page must read as closed, or it never shows again.
    ContentView::onDeactive();
}

void CallPage::OnGetFromPool() {
    if (skin() && pageList()) pageList()->AddListener();
    ContentView::OnGetFromPool();
}

void CallPage::OnPutIntoPool() {
    // A page pooled while active listens again when it is next shown.
    mEvents.clear();
    m_isActive = false;
    if (skin() && pageList()) pageList()->RemoveListener();
    ContentView::OnPutIntoPool();
}

void CallPage::dispose() {
    m_isActive = false;
    mEvents.clear();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::CallActivity::view
