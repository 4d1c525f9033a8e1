/*
 * Shows one advancement slot and spins it like a reel. run() picks a starting speed and enters
 * do_run(), which moves the pictures one type on and starts a tween whose end calls do_run()
 * again, slower each time. When the final type may be shown, do_run() settles through setInfo(),
 * which also decides on the highlight and starts the blink, and then raises the stop notice. The
 * reel and the blink are both chains of pooled tweens, so endMoves() has to cut them before a new
 * spin or when the slot stops.
 */
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceItem.h"

#include <algorithm>

#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "platform/runtime/lang/Random.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLAdvance::View {

using ::common::Consts::Color;
using manager::YLAdvanceMgr;

namespace {

const runtime::Rectangle kRest{0, 0, 80, 68};
const runtime::Rectangle kSpin{0, 0, 80, 58};
// Starts 20 above and to the left of the slot's origin, so the highlight can show beyond the
// resting area.
const runtime::Rectangle kLit{-20, -20, 90, 90};

}  // namespace

YLAdvanceItem::YLAdvanceItem() { setUiRPath(LAYOUT); }

YLAdvanceItem::~YLAdvanceItem() = default;

void YLAdvanceItem::onInitView() {
    _tab = find<::common::uiComponents::Canvas>("_tab");
    _picGroup = find<engine::display::Sprite>("_pic_group");
    _pic = find<::common::uiComponents::BitmapEx>("_pic", _picGroup);
    _pic2 = find<::common::uiComponents::BitmapEx>("_pic2", _picGroup);
    _blick = find<engine::display::DisplayObject>("_bilck");
    if (_blick) _blick->setVisible(false);
    if (_picGroup) {
        // Start and end share x: the reel moves only downwards, by STEP_Y.
        startX = endX = _picGroup->x();
        startY = _picGroup->y();
        endY = startY + STEP_Y;
    }
    setClipRect(kRest);
    // setInfo() only stores the type while there is no skin; this shows a type that was set before
    // the layout was built.
    setInfo(_cur);
}

bool YLAdvanceItem::highlighted() const { return _blick && _blick->visible(); }

void YLAdvanceItem::showPicture(::common::uiComponents::BitmapEx* pic, int32_t type) {
    if (!pic) return;
    // Uses the reel's kept picture when it has arrived; until then, and for types outside 1 to 8,
    // the picture is loaded by its path.
    if (type >= 1 && type <= TYPES && mReelPictures[type]) {
        pic->setTexture(mReelPictures[type]);
        pic->setTextureName("");
        return;
    }
    loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(pic->shared_from_this()),
                      picturePath(type));
}

void YLAdvanceItem::takeReelPictures() {
    if (mReelPicturesAsked) return;
    mReelPicturesAsked = true;
    std::vector<std::string> paths;
    for (int32_t type = 1; type <= TYPES; ++type) paths.push_back(picturePath(type));
    // Each taken once (texture()), given back once by the view's release.
    loadOnceTextures(paths, [this, paths] {
        // Types count from 1 and paths from 0; entry 0 of mReelPictures stays empty.
        for (int32_t type = 1; type <= TYPES; ++type) mReelPictures[type] = texture(paths[type - 1]);
    });
}

void YLAdvanceItem::releaseTextures(ModuleBaseView* target, ModuleBaseView* currentTarget) {
    mReelPictures = {};
    // Lets the next spin ask for the pictures again after they were given back.
    mReelPicturesAsked = false;
    ModuleBaseView::releaseTextures(target, currentTarget);
}

void YLAdvanceItem::setInfo(int32_t pic) {
    _cur = pic;
    if (!skin()) return;
    showPicture(_pic, pic);
    if (_pic2) _pic2->setVisible(false);
    // Type 0 is ruled out first, so an empty slot is not highlighted even if the needed type is 0
    // as well.
    if (pic != 0 && pic == YLAdvanceMgr::getInstance()->_curNeedType) {
        if (_tab) _tab->setStyle(Color::StarHeadTab(STAR_ON));
        if (_blick) _blick->setVisible(true);
        setClipRect(kLit);
        if (_isBilck) {
            // Cleared before the blink starts: blink() ends by calling setInfo() again, which
            // would otherwise start another blink.
            _isBilck = false;
            _blickCount = 0;
            mBlinking = true;
            blink();
        }
    } else {
        setClipRect(kRest);
        if (_tab) _tab->setStyle(Color::StarHeadTab(STAR_OFF));
        if (_blick) _blick->setVisible(false);
    }
}

void YLAdvanceItem::blink() {
    auto* juggler = engine::core::Engine::juggler();
    if (!_blick || !juggler || _blickCount >= BLINK_STEPS) {
        mBlinking = false;
        if (_blick) _blick->setAlpha(1);
        setInfo(_cur);
        return;
    }
    if (!mBlinkDone) mBlinkDone = std::make_shared<const runtime::Function>(mLife.bind([this] { blink(); }));
    auto tween = engine::animation::Tween::fromPool(
        std::static_pointer_cast<runtime::Object>(_blick->shared_from_this()), BLINK_SECONDS);
    // Even counts fade in and odd ones out. The seven steps, 0 to 6, thus end on a fade to 1,
    // after 7 x 0.05 = 0.35 seconds.
    tween->fadeTo(_blickCount % 2 == 0 ? 1 : 0);
    ++_blickCount;
    tween->setSharedOnComplete(mBlinkDone);
    juggler->addPooled(std::move(tween));
}

