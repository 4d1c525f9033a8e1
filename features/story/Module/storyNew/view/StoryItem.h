#pragma once
// One speech line of a story: the speaker's head in a star frame, the name and
// the text. StoryItemL and StoryItemR only name their layout, its elements and
// the text shown for a speaker without a row.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace Module::storyNew::model {
class StoryChat;
}

namespace Module::storyNew::view {

class StoryItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    struct Parts {
        const char* layout;
        const char* picture;
        const char* name;
        const char* text;
        const char* frame;
        // Text number put after the line's text when its speaker has no row.
        int32_t missingSpeaker;
    };
    // Width of a line's layout; lines start just off the screen's edge.
    static constexpr double LINE_WIDTH = 576;
    static constexpr double TEXT_GAP = 3;
    static constexpr const char* UI_ATLAS = "main";
    static constexpr const char* HERO_HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* MONSTER_HEAD_DIR = "Assets/ModelPic/Monster/Head/";
    // Stands for the player's nickname in names and texts.
    static constexpr const char* NICKNAME_MARK = "zwb";
    // Styles the run before it red at size 24.
    static constexpr const char* MISSING_MARK = "#24xff0000#";

    StoryItem(const Parts& parts, std::shared_ptr<model::StoryChat> vo);
    ~StoryItem() override;
    std::string className() const override { return "StoryItem"; }

    // Fills the line; before the layout is ready it only keeps the record.
    void setInfo(const std::shared_ptr<model::StoryChat>& chat);
    void dispose() override;

    // The player's nickname made plain text for the markup of ColorTxt.
    static std::string plainNickname(const std::string& nickname);
    static std::string withNickname(const std::string& text);

    const std::shared_ptr<model::StoryChat>& vo() const { return _vo; }
    // What the line shows (tests, pictures).
    const std::string& nameText() const { return mNameText; }
    const std::string& desText() const { return mDesText; }
    const std::string& headPath() const { return mHeadPath; }
    const std::string& frameStyle() const { return mFrameStyle; }

protected:
    void onInitView() override;

private:
    const Parts& mParts;
    std::shared_ptr<model::StoryChat> _vo;
    common::uiComponents::BitmapEx* _itemPic = nullptr;
    std::shared_ptr<common::Consts::ColorTxt> _name;
    std::shared_ptr<common::Consts::ColorTxt> _des;
    common::uiComponents::Canvas* _tab = nullptr;
    std::string mNameText, mDesText, mHeadPath, mFrameStyle;
};

}  // namespace Module::storyNew::view
