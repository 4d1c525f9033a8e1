// Fuzz entries of the start-up files (the opening story, the update screen's
// answers and tips), the map files, the settings file, the enter-game notices,
// the display engine's JSON descriptors and the local server (request paths,
// data folder). Each reads the bytes as the game does, through the same files,
// loaders and answers, in folders of its own.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapManager.h"
#include "battle/GameBase/Map/model/MapManagerAsks.h"
#include "battle/GameBase/Map/model/Pseudo3DTransform.h"
#include "battle/utils/findPath/FindPath8.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameLoader.h"
#include "core/GameLoaderAsks.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "display/display/Sprite.h"
#include "services/MVCBase/ISocket.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/CustomSingleSocket.h"
#include "ui/common/uiComponents/Alert.h"
#include "services/common/Singleton/Singleton.h"
#include "display/core/Engine.h"
#include "display/utils/AssetManager.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/StartMovieView.h"
#include "login/GameBase/platform/sdk/ChannelSettings.h"
#include "platform/ios/LocalSKPlatform.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/net/navigateToURL.h"
#include "platform/runtime/system/ApplicationDescriptor.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeAlert.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/system/Settings.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"
#include "server/web/WebService.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tests/support/BootReset.h"
#include "tests/support/CodecFuzz.h"
#include "tests/support/LoopWait.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

// The features' sides of the entries chat_line and guide_progress, in their
// own tests (tests/features/social/ChatLineFuzz.cpp, tests/features/guide/GuideProgressFuzz.cpp).
namespace fuzz::features {
size_t typeIntoChat(const std::string& text);
bool developerPanelAlive();
std::string guideProgressFault(size_t tableRows);
}  // namespace fuzz::features

