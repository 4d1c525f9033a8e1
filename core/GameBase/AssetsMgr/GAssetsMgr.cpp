/*
 * Loads queued files one at a time and keeps the resulting textures, atlases and sounds in the
 * engine's asset manager. enqueue collects paths into a batch and loadQueue starts a chain; a load
 * ends in completeLoad or failLoad, and both go on through resume, which builds waiting XML,
 * reports progress and sets the timer for the next file. Name tables written at queueing let
 * callers use a path, a direct name or a bare name. Reference counts decide what may be disposed,
 * and an estimate of texture memory decides when.
 */
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/Loadlevel.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "display/core/Engine.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "display/utils/AssetManager.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/System.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::AssetsMgr {

using engine::textures::Texture;
using engine::textures::TextureAtlas;
using GameBase::Log::controller::SLOG;

namespace {

// Arrays nested deeper than this are outside input gone wrong, not a list of names.
constexpr int32_t kMaxNameArrayDepth = 64;

bool isLineTerminator(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }

// A character of a bare name: ASCII letters, digits, "_", "-" and the runtime's white space.
bool isNameChar(char32_t c) {
    // The range 9 to 13 includes line feed and carriage return, so a line break counts as a name
    // character too. isalnum is reached only with ASCII values.
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) || c == '_' || c == '-' || c == ' ' || (c >= 9 && c <= 13);
    return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// The run of name characters starting at byte `at`; empty when there is none.
std::string nameRunAt(const std::string& text, size_t at) {
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = begin + text.size();
    const unsigned char* p = begin + at;
    // decodeUtf8 moves p past the character it reads, so a rejected one has to be stepped back
    // over, or it would end up in the name.
    while (p < end) {
        const unsigned char* here = p;
        if (!isNameChar(runtime::decodeUtf8(p, end))) {
            p = here;
            break;
        }
    }
    return text.substr(at, static_cast<size_t>(p - (begin + at)));
}

// The first match of (.*[\\/])?([\w\s\-]+)(\.[\w]{1,4})?, group 2: after the
// last slash of the first line that a name follows, else the first run.
std::string bareName(const std::string& text) {
    // In "ui/hero.png" the run after the slash is "hero", which stops at the dot. In "ui/.png" no
    // name follows the slash, so the first run, "ui", is the answer. Text without a name character
    // gives an empty result.
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = begin + text.size();
    std::vector<size_t> slashes;
    size_t firstRun = std::string::npos;
    for (const unsigned char* p = begin; p < end;) {
        size_t at = static_cast<size_t>(p - begin);
        char32_t c = runtime::decodeUtf8(p, end);
        if (firstRun == std::string::npos && isNameChar(c)) firstRun = at;
        if (isLineTerminator(c)) break;
        if (c == '/' || c == '\\') slashes.push_back(at);
    }
    // The last slash is tried first: "icons/ui/" has nothing after it, so the slash before gives
    // "ui".
    for (auto it = slashes.rbegin(); it != slashes.rend(); ++it) {
        std::string run = nameRunAt(text, *it + 1);
        if (!run.empty()) return run;
    }
    return firstRun == std::string::npos ? std::string() : nameRunAt(text, firstRun);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the sought text
    // cannot loop. `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void appendOnce(std::vector<std::string>& list, const std::string& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

// Goes further than dispose: failed paths may be tried again and the disposal level returns to its
// default.
void GAssetsMgr::endSingleton() {
    // The colour pool's textures live in the store.
    ColorTextureMgr::resetInstance();
    dispose();
    mFailedPaths.clear();
    DANGER_TEXTURE_LEVEL = DEFAULT_DANGER_TEXTURE_LEVEL;
    _currentTextureStore = 0;
}

GAssetsMgr::GAssetsMgr() {
    _engineAMgr = std::make_shared<engine::utils::AssetManager>(1, false);
    _engineAMgr->setUseMipMaps(false);
    mSubs += common::Events::GameDispatcher::addNotify(common::Events::MGEvents::EVENT_SYS_CFG_INITED,
                                                       runtime::Listener(this, &GAssetsMgr::OnSysCfgInited));
    // The system values may have been read (and announced) before the store exists.
    if (GameBase::GameMain::Model::EntryMgr::_IsCfgInited) OnSysCfgInited();
}

GAssetsMgr::~GAssetsMgr() = default;

// --- names ---

std::string GAssetsMgr::getName(const runtime::Value& asset) const {
    std::string text;
    if (const std::string* s = asset.getString()) {
        text = *s;
    } else if (auto file = asset.isObject() ? asset.as<runtime::File>() : nullptr) {
        text = file->name();
    } else {
        throw runtime::ArgumentError("Cannot extract names for objects of type '" + runtime::typeName(asset) + "'");
    }
    // The percent sign is not a name character, so "my%20hero.png" would yield "my"; with the
    // space it yields "my hero".
    replaceAll(text, "%20", " ");
    std::string name = bareName(text);
    // Text such as "" or "..." holds no name and throws, which is why the getters test for an
    // empty name before they resolve it.
    if (name.empty()) throw runtime::ArgumentError("Could not extract name from String '" + text + "'");
    return name;
}

// "ui/hero.png" gives "ui/", with the slash; a path without a forward slash gives an empty text.
std::string GAssetsMgr::getPreName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Tries the known names first: an XML document by its address, a queued path by its table entry,
// then a direct or bare name as it stands. Anything else is built from folder and bare name, so
// "ui/hero.png" gives "ui/hero".
std::string GAssetsMgr::getDirectName(const runtime::Value& asset) const {
    if (asset.isNullish()) return "";
    if (auto xml = asset.isObject() ? asset.as<runtime::XML>() : nullptr) {
        auto it = _nameHelpDic.find(xml.get());
        if (it != _nameHelpDic.end()) return it->second;
    }
    if (const std::string* text = asset.getString()) {
        auto full = _fullPathNameDic.find(*text);
        if (full != _fullPathNameDic.end()) return full->second;
        if (_directNameDic.count(*text) || _suffixNameDic.count(*text)) return *text;
        return getPreName(*text) + getName(asset);
    }
    return getName(asset);
}

std::string GAssetsMgr::getReflectName(const std::string& name, bool prefixSearch) const {
    std::string scratch;
    return reflectName(name, prefixSearch, scratch);
}

// The result refers to a table entry, to `name` itself or to `scratch`, so it must not be kept
// beyond those or across a change of the tables.
const std::string& GAssetsMgr::reflectName(const std::string& name, bool prefixSearch, std::string& scratch) const {
    // A name the tables know as it is (nearly every look-up): no name text is built.
    const std::string* known = nullptr;
    if (auto full = _fullPathNameDic.find(name); full != _fullPathNameDic.end())
        known = &full->second;
    else if (_directNameDic.count(name) || _suffixNameDic.count(name))
        known = &name;
    if (!known) {
        scratch = getDirectName(runtime::Value(name));
        known = &scratch;
    }
    // A bare name stands for the first direct name queued under it: after "ui/hero.png" and then
    // "map/hero.png", "hero" gives "ui/hero".
    auto it = _suffixNameDic.find(*known);
    if (it != _suffixNameDic.end() && !it->second.empty()) return it->second.front();
    if (!prefixSearch) return *known;
    // The table is sorted, so keys with this prefix stand together from lower_bound on and the
    // first one decides: "he" can find "hero" and give "ui/hero".
    for (auto p = _suffixNameDic.lower_bound(*known); p != _suffixNameDic.end() && p->first.starts_with(*known); ++p)
        if (!p->second.empty()) return p->second.front();
    return *known;
}

// --- reference counts ---

int32_t GAssetsMgr::referenceIn(const std::string& name) {
    // Counts are kept under the resolved name, so "hero" and "ui/hero.png" can share one. A
    // missing entry starts at zero.
    int32_t& count = _referenceCountDic[getReflectName(name, false)];
    return ++count;
}

// Returns the users left. An unknown name, or one already at zero, also gives 0, which
// disposeNames takes as free to stack.
int32_t GAssetsMgr::referenceOut(const std::string& name) {
    std::string key = getReflectName(name, false);
    auto it = _referenceCountDic.find(key);
    if (it == _referenceCountDic.end()) return 0;
    if (it->second <= 0) {
#ifdef VELMORA_DEBUG
        assert(!"reference count below zero");
#endif
        SLOG::ERROR(COUNT_BELOW_ZERO + key);
        it->second = 0;
        return 0;
    }
    return --it->second;
}

int32_t GAssetsMgr::getRerenceCount(const std::string& name) const {
    // The name as given is tried first, which spares resolving it. An own count of zero is not
    // final, since the users may be counted under the resolved name.
    auto own = _referenceCountDic.find(name);
    if (own != _referenceCountDic.end() && own->second != 0) return own->second;
    std::string scratch;
    auto it = _referenceCountDic.find(reflectName(name, false, scratch));
    return it == _referenceCountDic.end() ? 0 : it->second;
}

// --- getters ---

std::shared_ptr<Texture> GAssetsMgr::getTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    std::string key = getReflectName(name, false);
    // Each hit adds a user, to be given back through disposeTexture; hasTexture looks without
    // counting. A miss while files are loading is not reported, since the texture may still
    // arrive.
    auto texture = _engineAMgr->getTexture(key);
    if (texture)
        ++_referenceCountDic[key];
    else if (!mMissingTextures.count(name) && !isLoading())
        reportMissingTexture(name);
    return texture;
}

bool GAssetsMgr::isLoading() const {
    // Walks the load table, so its cost grows with the number of known files; getTexture asks only
    // after a miss that is not yet reported.
    for (const auto& [path, state] : _loadDic)
        if (state == LOADING) return true;
    return false;
}

void GAssetsMgr::reportMissingTexture(const std::string& name, const std::string& where) {
    // insert tells whether the name is new, so a texture asked for in every frame is logged once.
    if (name.empty() || !mMissingTextures.insert(name).second) return;
    SLOG::WARN("[GAssetsMgr] Missing texture: " + name + (where.empty() ? "" : " (" + where + ")"));
}

std::shared_ptr<TextureAtlas> GAssetsMgr::getTextureAtlas(const std::string& name) {
    if (name.empty()) return nullptr;
    std::string key = getReflectName(name, false);
    auto atlas = _engineAMgr->getTextureAtlas(key);
    if (atlas) ++_referenceCountDic[key];
    return atlas;
}

std::shared_ptr<Texture> GAssetsMgr::getTextureFromAtlas(const std::string& atlasName, const std::string& regionName) {
    if (atlasName.empty() || regionName.empty()) return nullptr;
    std::string scratch;
    auto atlas = _engineAMgr->getTextureAtlas(reflectName(atlasName, false, scratch));
    if (!atlas) return nullptr;
    // The atlas gets one user for all its regions, not one per region: a count already at 1 or
    // more is left alone. Callers release the atlas name, not the regions.
    if (getRerenceCount(atlasName) < 1) referenceIn(atlasName);
    auto region = atlas->getTexture(regionName);
    if (!region && !mMissingTextures.count(regionName)) {
        // Callers look for a texture of the same name next: missing is only what neither holds.
        bool elsewhere = false;
        // Resolving throws for a region name without a name character; the region then simply
        // counts as not found elsewhere.
        try {
            std::string key = getReflectName(regionName, false);
            elsewhere = _engineAMgr->getTexture(key) != nullptr || isLoading();
        } catch (const std::exception&) {  // a name no texture file can have
        }
        if (!elsewhere) reportMissingTexture(regionName, "atlas " + atlasName);
    }
    return region;
}

std::vector<std::shared_ptr<Texture>> GAssetsMgr::getTexturesFromAtlas(const std::string& atlasName,
                                                                       const std::string& prefix) {
    if (atlasName.empty()) return {};
    auto atlas = _engineAMgr->getTextureAtlas(getReflectName(atlasName, false));
    // Adds no user, unlike getTextureFromAtlas, so these textures alone do not protect their atlas
    // from disposal.
    return atlas ? atlas->getTextures(prefix) : std::vector<std::shared_ptr<Texture>>();
}

bool GAssetsMgr::hasTexture(const std::string& name) const {
    return !name.empty() && _engineAMgr->getTexture(getReflectName(name, false)) != nullptr;
}

bool GAssetsMgr::hasTextureAltas(const std::string& name) const { return heldTextureAtlas(name) != nullptr; }

std::shared_ptr<TextureAtlas> GAssetsMgr::heldTextureAtlas(const std::string& name) const {
    if (name.empty()) return nullptr;
    std::string scratch;
    return _engineAMgr->getTextureAtlas(reflectName(name, false, scratch));
}

std::vector<std::shared_ptr<Texture>>& GAssetsMgr::getTextures(const std::string& prefix,
                                                               std::vector<std::shared_ptr<Texture>>& result) {
    // An empty prefix is passed on as it is, because resolving an empty text would throw.
    return _engineAMgr->getTextures(prefix.empty() ? prefix : getReflectName(prefix, true), result);
}

std::vector<std::string>& GAssetsMgr::getTextureNames(const std::string& prefix, std::vector<std::string>& result) {
    return _engineAMgr->getTextureNames(prefix.empty() ? prefix : getReflectName(prefix, true), result);
}

std::vector<std::string> GAssetsMgr::getSoundNames(const std::string& prefix) {
    return _engineAMgr->getSoundNames(prefix.empty() ? prefix : getReflectName(prefix, true));
}

std::shared_ptr<runtime::Sound> GAssetsMgr::getSound(const std::string& name) {
    if (name.empty()) return nullptr;
    return _engineAMgr->getSound(getReflectName(name, false));
}

std::shared_ptr<runtime::SoundChannel> GAssetsMgr::playSound(const std::string& name, double startTime, int32_t loops,
                                                             const runtime::SoundTransform* transform) {
    if (name.empty()) return nullptr;
    return _engineAMgr->playSound(getReflectName(name, false), startTime, loops, transform);
}

// --- adding and removing ---

void GAssetsMgr::addToEstimate(double width, double height, int32_t sign) {
    // Four bytes per pixel: a 64 x 32 texture adds 64 * 32 * 4 = 8192, and the same sizes with
    // sign -1 take it off again.
    _currentTextureStore = runtime::toInt32(double(_currentTextureStore) + sign * width * height * 4);
}

void GAssetsMgr::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (!texture) return;
    // The first holder of a name keeps it; the newcomer is neither stored nor counted.
    if (_engineAMgr->getTexture(name)) {
        SLOG::ERROR(Config::LanguageConfig::textOrNumber(TEXTURE_NAME_TAKEN_TEXT) + name);
        return;
    }
    // Read before the move below empties the pointer.
    double width = texture->width(), height = texture->height();
    _engineAMgr->addTexture(name, std::move(texture));
    // Removal subtracts these stored numbers instead of asking the texture again, so what was
    // added is exactly what is taken off.
    mTextureSizes[name] = {width, height};
    addToEstimate(width, height, 1);
    // A texture that did not come through the queue gets an entry under its own name, which lets
    // dispose find it. A queued file already has one under its path.
    if (!_loadDic.count(name) && !_directNameDic.count(name)) _loadDic[name] = LOADED;
    clearOverLevelTexture();
}

void GAssetsMgr::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    if (!atlas) return;
    if (_engineAMgr->getTextureAtlas(name)) {
        SLOG::ERROR(Config::LanguageConfig::textOrNumber(ATLAS_NAME_TAKEN_TEXT) + name);
        return;
    }
    const auto& base = atlas->texture();
    // An atlas without a base texture counts as 0 bytes.
    double width = base ? base->width() : 0, height = base ? base->height() : 0;
    _engineAMgr->addTextureAtlas(name, std::move(atlas));
    mAtlasSizes[name] = {width, height};
    addToEstimate(width, height, 1);
    if (!_loadDic.count(name) && !_directNameDic.count(name)) _loadDic[name] = LOADED;
    clearOverLevelTexture();
}

