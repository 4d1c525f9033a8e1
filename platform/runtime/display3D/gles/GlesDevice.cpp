/*
 * Makes and owns the OpenGL ES 3 contexts the renderer draws with, either headless through EGL or
 * on an SDL window. createWindowDevice first tries a headless context whose frames are copied into
 * the window's own pixels, and otherwise gives the window a GL context that swaps. makeCurrent and
 * destroy hold the shared logic and call each subclass's doMakeCurrent and doRelease. A per-thread
 * pointer remembers the current device so that repeated makeCurrent calls cost nothing, which
 * means any context change made elsewhere has to clear it.
 */
#include "platform/runtime/display3D/gles/GlesDevice.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/lang/Error.h"

namespace runtime::gles {

namespace {

// GL contexts are current per thread, so the record is too. It is only a cache: it must be cleared
// when its device dies or when another library switches contexts.
thread_local Device* sCurrent = nullptr;

// Matches whole names in a space-separated list. A plain substring search would find EGL_EXT_foo
// inside EGL_EXT_foo_bar; here the character after the match is '_', so that hit is skipped and
// the search goes on. A null list counts as empty.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)); p += n) {
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

// eglGetError also resets the thread's error code, so a failure is reported in one message only.
std::string eglErrorText(const char* what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " (EGL error 0x%04X)", static_cast<unsigned>(eglGetError()));
    return std::string(what) + buf;
}

// One EGL display for the process, initialised on first use and kept.
struct EglDisplay {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;  // null: configless
    bool surfaceless = false;
    std::string failure;

    // Does not throw: the reason goes into failure, and each HeadlessDevice constructor throws it.
    // A throwing constructor would leave the static in eglDisplay() unbuilt and repeat the whole
    // probe on the next call.
    EglDisplay() {
        // Asked without a display, EGL lists its client extensions, or returns null where it has
        // none to report.
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
            auto getPlatformDisplay =
                reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (getPlatformDisplay) {
                display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
                if (display != EGL_NO_DISPLAY && !eglInitialize(display, nullptr, nullptr)) display = EGL_NO_DISPLAY;
            }
        }
        // Reached when the surfaceless platform is absent or did not initialise; the default
        // display is the second choice.
        if (display == EGL_NO_DISPLAY) {
            display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
            if (display != EGL_NO_DISPLAY && !eglInitialize(display, nullptr, nullptr)) display = EGL_NO_DISPLAY;
        }
        if (display == EGL_NO_DISPLAY) {
            failure = eglErrorText("EGL: no display could be initialised");
            return;
        }
        if (!eglBindAPI(EGL_OPENGL_ES_API)) {
            failure = eglErrorText("EGL: OpenGL ES is not available");
            return;
        }
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        surfaceless = hasExtension(extensions, "EGL_KHR_surfaceless_context");
        bool configless = hasExtension(extensions, "EGL_KHR_no_config_context") ||
                          hasExtension(extensions, "EGL_MESA_configless_context");
        // Going without a config takes both extensions. With only one of them, say surfaceless but
        // not configless, a pbuffer config is chosen and surfaceless is turned off, so
        // HeadlessDevice makes a pbuffer to go with that config.
        if (!(surfaceless && configless)) {
            const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                         EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
            EGLint count = 0;
            if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) {
                failure = eglErrorText("EGL: no OpenGL ES 3 configuration");
                return;
            }
            surfaceless = false;
        }
    }
};

// A function-local static is initialised once even when several threads ask for it first.
EglDisplay& eglDisplay() {
    static EglDisplay d;
    return d;
}

// A context with no window, on the shared EGL display. Drawing goes to framebuffer objects, so its
// surface is at most a 1x1 pbuffer that exists to make the context bindable.
class HeadlessDevice : public Device {
public:
    HeadlessDevice() {
        EglDisplay& d = eglDisplay();
        if (!d.failure.empty()) throw Error(d.failure);
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        // The bound API is per-thread state in EGL, and the display may have been set up on
        // another thread.
        eglBindAPI(EGL_OPENGL_ES_API);
        // A null config means the configless extensions were found, and EGL_NO_CONFIG_KHR says so
        // to EGL.
        mContext = eglCreateContext(d.display, d.config ? d.config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                    contextAttributes);
        if (mContext == EGL_NO_CONTEXT) throw Error(eglErrorText("EGL: cannot create an OpenGL ES 3 context"));
        if (!d.surfaceless) {
            const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            mSurface = eglCreatePbufferSurface(d.display, d.config, pbuffer);
            if (mSurface == EGL_NO_SURFACE) {
                // When a constructor throws, its own destructor does not run, so the context is
                // freed here.
                eglDestroyContext(d.display, mContext);
                throw Error(eglErrorText("EGL: cannot create a pbuffer surface"));
            }
        }
    }
    // Each concrete class calls destroy() in its own destructor, because by the time ~Device runs
    // the override of doRelease can no longer be reached.
    ~HeadlessDevice() override { destroy(); }

protected:
    void doMakeCurrent() override {
        if (!eglMakeCurrent(eglDisplay().display, mSurface, mSurface, mContext)) {
            throw Error(eglErrorText("EGL: cannot make the context current"));
        }
    }
    void doRelease() override {
        EGLDisplay display = eglDisplay().display;
        // Unbinds only its own context, leaving another device's binding alone. EGL puts off
        // destroying a context for as long as it is current.
        if (eglGetCurrentContext() == mContext) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (mSurface != EGL_NO_SURFACE) eglDestroySurface(display, mSurface);
        if (mContext != EGL_NO_CONTEXT) eglDestroyContext(display, mContext);
        mSurface = EGL_NO_SURFACE;
        mContext = EGL_NO_CONTEXT;
    }

private:
    EGLContext mContext = EGL_NO_CONTEXT;
    EGLSurface mSurface = EGL_NO_SURFACE;
};

