#pragma once
// Base of every view that owns textures (pages, windows, list cells, item views,
// the battle scene, the login screens). It loads its atlases and textures through
// the module load queue, remembers them, hands them back to the asset store when
// it leaves the screen, loads them again when it returns and has its images
// fetch them anew ("texture_refill"). Nested module views are released and
// reloaded with their owner.
//
// A view gives back only what it holds: an atlas is counted down as often as the
// queue counted it up for this view, a single texture once until it is reloaded,
// so a second release (a double close, a disposal after a pop-back)
// cannot free a texture that another view still shows. A file that cannot be
// loaded is logged, reported with TEXTURE_LOAD_FAILED on the view, and a reload
// still ends with ALL_TEXTUREALTAS_RELOADED, so no caller waits for ever.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace GameBase::WindowMgr::view {

class ModuleBaseView : public SplitBaseView {
public:
    static constexpr const char* TEXTUREALTAS_RELOADED = "TEXTUREALTAS_RELOADED";
    static constexpr const char* ALL_TEXTUREALTAS_RELOADED = "ALL_TEXTUREALTAS_RELOADED";
    // A file of one of the view's loads could not be loaded; the data is its path.
    static constexpr const char* TEXTURE_LOAD_FAILED = "TEXTURE_LOAD_FAILED";

    using Callback = std::function<void()>;
    // Where a filled image goes: centred in a width (HAlign) or height (VAlign),
    // or its bottom edge on a line (VOver).
    struct Align {
        std::optional<double> HAlign;
        std::optional<double> VAlign;
        std::optional<double> VOver;
    };
    // What follows a fill: functions to call and alignments, in order.
    using FillExtra = std::variant<Callback, Align>;

    ModuleBaseView() = default;
    ~ModuleBaseView() override;

    // Disposes the tree (nested module views release with it), then releases.
    void dispose() override;

    // --- loading (a function replaces the stored one of its kind) ---
    // Atlas files under the UI folder ("main/main.png", "main/main.xml"), under
    // the loading mask.
    virtual void loadTextureAltas(const std::vector<std::string>& paths, const Callback& fn = nullptr);
    // Single textures by full path.
    virtual void loadTextures(const std::vector<std::string>& paths, const Callback& fn = nullptr);
    // Textures used once (background, effect, portrait); the function is for this batch
    // only and takes each texture once (texture()): the view gives each back once.
    void loadOnceTextures(const std::vector<std::string>& paths, const Callback& fn = nullptr);
    // Loads one file and puts its texture into the named child (or the object), then
    // applies the extras in order. A new fill of the same target drops the one
    // before: still loading, it never fills; filled, its texture is given back
    // once the new one has arrived. So a cell that redraws holds one picture per target.
    // The picture a target shows or is loading already is not loaded again (only the
    // extras run), and a fill whose target object is gone gives its picture back at
    // the next fill, so the requests kept follow what the view shows.
    void loadSingleAndFill(const std::string& childName, const std::string& path, std::vector<FillExtra> extras = {});
    void loadSingleAndFill(const std::shared_ptr<engine::display::DisplayObject>& target, const std::string& path,
                           std::vector<FillExtra> extras = {});
    // How many pictures a fill target keeps (1, the one it shows, unless set): a
    // target that takes turns between a few pictures (a rotating icon) keeps the
    // ones it showed last, and a fill back to a kept one shows it without a load.
    void keepFills(size_t perTarget) { mKeptFills = perTarget < 1 ? 1 : perTarget; }

    // --- release and reload (a null target passes them on to nested module views) ---
    // Views with pictures of their own (a loaded background) release them too.
    // A fill picture given back leaves the target that shows it (the store may
    // dispose it before the view returns); the view's next reload fills the target
    // again, unless it shows another picture by then.
    virtual void releaseTextures(ModuleBaseView* target = nullptr, ModuleBaseView* currentTarget = nullptr);
    void releaseTextureAltas(ModuleBaseView* target = nullptr, ModuleBaseView* currentTarget = nullptr);
    void releaseSingleTextures();
    void releaseSingleFillTextures();
    // True while something it started is still loading.
    bool reloadTextures(ModuleBaseView* target = nullptr, ModuleBaseView* currentTarget = nullptr);

    // True while the view holds the atlas of that name (as the store names it):
    // loaded for the view and not given back since.
    bool holdsAtlas(const std::string& name) const;

    bool needReLoad() const { return _needReload; }
    size_t tempTextureLength() const { return _tempLoadTextureList.size(); }

    // When false, a release keeps the view's atlases.
    bool canAltasBeRelease = true;

