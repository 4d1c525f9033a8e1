#pragma once
// The mail list: rows of 595 x 116, four a page, 5 apart; rows come from the
// per-class object pool and are refilled when reused.
#include <cstdint>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::mail::view::component {

class MailList : public ::common::uiComponents::LMList::LMList {
public:
    static constexpr int32_t ITEM_WIDTH = 595;
    static constexpr int32_t ITEM_HEIGHT = 116;
    static constexpr int32_t PAGE_SIZE = 4;
    static constexpr int32_t ROW_SPACE = 5;

    MailList();
    std::string className() const override { return "MailList"; }

    // The record is a MailTitleInfo.
    DisplayObjectPtr fillCell(const runtime::Value& record) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) override;
};

}  // namespace Module::mail::view::component
