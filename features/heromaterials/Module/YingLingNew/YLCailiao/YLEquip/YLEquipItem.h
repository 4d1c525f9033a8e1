#pragma once
// One piece of equipment on the hero equipment page: name, level, main value,
// price, attributes and the jobs that may wear it. It reacts to no touch.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemBase;
}

namespace Module::YingLingNew::YLCailiao::YLEquip {

class YLEquipItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<::Module::Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = "yingling/yingling_equip.ui";
    static constexpr int32_t TEXT_CAREER_LIMIT = 1588;

    explicit YLEquipItem(Item item);
    std::string className() const override { return "YLEquipItem"; }

    void setInfo(Item item);
    void update(Item item) { setInfo(std::move(item)); }
    const Item& data() const { return _vo; }
    // The job restriction code's icons; below 1 every job may wear it.
    void setCareer(int32_t career);

protected:
    void onInitView() override;

private:
    Item _vo;
    engine::text::TextField *_name = nullptr, *_des = nullptr, *_lv = nullptr, *_gold = nullptr, *_value = nullptr,
                            *_tips = nullptr;
    ::common::uiComponents::Canvas *_atk = nullptr, *_def = nullptr, *_hp = nullptr, *_itemTab = nullptr;
    ::common::uiComponents::Canvas* _careers[3] = {};
    ::common::uiComponents::Canvas* _careerBgs[3] = {};
};

}  // namespace Module::YingLingNew::YLCailiao::YLEquip
