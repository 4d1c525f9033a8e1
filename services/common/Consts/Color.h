#pragma once
// Grade colours and the style-sheet names of grade frames, tabs, stars and marks
// that nearly every view shows.
#include <cstddef>
#include <cstdint>
#include <string>

namespace common::Consts {

class Color {
public:
    static constexpr uint32_t COLOR_WHITE = 0xffffff;
    static constexpr uint32_t COLOR_BLACK = 0;
    static constexpr uint32_t COLOR_RED = 0xff0000;
    static constexpr uint32_t COLOR_GREEN = 0x00ff00;
    static constexpr uint32_t COLOR_BLUE = 0x0000ff;

    static uint32_t StarColor(int32_t grade);
    static std::string StarColorStr(int32_t grade);
    static std::string StarHeadTab(int32_t grade);
    // How many head frames StarHeadTab names, over every grade.
    static constexpr size_t HEAD_TABS = 8;
    static std::string StarRankTab(int32_t grade);
    static std::string StarFightTab(int32_t grade);
    static std::string StarTab(int32_t grade);
    static std::string getAdvanUp(int32_t level);
    static std::string getAdvanDown(int32_t level);
    static std::string star() { return "Canvas48"; }
    static std::string darkStar() { return "Canvas49"; }
    static std::string moon() { return "Canvas104"; }
    static std::string rankStytle(int32_t rank) { return rank == 2 ? "Canvas105" : "Canvas81"; }
    static std::string attStyle(int32_t kind);
    static uint32_t VipColor(int32_t index);
};

}  // namespace common::Consts
