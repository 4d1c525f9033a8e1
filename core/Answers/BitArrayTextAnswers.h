#pragma once
// The bit reader's error texts come from the text table.
#include "services/common/BaseData/BitArrayAsks.h"

namespace velmora::answers {

class BitArrayTextAnswers : public common::BaseData::BitArrayAsks {
public:
    std::string text(int32_t id) override;
};

}  // namespace velmora::answers
