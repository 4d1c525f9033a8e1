#include "services/common/Seams/Seam.h"

#include <set>
#include <string>
#include <utility>

#include "platform/runtime/lang/Trace.h"

namespace common::Seams {

namespace {

std::set<std::pair<std::string, std::string>, std::less<>>& reported() {
    static std::set<std::pair<std::string, std::string>, std::less<>> pairs;
    return pairs;
}

}  // namespace

void unanswered(std::string_view seam, std::string_view question) {
    if (!reported().emplace(std::string(seam), std::string(question)).second) return;
    runtime::trace(std::string(seam) + "." + std::string(question) + ": nothing provides an answer");
}

void resetUnanswered() { reported().clear(); }

}  // namespace common::Seams
