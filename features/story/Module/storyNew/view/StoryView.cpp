#include "features/story/Module/storyNew/view/StoryView.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/story/Module/storyNew/model/StoryChat.h"
#include "features/story/Module/storyNew/model/StoryMgr.h"
#include "features/story/Module/storyNew/view/StoryItemL.h"
#include "features/story/Module/storyNew/view/StoryItemR.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/system/EventLoop.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"

namespace Module::storyNew::view {

using engine::events::Event;
using GameBase::LayerMgr::LayerMgr;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;

namespace {
constexpr int32_t kDesignWidth = 640, kDesignHeight = 960;
}  // namespace

StoryView::StoryView() : PopContainer(1) {
    storyMgr = model::StoryMgr::getInstance();
    setKey(KEY);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, KEY);
    setUiRPath(LAYOUT);
}

StoryView::~StoryView() {
    stopMotion();
    mTouch.cancel();
}

void StoryView::onInitView() {
    if (auto* hint = find<engine::text::TextField>(HINT_LABEL)) hint->setText(Config::LanguageConfig::Get(TEXT_HINT));
    loadClass({StoryItemL::PARTS.layout},
              runtime::Delegate<>(mLife.bind([this] { init1(); })));
}

void StoryView::init1() {
    loadClass({StoryItemR::PARTS.layout},
              runtime::Delegate<>(mLife.bind([this] { init2(); })));
}

void StoryView::init2() {
    drawBg();
    addEvent();
    mReady = true;
    setIsPop(true);
}

void StoryView::setIsPop(bool value) {
    if (!mReady || !_skin) return;
    _isPop = value;
    auto& tips = LayerMgr::TipsLayer;
    if (value) {
        if (tips)
            tips->addChild(_skin);
        else
            SLOG::WARN("story shown without a tips layer");
        showStory();
        return;
    }
    if (tips && _skin->parent() == tips.get()) tips->removeChild(_skin.get(), false);
    GameBase::MinorFight::event::MinorDispatcher::getInstance()->simpleDispatch(
        GameBase::MinorFight::event::StepEvent::STEP_COMPLETE);
}

void StoryView::showStory() {
    resetArg();
    _currentId = storyMgr->StoryID();
    do_show();
}

void StoryView::do_show() {
    // Without its tables a story would never end: it ends at once and the walk goes on.
    if (!storyMgr->tablesRead()) SLOG::ERROR("story " + std::to_string(_currentId) + " ends: its tables were not read");
    if (storyMgr->tablesRead() && storyMgr->getChat(_currentId)) {
        removeTouchEvent();
        if (_stack.empty())
            popout();
        else
            moveup();
        return;
    }
    resetArg();
    setIsPop(false);
}

void StoryView::touchHandler(Event* event) {
    if (_skin) do_show();
}

void StoryView::addEvent() {
    if (!_skin || mTouch.active()) return;
    mTouch = engine::events::onTap(*_skin, [this](engine::events::TouchEvent& e) { touchHandler(&e); });
}

void StoryView::removeTouchEvent() { mTouch.cancel(); }

void StoryView::stopMotion() {
    mFrame.cancel();
    if (mPause) runtime::clearTimeout(mPause);
    mPause = 0;
}

void StoryView::resetArg() {
    stopMotion();
    for (const auto& line : _stack) {
        if (_skin && line->parent() == _skin.get()) _skin->removeChild(line.get(), false);
        line->dispose();
    }
    _stack.clear();
    _currentObj.reset();
}

void StoryView::drawBg() {
    if (_img || !_skin) return;
    auto* stage = StageManager::StageProxy::GStage();
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(
        stage ? runtime::toInt32(stage->stageWidth()) : kDesignWidth,
        stage ? runtime::toInt32(stage->stageHeight()) : kDesignHeight, BACKDROP);
    if (_img) _skin->addChildAt(_img, 0);
}

bool StoryView::isLeft(const StoryItem& line) const {
    return line.vo() && line.vo()->pos == model::StoryChat::POS_LEFT;
}

