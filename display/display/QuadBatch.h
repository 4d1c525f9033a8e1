#pragma once
// Many quads of one state (texture, smoothing, blend mode, program) in one
// vertex array and one GPU vertex buffer, drawn with a single draw call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/display/DisplayObject.h"
#include "platform/runtime/geom/Matrix.h"
#include "platform/runtime/lang/Subscription.h"

namespace runtime {
class Event;
class IndexBuffer3D;
class Stage3D;
class VertexBuffer3D;
}  // namespace runtime

namespace engine::core {
class RenderSupport;
}
namespace engine::textures {
class Texture;
}
namespace engine::utils {
class VertexData;
}

namespace engine::display {

class Image;
class Quad;

class QuadBatch : public DisplayObject {
public:
    static constexpr int32_t MAX_NUM_QUADS = 8192;
    static constexpr const char* QUAD_PROGRAM_NAME = "QB_q";

    // Listens on the current engine's Stage3D for a new context (priority 0).
    QuadBatch();
    ~QuadBatch() override;

    void dispose() override;
    // The vertices stay; the buffers are made again at the next render.
    void releaseBuffers() override;
    using DisplayObject::getBounds;
    runtime::Rectangle& getBounds(const DisplayObject* targetSpace, runtime::Rectangle& result) const override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    // Rebuilds buffers and programs after a context loss.
    virtual void onContextCreated(runtime::Event* event);
    virtual void onVertexDataChanged();
    virtual std::shared_ptr<QuadBatch> clone() const;
    virtual void expand();
    virtual void createBuffers();
    virtual void syncBuffers();
    // A null blend mode means the batch's own.
    virtual void renderCustom(const runtime::Matrix& mvpMatrix, double parentAlpha = 1.0,
                              const std::string* blendMode = nullptr);
    virtual void reset();
    // renderCustom, then reset: for a batch refilled every frame, whose vertices may go
    // to the GPU buffer without a copy since nothing reads them again.
    void renderCustomAndReset(const runtime::Matrix& mvpMatrix);
    virtual void addImage(Image& image, double parentAlpha = 1.0, const runtime::Matrix* modelViewMatrix = nullptr,
                          const std::string* blendMode = nullptr);
    // Null matrix: the quad's own transformation; null blend mode: the quad's own.
    // An empty smoothing name stands for none. Throws RangeError when the batch
    // already holds MAX_NUM_QUADS quads.
    virtual void addQuad(Quad& quad, double parentAlpha = 1.0,
                         const std::shared_ptr<textures::Texture>& texture = nullptr,
                         const std::string& smoothing = "", const runtime::Matrix* modelViewMatrix = nullptr,
                         const std::string* blendMode = nullptr);
    // Throws RangeError when the quads would not fit in MAX_NUM_QUADS.
    virtual void addQuadBatch(QuadBatch& quadBatch, double parentAlpha = 1.0,
                              const runtime::Matrix* modelViewMatrix = nullptr,
                              const std::string* blendMode = nullptr);
    virtual bool isStateChange(bool tinted, double parentAlpha, const textures::Texture* texture,
                               const std::string& smoothing, const std::string& blendMode,
                               int32_t numQuads = 1) const;
    virtual void transformQuad(int32_t quadID, const runtime::Matrix& matrix);
    virtual uint32_t getVertexColor(int32_t quadID, int32_t vertexID) const;
    virtual void setVertexColor(int32_t quadID, int32_t vertexID, uint32_t color);
    virtual double getVertexAlpha(int32_t quadID, int32_t vertexID) const;
    virtual void setVertexAlpha(int32_t quadID, int32_t vertexID, double alpha);
    virtual uint32_t getQuadColor(int32_t quadID) const;
    virtual void setQuadColor(int32_t quadID, uint32_t color);
    virtual double getQuadAlpha(int32_t quadID) const;
    virtual void setQuadAlpha(int32_t quadID, double alpha);
    virtual runtime::Rectangle getQuadBounds(int32_t quadID, const runtime::Matrix* transformationMatrix = nullptr,
                                             runtime::Rectangle* resultRect = nullptr) const;

    int32_t numQuads() const { return mNumQuads; }
    bool tinted() const { return mTinted; }
    const std::shared_ptr<textures::Texture>& texture() const { return mTexture; }
    // Empty when the batch has no texture; interned.
    const std::string& smoothing() const { return *mSmoothing; }
    bool premultipliedAlpha() const;
    bool batchable() const { return mBatchable; }
    void setBatchable(bool value) { mBatchable = value; }
    int32_t capacity() const;
    // Throws Error "Capacity must be > 0" for 0 on a batch that has room; caps at MAX_NUM_QUADS.
    void setCapacity(int32_t value);

    // Introspection for tests.
    const utils::VertexData& vertexData() const { return *mVertexData; }
    const std::vector<uint32_t>& indexData() const { return mIndexData; }
    bool syncRequired() const { return mSyncRequired; }
    const std::shared_ptr<runtime::VertexBuffer3D>& vertexBuffer() const { return mVertexBuffer; }

    // Turns a display subtree into batches in drawing order, reusing those in `quadBatches`.
    static void compile(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches);
    static int32_t compileObject(DisplayObject& object, std::vector<std::shared_ptr<QuadBatch>>& quadBatches,
                                 int32_t quadBatchID, const runtime::Matrix& transformationMatrix,
                                 double alpha = 1.0, const std::string* blendMode = nullptr,
                                 bool ignoreCurrentFilter = false);
    // Registers the 73 programs in the current engine unless "QB_q" is there.
    static void registerPrograms();
    static const std::string& getImageProgramName(bool tinted, bool mipMap = true, bool repeat = false,
                                                  const std::string& format = "bgra",
                                                  const std::string& smoothing = "bilinear");

    std::string className() const override { return "QuadBatch"; }

private:
    friend class core::RenderSupport;

    // Hands this emptied batch's vertex array to `next` and takes next's, when both hold
    // the same capacity: the render pool's batches then fill one array that stays in the
    // cache instead of one array each per frame.
    void passVertexStorageTo(QuadBatch& next);
    void removeContextListener();
    void disposeBuffers();
    // Resets the batch at quadBatchID for a compilation, appending one when the list is that short.
    static QuadBatch* nextCompiledBatch(std::vector<std::shared_ptr<QuadBatch>>& quadBatches, int32_t quadBatchID);

    int32_t mNumQuads = 0;
    bool mSyncRequired = false;
    bool mBatchable = false;
    bool mTinted = false;
    std::shared_ptr<textures::Texture> mTexture;
    const std::string* mSmoothing;
    std::shared_ptr<runtime::VertexBuffer3D> mVertexBuffer;
    std::vector<uint32_t> mIndexData;
    std::shared_ptr<runtime::IndexBuffer3D> mIndexBuffer;
    std::unique_ptr<utils::VertexData> mVertexData;
    // The batch's listener for "context3DCreate" on the Stage3D; a dispatch
    // already under way skips it once it is cleared.
    runtime::Subscriptions mContextListening;
};

}  // namespace engine::display
