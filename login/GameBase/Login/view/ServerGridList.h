#pragma once
// The grid of every server, two to a row. A touched cell announces its server
// with "selectServerId"; the id goes into the account record only when the
// server may be entered (a blocked one would send its id to another address).
#include "ui/common/uiComponents/SimpleList.h"

namespace GameBase::Login::view {

class ServerGridList : public common::uiComponents::SimpleList {
public:
    static constexpr int32_t BAR_GAP = 13;

    explicit ServerGridList(engine::display::DisplayObject* placeholder);

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
    void onSelectHandler(engine::events::Event* event);

    std::string className() const override { return "ServerGridList"; }

private:
    runtime::Subscription mSelect;
};

}  // namespace GameBase::Login::view
