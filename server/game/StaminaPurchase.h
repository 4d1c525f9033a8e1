#pragma once

#include <cstdint>
#include <string>

namespace server::game {

// The stamina one purchase gives: the system value the client's purchase offer names,
// so the offer and the payment agree.
struct StaminaPurchase {
    static constexpr int32_t SYS_STAMINA = 112;
    // 0: no such value served (the terms' own number then stands).
    static int32_t load(const std::string& dataFolder);
};

}  // namespace server::game
