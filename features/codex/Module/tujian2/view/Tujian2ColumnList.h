#pragma once
// The codex's lists: one column of cells, scrolled upright with a tween.
#include <cstdint>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::tujian2::view {

class Tujian2ColumnList : public ::common::uiComponents::SimpleList {
public:
    struct Grid {
        int32_t cellWidth = 0;
        int32_t cellHeight = 0;
        int32_t gap = 0;
        int32_t rows = 0;
    };

    void initGirdArgs() override;

protected:
    Tujian2ColumnList(engine::display::DisplayObject* container, Grid grid);

private:
    Grid _grid;
};

}  // namespace Module::tujian2::view
