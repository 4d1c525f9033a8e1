#pragma once
// Assets kept by name: textures, texture atlases, sounds, XML documents, loosely
// typed objects and byte arrays, each kind in a map of its own (names are
// case-sensitive; one name may denote a texture and a sound at once). The
// manager owns its textures and atlases. Listing follows the atlas rule: the
// names that begin with a prefix, sorted ignoring case.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/events/EventDispatcher.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class BitmapData;
class URLLoader;
class ByteArray;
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

class AssetManager : public events::EventDispatcher {
public:
    // One entry of the loading queue.
    struct QueuedAsset {
        std::string name;
        runtime::Value asset;
    };

    // A scale factor that is not above 0 (NaN too) takes the engine's content scale factor.
    explicit AssetManager(double scaleFactor = 1, bool useMipmaps = false);
    ~AssetManager() override;

    // Disposes every texture and atlas; the maps stay as they are.
    virtual void dispose();

    // A stand-alone texture, else the first atlas (in name order) with such a
    // region (a new sub-texture per call); nullptr when none has it.
    virtual std::shared_ptr<textures::Texture> getTexture(const std::string& name);
    virtual std::vector<std::shared_ptr<textures::Texture>>& getTextures(
        const std::string& prefix, std::vector<std::shared_ptr<textures::Texture>>& result);
    std::vector<std::shared_ptr<textures::Texture>> getTextures(const std::string& prefix = "");
    // Stand-alone texture names and atlas region names together, duplicates kept.
    virtual std::vector<std::string>& getTextureNames(const std::string& prefix, std::vector<std::string>& result);
    std::vector<std::string> getTextureNames(const std::string& prefix = "");
    virtual std::shared_ptr<textures::TextureAtlas> getTextureAtlas(const std::string& name);
    virtual std::shared_ptr<runtime::Sound> getSound(const std::string& name);
    virtual std::vector<std::string>& getSoundNames(const std::string& prefix, std::vector<std::string>& result);
    std::vector<std::string> getSoundNames(const std::string& prefix = "");
    // nullptr when there is no such sound (or no free channel).
    virtual std::shared_ptr<runtime::SoundChannel> playSound(const std::string& name, double startTime = 0,
                                                             int32_t loops = 0,
                                                             const runtime::SoundTransform* transform = nullptr);
    virtual std::shared_ptr<runtime::XML> getXml(const std::string& name);
    virtual std::vector<std::string>& getXmlNames(const std::string& prefix, std::vector<std::string>& result);
    std::vector<std::string> getXmlNames(const std::string& prefix = "");
    // null when absent.
    virtual runtime::Value getObject(const std::string& name);
    virtual std::vector<std::string>& getObjectNames(const std::string& prefix, std::vector<std::string>& result);
    std::vector<std::string> getObjectNames(const std::string& prefix = "");
    virtual std::shared_ptr<runtime::ByteArray> getByteArray(const std::string& name);
    virtual std::vector<std::string>& getByteArrayNames(const std::string& prefix, std::vector<std::string>& result);
    std::vector<std::string> getByteArrayNames(const std::string& prefix = "");

    // An asset added under a name in use replaces the old one, which is not disposed.
    virtual void addTexture(const std::string& name, std::shared_ptr<textures::Texture> texture);
    virtual void addTextureAtlas(const std::string& name, std::shared_ptr<textures::TextureAtlas> atlas);
    virtual void addSound(const std::string& name, std::shared_ptr<runtime::Sound> sound);
    virtual void addXml(const std::string& name, std::shared_ptr<runtime::XML> xml);
    virtual void addObject(const std::string& name, runtime::Value object);
    virtual void addByteArray(const std::string& name, std::shared_ptr<runtime::ByteArray> byteArray);

    // With dispose: the texture or atlas is disposed, the XML document freed, the bytes cleared.
    virtual void removeTexture(const std::string& name, bool dispose = true);
    virtual void removeTextureAtlas(const std::string& name, bool dispose = true);
    virtual void removeSound(const std::string& name);
    virtual void removeXml(const std::string& name, bool dispose = true);
    virtual void removeObject(const std::string& name);
    virtual void removeByteArray(const std::string& name, bool dispose = true);

    // Enqueues strings (URLs), files, folders (walked; hidden entries and links
    // skipped) and arrays of these under the names getName gives; anything else is
    // logged and skipped.
    virtual void enqueue(const runtime::Value& rawAsset);
    // Name from getName when empty; returns the name. Duplicates are allowed.
    virtual std::string enqueueWithName(const runtime::Value& asset, const std::string& name = "");

