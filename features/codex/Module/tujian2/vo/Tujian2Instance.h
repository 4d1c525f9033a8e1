#pragma once
// The codex's bus event: the collected lists changed (no payload).
namespace Module::tujian2::vo {

struct Tujian2Instance {
    static constexpr const char* TUJIAN_INFO_CHANGE = "TUJIAN_INFO_CHANGE";
};

}  // namespace Module::tujian2::vo
