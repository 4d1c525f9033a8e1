#pragma once
// The process-wide registry and stack of windows. Opening a window hides every
// open window up to the first one registered as its parent; closing one with
// the fade first brings hidden windows back, newest first, until a window that
// covers the screen stands again. Each window that opens or closes here is
// announced on the global bus with its key. Effects, the lock and the wait
// queue belong to PopEffectCtr and PopContainer, which call in here.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "services/common/Singleton/Singleton.h"

namespace engine::display {
class Sprite;
}
namespace GameBase::WindowMgr::view {
class PopContainer;
}

namespace GameBase::WindowMgr::model {

class PopManager {
    VELMORA_SINGLETON(PopManager, Ref, getInstance, Process)
public:
    using PopContainer = view::PopContainer;

    static constexpr const char* POPUP_CONTAINER = "POPUP_CONTAINER";
    static constexpr const char* POPBACK_CONTAINER = "POPBACK_CONTAINER";

    // Takes a destroyed window out of every list, when there is an instance.
    static void forget(PopContainer* window);

    // Throws runtime::ArgumentError for a window registered already.
    void registerPopCon(PopContainer* window);
    void registerChildPopcon(int32_t parentKey, int32_t childKey);

    PopContainer* getContainer(int32_t key) const;
    PopContainer* getPopUpContainer(int32_t key) const;
    // Direct, without effect, lock or queue.
    void popUpByKey(int32_t key);
    void popBadkByKey(int32_t key);

    // Throws runtime::Error when a window to hide is already hidden (a window
    // opened while it waited hidden); the lists stay as they are at that point.
    void popUp(PopContainer* window);
    void popBack(PopContainer* window);
    // Closes every open window but those to keep; hidden windows are dropped
    // without notice.
    void popBackAll(const std::vector<PopContainer*>& keep = {});
    // Open windows other than `window` that cover the screen.
    int32_t getMaskPopLength(const PopContainer* window) const;
    // Brings hidden windows back until one that covers the screen stands.
    void popStackOrShowMainUi(const PopContainer* closing);
    // A request made while an effect runs: true when handled here (a close of
    // an open or hidden window happens at once, without notice).
    bool adjustPopList(PopContainer* window, bool open);

    std::shared_ptr<engine::display::Sprite> layer;

    const std::vector<PopContainer*>& popupList() const { return _popupList; }
    const std::vector<PopContainer*>& popStackList() const { return _popStackList; }

protected:
    PopManager();

    std::vector<PopContainer*> _registerList;
    std::vector<PopContainer*> _popupList;
    std::vector<PopContainer*> _popStackList;
    std::map<int32_t, std::vector<int32_t>> _conParentDic;

private:
    void makePopStack(PopContainer* window);
    void popStack();
    bool onLayer(const PopContainer* window) const;
};

}  // namespace GameBase::WindowMgr::model
