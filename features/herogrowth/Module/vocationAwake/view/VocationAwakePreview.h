#pragma once
// The level preview of an awakening skill (window key 264): the skill's name,
// the level the chosen hero has learned, and every level with its description.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace engine::text {
class TextField;
}

namespace Module::vocationAwake::view {

namespace item {
class LevelPreviewList;
}

class VocationAwakePreview : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 264;
    static constexpr const char* LAYOUT = "vocationAwake/skillview.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr int32_t PICK = 25;

    VocationAwakePreview();
    ~VocationAwakePreview() override;

    void updateInfo();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    std::string className() const override { return "VocationAwakePreview"; }

    item::LevelPreviewList* levelList() const { return _preViewList.get(); }
    engine::text::TextField* nameText() const { return _nameTf; }
    engine::text::TextField* currentLevelText() const { return _currentLvTf; }
    // Levels the list was last given, in order.
    const std::vector<int32_t>& listedLevels() const { return mListed; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<item::LevelPreviewList> _preViewList;
    engine::text::TextField* _nameTf = nullptr;
    engine::text::TextField* _currentLvTf = nullptr;
    std::vector<int32_t> mListed;
};

}  // namespace Module::vocationAwake::view
