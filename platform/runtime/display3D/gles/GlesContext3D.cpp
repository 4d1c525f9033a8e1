/*
 * Carries out the drawing operations of Context3D with OpenGL ES 3. Clears and draws go to the
 * current render texture or to an offscreen back buffer, whose row 0 is the top; presenting copies
 * that back buffer to the window, either as pixels or by a flipped blit, while a headless device
 * just paces its frames. The GL calls need the device's context current, so the operations begin
 * with makeCurrent. GL state outlives each call, so clear, draw and present set the state they
 * depend on instead of assuming what the previous one left.
 */
#include "platform/runtime/display3D/gles/GlesContext3D.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/runtime/display3D/Context3DConstants.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/ShaderBytecode.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/gles/GlesDevice.h"
#include "platform/runtime/display3D/gles/GlesResources.h"

namespace runtime {

namespace {

// A name that matches none of the tests is taken as the last factor, one minus destination colour.
GLenum glBlendFactor(const char* name) {
    using F = Context3DBlendFactor;
    if (name == F::ONE) return GL_ONE;
    if (name == F::ZERO) return GL_ZERO;
    if (name == F::SOURCE_ALPHA) return GL_SRC_ALPHA;
    if (name == F::ONE_MINUS_SOURCE_ALPHA) return GL_ONE_MINUS_SRC_ALPHA;
    if (name == F::SOURCE_COLOR) return GL_SRC_COLOR;
    if (name == F::ONE_MINUS_SOURCE_COLOR) return GL_ONE_MINUS_SRC_COLOR;
    if (name == F::DESTINATION_ALPHA) return GL_DST_ALPHA;
    if (name == F::ONE_MINUS_DESTINATION_ALPHA) return GL_ONE_MINUS_DST_ALPHA;
    if (name == F::DESTINATION_COLOR) return GL_DST_COLOR;
    return GL_ONE_MINUS_DST_COLOR;
}

// Any mode not matched above the last line becomes GL_NOTEQUAL.
GLenum compareFunction(const char* mode) {
    using M = Context3DCompareMode;
    if (mode == M::ALWAYS) return GL_ALWAYS;
    if (mode == M::EQUAL) return GL_EQUAL;
    if (mode == M::GREATER) return GL_GREATER;
    if (mode == M::GREATER_EQUAL) return GL_GEQUAL;
    if (mode == M::LESS) return GL_LESS;
    if (mode == M::LESS_EQUAL) return GL_LEQUAL;
    if (mode == M::NEVER) return GL_NEVER;
    return GL_NOTEQUAL;
}

std::string glText(GLenum name) {
    // glGetString gives null on failure, and a std::string must not be built from null.
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

std::shared_ptr<GlesContext3D> GlesContext3D::createHeadless(const std::string& profile) {
    return std::make_shared<GlesContext3D>(gles::createHeadlessDevice(), profile);
}

std::shared_ptr<GlesContext3D> GlesContext3D::createForWindow(SDL_Window* window, const std::string& profile) {
    return std::make_shared<GlesContext3D>(gles::createWindowDevice(window), profile);
}

void GlesContext3D::prepareWindowAttributes() { gles::prepareWindowAttributes(); }

GlesContext3D::GlesContext3D(std::shared_ptr<gles::Device> device, const std::string& profile)
    : Context3D(profile), mDevice(std::move(device)) {
    // The queries and settings below act on the current context, so this comes first.
    mDevice->makeCurrent();
    mDriverInfo = glText(GL_VERSION) + " (" + glText(GL_RENDERER) + ")";
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    std::vector<std::string> extensions;
    for (GLint i = 0; i < count; ++i) {
        const GLubyte* name = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (name) extensions.emplace_back(reinterpret_cast<const char*>(name));
    }
    setExtensions(extensions);
    // Dithering is on by default in GL and could alter colours as they are written.
    glDisable(GL_DITHER);
    // Rows of four-byte pixels are multiples of 4, so glReadPixels adds no padding and the
    // readback buffers can be sized as width * height * 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

// Called here and not left to the base destructor, from which a virtual call would no longer reach
// the overrides of this class.
GlesContext3D::~GlesContext3D() { disposeOnDestruction(); }

// glGetError hands over a recorded error, which may stem from an earlier unchecked call. The
// operation in the message is therefore where the error was noticed, not necessarily where it
// arose.
void GlesContext3D::checkErrors(const char* what) {
    if (!enableErrorChecking()) return;
    GLenum e = glGetError();
    if (e != GL_NO_ERROR) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "OpenGL error 0x%04X in %s", static_cast<unsigned>(e), what);
        throw Error(buf);
    }
}

// Serves both the first setup and later size changes: the GL objects are created once, and their
// storage is specified anew on each call.
void GlesContext3D::backendConfigureBackBuffer(int width, int height, bool depthAndStencil) {
    mDevice->makeCurrent();
    if (!mBackFramebuffer) {
        glGenFramebuffers(1, &mBackFramebuffer);
        glGenRenderbuffers(1, &mBackColor);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, mBackColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, mBackFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mBackColor);
    if (depthAndStencil) {
        if (!mBackDepth) glGenRenderbuffers(1, &mBackDepth);
        // Depth and stencil share one packed renderbuffer, so a single attachment supplies both.
        glBindRenderbuffer(GL_RENDERBUFFER, mBackDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mBackDepth);
    } else {
        // Attaching 0 detaches a depth buffer left from an earlier configuration. The renderbuffer
        // itself is kept in mBackDepth for the next time depth is wanted.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The GPU refused a back buffer of " + std::to_string(width) + "x" + std::to_string(height));
    }
    // A new back buffer starts transparent black, as after a clear.
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the scissor box and the colour mask, so both are opened to reach the whole
    // buffer.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Points GL at the render texture if one is set, else at the back buffer, and fits the viewport to
// it. Other methods bind framebuffers of their own, so clear and draw call this each time.
void GlesContext3D::bindTarget() {
    if (const auto& target = renderTarget()) {
        glBindFramebuffer(GL_FRAMEBUFFER, gles::storageOf(*target).framebuffer());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, mBackFramebuffer);
    }
    glViewport(0, 0, targetWidth(), targetHeight());
}

void GlesContext3D::backendClear(double red, double green, double blue, double alpha, double depth, uint32_t stencil,
                                 uint32_t mask) {
    mDevice->makeCurrent();
    bindTarget();
    if (const ScissorBox* region = clearRegion()) {
        glEnable(GL_SCISSOR_TEST);
        // The box is used without turning y over, because row 0 of the back buffer is already the
        // top. The same holds for the scissor box in backendDraw.
        glScissor(region->x, region->y, region->width, region->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    GLbitfield bits = 0;
    if (mask & Context3DClearMask::COLOR) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(static_cast<GLfloat>(red), static_cast<GLfloat>(green), static_cast<GLfloat>(blue),
                     static_cast<GLfloat>(alpha));
        bits |= GL_COLOR_BUFFER_BIT;
    }
    // Depth and stencil belong to the back buffer alone. A clear of a render texture drops those
    // two bits from the mask.
    bool depthBuffer = !renderTarget() && depthAndStencil();
    if (depthBuffer && (mask & Context3DClearMask::DEPTH)) {
        // The write masks also limit glClear, and a draw may have left depth writes off.
        glDepthMask(GL_TRUE);
        glClearDepthf(static_cast<GLfloat>(depth));
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (depthBuffer && (mask & Context3DClearMask::STENCIL)) {
        glStencilMask(0xFF);
        // The stencil buffer has 8 bits, so a value of 0x102 clears to 0x02.
        glClearStencil(static_cast<GLint>(stencil & 0xFF));
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    if (bits) glClear(bits);
    checkErrors("clear");
}

// Sets up the complete state for one draw and issues it. The context must have a program with both
// halves, a buffer for each attribute the vertex program reads and a texture for each sampler the
// fragment program uses, since all of these are dereferenced here.
void GlesContext3D::backendDraw(IndexBuffer3D& indexBuffer, int firstIndex, int numTriangles) {
    mDevice->makeCurrent();
    bindTarget();
    auto& program = static_cast<gles::GlesProgram&>(*this->program());
    const shader::Program& vp = *program.vertexProgram();
    const shader::Program& fp = *program.fragmentProgram();
    glUseProgram(program.program);
    // Uniform values are stored in the GL program object, so each program remembers the version of
    // the constants it last received. Switching between programs then uploads nothing unless the
    // constants have changed. glUniform4fv writes to the program in use, hence glUseProgram before
    // it.
    if (program.vertexConstantCount > 0 && program.vertexVersion != vertexConstantsVersion()) {
        glUniform4fv(program.vertexConstants, program.vertexConstantCount, vertexConstants().data());
        program.vertexVersion = vertexConstantsVersion();
    }
    if (program.fragmentConstantCount > 0 && program.fragmentVersion != fragmentConstantsVersion()) {
        glUniform4fv(program.fragmentConstants, program.fragmentConstantCount, fragmentConstants().data());
        program.fragmentVersion = fragmentConstantsVersion();
    }
    for (int i = 0; i < MAX_ATTRIBUTES; ++i) {
        if (!(vp.attributesRead & (1 << i))) {
            // An array enabled by an earlier draw stays enabled, so those this program does not
            // read are switched off.
            glDisableVertexAttribArray(i);
            continue;
        }
        const VertexBinding& b = vertexBufferAt(i);
        auto& buffer = static_cast<gles::GlesVertexBuffer&>(*b.buffer);
        // glVertexAttribPointer records the buffer bound at this moment, so the bind must come
        // first. Offsets and strides count floats: 5 values a vertex and offset 3 give a stride of
        // 20 bytes and a start at byte 12.
        glBindBuffer(GL_ARRAY_BUFFER, buffer.buffer);
        glVertexAttribPointer(i, b.components, GL_FLOAT, GL_FALSE, buffer.data32PerVertex() * 4,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(b.offset) * 4));
        glEnableVertexAttribArray(i);
    }
    for (int i = 0; i < MAX_SAMPLERS; ++i) {
        // Only the fragment mask matters, because decoding refuses tex in a vertex program.
        if (!(fp.samplersUsed & (1 << i))) continue;
        TextureBase& texture = *textureAt(i);
        gles::TextureStorage& storage = gles::storageOf(texture);
        glActiveTexture(GL_TEXTURE0 + i);
        storage.limitLevels(texture.levelsFilled());
        glBindTexture(GL_TEXTURE_2D, storage.texture());
        // The sampler object takes the place of the texture's own filter and wrap settings on this
        // unit, so one texture can be sampled differently by different programs.
        glBindSampler(i, program.samplers[i]);
    }
    // Blending stays on for every draw; the factors one and zero write the source colour
    // unchanged.
    glEnable(GL_BLEND);
    glBlendFunc(glBlendFactor(sourceFactor()), glBlendFactor(destinationFactor()));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (!renderTarget() && depthAndStencil()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(compareFunction(depthCompareMode()));
        glDepthMask(depthMask() ? GL_TRUE : GL_FALSE);
    } else {
        // Switching the depth test off also stops depth writes in GL, so the depth mask needs no
        // setting here.
        glDisable(GL_DEPTH_TEST);
    }
    // Clockwise on screen is front-facing; the flipped y makes that GL's CCW.
    const char* cull = culling();
    if (cull == Context3DTriangleFace::NONE) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        // A value other than none, back and front culls both sides.
        glCullFace(cull == Context3DTriangleFace::BACK    ? GL_BACK
                   : cull == Context3DTriangleFace::FRONT ? GL_FRONT
                                                          : GL_FRONT_AND_BACK);
    }
    if (scissorEnabled()) {
        ScissorBox box = scissorBox();
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<gles::GlesIndexBuffer&>(indexBuffer).buffer);
    // The indices are 16-bit, so firstIndex 6 starts at byte 12, and 2 triangles use 6 indices.
    // With no triangles the state is still set, but nothing is drawn.
    if (numTriangles > 0) {
        glDrawElements(GL_TRIANGLES, numTriangles * 3, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * 2));
    }
    checkErrors("drawTriangles");
}

// Ends a frame in one of three ways: a headless device limits how far the GPU may lag, a device
// that shows pixels gets the changed parts read back, and any other gets the whole stage blitted
// and swapped.
void GlesContext3D::backendPresent() {
    mDevice->makeCurrent();
    ++mPresentCount;
    if (!mDevice->isWindow()) {
        // One frame in flight. Nothing else waits for a headless rasteriser, and llvmpipe
        // keeps what it allocates for the frames queued ahead of it (some 80 MB over a
        // long session, held until the context ends) when the game runs ahead.
        if (mFrameFence) {
            // This fence was set by the previous present, so the frame just drawn may still be
            // running while the one before it is waited for. The wait is bounded by FRAME_WAIT_NS
            // and its result is not used: after a timeout the fence is dropped and the program
            // goes on.
            glClientWaitSync(static_cast<GLsync>(mFrameFence), GL_SYNC_FLUSH_COMMANDS_BIT, FRAME_WAIT_NS);
            glDeleteSync(static_cast<GLsync>(mFrameFence));
        }
        mFrameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Sends the frame and its fence to the GPU now, not when the next frame happens to fill
        // the queue.
        glFlush();
        return;
    }
    int windowWidth = 0, windowHeight = 0;
    mDevice->drawableSize(windowWidth, windowHeight);
    int x = 0, y = 0;
    if (Stage3D* owner = stage3D()) {
        // Fractions are cut toward zero, so a position of 10.7 places the stage at 10.
        x = static_cast<int>(owner->x());
        y = static_cast<int>(owner->y());
    }
    const int w = backBufferWidth(), h = backBufferHeight();
    // What a kept frame drew again is all that differs from the window's picture: a
    // frame drawn again nowhere is not shown again, so an idle window costs the
    // rasteriser and the display server no whole window a frame.
    const Placement placement{windowWidth, windowHeight, x, y, w, h};
    // Asked on its own line, so that the short-circuit of the conditions below cannot skip the
    // call.
    const bool exposed = mDevice->takeExposed();
    // True when the window still shows the last presented frame in the same place. Any other case,
    // the first frame included, shows the whole stage again.
    const bool kept = retainsFrames() && mShownCount > 0 && placement == mShownPlacement && !exposed;
    const ScissorBox redrawn = lastRedrawn();
    if (kept && redrawn.width == 0) return;
    mShownPlacement = placement;
    ++mShownCount;
    // In an 800x600 window a 640x480 stage at 80,60 leaves bars, while an 800x600 stage at 0,0
    // leaves none.
    const bool bars = x > 0 || y > 0 || x + w < windowWidth || y + h < windowHeight;
    if (mDevice->showsPixels()) {
        // Each part drawn again, read back and shown alone; else the whole stage.
        if (!kept && bars) mDevice->clearPixels();
        std::array<gles::Device::PixelRect, MAX_REDRAWN_PARTS> shown;
        int count = 0;
        // The last draw may have left a render texture bound, and glReadPixels reads from whatever
        // is bound.
        glBindFramebuffer(GL_FRAMEBUFFER, mBackFramebuffer);
        for (int i = 0, parts = kept ? lastRedrawnParts() : 1; i < parts; ++i) {
            const ScissorBox part = kept ? lastRedrawnPart(i) : ScissorBox{0, 0, w, h};
            // Moves the part to window coordinates and clips it. With the stage at x = -10, a part
            // from 0 to 50 becomes 0 to 40 in the window and is read from column 10 of the back
            // buffer.
            const int x0 = std::max(x + part.x, 0), y0 = std::max(y + part.y, 0);
            const int x1 = std::min(x + part.x + part.width, windowWidth);
            const int y1 = std::min(y + part.y + part.height, windowHeight);
            if (x1 <= x0 || y1 <= y0) continue;
            std::vector<uint8_t>& rgba = mDevice->scratch();
            rgba.resize(static_cast<size_t>(x1 - x0) * (y1 - y0) * 4);
            // Row 0 of the back buffer is the top, as in the window's pixels.
            glReadPixels(x0 - x, y0 - y, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            mDevice->putPixels(rgba.data(), x0, y0, x1 - x0, y1 - y0);
            // The count grows only for parts that are inside the window, so the skipped ones leave
            // no gaps in the list.
            shown[count++] = {x0, y0, x1 - x0, y1 - y0};
        }
        // The bars may have been cleared as well, so the whole window is reported and not the
        // stage alone.
        if (!kept) shown[0] = {0, 0, windowWidth, windowHeight}, count = 1;
        mDevice->showPixels(shown.data(), count);
        ++mPixelFramesShown;
        return;
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor box left from drawing would cut off both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Only the bars beside a stage that does not fill the window are not copied over.
    if (bars) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The destination is given with its y ends swapped, which turns the picture over. For a window
    // 600 high, y = 60 and h = 480, rows 0 to 480 map to 540 down to 60. The whole stage is copied
    // even for a kept frame; the redrawn parts play no role on this path.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mBackFramebuffer);
    // Row 0 of the back buffer is the top; the window's row 0 is its bottom.
    glBlitFramebuffer(0, 0, w, h, x, windowHeight - y, x + w, windowHeight - y - h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Takes the window's framebuffer off the draw binding again, so both bindings point at the
    // back buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, mBackFramebuffer);
    mDevice->swap();
}

// Fills the top left part that both sizes share. If the caller's picture is larger, the remaining
// pixels are left as they were.
void GlesContext3D::backendReadPixels(uint32_t* pixels, int width, int height) {
    mDevice->makeCurrent();
    int w = std::min(width, backBufferWidth());
    int h = std::min(height, backBufferHeight());
    std::vector<uint8_t>& rgba = mDevice->scratch();
    rgba.resize(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, mBackFramebuffer);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    checkErrors("drawToBitmapData");
    const uint8_t* in = rgba.data();
    for (int y = 0; y < h; ++y) {
        // Rows advance by the caller's width, not by the clipped w, so each lands in its place in
        // the larger picture.
        uint32_t* row = pixels + static_cast<size_t>(y) * width;
        for (int x = 0; x < w; ++x, in += 4) {
            // Reorders the bytes R, G, B, A into 0xAARRGGBB: 11 22 33 44 in hexadecimal becomes
            // 0x44112233.
            row[x] = (static_cast<uint32_t>(in[3]) << 24) | (static_cast<uint32_t>(in[0]) << 16) |
                     (static_cast<uint32_t>(in[1]) << 8) | in[2];
        }
    }
}

void GlesContext3D::backendDispose() {
    // The fence is deleted while the device is still alive, as the GL call needs its context; this
    // has to come before destroy().
    if (mFrameFence && mDevice->alive()) {
        mDevice->makeCurrent();
        glDeleteSync(static_cast<GLsync>(mFrameFence));
    }
    mFrameFence = nullptr;
    mDevice->destroy();
    // Zero means not created, the state in which backendConfigureBackBuffer generates new objects.
    mBackFramebuffer = mBackColor = mBackDepth = 0;
}

// The resources made here and below share ownership of the device, so the Device object stays in
// memory while one of them exists, even after the context is disposed.
std::shared_ptr<Program3D> GlesContext3D::backendCreateProgram() {
    return std::make_shared<gles::GlesProgram>(link(), mDevice);
}

std::shared_ptr<VertexBuffer3D> GlesContext3D::backendCreateVertexBuffer(int numVertices, int data32PerVertex,
                                                                         bool dynamic) {
    return std::make_shared<gles::GlesVertexBuffer>(link(), mDevice, numVertices, data32PerVertex, dynamic);
}

std::shared_ptr<IndexBuffer3D> GlesContext3D::backendCreateIndexBuffer(int numIndices, bool dynamic) {
    return std::make_shared<gles::GlesIndexBuffer>(link(), mDevice, numIndices, dynamic);
}

std::shared_ptr<Texture> GlesContext3D::backendCreateTexture(int width, int height, const std::string& format,
                                                             bool optimizeForRenderToTexture, int levels) {
    return std::make_shared<gles::GlesTexture>(link(), mDevice, width, height, format, optimizeForRenderToTexture,
                                               levels);
}

std::shared_ptr<RectangleTexture> GlesContext3D::backendCreateRectangleTexture(int width, int height,
                                                                               const std::string& format,
                                                                               bool optimizeForRenderToTexture) {
    // The final 1 is the level count: a rectangle texture has a single level.
    return std::make_shared<gles::GlesRectangleTexture>(link(), mDevice, width, height, format,
                                                        optimizeForRenderToTexture, 1);
}

}  // namespace runtime
