/*
 * Draws the small hero card from a hero record or from a config row alone. setInfo finds the
 * hero's config row and passes it to setCfgInfo, which does the drawing; without a skin both only
 * keep their argument, and onInitView replays it. Two effects run independently, the prompt on an
 * empty card and a one-shot effect, each with its own movie, listener and end method.
 */
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"

#include <string>
#include <utility>

#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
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
using Start::model::YLStartManager;

// LAYOUT here is this class's own; a derived card passes its path to the other constructor
// instead.
YLSMercView::YLSMercView(engine::display::DisplayObjectContainer* parent, std::string index)
    : YLSMercView(parent, std::move(index), LAYOUT) {}

YLSMercView::YLSMercView(engine::display::DisplayObjectContainer* parent, std::string index, const char* layout)
    : _parent(parent), _index(std::move(index)) {
    setUiRPath(layout);
}

YLSMercView::~YLSMercView() = default;

void YLSMercView::onInitView() {
    _cost = t("_cost" + _index);
    _head = find<::common::uiComponents::BitmapEx>("_head");
    if (_head) {
        _head_sprite = std::make_shared<engine::display::Sprite>();
        // As a child of the picture, the sprite moves and hides together with it.
        _head->addChild(_head_sprite);
    }
    for (int32_t i = 1; i <= STAR_SLOTS; ++i) _starArr[i - 1] = c("_star" + std::to_string(i));
    _career = c("_career");
    _headTab = c("_tab");
    _costTab = c("_N_canvas_costbg_1");
    _caTab = c("_career_tab");
    _jy = c("_N_canvas_jy");
    // A config row set before the layout was ready wins. Otherwise setInfo runs, and being virtual
    // it reaches a derived card's version.
    if (_cfg)
        setCfgInfo(_cfg);
    else
        setInfo(_vo);
}

// Null does not empty the small card: it starts the prompt if tips are on and leaves the rest as
// it was. setCfgInfo(nullptr) is what empties the card.
void YLSMercView::setInfo(Merc vo) {
    _vo = std::move(vo);
    if (!_skin) return;
    if (_vo) {
        if (_hasTip) removePrompt();
        setCfgInfo(YLStartManager::getInstance()->getMercInitCfgVo(_vo->mercCfgId));
    } else if (_hasTip) {
        PlayEffect();
    }
}

void YLSMercView::setCfgInfo(Cfg cfg) {
    _cfg = std::move(cfg);
    if (!_skin) return;
    const auto* row = _cfg.get();
    showName(row);
    // An empty card still needs a style for its frames, so they take star 1, while its star slots
    // all go dark through setStar(0).
    const int32_t star = row ? row->star : 1;
    if (_cost) _cost->setText(row ? std::to_string(row->cost) : "");
    if (_jy) {
        // Ranks below 1 have no badge, so the style is asked for only from rank 1 up.
        _jy->setVisible(row && row->rank >= 1);
        if (row && row->rank >= 1) _jy->setStyle(Color::rankStytle(row->rank));
    }
    if (row) {
        loadSingleAndFill("_head", WHOLE_PICTURE + std::to_string(row->resId) + ".png");
        if (_head) _head->setVisible(true);
        setCareer(row->zhuanzhi);
        setStar(row->star);
    } else {
        if (_head) _head->setVisible(false);
        setStar(0);
        setCareer(0);
    }
    if (_headTab) _headTab->setStyle(Color::StarHeadTab(star));
    if (_costTab) _costTab->setStyle(Color::StarHeadTab(star));
    if (_caTab) _caTab->setStyle(Color::StarRankTab(star));
}

// Counts above STAR_SLOTS switch to moons and start again from the first slot: STAR_SLOTS + 2
// shows two moons and the rest dark, while exactly STAR_SLOTS shows every slot as a star.
void YLSMercView::setStar(int32_t star) {
    std::string lit = Color::star();
    if (star > STAR_SLOTS) {
        lit = Color::moon();
        star -= STAR_SLOTS;
    }
    for (int32_t i = 1; i <= STAR_SLOTS; ++i)
        if (auto* slot = _starArr[i - 1]) slot->setStyle(i <= star ? lit : Color::darkStar());
}

