#pragma once
// What the system controller hands the login library: the notice list's text
// (9011), which the login data keep.
#include <string>

#include "services/common/Seams/Seam.h"

namespace Module::sysTips {

struct SysLoginAsks {
    static constexpr const char* NAME = "SysLoginAsks";
    virtual ~SysLoginAsks() = default;

    virtual void noticeText(const std::string& /*json*/) { common::Seams::unanswered(NAME, "noticeText"); }
};

}  // namespace Module::sysTips
