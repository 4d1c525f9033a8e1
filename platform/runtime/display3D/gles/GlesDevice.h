#pragma once
// An OpenGL ES 3 context to draw with: headless through EGL (Mesa surfaceless, or a
// 1x1 pbuffer), or an SDL2 window. Shared by a GlesContext3D and every object it
// made; once destroyed (dispose, loss) the GL objects are gone and nobody calls GL
// through it again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace runtime::gles {

class Device {
public:
    virtual ~Device();
    // Makes this the current GL context of the thread (cheap when it already is).
    void makeCurrent();
    bool alive() const { return mAlive; }
    // Frees the GL context and with it every GL object.
    void destroy();

    virtual bool isWindow() const { return false; }
    virtual void swap() {}
    // Size of the window's drawable in pixels; 0 x 0 headless.
    virtual void drawableSize(int& width, int& height) const { width = height = 0; }
    // Whether the window lost what it showed (uncovered, shown again) since the last
    // call, so an unchanged frame must be put on it again.
    virtual bool takeExposed() { return false; }
    // A window shown through pixels of its own (the window system's shared image), not
    // a GL swap: present() reads back only what changed and shows that part.
    virtual bool showsPixels() const { return false; }
    // Puts width x height RGBA pixels (rows top first) at (x, y) of the window's
    // pixels, top left origin, inside them.
    virtual void putPixels(const uint8_t* rgba, int x, int y, int width, int height) {
        (void)rgba, (void)x, (void)y, (void)width, (void)height;
    }
    virtual void clearPixels() {}
    // Shows these rectangles of the window's pixels.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    virtual void showPixels(const PixelRect* rects, int count) { (void)rects, (void)count; }

    // Conversion buffer reused by uploads and read-back.
    std::vector<uint8_t>& scratch() { return mScratch; }
    // Forgets which device is current, after a context change made elsewhere.
    static void forgetCurrentContext();

protected:
    virtual void doMakeCurrent() = 0;
    virtual void doRelease() = 0;  // drops the current binding if any, then frees the context
    static void forgetCurrent(Device* d);

private:
    bool mAlive = true;
    std::vector<uint8_t> mScratch;
};

// Throws runtime::Error with the reason when EGL cannot give an OpenGL ES 3 context.
std::shared_ptr<Device> createHeadlessDevice();
// The window must have been created with SDL_WINDOW_OPENGL after
// prepareWindowAttributes(). Throws runtime::Error on failure. Where the window has
// pixels of its own and a headless context can be made, the context draws headless
// and shows its frames there (a part that changed is shown alone); else it draws
// through the window's GL surface (`GlSurface` asks for that alone).
enum class WindowShowing { PixelsWhereAvailable, GlSurface };
std::shared_ptr<Device> createWindowDevice(SDL_Window* window,
                                           WindowShowing showing = WindowShowing::PixelsWhereAvailable);
// Sets the SDL attributes for an OpenGL ES 3.0 window; call before SDL_CreateWindow.
void prepareWindowAttributes();

}  // namespace runtime::gles
