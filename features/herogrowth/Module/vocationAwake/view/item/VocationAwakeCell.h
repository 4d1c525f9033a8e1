#pragma once
// A skill of the chosen awakening: the row of the next level (or the last
// level once learned), its costs, the learn or upgrade button below the top
// level, and a touch area that opens the level preview.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::vocationAwake {
class SCMD1560Info;
}
namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class CloseEvent;
}
namespace Module::vocationAwake::model::vo {
class VocationAwakeVo;
}

namespace Module::vocationAwake::view::item {

class VocationAwakeCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Skill = std::shared_ptr<Socket::vocationAwake::SCMD1560Info>;
    using Row = std::shared_ptr<model::vo::VocationAwakeVo>;
    static constexpr const char* LAYOUT = "vocationAwake/item_skill.ui";
    static constexpr int32_t TEXT_UPGRADE = 1859, TEXT_LEARN = 1860, TEXT_SURE = 1866;
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;
    // The content event and window of the level preview.
    static constexpr int32_t PREVIEW_CONTENT = 70, PREVIEW_PAGE = 264;
    // The hero picker's purpose of the chosen hero.
    static constexpr int32_t PICK = 25;

    explicit VocationAwakeCell(Skill info);
    ~VocationAwakeCell() override;
    std::string className() const override { return "VocationAwakeCell"; }

    void setInfo(Skill info);
    const Row& shown() const { return _vo; }
    engine::display::DisplayObject* learnButton() const { return _btn; }
    engine::display::DisplayObject* previewArea() const { return _hide; }
    std::string buttonText() const;
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* infoText() const { return _info; }
    engine::text::TextField* goldText() const { return _gold; }
    engine::text::TextField* itemText() const { return _item; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    void toUpdate();
    void sure(::common::uiComponents::CloseEvent* answer);
    void showPreview();

    Skill _skill;
    Row _vo;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _info = nullptr;
    engine::text::TextField* _gold = nullptr;
    engine::text::TextField* _item = nullptr;
    engine::display::DisplayObject* _hide = nullptr;
    engine::display::DisplayObject* _btn = nullptr;
    runtime::Subscriptions mTouches;
    runtime::Subscriptions mAlerts;
};

}  // namespace Module::vocationAwake::view::item
