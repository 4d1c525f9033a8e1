#pragma once
// One mine's row of the expedition award window: the mine's number and name in
// its quality colour, how many explorations the reward covers, and up to three
// rewards, each with its icon, quality frame, count and, for the currencies and
// scores, its name.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace engine::text {
class TextField;
}
namespace Socket::villageCmd {
class SCMD5006Award;
class SCMD5006Info;
}  // namespace Socket::villageCmd

namespace Module::village::view {

class VillageDunAwardItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Record = std::shared_ptr<Socket::villageCmd::SCMD5006Info>;
    static constexpr const char* LAYOUT = "village/village_dun_award_item.ui";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr const char* TURNS = "探索";
    static constexpr const char* TURNS_END = "次";
    static constexpr int32_t WIDTH = 520, HEIGHT = 129;
    static constexpr int32_t BOXES = 3;
    static constexpr int32_t ITEM = 1, HERO = 2;
    static constexpr int32_t DEFAULT_TIER = 4;
    static constexpr double COUNT_SIZE = 28;

    explicit VillageDunAwardItem(Record record = nullptr);
    std::string className() const override { return "VillageDunAwardItem"; }

    void setInfo(const Record& record);
    void setAwardInfo(engine::display::DisplayObjectContainer* box, const Socket::villageCmd::SCMD5006Award& award);
    engine::display::DisplayObjectContainer* box(int32_t i) const {
        return i >= 1 && i <= BOXES ? _itemArr[i] : nullptr;
    }
    // The picture box i was last given ("" for none).
    const std::string& iconShown(int32_t i) const { return mIconShown[i >= 1 && i <= BOXES ? i : 0]; }

protected:
    void onInitView() override;

private:
    Record _cmd;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _turns = nullptr;
    std::array<engine::display::DisplayObjectContainer*, BOXES + 1> _itemArr{};
    std::array<std::string, BOXES + 1> mIconShown;
};

}  // namespace Module::village::view
