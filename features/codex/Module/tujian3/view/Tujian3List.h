/*
 * Fits the general list to bonds by overriding its two cell hooks, one making a renderer for a row
 * and the other refilling an existing one.
 */
#pragma once
// The bond codex's list: rows 597 by 163, three a page, one column.
#include <memory>
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::tujian3::view {

class Tujian3List : public ::common::uiComponents::LMList::LMList {
public:
    using Entry = YingLingNew::Start::model::YLStartManager::ComboInfo;

    Tujian3List() : LMList(597, 163, 3, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "Tujian3List"; }

    // Expects `data` to be a boxed `Entry`, the form in which Tujian3View::updateList supplies it.
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
};

}  // namespace Module::tujian3::view
