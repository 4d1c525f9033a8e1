#pragma once
// Opens the equipment panel (window key 36) from the view pool, and gives it
// back to the pool once it has left.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Equip::view {
class EquipView;
}

namespace Module::Equip::controller {

class EquipCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(EquipCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the window too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    EquipCtrl();
    ~EquipCtrl() override;
    std::string className() const override { return "EquipCtrl"; }

    void showView(const runtime::Value& param = runtime::Value());
    void OnEquipViewClosed();
    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<EquipCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::EquipView>& view() const { return _view.page(); }

private:
    GameBase::Main::model::PooledPage<view::EquipView> _view{GameBase::WindowMgr::model::PopKey::UI_EQUIP};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Equip::controller
