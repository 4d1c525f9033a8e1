#pragma once
// The three guild ranking lists (guilds, one guild's members, players across
// guilds), also made by the ranking screens: rows of 595 x 112, four a page,
// 4 apart. The caller sets a data provider over the ranking record's rows and
// places the list; the container given is not used.
#include <cstdint>
#include <memory>
#include <string>

#include "features/guild/Module/Guild/view/GuildRankItems.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "net/Socket/rankCmd/SCMD1302Node.h"
#include "net/Socket/rankCmd/SCMD1303Node.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace engine::display {
class Sprite;
}

namespace Module::Guild::view {

template <class Row, class Record>
class GuildRankListOf : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 595;
    static constexpr int32_t ITEM_HEIGHT = 112;
    static constexpr int32_t PAGE_SIZE = 4;
    static constexpr int32_t ROW_SPACE = 4;

    explicit GuildRankListOf(engine::display::Sprite* = nullptr)
        : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {}

    DisplayObjectPtr fillCell(const runtime::Value& record) override {
        return std::make_shared<Row>(record.as<Record>());
    }
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override {
        if (auto* row = dynamic_cast<Row*>(cell.get())) row->UpdateInfo(record.as<Record>());
    }
};

class GuildRankList1 : public GuildRankListOf<GuildRankItem1, Socket::rankCmd::SCMD1303Node> {
public:
    using GuildRankListOf::GuildRankListOf;
    std::string className() const override { return "GuildRankList1"; }
};

class GuildRankList2 : public GuildRankListOf<GuildRankItem2, Socket::rankCmd::SCMD1301Node> {
public:
    using GuildRankListOf::GuildRankListOf;
    std::string className() const override { return "GuildRankList2"; }
};

class GuildRankList3 : public GuildRankListOf<GuildRankItem3, Socket::rankCmd::SCMD1302Node> {
public:
    using GuildRankListOf::GuildRankListOf;
    std::string className() const override { return "GuildRankList3"; }
};

}  // namespace Module::Guild::view
