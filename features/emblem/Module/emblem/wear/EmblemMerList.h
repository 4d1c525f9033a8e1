#pragma once
// Partial: the hero strip only; the emblem screens' use of it comes with their own work.
// The emblem feature's horizontal hero strip: one row of five EmblemMer cells,
// paged by five, raising "select" with the touched hero's record. The
// advancement and transfer screens reuse it.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"

namespace Module::emblem::wear {

class EmblemMerList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t COLUMNS = 5;
    static constexpr int32_t CELL_WIDTH = 104;
    static constexpr int32_t CELL_HEIGHT = 110;

    // Build it with SimpleScroller::create<EmblemMerList>(placeholder).
    explicit EmblemMerList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "EmblemMerList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;

    // The hero picker's purpose whose pick the cells mark; set by the list's users.
    int32_t mode = 0;

protected:
    // The cells' layout.
    virtual const char* cellLayout() const;
};

}  // namespace Module::emblem::wear
