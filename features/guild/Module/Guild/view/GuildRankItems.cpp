/*
 * Fills the ranking rows from their records. A row sets its layout in the constructor; when the
 * layout is built, onInitView sets the font and fixed captions and calls fill, and UpdateInfo
 * calls fill again when the list hands the row another record. Since one row can show many records
 * in turn, fill has to rewrite or hide whatever depends on the record. It ends with colour, which
 * compares the record's rank with the player's own rank in the matching ranking page held by
 * GuildManager.
 */
#include "features/guild/Module/Guild/view/GuildRankItems.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Guild::view {

using Config::LanguageConfig;
using model::GuildManager;
using model::num;
using model::text;

// The own row is recognised by its rank alone, not by an id or a name: with myRank 7, the row
// whose a_rank is 7 turns green. A missing record gives white, and names the layout lacks are
// skipped.
template <class Record>
void GuildRankItem<Record>::colour(const std::vector<const char*>& labels, int32_t myRank) {
    const uint32_t color = _vo && num(_vo->a_rank) == myRank ? OWN_COLOR : OTHER_COLOR;
    for (const char* name : labels)
        if (auto* label = t(name)) label->setColor(color);
}

// Gives 0 while no ranking page is held, so rows ranked 1 and up stay white until one is there.
template <class Page>
int32_t myRankOf(const std::shared_ptr<Page>& page) {
    return page ? page->c_myRank : 0;
}

// ---- guilds ----

GuildRankItem1::GuildRankItem1(std::shared_ptr<Socket::rankCmd::SCMD1303Node> record)
    : GuildRankItem(std::move(record)) {
    setUiRPath(LAYOUT);
}

void GuildRankItem1::onInitView() {
    if (auto* name = t("_L_label_guildname_1")) name->setFontName(FONT);
    setText("_L_label_bg_1", LanguageConfig::Get(TEXT_HONOUR));
    fill();
}

// A null record leaves the labels as they are. UpdateInfo calls this only once the skin exists, so
// the children can be looked up here.
void GuildRankItem1::fill() {
    if (!_vo) return;
    const int32_t rank = num(_vo->a_rank);
    setText("_L_label_ranknumber_1", std::to_string(rank) + ".");
    // Ranks 1 to 3 show a badge instead of the number: rank 2 takes the texture guild_icon_rank_2
    // and hides "2.", while rank 4 shows "4." and no badge. Both visibilities are set each time
    // because a reused row can go from rank 3 to rank 4 or back.
    const bool badge = rank >= 1 && rank <= BADGE_RANKS;
    if (auto* circle = getChildDeeply("_L_bitmapex_circle_1")) circle->setVisible(badge);
    if (auto* number = getChildDeeply("_L_label_ranknumber_1")) number->setVisible(!badge);
    if (badge) setTextureByName("_L_bitmapex_circle_1", RANK_BADGE + std::to_string(rank));
    setTextureByName("_L_bitmapex_totem_1", GuildManager::getGuildIconTextureName(num(_vo->g_guildIcon)));
    setText("_L_label_guildname_1", text(_vo->c_guildName));
    // Members present and the limit, for example "(12/30)".
    setText("_L_label_guildmember_1", "(" + std::to_string(num(_vo->d_guildMemberNum)) + "/" +
                                          std::to_string(num(_vo->d_totalguildMemberNum)) + ")");
    setText("_L_label_guildrongyu_1", std::to_string(_vo->f_totalHonour));
    colour({"_L_label_ranknumber_1", "_L_label_guildname_1", "_L_label_guildmember_1", "_L_label_guildrongyu_1"},
           myRankOf(GuildManager::getInstance()->rank1303()));
}

// ---- members ----

GuildRankItem2::GuildRankItem2(std::shared_ptr<Socket::rankCmd::SCMD1301Node> record)
    : GuildRankItem(std::move(record)) {
    setUiRPath(LAYOUT);
}

// lastLogin is in seconds and serverTime in milliseconds. Multiplying by 1000.0 makes the product
// a double; in int32_t a present-day timestamp times 1000 would overflow. A login equal to or
// later than the server time gives the "now" text.
std::string GuildRankItem2::gettimeStr(int32_t lastLogin) {
    if (lastLogin * 1000.0 < GameBase::TimeMgr::TimeMgr::getInstance()->serverTime())
        return LanguageConfig::Get(TEXT_LAST_LOGIN) + GameBase::TimeMgr::TimeUtil::getTimeStr(lastLogin, 3, 1) +
               LanguageConfig::Get(TEXT_AGO);
    return LanguageConfig::Get(TEXT_LAST_LOGIN) + LanguageConfig::Get(TEXT_NOW);
}