// Notes that a window lost what it showed (uncovered, shown again).
class ExposureWatch {
public:
    // The watch holds a raw pointer to this object, hence the deleted copies and the removal in
    // the destructor.
    explicit ExposureWatch(SDL_Window* window) : mWindowId(SDL_GetWindowID(window)) {
        SDL_AddEventWatch(&ExposureWatch::watch, this);
    }
    ~ExposureWatch() { SDL_DelEventWatch(&ExposureWatch::watch, this); }
    ExposureWatch(const ExposureWatch&) = delete;
    ExposureWatch& operator=(const ExposureWatch&) = delete;
    // Reads and clears in one atomic step, so an exposure that arrives from the event thread is
    // either returned now or kept for the next call.
    bool take() { return mExposed.exchange(false); }

private:
    // Called as SDL queues an event, on the thread that pumps them.
    static int SDLCALL watch(void* self, SDL_Event* e) {
        auto* w = static_cast<ExposureWatch*>(self);
        // The watch sees the events of every window, so others are filtered out by id.
        if (e->type == SDL_WINDOWEVENT && e->window.windowID == w->mWindowId &&
            (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SHOWN ||
             e->window.event == SDL_WINDOWEVENT_RESTORED))
            w->mExposed = true;
        // SDL ignores what an event watch returns; the event stays queued for the program.
        return 0;
    }

    uint32_t mWindowId;
    // Starts true so that the first take() reports an exposure and the first frame counts as
    // needing to be shown.
    std::atomic<bool> mExposed{true};
};

// Draws headless and shows the frames in the window's own pixels (on X11 a shared
// image): a part is read back and put there alone, where a GL swap copies the
// whole window to the display server every frame.
class PixelWindowDevice : public HeadlessDevice {
public:
    // The headless base is built first; if it throws, no watch has been added and the window's
    // pixels are untouched.
    explicit PixelWindowDevice(SDL_Window* window) : mWindow(window), mExposure(window) {}
    ~PixelWindowDevice() override { destroy(); }
    // The window's pixels as they stand (a resized window gets new ones), or null.
    static SDL_Surface* pixelsOf(SDL_Window* window) {
        // SDL creates the surface on the first call and replaces it after a resize, so the pointer
        // is fetched for each use and not stored.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        return surface && surface->format->BytesPerPixel == 4 ? surface : nullptr;
    }
    // Whether the window's pixels would be words of four bytes, asked without taking
    // them: a window that took its pixels keeps them (SDL 2.26 cannot give them back).
    static bool hasWordPixels(SDL_Window* window) {
        const Uint32 format = SDL_GetWindowPixelFormat(window);
        return format != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(format) == 4;
    }
    bool isWindow() const override { return true; }
    bool showsPixels() const override { return true; }
    void drawableSize(int& width, int& height) const override {
        SDL_Surface* surface = pixelsOf(mWindow);
        width = surface ? surface->w : 0;
        height = surface ? surface->h : 0;
    }
    bool takeExposed() override { return mExposure.take(); }
    void putPixels(const uint8_t* rgba, int x, int y, int width, int height) override {
        SDL_Surface* surface = pixelsOf(mWindow);
        // A rectangle that does not fit is dropped whole, not clipped; the window may have shrunk
        // since the caller measured it.
        if (!surface || x < 0 || y < 0 || x + width > surface->w || y + height > surface->h) return;
        // Pitch is in bytes and may exceed width * 4. With a pitch of 3200, the pixel at (10, 2)
        // starts at byte 2 * 3200 + 40 = 6440.
        auto* to = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch + x * 4;
        // ABGR8888 names a packed word, which on a little-endian machine lies in memory as R, G,
        // B, A, the order of the read-back. SDL reorders it to the window's format.
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ABGR8888, rgba, width * 4, surface->format->format, to,
                          surface->pitch);
    }
    void clearPixels() override {
        if (SDL_Surface* surface = pixelsOf(mWindow)) SDL_FillRect(surface, nullptr, 0);
    }
    void showPixels(const PixelRect* rects, int count) override {
        // A fixed array avoids allocating per frame; entries past MAX_REDRAWN_PARTS are not shown.
        SDL_Rect shown[Context3D::MAX_REDRAWN_PARTS];
        count = std::min(count, Context3D::MAX_REDRAWN_PARTS);
        for (int i = 0; i < count; ++i) shown[i] = {rects[i].x, rects[i].y, rects[i].width, rects[i].height};
        if (count > 0) SDL_UpdateWindowSurfaceRects(mWindow, shown, count);
    }

