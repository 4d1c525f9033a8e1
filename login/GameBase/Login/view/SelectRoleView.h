#pragma once
// What the two starting-hero screens share: the offered heroes by position, a
// random hero chosen when the screen opens, the role name field with a random
// name, and the start that sends the role creation (SelectRole: three heroes on
// a carousel; SelectRole5: five in slots with a sliding card list).
#include <memory>
#include <string>
#include <vector>

#include "login/GameBase/Login/view/RoleCreationSend.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace engine::text {
class TextField;
}
namespace textinput::controls {
class TextInput;
}

namespace GameBase::Login::model {
class SelectRoleCfg;
}

namespace GameBase::Login::view {

class SelectRolePic;

class SelectRoleView : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* SELECT_ROLE = "selectRole";
    static constexpr const char* NAME_PLACE = "_N_label__nichengtext";
    static constexpr const char* RANDOM_BUTTON = "_N_bitmap__suijibtn";
    static constexpr const char* START_BUTTON = "_N_btn_ksmx";
    static constexpr const char* BACKGROUND = "Assets/scene/resNew/login_role.png";
    static constexpr const char* HEAD_FOLDER = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t CAPTION_TEXT = 1115;
    static constexpr int32_t NAME_MAX_CHARS = 7;
    static constexpr double DESCRIPTION_LIFT = 7;

    // Positions: 3 or 5.
    explicit SelectRoleView(int32_t positions);
    ~SelectRoleView() override;

    void addToStage(engine::display::DisplayObjectContainer* container);
    void removeFromStage();

    virtual void createView();
    void layout();
    void addEvent();
    void delEvent() {}
    void randomSelect();
    virtual void updateMers();
    void onStartGame();
    void next();
    virtual void destory();

    int32_t positions() const { return mPositions; }
    int32_t centerIndex() const { return _centerIndex; }
    textinput::controls::TextInput* playerName() const { return _playerName.get(); }
    // The chosen hero's two description lines.
    const common::Consts::ColorTxt* description() const { return _des.get(); }
    const engine::text::TextField* description2() const { return _des2; }
    SelectRolePic* card(int32_t position) const;
    bool startEnabled() const;
    const RoleCreationSend& sender() const { return mSend; }
    // Chooses the hero at a position, as a touch on its slot or card does.
    void choose(int32_t position);
    // A touch that ended on a slot or a card ("_merc" + i, "pmerc" + i).
    void onTouchHandler(engine::events::Event* event);

protected:
    void onInitView() override;
    virtual std::string layoutPath() const = 0;
    // Where the cards go once made.
    virtual void placeCards() = 0;
    // The extras of the variant for the chosen position (and its row).
    virtual void showChosen(int32_t position, const model::SelectRoleCfg& row) = 0;
    virtual void clearSlot(engine::display::DisplayObjectContainer* slot) {}
    virtual void beforeStart() {}
    virtual void setStartEnabled(bool enabled);
    void onSelectHandle(engine::events::TouchEvent* event);
    std::shared_ptr<model::SelectRoleCfg> rowAt(int32_t position) const;
    engine::display::DisplayObjectContainer* slot(int32_t position) const;

    std::shared_ptr<textinput::controls::TextInput> _playerName;
    std::vector<engine::display::DisplayObjectContainer*> _mercArr;
    std::vector<std::shared_ptr<SelectRolePic>> _mercPicArr;
    std::shared_ptr<common::Consts::ColorTxt> _des;
    engine::text::TextField* _des2 = nullptr;
    int32_t _centerIndex = 0;
    std::vector<std::shared_ptr<model::SelectRoleCfg>> mRows;
    RoleCreationSend mSend;
    runtime::Subscriptions mSubs;

private:
    int32_t mPositions;
};

}  // namespace GameBase::Login::view
