#pragma once
// A material page with the shared layout's filter panel (the decomposition
// and materials pages): the choose button shows the panel, which closes at the
// next completed touch; a filter button names the filter ("_btn3" is filter 3)
// and rebuilds the list. The filter lives as long as the pooled page.
#include <cstdint>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLFilterPanel.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLMaterialPage.h"

namespace engine::text {
class TextField;
}

namespace Module::YingLingNew::YLCailiao {

class YLFilterPage : public YLMaterialPage {
public:
    static constexpr const char* CHOOSE_BUTTON = "_N_btn_choose";
    static constexpr const char* CHOOSE_LABEL = "_N_label_choose";

    using YLMaterialPage::YLMaterialPage;

    int32_t type() const { return _type; }
    void setSelection(int32_t type);
    // A filter button touched: named with the prefix text `pickedText`.
    void onselect(int32_t number);
    YLFilterPanel& filterPanel() { return mPanel; }
    engine::text::TextField* currentMod() const { return _currentMod; }
    void onDeactive() override;
    void OnPutIntoPool() override;

protected:
    // Binds the panel `panelName` with `buttons` filter buttons and hides the
    // other page's panel; names the first filter with `builtText`.
    void setUpFilters(const char* panelName, const char* otherPanel, int32_t buttons, int32_t builtText,
                      int32_t pickedText);

private:
    std::string buttonLabel(int32_t number) const;

    YLFilterPanel mPanel;
    engine::display::DisplayObjectContainer* _select = nullptr;
    engine::text::TextField* _currentMod = nullptr;
    int32_t _type = 1;
    int32_t mPickedText = 0;
};

}  // namespace Module::YingLingNew::YLCailiao
