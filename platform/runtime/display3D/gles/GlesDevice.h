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
// prepareWindowAttributes(). Throws runtime::Error on failure.
std::shared_ptr<Device> createWindowDevice(SDL_Window* window);
// Sets the SDL attributes for an OpenGL ES 3.0 window; call before SDL_CreateWindow.
void prepareWindowAttributes();

}  // namespace runtime::gles
