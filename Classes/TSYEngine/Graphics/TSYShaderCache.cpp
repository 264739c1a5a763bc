/*
 * Builds and holds the two GL programs that TSYDrawableTexture draws with. Both come from one
 * vertex shader and a fragment shader put together from a shared head and a body of their own. The
 * cache is created on the first request and builds both programs at once; after a purge, the next
 * request starts afresh. Enabling vertex arrays also goes through here, so that a draw can switch
 * on the three arrays its program reads.
 */
#include "TSYEngine/Graphics/TSYShaderCache.h"

#include <utility>

#include "engine/graphics/GLState.h"

namespace tessaly {
namespace {

constexpr char kVertexSource[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute lowp vec4 a_texColor;
uniform mat4 u_MVPMatrix;
varying highp vec2 v_texCoord;
varying lowp vec4 v_texColor;

void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
    v_texColor = a_texColor;
})";

// Sixteen-bit coordinates cannot tell the pixels of a 2048-wide sheet apart, so take more where the GPU has it.
constexpr char kFragmentInputs[] = R"(
precision lowp float;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_texCoord;
#else
varying mediump vec2 v_texCoord;
#endif
varying lowp vec4 v_texColor;
uniform sampler2D u_texture;
)";

// Has no declarations of its own: MakeProgram puts kFragmentInputs in front, and without that the
// names here would be undeclared.
constexpr char kFragmentSource[] = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_texColor;
})";

constexpr char kScratchFragmentSource[] = R"(
uniform sampler2D u_clearTexture;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_texColor * texture2D(u_clearTexture, v_texCoord).a;
})";

TSYShaderCache* sharedCache = nullptr;

// The order position, colour, texture coordinates must match the one in which DrawStrip fills
// firstArray, firstArray + 1 and firstArray + 2.
engine::Ref<engine::GLProgram> MakeProgram(const char* fragmentSource, GLuint firstArray,
                                           std::vector<std::string> samplers) {
    std::vector<engine::GLProgram::Attribute> attributes{
        {"a_position", firstArray}, {"a_texColor", firstArray + 1}, {"a_texCoord", firstArray + 2}};
    return engine::MakeRef<engine::GLProgram>(kVertexSource, std::string(kFragmentInputs) + fragmentSource,
                                              std::move(attributes), std::move(samplers));
}

}  // namespace

TSYShaderCache& TSYShaderCache::sharedShaderCache() {
    if (!sharedCache) sharedCache = new TSYShaderCache;
    return *sharedCache;
}

// Clears the pointer as it deletes, so a second purge does nothing. References and program
// pointers obtained earlier must not be used afterwards.
void TSYShaderCache::purgeSharedShaderCache() {
    delete std::exchange(sharedCache, nullptr);
}

TSYShaderCache::TSYShaderCache() {
    ReloadShader();
}

void TSYShaderCache::LoadShader() {
    shader_ = MakeProgram(kFragmentSource, kFirstArray, {"u_texture"});
    EnableVertexAtributes(0);
}

// The scratch program reads arrays 3, 4 and 5, hence the mask 0b111000 when drawing.
void TSYShaderCache::LoadScratchShader() {
    scratchShader_ = MakeProgram(kScratchFragmentSource, kFirstScratchArray, {"u_texture", "u_clearTexture"});
    EnableVertexAtributes(0);
}

void TSYShaderCache::ReloadShader() {
    LoadShader();
    LoadScratchShader();
}

// The engine remembers the arrays' state, so that its own drawing and ours never disagree about it.
void TSYShaderCache::EnableVertexAtributes(unsigned mask) {
    engine::gl::EnableAttributeArrays(mask);
}

}  // namespace tessaly
