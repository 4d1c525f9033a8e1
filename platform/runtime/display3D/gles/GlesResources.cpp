/*
 * Holds the GL objects behind programs, vertex and index buffers, and textures. Each resource
 * shares the Device and makes it current before uploading, since several contexts may exist. The
 * release methods delete GL names only while the device is alive; after that the context has taken
 * them along, and just the handles are zeroed. Texture storage is created by setEncoding, which
 * must come before uploads, level limits or use as a render target.
 */
#include "platform/runtime/display3D/gles/GlesResources.h"

#include <cstring>
#include <string>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/GlslTranslator.h"
#include "platform/runtime/display3D/ShaderBytecode.h"

namespace runtime::gles {

namespace {

// Returns a shader the caller must delete, or throws with the driver's log after deleting it.
GLuint compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        // One byte less than the zeroed buffer is offered, so the text stays terminated even when
        // the log is cut.
        glGetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        glDeleteShader(shader);
        throw Error(std::string("The GPU refused the ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                    " program: " + log);
    }
    return shader;
}

// GL folds the filter within a level and the choice between levels into one minification enum, so
// the two settings are combined here. Without mipmapping only the base level is read.
GLint minFilter(const shader::Sampler& s) {
    bool linear = s.filter == shader::FILTER_LINEAR;
    switch (s.mip) {
        case shader::MIP_NEAREST: return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
        case shader::MIP_LINEAR: return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
        default: return linear ? GL_LINEAR : GL_NEAREST;
    }
}

}  // namespace

// Builds the new program completely before touching the old one, so a failed compile or link
// throws and leaves the previous program usable.
void GlesProgram::backendUpload(const shader::Program& vertex, const shader::Program& fragment) {
    mDevice->makeCurrent();
    GLuint vs = compile(GL_VERTEX_SHADER, shader::vertexToGlsl(vertex));
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, shader::fragmentToGlsl(fragment));
    } catch (...) {
        // The vertex shader has no owner yet, so it is deleted before the error travels on.
        glDeleteShader(vs);
        throw;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it along with the program, so no handles
    // need keeping.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log - 1, nullptr, log);
        glDeleteProgram(p);
        throw Error(std::string("The GPU could not link the program: ") + log);
    }
    // Also deletes the old samplers, which must happen before the loop below stores new ones in
    // the same array.
    release();
    program = p;
    // GL silently ignores uniform writes to location -1, which stands for a stage without
    // constants.
    vertexConstants = vertex.constantsUsed > 0 ? glGetUniformLocation(p, "vc") : -1;
    fragmentConstants = fragment.constantsUsed > 0 ? glGetUniformLocation(p, "fc") : -1;
    vertexConstantCount = vertex.constantsUsed;
    fragmentConstantCount = fragment.constantsUsed;
    // The new program's uniforms start out at zero, so the versions recorded for the old program's
    // constants no longer hold.
    vertexVersion = fragmentVersion = 0;
    // glUniform1i writes to the program in use, so it has to be bound before the loop.
    glUseProgram(p);
    for (int i = 0; i < Context3D::MAX_SAMPLERS; ++i) {
        // Bit i stands for sampler i: a mask of 5 (binary 101) sets up fs0 on texture unit 0 and
        // fs2 on unit 2, and skips unit 1.
        if (!(fragment.samplersUsed & (1 << i))) continue;
        glUniform1i(glGetUniformLocation(p, ("fs" + std::to_string(i)).c_str()), i);
        const shader::Sampler& s = fragment.samplers[i];
        // Sampler objects keep filtering and wrapping with the program, so one texture can be read
        // differently by two programs without changing its own parameters.
        GLuint sampler = 0;
        glGenSamplers(1, &sampler);
        GLint wrap = s.wrap == shader::WRAP_REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, s.filter == shader::FILTER_LINEAR ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter(s));
        samplers[i] = sampler;
    }
}

// Safe to call repeatedly: a zero program means there is nothing to free.
void GlesProgram::release() {
    if (!program) return;
    if (mDevice->alive()) {
        mDevice->makeCurrent();
        glDeleteProgram(program);
        for (GLuint& s : samplers) {
            if (s) glDeleteSamplers(1, &s);
        }
    }
    program = 0;
    samplers.fill(0);
}

GlesVertexBuffer::GlesVertexBuffer(std::shared_ptr<detail::ContextLink> link, std::shared_ptr<Device> device,
                                   int numVertices, int data32PerVertex, bool dynamic)
    : VertexBuffer3D(std::move(link), numVertices, data32PerVertex), mDevice(std::move(device)) {
    mDevice->makeCurrent();
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Reserves storage without filling it. Sizes count 32-bit values, so 100 vertices of 5 values
    // take 100 * 5 * 4 = 2000 bytes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(numVertices) * data32PerVertex * 4, nullptr,
                 dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

// Replaces a range and keeps the rest. With 5 values per vertex the stride is 20 bytes, so
// startVertex 10 writes from byte 200.
void GlesVertexBuffer::backendUpload(const float* data, int startVertex, int numVertices) {
    mDevice->makeCurrent();
    GLintptr stride = static_cast<GLintptr>(data32PerVertex()) * 4;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, startVertex * stride, numVertices * stride, data);
}

