#include "features/fairy/Module/Fairy/view/upLv/FairyUpItem.h"

#include <algorithm>

#include "display/display/Shown.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Fairy::view::upLv {

using ::common::Consts::Color;
using engine::display::setShown;

FairyUpItem::FairyUpItem(Item vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

FairyUpItem::~FairyUpItem() = default;

void FairyUpItem::onInitView() {
    mParts.lookUp(skin().get(), [this](const char* name) { return getChildDeeply(name); });
    setInfo(_vo);
}

bool FairyUpItem::ticked() const {
    if (!_vo || _vo->world_id <= 0) return false;
    const auto& eat = manager::FairyMgr::getInstance()->_eatItems;
    return std::find(eat.begin(), eat.end(), _vo->world_id) != eat.end();
}

void FairyUpItem::setInfo(Item vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    auto& p = mParts;
    setShown(p._lvBg, false);
    setShown(p._lv, false);
    setShown(p._gou, false);
    if (p._name) p._name->setText("");
    if (!_vo) return p.showEmpty();
    setShown(p._gou, ticked());
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->cfg_id);
    if (!cfg) return p.showEmpty();
    p.setName(cfg->name, Color::StarColor(cfg->quality));
    p.setLevel("Lv." + std::to_string(_vo->strong));
    setShown(p._selectTab, _IsBlick);
    p.showIcon(*this, cfg->IconPath(), cfg->quality);
}

void FairyUpItem::setBlick(bool on) {
    _IsBlick = on;
    setInfo(_vo);
}

}  // namespace Module::Fairy::view::upLv
