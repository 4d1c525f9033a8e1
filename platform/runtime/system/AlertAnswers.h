#pragma once
// The answers a headless run gives its alerts, written as $VELMORA_ALERT_ANSWERS
// writes them: a comma list taken in the order the alerts come. A button number
// (0 = the first) answers one alert; a word answers that alert and every later
// one: "retry" the first button (try again, reconnect), "leave" the last (the way
// out). A standing "retry" answers at most MAX_RETRIES alerts, so a run whose
// server never comes back still ends. When the list is used up there is no
// answer and the one asking takes the way out.
#include <cstddef>
#include <string>
#include <vector>

namespace runtime {

class AlertAnswers {
public:
    static constexpr int NONE = -1;
    static constexpr int MAX_RETRIES = 10;
    static constexpr const char* VARIABLE = "VELMORA_ALERT_ANSWERS";

    AlertAnswers() = default;
    // Button numbers, one alert each.
    explicit AlertAnswers(const std::vector<int>& buttons);
    // Throws std::invalid_argument naming the item that is neither a button number nor a word.
    static AlertAnswers parse(const std::string& script);

    // The button (0 = first) for the next alert of `buttonCount` buttons, or NONE.
    int next(int buttonCount);

    // The run's answers, read from the environment on first use. A script that does
    // not parse gives no answers; environmentError() says why.
    static AlertAnswers& environment();
    static const std::string& environmentError();
    // Reads the environment again (tests).
    static void resetEnvironment();

private:
    static constexpr int LAST = -2;
    struct Item {
        int button;
        bool standing;
    };
    std::vector<Item> mItems;
    std::size_t mNext = 0;
    int mRetries = 0;
};

}  // namespace runtime
