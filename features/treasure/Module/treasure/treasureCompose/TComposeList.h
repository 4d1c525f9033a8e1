#pragma once
// The treasure composition page's list: one TComposeItem row per composition,
// 595 wide and 122 high (110 on channel 17), four in view, 10 apart.
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::treasure::vo {
class TreasureCpCfg;
}

namespace Module::treasure::treasureCompose {

class TComposeList : public ::common::uiComponents::LMList::LMList {
public:
    using Row = std::shared_ptr<vo::TreasureCpCfg>;
    static constexpr int32_t CHANNEL_SHORT_ROWS = 17;
    TComposeList();
    std::string className() const override { return "TComposeList"; }

    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    // Its items are boxed composition rows.
    static runtime::Value box(const Row& row);
    static Row unbox(const runtime::Value& data);
    // The row height on the channel of this build.
    static int32_t rowHeight();
};

}  // namespace Module::treasure::treasureCompose
