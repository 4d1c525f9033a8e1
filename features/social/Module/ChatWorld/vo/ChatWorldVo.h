#pragma once
// One world chat line: who said it, the text, and when.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace Socket::chatCmd {
class SCMD4401;
}

namespace Module::ChatWorld::vo {

class ChatWorldVo : public runtime::Object {
public:
    static constexpr int32_t TEXT_AGO = 782;
    static constexpr int32_t TEXT_JUST_NOW = 783;

    ChatWorldVo() = default;
    std::string className() const override { return "ChatWorldVo"; }
    explicit ChatWorldVo(const Socket::chatCmd::SCMD4401& line) { fill(line); }
    // Overwrites all nine fields from the server's record.
    void fill(const Socket::chatCmd::SCMD4401& line);

    int32_t acc_id = 0;
    std::string name;
    std::string text;
    // Server seconds.
    uint32_t time = 0;
    int32_t icon = 0;
    int32_t lv = 0;
    int32_t vip = 0;
    int32_t acc_type = 0;
    int32_t faminlyId = 0;

    // How long ago the line was said (text 783 for a line not yet in the past).
    std::string timeStr() const;
};

}  // namespace Module::ChatWorld::vo
