/*
 * Turns list data into rows in two matching pairs, a list and its cell for each pop-up. A list
 * only creates a cell and hands it a record; the cell shares ownership of that record and writes
 * it into its own layout, whichever of the two comes first.
 */
#pragma once
// The cells and lists of the world boss's two pop-ups: a participant of the
// ranking (AirRankCell) and a row of the award table (AirAwardCell), each in a
// simple list over the pop-up's "_N_container".
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleList.h"
#include "ui/common/uiComponents/SimpleListCell.h"

namespace Socket::airbossCmd {
// A forward declaration is enough here, because a shared_ptr member can hold an incomplete type;
// the .cpp includes the full one.
class SCMD2405Rank;
}

namespace Module::airBoss::model {
class AirBossAwardVo;
}

namespace Module::airBoss::view {

class AirRankCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "worldboss/worldbossitem2.ui";
    static constexpr const char* HEAD_FOLDER = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t TEXT_MERIT = 825;
    // These two texts go before and after the rank number, so the wording around it comes from the
    // language table.
    static constexpr int32_t TEXT_RANK_HEAD = 826;
    static constexpr int32_t TEXT_RANK_TAIL = 827;

    AirRankCell();
    std::string className() const override { return "AirRankCell"; }
    // May be called again on the same cell; the new record replaces the old one.
    void setPlayerInfo(std::shared_ptr<Socket::airbossCmd::SCMD2405Rank> info);
    const std::shared_ptr<Socket::airbossCmd::SCMD2405Rank>& playerInfo() const { return _info; }

protected:
    void onInitView() override;

private:
    // Expects a built layout: the setter checks the skin first, and onInitView runs the base step
    // first.
    void fill();
    std::shared_ptr<Socket::airbossCmd::SCMD2405Rank> _info;
};

class AirAwardCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "worldboss/worldbossitem1.ui";

    AirAwardCell();
    std::string className() const override { return "AirAwardCell"; }
    void setAwardInfo(std::shared_ptr<model::AirBossAwardVo> info);
    const std::shared_ptr<model::AirBossAwardVo>& awardInfo() const { return _info; }

protected:
    void onInitView() override;

private:
    void fill();
    // Null until the setter runs; fill then returns without touching the labels.
    std::shared_ptr<model::AirBossAwardVo> _info;
};

class AirBossRankList : public ::common::uiComponents::SimpleList {
public:
    explicit AirBossRankList(engine::display::DisplayObject* container) : SimpleList(container) {}
    std::string className() const override { return "AirBossRankList"; }
    void initGirdArgs() override;
    // The value must box the list's own record type, since it is unboxed to that type and passed
    // on.
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

class AirBossAwardList : public ::common::uiComponents::SimpleList {
public:
    explicit AirBossAwardList(engine::display::DisplayObject* container) : SimpleList(container) {}
    std::string className() const override { return "AirBossAwardList"; }
    void initGirdArgs() override;
    // Makes a new cell for each call; refilling an existing one is the job of updateCell.
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

// The grid both lists share: five rows of 570 x 115, 10 apart.
void airBossGrid(int32_t& row, int32_t& rowGap, int32_t& rowSide, int32_t& col, int32_t& colGap, int32_t& colSide);

}  // namespace Module::airBoss::view
