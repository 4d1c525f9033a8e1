/*
 * Decodes and checks both shader programs, hands them to the backend and keeps them for later
 * queries. The new pair stays in locals until the backend has returned, so an exception on the way
 * leaves the previous pair in place.
 */
#include "platform/runtime/display3D/Program3D.h"

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/ShaderBytecode.h"

namespace runtime {

Program3D::Program3D(std::shared_ptr<detail::ContextLink> link)
    : mLink(std::move(link)), mId(detail::nextResourceId()) {}

Program3D::~Program3D() = default;

bool Program3D::isDisposed() const { return mDisposed || !mLink->context; }

void Program3D::upload(const ByteArray& vertexProgram, const ByteArray& fragmentProgram) {
    if (isDisposed()) detail::throwDisposed("Program3D");
    const auto& vb = vertexProgram.data();
    const auto& fb = fragmentProgram.data();
    auto vertex = std::make_unique<shader::Program>(shader::decode(vb.data(), vb.size(), shader::ProgramType::Vertex));
    auto fragment =
        std::make_unique<shader::Program>(shader::decode(fb.data(), fb.size(), shader::ProgramType::Fragment));
    // Needs both decoded programs, and runs before the contents are stamped as changed.
    shader::checkPair(*vertex, *fragment);
    detail::contentsChange(*mLink, mContents);
    backendUpload(*vertex, *fragment);
    mVertex = std::move(vertex);
    mFragment = std::move(fragment);
}

void Program3D::dispose() {
    if (mDisposed) return;
    detail::contentsChange(*mLink, mContents);
    mDisposed = true;
    // Without a context there is no backend call left to make; the flag alone marks the end.
    if (mLink->context) backendDispose();
}

}  // namespace runtime
