#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::events {

class Event;

// Called with the event and its data; a listener declared with fewer parameters
// receives only the leading ones.
using EventListener = runtime::Delegate<Event*, const runtime::Value&>;

// Each listener is guarded on its own: what it throws is reported and the next
// listener (and the rest of a bubble or broadcast) runs. A listener removed during
// a dispatch still hears that pass, unless it was removed through its token.
class EventDispatcher : public runtime::Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A listener added again for the same type is ignored; the token is the first registration's.
    virtual runtime::Subscription addEventListener(const std::string& type, const EventListener& listener);
    virtual void removeEventListener(const std::string& type, const EventListener& listener);
    // An empty type drops every listener of every type.
    virtual void removeEventListeners(const std::string& type = "");
    virtual void dispatchEvent(Event* event);
    void dispatchEvent(Event& event) { dispatchEvent(&event); }
    virtual void dispatchEventWith(const std::string& type, bool bubbles = false,
                                   const runtime::Value& data = runtime::Value::null());
    virtual bool hasEventListener(const std::string& type) const;

    std::string className() const override { return "EventDispatcher"; }

    // Events package: calls this dispatcher's own listeners; true when propagation is to stop.
    virtual bool invokeEvent(Event* event);
    // Events package: delivers the event from this display object up to its root.
    virtual void bubbleEvent(Event* event);

    // Display objects take part in bubbling: they answer true and give their parent.
    virtual bool isDisplayObject() const { return false; }
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry;
    // A list is never changed after a removal: removal stores a new one, so a
    // dispatch in progress keeps walking the list it started with. Elements are
    // shared so a listener stays alive while it runs even if the list grows.
    using ListenerList = std::vector<std::shared_ptr<Entry>>;
    using ListenerMap = std::unordered_map<std::string, std::shared_ptr<ListenerList>>;

protected:
    // What a dispatcher seldom holds, in one record made on first use: its listeners and,
    // where a subclass makes a larger record (newSideRecord), that subclass's seldom-set
    // state. Large display trees stream every object's bytes each frame: one pointer serves both.
    struct SideRecord {
        virtual ~SideRecord();
        ListenerMap listeners;
    };
    SideRecord* sideRecord() const { return mSideRecord.get(); }
    SideRecord& ensureSideRecord() const {
        if (!mSideRecord) mSideRecord = newSideRecord();
        return *mSideRecord;
    }
    // Makes the record for ensureSideRecord(); an override answers its own subclass of SideRecord.
    virtual std::unique_ptr<SideRecord> newSideRecord() const;

private:
    ListenerMap* listeners() const { return mSideRecord ? &mSideRecord->listeners : nullptr; }

    mutable std::unique_ptr<SideRecord> mSideRecord;
};

}  // namespace engine::events
