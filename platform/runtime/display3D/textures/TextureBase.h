#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/display3D/Context3DResource.h"
#include "platform/runtime/events/EventDispatcher.h"

namespace runtime {

// A GPU texture: Texture (power-of-two sides, mip levels) or RectangleTexture (any
// size, one level). Pixels are 32-bit ARGB words (0xAARRGGBB), rows top first.
class TextureBase : public EventDispatcher {
public:
    std::string className() const override { return "TextureBase"; }

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const std::string& format() const { return mFormat; }
    bool optimizeForRenderToTexture() const { return mOptimizeForRenderToTexture; }
    int levelCount() const { return mLevelCount; }
    // Bit n set once level n holds data (uploaded, or rendered to for level 0).
    uint32_t levelsFilled() const { return mLevelsFilled; }
    uint32_t id() const { return mId; }
    virtual bool isRectangle() const = 0;
    TextureEncoding encoding() const { return mEncoding; }
    // GPU memory of every level of the storage in its encoding (0 once disposed).
    uint64_t memoryBytes() const { return mMemoryBytes; }

    void dispose();
    bool isDisposed() const { return mDisposed || !mLink->context; }
    bool belongsTo(const Context3D* context) const { return mLink->context == context && context; }
    detail::ContentStamp& contents() { return mContents; }
    const detail::ContentStamp& contents() const { return mContents; }

protected:
    TextureBase(std::shared_ptr<detail::ContextLink> link, int width, int height, std::string format,
                bool optimizeForRenderToTexture, int levelCount);
    ~TextureBase() override;
    // Uploads the top-left levelWidth x levelHeight region of `pixels` (rows of
    // `stride` words) as `level`. Called only after checks.
    virtual void backendUpload(uint32_t level, int levelWidth, int levelHeight, const uint32_t* pixels,
                               int stride) = 0;
    virtual void backendDispose() = 0;
    // Makes the storage hold `encoding` (every level; old contents are gone). Called
    // before the first upload and whenever an upload needs another encoding.
    virtual void backendSetEncoding(TextureEncoding encoding) = 0;
    // Uploads one level of blocks as they are, in the current encoding.
    virtual void backendUploadBlocks(uint32_t level, int levelWidth, int levelHeight, const uint8_t* blocks,
                                     size_t bytes) = 0;

    // Switches the storage to `encoding` when it holds another (forgetting every level).
    void useEncoding(TextureEncoding encoding);
    // Checks and uploads one level from a source of sourceWidth x sourceHeight words;
    // a larger source gives its top-left region unless `exact`.
    void uploadLevel(const uint32_t* pixels, int sourceWidth, int sourceHeight, uint32_t level, bool exact);
    // Throws for a disposed texture, naming `what` (the class's name when none is given,
    // built only then: a check allocates nothing).
    void checkUsable(const char* what = nullptr) const;
    detail::ContextLink& link() { return *mLink; }

    void markFilled(uint32_t level) { mLevelsFilled |= 1u << level; }
    // Before the texels change (uploads, rendering into the texture).
    void contentsChange() { detail::contentsChange(*mLink, mContents); }

private:
    friend class Context3D;
    void setMemory(uint64_t bytes);

    std::shared_ptr<detail::ContextLink> mLink;
    int mWidth;
    int mHeight;
    std::string mFormat;
    bool mOptimizeForRenderToTexture;
    int mLevelCount;
    uint32_t mLevelsFilled = 0;
    uint32_t mId;
    bool mDisposed = false;
    TextureEncoding mEncoding = TextureEncoding::NONE;
    uint64_t mMemoryBytes = 0;
    detail::ContentStamp mContents;
};

}  // namespace runtime
