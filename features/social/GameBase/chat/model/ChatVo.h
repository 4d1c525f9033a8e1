#pragma once
// One guild chat line as the chat views draw it: who it is about, its text and
// kind, and the actions of its buttons. The guild model fills it.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/Value.h"

namespace GameBase::chat::model {

class ChatVo : public runtime::Object {
public:
    using Action = std::function<void(const runtime::Value&)>;

    // Kinds of line (the views' tabs).
    static constexpr int32_t TYPE_NORMAL = 1;
    static constexpr int32_t TYPE_CALLHELP = 2;
    static constexpr int32_t TYPE_APPLY = 3;
    static constexpr int32_t TYPE_UNUSE = 4;

    static constexpr int32_t TEXT_CONFIRM = 1157;
    static constexpr int32_t TEXT_CANCEL = 1158;
    static constexpr int32_t TEXT_AGO = 1159;
    static constexpr int32_t TEXT_JUST_NOW = 1160;

    ChatVo();
    std::string className() const override { return "ChatVo"; }

    int32_t accountId = 0;
    std::string title;
    std::string text;
    // Server seconds.
    int32_t time = 0;
    // Handed to the confirm and cancel actions.
    runtime::Value param = runtime::Value::null();
    Action confirmFunc;
    Action cancelFunc;
    std::string confirmLabel;
    std::string cancelLabel;
    std::string progressTxt;
    double progressNum = NAN;
    int32_t type = 0;
    int32_t iconId = 0;
    int32_t lev = 0;
    int32_t faminlyId = 0;

    // How long ago the line was said (text 1160 for a line not yet in the past).
    std::string timeStr() const;
};

}  // namespace GameBase::chat::model