void GAssetsMgr::addSound(const std::string& name, std::shared_ptr<runtime::Sound> sound) {
    _engineAMgr->addSound(name, std::move(sound));
}

void GAssetsMgr::removeTexture(const std::string& name, bool dispose) {
    std::string key = getReflectName(name, false);
    auto size = mTextureSizes.find(key);
    // The size entry marks what this store has added: without one, the estimate and the engine's
    // manager stay untouched.
    if (size != mTextureSizes.end()) {
        addToEstimate(size->second.first, size->second.second, -1);
        mTextureSizes.erase(size);
        _engineAMgr->removeTexture(key, dispose);
    }
    // With `dispose` false the load entries stay, since the picture lives on in an atlas or a
    // font. With true they go, so a later enqueue loads the file again.
    if (dispose) removeForLoadDic(key);
}

void GAssetsMgr::removeTextureAtlas(const std::string& name, bool dispose) {
    std::string key = getReflectName(name, false);
    auto size = mAtlasSizes.find(key);
    if (size != mAtlasSizes.end()) {
        addToEstimate(size->second.first, size->second.second, -1);
        mAtlasSizes.erase(size);
        _engineAMgr->removeTextureAtlas(key, dispose);
    }
    if (dispose) removeForLoadDic(key);
}

void GAssetsMgr::removeSound(const std::string& name) {
    _engineAMgr->removeSound(name);
    removeForLoadDic(name);
}

