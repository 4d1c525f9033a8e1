#pragma once
// Base of every view of the game (windows, content pages, tips, list cells).
// A view builds its skin from a layout file (zlib-compressed XML read by the UI
// builder), finds its children by name, name pattern or class, and turns a
// touch that ends on a bound child named X into a call of its handler named
// "XTouchHandler" (a move into "XMoveTouchHandler"), found in the class's
// TouchHandlerTable. It holds no window logic.
#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/TouchHandlerTable.h"

namespace runtime {
class ByteArray;
class Object;
}  // namespace runtime
namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events
namespace engine::text {
class TextField;
}
namespace engine::textures {
class Texture;
}
namespace common::uiComponents {
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents

namespace GameBase::WindowMgr::view {

class BaseView : public engine::display::Sprite {
public:
    using DisplayObject = engine::display::DisplayObject;
    using DisplayObjectContainer = engine::display::DisplayObjectContainer;
    using TouchFunction = runtime::Delegate<engine::events::TouchEvent*>;

    static constexpr const char* TOUCH_HANDLER = "TouchHandler";
    static constexpr const char* MOVE_TOUCH_HANDLER = "MoveTouchHandler";
    // Priority of the layout file in the file loader's queues.
    static constexpr double LAYOUT_LOAD_LEVEL = 2;

    // One argument of bindTouchEvent: a child's name, the explicit handler of
    // the child named just before it, or a list read as a call of its own.
    struct TouchItem {
        enum class Kind { Name, Function, List };
        TouchItem(const char* childName) : kind(Kind::Name), name(childName ? childName : "null") {}
        TouchItem(std::string childName) : kind(Kind::Name), name(std::move(childName)) {}
        TouchItem(int number) : kind(Kind::Name), name(std::to_string(number)) {}
        TouchItem(TouchFunction handler) : kind(Kind::Function), function(std::move(handler)) {}
        template <class F>
        requires(std::invocable<F&, engine::events::TouchEvent*> || std::invocable<F&>) &&
            (!std::convertible_to<F, std::string>)&&(!std::same_as<std::remove_cvref_t<F>, TouchFunction>)
                TouchItem(F handler)
            : kind(Kind::Function),
        function(TouchFunction(std::move(handler))) {}
        TouchItem(std::vector<TouchItem> items) : kind(Kind::List), list(std::move(items)) {}

        Kind kind;
        std::string name;
        TouchFunction function;
        std::vector<TouchItem> list;
    };

    // One entry of setVisible: a child's name or a display object.
    struct VisibleItem {
        VisibleItem(const char* childName) : name(childName ? childName : "") {}
        VisibleItem(std::string childName) : name(std::move(childName)) {}
        VisibleItem(DisplayObject* displayObject) : object(displayObject) {}
        template <class T>
        requires std::derived_from<T, DisplayObject> VisibleItem(const std::shared_ptr<T>& displayObject)
            : object(displayObject.get()) {}

        std::string name;
        DisplayObject* object = nullptr;
    };

    BaseView();
    ~BaseView() override;

    using Sprite::setVisible;  // the display object's own, beside the list form below

    // Ends the touch bindings and any layout load still under way.
    void dispose() override;

    // Starts loading the layout file at the UI folder followed by `path`,
    // unless it is the path already set; a file the loader holds is built
    // before this returns.
    virtual void setUiRPath(const std::string& path);
    const std::optional<std::string>& uiRPath() const { return _uiRPath; }
    const std::shared_ptr<engine::display::Sprite>& skin() const { return _skin; }

    // Without items the view's own visibility; with items, only theirs.
    virtual void show(const std::vector<VisibleItem>& items);
    virtual void hide(const std::vector<VisibleItem>& items);
    void show() { show(std::vector<VisibleItem>{}); }
    void hide() { hide(std::vector<VisibleItem>{}); }
    template <class... Items>
    requires(sizeof...(Items) > 0 &&
             (std::constructible_from<VisibleItem, Items&&> && ...)) void show(Items&&... items) {
        show(std::vector<VisibleItem>{VisibleItem(std::forward<Items>(items))...});
    }
    template <class... Items>
    requires(sizeof...(Items) > 0 &&
             (std::constructible_from<VisibleItem, Items&&> && ...)) void hide(Items&&... items) {
        hide(std::vector<VisibleItem>{VisibleItem(std::forward<Items>(items))...});
    }
    void showLike(const std::string& pattern, const DisplayObjectContainer* container = nullptr);
    void hideLike(const std::string& pattern, const DisplayObjectContainer* container = nullptr);
    // Empties each field's text; null entries are skipped.
    void clearTxt(std::initializer_list<engine::text::TextField*> fields);

    // Nearest ancestor of `object` whose class name contains a match of `pattern`.
    static DisplayObjectContainer* getOwner(const DisplayObject* object, const std::string& pattern);

    std::string className() const override { return "BaseView"; }

protected:
    // Builds the skin from the delivered layout file, runs onInitView and
    // dispatches "complete". A file that cannot be built is logged and leaves
    // the view without a (new) skin; the buffer is never changed.
    virtual void initView(const runtime::ByteArray& bytes);
    // The view's own set-up once its skin is in place.
    virtual void onInitView() {}
    // The first part of initView: builds the skin and adds it on top. False,
    // with a log line, when the file cannot be built.
    bool buildSkin(const runtime::ByteArray& bytes);

