/*
 * Maps grade, level and kind numbers to colours and style names. The grade lookups go through
 * row(), which folds the second numbering onto the first and gives unknown grades a fallback row.
 * The other functions work out their result directly from the number.
 */
#include "services/common/Consts/Color.h"

#include <array>
#include <cstdio>

namespace common::Consts {
namespace {

struct GradeRow {
    uint32_t color;
    const char* head;
    const char* rank;
    const char* fight;
    const char* tab;
};

// Grades 0..6; the second numbering 21..26 shares the rows of 1..6 except the fight frame.
constexpr std::array<GradeRow, 7> kGrades{{
    {0xeb6100, "Canvas62", "Canvas73", "Canvas62", "Canvas69"},
    {0xffffff, "Canvas2", "Canvas47", "Canvas1", "Canvas7"},
    {0x00ff00, "Canvas59", "Canvas70", "Canvas59", "Canvas66"},
    {0x00ffff, "Canvas60", "Canvas71", "Canvas60", "Canvas67"},
    {0xff00ff, "Canvas61", "Canvas72", "Canvas61", "Canvas68"},
    {0xeb6100, "Canvas62", "Canvas73", "Canvas62", "Canvas69"},
    {0xff0000, "Canvas102", "Canvas103", "Canvas102", "Canvas7"},
}};
constexpr GradeRow kOther{0xffffff, "Canvas2", "Canvas47", "Canvas1", "Canvas7"};

const GradeRow& row(int32_t grade) {
    if (grade >= 0 && grade <= 6) return kGrades[static_cast<size_t>(grade)];
    // Grade 23 reads entry 3. Grades 7 to 20, negative ones and those above 26 end at kOther.
    if (grade >= 21 && grade <= 26) return kGrades[static_cast<size_t>(grade - 20)];
    return kOther;
}

bool secondNumbering(int32_t grade) { return grade >= 21 && grade <= 26; }

}  // namespace

uint32_t Color::StarColor(int32_t grade) { return row(grade).color; }

std::string Color::StarColorStr(int32_t grade) {
    char text[16];
    // Zero padding keeps six digits: grade 2 gives 0x00ff00, which fits the buffer with its
    // terminator.
    std::snprintf(text, sizeof text, "0x%06x", StarColor(grade));
    return text;
}

std::string Color::StarHeadTab(int32_t grade) { return row(grade).head; }
std::string Color::StarRankTab(int32_t grade) { return row(grade).rank; }
// Grade 22 gives Canvas1 here, while grade 2 gives Canvas59 from the row both share.
std::string Color::StarFightTab(int32_t grade) { return secondNumbering(grade) ? kOther.fight : row(grade).fight; }
std::string Color::StarTab(int32_t grade) { return row(grade).tab; }

std::string Color::getAdvanUp(int32_t level) {
    // Levels 2 to 9 give the even numbers Canvas110 to Canvas124; getAdvanDown takes the odd ones
    // between, up to Canvas125.
    return level >= 2 && level <= 9 ? "Canvas" + std::to_string(110 + (level - 2) * 2) : "Canvas0";
}

std::string Color::getAdvanDown(int32_t level) {
    return level >= 2 && level <= 9 ? "Canvas" + std::to_string(111 + (level - 2) * 2) : "Canvas0";
}

std::string Color::attStyle(int32_t kind) {
    if (kind == 1) return "Canvas25";
    if (kind == 2) return "Canvas26";
    return "Canvas27";
}

uint32_t Color::VipColor(int32_t index) {
    switch (index) {
        case 0: return 0xffffff;
        case 1: return 0x00ff00;
        case 2: return 0x00ffff;
        case 3: return 0xff00ff;
        // Negative indexes land here too, as does everything from 4 up.
        default: return 0xeb6100;
    }
}

}  // namespace common::Consts