bool GAssetsMgr::removeForLoadDic(const std::string& name) {
    // The name is tried as a load key, then as a direct name. "ui/hero" stands for both
    // "ui/hero.png" and "ui/hero.xml" when both were queued, so both are forgotten together.
    if (_loadDic.erase(name)) return true;
    auto it = _directNameDic.find(name);
    if (it == _directNameDic.end()) return false;
    for (const std::string& path : it->second) _loadDic.erase(path);
    return !it->second.empty();
}

void GAssetsMgr::purge() {
    for (const auto& [name, size] : mTextureSizes) addToEstimate(size.first, size.second, -1);
    for (const auto& [name, size] : mAtlasSizes) addToEstimate(size.first, size.second, -1);
    // The tables must empty along with the estimate, or a later removal would subtract the same
    // size twice.
    mTextureSizes.clear();
    mAtlasSizes.clear();
    _engineAMgr->purge();
}

void GAssetsMgr::dispose() {
    // The keys are copied because the removals below erase entries from _loadDic.
    std::vector<std::string> keys;
    keys.reserve(_loadDic.size());
    for (const auto& entry : _loadDic) keys.push_back(entry.first);
    for (const std::string& key : keys) {
        if (hasTexture(key)) removeTexture(key, true);
        if (hasTextureAltas(key)) removeTextureAtlas(key, true);
    }
    // What the engine disposes now leaves the estimate too.
    for (const auto& [name, size] : mTextureSizes) addToEstimate(size.first, size.second, -1);
    for (const auto& [name, size] : mAtlasSizes) addToEstimate(size.first, size.second, -1);
    mTextureSizes.clear();
    mAtlasSizes.clear();
    _engineAMgr->dispose();
    // Load states and counts go, while the name tables stay, so a name queued earlier still
    // resolves.
    _loadDic.clear();
    _referenceCountDic.clear();
    _stackForDispose.clear();
    mStacked.clear();
    _enqueue.clear();
    _enqueueList.clear();
    // The timer is cancelled before endLoad, which sets its id to zero and would leave nothing to
    // cancel.
    if (_processNextTimeID) runtime::clearTimeout(_processNextTimeID);
    if (mLoad) endLoad();
    _processNextTimeID = 0;
}

