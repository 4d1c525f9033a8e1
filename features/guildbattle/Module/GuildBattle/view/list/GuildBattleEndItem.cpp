/*
 * Fills a two-column row view from a shared GuildBattleEndRow. The constructor stores the row and
 * sets the layout; onInitView() then finds the text fields and calls setInfo(), which writes both
 * texts in the row's colour.
 */
#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleEndItem.h"

#include "display/text/TextField.h"

namespace Module::GuildBattle::view::list {

GuildBattleEndItem::GuildBattleEndItem(std::shared_ptr<const GuildBattleEndRow> row) : _vo(std::move(row)) {
    _atlasName = "main";
    setUiRPath(LAYOUT);
}

void GuildBattleEndItem::onInitView() {
    _txt1 = t("_N_txt1");
    _txt2 = t("_N_txt2");
    if (_txt1) _txt1->setFontName(FONT);
    setInfo(_vo);
}

void GuildBattleEndItem::setInfo(std::shared_ptr<const GuildBattleEndRow> row) {
    _vo = std::move(row);
    // A row given before the skin exists is only stored; onInitView() hands it in again.
    if (!skin() || !_vo) return;
    if (_txt1) {
        _txt1->setColor(_vo->color);
        _txt1->setText(_vo->text1);
    }
    if (_txt2) {
        _txt2->setColor(_vo->color);
        _txt2->setText(_vo->text2);
    }
}

}  // namespace Module::GuildBattle::view::list
