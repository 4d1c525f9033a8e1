#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

#include <algorithm>
#include <utility>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/TextureEventDefine.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace GameBase::WindowMgr::view {

using GameBase::AssetsMgr::GAssetsMgr;
using runtime::Value;

namespace {

void recordOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

bool listHas(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void forgetFirst(std::vector<std::string>& list, const std::string& item) {
    auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end()) list.erase(at);
}

// The texture a picture object shows; null for other objects.
const engine::textures::Texture* shownBy(const engine::display::DisplayObject* object) {
    if (const auto* bitmap = dynamic_cast<const common::uiComponents::BitmapEx*>(object)) {
        // A picture taken off keeps its image, out of the bitmap.
        const auto& image = bitmap->image();
        return image && image->parent() == bitmap ? image->texture().get() : nullptr;
    }
    if (const auto* image = dynamic_cast<const engine::display::Image*>(object)) return image->texture().get();
    return nullptr;
}

// Counts that arrive for a view that is gone go straight back.
void giveCountsBack(const std::vector<std::string>& names) {
    auto store = GAssetsMgr::getInstance();
    for (const auto& name : names) store->disposeTexture(Value(name));
}

}  // namespace

// The state of one reloadTextures call.
struct ModuleBaseView::ReloadCall {
    bool atlasesDone = false;
    bool texturesDone = false;
    bool fired = false;
};

ModuleBaseView::~ModuleBaseView() = default;

std::string ModuleBaseView::atlasName(const std::string& path) const {
    return GAssetsMgr::getInstance()->getDirectName(Value(path));
}

// --- loading ---

void ModuleBaseView::loadTextureAltas(const std::vector<std::string>& paths, const Callback& fn) {
    if (fn) _textureAltasLoadCallBack = fn;
    std::vector<std::string> batch;
    for (const auto& path : paths) batch.push_back(Config::ConfigManager::UI_FILE_PATH + path);
    _altasUrlCacheList.insert(_altasUrlCacheList.end(), batch.begin(), batch.end());
    enqueueBatch(Kind::Atlas, std::move(batch), true, _textureAltasLoadCallBack);
}

void ModuleBaseView::loadTextures(const std::vector<std::string>& paths, const Callback& fn) {
    if (fn) _textureloadCallBack = fn;
    _textureUrlCacheList.insert(_textureUrlCacheList.end(), paths.begin(), paths.end());
    enqueueBatch(Kind::Single, paths, false, _textureloadCallBack);
}

// Once textures are recorded when they arrive and are taken, not when asked for: a
// release before the arrival gives nothing back that was not taken, and what arrives
// after it is recorded for the next release. A disposed view takes nothing.
void ModuleBaseView::loadOnceTextures(const std::vector<std::string>& paths, const Callback& fn) {
    enqueueBatch(Kind::Temp, paths, false, [this, paths, fn] {
        if (mDisposed) return;
        _tempLoadTextureList.insert(_tempLoadTextureList.end(), paths.begin(), paths.end());
        if (fn) fn();
    });
}

void ModuleBaseView::loadSingleAndFill(const std::string& childName, const std::string& path,
                                       std::vector<FillExtra> extras) {
    requestFill(childName, nullptr, path, std::move(extras));
}

void ModuleBaseView::loadSingleAndFill(const std::shared_ptr<engine::display::DisplayObject>& target,
                                       const std::string& path, std::vector<FillExtra> extras) {
    requestFill(std::string(), target, path, std::move(extras));
}

