#pragma once
// The notice lists of the two notice tabs: rows of 580 x 120 (activities) or
// 580 x 130 (welfare notices), four to a page. The order puts the activities
// with more red dots first, then those showing their tag, the larger tag, and
// last the activity page's `sort` or the welfare page's `id`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Welfare::module {
class WelfareNoticeVo;
}

namespace Module::Welfare::components {

class GGList : public ::common::uiComponents::LMList::LMList {
public:
    using Notices = std::vector<std::shared_ptr<module::WelfareNoticeVo>>;
    static constexpr int32_t ITEM_WIDTH = 580;
    static constexpr int32_t ITEM_HEIGHT = 120;
    static constexpr int32_t PAGE_SIZE = 4;

    explicit GGList(int32_t itemHeight = ITEM_HEIGHT);
    std::string className() const override { return "GGList"; }

    // Sorted in place; equal notices keep their order.
    static void sortNotices(Notices& notices, bool lastById);

    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& row, const runtime::Value& item) override;
};

class GGList2 : public GGList {
public:
    static constexpr int32_t ITEM_HEIGHT = 130;
    GGList2() : GGList(ITEM_HEIGHT) {}
    std::string className() const override { return "GGList2"; }
};

}  // namespace Module::Welfare::components
