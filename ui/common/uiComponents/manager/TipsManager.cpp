/*
 * Shows one tip at a time on the tips layer, made from a class registered under a key, with an
 * optional mask behind it that closes the tip when tapped. show closes the present tip, then
 * makes, fills, places and adds the new one. Showing and closing run inside a Scope, which counts
 * nesting; answers queued by afterClose wait until the outermost Scope ends, so they never run in
 * the middle of a change.
 */
#include "ui/common/uiComponents/manager/TipsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"

namespace common::uiComponents::manager {

namespace {

using GameBase::LayerMgr::LayerMgr;
using StageManager::StageProxy;

double stageWidth() {
    auto* stage = StageProxy::GStage();
    return stage ? stage->stageWidth() : StageProxy::UI_WIDTH;
}

double stageHeight() {
    auto* stage = StageProxy::GStage();
    return stage ? stage->stageHeight() : StageProxy::UI_HEIGHT;
}

// Half of a difference, truncated then floored.
double half(double difference) { return std::floor(std::trunc(difference) / 2); }

}  // namespace

TipsManager& TipsManager::instance() {
    static TipsManager sInstance;
    return sInstance;
}

TipsManager::Scope::Scope() { ++instance().mDepth; }

TipsManager::Scope::~Scope() {
    auto& self = instance();
    // An inner Scope only counts down; the outermost one goes on to run the answers. The count is
    // then raised again, so Scopes opened by an answer end here as inner ones and leave their new
    // answers to the loop below.
    if (--self.mDepth > 0) return;
    // Answers may show tips (and owe answers) of their own: run until none is left.
    ++self.mDepth;
    while (!self.mAnswers.empty()) {
        // The batch is taken out first because an answer may queue another, which would upset a
        // loop over the same vector. New ones form the next batch.
        auto answers = std::move(self.mAnswers);
        self.mAnswers.clear();
        for (auto& answer : answers) {
            // An exception leaving a destructor would end the program, and one failed answer must
            // not hold back the others.
            try {
                answer();
            } catch (const std::exception& e) {
                runtime::trace(std::string("[TipsManager] a tip's answer failed: ") + e.what());
            }
        }
    }
    --self.mDepth;
}

void TipsManager::registClass(const std::string& key, TipClass cls) {
    // make and setData are required, canSplit is optional. The first class registered under a key
    // stays until unRegist.
    if (key.empty() || !cls.make || !cls.setData) return;
    instance().tipsDict.emplace(key, std::move(cls));
}

void TipsManager::unRegist(const std::string& tipKey) { instance().tipsDict.erase(tipKey); }

bool TipsManager::isRegistered(const std::string& key) { return instance().tipsDict.count(key) > 0; }

void TipsManager::show(const std::string& classKey, const runtime::Value& data, bool lock, int32_t pX, int32_t pY) {
    // These checks come before anything is closed, so a call with nothing to show leaves the
    // present tip up.
    if (classKey.empty() || data.isNullish() || (data.isString() && data.toString().empty())) return;
    if (!LayerMgr::TipsLayer) return;
    // Spans closing and showing: answers owed for the old tip run once the new one is in place.
    Scope scope;
    auto& self = instance();
    self.destroy();
    self.tip(classKey, data, lock, pX, pY);
}

void TipsManager::hide() {
    Scope scope;
    instance().destroy();
}

void TipsManager::afterClose(std::function<void()> answer) {
    if (!answer) return;
    // With no other Scope open, the answer runs as soon as this one ends, before afterClose
    // returns.
    Scope scope;
    instance().mAnswers.push_back(std::move(answer));
}

void TipsManager::clear() {
    auto& self = instance();
    {
        Scope scope;
        self.destroy();
        // Must happen inside the Scope, whose end would otherwise run the answers.
        self.mAnswers.clear();  // a restart owes nobody an answer
    }
    self.tipsDict.clear();
}

std::shared_ptr<engine::display::DisplayObject> TipsManager::createTip(const std::string& key) {
    auto found = tipsDict.find(key);
    if (found == tipsDict.end()) return nullptr;
    try {
        auto made = found->second.make();
        // A copy, so unRegist does not affect a tip already on show. It is set only once make has
        // delivered.
        if (made) mCurrClass = found->second;
        return made;
    } catch (const std::exception& e) {
        failed(key, e);
        return nullptr;
    }
}

void TipsManager::failed(const std::string& key, const std::exception& e) {
    GameBase::Log::controller::Log::Add(Config::LanguageConfig::textOrNumber(TEXT_CREATE_FAILED) + key + " : " + e.what(),
                                        GameBase::Log::controller::Log::ERROR);
}

void TipsManager::tip(const std::string& key, const runtime::Value& data, bool lock, int32_t px, int32_t py) {
    // show has just closed the old tip, but disposing of that one may itself have shown another,
    // which then stays.
    if (mCurrTip) return;
    auto& layer = LayerMgr::TipsLayer;
    if (!layer) return;
    auto made = createTip(key);
    if (!made) return;
    try {
        // Filled before it is placed, because centring reads the width and height the data gives
        // it.
        mCurrClass.setData(*made, data);
    } catch (const std::exception& e) {
        // Data the tip cannot take: logged as a failed tip, nothing shown.
        failed(key, e);
        made->dispose();
        return;
    }
    // One -1 is enough to ignore both coordinates: (-1, 40) centres the tip both ways. A tip whose
    // canSplit answers true keeps the position it has.
    if (px == -1 || py == -1) {
        if (!(mCurrClass.canSplit && mCurrClass.canSplit(*made))) {
            // On a stage 1000 wide, a tip of 333 leaves 667 and lands at 333. One that is 5 too
            // wide lands at -3.
            made->setX(half(stageWidth() - made->width()));
            made->setY(half(stageHeight() - made->height()));
        }
    } else {
        made->setX(px);
        made->setY(py);
    }
    if (lock) {
        if (!mMask) {
            mMask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(
                static_cast<int32_t>(stageWidth()), static_cast<int32_t>(stageHeight()),
                GameBase::AssetsMgr::ColorImageMgr::ALPHA_BLACK_88);
            mMaskTouch = engine::events::onTap(*mMask, [this](engine::events::TouchEvent& e) { onTouchHandle(&e); });
        }
        // Added before the tip, so the tip is drawn above the mask and gets its own touches.
        layer->addChild(mMask);
    }
    layer->addChild(made);
    mCurrTip = made;
    mShowing = Showing{key, data, lock, px, py};
    common::Events::GameDispatcher::sendNotify(WELFARE_AWARD_SHOW, runtime::Value(true));
}

void TipsManager::addUnderTip(const std::shared_ptr<engine::display::DisplayObject>& window) {
    auto& layer = LayerMgr::TipsLayer;
    if (!layer || !window) return;
    // Taken out first so that the indexes below are counted without the window.
    if (window->parent() == layer.get()) layer->removeChild(window.get());
    const auto& self = instance();
    // Starts at the top and drops to the lower of mask and tip. With A, mask, tip on the layer it
    // goes from 3 to 1, giving A, window, mask, tip. With neither there, the window goes on top.
    int32_t under = layer->numChildren();
    for (engine::display::DisplayObject* above : {static_cast<engine::display::DisplayObject*>(self.mMask.get()),
                                                  self.mCurrTip.get()})
        if (above && above->parent() == layer.get()) under = std::min(under, layer->getChildIndex(above));
    layer->addChildAt(window, under);
}

void TipsManager::onTouchHandle(engine::events::TouchEvent* event) {
    if (!mMask) return;
    // Holds the answers back until the listeners have been told that the tip is gone.
    Scope scope;
    destroy();
    common::Events::GameDispatcher::sendNotify(WELFARE_AWARD_SHOW, runtime::Value(false));
}

void TipsManager::destroy() {
    Scope scope;
    // The members are cleared before dispose, so code called from it sees no current tip and
    // cannot close this one twice. The local pointer keeps the tip alive meanwhile.
    if (auto closing = std::move(mCurrTip)) {
        mCurrTip.reset();
        mShowing = Showing{};
        mCurrClass = TipClass{};
        closing->dispose();
        closing->removeFromParent();
    }
    if (auto mask = std::move(mMask)) {
        mMask.reset();
        mask->removeFromParent();
        mMaskTouch.cancel();
        mask->dispose();  // gives the pooled colour texture back
    }
}

}  // namespace common::uiComponents::manager