void ModuleBaseView::requestFill(const std::string& childName,
                                 const std::shared_ptr<engine::display::DisplayObject>& target, const std::string& path,
                                 std::vector<FillExtra> extras) {
    const engine::display::DisplayObject* object = target.get();
    const bool byName = !target;
    auto sameTarget = [childName, object, byName](const auto& r) {
        return byName ? !r.object && r.childName == childName : r.object == object;
    };
    // The target has its picture again: the view's code chose it.
    std::erase_if(mRefills, sameTarget);
    // A fill whose target is gone shows nothing any more: its picture goes back.
    auto assets = GAssetsMgr::getInstance();
    std::erase_if(mFills, [&](const FillRequest& r) {
        if (!r.filled || !r.object || !r.target.expired()) return false;
        if (listHas(_tempLoadTextureList, r.path)) {
            forgetFirst(_tempLoadTextureList, r.path);
            assets->disposeTexture(Value(r.path));
        }
        return true;
    });
    // A request still loading for the target is overtaken: it will never fill.
    auto overtake = [&] {
        std::erase_if(mFills, [&](const FillRequest& r) {
            if (r.filled || !sameTarget(r)) return false;
            *r.live = false;
            return true;
        });
    };
    // The same picture again (a list refreshing its cells) loads nothing: still
    // loading, that load fills it; shown, only the extras run again; kept, it is
    // shown again.
    for (auto r = mFills.begin(); r != mFills.end(); ++r) {
        if (!sameTarget(*r) || r->path != path) continue;
        if (!r->filled) {
            if (extras.empty()) return;
            break;
        }
        engine::display::DisplayObject* shownIn = byName ? q(childName) : target.get();
        std::shared_ptr<engine::textures::Texture> texture = r->shown.lock();
        if (!texture || !shownIn) break;
        if (shownBy(shownIn) != texture.get()) {
            if (mKeptFills < 2 || !texture->base() || texture->base()->isDisposed()) break;
            // The newest shown last: the oldest kept goes back first.
            std::rotate(r, r + 1, mFills.end());
            overtake();
            shownIn = showFill(childName, target.get(), byName, texture);
        }
        applyExtras(shownIn, extras);
        return;
    }
    overtake();
    auto live = std::make_shared<bool>(true);
    mFills.push_back(FillRequest{childName, object, target, path, false, live, {}});
    std::weak_ptr<engine::display::DisplayObject> weak = target;
    enqueueBatch(
        Kind::Temp, {path}, false,
        [this, live, sameTarget, childName, weak, byName, path, extras = std::move(extras)] {
            if (mDisposed) return;
            _tempLoadTextureList.push_back(path);
            std::shared_ptr<engine::textures::Texture> shown = fill(childName, weak, byName, path, extras);
            // Now that the new texture is taken, the target's earlier ones go back,
            // but for those it keeps (the newest; never another of the same file).
            auto earlier = [&](const FillRequest& r) { return r.live != live && r.filled && sameTarget(r); };
            const size_t others = static_cast<size_t>(std::count_if(
                mFills.begin(), mFills.end(), [&](const FillRequest& r) { return earlier(r) && r.path != path; }));
            size_t surplus = others > mKeptFills - 1 ? others - (mKeptFills - 1) : 0;
            auto store = GAssetsMgr::getInstance();
            std::erase_if(mFills, [&](FillRequest& r) {
                if (r.live == live) {
                    r.filled = true;
                    r.shown = shown;
                    return false;
                }
                if (!earlier(r)) return false;
                if (r.path != path) {
                    if (surplus == 0) return false;
                    --surplus;
                }
                if (listHas(_tempLoadTextureList, r.path)) {
                    forgetFirst(_tempLoadTextureList, r.path);
                    store->disposeTexture(Value(r.path));
                }
                return true;
            });
        },
        live);
}

void ModuleBaseView::enqueueBatch(Kind kind, std::vector<std::string> urls, bool mask, const Callback& fn,
                                  std::shared_ptr<bool> fill) {
    ModuleLoadQueue::Batch batch;
    batch.urls = urls;
    batch.showLoading = mask;
    auto alive = mLoads.watch();
    batch.onArrived = [this, alive, fn, fill](const std::vector<std::string>& counted) {
        if (alive.expired() || (fill && !*fill)) return giveCountsBack(counted);
        atlasesCounted(counted);
        if (fn) fn();
    };
    batch.onError = [this, alive, kind, urls, fill](const std::string& path) {
        if (alive.expired() || (fill && !*fill)) return;
        if (fill) std::erase_if(mFills, [&](const FillRequest& r) { return r.live == fill; });
        loadFailed(kind, urls, path);
    };
    ModuleLoadQueue::enqueue(std::move(batch));
}

