/*
 * Builds the three lists from one template that ties a cell class to its record type. LMList hands
 * over boxed records; recordOf() unwraps them for both new and reused cells, so the concrete lists
 * differ only in their template arguments and class name.
 */
#pragma once
// The information page's three lists: the guild ranking (235 x 27 rows), the
// member ranking (245 x 27) and the progress log (500 x 27, three a page).
#include <cstdint>
#include <memory>
#include <string>

#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleItems.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::GuildBattle::view::list {

// Width is the row width and Rows the number of rows a page. Cell must be constructible from a
// shared_ptr<Record> and have a setInfo() that takes one.
template <class Cell, class Record, int32_t Width, int32_t Rows>
class GuildBattleListOf : public ::common::uiComponents::LMList::LMList {
public:
    GuildBattleListOf() : LMList(Width, 27, Rows, 0, 1, 1, 0, 0) {}

    DisplayObjectPtr fillCell(const runtime::Value& record) override {
        return std::make_shared<Cell>(recordOf(record));
    }
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override {
        // A cell of another class, or none, is skipped; a matching cell is repainted in place
        // instead of being made anew.
        if (auto* row = dynamic_cast<Cell*>(cell.get())) row->setInfo(recordOf(record));
    }

private:
    // Gives null when the value holds no shared_ptr<Record>; the cell keeps that null and fills
    // nothing.
    static std::shared_ptr<Record> recordOf(const runtime::Value& value) {
        const auto* boxed = value.unbox<std::shared_ptr<Record>>();
        return boxed ? *boxed : nullptr;
    }
};

// Seven rows of 27 make a page 189 high.
class GuildBattleRankList : public GuildBattleListOf<GuildBattleRankItem, vo::GuildBattleGRankInfo, 235, 7> {
public:
    std::string className() const override { return "GuildBattleRankList"; }
};

class GuildBattleMRankList : public GuildBattleListOf<GuildBattleMRankItem, vo::GuildBattleMRankInfo, 245, 7> {
public:
    std::string className() const override { return "GuildBattleMRankList"; }
};

// Three rows of 27 make a page 81 high. The records are the received messages themselves, not a
// separate row struct.
class GuildBattleProgressList : public GuildBattleListOf<GuildBattleProgressItem, Socket::guildCmd::SCMD1147, 500, 3> {
public:
    std::string className() const override { return "GuildBattleProgressList"; }
};

}  // namespace Module::GuildBattle::view::list
