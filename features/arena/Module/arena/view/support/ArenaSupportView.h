#pragma once
// The cheer page (tab 1906 for a player without an arena place): the ranked
// players with a cheer button each, the cheers left today, the server rank,
// the reward clock, points and exchange, and the search field.
#include <cstdint>
#include <string>

#include "features/arena/Module/arena/view/ArenaRankPage.h"

namespace Module::arena::view::support {

class ArenaSupportView : public ArenaRankPage {
public:
    static constexpr const char* LAYOUT = "arena/arena_zan.ui";
    static constexpr int32_t TEXT_CHEERS_LEFT = 1783;

    ArenaSupportView();
    std::string className() const override { return "ArenaSupportView"; }

    void showRank();
    void showTimes();

protected:
    void onInitView() override;
    void dataBuilder() override;
    void addEvent(runtime::Subscriptions& events) override;

private:
    engine::text::TextField* m_times_txt = nullptr;
};

}  // namespace Module::arena::view::support
