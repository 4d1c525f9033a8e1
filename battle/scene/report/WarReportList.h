#pragma once
// The battle report panel's list: one coloured text line per report entry,
// newest at the end, four lines visible while the panel is closed and eight
// while it is open. Built with SimpleScroller::create<WarReportList>(placeholder).
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace scene::report {

class WarReportList : public common::uiComponents::SimpleList {
public:
    static constexpr int32_t ROWS_CLOSED = 4;
    static constexpr int32_t ROWS_OPEN = 8;
    static constexpr int32_t COLUMNS = 1;
    static constexpr int32_t CELL_WIDTH = 335;
    static constexpr int32_t CELL_HEIGHT = 30;
    static constexpr int32_t ROW_GAP = 5;
    // A line's field is wider than its cell; the list's clip cuts it.
    static constexpr int32_t LINE_WIDTH = 350;
    static constexpr const char* FONT = "QV_Font";
    static constexpr int32_t FONT_SIZE = 20;
    // Fields of an entry.
    static constexpr const char* KEY_CONTENT = "content";
    static constexpr const char* KEY_COLOR = "color";

    explicit WarReportList(engine::display::DisplayObject* placeholder);

    void initGirdArgs() override;
    void addReport(const std::string& line, uint32_t color);
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    // Scrolled to the end.
    bool isButtom();

    std::string className() const override { return "WarReportList"; }
};

}  // namespace scene::report