// --- release and disposal ---

void GAssetsMgr::disposeTexture(const runtime::Value& names) {
    // Both clearing functions return at once until this is set.
    mHasStack = true;
    disposeNames(names, 0);
    clearOverLevelTexture();
}

void GAssetsMgr::disposeNames(const runtime::Value& names, int32_t depth) {
    if (auto list = names.getArray()) {
        if (depth >= kMaxNameArrayDepth) {
            runtime::trace("[GAssetsMgr] names nested too deep, skipped");
            return;
        }
        // Lists may nest: each level adds one to the depth, and a list at depth 64 is skipped with
        // a trace.
        for (const runtime::Value& item : *list) disposeNames(item, depth + 1);
    } else if (const std::string* name = names.getString()) {
        // A name with users left is not stacked, and one without is stacked once, as mStacked
        // remembers it. It goes in as the caller wrote it and is resolved again at disposal.
        if (referenceOut(*name) < 1 && mStacked.insert(*name).second) _stackForDispose.push_back(*name);
    }
}

bool GAssetsMgr::disposeStacked(const std::string& name) {
    // A user may have come back since the name was stacked; the texture then stays and the name
    // just leaves the stack.
    if (getRerenceCount(name) > 0) return false;
    // Both removals run, because the name alone does not tell a texture from an atlas.
    removeTexture(name, true);
    removeTextureAtlas(name, true);
    return true;
}

void GAssetsMgr::clearOverLevelTexture() {
    if (!mHasStack) return;
    int32_t start = runtime::getTimer();
    size_t taken = 0;
    // Oldest names go first, until the estimate is no longer above the level. Below it, stacked
    // textures stay in the store and can be handed out again without loading.
    while (_currentTextureStore > DANGER_TEXTURE_LEVEL && taken < _stackForDispose.size()) {
        std::string name = _stackForDispose[taken++];
        // Unmarked, so that a later release can stack the name again.
        mStacked.erase(name);
        // A name still in use frees nothing and skips the time check. After a real disposal the
        // budget may end the pass, and the remaining names wait for the next call.
        if (!disposeStacked(name)) continue;
        if (runtime::getTimer() - start > DISPOSE_BUDGET_MS) break;
    }
    // The taken names leave in one step; erasing each at the front would shift the rest every
    // time.
    _stackForDispose.erase(_stackForDispose.begin(), _stackForDispose.begin() + static_cast<ptrdiff_t>(taken));
}