// Their own namespace: the test build compiles this file in one batch with FuzzEntries.cpp.
namespace fuzz::readers {

namespace {

namespace fs = std::filesystem;
using runtime::Value;

// The trace lines of a run, kept while it lasts and dropped after (the readers'
// warnings are expected for hostile input).
class TraceLines {
public:
    TraceLines() {
        runtime::setTraceHandler([this](const std::string& line) {
            if (lines.size() < 1000) lines.push_back(line);
        });
    }
    ~TraceLines() { runtime::setTraceHandler([](const std::string&) {}); }
    std::vector<std::string> lines;
};

std::string textOf(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

void writeFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A bundle and a user folder for the whole run, made the game's roots again at
// every input (other entries choose roots of their own).
struct GameFolders {
    testsupport::TempDir bundle;
    testsupport::TempDir user;
    void enter() const {
        runtime::File::setApplicationRoot(bundle.path());
        runtime::File::setUserRoot(user.path());
        Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        runtime::File(Config::ConfigManager::EXTERNAL_SD_CARD).createDirectory();
    }
};

const GameFolders& folders() {
    static GameFolders made;
    made.enter();
    return made;
}

// Cuts the input into parts: each but the last takes a two-byte big-endian
// length first; missing bytes give empty parts.
std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t i = 0; i + 1 < count; ++i) {
        size_t length = 0;
        if (at + 2 <= size) length = (size_t(data[at]) << 8) | data[at + 1];
        at = std::min(size, at + 2);
        length = std::min(length, size - at);
        out.emplace_back(reinterpret_cast<const char*>(data + at), length);
        at += length;
    }
    out.emplace_back(reinterpret_cast<const char*>(data + at), size - at);
    return out;
}

// --- settings ----------------------------------------------------------------

// Blanks are trimmed from both ends, a carriage return (of a CRLF line) from the end.
bool blankAtEdge(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !text.empty() && (blank(text.front()) || blank(text.back()) || text.back() == '\r');
}

// The settings file as the program reads it; then the channel's set-up and the
// local SDK stand-in made from it. Nothing of the file reaches the trace: its
// only lines name line numbers.
bool settings(const uint8_t* data, size_t size) {
    static testsupport::TempDir dir;
    const std::string path = dir.path() + "/velmora.ini";
    writeFile(path, textOf(data, size));
    TraceLines trace;
    runtime::Settings::clear();
    bool loaded = false;
    try {
        loaded = runtime::Settings::loadFile(path);
    } catch (const std::exception& e) {
        fail("settings", std::string("the settings reader threw: ") + e.what());
    }
    if (loaded != (size <= runtime::Settings::MAX_FILE_BYTES)) fail("settings", "the size limit was not applied");
    std::map<std::string, std::string> values;
    runtime::Settings::parse(textOf(data, size), values);
    for (const auto& [name, value] : values) {
        if (name.empty() || name.find('\n') != std::string::npos || value.find('\n') != std::string::npos)
            fail("settings", "a name or value across lines");
        if (blankAtEdge(name) || blankAtEdge(value)) fail("settings", "a name or value not trimmed");
        if (loaded && runtime::Settings::get(name, "\x01") != value) fail("settings", "a value read differently");
    }
    auto channel = GameBase::platform::sdk::ChannelSettings::read();
    if (loaded && channel.appId != runtime::Settings::get("channel.appId")) fail("settings", "the channel's id differs");
    auto sdk = ios::LocalSKPlatform::fromSettings(ios::NotificationCenter::defaultCenter());
    (void)sdk;
    for (const std::string& line : trace.lines) {
        const std::string head = "[Settings] line ", tail = " is not \"name = value\"; skipped";
        const bool numbered = line.rfind(head, 0) == 0 && line.size() > head.size() + tail.size() &&
                              line.compare(line.size() - tail.size(), tail.size(), tail) == 0 &&
                              line.find_first_not_of("0123456789", head.size()) == line.size() - tail.size();
        const bool unreadable = !loaded && line.rfind("[Settings] cannot read " + path + ": ", 0) == 0;
        if (!numbered && !unreadable) fail("settings", "a trace line with text of the file: " + line);
    }
    runtime::Settings::clear();
    return loaded;
}

// --- enter-game notices ----------------------------------------------------------

// The first byte chooses the road: 0 the web answer (WebRequest), any other the
// text of the server's notice message (LoginProxy::acceptNoticeText).
bool notice(const uint8_t* data, size_t size) {
    using GameBase::Login::model::LoginProxy;
    if (size == 0) return false;
    quiet();
    const std::string text = textOf(data + 1, size - 1);
    auto proxy = LoginProxy::instance();
    proxy->setEnterGameNotice({});
    bool read;
    if (data[0] == 0) {
        read = readOrRefuse("notice", [&] {
            auto values = GameBase::Login::request::WebRequest::topLevelValues(text);
            proxy->setEnterGameNotice(std::move(values));
        });
    } else {
        try {
            read = proxy->acceptNoticeText(text);
        } catch (const std::exception& e) {
            fail("notice", std::string("the notice reader threw: ") + e.what());
        }
        for (const Value& n : proxy->enterGameNotice())
            if (!n.isMap()) fail("notice", "a notice that is no object was kept");
    }
    // Pinned notices first, then by id, where every key is a number.
    const auto& kept = proxy->enterGameNotice();
    bool numbers = true;
    for (const Value& n : kept)
        numbers = numbers && !std::isnan(n.get("is_top").toNumber()) && !std::isnan(n.get("id").toNumber());
    for (size_t i = 1; numbers && i < kept.size(); ++i) {
        double ta = kept[i - 1].get("is_top").toNumber(), tb = kept[i].get("is_top").toNumber();
        if (ta < tb || (ta == tb && kept[i - 1].get("id").toNumber() > kept[i].get("id").toNumber()))
            fail("notice", "the notices are out of order");
    }
    for (const Value& n : kept) {
        (void)n.get("title").toString();
        (void)n.get("content").toString();
        (void)n.get("link").toString();
    }
    proxy->setEnterGameNotice({});
    return read;
}

// --- the display engine's JSON descriptors ------------------------------------------

// A descriptor file through the asset manager's loading run: it keeps an object
// exactly when the text is JSON (or takes it as XML or bytes by its first byte),
// and the run always ends.
bool assetJson(const uint8_t* data, size_t size) {
    quiet();
    startHeadlessEngine();
    static testsupport::TempDir dir;
    const std::string path = dir.path() + "/descriptor.json";
    writeFile(path, textOf(data, size));
    engine::utils::AssetManager manager;
    double last = -1;
    try {
        manager.enqueue(Value("file://" + path));
        manager.loadQueue([&](double ratio) { last = ratio; });
        // The run's steps are timeouts: under a stepped clock (the server messages'
        // world keeps one for the process) they come only as it moves.
        auto* stepped = dynamic_cast<runtime::ManualClock*>(&runtime::clock());
        if (!testsupport::runLoopUntil(
                [&] {
                    if (stepped) stepped->advance(1);
                    return !manager.isLoading();
                },
                8000))
            fail("asset_json", "the loading run did not end within 8 s");
    } catch (const std::exception& e) {
        fail("asset_json", std::string("the asset manager threw: ") + e.what());
    }
    if (last != 1) fail("asset_json", "the run ended without reporting 1");
    runtime::ByteArray bytes(data, size);
    const bool json = engine::utils::AssetManager::byteArrayStartsWith(bytes, '{') ||
                      engine::utils::AssetManager::byteArrayStartsWith(bytes, '[');
    Value parsed;
    bool valid = false;
    if (json) valid = readOrRefuse("asset_json", [&] { parsed = runtime::JSON::parse(textOf(data, size)); });
    Value kept = manager.getObject("descriptor");
    const bool hasObject = !kept.isNullish();
    if (hasObject != (json && valid && !parsed.isUndefined()))
        fail("asset_json", "an object kept for text that is no JSON, or none for JSON");
    manager.purge();
    return hasObject;
}

// --- map files -----------------------------------------------------------------

constexpr int32_t kScene = 12;
constexpr int32_t kXmlId = 7001;

struct XmlIds : GameBase::Map::model::MapManagerAsks {
    std::optional<int32_t> xmlIdOf(int32_t scene) override {
        if (scene == kScene) return kXmlId;
        return std::nullopt;
    }
};

// The system table naming the map format; the entry manager reads it once.
void mapFormat(const GameFolders& f, int value) {
    static int current = -1;
    if (current == value) return;
    current = value;
    using GameBase::GameMain::Model::EntryMgr;
    EntryMgr::resetInstance();
    const std::string tables = f.bundle.path() + "/" + Config::ConfigManager::CONFIG_DATA_PATH;
    writeFile(tables + "sys.xml", "<sys><item id=\"79\" value=\"" + std::to_string(value) + "\"/></sys>");
    writeFile(tables + "sys_open.xml", "<root/>");
    writeFile(tables + "main_role_index.xml", "<root/>");
}

bool safePiece(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// The first byte chooses: 0 the slanted map's offsets file (newMap.cfg), 1 a
// map description in the old format (with its path finder), any other one in
// the new format.
bool map(const uint8_t* data, size_t size) {
    using GameBase::Map::model::MapManager;
    using GameBase::Map::model::Pseudo3DTransform;
    if (size == 0) return false;
    quiet();
    const GameFolders& f = folders();
    const std::string text = textOf(data + 1, size - 1);
    if (data[0] == 0) {
        Pseudo3DTransform transform;
        const runtime::Point before = transform.tile2Pixel(runtime::Point(3, 5));
        bool applied = false;
        try {
            applied = transform.applyConfig(text);
        } catch (const std::exception& e) {
            fail("map", std::string("the offsets reader threw: ") + e.what());
        }
        const runtime::Point after = transform.tile2Pixel(runtime::Point(3, 5));
        if (!applied && (after.x != before.x || after.y != before.y)) fail("map", "a refused file changed the offsets");
        if (applied) {
            if (!std::isfinite(transform.centerPoint().x) || !std::isfinite(transform.centerPoint().y))
                fail("map", "a centre that is not a number");
            for (const auto& p : transform.blockOffsets())
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail("map", "an edge offset that is not a number");
        }
        return applied;
    }
    const bool isNew = data[0] != 1;
    mapFormat(f, isNew ? 3 : 0);
    writeFile(f.bundle.path() + "/" + Config::ConfigManager::MAP_DATA_NEW_DIR + std::to_string(kXmlId) + ".xml", text);
    GameBase::LoadMgr::FileLoader::resetInstance();
    MapManager::resetInstance();
    common::Seams::ScopedProvider<GameBase::Map::model::MapManagerAsks> ids(std::make_shared<XmlIds>());
    auto& maps = *MapManager::getInstance();
    try {
        maps.loadMapData(kScene, isNew);
    } catch (const std::exception& e) {
        fail("map", std::string("the map reader threw: ") + e.what());
    }
    if (MapManager::getIsNewMap() != isNew) fail("map", "the format table was not read");
    auto record = maps.getMapData(kScene, isNew);
    if (maps.getMapData(kScene, !isNew)) fail("map", "a record kept under the other format");
    bool read = record != nullptr;
    if (record) {
        const size_t rows = record->mapNodeList.size();
        const size_t cols = rows ? record->mapNodeList[0].size() : 0;
        if (rows * cols > size_t(MapManager::MAX_GRID_CELLS)) fail("map", "a walk grid above the limit");
        for (const auto& row : record->mapNodeList)
            if (row.size() != cols) fail("map", "walk grid rows of different lengths");
        for (const auto& piece : record->imageList)
            if (!safePiece(piece->filePath)) fail("map", "a piece leading out of the map folder: " + piece->filePath);
        for (size_t i = 1; i < record->imageList.size(); ++i)
            if (record->imageList[i - 1]->layerIndex > record->imageList[i]->layerIndex)
                fail("map", "pieces out of layer order");
        const int32_t smallCols = record->smallMapCol(), smallRows = record->smallMapRow();
        for (int32_t y = -1; y <= std::min(smallRows, 4); ++y)
            for (int32_t x = -1; x <= std::min(smallCols, 4); ++x)
                for (int32_t side = 0; side < 4; ++side) (void)record->isBlock(x, y, side);
        if (isNew) {
            if (maps.pathFinder(kScene)) fail("map", "a path finder for a new-format map");
        } else {
            if (!maps.pathFinder(kScene)) fail("map", "no path finder for an old-format map");
            // From a corner to a cell near it: a search that may cover the whole grid.
            const double toX = double(std::min<size_t>(cols, 12)) - 1, toY = double(std::min<size_t>(rows, 12)) - 1;
            auto path = maps.GetPathPix(runtime::Point(0, 0), runtime::Point(toX, toY), kScene);
            if (path)
                for (const auto& p : *path)
                    if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail("map", "a path point that is not a number");
        }
    }
    MapManager::resetInstance();
    return read;
}

// --- the opening story ----------------------------------------------------------

// Three parts (parts()): the movie description (startmovie.xml), the frame sheet
// (written as "story.png" beside it) and the story table (start_movie.xml). The
// story ends exactly once, whether the movie plays to its end or is refused.
bool startMovie(const uint8_t* data, size_t size) {
    using GameBase::Login::view::StartMovieView;
    quiet();
    startHeadlessEngine();
    const GameFolders& f = folders();
    auto pieces = parts(data, size, 3);
    writeFile(f.bundle.path() + "/" + StartMovieView::MOVIE, pieces[0]);
    writeFile(f.bundle.path() + "/Assets/startMovie/story.png", pieces[1]);
    writeFile(f.bundle.path() + "/" + Config::ConfigManager::CONFIG_DATA_PATH + StartMovieView::TABLE, pieces[2]);
    GameBase::LoadMgr::FileLoader::resetInstance();
    int ends = 0;
    auto endSub = common::Events::GameDispatcher::addNotify(StartMovieView::END,
                                                            runtime::Listener([&](runtime::Event*) { ++ends; }));
    bool played = false;
    try {
        auto view = std::make_shared<StartMovieView>();
        view->playStartMovie();
        if (!testsupport::runLoopUntil([&] { return ends > 0 || view->movie() != nullptr; }, 8000))
            fail("start_movie", "neither played nor ended within 8 s");
        played = view->movie() != nullptr;
        if (played) {
            if (view->totalFrame() < 1 || view->totalFrame() > StartMovieView::MAX_FRAMES)
                fail("start_movie", "a frame count out of range was played");
            // A few frames, the line of each, then the rest skipped.
            for (int i = 0; i < 40 && view->movie(); ++i) view->enterFrameHanler();
            if (view->movie()) view->skipTouchEndHandler();
            for (int i = 0; i < 3; ++i) view->enterFrameHanler();
        }
        view->dispose();
    } catch (const std::exception& e) {
        fail("start_movie", std::string("the story threw: ") + e.what());
    }
    endSub.cancel();
    if (ends != 1) fail("start_movie", "the story ended " + std::to_string(ends) + " times");
    // The story stops the display engine while it plays; the other entries want it running.
    if (auto* engine = engine::core::Engine::current(); engine && !engine->isStarted()) engine->start();
    return played;
}

// --- the update screen's answers and tips ----------------------------------------

std::string versionNumber(uint32_t v) {
    runtime::ByteArray b;
    b.writeUnsignedInt(v);
    return b.toString();
}

std::string versionMap() {
    auto dict = std::make_shared<runtime::Dictionary>();
    dict->set(Value(std::string("Assets/a.txt")), Value(1));
    runtime::ByteArray b;
    runtime::writeObject(b, Value(dict));
    b.compress();
    return b.toString();
}

struct EngineShell : GameLoaderAsks {
    void startEngine(runtime::Stage&) override {}
};

// The first byte chooses what the rest is: 0 the web-root pointer's answer, 1
// the client-version answer, any other the tips file (yltalk.xml). The start
// runs against a loopback server that answers the rest as an up-to-date client
// expects; every alert is answered with its last button. The start ends, by
// handing over or by quitting, and hands over on a refused client version never.
bool updateLoading(const uint8_t* data, size_t size) {
    using GameBase::StartGame::UpdateLoading;
    if (size == 0) return false;
    quiet();
    static testsupport::LoopbackHttpServer server;
    const GameFolders& f = folders();
    const std::string rest = textOf(data + 1, size - 1);
    const std::string root = server.url("/res/");
    // "$ROOT/" in a pointer answer stands for the server's web root, whose port changes from run to run.
    std::string pointer = rest;
    for (size_t at = pointer.find("$ROOT/"); at != std::string::npos; at = pointer.find("$ROOT/", at + root.size()))
        pointer.replace(at, 6, root);
    server.route("/wrp", data[0] == 0 ? pointer : root);
    server.route("/kver", data[0] == 1 ? rest : std::string("1"));
    server.route("/res/main_.ver", versionNumber(5));
    server.route("/res/main.ver", versionMap());
    writeFile(f.bundle.path() + "/Assets/config.xml",
              "<config><WebRootPointer>" + server.url("/wrp") + "</WebRootPointer><KernalVerPointer>" +
                  server.url("/kver") + "</KernalVerPointer><DownLoadUrl>https://example.com/get</DownLoadUrl></config>");
    writeFile(f.bundle.path() + "/main_.ver", versionNumber(5));
    writeFile(f.bundle.path() + "/main.ver", versionMap());
    const std::string tips = f.bundle.path() + "/Assets/Config/LoadJIT/yltalk.xml";
    if (data[0] >= 2)
        writeFile(tips, rest);
    else
        fs::remove(tips);

    runtime::Capabilities::setProfile(runtime::DeviceProfile::ios());
    Config::ConfigManager::OSType = -1;
    Config::ConfigManager::_IsOSInfoInited = false;
    Config::LanguageConfig::_langCfgDic.reset();
    GameBase::LoadMgr::FileLoader::resetInstance();
    testsupport::resetBootState();
    runtime::ApplicationDescriptor::set({"com.test.velmora", "Velmora Test", "2.1.0"});
    int alerts = 0;
    auto previousResponder = runtime::NativeAlert::setResponder(
        [&](const runtime::NativeAlert::Request& r, std::function<void(int)> answer) {
            ++alerts;
            answer(r.buttonCount() - 1);
        });
    auto previousOpener = runtime::setUrlOpener([](const std::string&) { return true; });
    int completes = 0;
    bool ended = false;
    {
        runtime::ScopedManualClock clock(1000);
        auto stage = std::make_shared<runtime::Stage>(640, 960);
        common::Seams::ScopedProvider<GameLoaderAsks> shell(std::make_shared<EngineShell>());
        try {
            auto loader = GameLoader::boot(*stage);
            loader->updateScreen()->addEventListener(UpdateLoading::COMPLETE,
                                                     runtime::Listener([&](runtime::Event*) { ++completes; }));
            ended = testsupport::runLoopUntil(
                [&] {
                    (*clock).advance(5);
                    return completes > 0 || runtime::NativeApplication::instance().exitRequested();
                },
                8000);
            loader.reset();
        } catch (const std::exception& e) {
            fail("update_loading", std::string("the start threw: ") + e.what());
        }
        stage.reset();
        testsupport::resetBootState();
    }
    runtime::NativeAlert::setResponder(previousResponder);
    runtime::setUrlOpener(previousOpener);
    runtime::ApplicationDescriptor::reset();
    if (!ended) fail("update_loading", "the start neither handed over nor quit within 8 s");
    if (completes > 1) fail("update_loading", "handed over twice");
    if (data[0] == 1 && rest != "1" && completes > 0) fail("update_loading", "handed over on a refused version");
    (void)alerts;
    return completes == 1;
}

// --- the local server: request paths and data folder ----------------------------

constexpr const char* kSecret = "OUTSIDE-THE-WEB-ROOT";

// The web service over a data folder whose web root has a file, a link out of
// it and a sibling folder, with the marker in every file outside the root.
struct WebWorld {
    testsupport::TempDir outside;
    std::string dataFolder = outside.path() + "/data";
    server::web::WebService service{dataFolder, server::Scenario::UpToDate};
    WebWorld() {
        writeFile(outside.path() + "/secret.txt", kSecret);
        writeFile(dataFolder + "/secret.txt", kSecret);
        writeFile(dataFolder + "/game/accounts.json", kSecret);
        writeFile(dataFolder + "/res-update/main_.ver", kSecret);
        writeFile(dataFolder + "/res/main_.ver", "five");
        writeFile(dataFolder + "/res/Assets/a.txt", "inside");
        fs::create_symlink("../secret.txt", dataFolder + "/res/link.txt");
        fs::create_directory_symlink("..", dataFolder + "/res/up");
        writeFile(dataFolder + "/" + server::web::WebService::SERVER_LIST_FILE, R"([{"id": 1, "port": 0}])");
        service.setGamePort(7001);
        service.start(0);
    }
};

// The length an answer's head gives its body, if it names one.
std::optional<size_t> contentLength(const std::string& head) {
    for (size_t at = 0; (at = head.find("\r\n", at)) != std::string::npos;) {
        at += 2;
        if (strncasecmp(head.c_str() + at, "content-length:", 15) != 0) continue;
        char* end = nullptr;
        unsigned long long n = std::strtoull(head.c_str() + at + 15, &end, 10);
        return static_cast<size_t>(n);
    }
    return std::nullopt;
}

// Whether the socket is ready for the events before the deadline. A signal
// (libFuzzer's timer, every few seconds) only resumes the wait: a wait it cut
// short was once reported as an answer that never came.
bool readyBefore(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) fail("web_service", std::string("poll: ") + std::strerror(errno));
    }
}

