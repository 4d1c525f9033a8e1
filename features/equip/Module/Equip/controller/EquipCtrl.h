#pragma once
// Opens the equipment panel (window key 36) from the view pool, and gives it
// back to the pool once it has left.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Equip::view {
class EquipView;
}

namespace Module::Equip::controller {

class EquipCtrl : public MVCBase::MGController {
public:
    static std::shared_ptr<EquipCtrl> getInstance();
    // Disposes and drops the controller (tests, a full restart).
    static void resetInstance();

    // Throws "EquipCtrl is a singleton!" while the instance exists.
    EquipCtrl();
    ~EquipCtrl() override;
    std::string className() const override { return "EquipCtrl"; }

    void showView(const runtime::Value& param = runtime::Value());
    void OnEquipViewClosed();
    void disposeViewResource() override;
    void disposeStatic() override;
    void dispose() override;

    const std::shared_ptr<view::EquipView>& view() const { return _view.page(); }

private:
    GameBase::Main::model::PooledPage<view::EquipView> _view{GameBase::WindowMgr::model::PopKey::UI_EQUIP};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Equip::controller
