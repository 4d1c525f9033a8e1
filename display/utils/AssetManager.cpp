/*
 * Keeps assets in one map per kind and fills those maps from a queue of URLs. A run starts in
 * loadQueue and then circles: resume sets a timer, processNext takes one entry, loadRawAsset
 * downloads and decodes it, process stores the result and calls resume again. Atlas and font
 * documents are collected in the Run and turned into atlases and fonts once the queue is empty.
 * Late callbacks compare their Run with mRun, so an entry left over from an earlier run cannot
 * feed a newer one. Textures made here also get a handler that downloads their source again
 * through loadRawAsset after a context loss.
 */
#include "display/utils/AssetManager.h"

#include <cctype>
#include <optional>

#include "display/core/Engine.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "display/utils/sortNames.h"
#include "display/events/Event.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/AtfData.h"
#include "display/textures/ConcreteTexture.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/net/URLRequest.h"

#include <algorithm>
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"

#include <pugixml.hpp>

namespace engine::utils {

// Scratch list for getTextures, shared by all managers. It has to be empty between uses, because
// the name getters append to the list they are given.
std::vector<std::string> AssetManager::sNames;

AssetManager::AssetManager(double scaleFactor, bool useMipmaps)
    : mScaleFactor(scaleFactor > 0 ? scaleFactor : core::Engine::contentScaleFactor()), mUseMipMaps(useMipmaps) {}

// Only releases the maps' pointers and does not call dispose(). An owner that wants the textures
// disposed at a given moment calls dispose() or purge() before this.
AssetManager::~AssetManager() = default;

void AssetManager::dispose() {
    for (auto& [name, texture] : mTextures)
        if (texture) texture->dispose();
    for (auto& [name, atlas] : mAtlases)
        if (atlas) atlas->dispose();
}

// Appends to result without clearing it, then sorts the whole vector, so names the caller had
// already put there are sorted in with the new ones.
template <class Map>
std::vector<std::string>& AssetManager::getDictionaryKeys(const Map& dictionary, const std::string& prefix,
                                                          std::vector<std::string>& result) {
    for (const auto& entry : dictionary)
        if (hasNamePrefix(entry.first, prefix)) result.push_back(entry.first);
    sortNamesCaseInsensitive(result);
    return result;
}

// Shared by the add methods. Both a new name and a replacement are logged, but log prints only
// while verbose, so a replacement is otherwise silent.
template <class Map, class Value>
void AssetManager::addAsset(Map& dictionary, const std::string& name, Value asset, const char* adding,
                            const char* kind) {
    log(std::string(adding) + " '" + name + "'");
    auto it = dictionary.find(name);
    if (it != dictionary.end()) {
        log(std::string("Warning: name was already in use; the previous ") + kind + " will be replaced.");
        // Assigning drops only the manager's hold on the previous asset; whoever else shares it
        // can go on using it.
        it->second = std::move(asset);
    } else {
        dictionary.emplace(name, std::move(asset));
    }
}

// A name stored with a null texture returns that null at once; the atlases are searched only when
// mTextures has no such key.
std::shared_ptr<textures::Texture> AssetManager::getTexture(const std::string& name) {
    auto it = mTextures.find(name);
    if (it != mTextures.end()) return it->second;
    for (auto& [atlasName, atlas] : mAtlases) {
        if (!atlas) continue;
        if (auto texture = atlas->getTexture(name)) return texture;
    }
    return nullptr;
}

// Lists the names first and then looks each one up, so a name that occurs twice yields two
// entries. If a stand-alone texture and a region share the name, both entries are the stand-alone
// texture, as getTexture prefers it. Textures are appended to result.
std::vector<std::shared_ptr<textures::Texture>>& AssetManager::getTextures(
    const std::string& prefix, std::vector<std::shared_ptr<textures::Texture>>& result) {
    getTextureNames(prefix, sNames);
    // By index: an overridden getTexture may list names itself and empty sNames.
    for (size_t i = 0; i < sNames.size(); ++i) result.push_back(getTexture(sNames[i]));
    // Must be emptied here, or the next getTextures call, on this or another manager, would also
    // return the textures of these names.
    sNames.clear();
    return result;
}

std::vector<std::shared_ptr<textures::Texture>> AssetManager::getTextures(const std::string& prefix) {
    std::vector<std::shared_ptr<textures::Texture>> result;
    getTextures(prefix, result);
    return result;
}

std::vector<std::string>& AssetManager::getTextureNames(const std::string& prefix, std::vector<std::string>& result) {
    getDictionaryKeys(mTextures, prefix, result);
    for (auto& [atlasName, atlas] : mAtlases)
        if (atlas) atlas->getNames(prefix, result);
    // Sorted again because the region names were appended behind an already sorted part: "b", "d"
    // followed by an atlas's "a", "c" has to become "a", "b", "c", "d".
    sortNamesCaseInsensitive(result);
    return result;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& prefix) {
    std::vector<std::string> result;
    getTextureNames(prefix, result);
    return result;
}

std::shared_ptr<textures::TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) {
    auto it = mAtlases.find(name);
    return it == mAtlases.end() ? nullptr : it->second;
}

