#pragma once

#include "TSYEngine/Screens/TSYGameScreen.h"

namespace vodezeri {

// The first screen of every start and restart: its picture fades out, and the sign-in follows.
class SplashScreen : public tessaly::TSYGameScreen {
public:
    SplashScreen();

    void LoadContent() override;
    void Update(std::int64_t time) override;
    void Draw() override { picture_.Draw(); }

private:
    tessaly::TSYBasicObject picture_;
    float alpha_ = 1;
    bool handedOver_ = false;
};

}  // namespace vodezeri
