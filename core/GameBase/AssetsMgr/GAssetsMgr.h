#pragma once
// The one place where the client keeps its GPU textures, atlases and sounds
// between screens, over the engine's asset manager. An asset is reached by its
// path, by the path without extension or by its bare file name; every asset has a
// reference count, and a released one waits on a stack until the texture-memory
// estimate passes the danger level (system value 76, in megabytes) or the stack
// is cleared (background, reset). A count never goes below zero: a double
// release is logged and clamped (an assertion in debug builds), so one view's
// mistake cannot free a texture another view still draws.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/GameBase/AssetsMgr/EnqueueNorm.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Bitmap;
class Event;
class Sound;
class SoundChannel;
struct SoundTransform;
class XML;
}  // namespace runtime
namespace engine::textures {
class Texture;
class TextureAtlas;
}  // namespace engine::textures
namespace engine::utils {
class AssetManager;
}

namespace GameBase::AssetsMgr {

class GAssetsMgr {
    VELMORA_SINGLETON_WITH_TEXT(GAssetsMgr, Shared, getInstance, Process, MULTI_CONSTRUCT)
public:
    static constexpr const char* MULTI_CONSTRUCT = "GameBase.AssetsMgr.GAssetsMgr Multi_construct!";
    static constexpr int32_t DEFAULT_DANGER_TEXTURE_LEVEL = 150000000;
    static constexpr int32_t SYS_MAX_ASSETS_BUFFER = 76;
    static constexpr int32_t LOADING = 0;
    static constexpr int32_t LOADED = 1;
    // Texts logged when a name is already taken by a texture / an atlas.
    static constexpr int32_t TEXTURE_NAME_TAKEN_TEXT = 1162;
    static constexpr int32_t ATLAS_NAME_TAKEN_TEXT = 1163;
    // Time one disposal check may spend, after each disposed asset.
    static constexpr int32_t DISPOSE_BUDGET_MS = 5;
    // Root elements of the two kinds of XML files the queue reads.
    static constexpr const char* ATLAS_ROOT = "TextureAtlas";
    static constexpr const char* FONT_ROOT = "font";
    static constexpr const char* COUNT_BELOW_ZERO = "[GAssetsMgr] reference count below zero, kept at 0: ";

    // Texture-memory estimate (bytes) above which stacked assets are disposed.
    static inline int32_t DANGER_TEXTURE_LEVEL = DEFAULT_DANGER_TEXTURE_LEVEL;
    // Running estimate of the texture memory held, in bytes (width x height x 4 each).
    static inline int32_t _currentTextureStore = 0;

    // resetInstance() disposes and drops the store and resets the level and estimate (tests; a full restart).
    void endSingleton();

    // Throws MULTI_CONSTRUCT when the store exists. Takes the danger level from the
    // system values at once when they are already read, and again at every
    // "evt_sys_cfg_inited".
    GAssetsMgr();
    ~GAssetsMgr();
    GAssetsMgr(const GAssetsMgr&) = delete;
    GAssetsMgr& operator=(const GAssetsMgr&) = delete;

    // --- names ---
    // The bare name of a text or file reference: the file name without folders and
    // extension ("a/b/kuang.atf" gives "kuang", "a.b.png" gives "a"); ArgumentError
    // for other values and for texts without one.
    std::string getName(const runtime::Value& asset) const;
    // The path up to and including its last "/"; empty without one.
    static std::string getPreName(const std::string& path);
    // Folder prefix + bare name; a loaded XML document gives its file's; null gives "".
    std::string getDirectName(const runtime::Value& asset) const;
    // The name the asset is held under: a bare name of a queued asset gives the
    // direct name queued first under it; with prefixSearch also a beginning of one.
    std::string getReflectName(const std::string& name, bool prefixSearch = false) const;

    // --- reference counts ---
    int32_t referenceIn(const std::string& name);
    // One reference less; 0 without a count (nothing stored).
    int32_t referenceOut(const std::string& name);
    int32_t getRerenceCount(const std::string& name) const;

