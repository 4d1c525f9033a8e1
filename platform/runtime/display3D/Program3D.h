#pragma once
#include <cstdint>
#include <memory>

#include "platform/runtime/display3D/Context3DResource.h"
#include "platform/runtime/lang/Object.h"

namespace runtime {

class ByteArray;
namespace shader {
struct Program;
}

// A GPU program: vertex and fragment program bytes (from AGALMiniAssembler) checked
// and made ready for drawing.
class Program3D : public Object {
public:
    ~Program3D() override;
    std::string className() const override { return "Program3D"; }

    // Throws Error when either program is malformed, breaks a limit, or the fragment
    // program reads a varying the vertex program never writes; the program then keeps
    // what it had before.
    void upload(const ByteArray& vertexProgram, const ByteArray& fragmentProgram);
    void dispose();

    bool isDisposed() const;
    bool isUploaded() const { return mVertex != nullptr; }
    uint32_t id() const { return mId; }
    // The decoded programs of the last upload; null before.
    const shader::Program* vertexProgram() const { return mVertex.get(); }
    const shader::Program* fragmentProgram() const { return mFragment.get(); }
    bool belongsTo(const Context3D* context) const { return mLink->context == context && context; }
    detail::ContentStamp& contents() { return mContents; }
    const detail::ContentStamp& contents() const { return mContents; }

protected:
    explicit Program3D(std::shared_ptr<detail::ContextLink> link);
    virtual void backendUpload(const shader::Program& vertex, const shader::Program& fragment) = 0;
    virtual void backendDispose() = 0;

private:
    std::shared_ptr<detail::ContextLink> mLink;
    std::unique_ptr<shader::Program> mVertex;
    std::unique_ptr<shader::Program> mFragment;
    uint32_t mId;
    bool mDisposed = false;
    detail::ContentStamp mContents;
};

}  // namespace runtime
