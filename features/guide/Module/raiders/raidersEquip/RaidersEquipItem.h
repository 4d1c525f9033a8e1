#pragma once
// One row of the equipment help page: picture, name in its quality colour,
// level, the careers that may wear it, main stat, price, source, quality text
// and a marker while an artefact can be won in a running activity. It reacts
// to no touch.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemCfg;
}

namespace Module::raiders::raidersEquip {

class RaidersEquipItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Cfg = std::shared_ptr<Module::Item::Record::ItemCfg>;
    static constexpr const char* LAYOUT = "yingling/yingling_equip.ui";
    static constexpr const char* MARK_TEXTURE = "Help_icon_hd";
    static constexpr const char* MARK_ATLAS = "main";
    static constexpr int32_t TEXT_CAREER_LIMIT = 1588;
    // Quality texts of qualities 2 to 5.
    static constexpr int32_t TEXT_QUALITY_2 = 365;

    explicit RaidersEquipItem(Cfg cfg = nullptr);
    std::string className() const override { return "RaidersEquipItem"; }

    void setInfo(Cfg cfg);
    void setCareer(int32_t career);
    const Cfg& vo() const { return _vo; }
    // Whether an artefact's activity is running, by the artefact table and the notices.
    static bool inActivity(int32_t cfgId);

protected:
    void onInitView() override;

private:
    Cfg _vo;
    engine::text::TextField *_lv = nullptr, *_name = nullptr, *_des = nullptr, *_value = nullptr, *_gold = nullptr,
                            *_from = nullptr, *_tips = nullptr;
    ::common::uiComponents::Canvas *_atk = nullptr, *_hp = nullptr, *_def = nullptr, *_itemTab = nullptr;
    ::common::uiComponents::Canvas* _career[3] = {};
    ::common::uiComponents::Canvas* _careerBg[3] = {};
    ::common::uiComponents::BitmapEx* _hd_tips = nullptr;
};

}  // namespace Module::raiders::raidersEquip
