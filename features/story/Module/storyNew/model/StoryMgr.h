#pragma once
// The story tables: dialogue lines ("story_chat.cfg", rows made typed when
// first read) and speakers ("story_src.xml"), and the first line of the story
// to play next. Both tables are read once, at the first getInstance().
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Config {
class ConfigDictionary;
}

namespace Module::storyNew::model {

class StoryChat;
class StorySrc;

class StoryMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(StoryMgr, Shared, getInstance, Account)
public:
    static constexpr const char* CHAT_FILE = "story_chat.cfg";
    static constexpr const char* SRC_FILE = "story_src.xml";
    // The story played before any walk names one.
    static constexpr int32_t FIRST_STORY = 1;

    // Reads both tables; one that is missing or unreadable is logged and left empty.
    StoryMgr();
    std::string className() const override { return "StoryMgr"; }

    std::shared_ptr<StoryChat> getChat(int32_t id);
    std::shared_ptr<StorySrc> getSrc(int32_t id) const;
    // False when either table could not be read: stories then end at once.
    bool tablesRead() const { return mChatRead && mSrcRead; }

    int32_t StoryID() const { return _storyID; }
    void setStoryID(int32_t value) { _storyID = value; }

private:
    void initChat();
    void initSrc();

    std::shared_ptr<Config::ConfigDictionary> _chatCfg;
    std::map<int32_t, std::shared_ptr<StorySrc>> _srcDic;
    int32_t _storyID = FIRST_STORY;
    bool mChatRead = false;
    bool mSrcRead = false;
};

}  // namespace Module::storyNew::model
