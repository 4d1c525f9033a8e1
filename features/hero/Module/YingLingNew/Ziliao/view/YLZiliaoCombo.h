#pragma once
// The details window's bond page: every bond that includes the shown hero's
// family, at least two cells, members of each bond with the hero's own family
// first.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::YingLingNew::Ziliao::view {

class YLZiliaoComboList;

class YLZiliaoCombo : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr double BODY_X = 46;
    static constexpr double BODY_Y = 85;
    // Cells shown even when the hero has fewer bonds.
    static constexpr size_t LEAST_CELLS = 2;

    YLZiliaoCombo();
    std::string className() const override { return "YLZiliaoCombo"; }

    void updateInfo();
    void updateMerc();
    // -1 or 1: the shown hero's family first, the others by ascending id.
    double sortMerc(int32_t a, int32_t b) const;
    // The list follows its data and touches only while the window is shown.
    void setActive(bool active);

    const std::shared_ptr<YLZiliaoComboList>& list() const { return _list; }
    int32_t mainId() const { return _mainId; }
    void dispose() override;

private:
    std::shared_ptr<YLZiliaoComboList> _list;
    int32_t _mainId = 0;
    bool mActive = true;
};

}  // namespace Module::YingLingNew::Ziliao::view