void GAssetsMgr::clearStackTexture() {
    if (!mHasStack) return;
    // Unlike clearOverLevelTexture, this goes through all stacked names, whatever the estimate
    // says and without a time budget.
    std::vector<std::string> names;
    names.swap(_stackForDispose);
    mStacked.clear();
    for (const std::string& name : names) disposeStacked(name);
}

void GAssetsMgr::OnSysCfgInited(runtime::Event*) {
    int32_t megabytes = 0;
    try {
        megabytes = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_MAX_ASSETS_BUFFER).toInt();
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("[GAssetsMgr] system values unreadable: ") + e.what());
        return;
    }
    // Megabytes to bytes: 64 << 20 is 67108864. A failed read has returned above and leaves the
    // former level in force.
    DANGER_TEXTURE_LEVEL = static_cast<int32_t>(static_cast<uint32_t>(megabytes) << 20);
}

// --- loading queue ---

std::shared_ptr<EnqueueNorm> GAssetsMgr::enqueue(const runtime::Value& assets) {
    // Calls up to the next loadQueue share one batch, so its progress covers the files of them
    // all.
    ++mEnqueueCalls;
    // A batch that ended before its loadQueue (only held files) has left the list:
    // files added to it would never be reported.
    if (_eqn && std::find(_enqueueList.begin(), _enqueueList.end(), _eqn) == _enqueueList.end()) _eqn = nullptr;
    if (!_eqn) {
        _eqn = std::make_shared<EnqueueNorm>();
        _enqueueList.push_back(_eqn);
    }
    std::vector<runtime::Value> others;
    enqueuePaths(assets, others, 0);
    // Objects other than paths go to the engine's own queue; the batch returned here does not wait
    // for them.
    for (const runtime::Value& other : others) _engineAMgr->enqueue(other);
    return _eqn;
}

void GAssetsMgr::enqueuePaths(const runtime::Value& assets, std::vector<runtime::Value>& others, int32_t depth) {
    if (auto list = assets.getArray()) {
        if (depth >= kMaxNameArrayDepth) {
            runtime::trace("[GAssetsMgr] paths nested too deep, skipped");
            return;
        }
        for (const runtime::Value& item : *list) enqueuePaths(item, others, depth + 1);
    } else if (const std::string* path = assets.getString()) {
        push2Queue(*path, _eqn);
    } else {
        others.push_back(assets);
    }
}

void GAssetsMgr::push2Queue(const std::string& path, const std::shared_ptr<EnqueueNorm>& tracker) {
    // "ui/hero.png" gets the item name "ui/hero", the name its texture is later stored under.
    EnqueueNorm::Item item{path, getPreName(path) + getName(runtime::Value(path))};
    auto state = _loadDic.find(path);
    // A file that another batch is already loading still joins this one, so both hear of it. A
    // file already held does not, so a batch of held files stays empty and setProgress reports 1
    // at once.
    if ((state == _loadDic.end() || state->second != LOADED) && tracker) tracker->appendEnqueueObj(item);
    // A path with a load entry is not queued a second time, whether it is loading or held.
    if (state != _loadDic.end()) return;
    _enqueue.push_back(item);
    _loadDic[path] = LOADING;
    // These entries carry the later name resolution: path to direct name, bare name to direct
    // names, direct name to its paths.
    _fullPathNameDic[path] = item.name;
    appendOnce(_suffixNameDic[getName(runtime::Value(path))], item.name);
    appendOnce(_directNameDic[item.name], path);
}

void GAssetsMgr::loadQueue(EnqueueNorm::Progress onProgress) {
    if (!engine::core::Engine::context())
        throw runtime::Error("The Engine instance needs to be ready before textures can be loaded.");
    // Closes the batch, so the next enqueue opens a new one. The check above comes first: when it
    // throws, the batch stays open.
    _eqn = nullptr;
    auto chain = std::make_shared<Chain>();
    chain->onProgress = std::move(onProgress);
    // resume measures its progress against this starting length.
    chain->numElements = _enqueue.size();
    resume(chain);
}

void GAssetsMgr::resume(const std::shared_ptr<Chain>& chain) {
    // Four files at the start and one still queued give 1 - 1 / 4 = 0.75. Files added later can
    // make the queue longer than it was, hence the floor at 0.
    double queued = static_cast<double>(_enqueue.size());
    chain->currentRatio = _enqueue.empty()          ? 1.0
                          : chain->numElements == 0 ? 0.0
                                                    : std::max(0.0, 1.0 - queued / chain->numElements);
    // Runs before the progress calls and completeSource, so an atlas whose files have arrived is
    // in the store when callers hear of it.
    xmlPass();
    if (engine::core::Engine::context() && !_engineAMgr->isLoading()) {
        // Objects other than paths, handed to the engine's own queue.
        std::weak_ptr<Chain> weak = chain;
        // The engine's queue and this one weigh the same: 0.5 there and 1 here report 0.75. The
        // weak pointer keeps this callback from holding the chain alive.
        _engineAMgr->loadQueue(mSubs.bind([weak](double ratio) {
            auto c = weak.lock();
            if (!c) return;
            if (ratio != 0) c->scurrentRatio = ratio;
            if (c->onProgress)
                runtime::guard("asset queue progress",
                               [&] { c->onProgress((c->scurrentRatio + c->currentRatio) / 2); });
        }));
    }
    // processNext leaves the id set while its file loads, so a second loadQueue does not start
    // another file beside it. Going through a timer also keeps files that complete at once from
    // nesting ever deeper calls.
    if (!_enqueue.empty() && _processNextTimeID == 0)
        _processNextTimeID = runtime::setTimeout(mSubs.bind([this, chain] { processNext(chain); }), 1);
    // A caller's failure must not keep the batches below from completing.
    if (chain->onProgress)
        runtime::guard("asset queue progress", [&] {
            chain->onProgress(chain->scurrentRatio != 0 ? (chain->scurrentRatio + chain->currentRatio) / 2
                                                        : chain->currentRatio);
        });
    // The loaded file is reported last, after the XML is built. It is reset first, so the next
    // pass over this chain does not report it again.
    if (chain->currentAssetInfo) {
        EnqueueNorm::Item done = std::move(*chain->currentAssetInfo);
        chain->currentAssetInfo.reset();
        completeSource(done);
    }
    // The queue's files are decoded, uploaded and freed: their pages go back to the system.
    if (_enqueue.empty()) runtime::System::returnFreedMemorySoon();
}