void ModuleBaseView::atlasesCounted(const std::vector<std::string>& names) {
    if (mDisposed) return giveCountsBack(names);
    for (const auto& name : names) ++mAtlasCounts[name];
}

void ModuleBaseView::loadFailed(Kind kind, const std::vector<std::string>& urls, const std::string& path) {
    // Nothing of a failed batch was counted up: single textures are forgotten
    // (once textures were never recorded); atlases stay recorded, so a reload
    // tries them again.
    if (kind == Kind::Single)
        for (const auto& url : urls) forgetFirst(_textureUrlCacheList, url);
    dispatchEventWith(TEXTURE_LOAD_FAILED, false, Value(path));
}

std::shared_ptr<engine::textures::Texture> ModuleBaseView::fill(
    const std::string& childName, const std::weak_ptr<engine::display::DisplayObject>& object, bool byName,
    const std::string& path, const std::vector<FillExtra>& extras) {
    std::shared_ptr<engine::textures::Texture> value = texture(path);
    std::shared_ptr<engine::display::DisplayObject> target = object.lock();
    applyExtras(showFill(childName, target.get(), byName, value), extras);
    return value;
}

engine::display::DisplayObject* ModuleBaseView::showFill(const std::string& childName,
                                                         engine::display::DisplayObject* target, bool byName,
                                                         const std::shared_ptr<engine::textures::Texture>& texture) {
    if (byName) {
        setTextureByName(childName, texture);
        return q(childName);
    }
    if (!target) return nullptr;
    if (auto* bitmap = dynamic_cast<common::uiComponents::BitmapEx*>(target)) {
        bitmap->setTexture(texture);
        bitmap->setTextureName("");
    } else if (auto* image = dynamic_cast<engine::display::Image*>(target)) {
        image->setTexture(texture);
    }
    return target;
}

void ModuleBaseView::applyExtras(engine::display::DisplayObject* aligned, const std::vector<FillExtra>& extras) {
    for (const auto& extra : extras) {
        if (const auto* fn = std::get_if<Callback>(&extra)) {
            if (*fn) (*fn)();
            continue;
        }
        const Align& align = std::get<Align>(extra);
        if (!aligned) continue;
        if (align.HAlign) aligned->setX(runtime::toInt32(*align.HAlign - aligned->width()) >> 1);
        if (align.VAlign) aligned->setY(runtime::toInt32(*align.VAlign - aligned->height()) >> 1);
        if (align.VOver) aligned->setY(*align.VOver - aligned->height());
    }
}

bool ModuleBaseView::holdsAtlas(const std::string& name) const {
    if (name.empty()) return false;
    auto store = GAssetsMgr::getInstance();
    const std::string wanted = store->getReflectName(name, false);
    for (const auto& [held, count] : mAtlasCounts)
        if (count > 0 && (held == name || store->getReflectName(held, false) == wanted)) return true;
    return false;
}

// --- release ---

void ModuleBaseView::releaseOwnAtlases() {
    _altasdirectNames.clear();
    for (const auto& path : _altasUrlCacheList) {
        recordOnce(_altasdirectNames, atlasName(path));
        recordOnce(_reloadAltas, path);
    }
    _altasdirectNames.clear();
    // Exactly what the queue counted up for this view: a second release gives nothing.
    auto store = GAssetsMgr::getInstance();
    std::map<std::string, int32_t> held;
    held.swap(mAtlasCounts);
    for (const auto& [name, count] : held)
        for (int32_t i = 0; i < count; ++i) store->disposeTexture(Value(name));
}

void ModuleBaseView::releaseTextureAltas(ModuleBaseView* target, ModuleBaseView*) {
    releaseOwnAtlases();
    if (!target)
        callMBVChildrenFun([this](ModuleBaseView& child) {
            child.releaseTextureAltas(this);
            return false;
        });
}

void ModuleBaseView::releaseSingleTextures() {
    auto store = GAssetsMgr::getInstance();
    for (const auto& path : _textureUrlCacheList) {
        // Recorded for reload: given back already and not fetched again since.
        if (path.empty() || listHas(_reloadTextures, path)) continue;
        store->disposeTexture(Value(path));
        _reloadTextures.push_back(path);
    }
}