void YLSMercView::setCareer(int32_t type) {
    if (!_career) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // Type 0 counts as no career, which is how setCfgInfo hides the icon of an empty card. The
    // bounds are tested before the list is indexed.
    if (type < 1 || static_cast<size_t>(type) >= icons.size() || !icons[type]) {
        _career->setVisible(false);
        return;
    }
    _career->setVisible(true);
    _career->setStyle(*icons[type]);
}

// Turning tips on starts nothing by itself; the prompt appears at the next setInfo with null.
// Turning them off ends a running prompt at once.
void YLSMercView::setTips(bool value) {
    _hasTip = value;
    if (!value) removePrompt();
}

void YLSMercView::PlayEffect(const void*) {
    // A prompt already running is left alone, so repeated calls with an empty card do not restart
    // it.
    if (_CircleEff) return;
    _CircleEff = std::make_shared<EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    _CircleEff->IsCenterPivot = true;
    addChild(_CircleEff);
    _CircleEff->setX(PROMPT_X);
    _CircleEff->setY(PROMPT_Y);
    // The listener is in place before the movie starts, so its completion cannot be missed.
    mPromptEnd += _CircleEff->addEventListener(
        EffectMovie::EVENT_COMPLETE, engine::events::EventListener([this](engine::events::Event*) { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(PROMPT_EFFECT, PROMPT_DURATION, true, 1);
    showPickHint(true);
}

// The pointing hand alone does not say what a touch does: its line shows with it.
void YLSMercView::showPickHint(bool shown) {
    // Prompts can also be ended while there is no skin, hence the test before the text is looked
    // up.
    if (auto* hint = _skin ? t(PICK_HINT) : nullptr) hint->setVisible(shown);
}

// Unlike the prompt, a new one-shot effect replaces the running one. The career frame is raised
// before the icon, so under a shared parent the icon ends up above its frame.
void YLSMercView::playEffect(const std::string& path, int32_t x, int32_t y, double duration) {
    OnCircleEffEnd2();
    _CircleEff1 = std::make_shared<EffectMovie>("", 2);
    _CircleEff1->setFrameRate(EFFECT_FRAME_RATE);
    _CircleEff1->IsCenterPivot = true;
    addChild(_CircleEff1);
    // The career frame and icon stay above the effect.
    for (auto* top : {static_cast<engine::display::DisplayObject*>(_caTab),
                      static_cast<engine::display::DisplayObject*>(_career)})
        if (top && top->parent()) top->parent()->setChildIndex(top, top->parent()->numChildren() - 1);
    _CircleEff1->setX(x);
    _CircleEff1->setY(y);
    mOneShotEnd += _CircleEff1->addEventListener(
        EffectMovie::EVENT_COMPLETE, engine::events::EventListener([this](engine::events::Event*) { OnCircleEffEnd2(); }));
    _CircleEff1->ResetAndPlay(path, duration, true, 1);
}

void YLSMercView::removePrompt() { OnCircleEffEnd(); }

// Runs when the movie completes, when a hero fills the card, when tips go off and on dispose. It
// may find no prompt: the hint is hidden anyway and the exchange yields null.
void YLSMercView::OnCircleEffEnd() {
    mPromptEnd.clear();
    showPickHint(false);
    if (auto effect = std::exchange(_CircleEff, nullptr)) {
        effect->removeFromParent();
        effect->dispose();
    }
}

void YLSMercView::OnCircleEffEnd2() {
    // Cleared before the movie is disposed of, so the disposal cannot re-enter this method.
    mOneShotEnd.clear();
    if (auto effect = std::exchange(_CircleEff1, nullptr)) {
        effect->removeFromParent();
        effect->dispose();
    }
}

void YLSMercView::dispose() {
    // Both listeners capture `this`, so the effects are ended before the base class tears the view
    // down.
    OnCircleEffEnd();
    OnCircleEffEnd2();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::common
