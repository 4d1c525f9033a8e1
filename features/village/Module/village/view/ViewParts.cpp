/*
 * Builds the small pieces the village windows have in common and skips work a refresh would only
 * repeat. Texts and paths go through per-thread buffers, and pictures are reloaded only when their
 * path changes. The loop functions keep their state with the caller, in `clip`, `events` and, for
 * two overloads, `spare`; those three belong to one highlight and have to be passed together on
 * each play and end.
 */
#include "features/village/Module/village/view/ViewParts.h"

#include <algorithm>
#include <charconv>

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/MovieClip.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::village::view {

namespace {
// The village's looping highlights run at ten frames a second.
constexpr int32_t LOOP_FRAME_RATE = 10;
}  // namespace

void putText(engine::text::TextField* field, std::string_view text) {
    if (!field || field->text() == text) return;
    // The field copies it: a kept buffer, so a changed text makes no string of its own.
    thread_local std::string copy;
    copy.assign(text);
    field->setText(copy);
}

void putText(engine::text::TextField* field, std::string_view text, uint32_t color) {
    if (!field) return;
    putText(field, text);
    // Set even when the text is unchanged, because the two-argument putText returns early on an
    // equal text.
    field->setColor(color);
}

void appendNumber(std::string& into, int64_t n) {
    // The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars always has room
    // and its `ptr` is the end of the digits.
    char digits[24];
    into.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

std::string& textBuffer() {
    // Not cleared here: the caller gets whatever the last use on this thread left and has to clear
    // or assign it first.
    thread_local std::string text;
    return text;
}

bool hasId(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void drawBackdrop(std::shared_ptr<engine::display::Image>& image, engine::display::Sprite* skin, uint32_t color) {
    using GameBase::WindowMgr::view::PopContainer;
    if (image || !skin) return;
    auto* stage = StageManager::StageProxy::GStage();
    image = GameBase::AssetsMgr::ColorImageMgr::getColorImage(
        stage ? stage->stageWidth() : PopContainer::DEFAULT_WIDTH,
        stage ? stage->stageHeight() : PopContainer::DEFAULT_HEIGHT, color);
    // Index 0 puts it behind the children already there. When no image was made, `image` stays
    // null and the next call tries again.
    if (image) skin->addChildAt(image, 0);
}

void fillOnce(GameBase::WindowMgr::view::ModuleBaseView& view, ::common::uiComponents::BitmapEx* target,
              std::string_view path, std::string& shown) {
    if (!target || shown == path) return;
    // Recorded before the load starts, so a refresh that follows at once asks for nothing.
    // Clearing `shown` makes the next call load again.
    shown = path;
    view.loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(target->shared_from_this()), shown);
}

const std::string& numberedPath(std::string_view dir, int32_t id, std::string_view ext) {
    thread_local std::string path;
    // Overwrites the previous result, so neither `dir` nor `ext` may point into a path returned
    // earlier. With "a/", 7 and ".png" the buffer becomes "a/7.png".
    path.assign(dir);
    appendNumber(path, id);
    path.append(ext);
    return path;
}

void warnTip(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

void raiseOnBus(const char* type) {
    ::common::Events::ParamEvent event(type, runtime::Value::null(), false, false);
    ::common::Events::GameDispatcher::getInstance()->dispatchEvent(event);
}

bool chooseTap(engine::events::TouchEvent* event) {
    // Tested before propagation is stopped, so a touch that ended a drag still reaches the other
    // listeners.
    if (!event || ::common::uiComponents::LMList::LMScroller::IsMoved()) return false;
    event->stopImmediatePropagation();
    return true;
}

void playLoop(std::shared_ptr<::common::Display::EffectMovie>& clip, engine::display::DisplayObjectContainer& parent,
              std::string_view path, double x, double y, runtime::Subscriptions& events,
              const std::function<void()>& end) {
    using ::common::Display::EffectMovie;
    // The loop of this file already playing here starts again from its first
    // frame, as a new clip would: no clip is made for each highlight cycle.
    if (clip && clip->isPlaying() && clip->clip() && clip->path() == path && parent.contains(clip.get())) {
        // On this path `x`, `y` and `end` are not applied: the clip keeps its place and the
        // listener it was first given.
        clip->clip()->stop();
        clip->clip()->play();
        return;
    }
    // Has to run before the new listener is added, since it empties `events`. Hence `events` must
    // hold nothing but this loop's subscription.
    endLoop(clip, &parent, events);
    clip = std::make_shared<EffectMovie>();
    clip->setFrameRate(LOOP_FRAME_RATE);
    clip->IsCenterPivot = true;
    clip->setX(x);
    clip->setY(y);
    clip->setTouchable(false);
    parent.addChild(clip);
    events += clip->addEventListener(EffectMovie::EVENT_COMPLETE,
                                     engine::events::EventListener([end](engine::events::Event*) { end(); }));
    clip->ResetAndPlay(std::string(path), 0, true, 1);
}

void endLoop(std::shared_ptr<::common::Display::EffectMovie>& clip,
             const engine::display::DisplayObjectContainer* parent, runtime::Subscriptions& events) {
    // Cleared even without a clip, and before the clip is taken down, so the old `end` is no
    // longer subscribed by then.
    events.clear();
    if (!clip) return;
    // The caller's pointer is null before removal and disposal run, while the local keeps the clip
    // alive until both are done.
    auto ended = std::move(clip);
    clip = nullptr;
    if (parent && parent->contains(ended.get())) ended->removeFromParent();
    ended->dispose();
}

void playLoop(std::shared_ptr<::common::Display::EffectMovie>& clip, engine::display::DisplayObjectContainer& parent,
              std::string_view path, double x, double y, runtime::Subscriptions& events,
              const std::function<void()>& end, std::shared_ptr<::common::Display::EffectMovie>& spare) {
    // A spare is reused only while its listener is still active, because none is added here; the
    // `end` passed now is ignored in favour of the earlier one.
    if (!clip && spare && spare->isPlaying() && spare->clip() && spare->path() == path &&
        parent.contains(spare.get()) && events.activeCount() > 0) {
        clip = std::move(spare);
        clip->setX(x);
        clip->setY(y);
        clip->setVisible(true);
        // On top, where a new clip would be added.
        parent.setChildIndex(clip.get(), parent.numChildren() - 1);
        clip->clip()->stop();
        clip->clip()->play();
        return;
    }
    // A spare of another file, or one no longer usable, is disposed here. `spare` is therefore
    // empty after every call, and a later endLoop can fill it again.
    if (spare) {
        auto old = std::move(spare);
        if (parent.contains(old.get())) old->removeFromParent();
        old->dispose();
    }
    playLoop(clip, parent, path, x, y, events, end);
}

void endLoop(std::shared_ptr<::common::Display::EffectMovie>& clip,
             const engine::display::DisplayObjectContainer* parent, runtime::Subscriptions& events,
             std::shared_ptr<::common::Display::EffectMovie>& spare) {
    // Nothing plays: a spare keeps its listener.
    if (!clip) return;
    // `events` is left alone here, as the reuse test in playLoop needs an active listener. A clip
    // that has finished or left `parent` is ended for good below.
    if (!spare && clip && clip->isPlaying() && clip->clip() && parent && parent->contains(clip.get())) {
        clip->clip()->stop();
        clip->setVisible(false);
        spare = std::move(clip);
        return;
    }
    endLoop(clip, parent, events);
}

}  // namespace Module::village::view
