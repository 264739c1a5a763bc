/*
 * Checks the offscreen window that other tests draw in: skipped frames leave no trace, and a lost
 * context takes its objects and state along.
 */
#include <gtest/gtest.h>

#include "tests/support/OffscreenWindow.h"

namespace {

using namespace support;

void Clear(float red, float green) {
    glClearColor(red, green, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST(Window, ShowsOnlyRasterisedFramesAndLosesEveryObjectWithItsContext) {
    OffscreenWindow window(40, 20);
    Clear(1, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 10, 5);
    Clear(0, 1);
    window.SetRasterising(false);
    Clear(0, 0);
    window.SetRasterising(true);
    // OpenGL counts rows from the bottom and Picture from the top, so the scissored 5 rows begin
    // at 20 - 5 = 15.
    EXPECT_EQ(window.Capture().CountDifferences(Picture(40, 20, kRed).Fill(0, 15, 10, 5, kGreen)), 0);

    const GLuint program = glCreateProgram();
    window.LoseContext();
    EXPECT_FALSE(glIsProgram(program));
    Clear(0, 1);
    EXPECT_EQ(window.ReadPixel(39, 19), kGreen);
}

}  // namespace
