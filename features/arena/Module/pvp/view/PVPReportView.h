#pragma once
// Tabs 1 and 2's panel: the attack (type 1) or defence (type 2) reports,
// refreshed on "REPORT_LIST_CHANGE" while the main window is out.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::pvp::view {

class PVPReportList;

class PVPReportView : public GameBase::Main::view::ContentView {
public:
    PVPReportView();
    ~PVPReportView() override;
    std::string className() const override { return "PVPReportView"; }

    int32_t type() const { return _type; }
    void setType(int32_t value);
    void updateList();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    PVPReportList* list() const { return _itemList.get(); }

private:
    std::shared_ptr<PVPReportList> _itemList;
    int32_t _type = 1;
    runtime::Subscription mChange;
};

}  // namespace Module::pvp::view
