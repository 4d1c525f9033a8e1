#pragma once
// The arena main page (tab 1905): the player's and the server's ranks, the
// reward clock, the challenge cool-down with its diamond clearing, the rule
// line with the cheers received, four rivals and the fight records. While
// active it redraws both clocks every frame and asks for new rivals every two
// minutes.
#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/Module/arena/view/ArenaPage.h"

namespace common::uiComponents {
class BitmapEx;
class Scale9Button;
}  // namespace common::uiComponents

namespace Module::arena::view::arena {

class ArenaHeadList;
class ArenaRecordList;

class ArenaView : public ArenaPage {
public:
    static constexpr int32_t KEY = 1905;
    static constexpr const char* LAYOUT = "arena/arena_main.ui";
    static constexpr const char* CD_BUTTON = "_N_btn_cd";
    static constexpr int32_t SYS_DIAMONDS_PER_MINUTE = 173;
    static constexpr int32_t TEXT_CD = 1772;
    static constexpr int32_t TEXT_RULE = 1840;
    static constexpr int32_t TEXT_CLEAR_CD = 216;
    static constexpr int32_t TEXT_DIAMONDS = 1813;

    ArenaView();
    ~ArenaView() override;
    std::string className() const override { return "ArenaView"; }

    void showRank();
    void showRule();
    void showTime();
    void showCD();
    void updateHeadList();
    void updateRecordList();
    // The diamond price of clearing the cool-down left when it was last told.
    static int32_t clearPrice();
    void onTouchCD();
    static void clearCD(const std::string& button);
    void dispose() override;

    ArenaHeadList* headList() const { return m_head_list.get(); }
    ArenaRecordList* recordList() const { return m_record_list.get(); }
    int32_t cd() const { return m_cd; }

protected:
    void onInitView() override;
    void dataBuilder() override;
    void addEvent(runtime::Subscriptions& events) override;
    common::uiComponents::LMList::LMList* pageList() const override;

private:
    void onDataUpdate(const std::string& type);

    engine::text::TextField* m_selfRank_txt = nullptr;
    engine::text::TextField* m_serverRank_txt = nullptr;
    engine::text::TextField* m_time_txt = nullptr;
    engine::text::TextField* m_cd_txt = nullptr;
    engine::text::TextField* m_rule_txt = nullptr;
    common::uiComponents::Scale9Button* m_cd_btn = nullptr;
    std::shared_ptr<ArenaHeadList> m_head_list;
    std::shared_ptr<ArenaRecordList> m_record_list;
    int32_t m_cd = 0;
    // The cool-down second last written, so a frame rebuilds nothing while it stands.
    int32_t m_cdShown = -1;
};

}  // namespace Module::arena::view::arena