std::shared_ptr<runtime::Sound> AssetManager::getSound(const std::string& name) {
    auto it = mSounds.find(name);
    return it == mSounds.end() ? nullptr : it->second;
}

std::vector<std::string>& AssetManager::getSoundNames(const std::string& prefix, std::vector<std::string>& result) {
    return getDictionaryKeys(mSounds, prefix, result);
}

std::vector<std::string> AssetManager::getSoundNames(const std::string& prefix) {
    std::vector<std::string> result;
    getSoundNames(prefix, result);
    return result;
}

// Looks in mSounds directly and not through getSound, so a subclass that overrides getSound does
// not change what is played here.
std::shared_ptr<runtime::SoundChannel> AssetManager::playSound(const std::string& name, double startTime,
                                                               int32_t loops,
                                                               const runtime::SoundTransform* transform) {
    auto it = mSounds.find(name);
    if (it == mSounds.end() || !it->second) return nullptr;
    return it->second->play(startTime, loops, transform);
}

std::shared_ptr<runtime::XML> AssetManager::getXml(const std::string& name) {
    auto it = mXmls.find(name);
    return it == mXmls.end() ? nullptr : it->second;
}

std::vector<std::string>& AssetManager::getXmlNames(const std::string& prefix, std::vector<std::string>& result) {
    return getDictionaryKeys(mXmls, prefix, result);
}

std::vector<std::string> AssetManager::getXmlNames(const std::string& prefix) {
    std::vector<std::string> result;
    getXmlNames(prefix, result);
    return result;
}

// A stored null and an absent name give the same result; getObjectNames can tell them apart.
runtime::Value AssetManager::getObject(const std::string& name) {
    auto it = mObjects.find(name);
    return it == mObjects.end() ? runtime::Value::null() : it->second;
}

std::vector<std::string>& AssetManager::getObjectNames(const std::string& prefix, std::vector<std::string>& result) {
    return getDictionaryKeys(mObjects, prefix, result);
}

std::vector<std::string> AssetManager::getObjectNames(const std::string& prefix) {
    std::vector<std::string> result;
    getObjectNames(prefix, result);
    return result;
}

std::shared_ptr<runtime::ByteArray> AssetManager::getByteArray(const std::string& name) {
    auto it = mByteArrays.find(name);
    return it == mByteArrays.end() ? nullptr : it->second;
}

std::vector<std::string>& AssetManager::getByteArrayNames(const std::string& prefix,
                                                          std::vector<std::string>& result) {
    return getDictionaryKeys(mByteArrays, prefix, result);
}

std::vector<std::string> AssetManager::getByteArrayNames(const std::string& prefix) {
    std::vector<std::string> result;
    getByteArrayNames(prefix, result);
    return result;
}

void AssetManager::addTexture(const std::string& name, std::shared_ptr<textures::Texture> texture) {
    addAsset(mTextures, name, std::move(texture), "Adding texture", "texture");
}

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<textures::TextureAtlas> atlas) {
    addAsset(mAtlases, name, std::move(atlas), "Adding texture atlas", "atlas");
}

