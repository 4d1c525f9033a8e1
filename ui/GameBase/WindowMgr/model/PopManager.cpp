/*
 * Keeps the windows of the UI layer in three lists: all registered ones, those open, and those
 * hidden to make room for another. Opening a window moves the open ones to the hidden stack,
 * unless one of them is its registered parent; popStackOrShowMainUi later brings them back, last
 * hidden first. Whether a window counts as open for popUp and popBack is decided by its parent
 * being the layer, not by the lists. The lists hold raw pointers, so a window must be taken out
 * through forget when it ends.
 */
#include "ui/GameBase/WindowMgr/model/PopManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/display/Sprite.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/System.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopStyle.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace GameBase::WindowMgr::model {

namespace {

template <class T>
bool has(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void drop(std::vector<T*>& list, const T* item) {
    std::erase(list, item);
}

void notify(const char* type, int32_t key) { common::Events::GameDispatcher::sendNotify(type, runtime::Value(key)); }

// A window whose owner let it go while it stood open has the layer as its last
// holder, and taking it off the layer ends it: held until the manager is done
// with it, its destructor then takes it out of every list instead of leaving a
// freed window there.
std::shared_ptr<runtime::Object> hold(PopManager::PopContainer* window) { return window->weak_from_this().lock(); }

}  // namespace

PopManager::PopManager() : layer(LayerMgr::LayerMgr::UILayer) {}

void PopManager::registerPopCon(PopContainer* window) {
    if (!window) return;
    // Only the same object is refused. Two windows may share a key, and getContainer then finds
    // the one registered first.
    if (has(_registerList, window))
        throw runtime::ArgumentError("multi_registerPopContainer key is " + std::to_string(window->key()));
    _registerList.push_back(window);
}

void PopManager::registerChildPopcon(int32_t parentKey, int32_t childKey) {
    // A window made again (a rebuilt scene) registers again: one record is enough.
    auto& children = _conParentDic[parentKey];
    if (std::find(children.begin(), children.end(), childKey) == children.end()) children.push_back(childKey);
}

void PopManager::forget(PopContainer* window) {
    // Looks at the slot instead of asking for the instance, so a window that ends when there is no
    // manager does not create one.
    auto& slot = ::common::Singleton<PopManager>::slot();
    if (!slot) return;
    drop(slot->_registerList, window);
    drop(slot->_popupList, window);
    drop(slot->_popStackList, window);
}

PopManager::PopContainer* PopManager::getContainer(int32_t key) const {
    for (auto* window : _registerList)
        if (window->key() == key) return window;
    return nullptr;
}

PopManager::PopContainer* PopManager::getPopUpContainer(int32_t key) const {
    for (auto* window : _popupList)
        if (window->key() == key) return window;
    return nullptr;
}

void PopManager::popUpByKey(int32_t key) {
    if (auto* window = getContainer(key)) popUp(window);
}

void PopManager::popBadkByKey(int32_t key) {
    if (auto* window = getContainer(key)) popBack(window);
}

bool PopManager::onLayer(const PopContainer* window) const {
    return window && layer && window->parent() == layer.get();
}

void PopManager::popUp(PopContainer* window) {
    if (!window || onLayer(window)) return;
    // Must come before the window joins the open list, or it would be hidden along with the
    // others.
    makePopStack(window);
    window->popUp(layer.get());
    drop(_popupList, window);
    _popupList.push_back(window);
    notify(POPUP_CONTAINER, window->key());
}

void PopManager::makePopStack(PopContainer* window) {
    // Walks a copy, because hiding a window can destroy it and change the real list during the
    // loop.
    for (auto* open : std::vector<PopContainer*>(_popupList)) {
        if (!has(_popupList, open)) continue;  // ended with one hidden before it
        const auto held = hold(open);
        // The first open parent of the new window ends the loop, and everything after it stays
        // open too. With A, B and C open and a child of B opening, A goes to the stack while B and
        // C remain.
        auto children = _conParentDic.find(open->key());
        if (children != _conParentDic.end() &&
            std::find(children->second.begin(), children->second.end(), window->key()) != children->second.end())
            break;
        if (has(_popStackList, open)) throw runtime::Error("why container is popUp but belong to _popStackList?");
        open->popBack(layer.get());
        _popStackList.push_back(open);
    }
    std::erase_if(_popupList, [this](PopContainer* w) { return has(_popStackList, w); });
}

void PopManager::popBack(PopContainer* window) {
    if (!window || !onLayer(window)) return;
    // The key and the centring are still needed after the window has left the layer, which may
    // have been its last holder.
    const auto held = hold(window);
    window->popBack(layer.get());
    window->setCenter();
    drop(_popupList, window);
    notify(POPBACK_CONTAINER, window->key());
    runtime::System::returnFreedMemorySoon();
}

// Reopens the window hidden last, without hiding others and without sending a notification.
void PopManager::popStack() {
    if (_popStackList.empty()) return;
    PopContainer* window = _popStackList.back();
    _popStackList.pop_back();
    window->popUp(layer.get());
    drop(_popupList, window);
    _popupList.push_back(window);
}

// Reopens hidden windows until one with a style above normal is showing. With A normal, B above
// normal and C normal on the stack, C and then B return, the count becomes 1, and A stays hidden.
void PopManager::popStackOrShowMainUi(const PopContainer* closing) {
    while (getMaskPopLength(closing) == 0 && !_popStackList.empty()) popStack();
}

// Passing null leaves no window out of the count.
int32_t PopManager::getMaskPopLength(const PopContainer* window) const {
    return static_cast<int32_t>(std::count_if(_popupList.begin(), _popupList.end(), [window](const PopContainer* w) {
        return w != window && w->style() > PopStyle::STYLE_NORMAL;
    }));
}

void PopManager::popBackAll(const std::vector<PopContainer*>& keep) {
    std::vector<PopContainer*> kept;
    while (!_popupList.empty()) {
        PopContainer* window = _popupList.front();
        // Taken out before popBack, which returns early for a window that is not on the layer;
        // otherwise such a window would keep the loop running forever.
        _popupList.erase(_popupList.begin());
        if (has(keep, window))
            kept.push_back(window);
        else
            popBack(window);
    }
    // Kept windows return in their old order. The stack is emptied, so windows hidden earlier will
    // not come back by themselves.
    _popupList.insert(_popupList.end(), kept.begin(), kept.end());
    _popStackList.clear();
}

// Tells whether the window is open or hidden here. With open true nothing changes; with false it
// leaves both lists, and a shown one also leaves the layer, without the notification that popBack
// sends.
bool PopManager::adjustPopList(PopContainer* window, bool open) {
    const bool shown = has(_popupList, window);
    if (!shown && !has(_popStackList, window)) return false;
    if (!open) {
        drop(_popStackList, window);
        if (shown) {
            const auto held = hold(window);
            drop(_popupList, window);
            window->popBack(layer.get());
        }
    }
    return true;
}

}  // namespace GameBase::WindowMgr::model
