/*
 * Draws one bond row on its button and marks it when that row is the shared _curCombo. The row is
 * stored first and drawn once the skin is there, so setInfo() may be called before or after the
 * layout is built.
 */
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBtn.h"

#include "display/events/TouchEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLMate::view {

// The row must be in place before the layout is requested, because a cached layout builds at once
// and onInitView() draws _vo.
YLMateBtn::YLMateBtn(Row row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }

void YLMateBtn::onInitView() {
    _select = c("_N_btn_bg");
    if (_select) _select->setVisible(false);
    _title = b("_N_btn_title");
    // The list around the button decides what a touch does; the skin only takes it.
    mTouch = skin()->addEventListener(engine::events::TouchEvent::TOUCH, engine::events::EventListener([] {}));
    setInfo(_vo);
}

void YLMateBtn::setInfo(Row row) {
    _vo = std::move(row);
    if (!skin() || !_vo) return;
    if (_title) {
        _title->setText(_vo->name);
        _title->setFontColor(::common::Consts::Color::StarColor(_vo->star));
    }
    if (!_select) return;
    // Compares pointers, not ids: an equal bond in another object is not marked.
    const Row shown = manager::YLMateMgr::getInstance()->_curCombo;
    _select->setVisible(shown == _vo);
}

void YLMateBtn::dispose() {
    mTouch.cancel();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::YLMate::view