void ModuleBaseView::releaseSingleFillTextures() {
    // The fills shown are given back below; those still loading are recorded when they arrive.
    std::erase_if(mFills, [this](const FillRequest& r) {
        if (!r.filled) return false;
        if (!mDisposed) emptyTarget(r);
        return true;
    });
    if (mDisposed) mRefills.clear();
    auto store = GAssetsMgr::getInstance();
    while (!_tempLoadTextureList.empty()) {
        std::string path = std::move(_tempLoadTextureList.front());
        _tempLoadTextureList.erase(_tempLoadTextureList.begin());
        store->disposeTexture(Value(path));
    }
}

// A texture given back may be disposed at once, and a disposed texture cannot be
// drawn: the picture leaves its target until the view fills it again.
void ModuleBaseView::emptyTarget(const FillRequest& request) {
    std::shared_ptr<engine::display::DisplayObject> held = request.target.lock();
    engine::display::DisplayObject* shownIn = request.object ? held.get() : q(request.childName);
    std::shared_ptr<engine::textures::Texture> shown = request.shown.lock();
    auto* bitmap = dynamic_cast<common::uiComponents::BitmapEx*>(shownIn);
    if (!bitmap || !shown || shownBy(bitmap) != shown.get()) return;
    bitmap->setTexture(nullptr);
    mRefills.push_back(Refill{request.childName, request.object, request.target, request.path});
}

bool ModuleBaseView::refillTargets() {
    std::vector<Refill> refills;
    refills.swap(mRefills);
    bool loading = false;
    for (const Refill& refill : refills) {
        std::shared_ptr<engine::display::DisplayObject> target = refill.target.lock();
        engine::display::DisplayObject* in = refill.object ? target.get() : q(refill.childName);
        // Gone, or showing what the view put in since.
        if (!in || shownBy(in)) continue;
        requestFill(refill.childName, refill.object ? target : nullptr, refill.path, {});
        loading = loading || std::any_of(mFills.begin(), mFills.end(), [&](const FillRequest& r) {
                      return !r.filled && r.path == refill.path &&
                             (refill.object ? r.object == refill.object : !r.object && r.childName == refill.childName);
                  });
    }
    return loading;
}

void ModuleBaseView::releaseTextures(ModuleBaseView* target, ModuleBaseView*) {
    if (canAltasBeRelease) releaseOwnAtlases();
    releaseSingleTextures();
    releaseSingleFillTextures();
    _needReload = true;
    if (!target) {
        callMBVChildrenFun([this](ModuleBaseView& child) {
            child.releaseTextures(this);
            return false;
        });
        // A kept view holds no GPU buffers while it is off screen.
        releaseBuffers();
    }
}

// --- reload ---

bool ModuleBaseView::reloadTextures(ModuleBaseView* target, ModuleBaseView*) {
    if (!_needReload) return false;
    auto call = std::make_shared<ReloadCall>();
    // Enqueued first: the batches below arrive after these fills.
    const bool refilling = refillTargets();
    std::vector<std::string> atlases;
    atlases.swap(_reloadAltas);
    if (atlases.empty())
        call->atlasesDone = true;
    else
        enqueueReload(call, true, std::move(atlases));

    auto store = GAssetsMgr::getInstance();
    std::vector<std::string> singles;
    std::vector<std::string> recorded;
    recorded.swap(_reloadTextures);
    for (const auto& path : recorded)
        if (!store->hasTexture(path)) singles.push_back(path);
    // A fill still loading is waited for (an empty batch ends behind it), so the view
    // shows again whole.
    if (singles.empty() && !refilling)
        call->texturesDone = true;
    else
        enqueueReload(call, false, std::move(singles));

    bool loading = !(call->atlasesDone && call->texturesDone);
    auto alive = mLoads.watch();
    allDoneCheck(call);
    if (alive.expired()) return loading;
    if (!target)
        loading = callMBVChildrenFun([this](ModuleBaseView& child) { return child.reloadTextures(this); }) || loading;
    return loading;
}

