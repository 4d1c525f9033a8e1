#pragma once
// The person ranking page (tab 1906 for a player with an arena place): own
// rank and server rank, the reward clock, points and exchange, the search
// field and the ranked players with their challenge buttons.
#include <cstdint>
#include <string>

#include "features/arena/Module/arena/view/ArenaRankPage.h"

namespace Module::arena::view::personrank {

class ArenaPersonRankView : public ArenaRankPage {
public:
    static constexpr const char* LAYOUT = "arena/arena_selfrank.ui";

    ArenaPersonRankView();
    std::string className() const override { return "ArenaPersonRankView"; }

    void showRank();

protected:
    void onInitView() override;
    void dataBuilder() override;
    void addEvent(runtime::Subscriptions& events) override;

private:
    engine::text::TextField* m_selfRank_txt = nullptr;
};

}  // namespace Module::arena::view::personrank
