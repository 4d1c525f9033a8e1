#include "core/GameBase/AssetsMgr/GAssetsMgr.h"

#include <algorithm>
#include <cassert>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "display/utils/AssetManager.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace GameBase::AssetsMgr {

using engine::textures::Texture;
using engine::textures::TextureAtlas;
using GameBase::Log::controller::SLOG;

namespace {

std::shared_ptr<GAssetsMgr> gInstance;
bool gConstructed = false;

// Arrays nested deeper than this are outside input gone wrong, not a list of names.
constexpr int32_t kMaxNameArrayDepth = 64;

bool isLineTerminator(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }

// A character of a bare name: ASCII letters, digits, "_", "-" and the runtime's white space.
bool isNameChar(char32_t c) {
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) || c == '_' || c == '-' || c == ' ' || (c >= 9 && c <= 13);
    return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// The run of name characters starting at byte `at`; empty when there is none.
std::string nameRunAt(const std::string& text, size_t at) {
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = begin + text.size();
    const unsigned char* p = begin + at;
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
    for (auto it = slashes.rbegin(); it != slashes.rend(); ++it) {
        std::string run = nameRunAt(text, *it + 1);
        if (!run.empty()) return run;
    }
    return firstRun == std::string::npos ? std::string() : nameRunAt(text, firstRun);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void appendOnce(std::vector<std::string>& list, const std::string& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

std::shared_ptr<GAssetsMgr> GAssetsMgr::getInstance() {
    if (!gInstance) gInstance = std::make_shared<GAssetsMgr>();
    return gInstance;
}

void GAssetsMgr::resetInstance() {
    if (gInstance) gInstance->dispose();
    gInstance.reset();
    gConstructed = false;
    DANGER_TEXTURE_LEVEL = DEFAULT_DANGER_TEXTURE_LEVEL;
    _currentTextureStore = 0;
}

GAssetsMgr::GAssetsMgr() {
    if (gConstructed) throw runtime::Error(MULTI_CONSTRUCT);
    gConstructed = true;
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
    replaceAll(text, "%20", " ");
    std::string name = bareName(text);
    if (name.empty()) throw runtime::ArgumentError("Could not extract name from String '" + text + "'");
    return name;
}

std::string GAssetsMgr::getPreName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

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
    std::string direct = getDirectName(runtime::Value(name));
    auto it = _suffixNameDic.find(direct);
    if (it != _suffixNameDic.end() && !it->second.empty()) return it->second.front();
    if (!prefixSearch) return direct;
    for (auto p = _suffixNameDic.lower_bound(direct); p != _suffixNameDic.end() && p->first.starts_with(direct); ++p)
        if (!p->second.empty()) return p->second.front();
    return direct;
}

// --- reference counts ---

int32_t GAssetsMgr::referenceIn(const std::string& name) {
    int32_t& count = _referenceCountDic[getReflectName(name, false)];
    return ++count;
}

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
    auto own = _referenceCountDic.find(name);
    if (own != _referenceCountDic.end() && own->second != 0) return own->second;
    auto it = _referenceCountDic.find(getReflectName(name, false));
    return it == _referenceCountDic.end() ? 0 : it->second;
}

// --- getters ---

std::shared_ptr<Texture> GAssetsMgr::getTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto texture = _engineAMgr->getTexture(getReflectName(name, false));
    if (texture) referenceIn(name);
    return texture;
}

std::shared_ptr<TextureAtlas> GAssetsMgr::getTextureAtlas(const std::string& name) {
    if (name.empty()) return nullptr;
    auto atlas = _engineAMgr->getTextureAtlas(getReflectName(name, false));
    if (atlas) referenceIn(name);
    return atlas;
}

std::shared_ptr<Texture> GAssetsMgr::getTextureFromAtlas(const std::string& atlasName, const std::string& regionName) {
    if (atlasName.empty() || regionName.empty()) return nullptr;
    auto atlas = _engineAMgr->getTextureAtlas(getReflectName(atlasName, false));
    if (!atlas) return nullptr;
    if (getRerenceCount(atlasName) < 1) referenceIn(atlasName);
    return atlas->getTexture(regionName);
}

std::vector<std::shared_ptr<Texture>> GAssetsMgr::getTexturesFromAtlas(const std::string& atlasName,
                                                                      const std::string& prefix) {
    if (atlasName.empty()) return {};
    auto atlas = _engineAMgr->getTextureAtlas(getReflectName(atlasName, false));
    return atlas ? atlas->getTextures(prefix) : std::vector<std::shared_ptr<Texture>>();
}

bool GAssetsMgr::hasTexture(const std::string& name) const {
    return !name.empty() && _engineAMgr->getTexture(getReflectName(name, false)) != nullptr;
}

bool GAssetsMgr::hasTextureAltas(const std::string& name) const {
    return !name.empty() && _engineAMgr->getTextureAtlas(getReflectName(name, false)) != nullptr;
}

