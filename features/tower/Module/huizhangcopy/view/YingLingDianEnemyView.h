#pragma once
// Partial: the enemies, the bonus lines and the layout come with the hall screens' own work.
// The hero hall's enemy page (window key 122): the enemies of the chosen difficulty, their paid refresh and the entry.
#include <string>

#include "features/tower/Module/common/SheetPage.h"

namespace Module::huizhangcopy::view {

class YingLingDianEnemyView : public tower::SheetPage {
public:
    YingLingDianEnemyView();
    std::string className() const override { return "YingLingDianEnemyView"; }
    // The enemies changed (4902).
    void updateViewInfo() {}
    // A paid refresh went through.
    void refreshSucess() {}
};

}  // namespace Module::huizhangcopy::view
