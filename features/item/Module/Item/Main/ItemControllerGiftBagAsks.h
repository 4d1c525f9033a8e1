#pragma once
// What the item controller hands the features that show gift-bag contents of
// types 2, 3 and 4 (message 1298). Unanswered, or not taken: the controller
// logs the contents and drops them.
#include <cstdint>
#include <memory>

#include "services/common/Seams/Seam.h"

namespace Socket::itemCmd {
class SCMD1298;
}

namespace Module::Item::Main {

struct ItemControllerGiftBagAsks {
    static constexpr const char* NAME = "ItemControllerGiftBagAsks";
    virtual ~ItemControllerGiftBagAsks() = default;

    // True when the contents of that type were taken.
    virtual bool giftBagContents(int32_t /*type*/, const std::shared_ptr<Socket::itemCmd::SCMD1298>& /*contents*/) {
        ::common::Seams::unanswered(NAME, "giftBagContents");
        return false;
    }
};

}  // namespace Module::Item::Main
