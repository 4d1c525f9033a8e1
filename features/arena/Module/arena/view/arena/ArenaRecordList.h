/*
 * Adapts LMList, which carries its data as runtime::Value, to fight records: box wraps a shared
 * row for the data provider, and unbox turns such a value back into the same row type.
 */
#pragma once
// The fight records of the arena main page, one 542 x 26 line each, oldest first.
#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/Module/arena/view/ArenaRows.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Socket::arena {
// A forward declaration is enough because Row only names a shared_ptr to it; code that reads a
// record's fields needs the full type.
class SCMD5104Node;
}

namespace Module::arena::view::arena {

class ArenaRecordList : public ::common::uiComponents::LMList::LMList {
public:
    using Row = std::shared_ptr<Socket::arena::SCMD5104Node>;

    ArenaRecordList() : LMList(542, 26, 4, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "ArenaRecordList"; }

    static runtime::Value box(const Row& row) { return runtime::Value::box(row); }
    static Row unbox(const runtime::Value& data) { return Module::arena::view::unboxRow<Row::element_type>(data); }

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
};

}  // namespace Module::arena::view::arena