void GAssetsMgr::processNext(const std::shared_ptr<Chain>& chain) {
    // The queue can empty before the timer fires, as dropMate takes files out. With the id at zero
    // a later resume can set a new timer.
    if (_enqueue.empty()) {
        _processNextTimeID = 0;
        return;
    }
    EnqueueNorm::Item item = _enqueue.front();
    _enqueue.erase(_enqueue.begin());
    // resume reports this file once its load has ended; failLoad clears it instead.
    chain->currentAssetInfo = item;
    runtime::clearTimeout(_processNextTimeID);
    loadRawAsset(item, chain);
}

namespace {
std::string extensionOf(const std::string& url) {
    // "UI/Hero.PNG" gives "png". A text without a dot comes back whole, in lower case.
    size_t dot = url.rfind('.');
    std::string ext = dot == std::string::npos ? url : url.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}
}  // namespace

void GAssetsMgr::loadRawAsset(const EnqueueNorm::Item& item, const std::shared_ptr<Chain>& chain) {
    using GameBase::LoadMgr::FileLoader;
    std::string ext = extensionOf(item.asset);
    // An extension not listed here, such as "png", is loaded as an image.
    FileKind kind = ext == "atf"                   ? FileKind::Compressed
                    : ext == "fnt" || ext == "xml" ? FileKind::Xml
                    : ext == "mp3"                 ? FileKind::Sound
                                                   : FileKind::Image;
    // The callbacks carry this number, so an answer that arrives after its load has ended no
    // longer matches mLoad and is dropped.
    uint64_t serial = ++mLoadSerial;
    auto loader = FileLoader::getInstance();
    Load load;
    load.serial = serial;
    load.url = item.asset;
    load.chain = chain;
    // A path that could not be read before is not requested again. It goes straight to failLoad,
    // which still ends its batches and moves the queue on; the current path is set so that its
    // mate is dropped too.
    if (mFailedPaths.count(item.asset)) {
        _currentLoadPath = item.asset;
        mLoad = std::move(load);
        failLoad(serial, "cannot be read", true);
        return;
    }
    load.callback = FileLoader::Callback(mSubs.bind(
        [this, serial, kind, name = item.name](const runtime::Value& v) { onRawLoaded(serial, kind, name, v); }));
    load.errorListener = loader->addEventListener(
        FileLoader::LOAD_ERROR,
        runtime::Listener(mSubs.bind([this, serial](runtime::Event* e) { onLoadError(serial, e); })));
    // Recorded before the request: a cached file completes inside it.
    _currentLoadPath = item.asset;
    // A separate copy, since the file can complete inside load(), and endLoad then empties mLoad
    // with the callback in it.
    FileLoader::Callback callback = load.callback;
    mLoad = std::move(load);
    try {
        // The last argument is true for images only: onRawLoaded needs a Bitmap for them and a
        // ByteArray for the other kinds.
        loader->load(item.asset, callback, GameBase::LoadMgr::Loadlevel::MID, kind == FileKind::Image);
    } catch (const std::exception& e) {
        // If the load already ended inside the call, the serial no longer matches and this changes
        // nothing.
        failLoad(serial, e.what(), true);
    }
}

void GAssetsMgr::onRawLoaded(uint64_t serial, FileKind kind, const std::string& name, const runtime::Value& content) {
    if (!mLoad || mLoad->serial != serial) return;
    try {
        auto bytes = content.isObject() ? content.as<runtime::ByteArray>() : nullptr;
        if (kind != FileKind::Image && !bytes)
            throw runtime::Error("Unsupported asset type: " + runtime::typeName(content));
        switch (kind) {
            case FileKind::Compressed: {
                // The store kept the picture when its atlas went: the new copy
                // would be refused and its upload, which ends this load, never
                // reported, stalling every load queued after it.
                if (_engineAMgr->getTexture(name)) break;
                // The upload ends this load through completeLoad, hence the return that skips the
                // call at the end.
                auto done = mSubs.bind([this, serial](engine::textures::ConcreteTexture*) { completeLoad(serial); });
                addTexture(name, Texture::fromAtfData(bytes, scaleFactor(), useMipMaps(), done));
                return;  // completes once uploaded
            }
            case FileKind::Xml: {
                auto xml = runtime::XML::parse(std::string_view(
                    reinterpret_cast<const char*>(std::as_const(*bytes).data().data()), bytes->length()));
                std::string root = xml->localName();
                // Only atlas and font descriptions are accepted; another root fails the load.
                if (root != ATLAS_ROOT && root != FONT_ROOT)
                    throw runtime::Error("XML contents not recognized: " + root);
                // The key is the document's address, which stays valid because mXmls owns the
                // document. Building waits for xmlPass, since the texture may not have arrived
                // yet.
                _nameHelpDic[xml.get()] = name;
                mXmls.push_back(std::move(xml));
                break;
            }
            case FileKind::Sound: {
                auto sound = std::make_shared<runtime::Sound>();
                sound->loadCompressedDataFromByteArray(*bytes, bytes->length());
                addSound(name, std::move(sound));
                break;
            }
            case FileKind::Image: {
                auto bitmap = content.isObject() ? content.as<runtime::Bitmap>() : nullptr;
                if (!bitmap || !bitmap->bitmapData())
                    throw runtime::Error("Unsupported asset type: " + runtime::typeName(content));
                auto texture = Texture::fromBitmap(bitmap, useMipMaps(), false, scaleFactor(), "bgra");
                if (auto* root = texture->root()) {
                    // Weak, so that the texture's own restore handler does not keep it alive.
                    std::weak_ptr<Texture> weak = texture;
                    root->setOnRestore(
                        mSubs.bind([this, name, url = mLoad->url, weak] { restoreTexture(name, url, weak); }));
                }
                addTexture(name, texture);
                // The pixels are freed once the texture is made; a restore reads the file again
                // from the url captured above.
                bitmap->bitmapData()->dispose();
                break;
            }
        }
    } catch (const std::exception& e) {
        // A file that cannot be decoded fails alone: failLoad goes on with the rest of the queue.
        failLoad(serial, e.what());
        return;
    }
    completeLoad(serial);
}