void AssetManager::addSound(const std::string& name, std::shared_ptr<runtime::Sound> sound) {
    addAsset(mSounds, name, std::move(sound), "Adding sound", "sound");
}

void AssetManager::addXml(const std::string& name, std::shared_ptr<runtime::XML> xml) {
    addAsset(mXmls, name, std::move(xml), "Adding XML", "XML");
}

void AssetManager::addObject(const std::string& name, runtime::Value object) {
    addAsset(mObjects, name, std::move(object), "Adding object", "object");
}

void AssetManager::addByteArray(const std::string& name, std::shared_ptr<runtime::ByteArray> byteArray) {
    addAsset(mByteArrays, name, std::move(byteArray), "Adding byte array", "byte array");
}

// The removal is logged even when the name is unknown. With dispose false the texture stays usable
// for other holders, which processXmls relies on when an atlas or font takes a texture over.
void AssetManager::removeTexture(const std::string& name, bool dispose) {
    log("Removing texture '" + name + "'");
    auto it = mTextures.find(name);
    if (it == mTextures.end()) return;
    std::shared_ptr<textures::Texture> texture = std::move(it->second);
    // Erased before the dispose below, so code reached from dispose no longer finds the texture
    // under this name and may change the map without upsetting the iterator.
    mTextures.erase(it);
    if (dispose && texture) texture->dispose();
}

void AssetManager::removeTextureAtlas(const std::string& name, bool dispose) {
    log("Removing texture atlas '" + name + "'");
    auto it = mAtlases.find(name);
    if (it == mAtlases.end()) return;
    std::shared_ptr<textures::TextureAtlas> atlas = std::move(it->second);
    // Same order as in removeTexture: out of the map first, then disposed.
    mAtlases.erase(it);
    if (dispose && atlas) atlas->dispose();
}

void AssetManager::removeSound(const std::string& name) {
    log("Removing sound '" + name + "'");
    // Erasing by key does nothing when the name is unknown. There is no dispose step; the sound
    // lives on while someone else holds it.
    mSounds.erase(name);
}

void AssetManager::removeXml(const std::string& name, bool dispose) {
    log("Removing xml '" + name + "'");
    auto it = mXmls.find(name);
    if (it == mXmls.end()) return;
    std::shared_ptr<runtime::XML> xml = std::move(it->second);
    mXmls.erase(it);
    if (dispose && xml) xml->dispose();
}

void AssetManager::removeObject(const std::string& name) {
    log("Removing object '" + name + "'");
    mObjects.erase(name);
}

// With dispose, clearing empties the shared array itself, so anyone who got it from getByteArray
// sees it empty too. Pass false to leave their copy of the pointer with its contents.
void AssetManager::removeByteArray(const std::string& name, bool dispose) {
    log("Removing byte array '" + name + "'");
    auto it = mByteArrays.find(name);
    if (it == mByteArrays.end()) return;
    std::shared_ptr<runtime::ByteArray> bytes = std::move(it->second);
    mByteArrays.erase(it);
    if (dispose && bytes) bytes->clear();
}

// A download already under way is not aborted here. Its result is dropped later, when process
// finds mIsLoading false or a newer run in mRun.
void AssetManager::purgeQueue() {
    mIsLoading = false;
    mQueue.clear();
    if (mTimeoutID != 0) runtime::clearTimeout(mTimeoutID);
    // 0 stands for no pending step, the value tested above before a timer is cancelled.
    mTimeoutID = 0;
}

void AssetManager::purge() {
    log("Purging all assets, emptying queue");
    // Comes first so that no timer is left to start another entry while the maps are being
    // emptied.
    purgeQueue();
    // Taken out first: a dispose that reaches back into the manager sees the new, empty maps.
    auto textures = std::move(mTextures);
    auto atlases = std::move(mAtlases);
    // A moved-from map is only guaranteed to be valid, not empty, so both are assigned a fresh
    // one.
    mTextures = {};
    mAtlases = {};
    mSounds = {};
    mXmls = {};
    mObjects = {};
    mByteArrays = {};
    for (auto& [name, texture] : textures)
        if (texture) texture->dispose();
    for (auto& [name, atlas] : atlases)
        if (atlas) atlas->dispose();
}

