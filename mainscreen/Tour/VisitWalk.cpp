#include "mainscreen/Tour/VisitWalk.h"

#include <cerrno>
#include <cstdlib>
#include <set>
#include <string_view>

#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"

namespace tour {

namespace {

constexpr const char* PREFIX = "walk:";

// splitmix64: the same numbers for a seed on every machine and library.
class Generator {
public:
    explicit Generator(uint64_t seed) : mState(seed) {}
    uint64_t next() {
        uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    uint64_t mState;
};

bool wholeNumber(const std::string& text, uint64_t max, uint64_t& value) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value <= max;
}

// The page a stop's screen belongs to: a stop that stays on its page leads to
// the stop that opened it (a bounded climb: the registered stops may loop).
std::string pageOf(const std::string& name) {
    std::string page = name;
    for (size_t climbs = 0; climbs <= VisitStops::all().size(); ++climbs) {
        const VisitStop* stop = VisitStops::named(page);
        if (!stop || stop->walk != Walk::Stays) return page;
        const std::string& up = stop->via.empty() ? stop->page : stop->via;
        if (up.empty()) return page;
        page = up;
    }
    return page;
}

bool anywhere(const VisitStop& stop) { return stop.via.empty() && stop.page.empty(); }

// Every stop on the way to `stop` suits the account and the role.
bool waySuits(const VisitStop& stop, uint8_t account, const std::function<bool(const VisitStop&)>& suits) {
    for (const VisitStop* on : wayTo(stop, [](const VisitStop&) { return false; }))
        if (!(on->accounts & account) || !suits(*on)) return false;
    return true;
}

}  // namespace

std::optional<VisitWalk::Plan> VisitWalk::read(const std::string& text, std::string& error) {
    if (text.rfind(PREFIX, 0) != 0) return std::nullopt;
    std::string rest = text.substr(std::string(PREFIX).size());
    constexpr std::string_view ANY = ":any";
    const bool any = rest.size() > ANY.size() && rest.ends_with(ANY);
    if (any) rest.resize(rest.size() - ANY.size());
    const size_t colon = rest.find(':');
    uint64_t seed = 0, steps = 0;
    if (colon == std::string::npos || !wholeNumber(rest.substr(0, colon), UINT64_MAX, seed) ||
        !wholeNumber(rest.substr(colon + 1), MAX_STEPS, steps) || steps == 0) {
        error = "\"" + text + "\" is not a walk: walk:SEED:N or walk:SEED:N:any, a whole number SEED and 1 to " +
                std::to_string(MAX_STEPS) + " steps N";
        return std::nullopt;
    }
    return Plan{seed, static_cast<int32_t>(steps), any};
}

std::vector<std::string> VisitWalk::stops(const Plan& plan, uint8_t account,
                                          const std::function<bool(const VisitStop&)>& suits) {
    Generator generator(plan.seed);
    // The screens the walk stands in, the home page at the bottom.
    std::vector<std::string> open = {"home"};
    std::vector<std::string> walk;
    std::vector<const VisitStop*> choices, fresh;
    std::set<std::string> taken;
    for (int32_t step = 0; step < plan.steps; ++step) {
        const std::string& here = open.back();
        const std::string herePage = pageOf(here);
        choices.clear();
        const VisitStop* back = VisitStops::named("back");
        if (back && open.size() > 1) choices.push_back(back);
        for (const VisitStop& stop : VisitStops::all()) {
            if (stop.walk == Walk::No || !(stop.accounts & account) || stop.name == here || !suits(stop)) continue;
            // A key pressed anywhere would otherwise take a large share of the steps: not twice in a row.
            if (anywhere(stop) && !walk.empty() && walk.back() == stop.name) continue;
            const bool from = !stop.via.empty() ? stop.via == here : !stop.page.empty() ? stop.page == herePage : true;
            if (from || (plan.anywhere && waySuits(stop, account, suits))) choices.push_back(&stop);
        }
        if (choices.empty()) break;
        // A walk is there to find what breaks: most steps take a stop not walked yet where one is in reach.
        fresh.clear();
        for (const VisitStop* choice : choices)
            if (choice != back && !taken.count(choice->name)) fresh.push_back(choice);
        const auto& from = !fresh.empty() && generator.next() % 4 != 0 ? fresh : choices;
        const VisitStop& chosen = *from[generator.next() % from.size()];
        taken.insert(chosen.name);
        walk.push_back(chosen.name);
        const bool routed = !anywhere(chosen) && &chosen != back &&
                            (!chosen.via.empty() ? chosen.via != here : chosen.page != herePage);
        if (&chosen == back) {
            open.pop_back();
        } else if (routed) {
            // Walked to: the screens of its way stand under it.
            open.assign(1, "home");
            for (const VisitStop* on : wayTo(chosen, [](const VisitStop& s) { return s.name == "home"; }))
                open.push_back(on->name);
            if (chosen.walk == Walk::Stays && open.size() > 1)
                open.back() = chosen.name;
            else
                open.push_back(chosen.name);
        } else if (anywhere(chosen)) {
            // A key or a look that leaves the screen as it was.
        } else if (chosen.walk == Walk::Stays) {
            open.back() = chosen.name;
        } else {
            open.push_back(chosen.name);
        }
    }
    return walk;
}

}  // namespace tour
