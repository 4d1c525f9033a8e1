/*
 * Draws one hero row from the config table and the codex model, and shrinks it while it is
 * pressed. setInfo reads the collected main heroes and the shown config at the time of the call,
 * so the row has to be filled again after either changes. The touch handler only alters the
 * layout's scale and position; choosing the hero is left to the list.
 */
#include "features/codex/Module/tujian2/view/Tujian2NameItem.h"

#include <algorithm>

#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Bitmap9Ex.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::tujian2::view {

using engine::events::TouchPhase;

Tujian2NameItem::Tujian2NameItem(Row vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

// The listener holds a raw pointer to this row, so it is dropped before the row goes.
Tujian2NameItem::~Tujian2NameItem() { mTouch.cancel(); }

std::string Tujian2NameItem::sortText(int32_t sort) { return (sort <= 9 ? "0" : "") + std::to_string(sort); }

void Tujian2NameItem::onInitView() {
    _name = t("_N_label_name");
    _num = t("_N_label_num");
    _select = find<::common::uiComponents::Bitmap9Ex>("_N_bitmap_tab");
    for (auto* field : {_name, _num})
        if (field) field->setTouchable(true);
    if (skin())
        mTouch = skin()->addEventListener(engine::events::TouchEvent::TOUCH,
                                          engine::events::EventListener(this, &Tujian2NameItem::touch));
    setInfo(_vo);
}

void Tujian2NameItem::setInfo(Row vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    // Everything is reset first, because a reused cell may get a null row or one without a hero
    // config.
    if (_name) _name->setText("");
    if (_num) _num->setText("");
    if (_select) _select->setVisible(false);
    if (!_vo) return;
    const auto& model = *manager::Tujian2Mgr::getInstance();
    if (auto cfg = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->cfg); cfg && _name) {
        // Matched by main hero: a row is coloured when another config of the same hero is
        // collected, although the chapter count, which matches exact configs, does not include it.
        const bool any =
            std::find(model._hasArrMain.begin(), model._hasArrMain.end(), cfg->mainId) != model._hasArrMain.end();
        _name->setText(cfg->name);
        _name->setColor(any ? ::common::Consts::Color::StarColor(cfg->star) : MISSING_COLOR);
    }
    if (_num) _num->setText(sortText(_vo->sort));
    // The mark compares the exact config, so of two rows with the same main hero only the shown
    // one is marked.
    if (_select) _select->setVisible(_vo->cfg == model._cfgId);
}

bool Tujian2NameItem::selected() const { return _select && _select->visible(); }

void Tujian2NameItem::touch(engine::events::Event* event) {
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* layout = skin().get();
    if (!touchEvent || !layout) return;
    if (touchEvent->getTouch(this, TouchPhase::BEGAN)) {
        // A touch that belongs to a drag of the list must not shrink the row.
        if (::common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
        layout->setScaleX(PRESS_SCALE);
        layout->setScaleY(PRESS_SCALE);
        layout->setX(PRESS_X);
        layout->setY(PRESS_Y);
    } else if (touchEvent->getTouch(this, TouchPhase::ENDED)) {
        // Restores the values outright, so an end without a preceding shrink changes nothing.
        layout->setScaleX(1);
        layout->setScaleY(1);
        layout->setX(0);
        layout->setY(0);
    }
}

}  // namespace Module::tujian2::view
