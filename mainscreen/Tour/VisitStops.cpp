/*
 * Keeps the registered stops in one list, made on first use, that adding, lookup by name and
 * listing share.
 */
#include "mainscreen/Tour/VisitStops.h"

#include "platform/runtime/lang/Trace.h"

namespace tour {

namespace {

std::vector<VisitStop>& registered() {
    static std::vector<VisitStop> stops;
    return stops;
}

}  // namespace

void VisitStops::add(VisitStop stop) {
    if (stop.name.empty() || (!stop.button && !stop.press) || !stop.reached) {
        runtime::trace("tour: the stop \"" + stop.name +
                       "\" needs a name, a button or a press and a reached test; not added");
        return;
    }
    for (VisitStop& known : registered())
        if (known.name == stop.name) {
            // Assigning in place keeps the stop's position in the list.
            known = std::move(stop);
            return;
        }
    // Growing the list may move its stops, so a pointer from `named` or a reference to an element
    // must not be kept across a later `add`.
    registered().push_back(std::move(stop));
}

const std::vector<VisitStop>& VisitStops::all() { return registered(); }

const VisitStop* VisitStops::named(const std::string& name) {
    for (const VisitStop& stop : registered())
        if (stop.name == name) return &stop;
    return nullptr;
}

std::string VisitStops::names() {
    std::string names;
    for (const VisitStop& stop : registered()) names += (names.empty() ? "" : ", ") + stop.name;
    return names;
}

}  // namespace tour
