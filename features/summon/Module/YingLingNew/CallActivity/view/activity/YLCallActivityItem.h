/*
 * Declares the view of a single reward row, which shares its row data with the model and keeps
 * plain pointers to the parts of its layout. The owner passes a row at construction or through
 * update, and everything shown is derived again from that row and the manager's current state.
 * Taps are handled inside the class.
 */
#pragma once
// One reward row of the event page: the gift, its condition, and either the
// winner of ranking 9 with the claim button (enabled inside the row's band
// while the reward is not taken) or the button to the row's ranking.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Scale9Button;
}
namespace Module::YingLingNew::CallActivity::model::vo {
class YLCallActivityCfgVo;
}

namespace Module::YingLingNew::CallActivity::view::activity {

class YLCallActivityItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<model::vo::YLCallActivityCfgVo>;

    static constexpr const char* LAYOUT = "yingling/zhaohuan/huodong_item.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr int32_t TEXT_TIP = 1296;
    static constexpr int32_t TEXT_WINNER = 1297;
    static constexpr int32_t TEXT_LOOK = 1485;
    // Font colours of the claim button when it can be pressed and when it cannot.
    static constexpr uint32_t ON_COLOR = 0xFFFFFF;
    static constexpr uint32_t OFF_COLOR = 0x999999;

    explicit YLCallActivityItem(Row row);
    ~YLCallActivityItem() override;
    std::string className() const override { return "YLCallActivityItem"; }

    // Can be called before the layout is built; a null row is stored but leaves the display as it
    // was.
    void update(Row row);
    const Row& data() const { return m_data; }
    common::uiComponents::Scale9Button* claimButton() const { return m_getRewardBtn; }
    common::uiComponents::Scale9Button* rankButton() const { return m_lookRankBtn; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    void setupEvents();
    void clearEvents();
    void onClaim();
    void onLook();
    void onIcon();

    Row m_data;
    // The part pointers are null until onInitView has run and are not owned here; each use checks
    // for null.
    common::uiComponents::Scale9Button* m_getRewardBtn = nullptr;
    common::uiComponents::Scale9Button* m_lookRankBtn = nullptr;
    engine::text::TextField* m_itemNameTxt = nullptr;
    engine::text::TextField* m_tipTxt = nullptr;
    engine::text::TextField* m_rewardLabelTxt = nullptr;
    engine::text::TextField* m_winnerNameTxt = nullptr;
    engine::text::TextField* m_conditionTxt = nullptr;
    engine::display::DisplayObject* m_tipBg_bm = nullptr;
    engine::display::DisplayObject* m_itemPic = nullptr;
    // Holds the tap handlers, which capture this; dispose clears them before the base view is
    // taken down.
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::CallActivity::view::activity