// Writes from vertex 0; whatever lay beyond numVertices is undefined afterwards.
void GlesVertexBuffer::backendUploadDiscardingRest(const float* data, int numVertices) {
    mDevice->makeCurrent();
    GLsizeiptr bytes = static_cast<GLsizeiptr>(numVertices) * data32PerVertex() * 4;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Invalidating the whole buffer lets the driver hand out fresh storage when a
    // draw of the previous frame still reads the old one, instead of waiting.
    void* target = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (target) {
        std::memcpy(target, data, static_cast<size_t>(bytes));
        // Unmapping returns false when the storage was lost while mapped. In that case, as when
        // mapping fails, the plain upload below writes the data again.
        if (glUnmapBuffer(GL_ARRAY_BUFFER)) return;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data);
}

void GlesVertexBuffer::release() {
    if (!buffer) return;
    if (mDevice->alive()) {
        mDevice->makeCurrent();
        glDeleteBuffers(1, &buffer);
    }
    buffer = 0;
}

GlesIndexBuffer::GlesIndexBuffer(std::shared_ptr<detail::ContextLink> link, std::shared_ptr<Device> device,
                                 int numIndices, bool dynamic)
    : IndexBuffer3D(std::move(link), numIndices), mDevice(std::move(device)) {
    mDevice->makeCurrent();
    glGenBuffers(1, &buffer);
    // This binding belongs to the bound vertex array object, so creating or filling an index
    // buffer changes which indices that object refers to.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(numIndices) * 2, nullptr,
                 dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

// Offsets and counts are in 16-bit indices, hence the factor 2: startOffset 6 begins at byte 12.
void GlesIndexBuffer::backendUpload(const uint16_t* data, int startOffset, int count) {
    mDevice->makeCurrent();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(startOffset) * 2, static_cast<GLsizeiptr>(count) * 2,
                    data);
}

void GlesIndexBuffer::release() {
    if (!buffer) return;
    if (mDevice->alive()) {
        mDevice->makeCurrent();
        glDeleteBuffers(1, &buffer);
    }
    buffer = 0;
}

TextureStorage::TextureStorage(std::shared_ptr<Device> device, int width, int height, int levels)
    : mDevice(std::move(device)), mWidth(width), mHeight(height), mLevels(levels) {}

void TextureStorage::setEncoding(TextureEncoding encoding) {
    // Formats of EXT_texture_compression_s3tc; ETC1 blocks are valid ETC2 blocks.
    constexpr GLenum DXT1 = 0x83F1, DXT5 = 0x83F3;
    GLenum format = encoding == TextureEncoding::DXT1   ? DXT1
                    : encoding == TextureEncoding::DXT5 ? DXT5
                    : encoding == TextureEncoding::ETC1 || encoding == TextureEncoding::ETC2
                        ? GL_COMPRESSED_RGB8_ETC2
                        : GL_RGBA8;
    // glTexStorage2D fixes format and size for good, so a new encoding needs a new texture. The
    // framebuffer goes too, as it was attached to the old one.
    release();
    mDevice->makeCurrent();
    glGenTextures(1, &mTexture);
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glTexStorage2D(GL_TEXTURE_2D, mLevels, format, mWidth, mHeight);
    // Only level 0 may be sampled until limitLevels finds more levels filled; the others hold
    // undefined contents.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    mInternalFormat = format;
    mMaxLevel = 0;
}

// Width and height are in texels, not blocks. The blocks must be in the format chosen by
// setEncoding, which is passed on unchanged.
void TextureStorage::uploadBlocks(uint32_t level, int width, int height, const uint8_t* blocks, size_t bytes) {
    mDevice->makeCurrent();
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glCompressedTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, width, height, mInternalFormat,
                              static_cast<GLsizei>(bytes), blocks);
}

// Turns 0xAARRGGBB words into R, G, B, A bytes: 0x80FF4020 becomes FF 40 20 80. The stride counts
// pixels, not bytes, and may exceed width; the converted rows are packed tightly.
void TextureStorage::upload(uint32_t level, int width, int height, const uint32_t* pixels, int stride) {
    mDevice->makeCurrent();
    // The buffer is shared by all users of the device, so its contents last only until the next
    // one fills it.
    std::vector<uint8_t>& rgba = mDevice->scratch();
    rgba.resize(static_cast<size_t>(width) * height * 4);
    uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            *out++ = static_cast<uint8_t>(p >> 16);
            *out++ = static_cast<uint8_t>(p >> 8);
            *out++ = static_cast<uint8_t>(p);
            *out++ = static_cast<uint8_t>(p >> 24);
        }
    }
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.data());
}

// Raises the sampling limit to the end of the unbroken run of filled levels above the base. With
// four levels and a mask of binary 1011, level 1 is filled and level 2 is not, so the limit is 1
// and level 3 stays unused. The caller must have made the device current.
void TextureStorage::limitLevels(uint32_t levelsFilled) {
    int top = 0;
    while (top + 1 < mLevels && (levelsFilled & (1u << (top + 1)))) ++top;
    if (top == mMaxLevel) return;
    glBindTexture(GL_TEXTURE_2D, mTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, top);
    mMaxLevel = top;
}

// Created on first use, since few textures may ever be drawn into. Creation leaves the new
// framebuffer bound, while later calls bind nothing, so callers bind the result themselves. The
// device must already be current.
GLuint TextureStorage::framebuffer() {
    if (!mFramebuffer) {
        glGenFramebuffers(1, &mFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw Error("The texture cannot be a render target on this GPU");
        }
    }
    return mFramebuffer;
}

// Framebuffer and texture go together, because the framebuffer is useless without its attachment.
void TextureStorage::release() {
    if (!mTexture) return;
    if (mDevice->alive()) {
        mDevice->makeCurrent();
        if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
        glDeleteTextures(1, &mTexture);
    }
    mTexture = 0;
    mFramebuffer = 0;
}

}  // namespace runtime::gles
