#pragma once
// One hero of the hero ranking: its owner, name, level, strength figures,
// stars and badges; touching its portrait shows the hero's details with the
// row's stats.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::rankCmd {
class SCMD1304Node;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents

namespace Module::Rank::view::yingling {

class RankYLItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Node = std::shared_ptr<Socket::rankCmd::SCMD1304Node>;
    static constexpr const char* LAYOUT = "yingling/yingling_rank.ui";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    // The word in a protagonist's name that stands for its owner.
    static constexpr const char* OWNER_WORD = "主角";

    explicit RankYLItem(Node record = nullptr);
    ~RankYLItem() override;
    std::string className() const override { return "RankYLItem"; }

    void setInfo(Node record);
    void setCareer(int32_t career);
    void onPicTouchHandler();
    const Node& data() const { return _vo; }
    const std::string& roleName() const { return _roleNameStr; }

    // `name` with every `word` replaced by `owner`, taken as plain text.
    static std::string replaceAll(std::string name, const std::string& word, const std::string& owner);

protected:
    void onInitView() override;

private:
    Node _vo;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _roleName = nullptr;
    std::string _roleNameStr;
    ::common::uiComponents::Canvas* _jy = nullptr;
    engine::text::TextField* _merCost = nullptr;
    ::common::uiComponents::BitmapEx* _itemPic = nullptr;
    ::common::uiComponents::Canvas* _itemTab = nullptr;
    ::common::uiComponents::Canvas* _rankTab = nullptr;
    engine::text::TextField* _rank = nullptr;
    engine::text::TextField* _point = nullptr;
    ::common::uiComponents::Canvas* _career = nullptr;
    engine::text::TextField* _atk = nullptr;
    engine::text::TextField* _def = nullptr;
    engine::text::TextField* _hp = nullptr;
    ::common::uiComponents::Canvas* _down = nullptr;
    runtime::Subscription mTouch;
};

}  // namespace Module::Rank::view::yingling