    // Loads the queue one entry a turn (newest first), reporting progress from 0 to
    // 1; atlases and bitmap fonts are made from their documents at the end. A
    // broken entry (failed download, malformed JSON or XML, undecodable image) is
    // logged and skipped. Error without a GPU context or while a run is active.
    virtual void loadQueue(std::function<void(double)> onProgress);

    // The file name without its folders and its last extension of one to four word
    // characters ("a/b/atlas.png" gives "atlas", "%20" a blank); ArgumentError
    // when there is none.
    virtual std::string getName(const runtime::Value& rawAsset);
    // Whether the first byte after a byte-order mark and any 0, LF, CR or blank
    // bytes is `c` (so UTF-16 and UTF-32 text are recognised too).
    static bool byteArrayStartsWith(const runtime::ByteArray& bytes, char c);

    // Stops loading: empties the queue and cancels the pending step.
    virtual void purgeQueue();
    // Stops loading, disposes every texture and atlas and empties every map.
    virtual void purge();

    size_t numQueuedAssets() const { return mQueue.size(); }
    bool isLoading() const { return mIsLoading; }
    bool verbose() const { return mVerbose; }
    void setVerbose(bool value) { mVerbose = value; }
    bool useMipMaps() const { return mUseMipMaps; }
    void setUseMipMaps(bool value) { mUseMipMaps = value; }
    double scaleFactor() const { return mScaleFactor; }
    void setScaleFactor(double value) { mScaleFactor = value; }
    bool checkPolicyFile() const { return mCheckPolicyFile; }
    void setCheckPolicyFile(bool value) { mCheckPolicyFile = value; }

    std::string className() const override { return "AssetManager"; }

protected:
    // One "[AssetManager] <message>" line on the trace output while verbose.
    virtual void log(const std::string& message);
    std::vector<QueuedAsset>& queue() { return mQueue; }

    double mScaleFactor;
    bool mUseMipMaps;
    bool mCheckPolicyFile = false;
    bool mVerbose = false;
    int32_t mNumLostTextures = 0;
    int32_t mNumRestoredTextures = 0;
    std::vector<QueuedAsset> mQueue;
    bool mIsLoading = false;
    uint32_t mTimeoutID = 0;

private:
    template <class Map>
    static std::vector<std::string>& getDictionaryKeys(const Map& dictionary, const std::string& prefix,
                                                       std::vector<std::string>& result);
    template <class Map, class Value>
    void addAsset(Map& dictionary, const std::string& name, Value asset, const char* adding, const char* kind);

    std::map<std::string, std::shared_ptr<textures::Texture>> mTextures;
    std::map<std::string, std::shared_ptr<textures::TextureAtlas>> mAtlases;
    std::map<std::string, std::shared_ptr<runtime::Sound>> mSounds;
    std::map<std::string, std::shared_ptr<runtime::XML>> mXmls;
    std::map<std::string, runtime::Value> mObjects;
    std::map<std::string, std::shared_ptr<runtime::ByteArray>> mByteArrays;

    static std::vector<std::string> sNames;

    // What a loading step delivers: one of them, or none.
    struct LoadedAsset {
        std::shared_ptr<runtime::Sound> sound;
        std::shared_ptr<runtime::BitmapData> bitmap;
        std::shared_ptr<runtime::ByteArray> bytes;
    };
    struct Run {
        std::vector<std::shared_ptr<runtime::XML>> xmls;
        size_t numElements = 0;
        double currentRatio = 0;
        std::function<void(double)> onProgress;
    };
    void resume();
    void processNext();
    void loadRawAsset(const std::string& name, const runtime::Value& rawAsset,
                      std::function<void(double)> onProgress, std::function<void(LoadedAsset)> onComplete);
    // Turns downloaded bytes into a sound or an image by the URL's extension; other bytes stay bytes.
    void decode(const std::string& name, const std::string& extension,
                const std::shared_ptr<runtime::ByteArray>& bytes, LoadedAsset& asset);
    void process(const std::string& name, LoadedAsset asset, const std::shared_ptr<Run>& run);
    void processXml(const std::string& name, const std::shared_ptr<runtime::XML>& xml, Run& run);
    void processXmls(Run& run);
    // Makes the texture reload its entry's raw asset after a context loss.
    void restoreFrom(const std::string& name, textures::Texture* texture, bool atf);

    runtime::Value mCurrentRawAsset;
    int32_t mNumFailedRestores = 0;
    std::map<runtime::URLLoader*, std::shared_ptr<runtime::URLLoader>> mLoaders;

    std::shared_ptr<Run> mRun;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace engine::utils
