#pragma once
// Base of every node of the display tree: the 2D transform with its cached
// matrix, alpha, visibility, touchability, blend mode, name, filter and the link
// to the parent container; coordinate conversion between any two nodes of one
// tree, bounds and hit tests. Display objects are always held by std::shared_ptr
// (children by their container); the parent link is a plain pointer.
#include <memory>
#include <string>
#include <string_view>

#include "display/events/EventDispatcher.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"

namespace engine::core {
class RenderSupport;
}
namespace engine::filters {
class FragmentFilter;
}
namespace engine::events {
class TouchEvent;
}

namespace engine::display {

class DisplayObjectContainer;
class EnterFrameRegistry;
class Stage;

class DisplayObject : public events::EventDispatcher {
public:
    ~DisplayObject() override;

    // The dispatcher's operations, keeping the stage's enter-frame list current.
    runtime::Subscription addEventListener(const std::string& type, const events::EventListener& listener) override;
    void removeEventListener(const std::string& type, const events::EventListener& listener) override;
    void removeEventListeners(const std::string& type = "") override;

    // Releases the filter and every listener; does not detach the object.
    virtual void dispose();
    void removeFromParent(bool dispose = false);
    // Gives back the GPU buffers (and rendered text) of the subtree while it is
    // off screen; each is made again when it is next rendered.
    virtual void releaseBuffers();

    // The matrix from this object's coordinates into `targetSpace`'s; nullptr
    // means the space above the topmost ancestor (its own transform included).
    // Throws ArgumentError when the two are not in one tree.
    runtime::Matrix& getTransformationMatrix(const DisplayObject* targetSpace, runtime::Matrix& result) const;
    runtime::Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;

    // The axis-aligned bounds in `targetSpace`'s coordinates, written into
    // `result`. Subclasses override this one; add `using DisplayObject::getBounds;`
    // to keep the convenience form visible.
    virtual runtime::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const;
    runtime::Rectangle getBounds(const DisplayObject* targetSpace) const;

    // This object when the point (in local coordinates) lies in its bounds; with
    // `forTouch`, invisible and untouchable objects are never hit.
    virtual DisplayObject* hitTest(const runtime::Point& localPoint, bool forTouch = false);

    // "Global" is the space of `base` without its own transform (the stage's space on stage).
    runtime::Point& localToGlobal(const runtime::Point& localPoint, runtime::Point& result) const;
    runtime::Point localToGlobal(const runtime::Point& localPoint) const;
    runtime::Point& globalToLocal(const runtime::Point& globalPoint, runtime::Point& result) const;
    runtime::Point globalToLocal(const runtime::Point& globalPoint) const;

    // `parentAlpha` is the product of the alphas of all ancestors.
    virtual void render(core::RenderSupport& support, double parentAlpha);

    bool hasVisibleArea() const {
        const Extra* e = extraOrNull();
        return mVisible && (!e || (e->alpha != 0.0 && e->scaleX != 0.0 && e->scaleY != 0.0));
    }
    // Throws ArgumentError for names other than left/center/right and top/center/bottom.
    void alignPivot(std::string_view hAlign = "center", std::string_view vAlign = "center");

    // The cached matrix itself, rebuilt first if a transform value changed; do not keep it.
    const runtime::Matrix& transformationMatrix() const;
    // Copies the matrix and decomposes it into position, scale, skew and rotation.
    virtual void setTransformationMatrix(const runtime::Matrix& matrix);

    bool useHandCursor() const { return mUseHandCursor; }
    virtual void setUseHandCursor(bool value);

    runtime::Rectangle bounds() const;
    double width() const;
    virtual void setWidth(double value);
    double height() const;
    virtual void setHeight(double value);

    double x() const { return mX; }
    virtual void setX(double value) { storePosition(mX, value); }
    double y() const { return mY; }
    virtual void setY(double value) { storePosition(mY, value); }
    double pivotX() const { return extraOrNull() ? extraOrNull()->pivotX : 0.0; }
    virtual void setPivotX(double value);
    double pivotY() const { return extraOrNull() ? extraOrNull()->pivotY : 0.0; }
    virtual void setPivotY(double value);
    double scaleX() const { return extraOrNull() ? extraOrNull()->scaleX : 1.0; }
    virtual void setScaleX(double value);
    double scaleY() const { return extraOrNull() ? extraOrNull()->scaleY : 1.0; }
    virtual void setScaleY(double value);
    // Angles in radians, kept within [-pi, pi].
    double skewX() const { return extraOrNull() ? extraOrNull()->skewX : 0.0; }
    virtual void setSkewX(double value);
    double skewY() const { return extraOrNull() ? extraOrNull()->skewY : 0.0; }
    virtual void setSkewY(double value);
    double rotation() const { return extraOrNull() ? extraOrNull()->rotation : 0.0; }
    virtual void setRotation(double value);
    // Clamped to [0, 1].
    double alpha() const { return extraOrNull() ? extraOrNull()->alpha : 1.0; }
    virtual void setAlpha(double value);