// The badge numbers run against the posts: 5 gives guild_icon_post_1, 4 gives guild_icon_post_2
// and 3 gives guild_icon_post_3. An empty result tells fill to hide the logo.
std::string GuildRankItem2::postBadge(int32_t post) {
    if (post < 3 || post > 5) return "";
    return POST_BADGE + std::to_string(6 - post);
}

void GuildRankItem2::onInitView() {
    if (auto* name = t("_L_label_ranknumber_1")) name->setFontName(FONT);
    fill();
}

void GuildRankItem2::fill() {
    if (!_vo) return;
    // Rank, name and level share one label, as in "3.Anna Lv25".
    setText("_L_label_ranknumber_1",
            std::to_string(num(_vo->a_rank)) + "." + text(_vo->e_name) + " Lv" + std::to_string(num(_vo->c_lev)));
    setText("_L_label_offerhelp_1", std::to_string(num(_vo->g_helpNuM)));
    setText("_L_label_receivehelp_1", std::to_string(num(_vo->f_bHelpNum)));
    setText("_L_label_rongyu_1", std::to_string(_vo->h_honour));
    setText("_L_label_gx_text", std::to_string(_vo->k_devote));
    setText("_L_label_time", gettimeStr(_vo->j_last_login));
    const std::string badge = postBadge(num(_vo->d_post));
    // Hiding the logo matters for a reused row, which would otherwise keep the badge of the member
    // shown before.
    if (auto* logo = getChildDeeply("_L_bitmapex_logo_1")) logo->setVisible(!badge.empty());
    if (!badge.empty()) setTextureByName("_L_bitmapex_logo_1", badge);
    // _L_label_time is not in this list, so the login time is not recoloured on the player's own
    // row.
    colour({"_L_label_ranknumber_1", "_L_label_offerhelp_1", "_L_label_receivehelp_1", "_L_label_rongyu_1",
            "_L_label_gx_text"},
           myRankOf(GuildManager::getInstance()->rank1301()));
}

// ---- players ----

GuildRankItem3::GuildRankItem3(std::shared_ptr<Socket::rankCmd::SCMD1302Node> record)
    : GuildRankItem(std::move(record)) {
    // The tap is taken on the whole row and needs no child of the layout, so it can be registered
    // before the layout is set.
    mTouch = engine::events::onTap(*this, [this] { seeInfo(); });
    setUiRPath(LAYOUT);
}

void GuildRankItem3::seeInfo() {
    if (::common::uiComponents::LMList::LMScroller::IsMoved() || !_vo) return;
    YingLingNew::YLSeeOther::controller::YLSeeOtherCtrl::getInstance()->seeOtherInfo(_vo->b_accountId);
}

void GuildRankItem3::onInitView() {
    if (auto* name = t("_L_label_ranknumber_1")) name->setFontName(FONT);
    setText("_L_canvas_bg_5", LanguageConfig::Get(TEXT_CAPTION));
    fill();
}

void GuildRankItem3::fill() {
    if (!_vo) return;
    setText("_L_label_ranknumber_1", std::to_string(num(_vo->a_rank)) + "." + text(_vo->e_name));
    setText("_L_label_level_1", std::to_string(num(_vo->c_lev)));
    setText("_L_label_rongyu_1", std::to_string(_vo->h_honour));
    setText("_L_label_migong_1", std::to_string(_vo->i_explorationRate / 100) + LanguageConfig::Get(TEXT_EXPLORED));
    colour({"_L_label_ranknumber_1", "_L_label_level_1", "_L_label_rongyu_1", "_L_label_migong_1"},
           myRankOf(GuildManager::getInstance()->rank1302()));
}

// colour is only declared in the header and defined here, so these instantiations supply it to
// other source files. A row class for a further record type needs its own line, with the complete
// record type included because colour reads a_rank.
template class GuildRankItem<Socket::rankCmd::SCMD1301Node>;
template class GuildRankItem<Socket::rankCmd::SCMD1302Node>;
template class GuildRankItem<Socket::rankCmd::SCMD1303Node>;

}  // namespace Module::Guild::view