// One request on a connection of its own; the answer up to the end its head
// gives, or to the connection's end, within 8 s. (The service drops a request
// whose sender has half-closed, so the connection stays open until the answer is in.)
std::string exchange(int port, const std::string& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) fail("web_service", "no socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        // Interrupted by a signal, the connection still goes on.
        int error = 0;
        socklen_t length = sizeof error;
        if (errno != EINTR || !readyBefore(fd, POLLOUT, deadline) ||
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            fail("web_service", "cannot connect");
    }
    for (size_t sent = 0; sent < request.size();) {
        ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string answer;
    char buf[4096];
    while (answer.size() < (size_t(1) << 20)) {
        if (size_t head = answer.find("\r\n\r\n"); head != std::string::npos) {
            auto length = contentLength(answer.substr(0, head + 2));
            if (length && answer.size() >= head + 4 + *length) break;
        }
        if (!readyBefore(fd, POLLIN, deadline)) fail("web_service", "no answer within 8 s");
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return answer;
}

// The head lines of the text up to its first blank line, without the line
// breaks at its end.
std::string oneHead(const std::string& text) {
    size_t end = text.size();
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        const size_t next = at + 1;
        if (next < text.size() && (text[next] == '\n' || text.compare(next, 2, "\r\n") == 0)) {
            end = next;
            break;
        }
    }
    while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == '\n')) --end;
    return text.substr(0, end);
}

