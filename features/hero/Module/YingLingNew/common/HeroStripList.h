#pragma once
// A page's horizontal hero strip: one row of five cells, paged by five with a
// tween, no scroll bar, raising "select" with the touched hero's record. A
// strip says its cells' size and gaps and makes its cells.
#include <cstdint>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::YingLingNew::common {

class HeroStripList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t COLUMNS = 5;

    void initGirdArgs() override;

protected:
    HeroStripList(engine::display::DisplayObject* container, int32_t cellWidth, int32_t cellHeight, int32_t rowGap,
                  int32_t columnGap);

private:
    int32_t mCellWidth, mCellHeight, mRowGap, mColumnGap;
};

}  // namespace Module::YingLingNew::common
