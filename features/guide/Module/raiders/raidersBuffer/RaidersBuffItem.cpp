/*
 * Fills one buff help entry from its row. setInfo() keeps the row even without a skin, and
 * onInitView() passes it in again once the fields are known.
 */
#include "features/guide/Module/raiders/raidersBuffer/RaidersBuffItem.h"

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/guide/Module/raiders/vo/RaidersBuffCfg.h"

namespace Module::raiders::raidersBuffer {

using ::common::Consts::ColorTxt;

RaidersBuffItem::RaidersBuffItem(Row row) : _vo(std::move(row)) {
    _atlasName = "main";
    setUiRPath(LAYOUT);
}

void RaidersBuffItem::onInitView() {
    _title = t("_N_Label_title");
    // Without a parented field there is no _des, and the description is left out.
    if (auto* field = t("_N_Label_Des"); field && field->parent()) _des = ColorTxt::create(field, 0);
    setInfo(_vo);
}

void RaidersBuffItem::setInfo(Row row) {
    _vo = std::move(row);
    if (!skin() || !_vo) return;
    if (_title) _title->setText(_vo->name);
    if (_des) _des->setTxt(_vo->des);
    // The picture's file name is the row's icon number: icon 12 loads 12.png from ICON_DIR.
    if (getChildDeeply("_N_BitmapEx_buff"))
        loadSingleAndFill("_N_BitmapEx_buff", ICON_DIR + std::to_string(_vo->icon) + ".png");
}

}  // namespace Module::raiders::raidersBuffer