// The first byte chooses: 0 the rest is the head of one request without a body
// (the entry cuts it at its first blank line, renames a header announcing a
// body and ends it with "Content-Length: 0": without a length, the library
// the service is built on waits 5 s for the body of any method that may carry
// one), 1 the request target of a GET, any other the server list file, then
// asked for. No answer ever carries a file from outside the web root.
bool webService(const uint8_t* data, size_t size) {
    if (size == 0) return false;
    quiet();
    static WebWorld world;
    const std::string rest = textOf(data + 1, size - 1);
    std::string request;
    if (data[0] == 0) {
        request = oneHead(rest);
        for (const char* header : {"content-length", "transfer-encoding"})
            for (size_t at = 0; at + std::strlen(header) <= request.size(); ++at)
                if (strncasecmp(request.data() + at, header, std::strlen(header)) == 0) request[at] = 'X';
        request += "\r\nContent-Length: 0\r\n\r\n";
    } else if (data[0] == 1) {
        request = "GET " + rest + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    } else {
        writeFile(world.dataFolder + "/" + server::web::WebService::SERVER_LIST_FILE, rest);
        request = std::string("GET ") + server::web::WebService::SERVER_LIST_PATH +
                  " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    }
    const std::string answer = exchange(world.service.port(), request);
    if (answer.find(kSecret) != std::string::npos && rest.find(kSecret) == std::string::npos)
        fail("web_service", "a file from outside the web root was served");
    return answer.rfind("HTTP/1.1 200", 0) == 0;
}

// The first byte chooses the file the rest becomes: 0 accounts.json, 1
// answers.json, any other a feature's answers/extra.json; the others hold the
// least the server starts with. Every frame it would send reads back whole.
bool serverData(const uint8_t* data, size_t size) {
    using server::game::GameData;
    if (size == 0) return false;
    quiet();
    static testsupport::TempDir dir;
    const std::string game = dir.path() + "/" + GameData::FOLDER + "/";
    const std::string rest = textOf(data + 1, size - 1);
    writeFile(game + GameData::ACCOUNTS_FILE, data[0] == 0 ? rest : R"({"accounts": [], "newRole": {}})");
    writeFile(game + GameData::ANSWERS_FILE, data[0] == 1 ? rest : R"({"answers": []})");
    fs::remove_all(game + GameData::ANSWERS_FOLDER);
    if (data[0] >= 2) writeFile(game + GameData::ANSWERS_FOLDER + "/extra.json", rest);
    GameData loaded;
    // The server reports a file it cannot use with the standard error.
    if (!readOrRefuse("server_data", [&] {
            try {
                loaded = GameData::load(dir.path());
            } catch (const std::runtime_error& e) {
                throw runtime::Error(e.what());
            }
        }))
        return false;
    std::vector<uint8_t> stream = {0};
    size_t frames = 0;
    // Replies timed from the clock are made as an answer makes them.
    const uint32_t now = server::game::wallSeconds();
    auto add = [&](const server::game::ReplyFrame& reply) {
        const std::vector<uint8_t> frame = reply.at(now);
        stream.insert(stream.end(), frame.begin(), frame.end());
        ++frames;
    };
    for (const auto& [id, list] : loaded.answers)
        for (const auto& frame : list) add(frame);
    for (const auto& [id, list] : loaded.pushedBefore)
        for (const auto& frame : list) add(frame);
    for (const auto& frame : loaded.afterRoleData) add(frame);
    auto outcome = testsupport::runCodecFuzzInput(stream.data(), stream.size());
    if (outcome.whole.size() != frames) fail("server_data", "the client reads another number of frames");
    if (outcome.malformed != 0) fail("server_data", "a frame the client cannot read");
    return true;
}

// --- the log switch, the text table, chat lines, guide progress ---------------

// The log switch file "Log/LogFlag" of the data folder: its first byte turns
// logging on or off; an empty file, or one too long to be the switch, leaves it.
bool logFlag(const uint8_t* data, size_t size) {
    using GameBase::Log::controller::Log;
    quiet();
    folders();
    writeFile(Config::ConfigManager::EXTERNAL_SD_CARD + "Log/LogFlag", textOf(data, size));
    const bool wasEnabled = Log::EnableLog, wasToFile = Log::IsToFile;
    Log::IsToFile = false;  // no log file for this run
    Log::EnableLog = true;
    try {
        Log::Init(nullptr);
    } catch (const std::exception& e) {
        fail("log_flag", std::string("the switch reader threw: ") + e.what());
    }
    const bool read = size > 0 && size <= Log::MAX_FLAG_BYTES;
    if (Log::EnableLog != (read ? data[0] != 0 : true)) fail("log_flag", "the switch does not follow the file");
    Log::EnableLog = wasEnabled;
    Log::IsToFile = wasToFile;
    return read;
}

// The text table "lang.cfg" from the local store, where a downloaded update puts
// it; every text asked for afterwards is answered, read or not.
bool langCfg(const uint8_t* data, size_t size) {
    using Config::LanguageConfig;
    quiet();
    folders();
    writeFile(runtime::File::cacheDirectory().nativePath() + "/qtrvlocalstore/" + LanguageConfig::LANG_PATH,
              textOf(data, size));
    LanguageConfig::_langCfgDic.reset();
    LanguageConfig::forgetFailure();
    const bool read = readOrRefuse("lang_cfg", [] {
        LanguageConfig::Init();
        for (int32_t n : {0, 1, 634, -1, INT32_MAX}) (void)LanguageConfig::Get(n);
    });
    for (int32_t n : {0, 1, 634, -1, INT32_MAX}) (void)LanguageConfig::textOrNumber(n);
    LanguageConfig::forgetFailure();
    LanguageConfig::_langCfgDic.reset();
    return read;
}

// A connection that sends nothing and hears nothing, for controllers made
// without the game's.
class SilentSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
};

