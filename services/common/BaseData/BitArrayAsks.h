#pragma once
// What the bit reader asks of the text table (a later library): the texts of
// its range errors.
#include <cstdint>
#include <string>

#include "services/common/Seams/Seam.h"

namespace common::BaseData {

struct BitArrayAsks {
    static constexpr const char* NAME = "BitArrayAsks";
    virtual ~BitArrayAsks() = default;

    // Without the table the text is "#<id>".
    virtual std::string text(int32_t id) {
        Seams::unanswered(NAME, "text");
        return "#" + std::to_string(id);
    }
};

}  // namespace common::BaseData
