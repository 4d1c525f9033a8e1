/*
 * Declares the window's state and entry points, with layout names, colours and text ids kept as
 * constants. Parts held by shared_ptr are kept alive by the window, while those held by raw
 * pointer are only referred to and start as null. The selection lives in `_currentVo` and
 * `_selectType`, which the inspection getters expose without changing anything. Skill data sits in
 * parallel arrays of `SKILLS` entries that callers address by slots counted from 1.
 */
#pragma once
// The codex window (a child pop-up of the main view under the hero details'
// key 3): chapters or the heroes of one chapter on one side, the selected hero
// on the other (portrait, base stats, origin, bonus text and bonds on the info
// page; four skills on the skill page). A selector filters by attribute kind;
// "next" walks the heroes chapter by chapter and wraps round.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
class CustomButton;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::display {
class Sprite;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::common {
class YLSMercView;
}
namespace Module::tujian2::vo {
class TujianVo;
}

namespace Module::tujian2::view {

class Tujian2ComboList;
class Tujian2Item;
class Tujian2List;
class Tujian2NameList;

class Tujian2View : public GameBase::WindowMgr::view::PopContainer {
public:
    using Row = std::shared_ptr<vo::TujianVo>;
    static constexpr int32_t KEY = 3;
    static constexpr const char* LAYOUT = "tujian/tujian2_main.ui";
    static constexpr const char* BG = "Assets/singleTexture/contentbg/13.png";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* TAB_ON = "tujian_bn_choose";
    static constexpr const char* TAB_OFF = "tujian_bn_nochoose";
    static constexpr const char* CHOOSE_PREFIX = "_N_btn_choose_";
    static constexpr const char* ORIGIN = "产地:";
    static constexpr uint32_t TAB_ON_COLOR = 0xFFCC00, TAB_OFF_COLOR = 0x62615F;
    static constexpr uint32_t NAME_COLOR = 0xFFCC00, CD_COLOR = 0x00FF00, LOCK_COLOR = 0xFF0000;
    // `SKILLS` sizes the three skill arrays below, so a change here also changes which slots the
    // getters accept.
    static constexpr int32_t SKILLS = 4, SKILL_TITLE_SIZE = 20;
    static constexpr int32_t TEXT_CD = 16, TEXT_LOCKED_CD = 17, TEXT_OPEN_LV = 18;
    static constexpr int32_t TEXT_INFO = 1559, TEXT_SKILL = 1560, TEXT_CLOSE = 1561;

    Tujian2View();
    ~Tujian2View() override;
    std::string className() const override { return "Tujian2View"; }

    void setIsPop(bool value) override;
    void setShowType(int32_t t);
    void setListType(int32_t t);
    void updateList();
    void updateList2();
    void updateMercInfo();
    void selectChap(const Row& row);
    void selectMer(const Row& row);
    void closeList2();
    void showSelect();
    void onCloseHandler();
    void selectMode(int32_t kind, const std::string& label);
    void showNext();
    // Goes through the virtual setIsPop, so closing by code takes the same path as any other
    // change of the pop-up state.
    void close() { setIsPop(false); }
    void dispose() override;

    // What the window shows, read by tests and tour stops.
    int32_t selectType() const { return _selectType; }
    // Returns a reference to the member, so what it shows changes with the selection; copy the Row
    // to hold on to one hero. It is null until a hero is set.
    const Row& currentVo() const { return _currentVo; }
    // The list getters lend a raw pointer that may be null and is good only while the window keeps
    // the part; callers must not delete it.
    Tujian2List* chapterList() const { return list.get(); }
    Tujian2NameList* heroList() const { return list2.get(); }
    Tujian2Item* chapterHeader() const { return chapItem.get(); }
    Tujian2ComboList* comboList() const { return _comboList.get(); }
    engine::display::Sprite* selectPanel() const { return _selectPanel; }
    engine::display::DisplayObject* infoPage() const;
    engine::display::DisplayObject* skillPage() const;
    // Slots run from 1 to 4: slot 1 reads index 0 and slot 4 index 3. Slot 0 or 5 makes `at` throw
    // std::out_of_range. A valid slot still gives null until its field has been set.
    engine::text::TextField* skillText(int32_t slot) const { return _skillArr.at(slot - 1); }
    const runtime::Array& skillTitle(int32_t slot) const { return _skillRuns.at(slot - 1); }
    const std::shared_ptr<YingLingNew::common::YLSMercView>& portrait() const { return _merc; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();
    void showSkills(int32_t cfgId, int32_t level);

    std::shared_ptr<Tujian2List> list;
    std::shared_ptr<Tujian2NameList> list2;
    std::shared_ptr<Tujian2Item> chapItem;
    std::shared_ptr<Tujian2ComboList> _comboList;
    std::shared_ptr<YingLingNew::common::YLSMercView> _merc;
    engine::display::Sprite* skillContent = nullptr;
    engine::display::Sprite* infoContent = nullptr;
    engine::text::TextField* skillTxt = nullptr;
    engine::text::TextField* infoTxt = nullptr;
    ::common::uiComponents::CustomButton* infoBtn = nullptr;
    ::common::uiComponents::CustomButton* skillBtn = nullptr;
    ::common::uiComponents::BitmapEx* _bg = nullptr;
    engine::display::Sprite* _selectPanel = nullptr;
    ::common::uiComponents::Scale9Button* _selectBtn = nullptr;
    std::array<std::shared_ptr<::common::Consts::ColorTxt>, SKILLS> _skillTitleArr;
    std::array<runtime::Array, SKILLS> _skillRuns;
    // The braces set every pointer to null, so an unfilled slot can be told from a filled one.
    std::array<engine::text::TextField*, SKILLS> _skillArr{};
    int32_t _touchTimes = 0;
    int32_t _selectType = 1;
    bool _hasInit = false;
    Row _currentVo;
    // Declared after the parts above, the subscriptions are destroyed before them, as members go
    // in reverse order of declaration.
    runtime::Subscriptions mTouches;
    runtime::Subscriptions mEvents;
    runtime::Subscription mStageTouch;
};

}  // namespace Module::tujian2::view
