/*
 * Fills a named picture in a cell, either at once or by leaving names for a later refill,
 * depending on whether the nearest module view above the cell holds its atlas.
 */
#include "ui/common/uiComponents/cycle/CyclePanelCell.h"

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace common::uiComponents::cycle {

void CyclePanelCell::setOwnedTextureByName(const std::string& name, const std::string& textureName,
                                           const DisplayObjectContainer* container) {
    const GameBase::WindowMgr::view::ModuleBaseView* owner = nullptr;
    for (const DisplayObjectContainer* up = parent(); up && !owner; up = up->parent())
        owner = dynamic_cast<const GameBase::WindowMgr::view::ModuleBaseView*>(up);
    // A cell not yet under a module view has no owner and also takes the path that sets names
    // only.
    if (owner && owner->holdsAtlas(_atlasName)) return setTextureByName(name, textureName, container);
    if (auto* picture = dynamic_cast<BitmapEx*>(getChildDeeply(name, container))) {
        picture->setAltasName(_atlasName);
        picture->setTextureName(textureName);
    }
}

}  // namespace common::uiComponents::cycle
