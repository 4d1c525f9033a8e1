/*
 * Loads the dialogue and speaker tables while the manager is constructed, then answers lookups by
 * id. Each loader catches its own runtime::Error, so a failure in one table still lets the other
 * load, and tablesRead() turns true only when both succeeded.
 */
#include "features/story/Module/storyNew/model/StoryMgr.h"

#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/story/Module/storyNew/model/StoryChat.h"
#include "features/story/Module/storyNew/model/StorySrc.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"

namespace Module::storyNew::model {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;

StoryMgr::StoryMgr() {
    initChat();
    initSrc();
}

void StoryMgr::initChat() {
    try {
        _chatCfg = Config::ConfigProcessor::InitConfig<StoryChat>(Config::ConfigManager::CONFIG_BIN_PATH + CHAT_FILE);
        // Last in the try block, so a throwing load leaves the flag false and the table null.
        mChatRead = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("story table ") + CHAT_FILE + " not read: " + e.message());
    }
}

void StoryMgr::initSrc() {
    try {
        auto dict = XMLParser::parseItemToDic(XMLParser::recordOf<StorySrc>(), "id", SRC_FILE);
        dict->forEach([this](const runtime::Value&, const runtime::Value& value) {
            // Values that are not a StorySrc are skipped, and the map is keyed by the record's own
            // id.
            if (auto src = value.as<StorySrc>()) _srcDic[src->id] = src;
        });
        mSrcRead = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("story table ") + SRC_FILE + " not read: " + e.message());
    }
}

std::shared_ptr<StoryChat> StoryMgr::getChat(int32_t id) {
    // After a failed load every id gives null, just as a non-line row does.
    if (!_chatCfg) return nullptr;
    // A key holding a list of rows is not a line.
    return _chatCfg->GetItem(id).as<StoryChat>();
}

std::shared_ptr<StorySrc> StoryMgr::getSrc(int32_t id) const {
    auto it = _srcDic.find(id);
    return it == _srcDic.end() ? nullptr : it->second;
}

}  // namespace Module::storyNew::model
