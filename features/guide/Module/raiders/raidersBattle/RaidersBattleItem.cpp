/*
 * Fills one battle help entry from its row. A row may arrive before the skin exists: setInfo()
 * stores it, and onInitView() draws it once the fields are found.
 */
#include "features/guide/Module/raiders/raidersBattle/RaidersBattleItem.h"

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/guide/Module/raiders/vo/RaidersBattleCfg.h"

namespace Module::raiders::raidersBattle {

using ::common::Consts::ColorTxt;

RaidersBattleItem::RaidersBattleItem(Row row) : _vo(std::move(row)) {
    _atlasName = "main";
    setUiRPath(LAYOUT);
}

void RaidersBattleItem::onInitView() {
    _title = t("_N_Label_title");
    // The description needs a field that sits in a parent; otherwise _des stays null and setInfo()
    // skips the text.
    if (auto* field = t("_N_Label_Des"); field && field->parent()) _des = ColorTxt::create(field, 0);
    setInfo(_vo);
}

void RaidersBattleItem::setInfo(Row row) {
    _vo = std::move(row);
    // A null row leaves the earlier texts in place.
    if (!skin() || !_vo) return;
    if (_title) _title->setText(_vo->name);
    if (_des) _des->setTxt(_vo->des);
    if (getChildDeeply("_N_BitmapEx_Icon")) loadSingleAndFill("_N_BitmapEx_Icon", ICON);
}

}  // namespace Module::raiders::raidersBattle
