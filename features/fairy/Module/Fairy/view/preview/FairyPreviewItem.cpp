/*
 * Shows one level's number and description in a preview row.
 */
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewItem.h"

#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/vo/FairyAttriVo.h"

namespace Module::Fairy::view::preview {

FairyPreviewItem::FairyPreviewItem(Vo vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void FairyPreviewItem::onInitView() {
    _lv = find<engine::text::TextField>("_N_label_lv");
    _des = find<engine::text::TextField>("_N_label_skilldes");
    setInfo(_vo);
}

void FairyPreviewItem::setInfo(Vo vo) {
    _vo = std::move(vo);
    // A record that arrives before the skin exists is kept, and onInitView applies it later. A
    // null record leaves the earlier texts standing.
    if (!skin() || !_vo) return;
    if (_lv) _lv->setText("Lv." + std::to_string(_vo->lv));
    if (_des) _des->setText(_vo->des);
}

}  // namespace Module::Fairy::view::preview
