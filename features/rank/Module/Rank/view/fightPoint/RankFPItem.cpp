/*
 * Fills a ranking row from its record in two stages. The constructor only stores the record and
 * names the layout; onInitView then looks up the labels, hooks the tap and draws whatever record
 * is already held. From then on setInfo redraws the same labels for each new record, so one row
 * object can serve several players.
 */
#include "features/rank/Module/Rank/view/fightPoint/RankFPItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "net/Socket/rankCmd/SCMD1305Node.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Rank::view::fightPoint {

namespace {

template <class F>
int32_t valueOf(const F& field) {
    // An absent field reads as 0, so a missing level is drawn as "Lv.0".
    return field ? static_cast<int32_t>(field->value) : 0;
}

void put(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

}  // namespace

RankFPItem::RankFPItem(Node record) : _vo(std::move(record)) { setUiRPath(LAYOUT); }

RankFPItem::~RankFPItem() { mTouch.cancel(); }

void RankFPItem::onInitView() {
    _name = t("_L_label_playername");
    _guildName = t("_L_label_guildname");
    for (auto* field : {_name, _guildName})
        if (field) field->setFontName(::common::Consts::Global::SPECIAL_FONT);
    _lv = t("_L_label_lv");
    _rank = t("_L_label_ranknumber_1");
    _point = t("_L_label_point");
    mTouch = engine::events::onTap(*this, [this] { onPicTouchHandler(); });
    if (_vo) setInfo(_vo);
}

void RankFPItem::setInfo(Node record) {
    _vo = std::move(record);
    // Without a skin the record is still kept, and onInitView draws it later.
    if (!skin() || !_vo) return;
    loadSingleAndFill("_L_head", HEAD_PATH + std::to_string(valueOf(_vo->f_pic)) + ".png");
    put(_rank, std::to_string(valueOf(_vo->a_rank)));
    put(_point, std::to_string(_vo->g_point));
    const std::string guild = _vo->d_guild_name.value_or("");
    // The guild prefix is added only to a non-empty name, so a player without a guild gets a blank
    // label.
    put(_guildName, guild.empty() ? std::string() : Config::LanguageConfig::Get(TEXT_GUILD) + guild);
    put(_name, _vo->c_name.value_or(""));
    put(_lv, "Lv." + std::to_string(valueOf(_vo->e_lv)));
}

void RankFPItem::onPicTouchHandler() {
    // A touch that the scroller counts as movement must not open the player's heroes.
    if (!skin() || !_vo || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    Module::YingLingNew::YLSeeOther::controller::YLSeeOtherCtrl::getInstance()->seeOtherInfo(_vo->b_accountId);
}

}  // namespace Module::Rank::view::fightPoint
