#pragma once
// One bond in the details window's bond page: its name and text, up to five
// member families with the best star the player owns of each (grey when short
// of the bond's star or standing in no team), the bond level in force and the
// next one.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercComboVo;
}

namespace Module::YingLingNew::Ziliao::view {

class YLZiliaoComboItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<Start::model::vo::MercComboVo>;

    static constexpr const char* LAYOUT = "yingling/yingling_ziliao_combo.ui";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t MEMBERS = 5;
    // The best star a family can bring to a bond.
    static constexpr int32_t TOP_STAR = 6;
    // Texts: after the bond's star, the level in force (all in teams, not all),
    // before the level in force, before the next level, the "not owned" note.
    static constexpr int32_t TEXT_STAR = 10;
    static constexpr int32_t TEXT_ALL_IN_TEAM = 11;
    static constexpr int32_t TEXT_NOT_ALL_IN_TEAM = 12;
    static constexpr int32_t TEXT_CURRENT = 13;
    static constexpr int32_t TEXT_NEXT = 14;
    static constexpr int32_t TEXT_NOT_OWNED = 1597;

    explicit YLZiliaoComboItem(Row row = nullptr);
    std::string className() const override { return "YLZiliaoComboItem"; }

    // Shown once the skin exists; a null row shows an empty bond.
    void setInfo(Row row);
    const Row& vo() const { return _vo; }

    // What a member slot (1 to 5) shows, read by tests.
    struct Member {
        bool picture = false;
        bool grey = false;
        bool notOwned = false;
        std::string name;
        uint32_t color = 0;
        std::string frame;
        std::string headPath;
    };
    Member member(int32_t slot) const;
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* desText() const { return _des; }
    engine::text::TextField* effectText() const { return _effect; }
    engine::text::TextField* effect2Text() const { return _effect2; }

protected:
    void onInitView() override;

private:
    void showMember(int32_t slot, int32_t mainId, int32_t rowStar, const std::vector<int32_t>& team, int32_t& lowest,
                    bool& allInTeam);
    void emptyMember(int32_t slot);

    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _des = nullptr;
    engine::text::TextField* _effect = nullptr;
    engine::text::TextField* _effect2 = nullptr;
    std::array<engine::display::DisplayObjectContainer*, MEMBERS> _merArr{};
    std::array<std::string, MEMBERS> mHeads;
    Row _vo;
};

}  // namespace Module::YingLingNew::Ziliao::view
