#pragma once
// The chapter page's list: one CopyChapterItem per opened area (items are area
// references).
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Copy::view {

class CopyChapterList : public ::common::uiComponents::LMList::LMList {
public:
    CopyChapterList() : LMList(595, 106, 5, 0, 1, 1, 2, 0) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "CopyChapterList"; }
};

}  // namespace Module::Copy::view
