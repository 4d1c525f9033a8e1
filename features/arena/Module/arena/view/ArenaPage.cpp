/*
 * Ties a page's listeners to one active flag: activation fills the page's own subscription set
 * through addEvent, and deactivation or disposal empties it. The data step runs dataBuilder first
 * and reports completion second, so the header is filled by the time the page is told its data is
 * ready. Pool hooks attach and detach the list separately from that flag.
 */
#include "features/arena/Module/arena/view/ArenaPage.h"

#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "net/Socket/arena/SCMD5100.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::arena::view {

ArenaPage::ArenaPage(int32_t key) {
    setKey(key);
    hasReturnBtn = true;
    _atlasName = ATLAS;
    setDataRequester([this] {
        dataBuilder();
        onDataCompleted();
    });
}

ArenaPage::~ArenaPage() { mEvents.clear(); }

void ArenaPage::popView() {
    ContentView::popView();
    dispatchEventWith(engine::events::Event::COMPLETE);
}

void ArenaPage::onActive() {
    // A repeated activation stops here, so addEvent cannot attach the same listeners twice.
    if (m_isActive) return;
    m_isActive = true;
    addEvent(mEvents);
    ContentView::onActive();
}

void ArenaPage::onDeactive() {
    if (!m_isActive) return;
    m_isActive = false;
    mEvents.clear();
    _info.reset();
    ContentView::onDeactive();
}

void ArenaPage::OnGetFromPool() {
    // pageList may be null, as for a page without a list or one already disposed.
    if (layoutBuilt() && pageList()) pageList()->AddListener();
    ContentView::OnGetFromPool();
}

void ArenaPage::OnPutIntoPool() {
    if (layoutBuilt() && pageList()) pageList()->RemoveListener();
    ContentView::OnPutIntoPool();
}

void ArenaPage::dispose() {
    m_isActive = false;
    mEvents.clear();
    ContentView::dispose();
}

void ArenaPage::listenModel(runtime::Subscriptions& events, std::initializer_list<const char*> types,
                            std::function<void(const std::string&)> react) {
    auto model = model::ArenaManager::instance();
    for (const char* type : types) {
        // The listener captures its own string and its own copy of react, so neither has to
        // outlive this call.
        const std::string name = type;
        events += model->addEventListener(name, runtime::Listener([react, name] { react(name); }));
    }
}

void ArenaPage::show(engine::text::TextField* field, const std::string& text) {
    if (field && field->text() != text) field->setText(text);
}

}  // namespace Module::arena::view
