/*
 * Draws one ranking row by writing texts and a head picture into named children of its layout. A
 * row can be handed a new record and key at any time through update, which stores both and redraws
 * once the skin exists; before that, onInitView does the first drawing from what was stored. Each
 * redraw picks one of three looks: a ranked player, the player's own unranked entry, or a
 * placeholder.
 */
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankItem.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::YingLingNew::CallActivity::view::rank {

namespace {

constexpr const char* NAME = "_N_lbl_name_0";
constexpr const char* RANK = "_N_lbl_pm_0";
constexpr const char* LEVEL = "_N_lbl_lv";
constexpr const char* VALUE_CAPTION = "_N_lbl_sjbq";
constexpr const char* VALUE = "_N_lbl_sju";
constexpr const char* GUILD_CAPTION = "_N_lbl_ghbq";
constexpr const char* GUILD = "_N_lbl_ghmc";
constexpr const char* HEAD = "_N_bit_txbg";

// A field missing from the record reads as 0, so a ranked player without a level shows "Lv.0".
template <class F>
int32_t valueOf(const F& field) {
    return field ? field->value : 0;
}

// Gives "-" when there is no guild record or when the record has no name.
std::string playerGuild() {
    const auto& mine = Module::Guild::model::GuildManager::getInstance()->myGuildInfo();
    return mine && mine->d1_guildName ? *mine->d1_guildName : std::string("-");
}

}  // namespace

YLCallRankItem::YLCallRankItem(Entry entry, int32_t key, bool isMyRank)
    : m_data(std::move(entry)), m_popKey(key), m_isMyRank(isMyRank) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

std::string YLCallRankItem::conditionLabel(int32_t key) {
    switch (key) {
        case 351: return "新抽紫卡数";
        case 352: return "召唤次数";
        case 353: return "所抽卡牌总星数";
        default: return "";
    }
}

std::string YLCallRankItem::conditionLabel() const { return conditionLabel(m_popKey); }

void YLCallRankItem::onInitView() {
    put(GUILD_CAPTION, Config::LanguageConfig::Get(TEXT_GUILD));
    // Passing the row's own m_data is fine, since update takes its entry by value and so works on
    // a copy.
    update(m_data, m_popKey);
    setTextureByName("_N_bt9_quan", RANK_FRAME);
}

void YLCallRankItem::put(const char* child, const std::string& text) {
    // A child the layout lacks is skipped, so the other texts are still written.
    if (auto* field = t(child)) field->setText(text);
}

void YLCallRankItem::update(Entry entry, int32_t key) {
    m_data = std::move(entry);
    m_popKey = key;
    if (!skin()) return;
    put(VALUE_CAPTION, conditionLabel());
    auto* head = find<::common::uiComponents::BitmapEx>(HEAD);
    // The former head goes first: the placeholder branch loads none, so a reused row would
    // otherwise keep the last player's picture.
    if (head) head->setTexture(nullptr);
    auto showHead = [this](int32_t picture) { loadSingleAndFill(HEAD, HEAD_PATH + std::to_string(picture) + ".png"); };
    // Names go out as they came: plain text, never coloured-text marks.
    if (m_data && m_data->b_userId) {
        showHead(valueOf(m_data->f_headPicID));
        put(RANK, std::to_string(valueOf(m_data->a_rank)));
        put(NAME, m_data->c_userName.value_or(""));
        put(LEVEL, "Lv." + std::to_string(valueOf(m_data->e_userLv)));
        put(VALUE, std::to_string(valueOf(m_data->g_specialVal)));
        put(GUILD, m_data->d_guildName.value_or(""));
        return;
    }
    put(VALUE, "-");
    if (m_isMyRank) {
        showHead(Config::AccountInfo::headIcon);
        put(RANK, "-");
        put(NAME, Config::AccountInfo::nickName);
        put(LEVEL, "Lv." + std::to_string(Config::AccountInfo::level));
        put(GUILD, playerGuild());
    } else {
        put(NAME, "---");
        // A record without a user id may still carry its place: rank 7 shows "7", while no record
        // at all shows "0".
        put(RANK, std::to_string(m_data ? valueOf(m_data->a_rank) : 0));
        put(LEVEL, "Lv.--");
        put(GUILD, "-");
    }
}

}  // namespace Module::YingLingNew::CallActivity::view::rank