void AssetManager::log(const std::string& message) {
    if (mVerbose) runtime::trace("[AssetManager] " + message);
}

// --- queue entries ---

void AssetManager::enqueue(const runtime::Value& rawAsset) {
    // Arrays may be nested, as each item goes through enqueue again. An unsupported item is logged
    // and the items after it are still taken.
    if (const auto* items = rawAsset.getArray().get()) {
        for (const runtime::Value& item : *items) enqueue(item);
    } else if (auto file = rawAsset.isObject() ? rawAsset.as<runtime::File>() : nullptr) {
        if (!file->exists()) {
            log("File or directory not found: '" + file->url() + "'");
        } else if (file->name().starts_with(".") || file->isSymbolicLink()) {
            // Hidden entries are skipped; links are not followed, so a walk always ends.
        } else if (file->isDirectory()) {
            // Each listed entry is wrapped in a File object of its own and goes through the same
            // checks, which is how subfolders are walked.
            for (const runtime::File& entry : file->getDirectoryListing())
                enqueue(runtime::Value(std::static_pointer_cast<runtime::Object>(std::make_shared<runtime::File>(entry))));
        } else {
            // The loader fetches file addresses; the bundle's own "app:/" form is not one.
            enqueueWithName(runtime::Value("file://" + file->nativePath()));
        }
    } else if (rawAsset.isString()) {
        // Taken as a URL without a check that it exists; a bad one shows up only during the run,
        // as an IO error that ends the entry. A string without a usable extension makes getName
        // throw here.
        enqueueWithName(rawAsset);
    } else {
        log("Ignoring unsupported asset type: " + runtime::typeName(rawAsset));
    }
}

// A given name bypasses getName, so it is the way to enqueue a URL without an extension. Otherwise
// getName runs before the push, and when it throws the queue is unchanged. A value that is not a
// string is accepted under a given name, but loadRawAsset later skips it.
std::string AssetManager::enqueueWithName(const runtime::Value& asset, const std::string& name) {
    std::string entryName = name.empty() ? getName(asset) : name;
    log("Enqueuing '" + entryName + "'");
    mQueue.push_back({entryName, asset});
    return entryName;
}

std::string AssetManager::getName(const runtime::Value& rawAsset) {
    const std::string* text = rawAsset.getString();
    if (!text)
        throw runtime::ArgumentError("Cannot extract names for objects of type '" + runtime::typeName(rawAsset) + "'");
    // Works on a copy, since the error at the end quotes the text as it was passed in.
    std::string name = *text;
    for (size_t at = name.find("%20"); at != std::string::npos; at = name.find("%20", at + 1))
        name.replace(at, 3, " ");
    // (.*[\\/])?(.+)(\.\w{1,4}), first match: the folders as far as possible (the
    // last slash first, then earlier ones, then none), then the longest stem that
    // still leaves a dot followed by a word character.
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto stemFrom = [&](size_t stemStart) -> std::optional<std::string> {
        // Scans from the end, so "hero.tar.png" gives "hero.tar". The bound leaves at least one
        // character for the stem: ".png" has none and yields nothing.
        for (size_t dot = name.size(); dot-- > stemStart + 1;)
            if (name[dot] == '.' && dot + 1 < name.size() && isWord(name[dot + 1]))
                return name.substr(stemStart, dot - stemStart);
        return std::nullopt;
    };
    // Earlier slashes are tried only when the last part has no extension: in "a.b/c" the part "c"
    // fails, and the search from the start gives "a". A slash at index 0 ends the loop, because
    // slash - 1 would wrap round to the largest index and find the same slashes again.
    for (size_t slash = name.find_last_of("\\/"); slash != std::string::npos;
         slash = slash == 0 ? std::string::npos : name.find_last_of("\\/", slash - 1))
        if (auto stem = stemFrom(slash + 1)) return *stem;
    if (auto stem = stemFrom(0)) return *stem;
    throw runtime::ArgumentError("Could not extract name from String '" + *text + "'");
}

