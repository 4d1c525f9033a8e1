#pragma once
// The hero details window's controller: each "merc_show_ziliao" opens the
// window when it is closed and closes it when it is open. The window is made
// on the first event and kept.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Ziliao::view {
class YLZiliaoMain;
}

namespace Module::YingLingNew::Ziliao::controller {

class YLZiLiaoCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLZiLiaoCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the window too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    // The level-up screens' mode while details are shown over them.
    static constexpr int32_t SHENGJI_TYPE = 1;

    // Hero growth comes later in the library order: the controller asks it to
    // set its level-up mode (YLZiLiaoCtrlAsks).

    YLZiLiaoCtrl();
    ~YLZiLiaoCtrl() override;

    std::string className() const override { return "YLZiLiaoCtrl"; }

    // The payload is ignored.
    void showView(const runtime::Value& param = runtime::Value());
    const std::shared_ptr<view::YLZiliaoMain>& window() const { return _view; }

    void dispose() override;
    // Disposes the window and forgets it.
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLZiLiaoCtrl>::endIfCurrent(this); }

private:
    std::shared_ptr<view::YLZiliaoMain> _view;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::Ziliao::controller
