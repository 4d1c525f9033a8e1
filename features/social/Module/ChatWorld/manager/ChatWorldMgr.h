#pragma once
// The world chat's history, oldest first: a line that makes it longer than 50
// drops the 20 oldest, so once full it holds between 31 and 50 lines. Also
// whether the page is open, which the server is told at every assignment.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::ChatWorld::vo {
class ChatWorldVo;
}

namespace Module::ChatWorld::manager {

class ChatWorldMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(ChatWorldMgr, Shared, getInstance, Account)
public:
    using Line = std::shared_ptr<vo::ChatWorldVo>;
    using Lines = std::vector<Line>;

    static constexpr size_t MAX_LINES = 50;
    static constexpr size_t TRIMMED_LINES = 20;

    ChatWorldMgr();
    ~ChatWorldMgr() override;

    std::string className() const override { return "ChatWorldMgr"; }
    void dispose() override;

    const Lines& chatarr() const { return _chatArr; }
    // Raises "CHAT_WORLD_CHANGE".
    void setChatarr(Lines lines);
    // Appends, trims past the cap, raises "CHAT_WORLD_CHANGE".
    void addChat(Line chat);

    bool IsOpen() const { return _isOpen; }
    // Tells the server (4403) every time, also when the value stays.
    void setIsOpen(bool value);

private:
    Lines _chatArr;
    bool _isOpen = true;
};

}  // namespace Module::ChatWorld::manager