    // --- the shared queue and class templates ---
    static inline bool& OPEN_LOAD_MASK = ModuleLoadQueue::OPEN_LOAD_MASK;
    static void clearModuleLoad() { ModuleLoadQueue::clearModuleLoad(); }
    static void loadClass(const std::vector<std::string>& paths, const runtime::Delegate<>& onDone = {},
                          const ModuleLoadQueue::TemplateFailed& onError = nullptr) {
        ModuleLoadQueue::loadClass(paths, onDone, onError);
    }
    static void addClassObj(const std::string& name, const std::shared_ptr<runtime::XML>& xml) {
        ModuleLoadQueue::addClassObj(name, xml);
    }
    static std::shared_ptr<engine::display::Sprite> getClassSprite(const std::string& name) {
        return ModuleLoadQueue::getClassSprite(name);
    }

    std::string className() const override { return "ModuleBaseView"; }

protected:
    // Sends "texture_refill" through the view's tree.
    void broadcastReFill();
    // Forgets loaded paths (and gives them back when `dispose`): an atlas path drops
    // every entry of its atlas, a single path its first entry.
    void releaseCacheDic(const std::vector<std::string>& paths, bool dispose = false);
    // Paths the next reload loads too.
    void addBuildAltasLoad(const std::vector<std::string>& paths);
    void addBuildTexturesLoad(const std::vector<std::string>& paths);

private:
    struct ReloadCall;
    enum class Kind { Atlas, Single, Temp };

    // A target whose fill picture a release took off, to fill again at the next reload.
    struct Refill {
        std::string childName;
        const engine::display::DisplayObject* object = nullptr;
        std::weak_ptr<engine::display::DisplayObject> target;
        std::string path;
    };

    // A fill waiting for its file or shown in its target.
    struct FillRequest {
        std::string childName;                             // the target by name
        const engine::display::DisplayObject* object = nullptr;  // or by object
        std::weak_ptr<engine::display::DisplayObject> target;    // the object, to see it is gone
        std::string path;
        bool filled = false;  // its texture was counted up
        std::shared_ptr<bool> live;  // false once dropped
        std::weak_ptr<engine::textures::Texture> shown;  // what the fill put into the target
    };

    void enqueueBatch(Kind kind, std::vector<std::string> urls, bool mask, const Callback& fn,
                      std::shared_ptr<bool> fill = nullptr);
    void requestFill(const std::string& childName, const std::shared_ptr<engine::display::DisplayObject>& target,
                     const std::string& path, std::vector<FillExtra> extras);
    void enqueueReload(const std::shared_ptr<ReloadCall>& call, bool atlases, std::vector<std::string> urls);
    void emptyTarget(const FillRequest& request);
    // Fills again the targets a release emptied; true while one of them is loading.
    bool refillTargets();
    void atlasesCounted(const std::vector<std::string>& names);
    void loadFailed(Kind kind, const std::vector<std::string>& urls, const std::string& path);
    void releaseOwnAtlases();
    std::shared_ptr<engine::textures::Texture> fill(const std::string& childName,
                                                    const std::weak_ptr<engine::display::DisplayObject>& object,
                                                    bool byName, const std::string& path,
                                                    const std::vector<FillExtra>& extras);
    // Puts the texture into the named child or the object; the object it went into.
    engine::display::DisplayObject* showFill(const std::string& childName, engine::display::DisplayObject* target,
                                             bool byName, const std::shared_ptr<engine::textures::Texture>& texture);
    static void applyExtras(engine::display::DisplayObject* aligned, const std::vector<FillExtra>& extras);
    void allDoneCheck(const std::shared_ptr<ReloadCall>& call);
    void onAllSingleTextureAndAltasReload();
    template <class Fn>
    bool callMBVChildrenFun(Fn fn);
    std::string atlasName(const std::string& path) const;

    std::vector<std::string> _altasUrlCacheList;
    std::vector<std::string> _textureUrlCacheList;
    std::vector<std::string> _tempLoadTextureList;
    std::vector<std::string> _altasdirectNames;
    std::vector<std::string> _reloadAltas;
    std::vector<std::string> _reloadTextures;
    bool _needReload = false;
    Callback _textureAltasLoadCallBack;
    Callback _textureloadCallBack;
    // Atlas counts the queue took for this view and it has not given back.
    std::map<std::string, int32_t> mAtlasCounts;
    std::vector<FillRequest> mFills;  // oldest first
    std::vector<Refill> mRefills;
    size_t mKeptFills = 1;
    bool mDisposed = false;
    runtime::Subscriptions mLoads;  // last: arrivals after destruction only give their counts back
};

}  // namespace GameBase::WindowMgr::view
