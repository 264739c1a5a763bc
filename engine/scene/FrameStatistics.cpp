/*
 * Averages the frame rate over spans of at least half a second and draws the latest figure on each
 * call, so the text holds still long enough to be read.
 */
#include "engine/scene/FrameStatistics.h"

#include "engine/core/String.h"
#include "engine/graphics/MatrixStack.h"

namespace engine {
namespace {

constexpr Size kBox{120, 28};
constexpr float kFontSize = 18;
constexpr std::chrono::milliseconds kRefreshInterval{500};

}  // namespace

FrameStatistics::FrameStatistics(const std::string& font) : label_("- fps", {font, kFontSize, kBox}) {}

void FrameStatistics::CountAndDraw() {
    ++frames_;
    const auto now = std::chrono::steady_clock::now();
    // 30 frames in 0.5 s read as 60.0 fps. The elapsed time is at least the interval here, so the
    // division never meets zero.
    if (now - since_ >= kRefreshInterval) {
        label_.SetText(Format("%.1f fps", frames_ / std::chrono::duration<double>(now - since_).count()));
        since_ = now;
        frames_ = 0;
    }

    const matrix::Scope scope;
    matrix::Translate(kBox.width / 2, kBox.height / 2, matrix::kStageDepth);
    label_.draw();
}

}  // namespace engine
