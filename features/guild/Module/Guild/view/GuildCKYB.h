#pragma once
// The received-help page (1114): the heroes members lent to the player, each
// row ticking its time left, pending ones with accept and reject, and the total
// cost of the accepted ones.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/guild/Module/Guild/view/LoanRows.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Guild::view {

class GuildCKYBItem : public LoanRow {
public:
    static constexpr const char* LAYOUT = "guild/guild_yuanbingviewitem.ui";
    static constexpr const char* FONT = "Verdana";
    static constexpr int32_t TEXT_COST = 1373;
    static constexpr int32_t TEXT_LENDER = 1370;

    explicit GuildCKYBItem(model::GuildMercVo vo);
    std::string className() const override { return "GuildCKYBItem"; }

    void setInfo(model::GuildMercVo vo);
    void accept();
    void reject();

protected:
    void onInitView() override;
};

class GuildCKYBList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 595;
    static constexpr int32_t ITEM_HEIGHT = 101;
    static constexpr int32_t PAGE_SIZE = 3;
    static constexpr int32_t ROW_SPACE = 5;
    static constexpr double X = 17;
    static constexpr double Y = 20;

    explicit GuildCKYBList(engine::display::DisplayObject* = nullptr)
        : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {}
    std::string className() const override { return "GuildCKYBList"; }
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

class GuildCKYB : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1114;
    static constexpr const char* LAYOUT = "guild/guild_yuanbingview.ui";
    static constexpr int32_t TEXT_TOTAL = 1371;
    static constexpr int32_t TEXT_CAPTION = 1372;
    static constexpr int32_t TEXT_CALL = 1326;

    GuildCKYB();
    ~GuildCKYB() override;
    std::string className() const override { return "GuildCKYB"; }

    void updateView();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // The cost of the accepted heroes (pending ones do not count).
    static int32_t totalCost(const std::vector<model::GuildMercVo>& heroes);
    const std::shared_ptr<GuildCKYBList>& list() const { return _itemList; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<GuildCKYBList> _itemList;
    runtime::Subscription mHelpChange;
};

}  // namespace Module::Guild::view