double StoryView::restX(const StoryItem& line) const { return isLeft(line) ? X - Xoffset : X + Xoffset; }

void StoryView::popout() {
    mPause = 0;
    _currentChat = storyMgr->getChat(_currentId);
    if (!_currentChat || !_skin) {
        resetArg();
        setIsPop(false);
        return;
    }
    std::shared_ptr<StoryItem> line;
    if (_currentChat->pos == model::StoryChat::POS_LEFT) {
        line = std::make_shared<StoryItemL>(_currentChat);
        line->setX(STAGE_MIDDLE - popjudge - StoryItem::LINE_WIDTH);
    } else {
        line = std::make_shared<StoryItemR>(_currentChat);
        line->setX(STAGE_MIDDLE + popjudge);
    }
    line->setY(Y);
    _skin->addChild(line);
    _stack.push_back(line);
    _currentObj = line;
    _currentId = _currentChat->next_id;
    _moveCounter = 0;
    mFrame.cancel();
    mFrame = _skin->addEventListener(Event::ENTER_FRAME, engine::events::EventListener(this, &StoryView::do_popout));
}

void StoryView::do_popout(Event*) {
    if (!_currentObj) return mFrame.cancel();
    const int32_t n = ++_moveCounter;
    const double step = PopoutSpeed - std::min(PopoutSpeed - lessSpeed, a * n * n);
    auto& line = *_currentObj;
    const double rest = restX(line);
    if (isLeft(line)) {
        line.setX(line.x() + step);
        if (line.x() < rest) return;
    } else {
        line.setX(line.x() - step);
        if (line.x() > rest) return;
    }
    line.setX(rest);
    finish_popout();
}

void StoryView::finish_popout() {
    mFrame.cancel();
    if (_currentChat && _currentChat->effect >= 1)
        shack();
    else
        addEvent();
}

void StoryView::shack() {
    _shakeCounter = 0;
    mFrame.cancel();
    if (_skin)
        mFrame = _skin->addEventListener(Event::ENTER_FRAME, engine::events::EventListener(this, &StoryView::do_shack));
}

void StoryView::do_shack(Event*) {
    if (!_currentObj) return mFrame.cancel();
    auto& line = *_currentObj;
    const double rest = restX(line);
    if (++_shakeCounter <= SHAKE_FRAMES) {
        line.setX(rest - SHAKE_RANGE + 2 * SHAKE_RANGE * runtime::Random::next());
        line.setY(Y - SHAKE_RANGE + 2 * SHAKE_RANGE * runtime::Random::next());
        return;
    }
    mFrame.cancel();
    line.setX(rest);
    line.setY(Y);
    addEvent();
}

void StoryView::moveup() {
    mFrame.cancel();
    if (_skin)
        mFrame = _skin->addEventListener(Event::ENTER_FRAME, engine::events::EventListener(this, &StoryView::do_moveup));
}

void StoryView::do_moveup(Event*) {
    for (const auto& line : _stack) {
        if (line->parent() != _skin.get()) continue;
        line->setY(line->y() - MoveUpSpeed);
        if (line->y() <= MissY)
            _skin->removeChild(line.get(), false);
        else
            line->setAlpha((line->y() - MissY) / (Y - MissY));
    }
    // Lines gone from the screen are done with: a chain without end keeps at most three.
    std::vector<std::shared_ptr<StoryItem>> gone;
    std::erase_if(_stack, [&](const std::shared_ptr<StoryItem>& line) {
        if (line->parent() == _skin.get()) return false;
        gone.push_back(line);
        return true;
    });
    for (const auto& line : gone) line->dispose();
    if (_stack.empty() || _stack.back()->y() <= NextY) {
        mFrame.cancel();
        mPause = runtime::setTimeout(mLife.bind([this] { popout(); }), PAUSE_MS);
    }
}

void StoryView::dispose() {
    stopMotion();
    mTouch.cancel();
    mLife.clear();
    for (const auto& line : _stack) line->dispose();
    _stack.clear();
    _currentObj.reset();
    PopContainer::dispose();
}

}  // namespace Module::storyNew::view
