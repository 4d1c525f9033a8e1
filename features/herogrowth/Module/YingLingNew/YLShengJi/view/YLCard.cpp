/*
 * Draws one record as either a hero or a free place and can play a short clip over it. The
 * constructor stores the record and asks for the layout; onInitView finds the fields and calls
 * setInfo again, which draws what was stored. Both states set the same fields, so a reused card
 * shows nothing of its previous record. The clip in _effect and its listener in mEffectEnd are
 * created and dropped together.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLCard.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLShengJi::view {

using ::common::Consts::Color;
using ::common::Display::EffectMovie;

namespace {

// A free place is either a null pointer or a record with an id below 1.
bool isEmpty(const YLCard::Merc& vo) { return !vo || vo->mercId < 1; }

}  // namespace

YLCard::YLCard(Merc vo) : _vo(std::move(vo)) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

YLCard::~YLCard() = default;

void YLCard::onInitView() {
    _name = find<engine::text::TextField>("_name");
    _lv = find<engine::text::TextField>("_lv");
    _tab = find<::common::uiComponents::Canvas>("_tab");
    _add = find<engine::display::DisplayObject>("_add");
    _head = find<::common::uiComponents::BitmapEx>("_head");
    // Stars count from 1, as in the layout names _star1 to _star5, so slot 0 stays null and the
    // array has STARS + 1 entries.
    for (int32_t i = 1; i <= STARS; ++i) starArr[i] = find<::common::uiComponents::Canvas>("_star" + std::to_string(i));
    setInfo(_vo);
}

bool YLCard::starShown(int32_t i) const { return i >= 1 && i <= STARS && starArr[i] && starArr[i]->visible(); }

// With n = 3 stars 1 to 3 show and 4 and 5 hide; 0 hides them all, and anything above 5 shows all
// five.
void YLCard::setStar(int32_t n) {
    for (int32_t i = 1; i <= STARS; ++i)
        if (starArr[i]) starArr[i]->setVisible(i <= n);
}

void YLCard::showEmpty() {
    if (_name) {
        _name->setText("");
        // A free place borrows the colour and frame of star 1.
        _name->setColor(Color::StarColor(1));
    }
    if (_tab) _tab->setStyle(Color::StarHeadTab(1));
    if (_lv) _lv->setText("");
    if (_head) _head->setVisible(false);
    if (_add) _add->setVisible(true);
    setStar(0);
}

void YLCard::setInfo(Merc vo) {
    _vo = std::move(vo);
    // Without a skin the fields are not found yet; the stored record is drawn from onInitView.
    if (!skin()) return;
    if (isEmpty(_vo)) return showEmpty();
    auto cfg = Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->mercCfgId);
    if (!cfg) {
        // A hero without its definition has nothing to show: the card shows a free place.
        GameBase::Log::controller::SLOG::WARN("fodder card: hero " + std::to_string(_vo->mercId) + " of config " +
                                              std::to_string(_vo->mercCfgId) + " has no definition");
        return showEmpty();
    }
    if (_name) {
        _name->setText(cfg->name);
        _name->setColor(Color::StarColor(cfg->star));
    }
    if (_tab) _tab->setStyle(Color::StarHeadTab(cfg->star));
    if (_lv) _lv->setText("Lv." + std::to_string(_vo->mercLv));
    setStar(cfg->star);
    if (_head) {
        // _head is a raw pointer, so shared_from_this() supplies the shared pointer that the call
        // takes.
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                          HEAD_DIR + std::to_string(cfg->resId) + ".png");
        _head->setVisible(true);
    }
    if (_add) _add->setVisible(false);
}

void YLCard::playEffect(const std::string& path) {
    // Done before the empty check, so calling this on a card that has become a free place still
    // ends the old clip.
    removeEffect();
    if (isEmpty(_vo)) return;
    _effect = std::make_shared<EffectMovie>("", 1);
    _effect->setFrameRate(EFFECT_FRAME_RATE);
    _effect->IsCenterPivot = true;
    _effect->setX(EFFECT_X);
    _effect->setY(EFFECT_Y);
    addChild(_effect);
    mEffectEnd += _effect->addEventListener(EffectMovie::EVENT_COMPLETE,
                                            engine::events::EventListener([this] { removeEffect(); }));
    _effect->ResetAndPlay(path, EFFECT_SECONDS, true, 1);
}

void YLCard::removeEffect() {
    // The listener is dropped first, so disposing the clip cannot lead back here. _effect is null
    // by then as well, and calling this with no clip does no harm.
    mEffectEnd.clear();
    if (auto effect = std::exchange(_effect, nullptr)) {
        effect->removeFromParent();
        effect->dispose();
    }
}

void YLCard::dispose() {
    // The end listener captures `this`, so it goes before the base class takes the card down.
    removeEffect();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::YLShengJi::view