    // --- getters (an empty name gives nothing) ---
    // Takes a reference when found (a region of a held atlas too). A name not held
    // while nothing is loading is a texture the bundle lacks: a warning, once per name.
    std::shared_ptr<engine::textures::Texture> getTexture(const std::string& name);
    std::shared_ptr<engine::textures::TextureAtlas> getTextureAtlas(const std::string& name);
    // Keeps the atlas at one reference at least; repeated calls add no more. A
    // held atlas without the region, when no texture of that name is held either,
    // is a warning once per name.
    std::shared_ptr<engine::textures::Texture> getTextureFromAtlas(const std::string& atlasName,
                                                                   const std::string& regionName);
    // The one warning of a texture name the bundle lacks (later calls for the
    // same name log nothing).
    void reportMissingTexture(const std::string& name, const std::string& where = "");
    // No reference taken. Empty when the atlas is not held.
    std::vector<std::shared_ptr<engine::textures::Texture>> getTexturesFromAtlas(const std::string& atlasName,
                                                                                 const std::string& prefix);
    bool hasTexture(const std::string& name) const;
    bool hasTextureAltas(const std::string& name) const;
    // The atlas held under `name` (null when none), no reference taken: for a
    // caller that checks the regions it kept still come from the atlas held now.
    std::shared_ptr<engine::textures::TextureAtlas> heldTextureAtlas(const std::string& name) const;
    std::vector<std::shared_ptr<engine::textures::Texture>>& getTextures(
        const std::string& prefix, std::vector<std::shared_ptr<engine::textures::Texture>>& result);
    std::vector<std::string>& getTextureNames(const std::string& prefix, std::vector<std::string>& result);
    std::vector<std::string> getSoundNames(const std::string& prefix);
    std::shared_ptr<runtime::Sound> getSound(const std::string& name);
    std::shared_ptr<runtime::SoundChannel> playSound(const std::string& name, double startTime = 0, int32_t loops = 0,
                                                     const runtime::SoundTransform* transform = nullptr);

    // --- adding and removing ---
    // A name already taken (as passed, atlas regions included) is logged and the
    // old object kept.
    void addTexture(const std::string& name, std::shared_ptr<engine::textures::Texture> texture);
    void addTextureAtlas(const std::string& name, std::shared_ptr<engine::textures::TextureAtlas> atlas);
    void addSound(const std::string& name, std::shared_ptr<runtime::Sound> sound);
    void removeTexture(const std::string& name, bool dispose);
    void removeTextureAtlas(const std::string& name, bool dispose);
    void removeSound(const std::string& name);
    // Forgets the load state of the name (or of every file of that direct name),
    // so the next request loads it again.
    bool removeForLoadDic(const std::string& name);
    // Drops every asset of the engine manager; the store's own tables stay.
    void purge();
    void dispose();
    // Lets files whose load failed be read again (new files arrived).
    void forgetFailedLoads() { mFailedPaths.clear(); }
    // The file could not be read and is not tried again until forgetFailedLoads.
    bool cannotRead(const std::string& path) const { return mFailedPaths.count(path) != 0; }

    // --- release and disposal ---
    // One reference less per name (texts, arrays of them at any depth; other values
    // skipped); a name left without references is stacked once.
    void disposeTexture(const runtime::Value& names);
    template <class... Names>
    void disposeTexture(const Names&... names) requires(sizeof...(Names) != 1) {
        disposeTexture(runtime::Value::array({runtime::Value(names)...}));
    }
    // Disposes stacked, unreferenced assets, oldest first, while the estimate is
    // above the danger level, for DISPOSE_BUDGET_MS at most.
    void clearOverLevelTexture();
    // Disposes every stacked, unreferenced asset.
    void clearStackTexture();
    void OnSysCfgInited(runtime::Event* param = nullptr);

    double scaleFactor() const;
    void setScaleFactor(double value);
    bool useMipMaps() const;
    void setUseMipMaps(bool value);
    bool verbose() const;
    void setVerbose(bool value);
    void testTextureStorage() const;

    // --- loading queue ---
    // Queues paths (texts, arrays of them at any depth) into the current batch,
    // which every call until the next loadQueue shares; a path loaded or queued
    // already is not queued again (the batch still waits for one in flight).
    std::shared_ptr<EnqueueNorm> enqueue(const runtime::Value& assets);
    template <class... Paths>
    std::shared_ptr<EnqueueNorm> enqueue(const Paths&... paths) requires(sizeof...(Paths) != 1) {
        return enqueue(runtime::Value::array({runtime::Value(paths)...}));
    }
    void push2Queue(const std::string& path, const std::shared_ptr<EnqueueNorm>& tracker);
    // Loads the queue one file at a time (a 1 ms step between files); several
    // calls share the one chain. onProgress, when given, hears the queue's share.
    // Error without a GPU context. A file that cannot be read or turned into an
    // asset ends the batches waiting for it with an error and the chain goes on.
    void loadQueue(EnqueueNorm::Progress onProgress = nullptr);
    // Forgets the file in flight when it is `x` (a path, or an event whose data is
    // one), with the other file of the same asset still queued.
    void unFinishLoad(const runtime::Value& x);
    // Reads and decodes an image file again (after a GPU context loss); other
    // kinds are left alone.
    void reLoadAsset(const std::string& name, const std::string& asset,
                     std::function<void(const std::shared_ptr<runtime::Bitmap>&)> onLoaded);
    // A file is scheduled or in flight.
    bool isQueueBusy() const { return _processNextTimeID != 0; }
    size_t queuedFiles() const { return _enqueue.size(); }
    // Calls of enqueue so far (tests count requests with it).
    uint64_t enqueueCalls() const { return mEnqueueCalls; }
    const std::string& currentLoadPath() const { return _currentLoadPath; }

