/*
 * Draws one half of the current big level as a column of floor icons and marks the current floor.
 * The cell's _index picks the half from HZCopyMgr, and HZTOWER_CHANGE makes it draw again.
 */
#include "features/tower/Module/huizhangcopy/view/HZTowerCell.h"

#include "features/tower/Module/huizhangcopy/model/HZCopyEventDefine.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/vo/HZCopyVo.h"

namespace Module::huizhangcopy::view {

using model::HZCopyMgr;

HZTowerCell::HZTowerCell() {
    _atlasName = "copy";
    setUiRPath(LAYOUT);
}

void HZTowerCell::onInitView() {
    updateView();
    mModel.clear();
    mModel += HZCopyMgr::getInstance()->addEventListener(model::HZCopyEventDefine::HZTOWER_CHANGE,
                                                         runtime::Listener([this] { towerChange(); }));
}

// For an index other than 0 or 1, or without a current floor, the model gives null and the icons
// stay as they are.
void HZTowerCell::towerChange() {
    if (HZCopyMgr::getInstance()->getDivideArrByIndex(static_cast<uint32_t>(_index))) updateView();
}

void HZTowerCell::updateView() {
    auto model = HZCopyMgr::getInstance();
    auto floors = model->getDivideArrByIndex(static_cast<uint32_t>(_index));
    auto current = model->freshCopyVo();
    bool active = false;
    for (int32_t k = 1; k <= FLOORS; ++k) {
        const size_t at = static_cast<size_t>(k - 1);
        // If the half holds floors 16 to 20 and floor 18 is current, k = 3 gets the current icon.
        // Places beyond a shorter half get the other icon.
        const bool isCurrent =
            floors && at < floors->size() && (*floors)[at] && current && (*floors)[at]->id == current->id;
        active = active || isCurrent;
        // The name is recorded even before the layout is there; onInitView runs this method again
        // to set the textures.
        mIconNames[at] = isCurrent ? FLOOR_CURRENT : FLOOR_OTHER;
        if (skin()) setOwnedTextureByName("_N_bitmap_tower_" + std::to_string(k), mIconNames[at]);
    }
    _dataActive = active;
    if (!skin()) return;
    for (int32_t k = 1; k <= DOTS; ++k) setOwnedTextureByName("_N_bitmap_dot_" + std::to_string(k), DOT);
}

void HZTowerCell::removeEvent() { mModel.clear(); }

}  // namespace Module::huizhangcopy::view
