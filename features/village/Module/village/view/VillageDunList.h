#pragma once
// The expedition page's slots: the player's mines, then those the next town
// hall level opens. A slot that leaves the screen (the list rebuilding its
// cells or disposing) stops listening to the bus until it shows a record again.
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Socket::villageCmd {
class SCMD5000Info;
}

namespace Module::village::view {

class VillageDunList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t CELL_WIDTH = 585, CELL_HEIGHT = 130, PAGE_SIZE = 5;

    VillageDunList();
    std::string className() const override { return "VillageDunList"; }

    static std::shared_ptr<Socket::villageCmd::SCMD5000Info> recordOf(const runtime::Value& data);
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    void unfillCell(const DisplayObjectPtr& renderer) override;
};

}  // namespace Module::village::view
