#pragma once
// The tour's stops, in the order they were registered: the main screen's own
// first (tour::installMainScreenStops), then each feature's from its module, in
// the order of the feature list. `--visit` and `--help` list them in this order.
#include <string>
#include <vector>

#include "mainscreen/Tour/VisitStop.h"

namespace tour {

class VisitStops {
public:
    // Adds a stop at the end; a stop of a name already registered replaces
    // that one in its place (a module run again, as tests do, adds nothing).
    // A stop without a name, a button or a reached test is refused with a log line.
    static void add(VisitStop stop);
    static const std::vector<VisitStop>& all();
    // nullptr for a name no stop has.
    static const VisitStop* named(const std::string& name);
    // Every stop's name, in order, separated by ", ".
    static std::string names();
};

}  // namespace tour
