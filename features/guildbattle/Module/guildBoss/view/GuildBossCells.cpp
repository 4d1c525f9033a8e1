/*
 * Fills the guild boss list cells from their rows. Each setter stores the row first and draws only
 * if the skin is there; onInitView then calls the same setter with the stored row, so the row and
 * the layout may arrive in either order. Names, pictures and frame styles are looked up in the
 * item and monster tables by the ids in the row. A failed lookup skips just the parts that depend
 * on it.
 */
#include "features/guildbattle/Module/guildBoss/view/GuildBossCells.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/guildbattle/Module/WireFields.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossConfigVo.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossRankVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/guildBossCmd/SCMD1160Rank.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::guildBoss::view {

using Config::LanguageConfig;
using GuildBattle::num;
using GuildBattle::text;

namespace {
constexpr const char* MONSTER_HEAD_DIR = "Assets/ModelPic/Monster/Head/";
}

GuildRankCell::GuildRankCell() { setUiRPath(LAYOUT); }

void GuildRankCell::setPlayerInfo(std::shared_ptr<Socket::guildBossCmd::SCMD1160Rank> info) {
    // Kept even when nothing can be drawn yet, since onInitView passes _info back in here.
    _info = std::move(info);
    if (!_info || !skin()) return;
    if (!_info->c_headId.isNull())
        loadSingleAndFill("_N_icon_touxiang", HEAD_DIR + std::to_string(num(_info->c_headId)) + ".png");
    if (auto* name = t("_N_label_name")) {
        name->setFontName(FONT);
        name->setText(text(_info->b_name));
    }
    setText("_N_label_lv", "Lv." + std::to_string(num(_info->d_lev)));
    setText("_N_label_gongxun", LanguageConfig::Get(TEXT_MERIT) + std::to_string(num(_info->e_gongxun)));
    // The place is not in the record: the manager finds it by the record's identity in the stored
    // ranking. The cell must therefore hold the very object from that reply; a copy would show 0.
    setText("_N_label_rank", LanguageConfig::Get(TEXT_RANK_HEAD) +
                                 std::to_string(model::GuildBossManager::getInstance()->getRank(_info.get())) +
                                 LanguageConfig::Get(TEXT_RANK_TAIL));
}

void GuildRankCell::onInitView() { setPlayerInfo(_info); }

GuildBossConfigCell::GuildBossConfigCell() { setUiRPath(LAYOUT); }

// Fills one of the numbered reward places. The slot becomes the suffix of the element names, so
// slot 2 fills _N_icon_goodsicon2, _N_canvas_kuang2 and _N_label_num2. An unknown item leaves its
// place as it was.
void GuildBossConfigCell::reward(int32_t goodsId, int32_t count, int32_t slot) {
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(goodsId);
    if (!cfg) return;
    const std::string n = std::to_string(slot);
    loadSingleAndFill("_N_icon_goodsicon" + n, cfg->IconPath());
    if (auto* frame = c("_N_canvas_kuang" + n)) frame->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
    setText("_N_label_num" + n, std::to_string(count));
}

void GuildBossConfigCell::setBossConfigInfo(std::shared_ptr<vo::GuildBossConfigVo> info) {
    _info = std::move(info);
    if (!_info || !skin()) return;
    // Without a monster for bossId, the head, frame and name are skipped, but the rewards and the
    // opening level below are still filled.
    if (auto monster = GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonster(_info->bossId)) {
        loadSingleAndFill("_N_icon_boss", MONSTER_HEAD_DIR + std::to_string(monster->headId) + ".png");
        if (auto* frame = c("_N_canvas_kuang_boss"))
            frame->setStyle(::common::Consts::Color::StarHeadTab(monster->starLev));
        setText("_N_label_name", monster->name);
    }
    reward(_info->goodsId1, _info->num1, 1);
    reward(_info->goodsId2, _info->num2, 2);
    reward(_info->goodsId3, _info->num3, 3);
    // The row's id doubles as the opening level, in line with getGuildBossConfigByLv.
    setText("_N_label_openlv", LanguageConfig::Get(TEXT_OPEN_LEVEL) + std::to_string(_info->id));
}

void GuildBossConfigCell::onInitView() { setBossConfigInfo(_info); }

GuildBossAwardCell::GuildBossAwardCell() { setUiRPath(LAYOUT); }

void GuildBossAwardCell::setAwardInfo(std::shared_ptr<vo::GuildBossRankVo> info) {
    _info = std::move(info);
    if (!_info || !skin()) return;
    if (auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_info->goodsId))
        loadSingleAndFill("_N_icon_goodsicon", cfg->IconPath());
    // The count follows the description after a space, so a num of 5 ends the text in " 5". It
    // needs no item record, unlike the icon above.
    setText("_N_label_name", _info->description + " " + std::to_string(_info->num));
    setText("_N_label_tiaojian", _info->requirement);
}

void GuildBossAwardCell::onInitView() { setAwardInfo(_info); }

}  // namespace Module::guildBoss::view
