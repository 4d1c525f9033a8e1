/*
 * Draws one ranking row from a record, in one of three forms: a record with a user id shows that
 * player, the player's own row without one shows the account's data, and any other row is an empty
 * place. The record can arrive before the layout exists; it is kept and drawn by onInitView. List
 * cells are refilled with other records, so updateInfo writes each text again in all three forms.
 */
#include "features/rank/Module/diamondRankReward/view/DiamondRankItem.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::diamondRankReward::view {

namespace {

constexpr const char* HEAD = "_N_bit_txbg";

// Reads a message field that may be unset; an unset one counts as 0.
template <class F>
int32_t valueOf(const F& field) {
    return field ? field->value : 0;
}

// Gives "-" when there is no guild, no guild name or an empty one.
std::string playerGuild() {
    const auto& mine = Module::Guild::model::GuildManager::getInstance()->myGuildInfo();
    return mine && mine->d1_guildName && !mine->d1_guildName->empty() ? *mine->d1_guildName : std::string("-");
}

}  // namespace

DiamondRankItem::DiamondRankItem(Node info, bool isMyRank) : m_isMyRank(isMyRank), _info(std::move(info)) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

std::string DiamondRankItem::getTypeShowStr() {
    // The activity comes from the manager and not from the record, so it has to be chosen before
    // the rows are drawn.
    const int32_t activity = model::DiamondRankRewardManager::getInstance()->currentSelectActivityId;
    if (activity < 86 || activity > 90) return "";
    // The captions follow the activities' order: 88 gives text 1821 + 88 - 86 = 1823.
    return Config::LanguageConfig::Get(1821 + activity - 86);
}

void DiamondRankItem::onInitView() {
    put("_N_lbl_ghbq", Config::LanguageConfig::Get(TEXT_GUILD));
    setTextureByName("_N_bt9_quan", "bg_01");
    if (auto* value = t("_N_lbl_sju")) value->setColor(common::Consts::Color::StarColor(2));
    updateInfo(_info);
}

void DiamondRankItem::put(const char* child, const std::string& text) {
    if (auto* field = t(child)) field->setText(text);
}

void DiamondRankItem::updateInfo(Node info) {
    _info = std::move(info);
    // Without a layout there is nothing to write to; the record is already kept for onInitView.
    if (!skin()) return;
    put("_N_lbl_sjbq", getTypeShowStr());
    auto* head = find<::common::uiComponents::BitmapEx>(HEAD);
    // Makes the picture visible again, since the same cell may have shown an empty place before,
    // which hides it.
    auto showHead = [this, head](int32_t picture) {
        if (head) head->setVisible(true);
        loadSingleAndFill(HEAD, HEAD_PATH + std::to_string(picture) + ".png");
    };
    // Names go out as they came: plain text, never coloured-text marks.
    if (_info && _info->b_userId) {
        showHead(valueOf(_info->f_headPicID));
        put("_N_lbl_pm_0", std::to_string(valueOf(_info->a_rank)));
        put("_N_lbl_name_0", _info->c_userName.value_or(""));
        put("_N_lbl_lv", "Lv." + std::to_string(valueOf(_info->e_userLv)));
        put("_N_lbl_sju", std::to_string(valueOf(_info->g_specialVal)));
        const std::string guild = _info->d_guildName.value_or("");
        put("_N_lbl_ghmc", guild.empty() ? "-" : guild);
        return;
    }
    // Neither of the two forms below has a ranked value.
    put("_N_lbl_sju", "-");
    // The own row takes its data from the account, so it looks complete even when the player has
    // no place.
    if (m_isMyRank) {
        showHead(Config::AccountInfo::headIcon);
        put("_N_lbl_pm_0", "-");
        put("_N_lbl_name_0", Config::AccountInfo::nickName);
        put("_N_lbl_lv", "Lv." + std::to_string(Config::AccountInfo::level));
        put("_N_lbl_ghmc", playerGuild());
    } else {
        if (head) head->setVisible(false);
        put("_N_lbl_name_0", "---");
        // A filler still shows its place, for example 7; a null record shows 0.
        put("_N_lbl_pm_0", std::to_string(_info ? valueOf(_info->a_rank) : 0));
        put("_N_lbl_lv", "Lv.--");
        put("_N_lbl_ghmc", "-");
    }
}

}  // namespace Module::diamondRankReward::view
