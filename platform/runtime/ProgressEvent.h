/*
 * An event that carries a loaded and a total byte count, fixed at construction, beside the base
 * event's type and flags.
 */
#pragma once
#include "platform/runtime/Event.h"
#include "platform/runtime/Convert.h"

namespace runtime {

class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOCKET_DATA = "socketData";

    // Nothing ties the counts together. As doubles they stay exact up to 2^53 bytes.
    ProgressEvent(std::string type, bool bubbles = false, bool cancelable = false, double bytesLoaded = 0,
                  double bytesTotal = 0)
        : Event(std::move(type), bubbles, cancelable), mLoaded(bytesLoaded), mTotal(bytesTotal) {}

    std::string className() const override { return "ProgressEvent"; }
    double bytesLoaded() const { return mLoaded; }
    double bytesTotal() const { return mTotal; }

    // Passes on just these five values; a field added to this class must be added here too, or
    // clones lose it.
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<ProgressEvent>(type(), bubbles(), cancelable(), mLoaded, mTotal);
    }
    std::string toString() const override {
        return formatToString(className(),
                              "bytesLoaded=" + numberToString(mLoaded) + " bytesTotal=" + numberToString(mTotal));
    }

private:
    double mLoaded;
    double mTotal;
};

}  // namespace runtime
