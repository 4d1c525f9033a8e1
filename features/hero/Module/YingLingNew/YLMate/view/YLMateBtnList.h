#pragma once
// The line-up windows' list of active bonds: one bond button per bond row.
#include <functional>
#include <memory>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::Start::model::vo {
class MercComboVo;
}

namespace Module::YingLingNew::YLMate::view {

class YLMateBtnList : public ::common::uiComponents::LMList::LMList {
public:
    using Combo = std::shared_ptr<Start::model::vo::MercComboVo>;
    // The bond button comes with the hero details window's work; until it is
    // linked in, these make and refresh the cells (without them an entry has
    // no cell and is skipped).
    struct Cells {
        std::function<DisplayObjectPtr(const Combo&)> make;
        std::function<void(const DisplayObjectPtr&, const Combo&)> update;
    };
    static inline Cells cells;

    YLMateBtnList() : LMList(167, 69, 7, 0, 1, 1, -8, 0) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "YLMateBtnList"; }

    int32_t mode = 0;
};

}  // namespace Module::YingLingNew::YLMate::view
