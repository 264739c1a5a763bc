/*
 * Reads processor time and memory use from the kernel, counts draw calls and texture binds, and
 * draws plain textured quads to be timed. The three extern "C" functions at the end stand in front
 * of the GL functions of the same names: each adds to an atomic counter and passes its call on.
 * DrawCalls and TextureBinds return running totals that are never reset, so the count for a
 * stretch of work is the difference between two readings. The draws of BareQuads pass through the
 * same counters.
 */
#include "bench/game/Meters.h"

#include "engine/graphics/GLState.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace bench {
namespace {

std::atomic<std::int64_t> drawCalls{0};
std::atomic<std::int64_t> textureBinds{0};

Nanoseconds ClockTime(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + Nanoseconds(time.tv_nsec);
}

// A line such as "VmRSS:   20480 kB" loses its prefix, and stod skips the blanks and stops at the
// unit, so the result is 20. The field must include its colon. A field that is not listed gives 0.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024;  // kB
    }
    return 0;
}

template <typename Function>
Function Next(const char* name) {
    // RTLD_NEXT searches only the objects loaded after the one holding this code. A default lookup
    // could return the counting function itself, which would then call itself without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint QuadProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, R"(
        attribute vec2 position; attribute vec4 colour; attribute vec2 coordinate;
        varying vec4 v_colour; varying vec2 v_coordinate;
        void main() { gl_Position = vec4(position, 0.0, 1.0); v_colour = colour; v_coordinate = coordinate; })"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, R"(
        precision mediump float; uniform sampler2D texture; varying vec4 v_colour; varying vec2 v_coordinate;
        void main() { gl_FragColor = v_colour * texture2D(texture, v_coordinate); })"));
    // Locations take effect at the next link, so they are bound before it. Frame relies on these
    // numbers, both in its vertex pointers and in the mask 0b111.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "colour");
    glBindAttribLocation(program, 2, "coordinate");
    glLinkProgram(program);
    return program;
}

GLuint SmallTexture() {
    constexpr int kSide = 64;
    const std::vector<std::uint32_t> pixels(kSide * kSide, 0xff80c0ffU);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    engine::gl::BindTexture(texture);
    // Only level 0 is uploaded, while the default minifying filter expects mipmaps. Without this
    // line the texture would be incomplete and would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

}  // namespace

Nanoseconds ThreadTime() {
    return ClockTime(CLOCK_THREAD_CPUTIME_ID);
}

Nanoseconds ProcessTime() {
    return ClockTime(CLOCK_PROCESS_CPUTIME_ID);
}

// Sums the ticks of every matching thread, then converts: at 100 ticks a second, 250 ticks become
// 2.5 s. Threads that have ended are no longer listed, so their time drops out of later readings.
// The kernel keeps at most 15 characters of a thread's name, so a longer entry in names matches
// nothing.
Nanoseconds ThreadsTime(const std::vector<std::string>& names) {
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    long ticks = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        const std::string line(std::istreambuf_iterator<char>(stat), {});
        // The name stands in brackets and may hold spaces; the user and system times are the 12th and 13th fields
        // after it.
        const auto open = line.find('(');
        // Searched from the end, since a name may itself hold a closing bracket: "7 (a) b) S"
        // yields the name "a) b".
        const auto close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;  // it has just ended
        if (std::find(names.begin(), names.end(), line.substr(open + 1, close - open - 1)) == names.end()) continue;
        std::istringstream fields(line.substr(close + 1));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
        long user = 0;
        long system = 0;
        fields >> user >> system;
        ticks += user + system;
    }
    return std::chrono::duration_cast<Nanoseconds>(
        std::chrono::duration<double>(static_cast<double>(ticks) / static_cast<double>(ticksPerSecond)));
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

std::int64_t DrawCalls() {
    return drawCalls.load();
}

std::int64_t TextureBinds() {
    return textureBinds.load();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    // nth_element puts just this one element where a full sort would, which is all that is needed.
    // For an even count it is the upper of the two middle values: {4, 1, 3, 2} gives 3. The vector
    // is a copy, so the caller's order is untouched.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double Percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    // The index rounds down and stays below the size: 200 values give index 198, the second
    // largest. With 100 values or fewer it is the largest one.
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

BareQuads::BareQuads() : program_(QuadProgram()), textures_{SmallTexture(), SmallTexture()} {}

BareQuads::~BareQuads() {
    engine::gl::DeleteProgram(program_);
    for (const GLuint texture : textures_) engine::gl::DeleteTexture(texture);
}

// The result is processor time of the calling thread, so time spent blocked, on the GPU or in
// other threads is not in it.
double BareQuads::Frame(int quads, int binds) {
    const Nanoseconds start = ThreadTime();
    engine::gl::UseProgram(program_);
    engine::gl::EnableAttributeArrays(0b111U);
    engine::gl::SetBlendFunction(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClear(GL_COLOR_BUFFER_BIT);
    // Counts the binds made so far in this frame. With 10 quads and 3 binds, the condition below
    // holds at quads 0, 4 and 7. There is at most one bind per quad, so asking for more binds than
    // quads gives one for each quad.
    int bound = 0;
    for (int quad = 0; quad < quads; ++quad) {
        // The binds spread over the quads, each to the other texture, so that none is skipped as a repeat.
        if (bound < binds && bound * quads <= quad * binds) engine::gl::BindTexture(textures_[bound++ % 2]);
        // Ten columns, each 0.1 wide in clip space, start at -0.5; quad 13 lands on quad 3, at x =
        // -0.2.
        const float x = static_cast<float>(quad % 10) / 10 - 0.5F;
        const std::array<float, 8> positions{x, 0, x + 0.1F, 0, x, 0.1F, x + 0.1F, 0.1F};
        const std::array<float, 16> colours{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        const std::array<float, 8> coordinates{0, 1, 1, 1, 0, 0, 1, 0};
        // These pointers lead straight into the arrays above, which GL reads during glDrawArrays,
        // so the arrays must live until that call returns. No buffer may be bound to
        // GL_ARRAY_BUFFER, or the addresses would be taken as offsets into it.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, positions.data());
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 0, colours.data());
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0, coordinates.data());
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    // As a game frame ends.
    glFlush();
    return std::chrono::duration<double, std::milli>(ThreadTime() - start).count();
}

}  // namespace bench

// The executable exports these, so that the library's calls come here first.
extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // Looked up once, on the first call; initialization of a local static is guarded, so first
    // calls from several threads at once are fine.
    static const auto next = bench::Next<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    ++bench::drawCalls;
    next(mode, first, count);
}

extern "C" void glBindTexture(GLenum target, GLuint texture) {
    static const auto next = bench::Next<void (*)(GLenum, GLuint)>("glBindTexture");
    ++bench::textureBinds;
    next(target, texture);
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto next = bench::Next<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    ++bench::drawCalls;
    next(mode, count, type, indices);
}