bool AssetManager::byteArrayStartsWith(const runtime::ByteArray& bytes, char c) {
    const std::vector<uint8_t>& d = bytes.data();
    size_t start = 0;
    size_t n = d.size();
    // The four-byte marks are tested before the two-byte ones, because the UTF-32 mark FF FE 00 00
    // begins with the UTF-16 mark FF FE.
    if (n >= 4 && ((d[0] == 0x00 && d[1] == 0x00 && d[2] == 0xFE && d[3] == 0xFF) ||
                   (d[0] == 0xFF && d[1] == 0xFE && d[2] == 0x00 && d[3] == 0x00)))
        start = 4;
    else if (n >= 3 && d[0] == 0xEF && d[1] == 0xBB && d[2] == 0xBF)
        start = 3;
    else if (n >= 2 && ((d[0] == 0xFE && d[1] == 0xFF) || (d[0] == 0xFF && d[1] == 0xFE)))
        start = 2;
    // Skipping zero bytes is what handles wide text: in FF FE 20 00 7B 00 the scan starts at index
    // 2, passes 20 and 00 and compares 7B, which is '{'. Empty input, or input with nothing but
    // skipped bytes, gives false.
    for (size_t i = start; i < n; ++i) {
        uint8_t b = d[i];
        if (b == 0 || b == 10 || b == 13 || b == 32) continue;
        return b == static_cast<uint8_t>(c);
    }
    return false;
}

// --- the loading run ---

namespace {
// Lower-cases what follows the last dot and cuts it at a question mark: "img/Hero.PNG?v=2" gives
// "png". Without a dot the whole URL is used, which normally matches no known type, so decode
// keeps the bytes as they are.
std::string extensionOf(const std::string& url) {
    size_t dot = url.rfind('.');
    std::string extension = dot == std::string::npos ? url : url.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t query = extension.find('?');
    return query == std::string::npos ? extension : extension.substr(0, query);
}
}  // namespace

// Both checks come before any state changes, so a refused call leaves an active run untouched. The
// first report is made before this returns: 0 with entries waiting, or 1 for an empty queue, whose
// run is then already over.
void AssetManager::loadQueue(std::function<void(double)> onProgress) {
    if (!core::Engine::context())
        throw runtime::Error("The Engine instance needs to be ready before textures can be loaded.");
    if (mIsLoading) throw runtime::Error("The queue is already being processed");
    mRun = std::make_shared<Run>();
    mRun->numElements = mQueue.size();
    mRun->onProgress = std::move(onProgress);
    mIsLoading = true;
    resume();
}

// The hub of a run, called by loadQueue at the start, by process after an entry and by the upload
// callback of an ATF texture. Each finished entry must lead here exactly once, or the run stalls
// or two steps overlap.
void AssetManager::resume() {
    if (!mIsLoading || !mRun) return;
    std::shared_ptr<Run> run = mRun;
    // Entries enqueued during the run are not counted in numElements: the ratio
    // stays at 0 rather than going below it.
    run->currentRatio = mQueue.empty() ? 1.0
                                       : std::max(0.0, 1.0 - static_cast<double>(mQueue.size()) /
                                                                 static_cast<double>(run->numElements));
    // The next entry starts from a timer and not from a direct call, so the stack does not grow
    // with the queue and other events get their turn.
    if (!mQueue.empty()) {
        mTimeoutID = runtime::setTimeout(mSubs.bind([this] { processNext(); }), 1);
    } else {
        // Done before the last report, so atlases and fonts exist when the callback receives 1.
        processXmls(*run);
        mIsLoading = false;
        mRun.reset();
    }
    // Called last, with the state already settled: on 1 the callback may start a new loadQueue,
    // and on a lower value it may call purgeQueue, which then cancels the timer just set. The
    // local run keeps the callback alive after mRun is reset.
    if (run->onProgress) run->onProgress(run->currentRatio);
}