// Each line typed into chat on the desktop build, where developer commands run
// (the map check's count capped low for the run); then the logout's sweep of the
// account: no developer panel outlives it.
bool chatLine(const uint8_t* data, size_t size) {
    quiet();
    startHeadlessEngine();
    folders();
    auto& top = GameBase::LayerMgr::LayerMgr::TopLayer;
    if (!top) top = std::make_shared<engine::display::Sprite>();
    const int32_t osType = Config::ConfigManager::OSType;
    const int32_t multiple = GameBase::MinorFight::controller::StepHandOut::multiple;
    Config::ConfigManager::OSType = Config::ConfigManager::OS_WINDOWS;
    // The developer panel's controller takes the connection; without the game's, a silent one.
    const bool silent = !common::Seams::Seam<MVCBase::ConnectionAsks>::provided();
    if (silent) MVCBase::GivenConnection::provide(std::make_shared<SilentSocket>());
    size_t commands = 0;
    try {
        commands = features::typeIntoChat(textOf(data, size));
    } catch (const std::exception& e) {
        fail("chat_line", std::string("the command filter threw: ") + e.what());
    }
    common::SingletonRegistry::endAll(common::Lifetime::Account);
    if (features::developerPanelAlive()) fail("chat_line", "the developer panel outlived the account");
    if (silent) common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
    while (top->numChildren() > 0) top->removeChildAt(0);
    Config::ConfigManager::OSType = osType;
    GameBase::MinorFight::controller::StepHandOut::multiple = multiple;
    return commands > 0;
}

