#pragma once
// One row of "treasure_exp.xml": the experience a treasure needs to rise from
// the row's level, by kind (1, 2, any other) and quality (2 to 6).
#include <cstdint>

namespace Module::treasure::vo {

class TreasureExpCfg {
public:
    int32_t id = 0;  // the level
    int32_t exp12 = 0, exp13 = 0, exp14 = 0, exp15 = 0, exp16 = 0;
    int32_t exp22 = 0, exp23 = 0, exp24 = 0, exp25 = 0, exp26 = 0;
    int32_t exp32 = 0, exp33 = 0, exp34 = 0, exp35 = 0, exp36 = 0;

    // The column of that kind and quality; 0 for a quality outside 2 to 6.
    int32_t need(int32_t kind, int32_t quality) const {
        const int32_t k1[] = {exp12, exp13, exp14, exp15, exp16};
        const int32_t k2[] = {exp22, exp23, exp24, exp25, exp26};
        const int32_t k3[] = {exp32, exp33, exp34, exp35, exp36};
        if (quality < 2 || quality > 6) return 0;
        const int32_t* row = kind == 1 ? k1 : kind == 2 ? k2 : k3;
        return row[quality - 2];
    }
};

}  // namespace Module::treasure::vo
