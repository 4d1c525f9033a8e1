#pragma once
// The fairy preview page's level list: rows 480 by 78, five to a page, one column.
#include <cstdint>
#include <string>

#include "features/fairy/Module/Fairy/view/preview/FairyPreviewItem.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/BoxedList.h"

namespace Module::Fairy::view::preview {

class FairyPreviewList : public YingLingNew::ZhaoHuan::view::BoxedList<vo::FairyAttriVo, FairyPreviewItem> {
public:
    using Row = Item;
    static constexpr int32_t ROW_WIDTH = 480, ROW_HEIGHT = 78, PAGE = 5;

    FairyPreviewList() : BoxedList(ROW_WIDTH, ROW_HEIGHT, PAGE, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "FairyPreviewList"; }
};

}  // namespace Module::Fairy::view::preview
