#pragma once
// The server ranking page (tab 1907): own rank and server rank, and the
// ranked servers, refreshed every two minutes while active.
#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/Module/arena/view/ArenaPage.h"

namespace common::uiComponents {
class BitmapEx;
}

namespace Module::arena::view::serverrank {

class ArenaServerRankView : public ArenaPage {
public:
    static constexpr int32_t KEY = 1907;
    static constexpr const char* LAYOUT = "arena/arena_serverrank.ui";
    static constexpr int32_t TEXT_NO_RANK = 1838;

    ArenaServerRankView();
    std::string className() const override { return "ArenaServerRankView"; }

    void showRank();
    // Takes the model's server ranking; a ranking not yet received leaves the list.
    void updateList();
    void dispose() override;
    common::uiComponents::LMList::LMList* list() const { return m_list.get(); }

protected:
    void onInitView() override;
    void dataBuilder() override;
    void addEvent(runtime::Subscriptions& events) override;
    common::uiComponents::LMList::LMList* pageList() const override { return m_list.get(); }

private:
    engine::text::TextField* m_selfRank_txt = nullptr;
    engine::text::TextField* m_serverRank_txt = nullptr;
    common::uiComponents::BitmapEx* m_bm = nullptr;
    std::shared_ptr<common::uiComponents::LMList::LMList> m_list;
};

}  // namespace Module::arena::view::serverrank
