/*
 * Fills a cell with a vocation record's texts and pictures. The constructor only stores the
 * record; onInitView looks up the fields and then draws it through setInfo, which also serves
 * reused cells.
 */
#include "features/guide/Module/raiders/raidersMer/RaidersMerItem.h"

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/guide/Module/raiders/vo/RaidersMer.h"

namespace Module::raiders::raidersMer {

using ::common::Consts::ColorTxt;

RaidersMerItem::RaidersMerItem(Row row) : _vo(std::move(row)) {
    _atlasName = "main";
    setUiRPath(LAYOUT);
}

void RaidersMerItem::onInitView() {
    _name = t("_N_Label_zyname");
    if (auto* field = t("_N_Label_zyjs"); field && field->parent()) _des = ColorTxt::create(field, 0);
    if (auto* field = t("_N_Label_zyms"); field && field->parent()) _des2 = ColorTxt::create(field, 0);
    setInfo(_vo);
}

void RaidersMerItem::setInfo(Row row) {
    _vo = std::move(row);
    // Before the skin exists the record is just kept for onInitView to draw.
    if (!skin() || !_vo) return;
    if (_name) _name->setText(_vo->name);
    if (_des) _des->setTxt(_vo->title);
    if (_des2) _des2->setTxt(_vo->des);
    if (getChildDeeply("_N_BitmapEx_zytb"))
        loadSingleAndFill("_N_BitmapEx_zytb", ICON_DIR + std::to_string(_vo->icon) + ".png");
    if (getChildDeeply("_N_BitmapEx_zytbbg")) loadSingleAndFill("_N_BitmapEx_zytbbg", FRAME);
}

}  // namespace Module::raiders::raidersMer
