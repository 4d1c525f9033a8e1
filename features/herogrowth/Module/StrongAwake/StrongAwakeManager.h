#pragma once
// The defeat hint's store: the hint texts and the buttons by level band, each
// table read on first use and kept; and the player's choice not to see the
// hint again, held until the game restarts.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/common/Singleton/Singleton.h"

namespace Module::StrongAwake {

namespace vo {
class StrongAwakeBtnVo;
class StrongAwakeTipVo;
}  // namespace vo

class StrongAwakeManager {
    VELMORA_SINGLETON(StrongAwakeManager, Ref, getInstance, Process)
public:
    using Tip = std::shared_ptr<vo::StrongAwakeTipVo>;
    using Btn = std::shared_ptr<vo::StrongAwakeBtnVo>;

    static constexpr const char* TIPS_FILE = "strong_awake_tips.xml";
    static constexpr const char* BTN_FILE = "strong_awake_btn.xml";

    StrongAwakeManager() = default;

    // One hint drawn uniformly (the runtime's random source); null without hints.
    Tip getRandomTip();
    // The buttons whose band holds the player's level: kinds by ascending id,
    // bands of one kind in file order.
    std::vector<Btn> getBtnsDepenByLevel();
    bool isNeedToStrong() { return !getBtnsDepenByLevel().empty(); }

    // The player switched the hint off.
    bool isNotShow = false;

private:
    const std::vector<Tip>& tips();
    const std::map<int32_t, std::vector<Btn>>& buttons();

    std::optional<std::vector<Tip>> _strongAwakeTipArr;
    std::optional<std::map<int32_t, std::vector<Btn>>> _strongAwakeBtnDic;
};

}  // namespace Module::StrongAwake
