/*
 * Passes reports through the generic list as boxed values. A report goes in through box, and
 * fillCell and updateCell take it out with unbox to make a row or refill one.
 */
#pragma once
// The battle reports of the report panel, 595 x 116 rows.
#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/Module/arena/view/ArenaRows.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Socket::pvpCmd {
class SCMD1904Node;
}

namespace Module::pvp::view {

class PVPReportList : public ::common::uiComponents::LMList::LMList {
public:
    using Row = std::shared_ptr<Socket::pvpCmd::SCMD1904Node>;

    PVPReportList() : LMList(595, 116, 4, 0, 1, 1, 3, 0) {}
    std::string className() const override { return "PVPReportList"; }

    // Boxes the shared pointer itself, so the value must be read back as the same Row type, which
    // unbox does.
    static runtime::Value box(const Row& row) { return runtime::Value::box(row); }
    static Row unbox(const runtime::Value& data) { return Module::arena::view::unboxRow<Row::element_type>(data); }

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
};

}  // namespace Module::pvp::view
