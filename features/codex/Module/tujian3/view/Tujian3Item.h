#pragma once
// One bond of the bond codex: its name and strong mark, the bonus of the level
// reached (with "(可激活)" or "(已激活)") and of the next, and up to five
// member heads, grey with the "not owned" mark for members not owned. A tap on
// a head opens that hero's profile.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
}

namespace Module::tujian3::view {

class Tujian3Item : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Entry = YingLingNew::Start::model::YLStartManager::ComboInfo;
    static constexpr const char* LAYOUT = "tujian/tujian_combo_item.ui";
    static constexpr const char* HEAD = "combotujian_head_";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* READY = "(可激活)";
    static constexpr const char* ACTIVE = "(已激活)";
    static constexpr int32_t SLOTS = 5;
    static constexpr int32_t TEXT_STAR = 14;

    explicit Tujian3Item(std::optional<Entry> entry = std::nullopt);
    ~Tujian3Item() override;
    std::string className() const override { return "Tujian3Item"; }

    void setInfo(std::optional<Entry> entry);
    void setItem(int32_t slot, int32_t id, int32_t star, int32_t level);
    void setNullItem(int32_t slot);
    void setVis(int32_t slot, bool visible);
    void touMerc(int32_t slot);

    const std::optional<Entry>& entry() const { return _vo; }
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* effectText() const { return _des1; }
    engine::text::TextField* nextText() const { return _des2; }
    ::common::uiComponents::BitmapEx* strongMark() const { return _ql; }
    engine::display::DisplayObjectContainer* head(int32_t slot) const { return _mercArr.at(slot - 1); }

protected:
    void onInitView() override;

private:
    std::optional<Entry> _vo;
    engine::text::TextField* _des1 = nullptr;
    engine::text::TextField* _des2 = nullptr;
    engine::text::TextField* _name = nullptr;
    ::common::uiComponents::BitmapEx* _ql = nullptr;
    std::array<engine::display::DisplayObjectContainer*, SLOTS> _mercArr{};
    std::array<std::string, SLOTS> mHeads;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::tujian3::view
