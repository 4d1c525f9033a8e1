#pragma once
// The OpenGL ES objects behind Program3D, the buffers and the textures. Each keeps
// its Device and frees its GL names only while the device is alive.
#include <GLES3/gl3.h>

#include <array>
#include <memory>

#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/display3D/IndexBuffer3D.h"
#include "platform/runtime/display3D/Program3D.h"
#include "platform/runtime/display3D/textures/RectangleTexture.h"
#include "platform/runtime/display3D/textures/Texture.h"
#include "platform/runtime/display3D/VertexBuffer3D.h"
#include "platform/runtime/display3D/gles/GlesDevice.h"

namespace runtime::gles {

class GlesProgram final : public Program3D {
public:
    GlesProgram(std::shared_ptr<detail::ContextLink> link, std::shared_ptr<Device> device)
        : Program3D(std::move(link)), mDevice(std::move(device)) {}
    ~GlesProgram() override { release(); }

    GLuint program = 0;
    GLint vertexConstants = -1;
    GLint fragmentConstants = -1;
    int vertexConstantCount = 0;
    int fragmentConstantCount = 0;
    std::array<GLuint, Context3D::MAX_SAMPLERS> samplers{};
    // Constant versions of the context last uploaded into this program.
    uint64_t vertexVersion = 0;
    uint64_t fragmentVersion = 0;

protected:
    void backendUpload(const shader::Program& vertex, const shader::Program& fragment) override;
    void backendDispose() override { release(); }

private:
    void release();
    std::shared_ptr<Device> mDevice;
};

class GlesVertexBuffer final : public VertexBuffer3D {
public:
    GlesVertexBuffer(std::shared_ptr<detail::ContextLink> link, std::shared_ptr<Device> device, int numVertices,
                     int data32PerVertex, bool dynamic);
    ~GlesVertexBuffer() override { release(); }
    GLuint buffer = 0;

protected:
    void backendUpload(const float* data, int startVertex, int numVertices) override;
    void backendUploadDiscardingRest(const float* data, int numVertices) override;
    void backendDispose() override { release(); }

private:
    void release();
    std::shared_ptr<Device> mDevice;
};

class GlesIndexBuffer final : public IndexBuffer3D {
public:
    GlesIndexBuffer(std::shared_ptr<detail::ContextLink> link, std::shared_ptr<Device> device, int numIndices,
                    bool dynamic);
    ~GlesIndexBuffer() override { release(); }
    GLuint buffer = 0;

protected:
    void backendUpload(const uint16_t* data, int startOffset, int count) override;
    void backendDispose() override { release(); }

private:
    void release();
    std::shared_ptr<Device> mDevice;
};

// GL texture with immutable storage for all its levels, and a framebuffer made when
// it first becomes a render target.
class TextureStorage {
public:
    TextureStorage(std::shared_ptr<Device> device, int width, int height, int levels);
    ~TextureStorage() { release(); }
    // (Re)creates the GL texture in this encoding; its levels are empty.
    void setEncoding(TextureEncoding encoding);
    void upload(uint32_t level, int width, int height, const uint32_t* pixels, int stride);
    void uploadBlocks(uint32_t level, int width, int height, const uint8_t* blocks, size_t bytes);
    // Limits sampling to the levels that hold data, so a texture whose smaller levels
    // were never filled still samples its first ones.
    void limitLevels(uint32_t levelsFilled);
    GLuint framebuffer();
    GLuint texture() const { return mTexture; }
    void release();

private:
    std::shared_ptr<Device> mDevice;
    GLuint mTexture = 0;
    GLuint mFramebuffer = 0;
    GLenum mInternalFormat = 0;
    int mWidth;
    int mHeight;
    int mLevels;
    int mMaxLevel = -1;
};

// A texture of either shape whose levels live in one GL texture object.
template <class Shape>
class GlesBackedTexture final : public Shape {
public:
    GlesBackedTexture(std::shared_ptr<detail::ContextLink> link, std::shared_ptr<Device> device, int width,
                      int height, const std::string& format, bool optimizeForRenderToTexture, int levels)
        : Shape(std::move(link), width, height, format, optimizeForRenderToTexture, levels),
          storage(std::move(device), width, height, levels) {}
    TextureStorage storage;

protected:
    void backendUpload(uint32_t level, int w, int h, const uint32_t* pixels, int stride) override {
        storage.upload(level, w, h, pixels, stride);
    }
    void backendUploadBlocks(uint32_t level, int w, int h, const uint8_t* blocks, size_t bytes) override {
        storage.uploadBlocks(level, w, h, blocks, bytes);
    }
    void backendSetEncoding(TextureEncoding encoding) override { storage.setEncoding(encoding); }
    void backendDispose() override { storage.release(); }
};
using GlesTexture = GlesBackedTexture<Texture>;
using GlesRectangleTexture = GlesBackedTexture<RectangleTexture>;

inline TextureStorage& storageOf(TextureBase& t) {
    return t.isRectangle() ? static_cast<GlesRectangleTexture&>(t).storage : static_cast<GlesTexture&>(t).storage;
}

}  // namespace runtime::gles