void YLAdvanceItem::endMoves() {
    auto* juggler = engine::core::Engine::juggler();
    if (!juggler) return;
    if (_picGroup) juggler->removeTweens(_picGroup);
    if (_blick) juggler->removeTweens(_blick);
}

void YLAdvanceItem::run(int32_t final) {
    // A spin still under way would otherwise go on calling do_run() beside the new one, and both
    // would move the same pictures.
    endMoves();
    mBlinking = false;
    _final = final;
    if (final == 0) {
        // The reel holds only the types 1 to 8: an empty result rests at once.
        setInfo(0);
        notifyStop();
        return;
    }
    mSpinning = true;
    takeReelPictures();
    _next = nextType(_cur);
    // A draw of 0.1 gives 0.005 seconds, which is raised to 0.01; a draw of 0.8 gives 0.04.
    speed = std::max(MIN_START, runtime::Random::next() * MAX_START);
    setClipRect(kSpin);
    if (_pic2) _pic2->setVisible(true);
    do_run();
}

void YLAdvanceItem::do_run() {
    _cur = _next;
    _next = nextType(_cur);
    showPicture(_pic, _cur);
    showPicture(_pic2, _next);
    if (_picGroup) {
        // Back to the start position for each step, while the pictures move on by one type: what
        // _pic2 showed is now in _pic.
        _picGroup->setX(startX);
        _picGroup->setY(startY);
    }
    auto* juggler = engine::core::Engine::juggler();
    // Starting at 0.04 seconds, the steps grow to 0.07, 0.10, 0.13 and 0.16, so the reel may stop
    // after four steps and then runs on, at most seven more, until the final type comes up. The
    // final type must therefore be one of 1 to 8. Without a juggler or a picture group there is
    // nothing to animate, and the slot goes to its result at once.
    if ((_cur == _final && speed > STOP_AFTER) || !juggler || !_picGroup) {
        mSpinning = false;
        // Must be set before setInfo(), which starts the blink from it.
        if (_final == YLAdvanceMgr::getInstance()->_curNeedType) _isBilck = true;
        _cur = _final;
        setInfo(_final);
        // Sent last, so listeners find the slot at rest with its final type shown.
        notifyStop();
        return;
    }
    if (!mStepDone)
        mStepDone = std::make_shared<const runtime::Function>(mLife.bind([this] {
            speed += SLOW_DOWN;
            do_run();
        }));
    auto tween = engine::animation::Tween::fromPool(
        std::static_pointer_cast<runtime::Object>(_picGroup->shared_from_this()), speed);
    tween->moveTo(endX, endY);
    tween->setSharedOnComplete(mStepDone);
    juggler->addPooled(std::move(tween));
}

void YLAdvanceItem::notifyStop() {
    using ::common::Events::GameDispatcher;
    if (mNotifying) {  // a listener stopped this slot again: a notice of its own
        GameDispatcher::sendNotify(Start::controller::YLCommonEvent::MERC_SHOW_ADVANCE_RUN_COUNTER);
        return;
    }
    // mStopNotice is a single reused event object; the flag keeps it from being dispatched again
    // while its own delivery is still running.
    mNotifying = true;
    std::shared_ptr<GameDispatcher> bus = GameDispatcher::getInstance();  // alive for the whole delivery
    bus->dispatchEvent(mStopNotice);
    mNotifying = false;
}

void YLAdvanceItem::PlayEffect() {
    // A flash still playing is removed first, so the slot holds one clip at a time.
    removeFlash();
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", FLASH_SCALE);
    _CircleEff->setFrameRate(FLASH_FRAME_RATE);
    _CircleEff->IsCenterPivot = true;
    _CircleEff->setX(FLASH_X);
    _CircleEff->setY(FLASH_Y);
    addChild(_CircleEff);
    mFlash += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                           engine::events::EventListener([this] { removeFlash(); }));
    _CircleEff->ResetAndPlay(FLASH, FLASH_SECONDS, true, 1);
}

void YLAdvanceItem::removeFlash() {
    mFlash.clear();
    // The member is emptied before the clip is disposed, so a call back into this method finds
    // nothing left to remove.
    if (auto clip = std::exchange(_CircleEff, nullptr)) {
        clip->removeFromParent();
        clip->dispose();
    }
}

void YLAdvanceItem::stop() {
    endMoves();
    mSpinning = false;
    mBlinking = false;
    // Otherwise a later setInfo() could start a blink left over from an earlier spin.
    _isBilck = false;
    // A cut blink may have left the highlight partly faded.
    if (_blick) _blick->setAlpha(1);
    removeFlash();
}

void YLAdvanceItem::dispose() {
    // Comes first because it works on raw pointers to child elements, which the base class is
    // about to take down.
    stop();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::YLAdvance::View
