/*
 * Draws one guild record into a row of the apply list. The record is handed over in the
 * constructor, before the layout is there, so fill waits for both and onInitView calls it again
 * once the row can be drawn. A later record goes through setScmd1120Info and redraws the same row.
 */
#include "features/guild/Module/Guild/view/GuildApplyItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"

namespace Module::Guild::view {

using model::num;

GuildApplyItem::GuildApplyItem(std::shared_ptr<Socket::guildCmd::SCMD1120Info> info) : _scmd1120Info(std::move(info)) {
    setUiRPath(LAYOUT);
}

void GuildApplyItem::onInitView() {
    setSelected(false);
    if (auto* name = t("_L_label_guildname_1")) name->setFontName(FONT);
    setText("_L_label_bg_1", Config::LanguageConfig::Get(TEXT_HONOUR));
    fill();
}

void GuildApplyItem::setScmd1120Info(std::shared_ptr<Socket::guildCmd::SCMD1120Info> info) {
    _scmd1120Info = std::move(info);
    fill();
}

void GuildApplyItem::fill() {
    // Either part may still be absent; the row then keeps what it shows.
    if (!skin() || !_scmd1120Info) return;
    const auto& guild = *_scmd1120Info;
    setText("_L_label_guildname_1", model::text(guild.d0_guildName));
    // Twelve members out of thirty read as "(12/30)".
    setText("_L_label_guildmember_1",
            "(" + std::to_string(num(guild.h_member)) + "/" + std::to_string(num(guild.i_memberTotal)) + ")");
    setText("_L_label_guildrongyu_1", std::to_string(guild.f_guildHonor));
    setTextureByName("_L_bitmapex_totem_1", model::GuildManager::getGuildIconTextureName(num(guild.e_guildIcon)));
}

void GuildApplyItem::setSelected(bool value) {
    // The flag is stored even when the layout has no tick to show it.
    mSelected = value;
    if (auto* tick = getChildDeeply("_gou")) tick->setVisible(value);
}

}  // namespace Module::Guild::view
