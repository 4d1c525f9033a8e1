#pragma once
// The rows of the arena lists as list data, the list of ranked players (shared
// by the person ranking and the cheer page), and the cell parts both of their
// cells show: rank, name with server, battle power, level, cheers received and
// the rank's reward.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/Module/arena/model/ArenaRankRewardCfg.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Socket::arena {
class SCMD5102Node;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace engine::text {
class TextField;
}

namespace Module::arena::view {

template <class Row>
runtime::Array boxRows(const std::vector<std::shared_ptr<Row>>& rows) {
    runtime::Array out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.push_back(runtime::Value::box(row));
    return out;
}

template <class Row>
std::shared_ptr<Row> unboxRow(const runtime::Value& data) {
    const auto* row = data.unbox<std::shared_ptr<Row>>();
    return row ? *row : nullptr;
}

// A list of 597 x 118 rows, four a page, of cells of class Cell.
template <class Row, class Cell>
class ArenaRowList : public ::common::uiComponents::LMList::LMList {
public:
    explicit ArenaRowList(int32_t rowSpace) : LMList(597, 118, 4, 0, 1, 1, rowSpace, 0) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<Cell>(unboxRow<Row>(data));
    }
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<Cell*>(renderer.get())) cell->update(unboxRow<Row>(data));
    }
};

// A cell of an arena ranking, with the reward corner every ranking cell has.
class ArenaCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* ICON_PATH = "Assets/GoodsIcon/";

    const model::ArenaRankRewardCfg* rewardCfg() const { return m_rewardCfg; }

protected:
    // The cell class sets its layout itself (see ArenaPage).
    ArenaCell();
    // Binds the reward icon and count, lets touches through the corner's
    // decorations to the icon, whose touch shows the reward's contents.
    void bindRewardCorner();
    // The reward of `type` for the rank: its icon and count; a rank without a
    // reward (or with an unknown item) clears what a previous row left.
    void showReward(int32_t type, int32_t rank);

    engine::text::TextField* m_goodsNum_txt = nullptr;
    common::uiComponents::BitmapEx* m_reward_icon = nullptr;
    const model::ArenaRankRewardCfg* m_rewardCfg = nullptr;
};

// What a cell of a ranked player shows of its row.
class ArenaPlayerCell : public ArenaCell {
public:
    using Row = std::shared_ptr<Socket::arena::SCMD5102Node>;
    static constexpr int32_t TEXT_SERVER = 1787;
    static constexpr int32_t TEXT_CHEERS = 1784;

    ~ArenaPlayerCell() override;

    virtual void update(Row row) = 0;
    void showSupportNums(int32_t count);
    void dispose() override;

    const Row& info() const { return m_info; }

protected:
    explicit ArenaPlayerCell(Row row);

    // Binds the shared children, makes the reward corner let touches through
    // and listens for cheer counts and reward-icon touches.
    void bindShared();
    // Rank, name with server, battle power, level and cheers of the row.
    void showRow();

    engine::text::TextField* m_rank_txt = nullptr;
    engine::text::TextField* m_name_txt = nullptr;
    engine::text::TextField* m_point_txt = nullptr;
    engine::text::TextField* m_lv_txt = nullptr;
    engine::text::TextField* m_supportNum_txt = nullptr;
    Row m_info;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::arena::view
