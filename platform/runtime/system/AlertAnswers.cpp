/*
 * Turns a comma list into a queue of alert answers and deals them out one alert at a time. parse()
 * builds the items and next() walks them with a cursor, staying on a standing item once it is
 * reached. The environment's script is parsed once into a shared slot, so whoever asks through
 * environment() advances the same cursor.
 */
#include "platform/runtime/system/AlertAnswers.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace runtime {
namespace {

struct EnvironmentAnswers {
    AlertAnswers answers;
    std::string error;
};

EnvironmentAnswers readEnvironment() {
    EnvironmentAnswers read;
    const char* text = std::getenv(AlertAnswers::VARIABLE);
    if (!text) return read;
    try {
        read.answers = AlertAnswers::parse(text);
    } catch (const std::invalid_argument& e) {
        read.error = std::string("$") + AlertAnswers::VARIABLE + ": " + e.what();
    }
    return read;
}

// Fills the slot on first use and again on the first call after a reset. Resetting destroys the
// stored answers, so a reference from environment() must not be kept across it.
std::optional<EnvironmentAnswers>& environmentSlot() {
    static std::optional<EnvironmentAnswers> slot;
    if (!slot) slot = readEnvironment();
    return slot;
}

std::string trimmed(const std::string& s) {
    std::size_t begin = s.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

AlertAnswers::AlertAnswers(const std::vector<int>& buttons) {
    // A negative number means the last button, for one alert.
    for (int b : buttons) mItems.push_back(Item{b < 0 ? LAST : b, false});
}

AlertAnswers AlertAnswers::parse(const std::string& script) {
    AlertAnswers answers;
    if (trimmed(script).empty()) return answers;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = script.find(',', start);
        std::string item = trimmed(script.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (item == "retry") {
            answers.mItems.push_back(Item{0, true});
        } else if (item == "leave") {
            answers.mItems.push_back(Item{LAST, true});
        } else {
            // Two digits at most keeps atoi far from overflow. An empty item is refused as well,
            // so "0,,1" and "1," both throw.
            bool digits = !item.empty() && item.size() <= 2 && item.find_first_not_of("0123456789") == std::string::npos;
            if (!digits)
                throw std::invalid_argument("\"" + item +
                                            "\" is not an answer: a button number (0 = the first), retry or leave");
            answers.mItems.push_back(Item{std::atoi(item.c_str()), false});
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return answers;
}

// With "1,retry" and two-button alerts this gives 1, then 0 ten times, then NONE. A call without
// buttons returns NONE and uses up no answer.
int AlertAnswers::next(int buttonCount) {
    if (mNext >= mItems.size() || buttonCount <= 0) return NONE;
    const Item& item = mItems[mNext];
    if (!item.standing) ++mNext;
    if (item.standing && item.button != LAST) {
        if (mRetries >= MAX_RETRIES) return NONE;
        ++mRetries;
    }
    // A number past the end is cut to the last button: 5 on a two-button alert gives 1.
    return item.button == LAST || item.button >= buttonCount ? buttonCount - 1 : item.button;
}

AlertAnswers& AlertAnswers::environment() { return environmentSlot()->answers; }

const std::string& AlertAnswers::environmentError() { return environmentSlot()->error; }

void AlertAnswers::resetEnvironment() { environmentSlot().reset(); }

}  // namespace runtime
