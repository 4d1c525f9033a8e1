#pragma once
// What the web requests ask to show a warning (a server list or notices that
// could not be had): the game answers with the warning tip (WarnTipAnswers).
// Unanswered, the text goes to the game log as a warning.
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::Login::request {

struct WebRequestAsks {
    static constexpr const char* NAME = "WebRequestAsks";
    virtual ~WebRequestAsks() = default;

    virtual void showWarnTip(const std::string& /*text*/) { common::Seams::unanswered(NAME, "showWarnTip"); }
};

}  // namespace GameBase::Login::request
