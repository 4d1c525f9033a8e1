#pragma once
// Opens the equipment composition page (window key 57) from the view pool and
// toggles the two pop-ups that any item icon may ask for: the comparison of an
// item with the line-up's gear (60) and the source of a material (59).
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::EquipCompose::view {
class EquipComposeView;
class EquipCompareView;
class EquipTraceView;
}  // namespace Module::EquipCompose::view

namespace Module::EquipCompose::controller {

class EquipComposeCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(EquipComposeCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the window too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    // Raised after EquipComposeMrg::_show_id or _cp_target is set; no payload.
    static constexpr const char* ONLY_SHOW_UI_EQUIP_TRACE = "only_show_ui_equip_trace";
    static constexpr const char* ONLY_SHOW_UI_EQUIP_COMPARE = "only_show_ui_equip_compare";
    // Item categories the comparison pop-up shows; others get the item tip.
    static constexpr int32_t TYPE_EQUIPMENT = 1;
    static constexpr int32_t TYPE_GEM = 4;

    EquipComposeCtrl();
    ~EquipComposeCtrl() override;
    std::string className() const override { return "EquipComposeCtrl"; }

    void addEventListeners();
    void showView(const runtime::Value& param = runtime::Value());
    void OnEquipComposeViewClosed();
    void showTraceView(const runtime::Value& param = runtime::Value());
    void showCompareView(const runtime::Value& param = runtime::Value());
    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<EquipComposeCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::EquipComposeView>& composeView() const { return _view.page(); }
    const std::shared_ptr<view::EquipTraceView>& traceView() const { return _traceView; }
    const std::shared_ptr<view::EquipCompareView>& compareView() const { return _compareView; }

private:
    GameBase::Main::model::PooledPage<view::EquipComposeView> _view{
        GameBase::WindowMgr::model::PopKey::UI_EQUIP_COMPOSE};
    std::shared_ptr<view::EquipTraceView> _traceView;
    std::shared_ptr<view::EquipCompareView> _compareView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::EquipCompose::controller