    // The handlers this view class offers by name; none here.
    virtual const TouchHandlerTable* touchHandlers() const { return nullptr; }

    // --- lookups (a null container stands for the view) ---
    DisplayObject* getSkinChild(const std::string& name) const;
    DisplayObject* getSkinChildDeeply(const std::string& name) const;
    // A direct child wins over a deeper one; deeper ones in index order.
    DisplayObject* getChildDeeply(std::string_view name, const DisplayObjectContainer* container = nullptr) const;
    DisplayObject* q(std::string_view name, const DisplayObjectContainer* container = nullptr) const;
    runtime::Object* qi(std::string_view name, const DisplayObjectContainer* container = nullptr) const;
    engine::text::TextField* t(std::string_view name, const DisplayObjectContainer* container = nullptr) const;
    common::uiComponents::Scale9Button* b(std::string_view name,
                                          const DisplayObjectContainer* container = nullptr) const;
    common::uiComponents::Canvas* c(std::string_view name, const DisplayObjectContainer* container = nullptr) const;
    template <class T>
    T* find(std::string_view name, const DisplayObjectContainer* container = nullptr) const {
        return dynamic_cast<T*>(getChildDeeply(name, container));
    }
    // Every named descendant whose name contains a match of the pattern (a
    // regular expression), each before its own descendants.
    static std::vector<DisplayObject*> getDisplayObjectLike(const std::string& pattern,
                                                            const DisplayObjectContainer* container);
    // Children of class T, not searched further; other containers are searched.
    template <class T>
    std::vector<T*>& getClassChildren(std::vector<T*>& list, const DisplayObjectContainer* container = nullptr) const {
        collectChildren(container ? container : this, [&list](DisplayObject* child) {
            auto* hit = dynamic_cast<T*>(child);
            if (hit) list.push_back(hit);
            return hit != nullptr;
        });
        return list;
    }
    template <class T>
    std::vector<T*> getClassChildren(const DisplayObjectContainer* container = nullptr) const {
        std::vector<T*> list;
        getClassChildren(list, container);
        return list;
    }

    // --- touch binding ---
    // Names bind children found with getChildDeeply; a function after a name is
    // that child's explicit handler (dropped when the name was missing).
    bool bindTouchEvent(const std::vector<TouchItem>& items) {
        bindItems(items);
        return true;
    }
    template <class... Items>
    requires(std::constructible_from<TouchItem, Items&&>&&...) bool bindTouchEvent(Items&&... items) {
        bindItems(std::vector<TouchItem>{TouchItem(std::forward<Items>(items))...});
        return true;
    }
    // Binds every skin descendant matching each pattern; their handler name is
    // formed from the pattern. False, binding nothing, while there is no skin.
    bool bindTouchEventLike(const std::vector<std::string>& patterns);
    template <class... Patterns>
    requires(std::constructible_from<std::string, Patterns&&>&&...) bool bindTouchEventLike(Patterns&&... patterns) {
        return bindTouchEventLike(std::vector<std::string>{std::string(std::forward<Patterns>(patterns))...});
    }
    virtual void onTouchTargetHandler(engine::events::Event* event);

    // --- setters ---
    // Sets the text of a child that has one (text fields, buttons).
    void setText(const std::string& name, const std::string& text);
    // The region of _atlasName, else the store's single texture; null when neither.
    std::shared_ptr<engine::textures::Texture> texture(const std::string& name);
    void setTextureByName(const std::string& name, const std::string& textureName,
                          const DisplayObjectContainer* container = nullptr);
    void setTextureByName(const std::string& name, const std::shared_ptr<engine::textures::Texture>& value,
                          const DisplayObjectContainer* container = nullptr);
    // Names are looked up in the view (missing ones skipped); display objects
    // also get alpha 1.
    void setVisible(const std::vector<VisibleItem>& items, bool visible);
    // Gives the button of `group` named `chosen` its chosen look and the others their
    // plain one; buttons whose style has no chosen look keep theirs.
    void showChosen(const std::vector<std::string>& group, std::string_view chosen,
                    const DisplayObjectContainer* container = nullptr);
    // The same for a drop-down's options: the one whose caption reads `caption` is chosen.
    static void showChosenOption(DisplayObjectContainer* options, const std::string& caption);
    // Puts `element` in the place and at the index of `old` (which is removed, not disposed).
    void replaceElement(const std::shared_ptr<DisplayObject>& element, DisplayObject* old);

    std::shared_ptr<engine::display::Sprite> _skin;
    std::optional<std::string> _uiRPath;
    std::string _atlasName;

private:
    static void collectChildren(const DisplayObjectContainer* container,
                                const std::function<bool(DisplayObject*)>& take);
    void bindItems(const std::vector<TouchItem>& items);
    void listenTouch(DisplayObject* child);
    void applyTexture(DisplayObject* child, const std::shared_ptr<engine::textures::Texture>& value,
                      const std::string& textureName);
    void onLayoutLoaded(const runtime::Value& content);

    std::map<std::string, std::string> _likeBindDic;
    std::map<std::string, TouchFunction> _touchFunMap;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace GameBase::WindowMgr::view
