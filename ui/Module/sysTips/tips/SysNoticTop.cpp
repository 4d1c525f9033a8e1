/*
 * Shows queued announcements one after another, each for a number of frames fixed when it appears.
 * The atlas is loaded first, then the layout, and onInitView starts the queue if texts came in
 * meanwhile. During a run showTxt sets up a text and its scroll, and doShowTxt counts frames until
 * it calls showTxt for the next. Frame counting and scrolling run independently, so showTxt stops
 * old tweens before it reuses the text object. An empty queue ends the run through hideAll.
 */
#include "ui/Module/sysTips/tips/SysNoticTop.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "ui/Module/sysTips/tips/TipSupport.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::sysTips::tips {

void SysNoticTop::endSingleton() { hideAll(); }

SysNoticTop::SysNoticTop() {
    // Binding through mLife voids the callback if the bar is destroyed while the atlas is still
    // loading.
    loadTextureAltas({ATLAS_PNG, ATLAS_XML}, mLife.bind([this] { altasLoadCompleted(); }));
}

SysNoticTop::~SysNoticTop() { stopTweens(); }

void SysNoticTop::altasLoadCompleted() { setUiRPath(LAYOUT); }

void SysNoticTop::onInitView() {
    auto* field = dynamic_cast<engine::text::TextField*>(getSkinChild("_N_label_text"));
    if (!field) {
        tipError("SysNoticTop: layout " + std::string(LAYOUT) + " has no text window");
        return;
    }
    // The clip stays in place as a window while the text moves inside it, so a scrolling text
    // shows only within the width of the layout's field.
    auto clip = std::make_shared<engine::display::Sprite>();
    clip->setX(field->x());
    clip->setY(field->y());
    TxtWeight = field->width();
    clip->setClipRect(runtime::Rectangle(0, -4, field->width(), 50));
    _skin->addChild(clip);
    _txt = common::Consts::ColorTxt::create(field, 3);
    clip->addChild(_txt);  // moves it from the skin into the clip
    _txt->setTouchable(false);
    _txt->setFontName("Verdana");
    _txt->setVisible(true);
    _txt->setX(0);
    _txt->setY(-6);
    _txt->_maxWidth = 641;
    _bg = dynamic_cast<common::uiComponents::BitmapEx*>(getSkinChild("_N_canvas_bg"));
    _closeBitmap = dynamic_cast<common::uiComponents::BitmapEx*>(getSkinChild("_N_bitmap_close"));
    _openBitmap = dynamic_cast<common::uiComponents::BitmapEx*>(getSkinChild("_N_bitmap_lb"));
    if (_bg) _bg->setTouchable(false);
    if (!_noticArr.empty()) showTip();
}

void SysNoticTop::stackNotic(const std::string& text) {
    // Before the layout is ready nothing is taken out, so five is the full total. During a run the
    // text on screen comes on top of the five.
    if (_noticArr.size() >= MAX_WAITING) return;
    _noticArr.push_back(text);
    showTip();
}

void SysNoticTop::showTip() {
    // A call that comes too early loses nothing: the text stays queued and onInitView calls again.
    if (!_skin || !_txt || _running) return;
    auto& layer = GameBase::LayerMgr::LayerMgr::TopLayer;
    // hideAll detaches the skin and cancels both taps, so the next run comes through here to
    // restore them.
    if (!layer || _skin->parent() != layer.get()) {
        _txt->setTxtArr(runtime::Array{});
        _skin->setX(5);
        _skin->setY(115);
        if (layer) layer->addChild(_skin);
        if (_closeBitmap)
            mClose =
                engine::events::onTap(*_closeBitmap, [this](engine::events::TouchEvent& e) { closeHandler(&e, {}); });
        if (_openBitmap)
            mOpen = engine::events::onTap(*_openBitmap, [this](engine::events::TouchEvent& e) { openHandler(&e, {}); });
    }
    // Applies the player's stored choice again, so a new run does not reopen a collapsed bar.
    isShowNotice(_isShowNotice);
    start();
}

void SysNoticTop::start() {
    _running = true;
    showTxt();
}

void SysNoticTop::stopTweens() {
    if (_txt && engine::core::Engine::juggler()) engine::core::Engine::juggler()->removeTweens(_txt);
}

void SysNoticTop::showTxt() {
    if (_noticArr.empty()) {
        hideAll();
        return;
    }
    _txt->setTxt(_noticArr.front());
    // The row count is valid only after setTxt. A second row needs the taller background, and the
    // bar then sits 10 pixels higher.
    bool oneRow = _txt->_row < 2;
    if (_bg) _bg->setHeight(oneRow ? 44 : 76);
    _skin->setY(oneRow ? 115 : 105);
    _noticArr.pop_front();

    double scrollTime = 2.0;
    // Counted after the pop, so it also holds for the next to last. With three texts queued, the
    // first leaves two and stays 120 frames; the second and third leave one and none and stay 200
    // each. Texts that arrive later do not change a stay already set.
    bool last = _noticArr.size() <= 1;
    _showCounter = last ? LONG_FRAMES : SHORT_FRAMES;
    if (last) scrollTime = 1.5;

    // A scroll left from the text before would go on moving the new one away from 0.
    stopTweens();
    _txt->setX(0);
    auto* juggler = engine::core::Engine::juggler();
    if (_txt->_width > TxtWeight && juggler) {
        auto tween = std::make_shared<engine::animation::Tween>(_txt, scrollTime,
                                                                engine::animation::Transitions::LINEAR);
        // Ends with the right end of the text at the window's right edge: a window of 400 and a
        // text of 600 give x = -200.
        tween->moveTo(TxtWeight - _txt->_width, _txt->y());
        if (last) {
            // The last one scrolls back to its start for the rest of its stay.
            tween->setOnComplete(runtime::Function(mLife.bind([this](const runtime::Array&) {
                auto* j = engine::core::Engine::juggler();
                if (!j || !_txt) return;
                auto back = std::make_shared<engine::animation::Tween>(_txt, 1.5,
                                                                       engine::animation::Transitions::LINEAR);
                back->moveTo(0, _txt->y());
                j->add(back);
            })));
        }
        juggler->add(tween);
    }
    _counter = 0;
    mFrame.cancel();
    mFrame = _skin->addEventListener(engine::events::Event::ENTER_FRAME,
                                     engine::events::EventListener(this, &SysNoticTop::doShowTxt));
}

void SysNoticTop::doShowTxt(engine::events::Event*, const runtime::Value&) {
    // With a count of 120, the first 120 frames only count and the next one changes the text.
    if (_counter < _showCounter) {
        ++_counter;
        return;
    }
    mFrame.cancel();
    showTxt();
}

void SysNoticTop::hideAll() {
    mFrame.cancel();
    mClose.cancel();
    mOpen.cancel();
    // The queue is left as it is, and a later showTip continues with it.
    if (_skin && _skin->parent()) _skin->removeFromParent();
    _running = false;
}

// Changes the view only. The lasting choice is _isShowNotice, which the two handlers set before
// they call this; showTip applies that field again at the next run.
void SysNoticTop::isShowNotice(bool show) {
    if (!_skin) return;
    if (_bg) _bg->setVisible(show);
    if (_txt) _txt->setVisible(show);
    if (_closeBitmap) _closeBitmap->setVisible(show);
}

void SysNoticTop::closeHandler(engine::events::Event* event, const runtime::Value&) {
    _isShowNotice = false;
    isShowNotice(false);
}

void SysNoticTop::openHandler(engine::events::Event* event, const runtime::Value&) {
    _isShowNotice = true;
    isShowNotice(true);
}

}  // namespace Module::sysTips::tips
