// The sprite benchmark's pictures drawn by plain OpenGL ES 3 on an EGL
// surfaceless context, without the engine: N images of the same 26 x 37 texture
// with transparent edges, premultiplied "normal" blending, moving and bouncing
// inside a 640 x 960 frame buffer with the same start and steps. One vertex
// upload per frame, draws of up to 16,384 quads, then a one-pixel read-back
// waits for the pixels.
// What the rasteriser alone costs, to hold the engine's GLES frame against.
//
//   velmora_raw_gl_fill N [frames]
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "sprites/SpritePictures.h"

namespace {

using namespace spritepictures;

// A null list counts as having no extensions; eglQueryString returns null where client extensions
// are not supported.
bool hasExtension(const char* list, const char* name) { return list && std::strstr(list, name); }

// Ends the process with the compiler's log when the source does not compile, so the callers can
// attach the result without a check.
GLuint shader(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader: %s\n", log);
        std::exit(1);
    }
    return s;
}

// Makes an OpenGL ES 3 context current without a window or a surface. The Mesa surfaceless
// platform is tried first, then the default display. The context stays current until the process
// ends.
bool makeContext() {
    // Asked without a display, this returns the client extensions, which must be known before a
    // display of a given platform can be chosen.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    EGLDisplay display = EGL_NO_DISPLAY;
    if (hasExtension(client, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
        return false;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    // With no surface there is no default framebuffer to draw to, which is why main makes its own.
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0, frames = 0;
    // Bad arguments end with status 2, a failure of EGL or OpenGL with 1.
    if (!readCountAndFrames(argc, argv, count, frames)) return 2;
    if (!makeContext()) {
        std::fprintf(stderr, "no surfaceless OpenGL ES 3 context\n");
        return 1;
    }

    GLuint target = 0, colour = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kStageWidth, kStageHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return 1;
    glViewport(0, 0, kStageWidth, kStageHeight);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const auto pixels = spritePixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSpriteWidth, kSpriteHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded. The default minifying filter wants mipmaps, and without this line
    // the texture would be incomplete and not sample its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLuint program = glCreateProgram();
    // The vertex shader turns stage pixels into clip space with y pointing down: (0, 0) becomes
    // (-1, 1) and (320, 240) becomes (0, 0.5). The 320 and 480 are half the 640 x 960 stage and
    // must change together with kStageWidth and kStageHeight.
    glAttachShader(program, shader(GL_VERTEX_SHADER, R"(#version 300 es
        in vec2 position; in vec2 uv; out vec2 texel;
        void main() {
            texel = uv;
            gl_Position = vec4(position.x / 320.0 - 1.0, 1.0 - position.y / 480.0, 0.0, 1.0);
        })"));
    // The sampler is never set, so it keeps its initial value of 0, the texture unit the picture
    // is bound to.
    glAttachShader(program, shader(GL_FRAGMENT_SHADER, R"(#version 300 es
        precision mediump float; uniform sampler2D image; in vec2 texel; out vec4 colour;
        void main() { colour = texture(image, texel); })"));
    // Attribute locations take effect only at the next link, so both are bound before
    // glLinkProgram; the attribute pointers below rely on 0 and 1.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glLinkProgram(program);
    glUseProgram(program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // 16-bit indices, as the engine's batches use; larger counts draw in chunks.
    constexpr int kChunk = 16384;
    // 16,384 quads have 65,536 vertices, so the last index is 65,535, the highest a 16-bit index
    // can hold. The index buffer covers one chunk at most and serves every chunk.
    const int chunkQuads = count < kChunk ? count : kChunk;
    std::vector<uint16_t> indices(static_cast<size_t>(chunkQuads) * 6);
    for (uint32_t q = 0; q < static_cast<uint32_t>(chunkQuads); ++q) {
        const uint16_t v = static_cast<uint16_t>(q * 4);
        const uint32_t at = q * 6;
        // The corners come in the order top left, top right, bottom left, bottom right, as the
        // vertices are written below. Quad 1 gives 4, 5, 6 and 5, 7, 6.
        const uint16_t quad[6] = {v, static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 2),
                                  static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 3),
                                  static_cast<uint16_t>(v + 2)};
        std::memcpy(&indices[at], quad, sizeof quad);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    // Both buffers stay bound from here on; the upload, the attribute pointers and the draws in
    // the frame all use these bindings.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);

    auto movers = spritepictures::movers(count);
    // Sixteen floats an image: four corners, each with x, y, u and v. The space is allocated once
    // and overwritten every frame.
    std::vector<float> vertices(static_cast<size_t>(count) * 16);

    uint8_t pixel[4];
    // The first function moves the images and issues the frame; the second reads a pixel back,
    // which cannot finish before the drawing has.
    const FrameTimes times = timeFrames(
        frames,
        [&] {
            float* v = vertices.data();
            for (Mover& m : movers) {
                // The step comes before the position is read, so the first frame already shows the
                // images one step on from their start.
                m.step();
                const float l = static_cast<float>(m.x), t = static_cast<float>(m.y);
                const float r = l + kSpriteWidth, b = t + kSpriteHeight;
                const float quad[16] = {l, t, 0, 0, r, t, 1, 0, l, b, 0, 1, r, b, 1, 1};
                std::memcpy(v, quad, sizeof quad);
                v += 16;
            }
            glClearColor(0x20 / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            // Replaces the whole store each frame, so the driver can give out new memory instead
            // of waiting for draws that still read the old one.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * 4), vertices.data(),
                         GL_STREAM_DRAW);
            for (int first = 0; first < count; first += kChunk) {
                // A quad takes 4 * 16 = 64 bytes. The indices start at 0 in every chunk, so the
                // attribute pointers move instead: the second chunk begins at byte 1,048,576.
                const intptr_t offset = static_cast<intptr_t>(first) * 64;
                glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(offset));
                glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(offset + 8));
                // The last chunk draws what is left: 20,000 images make one draw of 16,384 quads
                // and one of 3,616.
                const int quads = count - first < kChunk ? count - first : kChunk;
                glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
            }
        },
        [&] { glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel); });
    // OpenGL keeps an error until it is asked for, so this one check also catches errors from the
    // setup and from earlier frames.
    if (glGetError() != GL_NO_ERROR) {
        std::fprintf(stderr, "OpenGL error\n");
        return 1;
    }
    // Milliseconds become nanoseconds an image: 2 ms for 10,000 images is 200 ns. The draws are
    // the count divided by the chunk size, rounded up.
    std::printf(
        "N=%d context=raw-gl frames=%d ms/frame=%.3f cpu-ms/frame=%.3f wait-ms/frame=%.3f ns/image=%.1f "
        "process-cpu-ms/frame=%.3f draws/frame=%d renderer=%s\n",
        count, frames, times.ms, times.cpuMs, times.waitMs, times.ms * 1e6 / count, times.processCpuMs,
        (count + kChunk - 1) / kChunk, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return 0;
}