void AssetManager::processNext() {
    if (mQueue.empty() || !mRun) return;
    QueuedAsset entry = mQueue.back();
    mQueue.pop_back();
    runtime::clearTimeout(mTimeoutID);
    mTimeoutID = 0;
    std::shared_ptr<Run> run = mRun;
    // Adds the share of the current entry to the ratio of the finished ones. With 4 entries, 1
    // done and the next half loaded, this reports 0.25 + 0.25 * 0.5 * 0.99 = 0.37375. The factor
    // 0.99 keeps an entry's own progress below the next step, which resume reports.
    auto progress = [this, run](double ratio) {
        if (run != mRun || !run->onProgress || run->numElements == 0) return;
        run->onProgress(run->currentRatio +
                        (1.0 / static_cast<double>(run->numElements)) * std::min(1.0, std::max(0.0, ratio)) * 0.99);
    };
    std::string name = entry.name;
    // Set before loading, because restoreFrom reads it when process builds the texture. It still
    // belongs to the same entry then, as the next one starts only after resume.
    mCurrentRawAsset = entry.asset;
    loadRawAsset(entry.name, entry.asset, progress,
                 [this, name, run](LoadedAsset asset) { process(name, std::move(asset), run); });
}

// Used for queue entries and for restoring lost textures. Failures do not throw to the caller;
// they reach onComplete as an empty LoadedAsset, so onComplete has to accept one.
void AssetManager::loadRawAsset(const std::string& name, const runtime::Value& rawAsset,
                                std::function<void(double)> onProgress,
                                std::function<void(LoadedAsset)> onComplete) {
    const std::string* url = rawAsset.getString();
    if (!url) {
        log("Ignoring unsupported asset type: " + runtime::typeName(rawAsset));
        // Deferred by a timer, so onComplete runs after this call has returned, as it does for a
        // download.
        runtime::setTimeout(mSubs.bind([onComplete] { onComplete({}); }), 1);
        return;
    }
    std::string extension = extensionOf(*url);
    auto loader = std::make_shared<runtime::URLLoader>();
    loader->dataFormat = runtime::URLLoaderDataFormat::BINARY;
    runtime::URLLoader* key = loader.get();
    // This entry owns the loader while it works; without it the loader could be destroyed when
    // this method returns.
    mLoaders[key] = loader;
    // The loader goes once its event is over.
    auto release = [this, key] {
        // Posted and not erased at once, because release runs inside the loader's own listener and
        // erasing there could destroy the object that is still dispatching. It also keeps key
        // valid for the rest of the handler.
        runtime::EventLoop::instance().post(mSubs.bind([this, key] { mLoaders.erase(key); }));
    };
    mSubs += loader->addEventListener(
        runtime::IOErrorEvent::IO_ERROR, runtime::Listener(mSubs.bind([this, onComplete, release](runtime::Event* e) {
            auto* error = dynamic_cast<runtime::ErrorEvent*>(e);
            log("IO error: " + (error ? error->text() : std::string()));
            release();
            onComplete({});
        })));
    if (onProgress)
        mSubs += loader->addEventListener(runtime::ProgressEvent::PROGRESS,
                                          runtime::Listener(mSubs.bind([onProgress](runtime::Event* e) {
                                              auto* p = dynamic_cast<runtime::ProgressEvent*>(e);
                                              // A total of 0 means the size is unknown; skipping
                                              // it avoids a division by zero.
                                              if (p && p->bytesTotal() > 0) onProgress(p->bytesLoaded() / p->bytesTotal());
                                          })));
    mSubs += loader->addEventListener(
        runtime::Event::COMPLETE,
        runtime::Listener(mSubs.bind([this, key, name, extension, onComplete, release](runtime::Event*) {
            release();
            std::shared_ptr<runtime::ByteArray> bytes = key->data().as<runtime::ByteArray>();
            LoadedAsset asset;
            if (!bytes) {
                onComplete(asset);
                return;
            }
            try {
                decode(name, extension, bytes, asset);
            } catch (const std::exception& e) {
                // The entry ends here all the same, so the run goes on.
                log("Cannot load '" + name + "': " + e.what());
                // Drops a half-made result, such as the Sound that decode creates before its data
                // is loaded, so process does not store it.
                asset = {};
            }
            onComplete(std::move(asset));
        })));
    loader->load(runtime::URLRequest(*url));
}

