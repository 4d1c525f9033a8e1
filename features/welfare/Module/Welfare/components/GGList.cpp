/*
 * Supplies a list with notice rows and puts notices in display order. New rows get their notice
 * through setCellInfo, which waits for the layout, while existing rows are repainted directly.
 */
#include "features/welfare/Module/Welfare/components/GGList.h"

#include <algorithm>
#include <tuple>

#include "features/welfare/Module/Welfare/components/GGCellRender.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"

namespace Module::Welfare::components {

GGList::GGList(int32_t itemHeight) : LMList(ITEM_WIDTH, itemHeight, PAGE_SIZE, 0, 1, 1, 0, 0) {}

void GGList::sortNotices(Notices& notices, bool lastById) {
    auto* model = module::WelfareManager::getInstance().get();
    using Key = std::tuple<int64_t, int32_t, int64_t, int32_t>;
    // Keys are computed once per notice, so the red-dot counts cannot change in the middle of the
    // sort.
    std::vector<std::pair<Key, std::shared_ptr<module::WelfareNoticeVo>>> keyed;
    for (auto& n : notices) {
        // Null entries are dropped, so the list can come back shorter.
        if (!n) continue;
        // Larger counts, shown tags and larger tags first; then the smaller sort or id.
        keyed.emplace_back(
            Key{-int64_t{model->getHDNum(n->id)}, n->isShowTip ? 0 : 1, -int64_t{n->tips}, lastById ? n->id : n->sort},
            std::move(n));
    }
    // Counts are negated to put larger ones first: 3 becomes -3 and sorts before 0. Equal keys
    // keep their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    notices.clear();
    for (auto& [key, n] : keyed) notices.push_back(std::move(n));
}

GGList::DisplayObjectPtr GGList::fillCell(const runtime::Value& item) {
    auto row = std::make_shared<GGCellRender>();
    row->setCellInfo(item);
    return row;
}

void GGList::updateCell(const DisplayObjectPtr& row, const runtime::Value& item) {
    // A row of another type is left alone.
    if (auto* cell = dynamic_cast<GGCellRender*>(row.get())) cell->updateView(item.as<module::WelfareNoticeVo>());
}

}  // namespace Module::Welfare::components
