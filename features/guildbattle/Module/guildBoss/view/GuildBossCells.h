/*
 * Carries rows from a list's data into drawn cells. GuildBossListOf takes the typed row out of
 * each boxed item and passes it on through the give overload that fits its cell class, which calls
 * that cell's own setter. Both new and reused cells go through this path. The concrete lists
 * differ only in their cell type, row type and grid numbers.
 */
#pragma once
// The cells and lists of the guild boss pop-ups: a merit ranking row
// (GuildRankCell), a boss of the boss table (GuildBossConfigCell) and a rank
// reward (GuildBossAwardCell), each in a one-column list over the pop-up's
// container.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"
#include "ui/common/uiComponents/SimpleListCell.h"

namespace Socket::guildBossCmd {
class SCMD1160Rank;
}
namespace Module::guildBoss::vo {
class GuildBossConfigVo;
class GuildBossRankVo;
}  // namespace Module::guildBoss::vo

namespace Module::guildBoss::view {

// Its layout lies in the worldboss folder, not in guildBoss; the element names the setter looks up
// have to match that layout.
class GuildRankCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "worldboss/worldbossitem2.ui";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* FONT = "QV_Font";
    static constexpr int32_t TEXT_MERIT = 825;
    static constexpr int32_t TEXT_RANK_HEAD = 826;
    static constexpr int32_t TEXT_RANK_TAIL = 1808;
    GuildRankCell();
    std::string className() const override { return "GuildRankCell"; }
    void setPlayerInfo(std::shared_ptr<Socket::guildBossCmd::SCMD1160Rank> info);

protected:
    void onInitView() override;

private:
    // The row last given, held so that onInitView can draw it once the layout exists. It shares
    // ownership with the stored ranking, so the record stays valid after a newer reply replaces
    // that ranking.
    std::shared_ptr<Socket::guildBossCmd::SCMD1160Rank> _info;
};

class GuildBossConfigCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "guildBoss/guildbossitem3.ui";
    static constexpr int32_t TEXT_OPEN_LEVEL = 1794;
    GuildBossConfigCell();
    std::string className() const override { return "GuildBossConfigCell"; }
    void setBossConfigInfo(std::shared_ptr<vo::GuildBossConfigVo> info);

protected:
    void onInitView() override;

private:
    // slot is the number at the end of the element names, 1 to 3 in the calls made here.
    void reward(int32_t goodsId, int32_t num, int32_t slot);
    std::shared_ptr<vo::GuildBossConfigVo> _info;
};

class GuildBossAwardCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "worldboss/worldbossitem1.ui";
    GuildBossAwardCell();
    std::string className() const override { return "GuildBossAwardCell"; }
    void setAwardInfo(std::shared_ptr<vo::GuildBossRankVo> info);

protected:
    void onInitView() override;

private:
    std::shared_ptr<vo::GuildBossRankVo> _info;
};

// One column of rows; the grid per list class.
template <class Cell, class Row, int32_t Rows, int32_t RowSide, int32_t ColSide>
class GuildBossListOf : public ::common::uiComponents::SimpleList {
public:
    using SimpleList::SimpleList;
    // Sets the grid fields first and calls the base version last, so the base works with these
    // values and not with its own.
    void initGirdArgs() override {
        _row = Rows;
        _rowGap = 5;
        _rowSide = RowSide;
        _col = 1;
        _colGap = 0;
        _colSide = ColSide;
        SimpleList::initGirdArgs();
    }
    // The row is handed over at once, even if the new cell has no skin yet: the setter keeps it
    // for onInitView.
    DisplayObjectPtr fillCell(const runtime::Value& item) override {
        auto cell = std::make_shared<Cell>();
        give(*cell, rowOf(item));
        return cell;
    }
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) override {
        // A cell of another class is left alone, because the cast then gives null.
        if (auto* c = dynamic_cast<Cell*>(cell.get())) give(*c, rowOf(item));
    }

private:
    static std::shared_ptr<Row> rowOf(const runtime::Value& item) {
        // The unboxing asks for exactly std::shared_ptr<Row>, so the data must be boxed with that
        // type, as the pop-ups do. Anything else gives a null row, which the setters accept
        // without drawing.
        const auto* boxed = item.unbox<std::shared_ptr<Row>>();
        return boxed ? *boxed : nullptr;
    }
    // One overload for each cell class, chosen at compile time. A list with a new cell class needs
    // its own overload here, or the template does not compile for it.
    static void give(GuildRankCell& cell, std::shared_ptr<Socket::guildBossCmd::SCMD1160Rank> row) {
        cell.setPlayerInfo(std::move(row));
    }
    static void give(GuildBossConfigCell& cell, std::shared_ptr<vo::GuildBossConfigVo> row) {
        cell.setBossConfigInfo(std::move(row));
    }
    static void give(GuildBossAwardCell& cell, std::shared_ptr<vo::GuildBossRankVo> row) {
        cell.setAwardInfo(std::move(row));
    }
};

// Rows as far apart as the shared ranking cell is high (115 with the gap), so neighbours do not overlap.
class GuildBossRankList : public GuildBossListOf<GuildRankCell, Socket::guildBossCmd::SCMD1160Rank, 5, 110, 550> {
public:
    using GuildBossListOf::GuildBossListOf;
    std::string className() const override { return "GuildBossRankList"; }
};

// Taller rows than the other two lists: 135 plus the gap of 5 makes a step of 140.
class GuildBossConfigList : public GuildBossListOf<GuildBossConfigCell, vo::GuildBossConfigVo, 4, 135, 555> {
public:
    using GuildBossListOf::GuildBossListOf;
    std::string className() const override { return "GuildBossConfigList"; }
};

// Same row step as the ranking list, 110 plus 5, with a wider column side of 570.
class GuildBossAwardList : public GuildBossListOf<GuildBossAwardCell, vo::GuildBossRankVo, 5, 110, 570> {
public:
    using GuildBossListOf::GuildBossListOf;
    std::string className() const override { return "GuildBossAwardList"; }
};

}  // namespace Module::guildBoss::view
