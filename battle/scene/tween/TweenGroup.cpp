/*
 * Keeps a list of tweens and learns of their ends through a REMOVE_FROM_JUGGLER listener: add
 * hooks it, and onRemoveFromJuggler drops the ended tween and raises the group's own events. A
 * group started by to() also carries a static ALL_COMPLETE listener, which moves it from the
 * running list to the pool, where fromPool finds it and refills it through reset. Handlers can
 * shrink the list or release the group in the middle of a call, so the methods that end tweens
 * hold references and work on copies.
 */
#include "battle/scene/tween/TweenGroup.h"

#include <algorithm>

#include "battle/scene/tween/BaseTween.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"

namespace scene::tween {

using engine::events::Event;
using engine::events::EventListener;

namespace {

using GroupList = std::vector<std::shared_ptr<TweenGroup>>;

// A static inside a function is built on first use, so the pool does not depend on the order in
// which other files set up their globals.
GroupList& groupPool() {
    static GroupList pool;
    return pool;
}

// Groups started by to() that have not finished: the runtime kept every group
// ever started here, so killTweensOf slowed down over a long game.
GroupList& runningGroups() {
    static GroupList running;
    return running;
}

}  // namespace

// The listener is bound to this group before reset runs, because reset hooks it to the tweens it
// adds. It stays in a member so that add, del and the destructor all pass the same one.
TweenGroup::TweenGroup(runtime::Array& tweens, bool concat) : mOnTweenRemoved(this, &TweenGroup::onRemoveFromJuggler) {
    reset(tweens, concat);
}

TweenGroup::~TweenGroup() {
    // A tween that outlives its group must not call into it.
    for (const auto& tween : _tweenList)
        if (tween) tween->removeEventListener(Event::REMOVE_FROM_JUGGLER, mOnTweenRemoved);
}

std::shared_ptr<TweenGroup> TweenGroup::to(runtime::Array& tweens, bool concat) {
    std::shared_ptr<TweenGroup> group = fromPool(tweens, concat);
    // Hooked before start, so that an end raised during start is already heard.
    group->addEventListener(ALL_COMPLETE, EventListener(&TweenGroup::onAllTweenComplete));
    group->start();
    inTween(group);
    return group;
}

std::shared_ptr<TweenGroup> TweenGroup::fromPool(runtime::Array& tweens, bool concat) {
    GroupList& pool = groupPool();
    if (pool.empty()) return std::make_shared<TweenGroup>(tweens, concat);
    // The group pooled last is reused first. It leaves the pool before reset, so if reset throws,
    // the pool no longer holds it.
    std::shared_ptr<TweenGroup> group = std::move(pool.back());
    pool.pop_back();
    group->mDisposed = false;
    group->reset(tweens, concat);
    return group;
}

void TweenGroup::toPool(const std::shared_ptr<TweenGroup>& group) {
    if (!group) return;
    // An idle group must not stay in the running list, or killTweensOf would still look through
    // it.
    leaveRunning(group.get());
    groupPool().push_back(group);
}

void TweenGroup::inTween(const std::shared_ptr<TweenGroup>& group) {
    GroupList& running = runningGroups();
    if (group && std::find(running.begin(), running.end(), group) == running.end()) running.push_back(group);
}

void TweenGroup::leaveRunning(const TweenGroup* group) {
    GroupList& running = runningGroups();
    auto it = std::find_if(running.begin(), running.end(), [group](const auto& g) { return g.get() == group; });
    if (it != running.end()) running.erase(it);
}

void TweenGroup::onAllTweenComplete(Event* event) {
    auto* dispatcher = event ? event->target() : nullptr;
    if (!dispatcher) return;
    auto group = std::static_pointer_cast<TweenGroup>(dispatcher->shared_from_this());
    // The static listener finds its group through the event's target and unhooks itself. Otherwise
    // the next to() on this pooled group would meet a listener left from the last run.
    group->removeEventListener(ALL_COMPLETE, EventListener(&TweenGroup::onAllTweenComplete));
    toPool(group);
}

void TweenGroup::killTweensOf(const runtime::Object* target, bool complete) {
    if (!target) return;
    // Completing one group pools it (and its callbacks may start or end others),
    // so the groups that animate the target are picked before any is touched.
    GroupList matching;
    for (const auto& group : runningGroups())
        if (group->containTweens(target)) matching.push_back(group);
    for (const auto& group : matching) {
        // Asked again because ending an earlier group may have run callbacks that ended this
        // group's tweens too.
        if (!group->containTweens(target)) continue;
        if (complete) group->complete();
        group->dispose();
    }
}

TweenGroup& TweenGroup::reset(runtime::Array& tweens, bool concat) {
    while (!_tweenList.empty()) del(_tweenList.back());
    _concat = concat;
    size_t taken = 0;
    try {
        while (taken < tweens.size()) {
            // The count goes up before the item is tried, so an item that throws is also cut from
            // the array. With four items and a bad third, taken is 3: two tweens stay in the group
            // and the array keeps just the fourth.
            const runtime::Value& item = tweens[taken++];
            add(getATween(item));
        }
    } catch (...) {
        tweens.erase(tweens.begin(), tweens.begin() + static_cast<std::ptrdiff_t>(taken));
        throw;
    }
    tweens.clear();
    return *this;
}

// Returning null for an unusable item leaves the error to add, which throws ILLEGAL_TWEEN.
std::shared_ptr<BaseTween> TweenGroup::getATween(const runtime::Value& item) {
    if (auto tween = item.as<BaseTween>()) return tween;
    std::shared_ptr<runtime::Map> description = item.getMap();
    if (!description || !description->count(KEY_TARGET) || !description->count(KEY_TIME) ||
        !description->count(KEY_PROPERTIES))
        return nullptr;
    std::shared_ptr<runtime::Object> target = description->at(KEY_TARGET).getObject();
    auto tween = std::make_shared<BaseTween>(target, description->at(KEY_TIME).toNumber(),
                                             engine::animation::Transitions::LINEAR);
    if (std::shared_ptr<runtime::Map> properties = description->at(KEY_PROPERTIES).getMap()) {
        for (const auto& [name, value] : *properties) {
            // The tween's own settings come first: a name it accepts is set on the tween, and any
            // other name must be a property of the target, which is then animated. A throw here
            // leaves the group untouched, since the tween has not been added yet.
            if (tween->assignProperty(name, value)) continue;
            if (!target || !target->hasProperty(name)) throw runtime::ArgumentError(INVALID_PROPERTY + name);
            tween->animate(name, value.isNumeric() ? value.toNumber() : 0.0);
        }
    }
    return tween;
}

// Refusing null here lets the other methods use the list's entries unchecked. The link is made
// before push_back, while back() is still the predecessor; afterwards the tween would be linked to
// itself.
void TweenGroup::add(const std::shared_ptr<BaseTween>& tween) {
    if (!tween) throw runtime::Error(ILLEGAL_TWEEN);
    if (_concat && !_tweenList.empty()) _tweenList.back()->setNextTween(tween);
    _tweenList.push_back(tween);
    tween->addEventListener(Event::REMOVE_FROM_JUGGLER, mOnTweenRemoved);
}

// Leaves nextTween alone, unlike remove, so an ended tween in a chain still leads to its
// successor.
void TweenGroup::del(const std::shared_ptr<BaseTween>& tween) {
    if (!tween) return;
    tween->removeEventListener(Event::REMOVE_FROM_JUGGLER, mOnTweenRemoved);
    auto it = std::find(_tweenList.begin(), _tweenList.end(), tween);
    if (it != _tweenList.end()) _tweenList.erase(it);
}

void TweenGroup::remove(const std::shared_ptr<BaseTween>& tween, bool relink) {
    auto it = std::find(_tweenList.begin(), _tweenList.end(), tween);
    if (it == _tweenList.end()) return;
    // In a chain A, B, C, removing B with relink makes A lead to C. This has to read B's successor
    // before the next line clears it.
    if (relink && it != _tweenList.begin()) (*(it - 1))->setNextTween(tween->nextTween());
    tween->setNextTween(nullptr);
    _tweenList.erase(it);
}

void TweenGroup::removeTweens(const runtime::Object* target, bool relink) {
    for (size_t i = 0; i < _tweenList.size();) {
        // The index stays put after a removal because the following tween slides into its place.
        // The copied pointer keeps the tween alive while its entry is erased.
        if (_tweenList[i]->target().get() == target)
            remove(std::shared_ptr<BaseTween>(_tweenList[i]), relink);
        else
            ++i;
    }
}

bool TweenGroup::containTweens(const runtime::Object* target) const {
    return std::any_of(_tweenList.begin(), _tweenList.end(),
                       [target](const auto& tween) { return tween->target().get() == target; });
}

void TweenGroup::start() {
    if (_tweenList.empty()) return;
    // Starting the whole list would run a chain side by side; the later tweens are reached through
    // nextTween.
    if (_concat) {
        _tweenList.front()->start();
        return;
    }
    // A tween's start may end another one and shrink the list.
    std::vector<std::shared_ptr<BaseTween>> tweens = _tweenList;
    for (const auto& tween : tweens) tween->start();
}

// The hold keeps the group alive if a handler drops its last owner. It is null, without throwing,
// when no shared_ptr owns the group.
void TweenGroup::complete() {
    std::shared_ptr<runtime::Object> hold = weak_from_this().lock();
    if (_concat) {
        // Stopping the front tween with true walks the nextTween links and so ends the rest of the
        // chain.
        if (!_tweenList.empty()) std::shared_ptr<BaseTween>(_tweenList.front())->stop(true);
        return;
    }
    // The front is read afresh on each pass because stop normally makes onRemoveFromJuggler erase
    // it. Three independent tweens take up to three passes.
    while (!_tweenList.empty()) {
        std::shared_ptr<BaseTween> first = _tweenList.front();
        first->stop(true);
        // A tween whose end did not reach the group (its listener went) would loop for ever.
        if (!_tweenList.empty() && _tweenList.front() == first) del(first);
    }
}

void TweenGroup::dispose() {
    std::shared_ptr<runtime::Object> hold = weak_from_this().lock();
    mDisposed = true;
    // The group's listeners go first, so nothing done to the tweens below can reach them. Each
    // tween in turn drops its listeners before it leaves the juggler.
    removeEventListeners();
    leaveRunning(this);
    std::vector<std::shared_ptr<BaseTween>> tweens = _tweenList;
    for (const auto& tween : tweens) tween->dispose();
}

void TweenGroup::onRemoveFromJuggler(Event* event) {
    auto* dispatcher = event ? event->target() : nullptr;
    auto* tween = dynamic_cast<BaseTween*>(dispatcher);
    if (!tween) return;
    std::shared_ptr<runtime::Object> hold = weak_from_this().lock();
    // The tween is dropped before the events go out, so handlers see the list without it. For two
    // tweens, the first end raises ONCE_COMPLETE with one left; the second raises ONCE_COMPLETE
    // and then ALL_COMPLETE. A handler that adds a tween during ONCE_COMPLETE puts off
    // ALL_COMPLETE.
    del(std::static_pointer_cast<BaseTween>(tween->shared_from_this()));
    dispatchEventWith(ONCE_COMPLETE);
    if (_tweenList.empty()) dispatchEventWith(ALL_COMPLETE);
}

size_t TweenGroup::poolSize() { return groupPool().size(); }

size_t TweenGroup::runningCount() { return runningGroups().size(); }

void TweenGroup::resetStatics() {
    groupPool().clear();
    runningGroups().clear();
}

}  // namespace scene::tween