// The guide progress file "newerGuide/<account id>" against a small table:
// a login, three dungeon results, a second login. The counter never goes below
// 0, the guide ends exactly when every guide of the table is dead, and what is
// written reads back the same.
bool guideProgress(const uint8_t* data, size_t size) {
    quiet();
    const auto& roots = folders();
    static const bool table = [&roots] {
        writeFile(roots.bundle.path() + "/" + Config::ConfigManager::CONFIG_DATA_PATH + "newer_guide.xml",
                  R"(<root><g id="10" isValid="1" birthTrigger="CopyCounter" birthTriggerV="2" InvalidWho="10"/>)"
                  R"(<g id="20" isValid="0" birthTrigger="PanelOpen" birthTriggerV="7" ValidWho="30"/>)"
                  R"(<g id="30" isValid="1" birthTrigger="LevelUp" birthTriggerV="1" InvalidWho="20|40"/></root>)");
        return true;
    }();
    (void)table;
    Config::AccountInfo::id = 7;
    Config::AccountInfo::level = 1;
    writeFile(Config::ConfigManager::EXTERNAL_SD_CARD + "newerGuide/7", textOf(data, size));
    std::string fault;
    try {
        fault = features::guideProgressFault(3);
    } catch (const std::exception& e) {
        fail("guide_progress", std::string("the guide model threw: ") + e.what());
    }
    if (!fault.empty()) fail("guide_progress", fault);
    return size >= 4 && (size - 4) % 8 == 0;
}

