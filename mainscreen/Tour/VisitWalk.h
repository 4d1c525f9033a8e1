#pragma once
// A random walk over the tour's stops (`--visit walk:SEED:N`): from the home
// page, each of N steps is a stop a player could take where the walk stands
// (VisitStop::walk, ::via, ::page) or `back`, chosen by a generator seeded
// with SEED, so a seed always gives the same walk; most steps take a stop the
// walk has not taken yet, where one is in reach. `walk:SEED:N:any` may take
// any walk's stop from anywhere, which the run walks to (tour::wayTo). The walk
// is a plain list of stops, which the run prints and a tour replays.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tour {

struct VisitStop;

class VisitWalk {
public:
    static constexpr int32_t MAX_STEPS = 1000;
    struct Plan {
        uint64_t seed = 0;
        int32_t steps = 0;
        // Any stop from anywhere, the run walking to it.
        bool anywhere = false;
    };

    // "walk:SEED:N" or "walk:SEED:N:any" as a plan; nothing for a text that does not start with
    // "walk:", an error text for one that does and is not a walk.
    static std::optional<Plan> read(const std::string& text, std::string& error);
    // The walk's stops for a run on `account` (an Account bit): only stops that
    // suit it and, by `suits`, the role's level. Shorter than the plan's steps
    // when the walk stands where no stop leads on.
    static std::vector<std::string> stops(
        const Plan& plan, uint8_t account,
        const std::function<bool(const VisitStop&)>& suits = [](const VisitStop&) { return true; });
};

}  // namespace tour
