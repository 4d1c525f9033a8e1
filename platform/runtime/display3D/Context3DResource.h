#pragma once
// What every object made by a Context3D shares with it: a link that goes dead when
// the context is disposed (or lost), after which the object refuses work.
#include <cstdint>
#include <memory>

namespace runtime {

class Context3D;

// How a texture's texels are stored on the GPU. A "bgra" texture is RGBA8 from the
// start; a "compressed" one gets its encoding with its first upload: the block format
// of the file where the context samples it, else RGBA8 decoded on the CPU.
enum class TextureEncoding : uint8_t { NONE, RGBA8, DXT1, DXT5, ETC1, ETC2 };
// "rgba8", "dxt1", "dxt5", "etc1", "etc2" ("none" before the first upload).
const char* encodingName(TextureEncoding encoding);
// Bytes of one level of width x height texels.
uint64_t encodedLevelSize(TextureEncoding encoding, int width, int height);


namespace detail {

struct ContextLink {
    Context3D* context = nullptr;  // null once the context is disposed or destroyed
    uint64_t textureBytes = 0;     // GPU memory of the context's live textures
    // Live objects made by the context (made, neither disposed nor destroyed), so a
    // long run can tell what it does not give back.
    uint32_t textures = 0;
    uint32_t vertexBuffers = 0;
    uint32_t indexBuffers = 0;
    bool retainsFrames = false;    // the context keeps its frames (Context3D::setRetainsFrames)
    uint64_t pendingFrame = 0;     // the frame whose back-buffer draws wait for present(); 0: none
};

// What a context that keeps its frames knows of an object it draws with: a stamp that
// changes with the object's contents, and the last frame whose waiting draws use it.
struct ContentStamp {
    uint64_t stamp;
    uint64_t pendingFrame = 0;
    ContentStamp();
};
// Before the contents of an object change (or it goes): waiting draws that use it are
// drawn first, then the object gets a new stamp.
void contentsChange(ContextLink& link, ContentStamp& contents);

// Sequential ids for GPU objects, so that records and logs can name them.
uint32_t nextResourceId();

// Throws the runtime's "disposed object" error (3694).
[[noreturn]] void throwDisposed(const char* what);

}  // namespace detail
}  // namespace runtime
