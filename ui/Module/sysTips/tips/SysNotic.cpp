/*
 * Scrolls queued texts one at a time across the top layer. stackNotic feeds the queue and showTip
 * starts a run unless one is going. showTxt then takes the front text and hands it to doShowTxt,
 * which moves it each frame and calls showTxt again once it has left. The _running flag spans the
 * whole run, and hideAll ends it.
 */
#include "ui/Module/sysTips/tips/SysNotic.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/Event.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace Module::sysTips::tips {

void SysNotic::endSingleton() { hideAll(); }

SysNotic::SysNotic() {
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
    _txt = std::make_shared<common::Consts::ColorTxt>(nullptr, 3);
    _txt->setTouchable(false);
    _txt->defColor = 0xFFF6A2;
    _txt->_oldColor = 0xFFF6A2;
    _txt->size = 28;
    _txt->_oldSize = 28;
    _skin->addChild(_txt);
    _txt->setVisible(true);
    mNotify = common::Events::GameDispatcher::addNotify(VISIBLE_NOTIFY,
                                                        runtime::Listener(this, &SysNotic::onVisibleNotify));
}

void SysNotic::stackNotic(const std::string& text) {
    // The text on screen has already left the queue, so one can scroll while five more wait.
    if (_noticArr.size() >= MAX_WAITING) return;
    _noticArr.push_back(text);
    showTip();
}

void SysNotic::showTip() {
    if (!_skin || _running) return;
    auto& layer = GameBase::LayerMgr::LayerMgr::TopLayer;
    if (!layer || _skin->parent() != layer.get()) {
        _txt->setTxtArr(runtime::Array{});
        _txt->setX(START_X);
        _txt->setY(_place + 2);
        if (layer) layer->addChild(_skin);
    }
    start();
}

void SysNotic::start() {
    _running = true;
    showTxt();
}

void SysNotic::showTxt() {
    if (_noticArr.empty()) {
        hideAll();
        return;
    }
    _txt->setX(START_X);
    _txt->setTxt(_noticArr.front());
    _noticArr.pop_front();
    mFrame.cancel();
    mFrame = _skin->addEventListener(engine::events::Event::ENTER_FRAME,
                                     engine::events::EventListener(this, &SysNotic::doShowTxt));
}

void SysNotic::doShowTxt(engine::events::Event*, const runtime::Value&) {
    // The text must pass the left edge by its full width. One 200 wide starts at 640 and goes on
    // to -202, which takes 421 steps of 2.
    if (_txt->x() < -_txt->_width) {
        mFrame.cancel();
        showTxt();
        return;
    }
    _txt->setX(_txt->x() - STEP);
}

void SysNotic::hideAll() {
    mFrame.cancel();
    if (_skin && _skin->parent()) _skin->removeFromParent();
    // Queued texts are kept, and clearing the flag lets the next showTip start a new run.
    _running = false;
}

void SysNotic::onVisibleNotify(runtime::Event* event) {
    if (!_txt) return;
    auto* param = dynamic_cast<common::Events::ParamEvent*>(event);
    // Anything but a boolean true hides the text, including an event of another type.
    _txt->setVisible(param && param->param.isBoolean() && param->param.toBoolean());
}

}  // namespace Module::sysTips::tips
