/*
 * Fills the advancement card from a hero record and its config row, and plays a one-shot effect
 * over it. setInfo may come before the layout is there: it then only keeps the record, and
 * onInitView calls it again once the parts are found. The fight picture arrives later through a
 * load callback, which places it by the corner measured in onInitView.
 */
#include "features/hero/Module/YingLingNew/common/YLAMercView.h"

#include <utility>

#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::common {

using ::common::Consts::Color;
using ::common::Display::EffectMovie;

namespace {
constexpr int32_t EFFECT_FRAME_RATE = 21;
constexpr double EFFECT_X = 15;
constexpr double EFFECT_Y = 10;
constexpr double EFFECT_SCALE_Y = 1.2;
constexpr double EFFECT_DURATION = 1.2;
}  // namespace

YLAMercView::YLAMercView() { setUiRPath(LAYOUT); }

YLAMercView::~YLAMercView() { *mAlive = false; }

void YLAMercView::onInitView() {
    _name = t("_name");
    _lv = t("_N_label_lv");
    _career = c("_N_canvas_car");
    _head = find<::common::uiComponents::BitmapEx>("_N_bitmap_head");
    _tab = c("_N_bitmap_kuang");
    _tabUp = c("_up");
    _tabDown = c("_down");
    if (_head) {
        // The corner is measured before auto size is switched on, while the picture still has its
        // layout size. A head at x 20 and 100 wide gives centX 120.
        centX = _head->x() + _head->width();
        centY = _head->y() + _head->height();
        _head->setAutoSize(true);
    }
    setInfo(_vo);
}

void YLAMercView::setInfo(Merc vo) {
    _vo = std::move(vo);
    if (!_skin) return;
    // A null hero and a hero without a config row end in the same empty card, whose frame and
    // markers fall back to style 1.
    auto cfg = _vo ? Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->mercCfgId) : nullptr;
    if (!cfg) {
        clearTxt({_name, _lv});
        if (_career) _career->setVisible(false);
        if (_head) _head->setVisible(false);
        if (_tab) _tab->setStyle(Color::StarHeadTab(1));
        if (_tabUp) _tabUp->setStyle(Color::getAdvanUp(1));
        if (_tabDown) _tabDown->setStyle(Color::getAdvanDown(1));
        return;
    }
    if (_name) _name->setText(cfg->name);
    if (_lv) _lv->setText("Lv." + std::to_string(_vo->mercLv));
    if (_career) {
        const auto& icons = ::common::Consts::Global::CAREER_ICON();
        // The value indexes the icon list, so negative numbers, numbers past the end and entries
        // without an icon all hide the career.
        const bool known = cfg->zhuanzhi >= 0 && static_cast<size_t>(cfg->zhuanzhi) < icons.size() &&
                           icons[cfg->zhuanzhi].has_value();
        _career->setVisible(known);
        if (known) _career->setStyle(*icons[cfg->zhuanzhi]);
    }
    if (_head) _head->setVisible(true);
    if (_tab) _tab->setStyle(Color::StarHeadTab(cfg->star));
    // With _exAdvance at 1, a hero at advancement 2 shows the markers of 3.
    const int32_t advance = _exAdvance + _vo->advanLv;
    if (_tabUp) _tabUp->setStyle(Color::getAdvanUp(advance));
    if (_tabDown) _tabDown->setStyle(Color::getAdvanDown(advance));
    const std::string path = FIGHT_PICTURE + std::to_string(cfg->resId) + ".png";
    // The callback holds a weak reference to the flag, which goes away with the card; lock() then
    // gives null and `this` is not touched.
    std::weak_ptr<bool> alive = mAlive;
    loadOnceTextures({path}, [this, alive, path] {
        if (alive.lock()) placeHead(path);
    });
}

void YLAMercView::placeHead(const std::string& path) {
    auto picture = texture(path);
    if (!_head || !picture) return;
    // The texture goes in first because the position is worked out from the picture's own size:
    // with centX 120, a picture 80 wide lands at x 40 and its right edge stays in place.
    _head->setTexture(picture);
    _head->setX(centX - _head->width());
    _head->setY(centY - _head->height());
}

void YLAMercView::PlayEffect(const void*) {
    // A running effect is dropped first, so a second call starts over instead of stacking two
    // movies.
    removeEffect();
    if (!_skin) return;
    _CircleEff = std::make_shared<EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    _CircleEff->IsCenterPivot = true;
    _skin->addChild(_CircleEff);
    _CircleEff->setX(EFFECT_X);
    _CircleEff->setY(EFFECT_Y);
    _CircleEff->setScaleY(EFFECT_SCALE_Y);
    mEffectEnd += _CircleEff->addEventListener(
        EffectMovie::EVENT_COMPLETE,
        engine::events::EventListener([this](engine::events::Event*) { removeEffect(); }));
    _CircleEff->ResetAndPlay(COMPOSE_EFFECT, EFFECT_DURATION, true, 1);
}

void YLAMercView::removeEffect() {
    // The listener goes before the movie is disposed of, so the disposal cannot call back into the
    // card. The exchange empties the member, which makes a repeated call harmless.
    mEffectEnd.clear();
    if (auto effect = std::exchange(_CircleEff, nullptr)) {
        effect->removeFromParent();
        effect->dispose();
    }
}

void YLAMercView::dispose() {
    removeEffect();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::common