GAssetsMgr::Load GAssetsMgr::endLoad() {
    // mLoad must be set. The record is moved out before the reset so that the caller still has its
    // chain to resume.
    Load load = std::move(*mLoad);
    mLoad.reset();
    load.errorListener.cancel();
    // The file loader would otherwise call it again at the next load of the path.
    if (auto loader = GameBase::LoadMgr::FileLoader::getInstance()) loader->removeCallback(load.url, load.callback);
    _currentLoadPath.clear();
    // resume starts no file while the id is set, so a load has to end here before resume is
    // called.
    _processNextTimeID = 0;
    return load;
}

void GAssetsMgr::completeLoad(uint64_t serial) {
    if (!mLoad || mLoad->serial != serial) return;
    Load load = endLoad();
    resume(load.chain);
}

void GAssetsMgr::onLoadError(uint64_t serial, runtime::Event* e) {
    auto* event = dynamic_cast<common::Events::ParamEvent*>(e);
    if (!event || !mLoad || mLoad->serial != serial) return;
    // The loader also reports failures of files requested elsewhere, so the event's path is made
    // relative and compared with the current one.
    if (GameBase::VersionMgr::GetPath::relativelyPath(event->data().toString()) != mLoad->url) return;
    failLoad(serial, "cannot be read", true);
}

void GAssetsMgr::failLoad(uint64_t serial, const std::string& reason, bool unreadable) {
    if (!mLoad || mLoad->serial != serial) return;
    // Copied, because endLoad moves the record away.
    std::string url = mLoad->url;
    // An unreadable file is logged once and remembered. Content that could not be used is logged
    // at each try and is not remembered, so it may be requested again.
    if (!unreadable || mFailedPaths.insert(url).second) SLOG::ERROR("[GAssetsMgr] " + url + ": " + reason);
    // Already forgotten when another listener of the same failure called unFinishLoad.
    bool current = _currentLoadPath == url;
    Load load = endLoad();
    EnqueueNorm::Item failed =
        load.chain->currentAssetInfo.value_or(EnqueueNorm::Item{url, getDirectName(runtime::Value(url))});
    // Without this, resume would report the failed file as complete.
    load.chain->currentAssetInfo.reset();
    // An entry left as LOADING would keep push2Queue from queueing the path again.
    _loadDic.erase(url);
    failSource(failed);
    if (current) dropMate(url);
    // The rest of the queue does not depend on this file.
    resume(load.chain);
}

// Gives up the current load, named by a path or by an event that carries one. Other values, and
// paths that are not the current one, change nothing.
void GAssetsMgr::unFinishLoad(const runtime::Value& x) {
    std::string path;
    if (const std::string* text = x.getString()) {
        path = *text;
    } else if (auto* event = x.isObject() ? dynamic_cast<common::Events::ParamEvent*>(x.getObject().get()) : nullptr) {
        path = event->data().toString();
    } else {
        return;
    }
    std::string rel = GameBase::VersionMgr::GetPath::relativelyPath(path);
    if (rel.empty() || rel != _currentLoadPath) return;
    _loadDic.erase(rel);
    _processNextTimeID = 0;
    // Once per file: a second listener of the same failure changes nothing.
    _currentLoadPath.clear();
    dropMate(rel);
}

// Drops the first queued file with the same direct name: when "ui/hero.png" fails, "ui/hero.xml"
// has no picture to build an atlas from. The batches that wait for the dropped file fail as well.
void GAssetsMgr::dropMate(const std::string& rel) {
    std::string direct = getDirectName(runtime::Value(rel));
    auto mate =
        std::find_if(_enqueue.begin(), _enqueue.end(), [&](const EnqueueNorm::Item& i) { return i.name == direct; });
    if (mate == _enqueue.end()) return;
    EnqueueNorm::Item dropped = *mate;
    _enqueue.erase(mate);
    // Not left "loading": a later request loads it again.
    _loadDic.erase(dropped.asset);
    failSource(dropped);
}