// Goes by the extension alone. Text, ATF and unknown types all end up in asset.bytes, and process
// tells them apart by their content. An image that cannot be decoded leaves the asset empty.
void AssetManager::decode(const std::string& name, const std::string& extension,
                  const std::shared_ptr<runtime::ByteArray>& bytes, LoadedAsset& asset) {
    if (extension == "mp3") {
        asset.sound = std::make_shared<runtime::Sound>();
        asset.sound->loadCompressedDataFromByteArray(*bytes, bytes->length());
        bytes->clear();
    } else if (extension == "jpg" || extension == "jpeg" || extension == "png" || extension == "gif") {
        runtime::ImageCodec::Result decoded = runtime::ImageCodec::decode(bytes->data().data(), bytes->length());
        bytes->clear();
        if (decoded)
            asset.bitmap = decoded.bitmap;
        else
            log("Cannot decode image '" + name + "': " + decoded.error);
    } else {
        asset.bytes = bytes;
    }
}

// Stores the result and moves the run on. An empty asset matches no branch and goes straight to
// resume, and exceptions are caught here, so one bad entry does not stop the others.
void AssetManager::process(const std::string& name, LoadedAsset asset, const std::shared_ptr<Run>& run) {
    if (run != mRun || !mIsLoading) return;  // purged meanwhile: this run is over
    try {
        if (asset.sound) {
            addSound(name, asset.sound);
        } else if (asset.bitmap) {
            auto texture = textures::Texture::fromBitmapData(asset.bitmap, mUseMipMaps, false, mScaleFactor, "bgra");
            restoreFrom(name, texture.get(), false);
            // The pixels are not kept for a context loss: the handler set by restoreFrom downloads
            // the image again.
            asset.bitmap->dispose();
            addTexture(name, texture);
        } else if (asset.bytes) {
            std::shared_ptr<runtime::ByteArray> bytes = asset.bytes;
            if (textures::AtfData::isAtfData(bytes)) {
                // The texture's upload ends the entry.
                auto texture = textures::Texture::fromAtfData(
                    bytes, mScaleFactor, mUseMipMaps, mSubs.bind([this, run](textures::ConcreteTexture*) {
                        if (run == mRun) resume();
                    }));
                restoreFrom(name, texture.get(), true);
                bytes->clear();
                addTexture(name, texture);
                // Leaves without the resume at the end, since the upload callback makes that call;
                // doing both would start two steps for one entry.
                return;
            }
            std::string text(bytes->data().begin(), bytes->data().end());
            // Only a top-level object or array counts as JSON. Text that holds a bare number or
            // quoted string is stored as a byte array.
            if (byteArrayStartsWith(*bytes, '{') || byteArrayStartsWith(*bytes, '[')) {
                runtime::Value json;
                try {
                    json = runtime::JSON::parse(text);
                } catch (const runtime::Error&) {
                    log("Malformed JSON in '" + name + "'");
                }
                // After a parse error json is still undefined, so the malformed document adds
                // nothing under this name.
                if (!json.isUndefined()) addObject(name, json);
            } else if (byteArrayStartsWith(*bytes, '<')) {
                processXml(name, std::make_shared<runtime::XML>(text), *run);
            } else {
                addByteArray(name, bytes);
                // The map now shares this array. Letting go of the pointer here skips the clear
                // below, which would empty the stored asset.
                bytes.reset();
            }
            if (bytes) bytes->clear();
        }
    } catch (const std::exception& e) {
        log("Cannot load '" + name + "': " + e.what());
    }
    resume();
}

// Atlas and font documents wait in the run, because the texture they refer to may come later in
// the queue. Other documents are stored at once under the entry's name.
void AssetManager::processXml(const std::string& name, const std::shared_ptr<runtime::XML>& xml, Run& run) {
    std::string rootNode = xml->localName();
    if (rootNode == "TextureAtlas" || rootNode == "font")
        run.xmls.push_back(xml);
    else
        addXml(name, xml);
}

