#pragma once
// Tab 0's panel: the list of players offered for robbing, refreshed on
// "ROB_INFO_CHANGE" while the main window is out.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::pvp::view {

class PVPRobList;

class PVPRobView : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr double LIST_X = 25;
    static constexpr double LIST_Y = 29;

    PVPRobView();
    ~PVPRobView() override;
    std::string className() const override { return "PVPRobView"; }

    void updateList();
    void OnGetFromPool();
    void OnPutIntoPool();
    void dispose() override;
    PVPRobList* list() const { return _itemList.get(); }

private:
    std::shared_ptr<PVPRobList> _itemList;
    runtime::Subscription mChange;
};

}  // namespace Module::pvp::view
