#pragma once

namespace vodezeri {

// One for each popup class. The queue passes it as an int.
enum class PopUpId {
    None = -1,
    WelcomeBonus = 0,
    ForceUpdate = 1,
    FreeSpin = 2,
    OutOfCoins = 3,
    ConnectionLost = 4,
    Swashbuckling = 5,
    LevelUnlocked = 6,
    SwashbucklingResult = 7,
    WinAnimation = 8,
    LogIn = 9,
    AchievementUnlocked = 10,
    FBLogin = 11,
    MultipleUnlocked = 12,
    Quit = 15,
    TapJoyCoinsEarn = 16,
    LoginBonus = 17,
    WorldUnlock = 18,
    MiniGameTutorial = 21,
    Incentives = 22,
    MaintenanceMode = 23,
    MachineDownloading = 24,
    Sunset = 25,
    ShutDown = 26,
};

// What a touch end on a popup reports. The values repeat, so an answer means something only with its popup's id.
enum class Answer {
    None = -1,  // no button was released

    BeginGame = 1,           // WelcomeBonus
    Update = 1,              // ForceUpdate
    BeginFreeSpins = 0,      // FreeSpin
    Close = 0,               // OutOfCoins, WorldUnlock
    Retry = 1,               // ConnectionLost, MaintenanceMode
    Continue = 0,            // Swashbuckling, TapJoyCoinsEarn
    CollectAchievement = 1,  // AchievementUnlocked
    Play = 0,                // LoginBonus
    Ready = 2,               // MiniGameTutorial

    // LevelUnlocked
    CollectAndShare = 1,
    CollectOnly = 2,

    // SwashbucklingResult
    ContinueAfterResult = 1,
    ShareResult = 2,

    // WinAnimation
    WinDismissed = 1,
    WinTimedOut = 2,  // the popup removes itself afterwards
    WinStays = 3,

    // LogIn, FBLogin
    LogIn = 0,
    StayGuest = 1,

    // MultipleUnlocked
    ShareUnlock = 0,
    GoToLobby = 1,
    CloseUnlock = 2,

    // Quit
    Yes = 0,
    No = 1,

    // MachineDownloading
    CloseDownload = 1,
    PlayMachine = 2,

    // Sunset, ShutDown
    Brindlecast = 0,
    Quillgate = 1,
    Marrowind = 2,
    CloseSunset = 3,
};

}  // namespace vodezeri
