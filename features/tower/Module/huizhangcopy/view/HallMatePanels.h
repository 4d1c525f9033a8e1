#pragma once
// The hero hall enemy page's two line-up panels: MerMate1 shows line-up 1 (a
// leader and four more), MonsterMate2 line-up 2 (five slots, each opening at
// a player level). A slot shows the hero's head, level, career, rank and star
// frame and a mark when the hero is in an active bond; touching a slot opens
// the hero picker for that line-up.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace Module::YingLingNew::Start::model {
class YLStartManager;
namespace vo {
class MercBaseInfo;
}
}  // namespace Module::YingLingNew::Start::model

namespace Module::huizhangcopy::view {

class HallMatePanel : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t SLOTS = 5;
    static constexpr int32_t PICKER_CONTENT = 7;

    engine::display::DisplayObjectContainer* slot(int32_t number) const;
    // The hero is in one of the bonds active now.
    bool hasBond(int32_t mercCfgId) const;

protected:
    explicit HallMatePanel(const char* layout);
    void onInitView() override;
    virtual void updateInfo() = 0;
    virtual void onSelect(int32_t slotNumber) = 0;
    void fillSlot(int32_t number, const YingLingNew::Start::model::vo::MercBaseInfo& hero, bool showCareer);
    void emptySlot(int32_t number);
    // The picker for a purpose, unless the touch ended a drag of the list.
    void openPicker(int32_t purpose);

    std::shared_ptr<YingLingNew::Start::model::YLStartManager> _ylManager;
    std::array<engine::display::DisplayObjectContainer*, SLOTS + 1> mercArr{};
};

class MerMate1 : public HallMatePanel {
public:
    static constexpr const char* LAYOUT = "ylhouse/main_mate1.ui";
    static constexpr int32_t PURPOSE_LEADER = 2;
    static constexpr int32_t PURPOSE_MEMBERS = 3;

    MerMate1();
    std::string className() const override { return "MerMate1"; }
    void updateInfo() override;

protected:
    void onSelect(int32_t slotNumber) override;
};

class MonsterMate2 : public HallMatePanel {
public:
    static constexpr const char* LAYOUT = "ylhouse/main_mate2.ui";
    static constexpr int32_t PURPOSE_MATES = 16;
    static constexpr int32_t TEXT_CAPTION = 1098;
    static constexpr int32_t TEXT_OPENS = 691;
    static constexpr int32_t BOND_CONTENT = 44;

    MonsterMate2();
    std::string className() const override { return "MonsterMate2"; }
    void updateInfo() override;
    void openMate();

protected:
    void onInitView() override;
    void onSelect(int32_t slotNumber) override;
};

}  // namespace Module::huizhangcopy::view
