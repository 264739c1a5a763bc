/*
 * Checks the helpers for numbers, dates, recurring prompts and clipping against fixed expected
 * results. The number cases run one table through three formatters, the date case pins the clock
 * and time zone, and the prompt case records nine visits in one string. The clipping case draws
 * into an offscreen window and reads the pixels back.
 */
#include <limits>

#include "DataManagers/StoreKeys.h"
#include "TSYEngine/Application/EngineUtils.h"
#include "tests/DataManagers/Rig.h"
#include "tests/support/OffscreenWindow.h"

namespace vodezeri {
namespace {

using testing::ElementsAre;

TEST(GameUtil, FormatsNumbers) {
    struct Case {
        Coins number;
        const char* commas;
        const char* brief;
        const char* hud;
    };
    // Shortened forms cut off digits and never round up: 999999 is 999.9K, not 1000.0K. The brief
    // form starts at 100000, the HUD form at a million with four decimals. Negative numbers give
    // an empty text.
    const Case cases[] = {
        {-5, "", "", ""},
        {0, "0", "0", "0"},
        {1005, "1,005", "1,005", "1,005"},
        {99999, "99,999", "99,999", "99,999"},
        {100000, "100,000", "100.0K", "100,000"},
        {123056, "123,056", "123.0K", "123,056"},
        {999999, "999,999", "999.9K", "999,999"},
        {1000100, "1,000,100", "1.0M", "1.0001M"},
        {1234567, "1,234,567", "1.2M", "1.2345M"},
        {1000000000, "1,000,000,000", "1.0B", "1.0000B"},
        {std::numeric_limits<Coins>::max(), "9,223,372,036,854,775,807", "9223372036.8B", "9223372036.8547B"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(GameUtil::AddCommasInNumber(each.number), each.commas);
        EXPECT_EQ(GameUtil::NumberFormatter(each.number), each.brief);
        EXPECT_EQ(GameUtil::CoinFormatterForHUD(each.number), each.hud);
    }
}

TEST(GameUtil, FormatsDatesAndSplitsDurations) {
    // Dates depend on the local time zone; the clock stands at noon UTC.
    setenv("TZ", "UTC", 1);
    const support::TestClock clock(1'394'193'600);
    EXPECT_EQ(GameUtil::GetToday(), "2014-3-7");
    EXPECT_EQ(UserData::FormatDate(1'394'193'600), "3-7-2014");
    // The argument counts in seconds: 86400 + 7200 + 180 + 4.
    const DurationParts parts = GameUtil::MillisecondsToTime(93784);
    EXPECT_THAT((std::vector{parts.days, parts.hours, parts.minutes, parts.seconds}), ElementsAre(1, 2, 3, 4));
}

TEST(GameUtil, PromptsComeRoundAndTheRatePromptStopsOnceRated) {
    const support::JavaSide java;
    GameUtil& run = GameUtil::GetInstance();
    std::string prompts;
    for (int visit = 1; visit <= 9; ++visit) {
        run.IncrimentRateScreenSessionCount();
        run.IncrimentFBScreensSessionCount();
        prompts += std::string(run.ShouldShowRateScreen() ? "R" : "") + (run.ShouldShowFBScreens() ? "F" : "") + '.';
        // Set after visit 6 has been recorded, so the rate prompt shows on visits 3 and 6 but not
        // on 9. The other prompt goes on at every second visit.
        if (visit == 6) store::kPlayerHasRatedGame.Set(true);
    }
    EXPECT_EQ(prompts, ".F.R.F..RF..F..");
}

TEST(GameUtil, ClipsToALayoutRectangleInsideTheLetterbox) {
    const support::OffscreenWindow window(1136, 640);
    auto& metrics = tessaly::EngineUtils::GetInstance();
    metrics.setIsHDDisplay(true);
    metrics.FitDesignToWindow({960, 640}, {1136, 640});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // One layout unit is two pixels here and the letterbox is (1136 - 960) / 2 = 88 wide, so the
    // clip starts at pixel 88 + 20, 40 and measures 60 by 80. The second glClear obeys it, which
    // leaves red just there.
    GameUtil::EnableClippingInRect(10, 20, 30, 40);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    GameUtil::DisableClipping();

    EXPECT_EQ(window.Capture().Count(support::kRed), 60 * 80);
    EXPECT_EQ(window.ReadPixel(88 + 20, 40), support::kRed);
    EXPECT_EQ(window.ReadPixel(88 + 19, 40), support::kBlack);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

}  // namespace
}  // namespace vodezeri
