/*
 * Shows one reward entry by looking up its item definition and filling name, description, count,
 * icon and frame from it. An entry may arrive before the layout exists: setInfo keeps it and
 * onInitView draws it later. Styling and detail windows are left to HCDetail, and mIconPath
 * remembers the last icon requested so that a redraw does not load the same picture again.
 */
#include "features/shop/Module/happyCharge/view/HCContentCell.h"

#include "display/display/Shown.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/shop/Module/happyCharge/view/HCDetail.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"
#include "services/common/Events/TextureEventDefine.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::happyCharge::view {

using engine::display::setShown;
using engine::text::TextField;

namespace {

// Gives 0 for a null entry or one without b_cfg.
int32_t cfgOf(const HCContentCell::Entry& entry) { return entry && entry->b_cfg.has_value() ? entry->b_cfg->value : 0; }

}  // namespace

HCContentCell::HCContentCell() { setUiRPath(LAYOUT); }

HCContentCell::~HCContentCell() { mTouches.clear(); }

void HCContentCell::onInitView() {
    if (_info) updateView();
    if (auto* icon = getChildDeeply("_N_bitmap_icon"))
        mTouches += engine::events::onTap(*icon, [this] { onTouchTap(); });
    mTouches += addEventListener(::common::Events::TextureEventDefine::TEXTURE_REFILL,
                                 engine::events::EventListener([this] { reFillImage(); }));
}

void HCContentCell::setInfo(Entry entry) {
    _info = std::move(entry);
    updateView();
}

void HCContentCell::updateView() {
    if (!skin()) return;
    setShown(getChildDeeply("_N_canvas_choose"), false);
    // Hidden before the lookup because styleReward leaves the mark alone for an unknown hero; a
    // reused cell would otherwise keep the previous entry's mark.
    setShown(getChildDeeply("_N_canvas_jy"), false);
    auto cfg = _info ? Item::Main::ItemManager::getInstance()->get_cfg(cfgOf(_info)) : nullptr;
    if (!cfg) return;
    auto* name = find<TextField>("_N_label_title_1");
    if (name) name->setText(cfg->name);
    if (auto* des = find<TextField>("_N_label_title_2")) des->setText(cfg->describe);
    if (auto* num = find<TextField>("_N_label_num")) num->setText(std::to_string(_info->c_num));
    fillIcon(cfg->IconPath());
    HCDetail::styleReward(*cfg, find<::common::uiComponents::Canvas>("_N_canvas_tab"), getChildDeeply("_N_canvas_jy"),
                          name);
}

void HCContentCell::reFillImage() {
    if (!_info) return;
    if (auto cfg = Item::Main::ItemManager::getInstance()->get_cfg(cfgOf(_info))) {
        // fillIcon skips a path equal to mIconPath, so it is cleared to force the same picture to
        // load again.
        mIconPath.clear();
        fillIcon(cfg->IconPath());
    }
}

void HCContentCell::fillIcon(const std::string& path) {
    auto* icon = getChildDeeply("_N_bitmap_icon");
    if (!icon || path == mIconPath) return;
    mIconPath = path;
    loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(icon->shared_from_this()), path);
}

void HCContentCell::onTouchTap() {
    if (!_info) return;
    const int32_t kind = _info->a_type.has_value() ? _info->a_type->value : 0;
    // A hero entry's b_cfg is passed on as the hero id itself; other kinds, including an absent
    // a_type read as 0, are taken as item ids.
    if (kind == KIND_HERO) return HCDetail::openHero(cfgOf(_info));
    HCDetail::openItem(cfgOf(_info));
}

}  // namespace Module::happyCharge::view
