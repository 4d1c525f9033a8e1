#pragma once
// Tab 3's panel: the player with the weekly ranking place and trophies, this
// week's award and the next place's (crystals, then goods, then heroes; the
// first three of each). Refreshed on "WEEK_AWARD_INFO_CHANGE" while the main
// window is out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::pvp::view {

class PVPAwardView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "rob/rob_weekprize.ui";
    static constexpr const char* HERO_BAR = "_N_bitmapex_awardIconMercBar";
    static constexpr const char* GOODS_ICON = "_N_bitmapex_awardIconGoods";
    static constexpr int32_t SLOTS = 3;
    static constexpr int32_t TEXT_RANK = 373;
    static constexpr int32_t TEXT_NO_RANK = 1838;

    // The weekly place as the pages show it: a place below 1 is no place, said as
    // the ranking screens say it.
    static std::string weekRank(int32_t rank);

    // One award of a list: its kind (as in the result pop-up), number and, for
    // goods and heroes, the id.
    struct Award {
        int32_t type = 0;
        int32_t num = 0;
        int32_t id = 0;
    };

    PVPAwardView();
    ~PVPAwardView() override;
    std::string className() const override { return "PVPAwardView"; }

    void updateHeadIcon();
    void updateView();
    void setMcByAward(engine::display::DisplayObjectContainer* slot, int32_t type, int32_t num, int32_t numStyle,
                      bool flag, int32_t id);
    void OnPutIntoPool() override;
    void OnGetFromPool() override;
    void dispose() override;
    engine::display::DisplayObjectContainer* weekSlot(int32_t i) const;
    engine::display::DisplayObjectContainer* nextWeekSlot(int32_t i) const;

protected:
    void onInitView() override;

private:
    void fillSlots(const std::string& prefix, const std::vector<Award>& awards, bool flag);

    runtime::Subscription mChange;
    runtime::Subscriptions mGoodsTouch;
};

}  // namespace Module::pvp::view