void ModuleBaseView::enqueueReload(const std::shared_ptr<ReloadCall>& call, bool atlases,
                                   std::vector<std::string> urls) {
    ModuleLoadQueue::Batch batch;
    batch.urls = urls;
    auto alive = mLoads.watch();
    batch.onArrived = [this, alive, call, atlases](const std::vector<std::string>& counted) {
        if (alive.expired()) return giveCountsBack(counted);
        atlasesCounted(counted);
        (atlases ? call->atlasesDone : call->texturesDone) = true;
        dispatchEventWith(TEXTUREALTAS_RELOADED);
        if (!alive.expired()) allDoneCheck(call);
    };
    batch.onError = [this, alive, call, atlases, urls](const std::string& path) {
        if (alive.expired()) return;
        // Not loaded, not counted: recorded again for the next reload. The call
        // still completes, so whoever waits for it goes on.
        for (const auto& url : urls) recordOnce(atlases ? _reloadAltas : _reloadTextures, url);
        (atlases ? call->atlasesDone : call->texturesDone) = true;
        dispatchEventWith(TEXTURE_LOAD_FAILED, false, Value(path));
        if (!alive.expired()) allDoneCheck(call);
    };
    ModuleLoadQueue::enqueue(std::move(batch));
}

void ModuleBaseView::allDoneCheck(const std::shared_ptr<ReloadCall>& call) {
    if (!call->atlasesDone || !call->texturesDone || call->fired) return;
    call->fired = true;
    onAllSingleTextureAndAltasReload();
}

void ModuleBaseView::onAllSingleTextureAndAltasReload() {
    auto alive = mLoads.watch();
    broadcastReFill();
    if (!alive.expired()) dispatchEventWith(ALL_TEXTUREALTAS_RELOADED);
}

void ModuleBaseView::broadcastReFill() { broadcastEventWith(common::Events::TextureEventDefine::TEXTURE_REFILL); }

template <class Fn>
bool ModuleBaseView::callMBVChildrenFun(Fn fn) {
    // Held while called: a listener of a reload may take a child out of the tree.
    std::vector<std::shared_ptr<ModuleBaseView>> children;
    for (ModuleBaseView* child : getClassChildren<ModuleBaseView>())
        if (auto held = std::dynamic_pointer_cast<ModuleBaseView>(child->weak_from_this().lock()))
            children.push_back(std::move(held));
    bool any = false;
    for (const auto& child : children) any = fn(*child) || any;
    return any;
}

// --- records ---

void ModuleBaseView::releaseCacheDic(const std::vector<std::string>& paths, bool dispose) {
    auto store = GAssetsMgr::getInstance();
    for (const auto& path : paths) {
        if (listHas(_altasUrlCacheList, path)) {
            const std::string name = atlasName(path);
            auto sameAtlas = [&](const std::string& p) { return atlasName(p) == name; };
            std::erase_if(_altasUrlCacheList, sameAtlas);
            std::erase_if(_reloadAltas, sameAtlas);
            auto held = mAtlasCounts.find(name);
            if (held == mAtlasCounts.end()) continue;
            // Without dispose the count stays in the store for whoever takes the atlas over.
            if (dispose)
                for (int32_t i = 0; i < held->second; ++i) store->disposeTexture(Value(name));
            mAtlasCounts.erase(held);
        } else if (listHas(_textureUrlCacheList, path)) {
            if (dispose && !listHas(_reloadTextures, path)) store->disposeTexture(Value(path));
            forgetFirst(_textureUrlCacheList, path);
        }
    }
}

void ModuleBaseView::addBuildAltasLoad(const std::vector<std::string>& paths) {
    _reloadAltas.insert(_reloadAltas.end(), paths.begin(), paths.end());
}

void ModuleBaseView::addBuildTexturesLoad(const std::vector<std::string>& paths) {
    _reloadTextures.insert(_reloadTextures.end(), paths.begin(), paths.end());
}

// --- disposal ---

void ModuleBaseView::dispose() {
    SplitBaseView::dispose();
    mDisposed = true;
    releaseTextures();
}

}  // namespace GameBase::WindowMgr::view
