/*
 * Writes the records of the three cell kinds into their text fields. Each constructor hands its
 * layout to the base and then calls load(); each fill() is reached through setInfo(), which has
 * already checked that the skin and the record exist. The two ranking cells take their colour from
 * RowColors, the progress line from its result.
 */
#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleItems.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/WireFields.h"
#include "net/Socket/guildCmd/SCMD1147.h"

namespace Module::GuildBattle::view::list {

using Config::LanguageConfig;

// Defined here and not in the header, so only cells whose fill() is in this file can use it.
template <class Record>
void GuildBattleCell<Record>::paint(uint32_t color) {
    for (auto* field : {_txt1, _txt2, _txt3})
        if (field) field->setColor(color);
}

GuildBattleRankItem::GuildBattleRankItem(std::shared_ptr<vo::GuildBattleGRankInfo> record)
    : GuildBattleCell(std::move(record), LAYOUT) {
    load();
}

void GuildBattleRankItem::fill() {
    // Place 3 of a guild named Wolves reads "3.Wolves".
    if (_txt1) _txt1->setText(std::to_string(_vo->rank) + "." + _vo->name);
    if (_txt2) _txt2->setText(std::to_string(_vo->point));
    if (_txt3) _txt3->setText(std::to_string(_vo->num));
    paint(RowColors::of(_vo->id == manager::GuildBattleMgr::getInstance()->_my_guild_id, _vo->num));
}

GuildBattleMRankItem::GuildBattleMRankItem(std::shared_ptr<vo::GuildBattleMRankInfo> record)
    : GuildBattleCell(std::move(record), LAYOUT) {
    load();
}

// The third column holds a guild name here, not a count as in the guild ranking, and gets the same
// font as the first.
void GuildBattleMRankItem::fonts() {
    if (_txt3) _txt3->setFontName(FONT);
}

void GuildBattleMRankItem::fill() {
    if (_txt1) _txt1->setText(std::to_string(_vo->rank) + "." + _vo->name);
    if (_txt2) _txt2->setText(std::to_string(_vo->point));
    if (_txt3) _txt3->setText(_vo->guild_name);
    paint(RowColors::of(_vo->id == Config::AccountInfo::id, _vo->lives));
}

GuildBattleProgressItem::GuildBattleProgressItem(std::shared_ptr<Socket::guildCmd::SCMD1147> record)
    : GuildBattleCell(std::move(record), LAYOUT) {
    load();
}

void GuildBattleProgressItem::fill() {
    // Only state 1 counts as won. An unset state reads as 0 through num() and is shown as lost.
    const bool won = num(_vo->c_state) == 1;
    if (_txt1) {
        _txt1->setText(LanguageConfig::Get(TEXT_HEAD) + LanguageConfig::Get(won ? TEXT_WON : TEXT_LOST) +
                       text(_vo->a_name) + "(" + text(_vo->b_guild_name) + ")");
        _txt1->setColor(won ? WON_COLOR : LOST_COLOR);
    }
}

}  // namespace Module::GuildBattle::view::list