void AssetManager::processXmls(Run& run) {
    // Atlases first: a font's page may be a region of an atlas from the same run, and getTexture
    // finds it only once that atlas has been added. The order within each group is kept.
    std::stable_partition(run.xmls.begin(), run.xmls.end(),
                          [](const std::shared_ptr<runtime::XML>& xml) { return xml->localName() == "TextureAtlas"; });
    for (const auto& xml : run.xmls) {
        try {
            if (xml->localName() == "TextureAtlas") {
                // The atlas is named after its image and not after the XML entry. A missing
                // attribute gives an empty text, for which getName throws; the catch below logs it
                // and the loop goes on with the next document.
                std::string name = getName(runtime::Value(std::string(xml->root().attribute("imagePath").value())));
                if (auto texture = getTexture(name)) {
                    addTextureAtlas(name, std::make_shared<textures::TextureAtlas>(texture, xml.get()));
                    // The texture now belongs to the atlas, so it leaves the map undisposed;
                    // disposing it would take away the image behind the regions.
                    removeTexture(name, false);
                } else {
                    log("Cannot create atlas: texture '" + name + "' is missing.");
                }
            } else {
                std::string file = xml->root().child("pages").child("page").attribute("file").value();
                std::string name = getName(runtime::Value(file));
                if (auto texture = getTexture(name)) {
                    log("Adding bitmap font '" + name + "'");
                    text::TextField::registerBitmapFont(std::make_shared<text::BitmapFont>(texture, xml.get()), name);
                    // When the page was an atlas region, mTextures has no such name and this
                    // removes nothing.
                    removeTexture(name, false);
                } else {
                    log("Cannot create bitmap font: texture '" + name + "' is missing.");
                }
            }
        } catch (const std::exception& e) {
            log(std::string("Cannot use '") + xml->localName() + "' document: " + e.what());
        }
        // Reached after success, a missing texture and an exception alike, so no collected
        // document is left undisposed.
        xml->dispose();
    }
    run.xmls.clear();
}

// Sets the handler on the root texture, the one that holds the uploaded data; without a root there
// is nothing to restore. atf records which kind of upload the reload has to repeat.
void AssetManager::restoreFrom(const std::string& name, textures::Texture* texture, bool atf) {
    textures::ConcreteTexture* root = texture ? texture->root() : nullptr;
    if (!root) return;
    // Which raw asset refills the texture: the one of the entry being processed.
    runtime::Value rawAsset = mCurrentRawAsset;
    root->setOnRestore(mSubs.bind([this, name, rawAsset, root, atf] {
        // Counted before the reload starts. When several textures are lost together, the first one
        // to finish therefore does not look like the last.
        ++mNumLostTextures;
        loadRawAsset(name, rawAsset, nullptr, [this, root, atf](LoadedAsset asset) {
            bool restored = false;
            try {
                if (!atf && asset.bitmap) {
                    root->uploadBitmapData(*asset.bitmap);
                    restored = true;
                } else if (atf && asset.bytes && textures::AtfData::isAtfData(asset.bytes)) {
                    root->uploadAtfData(*asset.bytes, 0, true);
                    restored = true;
                } else {
                    log("Texture restoration failed: the asset could not be loaded again");
                }
            } catch (const std::exception& e) {
                log(std::string("Texture restoration failed: ") + e.what());
            }
            if (asset.bitmap) asset.bitmap->dispose();
            if (asset.bytes) asset.bytes->clear();
            if (restored)
                ++mNumRestoredTextures;
            else
                ++mNumFailedRestores;
            // Only a loss whose textures all came back is announced as restored.
            if (mNumLostTextures == mNumRestoredTextures + mNumFailedRestores) {
                if (mNumFailedRestores == 0) dispatchEventWith(events::Event::TEXTURES_RESTORED);
                // Takes the failures out so that the totals match again. With 3 lost, 2 restored
                // and 1 failed, no event is sent and lost becomes 2; if one more texture is then
                // lost and restored, 3 equals 3 + 0 and the event goes out.
                mNumLostTextures -= mNumFailedRestores;
                mNumFailedRestores = 0;
            }
        });
    }));
}

}  // namespace engine::utils
