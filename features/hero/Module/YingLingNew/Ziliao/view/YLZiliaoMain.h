#pragma once
// The hero details window (key 3): a full-screen pop-up over the main screen
// that pages between the skill page and the bond page with two buttons (touch
// drags do not move the pages), and locks or unlocks an owned hero. It
// redraws on "merc_info_change" while shown; hidden, its listeners and lists
// rest.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model {
class YLStartManager;
}

namespace Module::YingLingNew::Ziliao::view {

class YLZiliaoCombo;
class YLZiliaoEquip;
class YLZiliaoList;
class YLZiliaoSkill;

class YLZiliaoMain : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 3;
    static constexpr int32_t PARENT_KEY = 1111;
    static constexpr const char* LAYOUT = "yingling/yingling_ziliao_main.ui";
    static constexpr const char* BG_PICTURE = "Assets/singleTexture/contentbg/23.png";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* SKILL_ON = "YL_icon_sx2";
    static constexpr const char* SKILL_OFF = "YL_icon_sx";
    static constexpr const char* COMBO_ON = "YL_icon_QY2";
    static constexpr const char* COMBO_OFF = "YL_icon_QY";
    static constexpr const char* LOCKED = "yl_bn_lock_down";
    static constexpr const char* UNLOCKED = "yl_bn_lock_up";
    static constexpr int32_t TEXT_TITLE = 15;
    static constexpr uint32_t VEIL_COLOR = 0xD9000000;

    YLZiliaoMain();
    ~YLZiliaoMain() override;
    std::string className() const override { return "YLZiliaoMain"; }

    void init();
    void setIsPop(bool value) override;
    void updateInfo(const runtime::Value& param = runtime::Value());
    void updateList();
    void drawBg();
    void selectCard(engine::events::Event* event);
    void select1();
    void select2();
    void lockMer();
    void resetPos();
    void close();
    void addEvent();
    void removeEvent();
    void dispose() override;

    // Read by tests.
    int32_t index() const { return _index; }
    const std::shared_ptr<YLZiliaoList>& list() const { return _list; }
    const std::shared_ptr<YLZiliaoSkill>& skillPage() const { return _ziliaoSkill; }
    const std::shared_ptr<YLZiliaoCombo>& comboPage() const { return _ziliaoCombo; }
    const std::shared_ptr<YLZiliaoEquip>& equipPage() const { return _ziliaoEquip; }
    ::common::uiComponents::BitmapEx* skillButton() const { return _btnSkill; }
    ::common::uiComponents::BitmapEx* comboButton() const { return _btnCombo; }
    ::common::uiComponents::BitmapEx* lockButton() const { return _btnLock; }
    engine::text::TextField* title() const { return _txtTitle; }
    bool listening() const { return mInfoChange.active(); }

protected:
    void onInitView() override;

private:
    // The shown state: listeners, lists, a redraw and the skill page in view.
    void onShown();
    // Listeners and lists rest while the window is hidden.
    void setActive(bool active);

    Start::model::YLStartManager* _ylStarManager = nullptr;
    std::shared_ptr<YLZiliaoList> _list;
    std::shared_ptr<YLZiliaoSkill> _ziliaoSkill;
    std::shared_ptr<YLZiliaoCombo> _ziliaoCombo;
    std::shared_ptr<YLZiliaoEquip> _ziliaoEquip;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _objArr;
    int32_t _index = 0;
    engine::text::TextField* _txtTitle = nullptr;
    ::common::uiComponents::BitmapEx* _btnSkill = nullptr;
    ::common::uiComponents::BitmapEx* _btnCombo = nullptr;
    ::common::uiComponents::BitmapEx* _btnLock = nullptr;
    engine::display::DisplayObject* _bg = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscription mInfoChange;
    runtime::Subscription mPageShown;
    bool mActive = false;
};

}  // namespace Module::YingLingNew::Ziliao::view
