#pragma once
// Partial: the page's layout, rolls and checks come with its own work.
// The advancement page (window key 123), a content page reused through the content
// view pool. So far it asks for the prices whenever it becomes active and listens to
// the roll and price events.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Socket::yinglingCmd {
class SCMD1557;
}

namespace Module::YingLingNew::YLAdvance::View {

class YLAdvanceView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 123;

    YLAdvanceView();
    ~YLAdvanceView() override;

    // The line that reports a finished run.
    static std::string resultText(const Socket::yinglingCmd::SCMD1557& result);

    void onActive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    std::string className() const override { return "YLAdvanceView"; }

private:
    runtime::Subscriptions mBus;
};

}  // namespace Module::YingLingNew::YLAdvance::View
