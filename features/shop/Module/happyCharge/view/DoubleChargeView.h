#pragma once
// The first-recharge gift page (window key 98): up to four rewards for the
// player's career in the small grids 2 to 5, the selected one enlarged in grid
// 1 with its name and description (a tap on grid 1 opens its detail), and a
// purchase button to the recharge tab. The gift follows the first recharge
// on the server's side, so there is no claim.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::happyCharge::model {
class ChargeCfgVo;
}

namespace Module::happyCharge::view {

class DoubleChargeView : public GameBase::Main::view::ContentView {
public:
    using Row = std::shared_ptr<model::ChargeCfgVo>;
    static constexpr const char* LAYOUT = "purchase/purchasefirst.ui";
    static constexpr const char* GRID_PREFIX = "good_";
    static constexpr int32_t DETAIL_GRID = 1, FIRST_SMALL_GRID = 2, LAST_SMALL_GRID = 5;
    static constexpr int32_t TEXT_TITLE_1 = 1415, TEXT_TITLE_3 = 211, TEXT_TITLE_4 = 1416, TEXT_TITLE_5 = 1417;
    static constexpr int32_t TEXT_PURCHASE = 1418;
    // Without a hero definition of the role's creation choice.
    static constexpr int32_t DEFAULT_CAREER = 1;

    DoubleChargeView();
    ~DoubleChargeView() override;
    std::string className() const override { return "DoubleChargeView"; }

    void updateView();
    void clearGrid();
    void setGoodsGrid(int32_t n, const Row& row);
    void setSelectGird(int32_t n);
    void good_TouchHandler(const std::string& gridName);
    void goToPurchase();

    void OnGetFromPool() override;

    const std::vector<Row>& goods() const { return _goodsArr; }
    int32_t selectedGrid() const { return _selectGoods; }

protected:
    void onInitView() override;

private:
    // The row of a small grid's position, or null (logged) outside the list.
    Row rowAt(int32_t grid) const;

    std::vector<Row> _goodsArr;
    int32_t _selectGoods = FIRST_SMALL_GRID;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::happyCharge::view
