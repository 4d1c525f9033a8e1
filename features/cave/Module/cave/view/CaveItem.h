#pragma once
// One block of the cave grid: its floor, the cover of a closed block with a
// hint or guard mark, the first event of an open block (a picture, or a framed
// head or icon with a hit-point bar), a dark overlay while the block cannot be
// reached, and a short effect when the block's kind changes. A touch sends the
// block (5202), asks for a key first, or opens the item tip of a weapon or tool.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::caveCmd {
class SCMD5201Event;
class SCMD5201Info;
}  // namespace Socket::caveCmd
namespace engine::display {
class Image;
}
namespace engine::events {
class TouchEvent;
}
namespace common::Display {
class EffectMovie;
}

namespace Module::cave::view {

class CaveItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Block = std::shared_ptr<Socket::caveCmd::SCMD5201Info>;
    using Events = std::vector<std::shared_ptr<Socket::caveCmd::SCMD5201Event>>;

    static constexpr const char* LAYOUT = "cave/cave_item.ui";
    static constexpr const char* ICON_DIR = "Assets/GoodsIcon/cave/";
    static constexpr const char* MONSTER_HEAD_DIR = "Assets/ModelPic/Monster/Head/";
    static constexpr const char* HERO_HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* EFFECT_OPEN = "Assets/Ui/cave/effect/posui.atf";
    static constexpr const char* EFFECT_BOX = "Assets/Ui/cave/effect/hongxin.atf";
    static constexpr const char* EFFECT_DOOR = "Assets/Ui/cave/effect/kaimen.atf";
    static constexpr int32_t PIC_COVER = 3;
    static constexpr int32_t PIC_COVER_ALT = 4;
    static constexpr int32_t PIC_GUARD = 5;
    static constexpr int32_t PIC_HINT_BOX = 9;
    static constexpr int32_t PIC_FLOOR = 10;  // + the floor variant 1-3
    static constexpr int32_t PIC_HINT_KEY = 16;
    static constexpr int32_t PIC_HINT_MONSTER = 20;
    static constexpr int32_t EFF_NONE = 0, EFF_CLOSED = 1, EFF_BOX = 2, EFF_DOOR = 3;
    static constexpr int32_t EFFECT_FPS = 21;
    static constexpr uint32_t DIM_COLOR = 0xB9000000;
    // The cell's size in the grid's layout; the overlay covers exactly this.
    static constexpr int32_t WIDTH = 100, HEIGHT = 100;

    explicit CaveItem(Block vo = nullptr);
    ~CaveItem() override;
    std::string className() const override { return "CaveItem"; }
    void dispose() override;

    static std::string Path(int32_t n) { return ICON_DIR + std::to_string(n) + ".png"; }
    // Where floor variants are drawn from: values in [0, 1); empty goes back to runtime::Random.
    static void useRandom(std::function<double()> source) { randomSource() = std::move(source); }

    void resetRand();
    void setInfo(const Block& vo);
    int32_t get_tips(const Events& events) const;
    void PlayEffect(int32_t kind);
    void OnCircleEffEnd();
    void choose(engine::events::TouchEvent& touch);

    // Tests and pictures.
    const Block& vo() const { return _vo; }
    int32_t rand() const { return _rand; }
    int32_t effType() const { return _effType; }
    bool isWeapon() const { return _isWeapon; }
    bool isNeedKey() const { return _isNeedKey; }
    const std::shared_ptr<engine::display::Image>& overlay() const { return _img; }
    DisplayObject* itemPic() const { return _item; }
    DisplayObject* hintPic() const { return _tips; }
    DisplayObject* guardPic() const { return _band; }
    DisplayObject* headPic() const { return _icon; }
    DisplayObject* headFrame() const { return _mercTab; }
    DisplayObject* bar() const { return _bar; }
    DisplayObject* barBg() const { return _barBg; }
    // The picture file last given to each part ("" while none).
    const std::string& itemPath() const { return mItemPath; }
    const std::string& hintPath() const { return mHintPath; }
    const std::string& headPath() const { return mHeadPath; }
    const std::string& lastEffect() const { return mLastEffect; }

protected:
    void onInitView() override;

private:
    static std::function<double()>& randomSource() {
        static std::function<double()> source;
        return source;
    }
    void init();
    void drawBg();
    void fill(DisplayObject* target, const std::string& path, std::string& shown);

    Block _vo;
    int32_t _rand = 1;
    bool _isWeapon = false;
    bool _isNeedKey = false;
    int32_t _curEventId = 0;
    int32_t _effType = EFF_NONE;
    DisplayObject* _down = nullptr;
    DisplayObject* _item = nullptr;
    DisplayObject* _tips = nullptr;
    DisplayObject* _band = nullptr;
    DisplayObject* _mercTab = nullptr;
    DisplayObject* _icon = nullptr;
    DisplayObject* _barBg = nullptr;
    DisplayObject* _bar = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    std::string mDownPath, mItemPath, mHintPath, mBandPath, mHeadPath, mLastEffect;
    runtime::Subscription mTouch;
    runtime::Subscriptions mEffect;
};

}  // namespace Module::cave::view
