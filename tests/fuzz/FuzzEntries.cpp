/*
 * Feeds arbitrary bytes to the program's decoders, parsers and loaders and aborts the process when
 * a result breaks a rule. An entry answers true for an input that was accepted and false for one
 * that was refused, which is a normal outcome; a broken rule goes to fail. Many entries run the
 * reader inside readOrRefuse, while those whose reader must not throw catch exceptions themselves.
 * Costly helpers such as the engine, the loopback server and the temporary folder are made once
 * and kept, so entries put shared state back before they use it. The table of entries is joined on
 * first use and searched by name.
 */
#include "tests/fuzz/FuzzEntries.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <new>
#include <poll.h>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <strings.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/Config/ServerList.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/text/BitmapFont.h"
#include "display/textures/TextureAtlas.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/system/EventLoop.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display3D/textures/AtfDecoder.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/system/CredentialStore.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/CodecFuzz.h"
#include "tests/support/FakeTexture.h"
#include "tests/support/LoopWait.h"
#include "tests/support/SameValue.h"
#include "tests/support/TempDir.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/utils/StringUtil.h"

namespace fuzz {

// Ends the process instead of throwing, so a try block in the calling entry cannot swallow the
// report; http calls it inside one. Callers count on it not returning. The flush comes first
// because abort need not write out buffered streams.
void fail(const char* entry, const std::string& what) {
    std::fprintf(stderr, "fuzz %s: %s\n", entry, what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The handlers are set on the first call and stay for the whole run, so logging neither floods the
// output nor slows down later inputs.
void quiet() {
    static const bool once = [] {
        runtime::setTraceHandler([](const std::string&) {});
        runtime::setUncaughtHandler([](const std::string&) {});
        return true;
    }();
    (void)once;
}

namespace {

using runtime::ByteArray;
using runtime::Value;

// A view on the input without a copy or a closing zero byte; it is valid as long as the input is.
std::string_view textOf(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

std::string encoded(const Value& v) {
    ByteArray out;
    runtime::writeObject(out, v);
    return out.toString();
}

// The input is cut into frames whole and in chunks, and both results must agree. An input with a
// malformed frame is still checked this way, but counts as refused.
bool netCodec(const uint8_t* data, size_t size) {
    quiet();
    auto outcome = testsupport::runCodecFuzzInput(data, size);
    // Where the stream is cut must not change the frames found.
    if (outcome.whole != outcome.chunked) fail("net_codec", "the frames depend on where the stream is cut");
    return outcome.malformed == 0;
}

bool amf3(const uint8_t* data, size_t size) {
    ByteArray bytes(data, size);
    Value value;
    bool read = readOrRefuse("amf3", [&] { value = runtime::readObject(bytes); });
    if (!read) {
        // A failed read must leave the position at the start, so that a caller can tell that
        // nothing was consumed.
        if (bytes.position() != 0) fail("amf3", "a refused value moved the position");
        return false;
    }
    // What was read is written, read back equal and written again to the same bytes.
    std::string first;
    // The comparisons start from this first encoding and not from the input, because one value can
    // be encoded in several ways and the input need not use the writer's choice.
    if (!readOrRefuse("amf3", [&] { first = encoded(value); })) fail("amf3", "a value read cannot be written");
    ByteArray again(reinterpret_cast<const uint8_t*>(first.data()), first.size());
    Value back;
    if (!readOrRefuse("amf3", [&] { back = runtime::readObject(again); }))
        fail("amf3", "a written value cannot be read back");
    if (!testsupport::sameValue(value, back)) fail("amf3", "a value read back differs from the value written");
    // Writing must be stable: the value read back gives exactly the bytes it was read from.
    if (encoded(back) != first) fail("amf3", "a value read back is written differently");
    return true;
}

// Tries the same input as a zlib stream and then as raw deflate, and accepts it when at least one
// of the two expands.
bool zlib(const uint8_t* data, size_t size) {
    bool any = false;
    for (bool raw : {false, true}) {
        auto expand = [raw](ByteArray& b, size_t cap) { raw ? b.inflate(cap) : b.uncompress(cap); };
        ByteArray b(data, size);
        if (!readOrRefuse("zlib", [&] { expand(b, ByteArray::MAX_LENGTH); })) {
            // A refused expansion must leave the array as it was, in length and in content, since
            // the work is done in place.
            if (b.length() != size || !std::equal(b.data().begin(), b.data().end(), data))
                fail("zlib", "a refused stream changed the array");
            continue;
        }
        any = true;
        // Packed again and expanded: the same bytes.
        ByteArray packed(b.data());
        // The packed bytes may differ from the input, as a packer is free in its choices, so the
        // expanded data is what gets compared.
        raw ? packed.deflate() : packed.compress();
        // The cap equals the size of the result, which shows that a result exactly at the cap
        // still passes.
        if (!readOrRefuse("zlib", [&] { expand(packed, b.length()); }) || packed.data() != b.data())
            fail("zlib", "a stream packed again does not give the same bytes");
        // A cap below the result refuses it.
        if (b.length() > 0) {
            // One byte less must be refused: a result of 100 bytes is tried with a cap of 99. An
            // empty result is left out, as no smaller cap exists.
            ByteArray capped(data, size);
            if (readOrRefuse("zlib", [&] { expand(capped, b.length() - 1); })) fail("zlib", "the cap was not applied");
        }
    }
    return any;
}

// The blocks the GPU context uploads as they are: every span handed out lies inside the file.
void atfBlocks(const uint8_t* data, size_t size) {
    runtime::AtfLayout layout;
    if (!readOrRefuse("atf", [&] { layout = runtime::AtfDecoder::read(data, size); })) return;
    const int faces = layout.cubeMap ? 6 : 1;
    for (int face = 0; face < faces; ++face) {
        for (int level = 0; level < layout.numTextures; ++level) {
            for (auto family : {runtime::AtfLayout::DXT, runtime::AtfLayout::ETC1, runtime::AtfLayout::ETC2}) {
                // Both block sizes are tried with each format family, including pairs that do not
                // belong together; a pair the layout refuses is passed over.
                for (size_t blockBytes : {size_t{8}, size_t{16}}) {
                    std::span<const uint8_t> blocks;
                    if (!readOrRefuse("atf", [&] { blocks = layout.blocks(face, level, family, blockBytes); })) continue;
                    // A span may end exactly at the end of the file but not beyond it.
                    if (blocks.data() < data || blocks.data() + blocks.size() > data + size)
                        fail("atf", "a block span leaves the file");
                }
            }
        }
    }
}

// The block check runs first and does not decide the answer: a file whose layout is refused there
// still goes to the decoder, whose outcome is returned.
bool atf(const uint8_t* data, size_t size) {
    atfBlocks(data, size);
    runtime::AtfImage image;
    if (!readOrRefuse("atf", [&] { image = runtime::AtfDecoder::decode(data, size); })) return false;
    const size_t faces = image.cubeMap ? 6 : 1;
    // This check also protects the loop below: with numTextures at 0 the list must be empty, so
    // the remainder by numTextures is never taken with 0.
    if (image.levels.size() != faces * static_cast<size_t>(image.numTextures)) fail("atf", "wrong number of levels");
    for (size_t i = 0; i < image.levels.size(); ++i) {
        // Levels lie face after face, so the remainder gives the level within a face. A cube map
        // with 3 levels has 18 entries, and index 7 is level 1 of the second face.
        const int level = static_cast<int>(i % static_cast<size_t>(image.numTextures));
        if (image.levels[i].size() !=
            static_cast<size_t>(image.levelWidth(level)) * static_cast<size_t>(image.levelHeight(level)))
            fail("atf", "a level's pixels do not match its size");
    }
    return true;
}

// This decoder reports a bad input in its result, so an exception of the standard kind is a
// failure here and not a refusal.
bool image(const uint8_t* data, size_t size) {
    quiet();
    runtime::ImageCodec::Result result;
    try {
        result = runtime::ImageCodec::decode(data, size);
    } catch (const std::exception& e) {
        fail("image", std::string("the decoder threw instead of answering with an error: ") + e.what());
    }
    if (!result) {
        // A refusal has to say why, as the error text is what a caller has to show or log.
        if (result.error.empty()) fail("image", "a refused image without an error text");
        return false;
    }
    const auto& bitmap = *result.bitmap;
    if (!runtime::BitmapData::validSize(bitmap.width(), bitmap.height())) fail("image", "a bitmap beyond the limits");
    return true;
}

bool mp3(const uint8_t* data, size_t size) {
    runtime::Sound sound;
    if (!readOrRefuse("mp3", [&] { sound.loadCompressedDataFromByteArray(ByteArray(data, size), size); }))
        return false;
    // The length is in milliseconds and the limit in seconds, hence the factor of 1000.
    if (sound.length() > runtime::Sound::MAX_SECONDS * 1000) fail("mp3", "a sound longer than the limit");
    return true;
}

bool xml(const uint8_t* data, size_t size) {
    std::string written;
    // Parsing, reading the root's name and writing share one guard, so a refusal in any of them
    // refuses the input. The text written is set when all three went through.
    if (!readOrRefuse("xml", [&] {
            runtime::XML document(textOf(data, size));
            (void)document.localName();
            written = document.toXMLString();
        }))
        return false;
    // What the document writes is read again.
    if (!readOrRefuse("xml", [&] { runtime::XML again(written); })) fail("xml", "written XML cannot be read again");
    return true;
}

bool xmlTable(const uint8_t* data, size_t size) {
    using GameBase::SoundMgr::XMLParser;
    using GameBase::GameMain::vo::OpenCfg;
    // One document goes through three ways of making records, and a refusal by one ends the rest.
    // The document is kept in a local because the calls get a plain pointer into it.
    return readOrRefuse("xml_table", [&] {
        auto document = XMLParser::parse(ByteArray(data, size), "fuzz.xml");
        const auto type = XMLParser::recordOf<OpenCfg>();
        XMLParser::parseItemToArray(type, "fuzz.xml", document.get());
        // One field has an empty converter and one a converter that doubles the text, so "12"
        // becomes "1212"; this covers both kinds of spec.
        XMLParser::FieldSpecs specs = {{"open_des", nullptr},
                                       {"sort", [](const std::string& text) { return Value(text + text); }}};
        XMLParser::parseItemToDic(type, "id", "fuzz.xml", document.get(), specs);
        XMLParser::parseItem2DicArr(type, "open_des", "fuzz.xml", document.get());
    });
}

bool bitmapFont(const uint8_t* data, size_t size) {
    // Holds a line break, a tab and a three-byte UTF-8 character beside plain letters, so the
    // descriptor is asked for glyphs it may well lack.
    static const std::string kText = "The quick brown fox\njumps over\tthe lazy dog. \xE4\xB8\xAD ab Ta";
    return readOrRefuse("bitmap_font", [&] {
        runtime::XML descriptor(textOf(data, size));
        engine::text::BitmapFont font(std::make_shared<testdisplay::FakeTexture>(64, 64), &descriptor);
        font.arrangeChars(120, 40, kText);
        // A size of 48 in an area of 30 by 8 leaves no room for the text, which drives the layout
        // into its tight cases.
        font.arrangeChars(30, 8, kText, 48, "right", "bottom", true, false);
        font.arrangeChars(400, 400, kText, engine::text::BitmapFont::NATIVE_SIZE * 3, "left", "top", false);
    });
}

bool atlas(const uint8_t* data, size_t size) {
    return readOrRefuse("atlas", [&] {
        runtime::XML descriptor(textOf(data, size));
        engine::textures::TextureAtlas atlas(std::make_shared<testdisplay::FakeTexture>(256, 256, 2), &descriptor);
        size_t n = 0;
        for (const std::string& name : atlas.getNames()) {
            // Bounds the time spent on one input: 64 names are looked up and the 65th ends the
            // loop.
            if (++n > 64) break;
            atlas.getTexture(name);
            atlas.getRegion(name);
            atlas.getFrame(name);
        }
    });
}

bool binaryTable(const uint8_t* data, size_t size) {
    return readOrRefuse("binary_table", [&] {
        ByteArray bytes(data, size);
        auto dict = Config::ConfigProcessor::decodeTable(bytes, "fuzz.bin");
        Config::ConfigDictionary table(Config::ConfigDictionary::classOf<GameBase::GameMain::vo::OpenCfg>());
        // The decoded dictionary is handed over before the conversion that works on it, and its
        // own keys then drive the lookups, so the ids asked for come from the input.
        table.setOriginalDict(dict);
        table.Conver2ClassVo();
        for (const Value& key : dict->keys()) table.GetItem(key.toInt());  // converted once, then kept
    });
}

// The record file lives in a temporary data folder for the whole run.
struct AccountFolder {
    testsupport::TempDir user;
    // The user root is moved before the data folder is asked for. The directory is then created
    // because the entries write with a plain ofstream, which makes no folders.
    AccountFolder() {
        runtime::File::setUserRoot(user.path());
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        runtime::File(Config::ConfigManager::EXTERNAL_SD_CARD).createDirectory();
    }
};

bool account(const uint8_t* data, size_t size) {
    using Config::AccountInfo;
    static AccountFolder folder;
    quiet();
    {
        // The inner block closes the stream, so the bytes are on disk before the reader opens the
        // file.
        std::ofstream out(AccountInfo::cookiePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The record is static and keeps the values of the input before; blanking it means that what
    // is found afterwards was read from this input.
    AccountInfo::userName.clear();
    AccountInfo::nickName.clear();
    AccountInfo::passWord.clear();
    AccountInfo::phone.clear();
    AccountInfo::serverId = AccountInfo::profession = AccountInfo::sex = 0;
    // Without this the check after the read would pass on the mark left by an earlier input.
    AccountInfo::_hasInit = false;
    runtime::CredentialStore::clearAll();
    // The reader logs a damaged record itself; it must never throw.
    try {
        AccountInfo::readSDCard();
    } catch (const std::exception& e) {
        fail("account", std::string("the record reader threw: ") + e.what());
    }
    if (!AccountInfo::_hasInit) fail("account", "the record was not marked as read");
    // A record counts as accepted when it gave a user name or a server id other than 0; one that
    // gives neither counts as refused, though reading it did not fail.
    return !AccountInfo::userName.empty() || AccountInfo::serverId != 0;
}

// The first byte chooses the reader: 0 the cache file of the server list, any
// other the server list's JSON answer.
bool serverList(const uint8_t* data, size_t size) {
    using GameBase::Login::controller::LoginController;
    static AccountFolder folder;
    quiet();
    // Without a first byte there is no reader to choose.
    if (size == 0) return false;
    if (data[0] == 0) {
        {
            std::ofstream out(LoginController::serverListPath(), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        }
        // Cleared first, so a list left by an earlier input is not taken for the content of this
        // cache file.
        Config::ServerList::list = Value::null();
        // A cache that does not decode is logged and counts as absent; it never throws.
        try {
            LoginController::GetInstance().getServerList();
        } catch (const std::exception& e) {
            fail("server_list", std::string("the cache reader threw: ") + e.what());
        }
        if (Config::ServerList::list.isNull()) return false;
        if (!Config::ServerList::list.isArray()) fail("server_list", "the cache gave something else than a list");
        GameBase::Login::model::LoginProxy::instance()->setServerListConfig(Config::ServerList::list);
        return true;
    }
    return readOrRefuse("server_list", [&] {
        // The values found at the top level of the text become one array, the same shape that the
        // cache route passes on.
        auto servers = GameBase::Login::request::WebRequest::topLevelValues(std::string(textOf(data + 1, size - 1)));
        GameBase::Login::model::LoginProxy::instance()->setServerListConfig(Value::array(std::move(servers)));
    });
}

bool config(const uint8_t* data, size_t size) {
    return readOrRefuse("config", [&] {
        runtime::XML file(textOf(data, size));
        Config::ConfigManager::InitData(file.root());
        // The same bytes are loaded a second time into a plain pugixml document, for the other
        // form of InitData. The first reader has accepted them by now, so an error text from the
        // second is a disagreement.
        pugi::xml_document document;
        if (!runtime::XML::load(document, textOf(data, size)).empty()) fail("config", "the two XML readers disagree");
        Config::ConfigManager::InitData(document);
    });
}

// Answers every connection with the same raw bytes, then closes it: the bytes
// are the whole HTTP answer, status line and headers included.
class RawHttpServer {
public:
    // The address is bound with port 0, so the system picks a free port and getsockname tells
    // which. The thread starts last, when the socket and the port are in place.
    RawHttpServer() {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (mListen < 0 || ::bind(mListen, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(mListen, 16) != 0 ||
            ::getsockname(mListen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            fail("http", "no loopback socket");
        mPort = ntohs(a.sin_port);
        mThread = std::thread([this] { serve(); });
    }
    // The thread is joined before the socket is closed, so it never polls a closed descriptor. An
    // idle thread sees the stop flag within about 50 ms, the length of one poll.
    ~RawHttpServer() {
        mStop = true;
        mThread.join();
        ::close(mListen);
    }
    // Called from the entry's thread while the serving thread may be reading the answer, hence the
    // lock.
    void setAnswer(std::string answer) {
        std::lock_guard<std::mutex> lock(mMutex);
        mAnswer = std::move(answer);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/answer"; }

private:
    // Handles one connection at a time. The short poll keeps the loop coming back to the stop flag
    // even when nobody connects.
    void serve() {
        while (!mStop) {
            pollfd p{mListen, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int fd = ::accept(mListen, nullptr, nullptr);
            if (fd < 0) continue;
            // The request head, so that closing does not reset the connection.
            std::string request;
            char buf[4096];
            // Stops at the blank line that ends the head, at 64 KiB, after 2 seconds of silence or
            // when the client closes, so an odd client cannot hold the thread.
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                pollfd r{fd, POLLIN, 0};
                if (::poll(&r, 1, 2000) <= 0) break;
                ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            // Copied under the lock and sent after it is released, so a slow client does not block
            // setAnswer.
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(mMutex);
                answer = mAnswer;
            }
            for (size_t sent = 0; sent < answer.size();) {
                // One send may take just a part, so the loop goes on from there. MSG_NOSIGNAL
                // turns a connection the client has already closed into an error return; the
                // signal sent otherwise would end the process.
                ssize_t n = ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
        }
    }

    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::mutex mMutex;
    std::string mAnswer;
    std::thread mThread;
};

bool http(const uint8_t* data, size_t size) {
    if (size == 0) return false;
    quiet();
    static RawHttpServer server;
    // A redirect must not leave the loopback server (another program may listen
    // on a port the input names), so the answer never names a location.
    std::string answer(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Changes the last letter in any spelling of the word, so "Location" becomes "Locatiom" and
    // the length stays the same. Writing the bound as i + 8 keeps it right for answers shorter
    // than 8 bytes.
    for (size_t i = 0; i + 8 <= answer.size(); ++i)
        if (strncasecmp(answer.data() + i, "location", 8) == 0) answer[i + 7] = 'm';
    server.setAnswer(std::move(answer));

    runtime::URLLoader loader;
    // The first byte sets the options: bit 0 picks binary over text and bit 1 a cap of 16 bytes
    // over 1 MiB. A 3 therefore means binary with the small cap.
    loader.dataFormat = (data[0] & 1) ? runtime::URLLoaderDataFormat::BINARY : runtime::URLLoaderDataFormat::TEXT;
    loader.maxResponseBytes = (data[0] & 2) ? 16 : 1u << 20;
    // The status stays at -1 when no status event comes, which passes the check against 400 below.
    int completes = 0, errors = 0, status = -1;
    loader.addEventListener(runtime::Event::COMPLETE, runtime::Delegate<runtime::Event*>([&](runtime::Event*) { ++completes; }));
    loader.addEventListener(runtime::IOErrorEvent::IO_ERROR,
                            runtime::Delegate<runtime::Event*>([&](runtime::Event*) { ++errors; }));
    loader.addEventListener(runtime::HTTPStatusEvent::HTTP_STATUS, runtime::Delegate<runtime::Event*>([&](runtime::Event* e) {
                                status = static_cast<runtime::HTTPStatusEvent*>(e)->status();
                            }));
    try {
        loader.load(runtime::URLRequest(server.url()));
        if (!testsupport::runLoopUntil([&] { return completes + errors > 0; }, 8000))
            fail("http", "neither complete nor ioError within 8 s");
    } catch (const std::exception& e) {
        fail("http", std::string("the loader threw: ") + e.what());
    }
    // The wait ends once the count is above 0, so this catches a complete and an error delivered
    // in the same turn of the loop.
    if (completes + errors != 1) fail("http", "more than one final event");
    if (completes == 0) return false;
    // A status of 400 or more has to end in the error event.
    if (status >= 400) fail("http", "complete after a failing status");
    size_t got = 0;
    // The data is a byte array or a string, depending on the format chosen above; either way its
    // size is counted in bytes for the check against the cap.
    if (auto bytes = loader.data().as<ByteArray>())
        got = bytes->length();
    else if (const std::string* text = loader.data().getString())
        got = text->size();
    else
        fail("http", "complete without data");
    if (got > loader.maxResponseBytes) fail("http", "an answer above the cap was delivered");
    return true;
}

bool uiCss(const uint8_t* data, size_t size) {
    using common::uiComponents::manager::CssManager;
    return readOrRefuse("ui_css", [&] {
        auto sheet = std::make_shared<runtime::XML>(textOf(data, size));
        // Starts from an empty style store, so the lookups below find styles of this input. A
        // refused input skips the reset at the end, which is why startUiWorld resets the store as
        // well.
        CssManager::resetInstance();
        CssManager::instance().initCss(sheet);
        for (pugi::xml_node child : sheet->root().children()) {
            (void)CssManager::getStyle(child.attribute("name").value());
            // Names are asked for on two levels, components and their styles. A missing attribute
            // reads as an empty string, so the lookup of an empty name is tried too.
            for (pugi::xml_node item : child.children()) (void)CssManager::getStyle(item.attribute("name").value());
        }
        // Covers a separator of one character, an empty one and one of two characters.
        for (const char* separator : {",", "", ", "})
            (void)common::uiComponents::utils::StringUtil::parseFormatString(textOf(data, size), separator);
        CssManager::resetInstance();
    });
}

// An engine without a GPU, a UI atlas of fake textures ("ui", also the view
// atlas) and one style of each button kind: enough for every widget kind. The
// engine is made once; the atlas and styles live in singletons that other
// entries (ui_css) reset, so they are registered again for every input.
void startUiWorld() {
    startHeadlessEngine();
    static const auto atlas = [] {
        auto made =
            std::make_shared<engine::textures::TextureAtlas>(std::make_shared<testdisplay::FakeTexture>(64, 64));
        // The short names are the skins the style sheet below refers to, and the rest are full
        // skin names. The 30 by 30 area is large enough for the sheet's largest rect, 10,10,10,10.
        for (const char* region : {"u", "d", "s", "Button_upSkin", "CanvasSkin", "Panel_backgroundSkin"})
            made->addRegion(region, runtime::Rectangle(0, 0, 30, 30));
        return made;
    }();
    static const auto sheet = std::make_shared<runtime::XML>(
        R"(<uiCss><component name="Button"><s name="b" upSkin="u" downSkin="d" rect="10,10,10,10"/>)"
        R"(<s name="p" upSkin="u" downSkin="d" rect="0,0,0,0"/></component>)"
        R"(<component name="Canvas"><c name="c" skin="s" rect="2,2,2,2"/></component>)"
        R"(<component name="TabBar"><t name="t" upSkin="u" downSkin="d" selectedUpSkin="s" rect="2,2,2,2"/></component>)"
        R"(</uiCss>)");
    // The store keeps the atlas while it lives; a new store gets it again.
    static std::weak_ptr<GameBase::AssetsMgr::GAssetsMgr> holder;
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    // A weak pointer neither keeps an old store alive nor mistakes a new one at the same address
    // for it. While the store is the same, the atlas is not added a second time.
    if (holder.lock() != store) {
        store->addTextureAtlas("ui", atlas);
        holder = store;
    }
    // Unlike the store, this manager is made anew for each input, so the atlas has to be
    // registered with it every time.
    common::uiComponents::manager::TextureManager::resetInstance();
    auto& textures = common::uiComponents::manager::TextureManager::instance();
    textures.addTextureAtls("ui", atlas);
    textures.initUiAtls("ui");
    common::uiComponents::manager::CssManager::resetInstance();
    common::uiComponents::manager::CssManager::instance().initCss(sheet);
}

bool uiLayout(const uint8_t* data, size_t size) {
    startUiWorld();
    return readOrRefuse("ui_layout", [&] {
        runtime::ByteArray bytes(data, size);
        auto view = common::uiComponents::manager::CreatePanel::build(bytes);
        // Takes the built view apart before the next input, so views do not pile up in an engine
        // that lives for the whole run.
        view->dispose();
    });
}

}  // namespace

void startHeadlessEngine() {
    static const bool once = [] {
        auto stage3D = std::make_shared<runtime::Stage3D>();
        // The factory is set before the engine is made, so a context the engine asks for is a
        // recording one and no GPU is needed.
        stage3D->setContextFactory([](const std::string&, const std::string& profile) {
            return std::make_shared<runtime::RecordingContext3D>(profile);
        });
        auto stage = std::make_shared<runtime::Stage>(320, 480);
        // Static, so the engine outlives this function and stays for later inputs.
        static auto engine = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), stage,
            runtime::Rectangle(0, 0, 320, 480), stage3D, "auto", "baseline");
        // A few turns of the event loop let work queued during construction run before the first
        // input arrives.
        for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
        return true;
    }();
    (void)once;
}

// The lists are built on the first call, so they do not depend on the order in which other files'
// globals are set up.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = {
        {"net_codec", netCodec},
        {"amf3", amf3},
        {"zlib", zlib},
        {"atf", atf},
        {"image", image},
        {"mp3", mp3},
        {"xml", xml},
        {"xml_table", xmlTable},
        {"bitmap_font", bitmapFont},
        {"atlas", atlas},
        {"binary_table", binaryTable},
        {"account", account},
        {"config", config},
        {"http", http},
        {"server_list", serverList},
        {"ui_css", uiCss},
        {"ui_layout", uiLayout},
        {"server_messages", serverMessages},
        {"typed_fields", typedFields},
    };
    static const std::vector<Entry> withReaders = [] {
        std::vector<Entry> joined = all;
        // The function is called twice for one range, so it has to return the same container both
        // times; the same goes for storeEntries.
        joined.insert(joined.end(), readerEntries().begin(), readerEntries().end());
        joined.insert(joined.end(), storeEntries().begin(), storeEntries().end());
        return joined;
    }();
    return withReaders;
}

// The name must match exactly, and with equal names the first entry wins. The pointer stays valid
// because the joined list is not changed after it is built; an unknown name gives null.
const Entry* findEntry(std::string_view name) {
    for (const Entry& e : entries())
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace fuzz
