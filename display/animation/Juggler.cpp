/*
 * Keeps a list of slots and passes each time step to the objects in them. Ordinary objects come in
 * through place, which arranges for the juggler to hear when they want to leave; pooled tweens are
 * appended directly and report back through mPoolJuggler. Leaving goes through release, which only
 * empties the slot, so indexes stay valid while advanceTime walks the list, and a later sweep
 * closes the gap. When a completed tween leaves by its own notice, its successor takes a new slot.
 */
#include "display/animation/Juggler.h"

#include <algorithm>

#include "display/animation/DelayedCall.h"
#include "display/animation/Tween.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace engine::animation {

namespace {

const std::string& removeFromJuggler() {
    static const std::string type = events::Event::REMOVE_FROM_JUGGLER;
    return type;
}

}  // namespace

// The state behind the token from add. cancel uses object only while juggler is set, and release
// clears juggler before the slot gives up the object, so a token cancelled later does nothing.
struct Juggler::Entry : runtime::Registration {
    Entry(Juggler* j, IAnimatable* o) : juggler(j), object(o) {}
    void cancel() override {
        if (markCancelled() && juggler) juggler->remove(object);
    }
    Juggler* juggler;  // null once the object left the juggler
    IAnimatable* object;
};

Juggler::Juggler() : mOnRemove(this, &Juggler::onRemove) {}

// Tokens and tweens can outlive the juggler; releasing the slots cuts their raw pointers back to
// it.
Juggler::~Juggler() {
    for (auto& slot : mObjects) release(slot);
}

Juggler::Slot* Juggler::find(const IAnimatable* object) {
    if (!object) return nullptr;
    for (auto& slot : mObjects)
        if (slot.object.get() == object) return &slot;
    return nullptr;
}

size_t Juggler::size() const {
    // Counts occupied slots, since mObjects.size() also includes those emptied since the last
    // sweep.
    return static_cast<size_t>(std::count_if(mObjects.begin(), mObjects.end(), [](const Slot& s) { return s.object; }));
}

void Juggler::release(Slot& slot) {
    if (slot.entry) slot.entry->juggler = nullptr;
    // A pooled tween that leaves this juggler no longer reports to it.
    if (auto* tween = slot.tween) {
        // slot.tween is a raw pointer to the slot's object, so both back references are handled
        // before object.reset() below, which may destroy it. The comparison with this leaves a
        // tween alone when another juggler is its holder.
        if (tween->mPoolJuggler == this) tween->mPoolJuggler = nullptr;
        if (tween->mHolder == this) tween->mHolder = nullptr;
    }
    slot.entry.reset();
    slot.object.reset();
    slot.tween = nullptr;
}

runtime::Subscription Juggler::add(std::shared_ptr<IAnimatable> object) {
    if (!object) return {};
    Slot& slot = place(std::move(object));
    // An object first taken by hold has no entry yet and gets one here; adding it again returns
    // the same entry.
    if (!slot.entry) slot.entry = std::make_shared<Entry>(this, slot.object.get());
    return runtime::Subscription(slot.entry);
}

void Juggler::hold(std::shared_ptr<IAnimatable> object) {
    if (object) place(std::move(object));
}

Juggler::Slot& Juggler::place(std::shared_ptr<IAnimatable> object) {
    if (Slot* held = find(object.get())) return *held;
    auto* tween = dynamic_cast<Tween*>(object.get());
    // The first juggler to take a tween is told directly through mHolder and needs no listener. A
    // second one finds mHolder set and listens for the event, as it does for other dispatchers.
    if (tween && !tween->mHolder)
        tween->mHolder = this;
    else if (auto* dispatcher = dynamic_cast<events::EventDispatcher*>(object.get()))
        mListening += dispatcher->addEventListener(removeFromJuggler(), mOnRemove);
    mObjects.push_back(Slot{std::move(object), nullptr, tween});
    return mObjects.back();
}

bool Juggler::contains(const IAnimatable* object) const {
    if (!object) return false;
    return std::any_of(mObjects.begin(), mObjects.end(), [object](const Slot& s) { return s.object.get() == object; });
}

void Juggler::remove(IAnimatable* object) {
    if (!object) return;
    // The listener goes first, since release may drop the last reference and leave object
    // dangling.
    if (auto* dispatcher = dynamic_cast<events::EventDispatcher*>(object))
        dispatcher->removeEventListener(removeFromJuggler(), mOnRemove);
    if (Slot* slot = find(object)) release(*slot);
}

void Juggler::removeTweens(const runtime::Object* target) {
    if (!target) return;
    for (size_t i = mObjects.size(); i-- > 0;) {
        auto* tween = mObjects[i].tween;
        if (tween && tween->target().get() == target) {
            tween->removeEventListener(removeFromJuggler(), mOnRemove);
            release(mObjects[i]);
        }
    }
}