    // Load state of a path or name (LOADING, LOADED), or -1 without one.
    int32_t loadState(const std::string& name) const;
    const std::vector<std::string>& stackForDispose() const { return _stackForDispose; }

private:
    // The state of one loadQueue call.
    struct Chain {
        EnqueueNorm::Progress onProgress;
        size_t numElements = 0;
        double currentRatio = 0;
        double scurrentRatio = 0;
        std::optional<EnqueueNorm::Item> currentAssetInfo;
    };
    enum class FileKind { Compressed, Xml, Sound, Image };
    // The file in flight.
    struct Load {
        uint64_t serial = 0;
        std::string url;
        std::shared_ptr<Chain> chain;
        GameBase::LoadMgr::FileLoader::Callback callback;
        runtime::Subscription errorListener;
    };

protected:
    std::shared_ptr<engine::utils::AssetManager> _engineAMgr;
    std::unordered_map<std::string, int32_t> _loadDic;
    std::unordered_map<std::string, int32_t> _referenceCountDic;
    std::vector<std::string> _stackForDispose;
    std::unordered_set<std::string> mStacked;  // the names on the stack
    bool mHasStack = false;
    std::unordered_map<std::string, std::string> _fullPathNameDic;
    std::unordered_map<std::string, std::vector<std::string>> _directNameDic;
    // Ordered: a prefix search walks it.
    std::map<std::string, std::vector<std::string>> _suffixNameDic;
    std::map<const runtime::XML*, std::string> _nameHelpDic;
    std::vector<EnqueueNorm::Item> _enqueue;
    std::vector<std::shared_ptr<EnqueueNorm>> _enqueueList;
    std::shared_ptr<EnqueueNorm> _eqn;
    uint32_t _processNextTimeID = 0;
    std::string _currentLoadPath;
    // XML documents waiting for the image of their asset, whichever call loads it.
    std::vector<std::shared_ptr<runtime::XML>> mXmls;
    std::optional<Load> mLoad;
    uint64_t mLoadSerial = 0;
    // Paths that could not be read: not read again in this run, so a missing
    // file asked for at every use costs one read and one log line.
    std::unordered_set<std::string> mFailedPaths;
    uint64_t mEnqueueCalls = 0;
    // Texture names reported missing.
    std::unordered_set<std::string> mMissingTextures;

private:
    // Whether any file is queued or being loaded: a name not held yet may be a
    // region of an atlas that is still coming.
    bool isLoading() const;
    // getReflectName without a copy: a table's own text, `name`, or `scratch`.
    const std::string& reflectName(const std::string& name, bool prefixSearch, std::string& scratch) const;
    void resume(const std::shared_ptr<Chain>& chain);
    void processNext(const std::shared_ptr<Chain>& chain);
    void loadRawAsset(const EnqueueNorm::Item& item, const std::shared_ptr<Chain>& chain);
    void onRawLoaded(uint64_t serial, FileKind kind, const std::string& name, const runtime::Value& content);
    void completeLoad(uint64_t serial);
    // `unreadable`: the file could not be read (not asked for again, logged once).
    void failLoad(uint64_t serial, const std::string& reason, bool unreadable = false);
    void onLoadError(uint64_t serial, runtime::Event* e);
    // Ends the load in flight: callback and listener dropped.
    Load endLoad();
    void completeSource(const EnqueueNorm::Item& item);
    // The batches waiting for the file end with an error.
    void failSource(const EnqueueNorm::Item& item);
    // Drops the other file of the failed file's asset from the queue, and its batches.
    void dropMate(const std::string& rel);
    void xmlPass();
    void restoreTexture(const std::string& name, const std::string& url,
                        const std::weak_ptr<engine::textures::Texture>& texture);
    void disposeNames(const runtime::Value& names, int32_t depth);
    void enqueuePaths(const runtime::Value& assets, std::vector<runtime::Value>& others, int32_t depth);
    // Disposes the stacked name when nothing references it; false when it was in use.
    bool disposeStacked(const std::string& name);
    static void addToEstimate(double width, double height, int32_t sign);

    // Sizes added to the estimate, by name, so a removal takes back what was added.
    std::unordered_map<std::string, std::pair<double, double>> mTextureSizes;
    std::unordered_map<std::string, std::pair<double, double>> mAtlasSizes;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace GameBase::AssetsMgr
