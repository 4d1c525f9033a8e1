#pragma once
// What the person ranking page and the cheer page share (both tab 1906): the
// server rank, the reward clock redrawn every frame, the arena points with the
// way to the exchange, the search field over its label, and the list of
// ranked players refreshed every two minutes while active.
#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/ArenaPage.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace textinput::controls {
class TextInput;
}

namespace Module::arena::view {

class ArenaRankPage : public ArenaPage {
public:
    static constexpr int32_t KEY = 1906;
    static constexpr int32_t TEXT_POINTS = 1846;
    static constexpr int32_t TEXT_SEARCH_HINT = 1849;
    static constexpr int32_t SEARCH_MAX_CHARS = 8;
    static constexpr int32_t SEARCH_FONT_SIZE = 18;
    static constexpr uint32_t SEARCH_COLOR = 0xFFCD00;
    static constexpr int32_t SEARCH_Y_OFFSET = 5;
    static constexpr int32_t CONTENT_TYPE = 3;
    static constexpr int32_t EXCHANGE_KEY = 1908;

    ~ArenaRankPage() override;

    void showTime();
    void showExchange();
    // Lists the rows the search field's text finds.
    void search();
    void updateList(const model::ArenaManager::PersonList& rows);
    void dispose() override;

    const std::shared_ptr<textinput::controls::TextInput>& searchInput() const { return m_search_input; }
    common::uiComponents::LMList::LMList* list() const { return pageList(); }

protected:
    ArenaRankPage();

    // Binds the shared children; the list is made by the page.
    void bindShared();
    void initList(std::shared_ptr<common::uiComponents::LMList::LMList> list);
    void initSearch();
    void addBtnEvent();
    // The shared listeners: points, reward clock, the 5102 refresh.
    void addSharedEvents(runtime::Subscriptions& events);
    common::uiComponents::LMList::LMList* pageList() const override { return m_list.get(); }

    engine::text::TextField* m_serverRank_txt = nullptr;
    engine::text::TextField* m_time_txt = nullptr;
    engine::text::TextField* m_point_txt = nullptr;
    engine::text::TextField* m_search_txt = nullptr;
    common::uiComponents::BitmapEx* m_bm = nullptr;
    common::uiComponents::Canvas* m_point_bg = nullptr;
    common::uiComponents::Canvas* m_search_bg = nullptr;
    common::uiComponents::Scale9Button* m_exchange_btn = nullptr;
    engine::display::DisplayObject* m_search_btn = nullptr;
    std::shared_ptr<textinput::controls::TextInput> m_search_input;
    std::shared_ptr<common::uiComponents::LMList::LMList> m_list;

private:
    void onInputHandle(bool focusIn);
    runtime::Subscriptions mInput;
};

}  // namespace Module::arena::view
