#pragma once
// One recharge tier: its diamonds (doubled during the first-recharge offer, or
// the larger amount of a running extra-diamond activity), its price, the
// description, and the prize an activity gives with it. Its buy button places
// the order; during the offer, buying a smaller double tier first offers the
// largest one, each button captioned with the price it buys.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Welfare::module {
class WelfareChargeVo;
}
namespace engine::text {
class TextField;
}

namespace Module::Welfare::subView {

class CZItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<module::WelfareChargeVo>;
    using Rows = std::vector<Row>;
    static constexpr const char* LAYOUT = "welfare/welfare_cz_list.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* DOUBLE_TEXTURE = "activity_icon_scfb";
    static constexpr int32_t TEXT_BUY = 268;
    static constexpr int32_t TEXT_DIAMONDS_BEFORE = 1672;
    static constexpr int32_t TEXT_DIAMONDS_AFTER = 183;
    static constexpr int32_t TEXT_EXTRA_BEFORE = 181;
    static constexpr int32_t TEXT_EXTRA_AFTER = 182;
    // The upsell alert: 174 price 175 largest 176 diamonds 177; OK 178 + price, Cancel 179 + largest.
    static constexpr int32_t TEXT_UPSELL[] = {174, 175, 176, 177};
    static constexpr int32_t TEXT_OK_PRICE = 178;
    static constexpr int32_t TEXT_CANCEL_PRICE = 179;
    static constexpr int32_t TEXT_LARGEST_DESC = 180;
    static constexpr int32_t ALERT_WIDTH = 400;
    static constexpr int32_t ALERT_HEIGHT = 250;
    static constexpr int32_t DEFAULT_ICON_ITEM = 532;
    static constexpr uint32_t EXTRA_COLOR = 0xFF00FF;
    static constexpr const char* PRICE_YUAN = "￥";
    static constexpr const char* PRICE_NT = "NT$";

    // What a tier shows: its diamonds, the extra diamonds of a running activity (0: none), the double mark.
    struct Shown {
        int32_t diamonds = 0;
        int32_t extra = 0;
        bool doubled = false;
    };
    // The largest double tier: its price, the id of the first row at that price, the best diamonds figure.
    struct Largest {
        int32_t maxDouble = 0;
        int32_t maxDoubleId = 0;
        int32_t bestDiamonds = 0;
    };

    explicit CZItem(Row row);
    ~CZItem() override;
    std::string className() const override { return "CZItem"; }

    static Shown shownOf(const module::WelfareChargeVo& row, bool firstCharge, const std::vector<int32_t>& openIds);
    // The prize's item definition, 0 when the tier has none now.
    static int32_t prizeOf(const module::WelfareChargeVo& row, const std::vector<int32_t>& openIds);
    static std::string priceText(int32_t channel, int32_t money);
    static Largest largestDouble(const Rows& rows);
    // The goods an order of this row carries: id, desc, diamond, money.
    static runtime::Value goodsOf(const module::WelfareChargeVo& row);

    void setInfo(Row row);
    const Row& vo() const { return _vo; }
    int32_t cfgId() const { return _cfg_id; }
    // The buy button: the order, or the offer of the largest double tier first.
    void buy();
    // The order after the alert: OK (or no alert) buys this tier, anything else the largest double tier.
    void do_charge(std::optional<int32_t> detail);
    // The prize's item information when the cell is tapped.
    void showInfo();

    int32_t maxDouble = 0;
    int32_t maxDoubleId = 0;

protected:
    void onInitView() override;

private:
    Row _vo;
    std::shared_ptr<engine::text::TextField> _ex_des;
    int32_t _cfg_id = 0;
    runtime::Subscription mTouch;
};

}  // namespace Module::Welfare::subView
