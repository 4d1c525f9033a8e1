/*
 * Adapts the general SimpleList to notices by overriding its grid settings and the step that turns
 * a record into a row.
 */
#pragma once
// The list of notice rows.
#include "ui/common/uiComponents/SimpleList.h"

namespace GameBase::Login::view {

class EnterNoticeList : public common::uiComponents::SimpleList {
public:
    using SimpleList::SimpleList;

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;

    std::string className() const override { return "EnterNoticeList"; }
};

}  // namespace GameBase::Login::view
