#pragma once
// Tabs 1 and 2's panel: the attack (type 1) or defence (type 2) reports,
// refreshed on "REPORT_LIST_CHANGE" while the main window is out.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::text {
class TextField;
}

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
    // The line standing in for an empty list ("暂无" and "战报"); null until one was empty.
    engine::text::TextField* emptyNote() const { return _emptyNote.get(); }

    static constexpr int32_t TEXT_NONE = 813;
    static constexpr int32_t TEXT_REPORTS = 411;
    static constexpr int32_t NOTE_WIDTH = 595;
    static constexpr int32_t NOTE_HEIGHT = 40;
    static constexpr double NOTE_Y = 120;
    static constexpr double NOTE_SIZE = 20;
    static constexpr uint32_t NOTE_COLOR = 0xC8B890;

private:
    std::shared_ptr<PVPReportList> _itemList;
    std::shared_ptr<engine::text::TextField> _emptyNote;
    int32_t _type = 1;
    runtime::Subscription mChange;
};

}  // namespace Module::pvp::view
