#pragma once
// The game's message box. Partial: until the UI library's issue draws it, a
// shown alert is written to the trace output and kept as the last one.
#include <cstdint>
#include <functional>
#include <string>

namespace common::uiComponents {

class Alert {
public:
    static constexpr int32_t YES = 1;
    static constexpr int32_t NO = 2;
    static constexpr int32_t OK = 4;
    static constexpr int32_t CANCEL = 8;

    // The pressed button's flag.
    using CloseHandler = std::function<void(int32_t detail)>;

    static void show(const std::string& text, int32_t flags = OK, CloseHandler closeHandler = nullptr,
                     bool modal = true, double width = 370, double height = 200);
    static const std::string& lastText() { return sLastText; }

private:
    static inline std::string sLastText;
};

}  // namespace common::uiComponents
