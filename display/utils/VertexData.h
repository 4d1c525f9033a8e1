#pragma once
// The engine's one vertex format: x, y, r, g, b, a, u, v per vertex in one flat
// array of doubles, uploaded to the GPU element for element.
#include <cstdint>
#include <string>
#include <vector>

namespace runtime {
struct Matrix;
struct Point;
struct Rectangle;
}  // namespace runtime

namespace engine::utils {

class VertexData {
public:
    static constexpr int32_t ELEMENTS_PER_VERTEX = 8;
    static constexpr int32_t POSITION_OFFSET = 0;
    static constexpr int32_t COLOR_OFFSET = 2;
    static constexpr int32_t TEXCOORD_OFFSET = 6;

    explicit VertexData(int32_t numVertices, bool premultipliedAlpha = false);

    // Ranges: a negative count, or one that runs past the end, means "up to the
    // last vertex". A start outside 0..numVertices throws RangeError.
    VertexData clone(int32_t vertexID = 0, int32_t numVertices = -1) const;
    void copyTo(VertexData& targetData, int32_t targetVertexID = 0, int32_t vertexID = 0,
                int32_t numVertices = -1) const;
    // The target must already hold targetVertexID + numVertices vertices (RangeError otherwise);
    // premultiplied flags are neither compared nor converted.
    void copyTransformedTo(VertexData& targetData, int32_t targetVertexID = 0,
                           const runtime::Matrix* matrix = nullptr, int32_t vertexID = 0,
                           int32_t numVertices = -1) const;
    void append(const VertexData& data);

    void setPosition(int32_t vertexID, double x, double y);
    void getPosition(int32_t vertexID, runtime::Point& position) const;
    void setColorAndAlpha(int32_t vertexID, uint32_t color, double alpha);
    void setColor(int32_t vertexID, uint32_t color);
    uint32_t getColor(int32_t vertexID) const;
    void setAlpha(int32_t vertexID, double alpha);
    double getAlpha(int32_t vertexID) const;
    void setTexCoords(int32_t vertexID, double u, double v);
    void getTexCoords(int32_t vertexID, runtime::Point& texCoords) const;
    void translateVertex(int32_t vertexID, double deltaX, double deltaY);
    // Transforms exactly numVertices vertices from vertexID (no range shortening).
    void transformVertex(int32_t vertexID, const runtime::Matrix& matrix, int32_t numVertices = 1);
    void setUniformColor(uint32_t color);
    void setUniformAlpha(double alpha);
    void scaleAlpha(int32_t vertexID, double factor, int32_t numVertices = 1);

    // Fills resultRect when given and returns the bounds.
    runtime::Rectangle getBounds(const runtime::Matrix* transformationMatrix = nullptr, int32_t vertexID = 0,
                                 int32_t numVertices = -1, runtime::Rectangle* resultRect = nullptr) const;

    std::string toString() const;

    bool tinted() const;
    void setPremultipliedAlpha(bool value, bool updateData = true);
    bool premultipliedAlpha() const { return mPremultipliedAlpha; }
    int32_t numVertices() const { return mNumVertices; }
    void setNumVertices(int32_t value);
    // The elements themselves, in GPU vertex order.
    const std::vector<double>& rawData() const { return mRawData; }

private:
    // Offset of element `offset` of vertex `vertexID`, after checking the id.
    size_t index(int32_t vertexID, int32_t offset) const;
    // Applies the range rule and checks the start; returns the count.
    int32_t normalizedCount(int32_t vertexID, int32_t numVertices) const;
    void checkSpan(int32_t vertexID, int32_t numVertices) const;

    std::vector<double> mRawData;
    bool mPremultipliedAlpha;
    int32_t mNumVertices = 0;
};

}  // namespace engine::utils
