/*
 * Declares the row, the list and the page that together let a player choose a hero to lend. The
 * list makes the rows, while the page holds the choice and tells a row when to show its tick.
 */
#pragma once
// The send-help page (1115): the player's heroes to lend to the member who
// called for help, one at a time; a hero already lent shows the borrower and
// the time left and cannot be chosen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/guild/Module/Guild/view/LoanRows.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleList.h"

namespace Module::Guild::view {

// The row only displays its state; whether a hero may be chosen is decided in GuildPCYB::select.
class GuildPCYBItem : public LoanRow {
public:
    static constexpr const char* LAYOUT = "guild/guild_senditem.ui";
    static constexpr const char* FONT = "Verdana";
    static constexpr const char* HERO_FONT = "QV_Font";
    static constexpr int32_t TEXT_LENT_TO = 1028;
    static constexpr int32_t TEXT_LENDER = 1370;

    explicit GuildPCYBItem(model::GuildMercVo vo);
    std::string className() const override { return "GuildPCYBItem"; }

    bool selected() const { return mSelected; }
    void setSelected(bool value);

protected:
    void onInitView() override;

private:
    bool mSelected = false;
};

class GuildPCYBList : public ::common::uiComponents::SimpleList {
public:
    static constexpr int32_t ROWS = 3;
    // Three rows with the two gaps between them come to 3 * 116 + 2 * 5 = 358.
    static constexpr int32_t ROW_HEIGHT = 116;
    static constexpr int32_t ROW_WIDTH = 595;
    static constexpr int32_t ROW_GAP = 5;

    explicit GuildPCYBList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "GuildPCYBList"; }
    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
};

class GuildPCYB : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1115;
    static constexpr const char* LAYOUT = "guild/guild_send.ui";
    static constexpr int32_t TEXT_CAPTION_2 = 1367;
    static constexpr int32_t TEXT_CAPTION_1 = 1368;
    static constexpr int32_t TEXT_SEND = 1369;
    static constexpr int32_t TEXT_NOTHING_CHOSEN = 587;

    GuildPCYB();
    ~GuildPCYB() override;
    std::string className() const override { return "GuildPCYB"; }

    // The member to help; 0 when none.
    int32_t accountId() const { return _accountId; }
    // Only stores the id. The send button's visibility follows at the next updateView, so set the
    // id before the page is refreshed.
    void setAccountId(int32_t value) { _accountId = value; }
    void updateView();
    void select(const runtime::Value& record);
    void sendHandler();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    const std::vector<int32_t>& selection() const { return _selectedList; }
    const std::shared_ptr<GuildPCYBList>& list() const { return _itemList; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<GuildPCYBList> _itemList;
    // Holds one mercId or none; it is a vector because send1124 is given a list.
    std::vector<int32_t> _selectedList;
    // Weak, so that the page does not keep a row alive after the list has dropped it; lock it
    // before use.
    std::weak_ptr<GuildPCYBItem> _preItem;
    int32_t _accountId = 0;
    // Held only while the page is out of the pool, unlike mSelect, which lasts until dispose.
    runtime::Subscription mHelpChange;
    runtime::Subscription mSelect;
};

}  // namespace Module::Guild::view
