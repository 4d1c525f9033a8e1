#pragma once
// The composition page's recipe list: a virtualised list of EquipComposeItem
// rows. Its items are boxed recipes (EquipComposeList::box).
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::EquipCompose::vo {
class EquipComposeCfg;
}

namespace Module::EquipCompose::view {

class EquipComposeList : public ::common::uiComponents::LMList::LMList {
public:
    using Cfg = std::shared_ptr<vo::EquipComposeCfg>;
    EquipComposeList() : LMList(690, 116, 4, 0, 1, 1, 5, 5) {}
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;
    std::string className() const override { return "EquipComposeList"; }

    static runtime::Value box(const Cfg& cfg) { return runtime::Value::box(cfg); }
    static Cfg unbox(const runtime::Value& data);
};

}  // namespace Module::EquipCompose::view
