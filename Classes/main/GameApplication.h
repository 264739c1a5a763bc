#pragma once

#include "engine/scene/Application.h"

// The game as the engine drives it: builds the scene at launch, and sees the game to the background and back.
class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    bool OnLaunch() override;
    void OnBackground() override;
    void OnForeground() override;

    // Puts the first screen on the stack, once the window has been measured.
    static void LaunchGame();
    // Reads the outside analytics service's key; this build has no such service to give it to.
    static void InitKontagent();

private:
    // The process may end in the background without a word, so what the screens hold for the player is made safe there.
    static void HoldWinnings();
    static void Restart();
    static void RefreshBonuses();
};

// Asks the Java activity to quit. 0 when it has no such method.
int QuitGameJni();
