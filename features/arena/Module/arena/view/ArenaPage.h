#pragma once
// What the four arena pages share: the page set-up (key, layout, atlas "main",
// return button), the data step that fills the header before the page comes
// in, the "complete" raised after showing, and the model listeners and timers
// attached only while the page is active. The page's list listens only while
// the page is out of the pool.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Socket::arena {
class SCMD5100;
}
namespace common::uiComponents::LMList {
class LMList;
}
namespace engine::text {
class TextField;
}

namespace Module::arena::view {

class ArenaPage : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* ATLAS = "main";
    // The interval of the pages' list refresh.
    static constexpr int32_t REFRESH_MS = 120000;

    ~ArenaPage() override;

    // Shows the page, then tells listeners it was asked to show.
    void popView();
    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    bool isActive() const { return m_isActive; }

protected:
    // The page class sets its layout itself: a layout the loader holds is built
    // at once, and its onInitView must be the page class's.
    explicit ArenaPage(int32_t key);

    // The header shown by the data step.
    virtual void dataBuilder() = 0;
    // Model, bus and timer listeners of an active page.
    virtual void addEvent(runtime::Subscriptions& events) = 0;
    virtual common::uiComponents::LMList::LMList* pageList() const { return nullptr; }
    // Listens to these model events while active.
    void listenModel(runtime::Subscriptions& events, std::initializer_list<const char*> types,
                     std::function<void(const std::string&)> react);
    // Writes a text field only when its text changes.
    static void show(engine::text::TextField* field, const std::string& text);

    std::shared_ptr<Socket::arena::SCMD5100> _info;

private:
    bool m_isActive = false;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::arena::view
