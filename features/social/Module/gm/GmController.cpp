#include "features/social/Module/gm/GmController.h"

#include <memory>
#include <optional>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/Log.h"
#include "features/social/GameBase/chat/ChatText.h"
#include "net/Socket/gmCmd/CCMD2801.h"
#include "platform/runtime/lang/Utf8.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::gm {

using Config::LanguageConfig;
using GameBase::Log::controller::Log;
using Kind = GmController::Command::Kind;

namespace {

// How the rest of a label is read, per prefix text.
enum class Rest {
    Signed,  // "+" at character 2 picks the first type, else the second; number at 3-6
    Number,  // number at characters 3-6
    Digit,   // number at character 3
    Key3,    // key at characters 3-4: the key's place among the key texts, from 1, is the value
    Key2,    // key at characters 2-3: the key's place, from 0, is added to the type; value 1
    None,    // the type alone, value 1
    Welfare,
};

struct PrefixRow {
    int32_t prefix;
    Rest rest;
    int32_t type;       // also the type after "+"
    int32_t otherType;  // Signed: without "+"
    int32_t firstKey;   // Key rows: key texts firstKey.., values 1..
    int32_t keys;
};

constexpr PrefixRow PREFIXES[] = {
    {614, Rest::Signed, 1, 9, 0, 0},   {615, Rest::Signed, 2, 10, 0, 0}, {616, Rest::Signed, 3, 11, 0, 0},
    {617, Rest::Number, 14, 0, 0, 0},  {618, Rest::Digit, 4, 0, 0, 0},   {619, Rest::Key3, 5, 0, 620, 5},
    {625, Rest::Key3, 6, 0, 626, 2},   {628, Rest::None, 7, 0, 0, 0},    {629, Rest::None, 8, 0, 0, 0},
    {630, Rest::Key2, 12, 0, 631, 2},   {633, Rest::Welfare, 0, 0, 0, 0},
};

// Characters from `from`, at most `count`, cut at the label's end.
std::string part(const std::u32string& label, size_t from, size_t count) {
    if (from >= label.size()) return "";
    return runtime::codePointsToUtf8(std::u32string_view(label).substr(from, count));
}

std::optional<int32_t> keyIndex(const std::string& key, int32_t firstKey, int32_t keys) {
    for (int32_t i = 0; i < keys; ++i)
        if (const std::string text = LanguageConfig::Get(firstKey + i); !text.empty() && key == text) return i;
    return std::nullopt;
}

GmController::Command sending(int32_t type, int32_t value) { return {Kind::Send, type, value}; }

}  // namespace

GmController::GmController() = default;

void GmController::add(int32_t type, int32_t value) {
    auto message = std::make_shared<Socket::gmCmd::CCMD2801>();
    message->a_type = Socket::Int16(type);
    message->b_value = value;
    send(message);
}

GmController::Command GmController::commandOf(const std::string& label) {
    const std::u32string chars = runtime::utf8ToCodePoints(label);
    const std::string prefix = part(chars, 0, 2);
    for (const PrefixRow& row : PREFIXES) {
        // A missing text matches no label, not even an empty one.
        if (const std::string text = LanguageConfig::Get(row.prefix); text.empty() || prefix != text) continue;
        const auto number = [&](size_t from, size_t count) { return GameBase::chat::toInt(part(chars, from, count)); };
        switch (row.rest) {
            case Rest::Signed: return sending(part(chars, 2, 1) == "+" ? row.type : row.otherType, number(3, 4));
            case Rest::Number: return sending(row.type, number(3, 4));
            case Rest::Digit: return sending(row.type, number(3, 1));
            case Rest::None: return sending(row.type, 1);
            case Rest::Welfare: return {Kind::OpenWelfare, 0, 0};
            case Rest::Key3:
                if (auto i = keyIndex(part(chars, 3, 2), row.firstKey, row.keys)) return sending(row.type, *i + 1);
                return {};
            case Rest::Key2:
                if (auto i = keyIndex(part(chars, 2, 2), row.firstKey, row.keys)) return sending(row.type + *i, 1);
                return {};
        }
    }
    return {};
}

void GmController::runLabel(const std::string& label) {
    Log::Add("触摸gm" + label, Log::DEBUG);
    const std::u32string chars = runtime::utf8ToCodePoints(label);
    if (part(chars, 0, 2) == LanguageConfig::Get(630)) Log::Add("检测" + part(chars, 2, 2), Log::DEBUG);
    const Command command = commandOf(label);
    if (command.kind == Kind::Send) add(command.type, command.value);
    if (command.kind == Kind::OpenWelfare)
        ::common::Events::GameDispatcher::sendNotify(
            GameBase::WindowMgr::model::PopKey::showEvent(WELFARE_KEY));
}

}  // namespace Module::gm
