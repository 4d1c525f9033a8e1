#pragma once
// The starting-hero screen with five heroes in slots and a large card of the
// chosen one in a sliding list.
#include <memory>

#include "login/GameBase/Login/view/SelectRoleView.h"

namespace GameBase::Login::view {

class SelectRolePicList;

class SelectRole5 : public SelectRoleView {
public:
    static constexpr const char* LAYOUT = "login/login_select_role5.ui";
    static constexpr const char* LIST_PLACE = "_N_bitmap_bigheadlist";

    SelectRole5();
    ~SelectRole5() override;

    const std::shared_ptr<SelectRolePicList>& picList() const { return _selectRolePicList; }
    void destory() override;

    std::string className() const override { return "SelectRole5"; }

protected:
    std::string layoutPath() const override { return LAYOUT; }
    void placeCards() override;
    void clearSlot(engine::display::DisplayObjectContainer* slot) override;
    void showChosen(int32_t position, const model::SelectRoleCfg& row) override;

private:
    std::shared_ptr<SelectRolePicList> _selectRolePicList;
};

}  // namespace GameBase::Login::view
