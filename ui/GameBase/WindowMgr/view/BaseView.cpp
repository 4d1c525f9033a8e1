/*
 * Loads a view's layout, turns it into a skin, and connects the skin's children to handlers by
 * name. A new path starts a load whose bytes pass through onLayoutLoaded and initView to
 * buildSkin, then the onInitView hook and the COMPLETE event. Name lookups and bindings find skin
 * children only once that skin is in place, so onInitView is the earliest point to bind them.
 * Bound touches meet in onTouchTargetHandler, which picks a handler from the two maps the binding
 * calls filled or from the class's handler table. Touch listeners and the load callback are held
 * in mSubs, and dispose cuts them together.
 */
#include "ui/GameBase/WindowMgr/view/BaseView.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <regex>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/utils/TouchEventCheck.h"
#include "display/display/Button.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/ByteArray.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"
#include "ui/common/uiComponents/utils/TakePlace.h"

namespace GameBase::WindowMgr::view {

namespace {

using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::events::TouchEvent;
using engine::events::TouchPhase;

void logError(const std::string& line) {
    runtime::trace(line);
    GameBase::Log::controller::SLOG::ERROR(line);
}

// A pattern that is not a valid expression matches nothing (and says so once per use).
std::optional<std::regex> compilePattern(const std::string& pattern) {
    // std::regex throws from its constructor on a malformed expression; turning that into nullopt
    // lets callers treat a bad pattern as one without matches.
    try {
        return std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        logError("BaseView: bad name pattern \"" + pattern + "\": " + e.what());
        return std::nullopt;
    }
}

// Walks depth first and appends to the caller's vector, so hits come out in index order. A
// container without a name is not reported itself, but its children are still searched.
template <class Matches>
void collectLike(const DisplayObjectContainer& container, const Matches& matches,
                 std::vector<DisplayObject*>& result) {
    for (int32_t i = 0; i < container.numChildren(); ++i) {
        DisplayObject* child = container.getChildAt(i);
        if (!child->name().empty() && matches(child->name())) result.push_back(child);
        if (auto* inner = dynamic_cast<const DisplayObjectContainer*>(child)) collectLike(*inner, matches, result);
    }
}

// Letters, digits and underscores only: the pattern matches as a substring.
bool isPlainPattern(const std::string& pattern) {
    // The cast to unsigned char matters because isalnum is undefined for negative char values,
    // such as the bytes of non-ASCII names. An empty pattern also counts as plain, and as a
    // substring it is found in every name, so it selects each named descendant.
    return std::all_of(pattern.begin(), pattern.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Checks one level by name before going down, then searches each child container completely before
// the next. With children box1 (holding inner, which holds "ok") and box2 (holding "ok" directly),
// the "ok" under box1 is returned although it lies deeper.
DisplayObject* deepChild(const DisplayObjectContainer& container, std::string_view name) {
    if (DisplayObject* direct = container.getChildByName(name)) return direct;
    for (int32_t i = 0; i < container.numChildren(); ++i) {
        auto* inner = dynamic_cast<const DisplayObjectContainer*>(container.getChildAt(i));
        if (!inner) continue;
        if (DisplayObject* hit = deepChild(*inner, name)) return hit;
    }
    return nullptr;
}

// Widgets with a "text" property.
bool setTextOf(DisplayObject* child, const std::string& text) {
    // A null child fails each of these casts and ends at the false below, which is why setText can
    // pass a lookup result on without testing it.
    if (auto* field = dynamic_cast<engine::text::TextField*>(child)) {
        field->setText(text);
    } else if (auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(child)) {
        button->setText(text);
    } else if (auto* buttonEx = dynamic_cast<common::uiComponents::ButtonEx*>(child)) {
        buttonEx->setText(text);
    } else if (auto* plain = dynamic_cast<engine::display::Button*>(child)) {
        plain->setText(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace

BaseView::BaseView() = default;

BaseView::~BaseView() = default;

void BaseView::dispose() {
    // Subscriptions go first so that no touch or late layout reaches the view while the base class
    // tears it down.
    mSubs.clear();
    Sprite::dispose();
}

void BaseView::setUiRPath(const std::string& path) {
    // An unset optional differs from any string, so the first path given is requested in each
    // case.
    if (_uiRPath != path) {
        auto loader = GameBase::LoadMgr::FileLoader::getInstance();
        // The callback captures a bare this; binding it through mSubs lets dispose cut it off
        // while the file is still loading.
        GameBase::LoadMgr::FileLoader::Callback done(
            mSubs.bind([this](const runtime::Value& content) { onLayoutLoaded(content); }));
        try {
            loader->load(Config::ConfigManager::UI_FILE_PATH + path, done, LAYOUT_LOAD_LEVEL, false);
        } catch (const std::exception& e) {
            logError("BaseView: layout " + path + " not requested: " + e.what());
        }
    }
    // Stored even when the request threw, so setting the same path again starts no second load.
    _uiRPath = path;
}

void BaseView::onLayoutLoaded(const runtime::Value& content) {
    // Content that is not an object, or not a byte array, ends here: it is logged, onInitView does
    // not run and COMPLETE is not sent.
    auto bytes = content.isObject() ? content.as<runtime::ByteArray>() : nullptr;
    if (!bytes) {
        logError("BaseView: layout " + _uiRPath.value_or("") + " arrived without bytes");
        return;
    }
    initView(*bytes);
}

bool BaseView::buildSkin(const runtime::ByteArray& bytes) {
    std::shared_ptr<engine::display::Sprite> skin;
    try {
        // The builder inflates a copy: the loader shares its cached bytes with
        // every view that asks for the same file.
        skin = common::uiComponents::manager::CreatePanel::build(bytes);
    } catch (const std::exception& e) {
        logError("BaseView: layout " + _uiRPath.value_or("(none)") + " not built: " + e.what());
        return false;
    }
    // Reached only after a successful build, so a failed one leaves the previous _skin pointer as
    // it was.
    _skin = skin;
    addChild(skin);
    return true;
}

void BaseView::initView(const runtime::ByteArray& bytes) {
    // Set-up runs before COMPLETE so that listeners find the view ready. As a file the loader
    // already holds is built inside setUiRPath, a listener for COMPLETE has to be added before the
    // path is set.
    if (!buildSkin(bytes)) return;
    onInitView();
    dispatchEventWith(engine::events::Event::COMPLETE);
}

// --- lookups ---

DisplayObject* BaseView::getSkinChild(const std::string& name) const {
    // Looks at the skin's direct children only, and gives null while there is no skin.
    return _skin ? _skin->getChildByName(name) : nullptr;
}

DisplayObject* BaseView::getSkinChildDeeply(const std::string& name) const {
    // Before a skin exists the null container makes this a search of the whole view.
    return getChildDeeply(name, _skin ? _skin.get() : nullptr);
}

DisplayObject* BaseView::getChildDeeply(std::string_view name, const DisplayObjectContainer* container) const {
    // Only descendants are compared; the container itself is not a candidate for its own name.
    return deepChild(container ? *container : *this, name);
}

DisplayObject* BaseView::q(std::string_view name, const DisplayObjectContainer* container) const {
    return getChildDeeply(name, container);
}

runtime::Object* BaseView::qi(std::string_view name, const DisplayObjectContainer* container) const {
    return getChildDeeply(name, container);
}

engine::text::TextField* BaseView::t(std::string_view name, const DisplayObjectContainer* container) const {
    // The first child with the name decides: if it is of another class the result is null, the
    // same as for a missing child, and no further child of that name is tried.
    return find<engine::text::TextField>(name, container);
}

common::uiComponents::Scale9Button* BaseView::b(std::string_view name, const DisplayObjectContainer* container) const {
    return find<common::uiComponents::Scale9Button>(name, container);
}

common::uiComponents::Canvas* BaseView::c(std::string_view name, const DisplayObjectContainer* container) const {
    return find<common::uiComponents::Canvas>(name, container);
}

std::vector<DisplayObject*> BaseView::getDisplayObjectLike(const std::string& pattern,
                                                           const DisplayObjectContainer* container) {
    std::vector<DisplayObject*> result;
    // Here a null container means no result; it does not stand for the view as in the lookups,
    // because this is a static function. showLike and hideLike therefore substitute the view
    // themselves.
    if (!container) return result;
    // A plain pattern is searched as text: a view holding many children (a
    // long reward list) is walked without the regular expression's cost per name.
    if (isPlainPattern(pattern)) {
        collectLike(*container, [&](const std::string& name) { return name.find(pattern) != std::string::npos; },
                    result);
    } else if (auto compiled = compilePattern(pattern)) {
        collectLike(*container, [&](const std::string& name) { return std::regex_search(name, *compiled); }, result);
    }
    return result;
}

void BaseView::collectChildren(const DisplayObjectContainer* container,
                               const std::function<bool(DisplayObject*)>& take) {
    for (int32_t i = 0; i < container->numChildren(); ++i) {
        DisplayObject* child = container->getChildAt(i);
        // When take accepts a child its subtree is skipped, so a match nested inside another match
        // is not collected.
        if (take(child)) continue;
        if (auto* inner = dynamic_cast<const DisplayObjectContainer*>(child)) collectChildren(inner, take);
    }
}

DisplayObjectContainer* BaseView::getOwner(const DisplayObject* object, const std::string& pattern) {
    if (!object) return nullptr;
    auto compiled = compilePattern(pattern);
    if (!compiled) return nullptr;
    // Starts at the parent, so the object's own class is not considered. The search is a substring
    // match: the pattern "View" accepts a class named "BaseView".
    for (DisplayObjectContainer* parent = object->parent(); parent; parent = parent->parent())
        if (std::regex_search(parent->className(), *compiled)) return parent;
    return nullptr;
}

// --- touch binding ---

void BaseView::bindItems(const std::vector<TouchItem>& items) {
    // Each call has its own last, so a nested list neither sees nor changes the outer one. In
    // {"ok", {"no", f}, g}, f goes to "no" and g still goes to "ok"; a function that opens a list
    // has no child and is dropped.
    DisplayObject* last = nullptr;
    for (const TouchItem& item : items) {
        switch (item.kind) {
            case TouchItem::Kind::List: bindItems(item.list); break;
            case TouchItem::Kind::Function:
                if (last) _touchFunMap[last->name()] = item.function;
                break;
            case TouchItem::Kind::Name:
                // A missing name resets last to null, which keeps the function after it from
                // landing on the child named earlier.
                last = getChildDeeply(item.name);
                if (last) listenTouch(last);
                break;
        }
    }
}

bool BaseView::bindTouchEventLike(const std::vector<std::string>& patterns) {
    if (!_skin) return false;
    for (const std::string& pattern : patterns) {
        for (DisplayObject* found : getDisplayObjectLike(pattern, _skin.get())) {
            // Keyed by the child's name, so when two patterns match one child the later pattern
            // supplies its handler name.
            _likeBindDic[found->name()] = pattern;
            listenTouch(found);
        }
    }
    return true;
}

void BaseView::listenTouch(DisplayObject* child) {
    // Held in mSubs because a bound child can outlive the view, and the listener points back at
    // it.
    mSubs += child->addEventListener(TouchEvent::TOUCH,
                                     engine::events::EventListener(this, &BaseView::onTouchTargetHandler));
}

void BaseView::onTouchTargetHandler(engine::events::Event* event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    // currentTarget is the child the listener was added to, which may be a container around the
    // object actually touched; its name selects the handler.
    auto* target = dynamic_cast<DisplayObject*>(event ? event->currentTarget() : nullptr);
    if (!touchEvent || !target) return;
    engine::events::Touch* touch = touchEvent->getTouch(target);
    if (!touch) return;

    // Children bound by pattern share one handler named after the pattern: with "item_" bound, a
    // touch on "item_3" looks up "item_TouchHandler". A child bound by name uses its own name.
    auto pattern = _likeBindDic.find(target->name());
    const std::string& base = pattern != _likeBindDic.end() ? pattern->second : target->name();
    // A handler may close and drop the view: keep it until the call returns.
    auto keep = weak_from_this().lock();

    if (touch->phase() == TouchPhase::ENDED) {
        if (!utils::TouchEventCheck::isEffectTouch(touch, target)) return;
        // An explicit function is looked up by the child's own name, not the pattern, and takes
        // precedence: the table is not consulted after it.
        if (auto explicitFn = _touchFunMap.find(target->name()); explicitFn != _touchFunMap.end()) {
            // Called through a copy, since the handler may bind again and replace the map entry
            // while it is running.
            TouchFunction fn = explicitFn->second;
            fn(touchEvent);
            return;
        }
        if (const TouchHandlerTable* table = touchHandlers())
            if (const auto* handler = table->find(base + TOUCH_HANDLER)) (*handler)(*this, touchEvent);
    } else if (touch->phase() == TouchPhase::MOVED) {
        // Moves go to the table alone; functions given to bindTouchEvent run only when a touch
        // ends.
        if (const TouchHandlerTable* table = touchHandlers())
            if (const auto* handler = table->find(base + MOVE_TOUCH_HANDLER)) (*handler)(*this, touchEvent);
    }
}

// --- setters ---

void BaseView::setText(const std::string& name, const std::string& text) { setTextOf(getChildDeeply(name), text); }

std::shared_ptr<engine::textures::Texture> BaseView::texture(const std::string& name) {
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    if (!_atlasName.empty())
        if (auto region = store->getTextureFromAtlas(_atlasName, name)) return region;
    return store->getTexture(name);
}

void BaseView::setTextureByName(const std::string& name, const std::string& textureName,
                                const DisplayObjectContainer* container) {
    DisplayObject* child = getChildDeeply(name, container);
    if (!child) return;
    applyTexture(child, texture(textureName), textureName);
}

void BaseView::setTextureByName(const std::string& name, const std::shared_ptr<engine::textures::Texture>& value,
                                const DisplayObjectContainer* container) {
    DisplayObject* child = getChildDeeply(name, container);
    if (!child) return;
    // No texture name is known here, so a BitmapEx has its stored name emptied and does not keep
    // that of the earlier texture.
    applyTexture(child, value, "");
}

void BaseView::applyTexture(DisplayObject* child, const std::shared_ptr<engine::textures::Texture>& value,
                            const std::string& textureName) {
    // A BitmapEx takes the value even when it is null, together with the atlas and texture names;
    // children that are neither class are left unchanged.
    if (auto* bitmap = dynamic_cast<common::uiComponents::BitmapEx*>(child)) {
        bitmap->setTexture(value);
        bitmap->setAltasName(_atlasName);
        bitmap->setTextureName(textureName);
    } else if (auto* image = dynamic_cast<engine::display::Image*>(child)) {
        if (value) image->setTexture(value);  // an image refuses to lose its texture
    }
}

void BaseView::setVisible(const std::vector<VisibleItem>& items, bool visible) {
    for (const VisibleItem& item : items) {
        // The object wins over the name. An entry built from a null pointer has neither and is
        // skipped.
        if (item.object) {
            item.object->setAlpha(1);
            item.object->setVisible(visible);
        } else if (!item.name.empty()) {
            if (DisplayObject* child = getChildDeeply(item.name)) child->setVisible(visible);
        }
    }
}

void BaseView::show(const std::vector<VisibleItem>& items) {
    if (items.empty())
        setVisible(true);
    else
        setVisible(items, true);
}

void BaseView::hide(const std::vector<VisibleItem>& items) {
    if (items.empty())
        setVisible(false);
    else
        setVisible(items, false);
}

void BaseView::showLike(const std::string& pattern, const DisplayObjectContainer* container) {
    auto found = getDisplayObjectLike(pattern, container ? container : this);
    // Goes to the list form of setVisible directly: with no match the list is empty and nothing
    // happens, whereas show with an empty list would switch the view itself.
    setVisible(std::vector<VisibleItem>(found.begin(), found.end()), true);
}

void BaseView::hideLike(const std::string& pattern, const DisplayObjectContainer* container) {
    auto found = getDisplayObjectLike(pattern, container ? container : this);
    // The matches are passed as objects, so hiding also resets their alpha to 1 and a later show
    // finds them fully opaque.
    setVisible(std::vector<VisibleItem>(found.begin(), found.end()), false);
}

void BaseView::clearTxt(std::initializer_list<engine::text::TextField*> fields) {
    for (auto* field : fields)
        if (field) field->setText("");
}

void BaseView::showChosen(const std::vector<std::string>& group, std::string_view chosen,
                          const DisplayObjectContainer* container) {
    // Every button of the group is set on each call, so the former choice is cleared without being
    // remembered; a chosen name outside the group leaves none selected.
    for (const std::string& name : group)
        if (auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(getChildDeeply(name, container)))
            button->setSelected(name == chosen);
}

void BaseView::showChosenOption(DisplayObjectContainer* options, const std::string& caption) {
    if (!options) return;
    // Only direct children are options here, and all that carry the caption are selected if it
    // occurs twice.
    for (int32_t i = 0; i < options->numChildren(); ++i)
        if (auto* option = dynamic_cast<common::uiComponents::Scale9Button*>(options->getChildAt(i)))
            option->setSelected(option->text() == caption);
}

void BaseView::replaceElement(const std::shared_ptr<DisplayObject>& element, DisplayObject* old) {
    if (!element || !old) return;
    // The position is taken while the old element is still in its parent, because takeSlot then
    // removes it.
    common::uiComponents::utils::takePosition(*element, *old);
    common::uiComponents::utils::takeSlot(element, *old);
}

}  // namespace GameBase::WindowMgr::view
