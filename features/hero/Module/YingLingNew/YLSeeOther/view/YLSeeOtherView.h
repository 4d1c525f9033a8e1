#pragma once
// Another player's line-up (key 112): that player's two teams, name, combat
// power and active bonds, cycling through the bonds like the bonds window. The
// line-up cannot be changed here; a touch on a hero opens its details.
#include <cstdint>
#include <string>

#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBaseView.h"

namespace Module::YingLingNew::YLSeeOther::view {

class YLSeeOtherView : public YLMate::view::YLMateBaseView {
public:
    static constexpr int32_t KEY = 112;
    static constexpr const char* NAME_FONT = "Verdana";
    // The layout's caption of the team cost, which this view hides with the cost.
    static constexpr const char* COST_CAPTION = "_N_label_cost_cap";
    static constexpr uint32_t LOCKED_BUTTON_COLOR = 0xAAAAAA;

    YLSeeOtherView();
    ~YLSeeOtherView() override;

    void onActive() override;
    void updateInfo();
    void updatePoint();

    engine::text::TextField* nameLabel() const { return _name; }
    std::string className() const override { return "YLSeeOtherView"; }

protected:
    void onInitView() override;
    ComboList currentCombos() const override;
    void touchMerc(YLMate::view::YLMateItem& item, engine::events::Event* event) override;
    void stopRunning() override;

private:
    engine::text::TextField* _name = nullptr;
};

}  // namespace Module::YingLingNew::YLSeeOther::view