void GAssetsMgr::completeSource(const EnqueueNorm::Item& item) {
    // Marked before the batches are told, so a callback that queues the same path again finds it
    // held.
    _loadDic[item.asset] = LOADED;
    // Progress functions may queue more: walk a copy.
    std::vector<std::shared_ptr<EnqueueNorm>> trackers = _enqueueList;
    for (const auto& tracker : trackers)
        if (tracker->completeSource(item.name)) std::erase(_enqueueList, tracker);
}

void GAssetsMgr::failSource(const EnqueueNorm::Item& item) {
    // Batches that waited for the file end and leave the list; the others keep going. The copy
    // lets an error function queue more during the walk.
    std::vector<std::shared_ptr<EnqueueNorm>> trackers = _enqueueList;
    for (const auto& tracker : trackers)
        if (tracker->failSource(item)) std::erase(_enqueueList, tracker);
}

void GAssetsMgr::xmlPass() {
    // Atlases come before fonts, and each kind keeps its order of arrival. A document whose
    // texture is not in the store yet waits for the next pass.
    std::stable_partition(mXmls.begin(), mXmls.end(),
                          [](const std::shared_ptr<runtime::XML>& x) { return x->localName() == ATLAS_ROOT; });
    std::vector<std::shared_ptr<runtime::XML>> waiting;
    for (const auto& xml : mXmls) {
        std::string name = getDirectName(runtime::Value(xml));
        bool built = false;
        try {
            if (xml->localName() == ATLAS_ROOT) {
                // Asked of the engine's manager directly, so the store's own look-up counts no
                // user.
                if (auto texture = _engineAMgr->getTexture(getReflectName(name, false))) {
                    // An atlas already held under the name keeps it; the new image goes.
                    bool taken = _engineAMgr->getTextureAtlas(name) != nullptr;
                    // The atlas adds its base's size to the estimate and removeTexture takes the
                    // texture's off, so the picture ends up counted once. With `taken` false the
                    // texture is not disposed, since the new atlas draws from it.
                    if (!taken) addTextureAtlas(name, std::make_shared<TextureAtlas>(texture, xml.get()));
                    removeTexture(name, taken);
                    built = true;
                }
            } else if (auto texture = getTexture(name)) {
                engine::text::TextField::registerBitmapFont(
                    std::make_shared<engine::text::BitmapFont>(texture, xml.get()));
                // The font goes on using the picture, so it leaves the store undisposed, and the
                // user that getTexture counted is given back.
                removeTexture(name, false);
                referenceOut(name);
                built = true;
            }
        } catch (const std::exception& e) {
            SLOG::ERROR("[GAssetsMgr] " + name + ": " + e.what());
            built = true;  // dropped: it would fail again at every pass
        }
        // A finished document's name entry must go with it, because a later document could get the
        // same address.
        if (built)
            _nameHelpDic.erase(xml.get());
        else
            waiting.push_back(xml);
    }
    mXmls.swap(waiting);
}

void GAssetsMgr::restoreTexture(const std::string& name, const std::string& url,
                                const std::weak_ptr<Texture>& texture) {
    reLoadAsset(name, url, [texture](const std::shared_ptr<runtime::Bitmap>& bitmap) {
        // The texture may be gone by the time the file arrives; the bitmap is then just freed
        // below.
        if (auto t = texture.lock(); t && t->root()) {
            try {
                t->root()->uploadBitmap(*bitmap);
            } catch (const std::exception& e) {
                SLOG::DEBUG(std::string("Texture restoration failed: ") + e.what());
            }
        }
        if (bitmap->bitmapData()) bitmap->bitmapData()->dispose();
    });
}

void GAssetsMgr::reLoadAsset(const std::string&, const std::string& asset,
                             std::function<void(const std::shared_ptr<runtime::Bitmap>&)> onLoaded) {
    std::string ext = extensionOf(asset);
    // Only these formats are read again; with another extension nothing is loaded and onLoaded is
    // not called.
    if (ext != "jpg" && ext != "jpeg" && ext != "png" && ext != "gif") return;
    auto callback = mSubs.bind([onLoaded = std::move(onLoaded)](const runtime::Value& content) {
        // Content that is not a Bitmap is dropped without calling onLoaded.
        if (auto bitmap = content.isObject() ? content.as<runtime::Bitmap>() : nullptr) onLoaded(bitmap);
    });
    // Goes straight to the file loader, past the queue, so load states and batches do not change.
    GameBase::LoadMgr::FileLoader::getInstance()->load(asset, GameBase::LoadMgr::FileLoader::Callback(callback),
                                                       GameBase::LoadMgr::Loadlevel::MID, true);
}

// --- settings ---

double GAssetsMgr::scaleFactor() const { return _engineAMgr->scaleFactor(); }
// These settings live in the engine's manager and are read when a file is decoded, so a change
// affects later files, not textures already made.
void GAssetsMgr::setScaleFactor(double value) { _engineAMgr->setScaleFactor(value); }
bool GAssetsMgr::useMipMaps() const { return _engineAMgr->useMipMaps(); }
void GAssetsMgr::setUseMipMaps(bool value) { _engineAMgr->setUseMipMaps(value); }
bool GAssetsMgr::verbose() const { return _engineAMgr->verbose(); }
void GAssetsMgr::setVerbose(bool value) { _engineAMgr->setVerbose(value); }
void GAssetsMgr::testTextureStorage() const { runtime::trace("!!!"); }

int32_t GAssetsMgr::loadState(const std::string& name) const {
    // The name is not resolved: it must be a queued file's full path, or the own name of a texture
    // or atlas added directly. An unknown name gives -1.
    auto it = _loadDic.find(name);
    return it == _loadDic.end() ? -1 : it->second;
}

}  // namespace GameBase::AssetsMgr
