#pragma once
// What the hero store and controller ask of hero growth's level-up state: the
// hero being levelled, its fodder, where the last result goes and clearing the
// fodder. Unanswered: nothing is being levelled and results go nowhere.
#include <cstdint>
#include <vector>

#include "net/Socket/MercId.h"
#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::Start::model {

struct YLStartManagerLevelUpAsks {
    static constexpr const char* NAME = "YLStartManagerLevelUpAsks";
    virtual ~YLStartManagerLevelUpAsks() = default;

    virtual Socket::MercId curMercId() {
        ::common::Seams::unanswered(NAME, "curMercId");
        return 0;
    }
    virtual std::vector<Socket::MercId> xishengMerc() {
        ::common::Seams::unanswered(NAME, "xishengMerc");
        return {};
    }
    virtual void setResult(int32_t /*result*/) { ::common::Seams::unanswered(NAME, "setResult"); }
    virtual void clearXisheng() { ::common::Seams::unanswered(NAME, "clearXisheng"); }
};

}  // namespace Module::YingLingNew::Start::model