private:
    SDL_Window* mWindow;
    ExposureWatch mExposure;
};

// Draws with a context on the window itself and shows frames by swapping the whole window.
class WindowDevice : public Device {
public:
    explicit WindowDevice(SDL_Window* window) : mWindow(window), mExposure(window) {
        mContext = SDL_GL_CreateContext(window);
        if (!mContext) throw Error(std::string("SDL: cannot create an OpenGL ES 3 context: ") + SDL_GetError());
        // Waits for one vertical refresh per swap. The setting applies to the current context,
        // which SDL has just made the new one.
        SDL_GL_SetSwapInterval(1);
    }
    ~WindowDevice() override { destroy(); }
    bool isWindow() const override { return true; }
    void swap() override { SDL_GL_SwapWindow(mWindow); }
    void drawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(mWindow, &width, &height); }
    bool takeExposed() override { return mExposure.take(); }

protected:
    void doMakeCurrent() override {
        if (SDL_GL_MakeCurrent(mWindow, mContext) != 0) {
            throw Error(std::string("SDL: cannot make the context current: ") + SDL_GetError());
        }
    }
    void doRelease() override {
        if (SDL_GL_GetCurrentContext() == mContext) SDL_GL_MakeCurrent(mWindow, nullptr);
        if (mContext) SDL_GL_DeleteContext(mContext);
        mContext = nullptr;
    }

private:
    SDL_Window* mWindow;
    ExposureWatch mExposure;
    SDL_GLContext mContext = nullptr;
};

}  // namespace

// The subclass has already freed the context. Clearing the record again matters because a later
// device could be allocated at the same address and be taken for current.
Device::~Device() { forgetCurrent(this); }

void Device::forgetCurrent(Device* d) {
    if (sCurrent == d) sCurrent = nullptr;
}

void Device::forgetCurrentContext() { sCurrent = nullptr; }

// The record is written only after doMakeCurrent returns, so a throw does not leave this device
// marked as current.
void Device::makeCurrent() {
    if (!mAlive) throw Error("The GPU context is gone", 3694);
    if (sCurrent == this) return;
    doMakeCurrent();
    sCurrent = this;
}

void Device::destroy() {
    if (!mAlive) return;
    // Cleared before the release, so a second destroy() does nothing and resources that outlive
    // the device skip their GL deletes.
    mAlive = false;
    doRelease();
    forgetCurrent(this);
}

// Creation may change the current context behind our back (SDL makes its new context
// current), so every new device is made current through makeCurrent at once.
std::shared_ptr<Device> createHeadlessDevice() {
    auto device = std::make_shared<HeadlessDevice>();
    device->makeCurrent();
    return device;
}

std::shared_ptr<Device> createWindowDevice(SDL_Window* window, WindowShowing showing) {
    if (!window) throw Error("No window to draw in");
    // SDL would otherwise show the window's pixels through a GL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The headless context first: the window's pixels are taken only for a context
    // that can fill them, never before falling back to the window's GL surface.
    if (showing == WindowShowing::PixelsWhereAvailable && PixelWindowDevice::hasWordPixels(window)) {
        std::shared_ptr<PixelWindowDevice> device;
        try {
            device = std::make_shared<PixelWindowDevice>(window);
            device->makeCurrent();
        } catch (const Error&) {
            device.reset();  // no headless context here: the window's own GL surface draws
        }
        // The surface is requested only now that a context is current. If it is unusable, the
        // headless device is dropped before the window's own context is made.
        if (device && PixelWindowDevice::pixelsOf(window)) return device;
        device.reset();
    }
    auto device = std::make_shared<WindowDevice>(window);
    // SDL has already switched contexts, so the old record is stale; if makeCurrent threw, it
    // would still name the previous device.
    Device::forgetCurrentContext();
    device->makeCurrent();
    return device;
}

// Hints and attributes are global SDL state, so they also apply to windows created later by other
// code. The first two select EGL and a native ES driver on X11 and where a desktop GL driver would
// otherwise serve.
void prepareWindowAttributes() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace runtime::gles
