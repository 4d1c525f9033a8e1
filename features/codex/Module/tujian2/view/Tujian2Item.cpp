/*
 * Shows a chapter's name and collected count, both as a list cell and as the header over the hero
 * list.
 */
#include "features/codex/Module/tujian2/view/Tujian2Item.h"

#include "display/text/TextField.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "ui/common/uiComponents/CustomButton.h"

namespace Module::tujian2::view {

Tujian2Item::Tujian2Item(Row vo, bool isDown) : _vo(std::move(vo)), _isDowm(isDown) { setUiRPath(LAYOUT); }

void Tujian2Item::onInitView() {
    _des = t("_N_label_chapter");
    _num = t("_N_label_num");
    if (_isDowm)
        if (auto* button = find<::common::uiComponents::CustomButton>("_N_btn_add"))
            button->autoSearchTexture(HEADER_TEXTURE, HEADER_TEXTURE, ATLAS);
    setInfo(_vo);
}

void Tujian2Item::setInfo(Row vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    // Cleared first, so a null row leaves an empty cell instead of the previous chapter's text.
    if (_des) _des->setText("");
    if (_num) _num->setText("");
    if (!_vo) return;
    if (_des) _des->setText(_vo->name);
    // The counts are read from the shared row at this moment; a later recount shows only after
    // another setInfo.
    if (_num) _num->setText(std::to_string(_vo->own) + "/" + std::to_string(_vo->tot));
}

}  // namespace Module::tujian2::view
