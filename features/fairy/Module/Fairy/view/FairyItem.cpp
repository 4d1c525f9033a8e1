/*
 * Draws one owned item by joining its own data (level, world id) with its definition from
 * ItemManager (name, icon, quality). setInfo is the full redraw, used on layout creation and by
 * setBlick. The check mark is not stored in the cell: checked reads it from the shared EmblemMgr
 * selection during each redraw, so a changed selection shows after the next setInfo or setBlick.
 */
#include "features/fairy/Module/Fairy/view/FairyItem.h"

#include "display/display/Shown.h"
#include "display/display/Sprite.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Fairy::view {

using ::common::Consts::Color;
using engine::display::setShown;

FairyItem::FairyItem(Item vo) : _vo(std::move(vo)), _emblemMgr(emblem::Manager::EmblemMgr::getInstance()) {
    setUiRPath(LAYOUT);
}

FairyItem::~FairyItem() = default;

void FairyItem::onInitView() {
    mParts.lookUp(skin().get(), [this](const char* name) { return getChildDeeply(name); });
    setInfo(_vo);
}

std::shared_ptr<FairyItem> FairyItem::slotCell(int32_t mode, int32_t slot, runtime::Subscriptions& touches,
                                               std::function<void()> ended) {
    auto cell = std::make_shared<FairyItem>();
    cell->mode = mode;
    cell->_isEquip = slot;
    cell->setInfo(nullptr);
    // The listener captures a plain pointer; a shared one would let the cell's own listener keep
    // the cell alive.
    auto* raw = cell.get();
    touches += cell->addEventListener(
        engine::events::TouchEvent::TOUCH,
        engine::events::EventListener([raw, ended = std::move(ended)](engine::events::Event* e) {
            auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
            if (touch && touch->getTouch(raw, engine::events::TouchPhase::ENDED)) ended();
        }));
    return cell;
}

// With mode 3, the mark shows when select_dic holds this item's world_id under key 3. The lookup
// uses find because operator[] would add an entry for a mode that has no choice yet.
bool FairyItem::checked() const {
    if (!_vo || _vo->world_id < 1) return false;
    auto it = _emblemMgr->select_dic.find(mode);
    return it != _emblemMgr->select_dic.end() && it->second == _vo->world_id;
}

void FairyItem::setInfo(Item vo) {
    _vo = std::move(vo);
    // Before the layout is built only the item is kept, which is how slotCell can call this on a
    // new cell; onInitView then draws it.
    if (!skin()) return;
    auto& p = mParts;
    setShown(p._lvBg, false);
    setShown(p._lv, false);
    setShown(p._gou, false);
    if (p._name) p._name->setText("");
    if (!_vo) return p.showEmpty();
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->cfg_id);
    // The marks depend on the item alone, so they are set even when no definition is found; level,
    // name and icon then stay empty.
    setShown(p._gou, checked());
    if (cfg) {
        p.setLevel("Lv." + std::to_string(_vo->strong));
        p.setName(cfg->name, Color::StarColor(cfg->quality));
    }
    setShown(p._selectTab, _IsBlick);
    if (cfg)
        p.showIcon(*this, cfg->IconPath(), cfg->quality);
    else
        p.showEmpty();
}

void FairyItem::setBlick(bool on) {
    _IsBlick = on;
    setInfo(_vo);
}

}  // namespace Module::Fairy::view
