#include "features/treasure/Module/treasure/treasureStrong/TStrongItem.h"

#include <algorithm>

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/treasure/Module/treasure/treasureStrong/TBStrongItem.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::treasure::treasureStrong {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::text::TextField;
using manager::TreasureMgr;

namespace {
constexpr const char* SLOT_LETTERS = "abcd";
}  // namespace

TStrongItem::TStrongItem(Item vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

TStrongItem::~TStrongItem() { mEffectEnd.clear(); }

void TStrongItem::onInitView() {
    _head = find<BitmapEx>("_head");
    _tab = find<Canvas>("_tab");
    _star = find<BitmapEx>("_N_bitmap_star");
    _lv = find<TextField>("_lv");
    _lvBg = find<Canvas>("_lv_bg");
    _new = find<TextField>("_new");
    _newBg = find<Canvas>("_new_bg");
    _gou = find<Canvas>("_gou");
    drawBg();
    setInfo(_vo);
}

void TStrongItem::drawBg() {
    if (_img || !skin()) return;
    const double w = _head ? _head->width() : 0, h = _head ? _head->height() : 0;
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(runtime::toInt32(w), runtime::toInt32(h), MASK_COLOR);
    if (!_img) return;
    if (_head) {
        _img->setX(_head->x());
        _img->setY(_head->y());
    }
    skin()->addChild(_img);
    // The check mark lies above the mask.
    if (_gou && _gou->parent())
        _gou->parent()->addChild(std::static_pointer_cast<engine::display::DisplayObject>(_gou->shared_from_this()));
    _img->setVisible(false);
}

bool TStrongItem::isChosen(int32_t worldId) const {
    const auto& chosen = TreasureMgr::getInstance()->StrongItems;
    return std::find(chosen.begin(), chosen.end(), worldId) != chosen.end();
}

bool TBStrongItem::isChosen(int32_t worldId) const { return TreasureMgr::getInstance()->StrongItem == worldId; }

bool TStrongItem::checked() const { return _gou && _gou->visible(); }

void TStrongItem::setInfo(Item vo) {
    _vo = std::move(vo);
    if (!skin()) return;
    setShown(_img.get(), false);
    for (engine::display::DisplayObject* part :
         std::initializer_list<engine::display::DisplayObject*>{_new, _newBg, _lvBg, _lv, _gou, _star})
        setShown(part, false);
    _hasMask = false;
    auto cfg = _vo ? Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->cfg_id) : nullptr;
    if (_vo && _vo->world_id > 0 && isChosen(_vo->world_id)) setShown(_gou, true);
    if (cfg && _lv && _lvBg) {
        setShown(_lvBg, true);
        setShown(_lv, true);
        const double before = _lvBg->width();
        if (cfg->type_1 == TYPE_GEAR) {
            _lv->setText("Lv." + std::to_string(cfg->level));
            _lvBg->setWidth(_lv->textBounds().width);
        } else {
            setShown(_star, true);
            _lv->setText("+" + std::to_string(_vo->strong));
            _lvBg->setWidth(STRONG_LABEL_WIDTH);
        }
        // The label keeps its right edge.
        _lvBg->setX(_lvBg->x() + (before - _lvBg->width()));
    }
    if (_vo && _vo->state == Module::Item::Record::ItemBase::STATE_NEW && _isEquip == 0) {
        setShown(_new, true);
        setShown(_newBg, true);
    }
    if (cfg && masksNonTreasures() && cfg->type_1 != TYPE_TREASURE) {
        setShown(_img.get(), true);
        _hasMask = true;
    }
    if (cfg) {
        showIcon(cfg->IconPath());
        if (_tab) _tab->setStyle(Color::StarHeadTab(cfg->quality));
        return;
    }
    if (_isEquip == 0) {
        mIconPath.clear();
        setShown(_head, false);
    } else {
        showIcon(std::string(SLOT_ICON_DIR) + SLOT_LETTERS[(_isEquip - 1) & 3] + ".png");
    }
    if (_tab) _tab->setStyle(Color::StarHeadTab(1));
}

void TStrongItem::showIcon(const std::string& path) {
    setShown(_head, true);
    if (path == mIconPath || !_head) return;
    mIconPath = path;
    loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()), path);
}

void TStrongItem::PlayEffect(int32_t kind) {
    OnCircleEffEnd();
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    addChild(_CircleEff);
    _CircleEff->IsCenterPivot = true;
    _CircleEff->setX(kind == 1 ? doneX() : -22);
    _CircleEff->setY(kind == 1 ? doneY() : -32);
    mEffectEnd += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(kind == 1 ? EFFECT_DONE : EFFECT_FAILED, EFFECT_SECONDS, true, 1);
}

void TStrongItem::OnCircleEffEnd() {
    mEffectEnd.clear();
    if (auto gone = std::exchange(_CircleEff, nullptr)) {
        if (gone->parent() == this) removeChild(gone.get());
        gone->dispose();
    }
}

void TStrongItem::dispose() {
    OnCircleEffEnd();
    ModuleBaseView::dispose();
}

}  // namespace Module::treasure::treasureStrong
