#pragma once
// The chapter page of dungeon selection (content page 2000): the opened areas,
// newest first, each with its number, name and a passed or new mark, and the
// hint of the level the next chapter needs once the newest one is done.
// Tapping a chapter selects it and opens its flags.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::text {
class TextField;
}

namespace Module::Copy::view {

class CopyChapterList;

class CopyChapterView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 2000;
    static constexpr const char* LAYOUT = "copy/copy_chapter.ui";
    static constexpr const char* LIMIT_MARK = "{1}";

    CopyChapterView();
    ~CopyChapterView() override;
    std::string className() const override { return "CopyChapterView"; }

    void updateAreaList();
    void onItemSelectedHandler(const runtime::Value& area);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;

    CopyChapterList* list() const { return _itemList.get(); }
    engine::display::DisplayObject* hintBackground() const { return _intolvbg; }
    engine::text::TextField* hintText() const { return _intolvtext; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<CopyChapterList> _itemList;
    engine::display::DisplayObject* _intolvbg = nullptr;
    engine::text::TextField* _intolvtext = nullptr;
    std::string INFO_LV_STR;
    runtime::Subscriptions mCatalogue;
    runtime::Subscriptions mList;
};

}  // namespace Module::Copy::view
