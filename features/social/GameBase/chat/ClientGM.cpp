/*
 * Recognises developer commands in typed chat text and runs them in place of sending the text.
 * filter() is the entry: it checks the platform gate, splits the text at spaces, takes the first
 * word as the command and hands the rest to one of the static handlers. Its result tells the
 * sender whether the text is still chat, which is also the answer when a command throws.
 */
#include "features/social/GameBase/chat/ClientGM.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "battle/GameBase/Map/model/MapManager.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "features/social/GameBase/chat/ChatText.h"
#include "features/social/Module/gm/GmView.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/File/FileUtil.h"

namespace GameBase::chat {

using Config::ConfigManager;
using Log::controller::SLOG;

namespace {

// A runtime::Error is described by its own message(), other exceptions by what().
std::string describe(const std::exception& e) {
    if (auto* error = dynamic_cast<const runtime::Error*>(&e)) return error->message();
    return e.what();
}

// The fallback stands in only for a missing word. A word that is not a number gives 0, so "c:2"
// checks up to MAX_MAP_CHECK maps but "c:2 abc" checks none.
int32_t intArg(const std::vector<std::string>& args, size_t at, int32_t fallback) {
    return at < args.size() ? toInt(args[at]) : fallback;
}

}  // namespace

bool ClientGM::filter(const std::string& str) {
    if (ConfigManager::OSType != ConfigManager::OS_WINDOWS && !forceOpen) return true;
    auto args = splitAt(str, ' ');
    // Empty text splits into no pieces, so the command stays empty, matches nothing and the text
    // counts as chat.
    const std::string command = args.empty() ? std::string() : args.front();
    // With the command word removed, args[0] is the first argument: "c:1 8" leaves just "8".
    if (!args.empty()) args.erase(args.begin());
    try {
        if (command == "c:1") {
            fightParamAdjust(intArg(args, 0, 0));
        } else if (command == "c:2") {
            checkMapXMLCfg(intArg(args, 0, MAX_MAP_CHECK));
        } else if (command == "c:3") {
            // Looping depends on whether the second word is empty, not on what it says: "0" and
            // "false" both loop. A trailing space after the path yields an empty second word and
            // turns looping off; leaving the word out keeps it on.
            effectmovieCheck(args.size() > 0 ? args[0] : std::string(), args.size() > 1 ? !args[1].empty() : true);
        } else if (command == "c:4") {
            openGmView();
        } else {
            return true;
        }
    } catch (const std::exception& e) {
        SLOG::DEBUG(describe(e));
        return true;
    }
    return false;
}

void ClientGM::fightParamAdjust(int32_t speed) {
    GameBase::MinorFight::controller::StepHandOut::multiple = speed <= 0 ? DEFAULT_SPEED : speed;
}

void ClientGM::checkMapXMLCfg(int32_t maxMapIdNum) {
    logStr.clear();
    // A typed count past the cap would hold the client for as long as it loads.
    const int32_t last = std::min(maxMapIdNum, MAX_MAP_CHECK);
    // A count of 0 or less loads nothing, yet the result file is still written.
    for (int32_t mapId = 1; mapId <= last; ++mapId) {
        // Caught per map, so one map that fails to load is logged and the check goes on with the
        // next.
        try {
            GameBase::Map::model::MapManager::getInstance()->loadMapData(mapId, false);
        } catch (const std::exception& e) {
            SLOG::DEBUG(describe(e));
        }
    }
    ::common::File::FileUtil::quietSaveString(logStr, "utf-8", ConfigManager::EXTERNAL_SD_CARD + MAP_CHECK_FILE);
}

// The layer is emptied before the path is looked at, so a bare "c:3" serves to clear a preview,
// and a refused path leaves the layer empty as well.
void ClientGM::effectmovieCheck(const std::string& path, bool loop) {
    const auto& top = GameBase::LayerMgr::LayerMgr::TopLayer;
    if (!top) return;
    while (top->numChildren() > 0) top->removeChildAt(0);
    if (path.empty()) return;
    // Only a file of the asset root plays: a typed path is never a way out of it
    // (nor into the player's own files beside it).
    if (!path.starts_with(ASSET_ROOT) || !GameBase::VersionMgr::GetPath::isSafeRelative(path)) {
        SLOG::WARN("effect preview refused: the path must stay inside " + std::string(ASSET_ROOT));
        return;
    }
    auto square = GameBase::AssetsMgr::ColorImageMgr::getColorImage(PREVIEW_SIZE, PREVIEW_SIZE,
                                                                    GameBase::AssetsMgr::ColorImageMgr::ALPHA_BLACK_FF);
    square->setX(PREVIEW_AT);
    square->setY(PREVIEW_AT);
    // Added before the movie, since later children draw on top; the other order would hide the
    // effect behind the square.
    top->addChild(square);
    auto movie = std::make_shared<::common::Display::EffectMovie>("", 1);
    movie->ResetAndPlay(path, 0, loop, 1);
    movie->setX(PREVIEW_AT);
    movie->setY(PREVIEW_AT);
    top->addChild(movie);
}

void ClientGM::openGmView() { Module::gm::GmView::getInstance()->setIsPop(true); }

// Reads the singleton's slot instead of calling getInstance(), so asking for the panel does not
// open it.
std::shared_ptr<Module::gm::GmView> ClientGM::gmView() { return ::common::Singleton<Module::gm::GmView>::slot(); }

void ClientGM::reset() {
    Module::gm::GmView::resetInstance();
    logStr.clear();
    forceOpen = false;
}

}  // namespace GameBase::chat