bool Juggler::containsTweens(const runtime::Object* target) const {
    if (!target) return false;
    for (size_t i = mObjects.size(); i-- > 0;) {
        auto* tween = mObjects[i].tween;
        if (tween && tween->target().get() == target) return true;
    }
    return false;
}

void Juggler::purge() {
    // The vector keeps its length, so a sweep under way just finds null objects. The elapsed time
    // is not reset.
    for (size_t i = mObjects.size(); i-- > 0;) {
        if (auto* dispatcher = dynamic_cast<events::EventDispatcher*>(mObjects[i].object.get()))
            dispatcher->removeEventListener(removeFromJuggler(), mOnRemove);
        release(mObjects[i]);
    }
}

std::shared_ptr<DelayedCall> Juggler::delayCall(const runtime::Function& call, double delay, runtime::Array args) {
    if (!call) return nullptr;
    auto delayedCall = std::make_shared<DelayedCall>(call, delay, std::move(args));
    add(delayedCall);
    return delayedCall;
}

void Juggler::tween(std::shared_ptr<runtime::Object> target, double time, const runtime::Value& properties) {
    std::shared_ptr<Tween> tween = Tween::fromPool(target, time);
    if (std::shared_ptr<runtime::Map> map = properties.getMap()) {
        for (const auto& [name, value] : *map) {
            // The tween's own settings win over target properties of the same name: in {delay:
            // 0.5, x: 100}, delay sets the wait and x is animated to 100. A throw in this loop
            // comes before the tween is listed, so a half configured one never runs.
            if (tween->assignProperty(name, value)) continue;
            if (!target)
                throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
            if (!target->hasProperty(name)) throw runtime::ArgumentError("Invalid property: " + name);
            tween->animate(name, value.isNumeric() ? value.toNumber() : 0.0);
        }
    }
    // Told directly when it finishes (see Tween::mPoolJuggler): no listeners, no token.
    tween->mPoolJuggler = this;
    Tween* raw = tween.get();
    mObjects.push_back(Slot{std::move(tween), nullptr, raw});
}

void Juggler::addPooled(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    tween->mPoolJuggler = this;
    Tween* raw = tween.get();
    mObjects.push_back(Slot{std::move(tween), nullptr, raw});
}

void Juggler::advanceTime(double time) {
    // The length is taken once, so objects added by a callback get their first advance in the next
    // call.
    size_t numObjects = mObjects.size();
    size_t currentIndex = 0;
    size_t i = 0;

    mElapsedTime += time;
    if (numObjects == 0) return;

    // Empty entries are squeezed out in the same sweep that advances the objects.
    for (; i < numObjects; ++i) {
        // A strong reference for the call: the object may remove (and so release) itself.
        std::shared_ptr<IAnimatable> object = mObjects[i].object;
        if (!object) continue;
        if (currentIndex != i) {
            mObjects[currentIndex] = std::move(mObjects[i]);
            mObjects[i] = Slot{};
        }
        object->advanceTime(time);
        ++currentIndex;
    }

    // Example: with [A, empty, C] and D added during the pass, C moves to 1, currentIndex ends at
    // 2 and i at 3; then D moves from 3 to 2 and the list is cut to 3.
    if (currentIndex != i) {
        numObjects = mObjects.size();  // objects added during the pass stay, in order
        while (i < numObjects) mObjects[currentIndex++] = std::move(mObjects[i++]);
        mObjects.resize(currentIndex);
    }
}

void Juggler::onPooledTweenFinished(Tween& tween) {
    // The successor is read while the tween is still intact, and the pool takes its reference
    // before remove drops the slot's.
    std::shared_ptr<Tween> next = tween.isComplete() ? tween.nextTween() : nullptr;
    Tween::toPool(std::static_pointer_cast<Tween>(tween.shared_from_this()));
    remove(&tween);
    if (next && next->mFromPool)
        addPooled(std::move(next));
    else
        add(std::move(next));
}

void Juggler::onHeldTweenRemoved(Tween& tween) {
    std::shared_ptr<Tween> next = tween.isComplete() ? tween.nextTween() : nullptr;
    remove(&tween);
    add(std::move(next));
}

void Juggler::onRemove(events::Event* event) {
    auto* dispatcher = event->target();
    remove(dynamic_cast<IAnimatable*>(dispatcher));
    auto* tween = dynamic_cast<Tween*>(dispatcher);
    // A tween can ask to leave before its end; its successor must not start then, hence the
    // isComplete test.
    if (tween && tween->isComplete()) add(tween->nextTween());
}

}  // namespace engine::animation
