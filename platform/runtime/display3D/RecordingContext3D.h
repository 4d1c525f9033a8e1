#pragma once
// A Context3D that draws nothing and records what it was asked: every call in order,
// blend factors, scissor rectangles, render targets, constants, textures and their
// uploads, clears and draws with the full state each draw used. It makes the same
// checks as the GPU context, so code that passes here fails there only on pixels.
// clearRecords() keeps the storage, so a steady frame records without allocating
// (pixel uploads excepted).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/display3D/Context3D.h"

namespace runtime {

class RecordingContext3D : public Context3D {
public:
    struct CallRecord {
        Call call;
        int first;
        int count;
    };
    struct AttributeRecord {
        uint32_t buffer = 0;  // id, 0: unbound
        int offset = 0;
        int components = 0;
    };
    struct DrawRecord {
        uint32_t program = 0;
        const char* sourceFactor = nullptr;
        const char* destinationFactor = nullptr;
        uint32_t renderTarget = 0;  // texture id, 0: the back buffer
        bool scissorEnabled = false;
        Rectangle scissorRectangle;
        ScissorBox scissor;
        uint32_t indexBuffer = 0;
        int firstIndex = 0;
        int numTriangles = 0;
        std::array<uint32_t, MAX_SAMPLERS> textures{};  // ids of bound textures, 0: none
        std::array<AttributeRecord, MAX_ATTRIBUTES> attributes{};
        std::array<float, 4 * MAX_VERTEX_CONSTANTS> vertexConstants{};
        std::array<float, 4 * MAX_FRAGMENT_CONSTANTS> fragmentConstants{};
    };
    struct ClearRecord {
        double red, green, blue, alpha;
        uint32_t mask;
        uint32_t renderTarget;
        bool whole = true;   // else only `region` of the target
        ScissorBox region;
    };
    struct BlendRecord {
        const char* source;
        const char* destination;
    };
    struct ScissorRecord {
        bool enabled;
        Rectangle rectangle;
        ScissorBox box;
    };
    struct ConstantsRecord {
        bool vertex;
        int firstRegister;
        int numRegisters;
    };
    struct TextureRecord {
        uint32_t id;
        int width;
        int height;
        std::string format;
        bool rectangle;
        bool optimizeForRenderToTexture;
        int levels;
    };
    struct UploadRecord {
        uint32_t texture;
        uint32_t level;
        int width;
        int height;
        std::vector<uint32_t> pixels;  // the level as uploaded, rows top first (RGBA8)
        TextureEncoding encoding = TextureEncoding::RGBA8;
        std::vector<uint8_t> blocks;  // the level as uploaded in a block encoding
    };

    // `extensions` are the OpenGL ES extension names the context pretends to have;
    // they decide which compressed formats are uploaded as they are.
    struct VertexUploadRecord {
        uint32_t buffer;
        int startVertex;
        int numVertices;
        bool discardsRest;  // uploadAndDiscardRest
    };

    explicit RecordingContext3D(const std::string& profile = "baseline",
                                const std::vector<std::string>& extensions = {});
    ~RecordingContext3D() override;

    bool rasterises() const override { return false; }

    const std::vector<CallRecord>& calls() const { return mCalls; }
    const std::vector<DrawRecord>& draws() const { return mDraws; }
    const std::vector<ClearRecord>& clears() const { return mClears; }
    const std::vector<BlendRecord>& blendFactorCalls() const { return mBlends; }
    const std::vector<ScissorRecord>& scissorCalls() const { return mScissors; }
    const std::vector<uint32_t>& renderTargetCalls() const { return mTargets; }  // 0: back buffer
    const std::vector<ConstantsRecord>& constantCalls() const { return mConstants; }
    const std::vector<TextureRecord>& texturesCreated() const { return mTextures; }
    const std::vector<UploadRecord>& uploads() const { return mUploads; }
    const std::vector<VertexUploadRecord>& vertexUploads() const { return mVertexUploads; }
    int programsCreated() const { return mProgramsCreated; }
    int programUploads() const { return mProgramUploads; }
    int buffersCreated() const { return mBuffersCreated; }
    int presentCount() const { return mPresentCount; }
    // Values last uploaded into a vertex buffer of this context (all vertices; those after
    // an upload that discards the rest are unspecified), while the context keeps them
    // (the default). A benchmark that measures only the engine's own work turns keeping
    // off: the uploads are still checked and recorded, their values not copied.
    static std::span<const float> vertexData(const VertexBuffer3D& buffer);
    void setKeepsVertexData(bool value) { mKeepsVertexData = value; }
    bool keepsVertexData() const { return mKeepsVertexData; }

    // Forgets every record (not the state); keeps the storage.
    void clearRecords();

    // For the context's own objects.
    void recordUpload(uint32_t texture, uint32_t level, int width, int height, const uint32_t* pixels, int stride);
    void recordBlocks(uint32_t texture, uint32_t level, int width, int height, TextureEncoding encoding,
                      const uint8_t* blocks, size_t bytes);
    void recordProgramUpload() { ++mProgramUploads; }
    void recordVertexUpload(const VertexUploadRecord& r) { mVertexUploads.push_back(r); }

protected:
    void onCall(Call call, int first, int count) override;
    std::string backendDriverInfo() const override { return "Recording"; }
    void backendConfigureBackBuffer(int, int, bool) override {}
    void backendClear(double red, double green, double blue, double alpha, double depth, uint32_t stencil,
                      uint32_t mask) override;
    void backendDraw(IndexBuffer3D& indexBuffer, int firstIndex, int numTriangles) override;
    void backendPresent() override { ++mPresentCount; }
    void backendReadPixels(uint32_t*, int, int) override {}
    void backendDispose() override {}
    std::shared_ptr<Program3D> backendCreateProgram() override;
    std::shared_ptr<VertexBuffer3D> backendCreateVertexBuffer(int numVertices, int data32PerVertex,
                                                              bool dynamic) override;
    std::shared_ptr<IndexBuffer3D> backendCreateIndexBuffer(int numIndices, bool dynamic) override;
    std::shared_ptr<Texture> backendCreateTexture(int width, int height, const std::string& format,
                                                  bool optimizeForRenderToTexture, int levels) override;
    std::shared_ptr<RectangleTexture> backendCreateRectangleTexture(int width, int height, const std::string& format,
                                                                    bool optimizeForRenderToTexture) override;

private:
    std::vector<CallRecord> mCalls;
    std::vector<DrawRecord> mDraws;
    std::vector<ClearRecord> mClears;
    std::vector<BlendRecord> mBlends;
    std::vector<ScissorRecord> mScissors;
    std::vector<uint32_t> mTargets;
    std::vector<ConstantsRecord> mConstants;
    std::vector<TextureRecord> mTextures;
    std::vector<UploadRecord> mUploads;
    static constexpr size_t kSparePixels = 8;
    static constexpr size_t kSparePixelsMax = 512 * 512;
    std::vector<std::vector<uint32_t>> mSparePixels;  // of uploads forgotten by clearRecords
    std::vector<VertexUploadRecord> mVertexUploads;
    int mProgramsCreated = 0;
    int mProgramUploads = 0;
    int mBuffersCreated = 0;
    int mPresentCount = 0;
    bool mKeepsVertexData = true;
};

}  // namespace runtime
