/*
 * Wraps an offscreen GL context for tests: drawing goes to the window's framebuffer, or to a
 * one-pixel one when only the calls matter, and pixels are read back as opaque pictures. Reads
 * come from whichever framebuffer is bound, so rasterising must be on for a capture to show the
 * scene.
 */
#include "tests/support/OffscreenWindow.h"

#include <gtest/gtest.h>

#include "desktop/host/InstallFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "tests/support/TempFolder.h"

namespace support {
namespace {

// Both objects go with the context.
GLuint MakeOnePixelFramebuffer() {
    GLuint pixel = 0;
    glGenRenderbuffers(1, &pixel);
    glBindRenderbuffer(GL_RENDERBUFFER, pixel);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB565, 1, 1);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixel);
    return framebuffer;
}

}  // namespace

void SaveScreenshot(const Picture& picture, const std::string& name) {
    WriteFile(desktop::InstallFolder() / "screenshots" / (name + ".png"), picture.ToPng());
}

OffscreenWindow::OffscreenWindow(int width, int height)
    : size_{width, height}, window_(size_, desktop::Window::Mode::Offscreen) {}

OffscreenWindow::~OffscreenWindow() {
    // The window is a member and so still has its context here.
    ExpectNoGLError();
}

void OffscreenWindow::AttachToDirector() {
    engine::View& view = engine::View::GetInstance();
    view.SetFrameSize({static_cast<float>(Width()), static_cast<float>(Height())});
    engine::Director::GetInstance().SetView(view);
}

Pixel OffscreenWindow::ReadPixel(int x, int y) const {
    Pixel pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    // Blending can leave any alpha behind, and with it a black pixel would not equal kBlack.
    pixel.alpha = kBlack.alpha;
    return pixel;
}

Picture OffscreenWindow::Capture() const {
    Picture picture(Width(), Height());
    for (int y = 0; y < Height(); ++y) {
        Pixel* const row = &picture.At(0, y);
        // GL counts rows from the bottom and Picture from the top: at height 640, picture row 0 is
        // GL row 639.
        glReadPixels(0, Height() - 1 - y, Width(), 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
        for (int x = 0; x < Width(); ++x) row[x].alpha = kBlack.alpha;
    }
    return picture;
}

Picture OffscreenWindow::SaveScreenshot(const std::string& name) const {
    Picture picture = Capture();
    support::SaveScreenshot(picture, name);
    return picture;
}

void OffscreenWindow::SetRasterising(bool rasterising) {
    if (!rasterising && hiddenPixel_ == 0) hiddenPixel_ = MakeOnePixelFramebuffer();
    // Framebuffer 0 is the window's own.
    glBindFramebuffer(GL_FRAMEBUFFER, rasterising ? 0 : hiddenPixel_);
}

void OffscreenWindow::LoseContext() {
    // Asked before the context goes, because its pending error would go with it.
    ExpectNoGLError();
    window_.RecreateContext();
    // The old name means nothing in the new context. Zero makes the next SetRasterising(false)
    // build another.
    hiddenPixel_ = 0;
}

void OffscreenWindow::ExpectNoGLError() const {
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) ADD_FAILURE() << "GL error 0x" << std::hex << error;
}

}  // namespace support
