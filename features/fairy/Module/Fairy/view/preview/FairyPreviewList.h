#pragma once
// The fairy preview page's level list: rows 480 by 78, five to a page, one column.
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Fairy::vo {
class FairyAttriVo;
}

namespace Module::Fairy::view::preview {

class FairyPreviewList : public ::common::uiComponents::LMList::LMList {
public:
    using Row = std::shared_ptr<vo::FairyAttriVo>;
    static constexpr int32_t ROW_WIDTH = 480, ROW_HEIGHT = 78, PAGE = 5;

    FairyPreviewList() : LMList(ROW_WIDTH, ROW_HEIGHT, PAGE, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "FairyPreviewList"; }

    static runtime::Value box(const Row& row) { return runtime::Value::box(row); }
    static Row unbox(const runtime::Value& data);

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
};

}  // namespace Module::Fairy::view::preview
