/*
 * Turns a privilege type into its display name through a text number, with one range check serving
 * both functions.
 */
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"

#include <array>

#include "core/Config/LanguageConfig.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::vip::model {

namespace {

// Name text by type, from type 1.
constexpr std::array<int32_t, 19> kTypeNames = {850, 851, 852, 853, 854, 855,  856,  857,  858, 859,
                                                860, 861, 862, 863, 864, 1665, 1814, 1815, 1836};

}  // namespace

int32_t VIPTypeDefine::nameText(int32_t type) {
    // Types start at 1 and indexes at 0: type 16 reads entry 15, text 1665, while 0 and 20 are
    // unknown.
    if (type < 1 || type > static_cast<int32_t>(kTypeNames.size())) return TEXT_UNKNOWN_TYPE;
    return kTypeNames[type - 1];
}

std::string VIPTypeDefine::getTypeStr(int32_t type) {
    const int32_t text = nameText(type);
    // No table entry equals 865, so this value can only mean an unknown type.
    if (text == TEXT_UNKNOWN_TYPE) runtime::trace("未找到配置的物品id:" + std::to_string(type));
    return Config::LanguageConfig::Get(text);
}

}  // namespace GameBase::vip::model
