#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "desktop/host/Window.h"
#include "tests/support/Picture.h"

namespace support {

// As screenshots/<name>.png in the build folder.
void SaveScreenshot(const Picture& picture, const std::string& name);

// A real OpenGL ES context that needs no display, current on this thread. A GL error fails the test. Keep it alive
// for longer than the textures and programs made in it.
class OffscreenWindow {
public:
    explicit OffscreenWindow(int width = 1136, int height = 640);
    ~OffscreenWindow();

    int Width() const { return size_.width; }
    int Height() const { return size_.height; }

    // For tests that draw without launching the game: gives the director a view of this size, with its GL defaults.
    void AttachToDirector();

    // In GL's window pixels: y counts up from the bottom row.
    Pixel ReadPixel(int x, int y) const;
    // What has been drawn, opaque as on a screen.
    Picture Capture() const;
    Picture SaveScreenshot(const std::string& name) const;

    // While this is off, all drawing goes to a single hidden pixel, which is many times faster.
    void SetRasterising(bool rasterising);
    // Drops the context with all its objects and makes an empty one.
    void LoseContext();
    void ExpectNoGLError() const;

private:
    desktop::WindowSize size_;
    desktop::Window window_;
    GLuint hiddenPixel_ = 0;  // a framebuffer, made at first use
};

}  // namespace support
