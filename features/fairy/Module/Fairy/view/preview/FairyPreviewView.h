#pragma once
// The fairy preview page (content type 56, window key 116): the fairy the model
// keeps for the preview, its card, name in its quality colour and level, and
// every level of it with the level's description.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace engine::text {
class TextField;
}

namespace Module::Fairy::view {
class FairyItem;
}

namespace Module::Fairy::view::preview {

class FairyPreviewList;

class FairyPreviewView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "fairy/fairy_view.ui";
    static constexpr int32_t TEXT_LEVEL = 1453;

    FairyPreviewView();
    ~FairyPreviewView() override;
    std::string className() const override { return "FairyPreviewView"; }

    void updateInfo();
    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;

    FairyPreviewList* list() const { return _list.get(); }
    FairyItem* card() const { return _item.get(); }
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* levelText() const { return _lv; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<FairyPreviewList> _list;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _lv = nullptr;
    std::shared_ptr<FairyItem> _item;
};

}  // namespace Module::Fairy::view::preview