std::vector<std::shared_ptr<Texture>>& GAssetsMgr::getTextures(const std::string& prefix,
                                                               std::vector<std::shared_ptr<Texture>>& result) {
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
    _currentTextureStore = runtime::toInt32(double(_currentTextureStore) + sign * width * height * 4);
}

void GAssetsMgr::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (!texture) return;
    if (_engineAMgr->getTexture(name)) {
        SLOG::ERROR(Config::LanguageConfig::textOrNumber(TEXTURE_NAME_TAKEN_TEXT) + name);
        return;
    }
    double width = texture->width(), height = texture->height();
    _engineAMgr->addTexture(name, std::move(texture));
    mTextureSizes[name] = {width, height};
    addToEstimate(width, height, 1);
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
    if (size != mTextureSizes.end()) {
        addToEstimate(size->second.first, size->second.second, -1);
        mTextureSizes.erase(size);
        _engineAMgr->removeTexture(key, dispose);
    }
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
    if (_loadDic.erase(name)) return true;
    auto it = _directNameDic.find(name);
    if (it == _directNameDic.end()) return false;
    for (const std::string& path : it->second) _loadDic.erase(path);
    return !it->second.empty();
}

void GAssetsMgr::purge() {
    for (const auto& [name, size] : mTextureSizes) addToEstimate(size.first, size.second, -1);
    for (const auto& [name, size] : mAtlasSizes) addToEstimate(size.first, size.second, -1);
    mTextureSizes.clear();
    mAtlasSizes.clear();
    _engineAMgr->purge();
}

void GAssetsMgr::dispose() {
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
    _loadDic.clear();
    _referenceCountDic.clear();
    _stackForDispose.clear();
    _enqueue.clear();
    _enqueueList.clear();
}

// --- release and disposal ---

void GAssetsMgr::disposeTexture(const runtime::Value& names) {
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
        for (const runtime::Value& item : *list) disposeNames(item, depth + 1);
    } else if (const std::string* name = names.getString()) {
        if (referenceOut(*name) < 1 &&
            std::find(_stackForDispose.begin(), _stackForDispose.end(), *name) == _stackForDispose.end())
            _stackForDispose.push_back(*name);
    }
}

bool GAssetsMgr::disposeStacked(const std::string& name) {
    if (getRerenceCount(name) > 0) return false;
    removeTexture(name, true);
    removeTextureAtlas(name, true);
    return true;
}

void GAssetsMgr::clearOverLevelTexture() {
    if (!mHasStack) return;
    int32_t start = runtime::getTimer();
    size_t taken = 0;
    while (_currentTextureStore > DANGER_TEXTURE_LEVEL && taken < _stackForDispose.size()) {
        std::string name = _stackForDispose[taken++];
        if (!disposeStacked(name)) continue;
        if (runtime::getTimer() - start > DISPOSE_BUDGET_MS) break;
    }
    _stackForDispose.erase(_stackForDispose.begin(), _stackForDispose.begin() + static_cast<ptrdiff_t>(taken));
}

void GAssetsMgr::clearStackTexture() {
    if (!mHasStack) return;
    std::vector<std::string> names;
    names.swap(_stackForDispose);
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
    DANGER_TEXTURE_LEVEL = static_cast<int32_t>(static_cast<uint32_t>(megabytes) << 20);
}

// --- loading queue ---

std::shared_ptr<EnqueueNorm> GAssetsMgr::enqueue(const runtime::Value& assets) {
    if (!_eqn) {
        _eqn = std::make_shared<EnqueueNorm>();
        _enqueueList.push_back(_eqn);
    }
    std::vector<runtime::Value> others;
    enqueuePaths(assets, others, 0);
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
    EnqueueNorm::Item item{path, getPreName(path) + getName(runtime::Value(path))};
    auto state = _loadDic.find(path);
    if ((state == _loadDic.end() || state->second != LOADED) && tracker) tracker->appendEnqueueObj(item);
    if (state != _loadDic.end()) return;
    _enqueue.push_back(item);
    _loadDic[path] = LOADING;
    _fullPathNameDic[path] = item.name;
    appendOnce(_suffixNameDic[getName(runtime::Value(path))], item.name);
    appendOnce(_directNameDic[item.name], path);
}

// --- settings ---

double GAssetsMgr::scaleFactor() const { return _engineAMgr->scaleFactor(); }
void GAssetsMgr::setScaleFactor(double value) { _engineAMgr->setScaleFactor(value); }
bool GAssetsMgr::useMipMaps() const { return _engineAMgr->useMipMaps(); }
void GAssetsMgr::setUseMipMaps(bool value) { _engineAMgr->setUseMipMaps(value); }
bool GAssetsMgr::verbose() const { return _engineAMgr->verbose(); }
void GAssetsMgr::setVerbose(bool value) { _engineAMgr->setVerbose(value); }
void GAssetsMgr::testTextureStorage() const { runtime::trace("!!!"); }

int32_t GAssetsMgr::loadState(const std::string& name) const {
    auto it = _loadDic.find(name);
    return it == _loadDic.end() ? -1 : it->second;
}

}  // namespace GameBase::AssetsMgr