    bool visible() const { return mVisible; }
    virtual void setVisible(bool value) { mVisible = value; }
    bool touchable() const { return mTouchable; }
    virtual void setTouchable(bool value) { mTouchable = value; }
    // Interned (see utils/InternedName.h): the same string object for the same name.
    const std::string& blendMode() const { return mOwnBlendMode ? *extraOrNull()->blendMode : *sAutoBlendMode; }
    virtual void setBlendMode(const std::string& value);
    // An empty name stands for no name.
    virtual const std::string& name() const { return extraOrNull() ? extraOrNull()->name : noName(); }
    virtual void setName(const std::string& value);
    // The object owns its filter; setting another one does not dispose the old one.
    const std::shared_ptr<filters::FragmentFilter>& filter() const {
        return extraOrNull() ? extraOrNull()->filter : noFilter();
    }
    virtual void setFilter(std::shared_ptr<filters::FragmentFilter> value);

    DisplayObjectContainer* parent() const { return mParent; }
    // The topmost ancestor, or this object.
    DisplayObject* base() const;
    // The ancestor (or this object) whose parent is the stage; nullptr off the stage.
    DisplayObject* root() const;
    // `base` when it is a stage.
    Stage* stage() const;

    // A stage answers itself; everything else nullptr.
    virtual Stage* asStage() { return nullptr; }

    // Where "enterFrame" listeners are registered: the current engine's stage. The
    // engine sets it when it becomes current and clears it when it goes; without
    // one, the registration is skipped.
    static void setEnterFrameRegistry(EnterFrameRegistry* registry);
    static EnterFrameRegistry* enterFrameRegistry();

    bool isDisplayObject() const override { return true; }
    events::EventDispatcher* bubbleParent() const override;

    const runtime::PropertyTable* propertyTable() const override;
    std::string className() const override { return "DisplayObject"; }

protected:
    DisplayObject();

    std::unique_ptr<SideRecord> newSideRecord() const override;

private:
    friend class DisplayObjectContainer;

    // Containers only: sets the parent after checking it would not form a cycle.
    void setParent(DisplayObjectContainer* value);
    // The position marks nothing: the cached matrix remembers the position it was made with
    // (see transformationMatrix()), so moving an object writes only these 16 bytes.
    static void storePosition(double& field, double value) {
        if (field != value) field = value;
    }

    static bool isEquivalent(double a, double b, double epsilon = 0.0001) {
        return a - epsilon < b && a + epsilon > b;
    }
    static double normalizeAngle(double angle);
    static const std::string* const sAutoBlendMode;  // interned "auto"
    static const std::string& noName();
    static const std::shared_ptr<filters::FragmentFilter>& noFilter();
    void updatePlain() {
        const Extra& e = *extraOrNull();
        mPlain = e.skewX == 0.0 && e.skewY == 0.0 && e.rotation == 0.0 && e.pivotX == 0.0 && e.pivotY == 0.0;
    }
    // What transformationMatrix() gives; for a plain object computed into `scratch`, so
    // drawing reads nothing beyond the position and scale and needs no cached matrix.
    const runtime::Matrix& drawingMatrix(runtime::Matrix& scratch) const {
        if (!mPlain || mMatrixSet) return transformationMatrix();
        const Extra* e = extraOrNull();
        if (!e) {
            // At scale 1 without a pivot: x - 0 * 1 is x, -0 and NaN alike.
            scratch.setTo(1.0, 0.0, 0.0, 1.0, mX, mY);
            return scratch;
        }
        // The arithmetic transformationMatrix() does without a pivot, zeros and NaNs alike.
        scratch.setTo(e->scaleX, 0.0, 0.0, e->scaleY, mX - 0.0 * e->scaleX, mY - 0.0 * e->scaleY);
        return scratch;
    }
    void addEnterFrameListenerToStage();
    void removeEnterFrameListenerFromStage();
    void onTouch(events::TouchEvent* event);

    // What most objects never set, in the side record (made on first use, with the
    // listeners): large trees are bound by the bytes each frame streams per object, and a
    // frame reads only the fields below it. Drawing reads the first fields here, when there is one.
    struct Extra : SideRecord {
        double alpha = 1;
        double scaleX = 1;
        double scaleY = 1;
        std::shared_ptr<filters::FragmentFilter> filter;
        const std::string* blendMode = nullptr;  // interned; set unless "auto"
        double pivotX = 0;
        double pivotY = 0;
        double skewX = 0;
        double skewY = 0;
        double rotation = 0;
        runtime::Matrix transformationMatrix;  // valid unless mOrientationChanged or moved since
        double matrixX = 0;                    // the position it was made with
        double matrixY = 0;
        std::string name;
    };
    Extra& extra() const { return static_cast<Extra&>(ensureSideRecord()); }
    // Only DisplayObject makes this object's side record, so it is always an Extra.
    const Extra* extraOrNull() const { return static_cast<const Extra*>(sideRecord()); }
    Extra* extraOrNull() { return static_cast<Extra*>(sideRecord()); }

    // The position first (what moving an object touches, 16 bytes that never straddle two
    // cache lines in an object on a 16-byte boundary); alpha and scale live in the side
    // record, so an object drawn as it is reads nothing but these fields and its own.
    double mX = 0;
    double mY = 0;
    DisplayObjectContainer* mParent = nullptr;
    // One byte of bits, last: a quad's and an image's small fields go in the bytes after it.
    mutable bool mOrientationChanged : 1 = false;  // set by a transform setter other than the position's
    bool mVisible : 1 = true;
    bool mTouchable : 1 = true;
    bool mUseHandCursor : 1 = false;
    bool mPlain : 1 = true;               // no pivot, rotation or skew
    mutable bool mMatrixSet : 1 = false;  // the cached matrix is one given, not one built
    bool mOwnBlendMode : 1 = false;       // a mode other than "auto", kept in the extra block
};

}  // namespace engine::display
