#include "platform/runtime/display3D/gles/GlesDevice.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <cstring>

#include "platform/runtime/lang/Error.h"

namespace runtime::gles {

namespace {

thread_local Device* sCurrent = nullptr;

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)); p += n) {
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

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

    EglDisplay() {
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
            auto getPlatformDisplay =
                reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (getPlatformDisplay) {
                display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
                if (display != EGL_NO_DISPLAY && !eglInitialize(display, nullptr, nullptr)) display = EGL_NO_DISPLAY;
            }
        }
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

EglDisplay& eglDisplay() {
    static EglDisplay d;
    return d;
}

class HeadlessDevice : public Device {
public:
    HeadlessDevice() {
        EglDisplay& d = eglDisplay();
        if (!d.failure.empty()) throw Error(d.failure);
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        eglBindAPI(EGL_OPENGL_ES_API);
        mContext = eglCreateContext(d.display, d.config ? d.config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                    contextAttributes);
        if (mContext == EGL_NO_CONTEXT) throw Error(eglErrorText("EGL: cannot create an OpenGL ES 3 context"));
        if (!d.surfaceless) {
            const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            mSurface = eglCreatePbufferSurface(d.display, d.config, pbuffer);
            if (mSurface == EGL_NO_SURFACE) {
                eglDestroyContext(d.display, mContext);
                throw Error(eglErrorText("EGL: cannot create a pbuffer surface"));
            }
        }
    }
    ~HeadlessDevice() override { destroy(); }

protected:
    void doMakeCurrent() override {
        if (!eglMakeCurrent(eglDisplay().display, mSurface, mSurface, mContext)) {
            throw Error(eglErrorText("EGL: cannot make the context current"));
        }
    }
    void doRelease() override {
        EGLDisplay display = eglDisplay().display;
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

class WindowDevice : public Device {
public:
    explicit WindowDevice(SDL_Window* window) : mWindow(window) {
        if (!window) throw Error("No window to draw in");
        mContext = SDL_GL_CreateContext(window);
        if (!mContext) throw Error(std::string("SDL: cannot create an OpenGL ES 3 context: ") + SDL_GetError());
        SDL_GL_SetSwapInterval(1);
    }
    ~WindowDevice() override { destroy(); }
    bool isWindow() const override { return true; }
    void swap() override { SDL_GL_SwapWindow(mWindow); }
    void drawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(mWindow, &width, &height); }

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
    SDL_GLContext mContext = nullptr;
};

}  // namespace

Device::~Device() { forgetCurrent(this); }

void Device::forgetCurrent(Device* d) {
    if (sCurrent == d) sCurrent = nullptr;
}

void Device::forgetCurrentContext() { sCurrent = nullptr; }

void Device::makeCurrent() {
    if (!mAlive) throw Error("The GPU context is gone", 3694);
    if (sCurrent == this) return;
    doMakeCurrent();
    sCurrent = this;
}

void Device::destroy() {
    if (!mAlive) return;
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

std::shared_ptr<Device> createWindowDevice(SDL_Window* window) {
    auto device = std::make_shared<WindowDevice>(window);
    Device::forgetCurrentContext();
    device->makeCurrent();
    return device;
}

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
