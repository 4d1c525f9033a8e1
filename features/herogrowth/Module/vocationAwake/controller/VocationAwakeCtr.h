#pragma once
// The vocation awakening controller: opens the awakening page (263) and its
// level preview (264) through the content view pool and pools them again once
// they have gone back; sends the three awakening requests and hands their
// answers to the awakening model.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::vocationAwake {
class SCMD1559;
class SCMD1560;
class SCMD1561;
}  // namespace Socket::vocationAwake

namespace Module::vocationAwake::view {
class VocationAwakePreview;
class VocationAwakeView;
}  // namespace Module::vocationAwake::view

namespace Module::vocationAwake::controller {

class VocationAwakeCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(VocationAwakeCtr, Shared, getInstance, Account)
public:
    // Ending the singleton releases the pages too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    // The activation tip.
    static constexpr int32_t TEXT_ACTIVATED = 1863;

    VocationAwakeCtr();
    ~VocationAwakeCtr() override;

    std::string className() const override { return "VocationAwakeCtr"; }
    // Drops the singleton with its socket handlers, so a controller made again
    // never hears an answer twice.
    void disposeStatic() override { ::common::Singleton<VocationAwakeCtr>::endIfCurrent(this); }
    void dispose() override;
    void disposeViewResource() override;
    void showView();
    void showPreview();
    void OnViewClosed();

    const std::shared_ptr<view::VocationAwakeView>& view() const { return _view.page(); }
    const std::shared_ptr<view::VocationAwakePreview>& preview() const { return _preview.page(); }

    // Activates branch `awakeId` of the hero.
    void toActive(int32_t merId, int32_t awakeId);
    // Learns the next level of skill `skillId` (its table row id) of the branch.
    void toUpdate(int32_t merId, int32_t awakeId, int32_t skillId);
    // Asks for the awakening states.
    void toGetVocationAwakeList();

    void handler1559(const std::shared_ptr<Socket::vocationAwake::SCMD1559>& message);
    void handler1560(const std::shared_ptr<Socket::vocationAwake::SCMD1560>& message);
    void handler1561(const std::shared_ptr<Socket::vocationAwake::SCMD1561>& message);

private:
    GameBase::Main::model::PooledPage<view::VocationAwakeView> _view{GameBase::WindowMgr::model::PopKey::VOCATION_AWAKE};
    GameBase::Main::model::PooledPage<view::VocationAwakePreview> _preview{
        GameBase::WindowMgr::model::PopKey::VOCATION_AWAKE_PREVIEW};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::vocationAwake::controller
