#pragma once
// Context3D on OpenGL ES 3.0. The back buffer is an offscreen framebuffer; present()
// shows what changed of it in the window (window contexts) or only completes the
// frame (headless). Programs are translated to GLSL ES 3.00 on upload.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/display3D/Context3D.h"

struct SDL_Window;

namespace runtime {

namespace gles {
class Device;
}

class GlesContext3D : public Context3D {
public:
    // Headless through EGL (Mesa surfaceless or a pbuffer). Throws Error when no
    // OpenGL ES 3 context can be made.
    static std::shared_ptr<GlesContext3D> createHeadless(const std::string& profile = "baseline");
    // Draws into an SDL window made with SDL_WINDOW_OPENGL after
    // prepareWindowAttributes(). Throws Error on failure.
    static std::shared_ptr<GlesContext3D> createForWindow(SDL_Window* window, const std::string& profile = "baseline");
    static void prepareWindowAttributes();

    explicit GlesContext3D(std::shared_ptr<gles::Device> device, const std::string& profile);
    ~GlesContext3D() override;
    std::string className() const override { return "Context3D"; }

    // Frames completed by present().
    uint64_t presentCount() const { return mPresentCount; }
    // Frames put into the window: an unchanged kept frame is not put there again
    // unless the window was uncovered, moved or resized meanwhile.
    uint64_t shownCount() const { return mShownCount; }
    // Of those, the frames shown through the window's own pixels, a changed part alone.
    uint64_t pixelFramesShown() const { return mPixelFramesShown; }

protected:
    std::string backendDriverInfo() const override { return mDriverInfo; }
    void backendConfigureBackBuffer(int width, int height, bool depthAndStencil) override;
    void backendClear(double red, double green, double blue, double alpha, double depth, uint32_t stencil,
                      uint32_t mask) override;
    void backendDraw(IndexBuffer3D& indexBuffer, int firstIndex, int numTriangles) override;
    void backendPresent() override;
    void backendReadPixels(uint32_t* pixels, int width, int height) override;
    void backendDispose() override;
    std::shared_ptr<Program3D> backendCreateProgram() override;
    std::shared_ptr<VertexBuffer3D> backendCreateVertexBuffer(int numVertices, int data32PerVertex,
                                                              bool dynamic) override;
    std::shared_ptr<IndexBuffer3D> backendCreateIndexBuffer(int numIndices, bool dynamic) override;
    std::shared_ptr<Texture> backendCreateTexture(int width, int height, const std::string& format,
                                                  bool optimizeForRenderToTexture, int levels) override;
    std::shared_ptr<RectangleTexture> backendCreateRectangleTexture(int width, int height, const std::string& format,
                                                                    bool optimizeForRenderToTexture) override;

private:
    void bindTarget();
    void checkErrors(const char* what);

    std::shared_ptr<gles::Device> mDevice;
    std::string mDriverInfo;
    uint32_t mBackFramebuffer = 0;
    uint32_t mBackColor = 0;
    uint32_t mBackDepth = 0;
    uint64_t mPresentCount = 0;
    // The headless frame handed over last (a GLsync), waited for at the next present;
    // a rasteriser that takes longer than the bound no longer holds the game.
    void* mFrameFence = nullptr;
    static constexpr uint64_t FRAME_WAIT_NS = 1000000000;
    struct Placement {
        int windowWidth = 0, windowHeight = 0, x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Placement&) const = default;
    };
    Placement mShownPlacement;
    uint64_t mShownCount = 0;
    uint64_t mPixelFramesShown = 0;
};

}  // namespace runtime
