#pragma once
// The advancement rolls' server side: opens the advancement page, sends the
// roll (1555) and the price query (1556), and turns the three answers into the
// advancement store's state, bus events and the floating "提升N次".
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::yinglingCmd {
class SCMD1555;
class SCMD1556;
class SCMD1557;
}  // namespace Socket::yinglingCmd
namespace Module::YingLingNew::YLAdvance::View {
class YLAdvanceView;
}

namespace Module::YingLingNew::YLAdvance::controller {

class YLAdvanceCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLAdvanceCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the window too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    static constexpr int32_t CMD_COST = 1556;
    // The floating words of a finished run.
    static constexpr const char* WORD_BEFORE = "提升";
    static constexpr const char* WORD_AFTER = "次";
    static constexpr double WORD_FONT_SIZE = 26;
    static constexpr double WORD_SECONDS = 1;
    static constexpr double WORD_START_Y = 450;
    static constexpr double WORD_END_Y = 350;
    static constexpr uint32_t WORD_COLOR = 0x00FF00;

    YLAdvanceCtrl();
    ~YLAdvanceCtrl() override;

    std::string className() const override { return "YLAdvanceCtrl"; }

    void addEventListeners();
    // Rolls `times` times (1 or 10 from the page) for the hero.
    void runAdvance(int32_t mercId, int32_t times);
    void reqCost();
    void showView();
    void OnViewClosed();

    void handle1555(const std::shared_ptr<Socket::yinglingCmd::SCMD1555>& message);
    void handle1556(const std::shared_ptr<Socket::yinglingCmd::SCMD1556>& message);
    void handle1557(const std::shared_ptr<Socket::yinglingCmd::SCMD1557>& message);
    // The floating-word request of a finished run.
    static runtime::Value flutterOf(const Socket::yinglingCmd::SCMD1557& message);

    void disposeViewResource() override;
    // Also takes the socket handlers off, so a new controller does not double them.
    void disposeStatic() override { ::common::Singleton<YLAdvanceCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<View::YLAdvanceView>& view() const { return _view.page(); }

private:
    GameBase::Main::model::PooledPage<View::YLAdvanceView> _view{GameBase::WindowMgr::model::PopKey::YINGLING_ADVANCE};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLAdvance::controller
