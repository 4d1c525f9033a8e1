#pragma once
// The head picture panel: the pictures of the player's hero kinds (level 1 and
// up, each kind once). A pick is stored and sent at once (message 104) and
// becomes the account's head icon; the back button returns to the picture the
// panel was built with. Raises "change" with the picture path shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::setting::view {

class HeadList;

class HeadSelectPanel : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "setting/settinghead.ui";
    static constexpr const char* PLACEHOLDER = "_N_gridlist_xzqy";
    static constexpr const char* CHANGE = "change";
    static constexpr int32_t TEXT_HINT = 1438;

    struct Datas {
        std::vector<runtime::Value> datas;  // {resid, texturePath}
        std::vector<std::string> pathArr;
    };

    HeadSelectPanel();
    ~HeadSelectPanel() override;
    std::string className() const override { return "HeadSelectPanel"; }

    static Datas getDatas();
    void updateHeadIcons();
    void onHeadSelectedHandler(const runtime::Value& entry);
    void revertBtnTouchHandler();
    void setDefaultHeadIcon();
    void setHeadIcon(const std::string& path);
    HeadList* headList() const { return _headList.get(); }
    const std::vector<runtime::Value>& shownDatas() const { return _datas; }
    int32_t initHeadId() const { return _initHeadId; }
    int32_t currentHeadId() const { return _currentHeadId; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<HeadList> _headList;
    std::vector<runtime::Value> _datas;
    std::vector<std::string> _texturePaths;
    int32_t _initHeadId = 0;
    int32_t _currentHeadId = 0;
    runtime::Subscription mSelect;
};

}  // namespace Module::setting::view
