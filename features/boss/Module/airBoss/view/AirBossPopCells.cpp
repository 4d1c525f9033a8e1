/*
 * Binds the rows of both pop-ups to their records. A list makes a cell in fillCell or refills one
 * in updateCell, and both go through the cell's setter. The setter keeps the record and fills at
 * once if the layout is built; otherwise onInitView fills from the kept record.
 */
#include "features/boss/Module/airBoss/view/AirBossPopCells.h"

#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/boss/Module/airBoss/model/AirBossAwardVo.h"
#include "features/boss/Module/airBoss/model/AirBossManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"

namespace Module::airBoss::view {

using Config::LanguageConfig;

// Overwrites all six arguments, so values set before the call are lost. Five rows of 115 with four
// gaps of 10 between them take 615 in height.
void airBossGrid(int32_t& row, int32_t& rowGap, int32_t& rowSide, int32_t& col, int32_t& colGap, int32_t& colSide) {
    row = 5;
    rowGap = 10;
    rowSide = 115;
    col = 1;
    colGap = 0;
    colSide = 570;
}

AirRankCell::AirRankCell() { setUiRPath(LAYOUT); }

// The record may arrive before the layout exists. It is then only stored, and the skin check keeps
// fill from writing to labels that are not there yet.
void AirRankCell::setPlayerInfo(std::shared_ptr<Socket::airbossCmd::SCMD2405Rank> info) {
    _info = std::move(info);
    if (skin()) fill();
}

void AirRankCell::onInitView() {
    SimpleListCell::onInitView();
    if (_info) fill();
}

void AirRankCell::fill() {
    if (!_info) return;
    using GameBase::MinorFight::model::wireInt;
    // The picture is chosen by the head id alone: id 12 loads
    // "Assets/ModelPic/Player/Head/12.png".
    loadSingleAndFill("_N_icon_touxiang", HEAD_FOLDER + std::to_string(wireInt(_info->c_headId)) + ".png");
    if (auto* name = t("_N_label_name")) name->setFontName("Verdana");
    // The name is optional in the message; a missing one shows as an empty label.
    setText("_N_label_name", _info->b_name.value_or(""));
    setText("_N_label_lv", "Lv." + std::to_string(wireInt(_info->d_lev)));
    setText("_N_label_gongxun", LanguageConfig::Get(TEXT_MERIT) + std::to_string(_info->e_gongxun));
    // The rank is not read from the record here: the manager works it out for this record. The
    // number is then set between the two language texts.
    const int32_t rank = model::AirBossManager::getInstance()->getRank(_info.get());
    setText("_N_label_rank",
            LanguageConfig::Get(TEXT_RANK_HEAD) + std::to_string(rank) + LanguageConfig::Get(TEXT_RANK_TAIL));
}

AirAwardCell::AirAwardCell() { setUiRPath(LAYOUT); }

void AirAwardCell::setAwardInfo(std::shared_ptr<model::AirBossAwardVo> info) {
    _info = std::move(info);
    if (skin()) fill();
}

void AirAwardCell::onInitView() {
    SimpleListCell::onInitView();
    if (_info) fill();
}

void AirAwardCell::fill() {
    if (!_info) return;
    // Goods without a config entry skip only the icon; the name, the amount and the requirement
    // are still set.
    if (auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_info->goodsId))
        loadSingleAndFill("_N_icon_goodsicon", cfg->IconPath());
    // A description "Gold" with num 5 reads "Gold 5".
    setText("_N_label_name", _info->description + " " + std::to_string(_info->num));
    setText("_N_label_tiaojian", _info->requirement);
}

void AirBossRankList::initGirdArgs() {
    // The grid fields are set before the base call, so that the base runs with these values.
    airBossGrid(_row, _rowGap, _rowSide, _col, _colGap, _colSide);
    SimpleList::initGirdArgs();
}

AirBossRankList::DisplayObjectPtr AirBossRankList::fillCell(const runtime::Value& data) {
    auto cell = std::make_shared<AirRankCell>();
    cell->setPlayerInfo(data.as<Socket::airbossCmd::SCMD2405Rank>());
    return cell;
}

void AirBossRankList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    // A cell of another type is left alone instead of being cast blindly.
    if (auto* row = dynamic_cast<AirRankCell*>(cell.get()))
        row->setPlayerInfo(data.as<Socket::airbossCmd::SCMD2405Rank>());
}

void AirBossAwardList::initGirdArgs() {
    airBossGrid(_row, _rowGap, _rowSide, _col, _colGap, _colSide);
    SimpleList::initGirdArgs();
}

AirBossAwardList::DisplayObjectPtr AirBossAwardList::fillCell(const runtime::Value& data) {
    auto cell = std::make_shared<AirAwardCell>();
    cell->setAwardInfo(data.as<model::AirBossAwardVo>());
    return cell;
}

void AirBossAwardList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* row = dynamic_cast<AirAwardCell*>(cell.get())) row->setAwardInfo(data.as<model::AirBossAwardVo>());
}

}  // namespace Module::airBoss::view
