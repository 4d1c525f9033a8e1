#pragma once
// The ready-made phrases a player's empty chat line is replaced by, from the
// phrase table, read once.
#include <optional>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::chat::model {

class ChatRandomWordMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(ChatRandomWordMgr, Shared, getInstance, Process)
public:
    static constexpr const char* TABLE_FILE = "random_chatWord.xml";

    ChatRandomWordMgr();

    std::string className() const override { return "ChatRandomWordMgr"; }

    // Reads the table the first time; a table that cannot be read leaves no
    // phrases and is not tried again.
    void initRandomWords();
    // A random phrase, or "" when there is none.
    std::string getRandomSendWord();

private:
    std::optional<std::vector<std::string>> _randomWords;
};

}  // namespace GameBase::chat::model
