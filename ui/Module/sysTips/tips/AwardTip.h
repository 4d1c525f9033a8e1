#pragma once
// The single-reward tip: one reward (type 1: an item definition) with its count
// and a caption. Partial: keeps the reward shown, until the window framework's
// issue draws it.
#include <cstdint>
#include <memory>
#include <string>

namespace Module::sysTips::tips {

class AwardTip {
public:
    static AwardTip& getInstance();

    struct Shown {
        int32_t type = 0;
        int32_t cfgId = 0;
        int32_t count = 0;
        std::string text;
    };

    void showTip(int32_t type, int32_t cfgId, int32_t count, const std::string& text) {
        shown = Shown{type, cfgId, count, text};
        ++shownCount;
    }
    // Forgets what was shown (tests, an account switch).
    void reset() { *this = AwardTip(); }

    Shown shown;
    int32_t shownCount = 0;
};

}  // namespace Module::sysTips::tips