// The rating state (4206), which only the rating channel (14) listens for: its
// level-up tip registers the handler. The first byte asks for the rating alert
// (odd) or not; the rest is the body, through the connection's frame path.
bool ratingState(const uint8_t* data, size_t size) {
    using GameBase::role::view::UpgradeTip;
    if (size == 0) return false;
    quiet();
    startHeadlessEngine();
    folders();
    auto& channel = GameBase::platform::PlatformSDK::PLATFORM_NAME;
    const int32_t before = channel;
    channel = UpgradeTip::RATING_CHANNEL;
    UpgradeTip::resetInstance();
    UpgradeTip::getInstance();
    UpgradeTip::showCommentAlert = (data[0] & 1) != 0;
    try {
        Socket::CustomSocket::getInstance().mainSocket().receiveBody(UpgradeTip::CMD_RATING_STATE, data + 1, size - 1);
        runtime::EventLoop::instance().runPending();
    } catch (const std::exception& e) {
        fail("rating_state", std::string("the answer threw: ") + e.what());
    }
    UpgradeTip::resetInstance();
    common::uiComponents::Alert::resetStatics();
    channel = before;
    return size >= 2;
}

}  // namespace

}  // namespace fuzz::readers

namespace fuzz {

const std::vector<Entry>& readerEntries() {
    using namespace readers;
    static const std::vector<Entry> all = {
        {"settings", settings},
        {"notice", notice},
        {"asset_json", assetJson},
        {"map", map},
        {"start_movie", startMovie},
        {"update_loading", updateLoading},
        {"web_service", webService},
        {"server_data", serverData},
        {"log_flag", logFlag},
        {"lang_cfg", langCfg},
        {"chat_line", chatLine},
        {"guide_progress", guideProgress},
        {"rating_state", ratingState},
    };
    return all;
}

}  // namespace fuzz
