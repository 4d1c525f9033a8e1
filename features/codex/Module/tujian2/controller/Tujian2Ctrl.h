#pragma once
// The hero codex controller: asks for the collected heroes (3010), keeps the
// codex model up to date from 3010 and 3011, shows the group banner when a
// newly collected hero completes a hero group, toggles the codex window on
// "MERC_SHOW_TUJIAN" and opens the bond codex page on "evt_show_ui_357".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::tujian {
class SCMD3010;
class SCMD3011;
}  // namespace Socket::tujian
namespace Module::tujian2::view {
class Tujian2View;
}
namespace Module::tujian3::view {
class Tujian3View;
}

namespace Module::tujian2::controller {

class Tujian2Ctrl : public MVCBase::MGController {
    VELMORA_SINGLETON(Tujian2Ctrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_CHAPTER_CODEX = 3010;

    Tujian2Ctrl();
    ~Tujian2Ctrl() override;

    std::string className() const override { return "Tujian2Ctrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<Tujian2Ctrl>::endIfCurrent(this); }

    // Asks for the heroes collected in the chapter codex.
    void req_info();
    void handle3010(const std::shared_ptr<Socket::tujian::SCMD3010>& message);
    void handle3011(const std::shared_ptr<Socket::tujian::SCMD3011>& message);
    void showView();
    void onShowHandle();
    void OnViewClosed();

    const std::shared_ptr<view::Tujian2View>& codexView() const { return _view; }
    const std::shared_ptr<tujian3::view::Tujian3View>& bondPage() const { return _view3; }

private:
    runtime::Subscriptions mSubs;
    runtime::Subscription mBondClosed;
    std::shared_ptr<view::Tujian2View> _view;
    std::shared_ptr<tujian3::view::Tujian3View> _view3;
};

}  // namespace Module::tujian2::controller
