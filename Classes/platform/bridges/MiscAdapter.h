#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Array.h"
#include "engine/graphics/Texture.h"

namespace tessaly {

// Posted on the engine's notification centre, on a Java thread, with an engine::String that holds a file's path.
inline constexpr char kGotSlotIconImage[] = "GotSlotIconImage";
inline constexpr char kGotNewAdImage[] = "GotNewAdImage";

// Posted on TSYNotificationCenter.
inline constexpr char kSendUserSupportMailNotification[] = "kSendUserSupportMailNotification";
inline constexpr char kCrossPromoRewardNotification[] = "CROSS_PROMO_REWARD_COIN";

// The Java side's key/value store and device services. Every call is synchronous, and gives false, 0 or "" (not the
// caller's fallback) when the Java side lacks the method.
class MiscAdapter : public engine::Object {
public:
    static MiscAdapter& GetInstance();

    // The key/value store: one namespace for all types.
    void SaveBoolean(const std::string& key, bool value);
    void SaveInteger(const std::string& key, int value);
    void SaveLong(const std::string& key, std::int64_t value);
    void SaveString(const std::string& key, const std::string& value);
    bool GetBoolean(const std::string& key, bool fallback);
    int GetInteger(const std::string& key, int fallback);
    std::int64_t GetLong(const std::string& key, std::int64_t fallback);
    std::string GetString(const std::string& key, const std::string& fallback);

    // The application and the device.
    std::string GetGameVersion();
    std::string GetGameVersionName();
    std::string GetDeviceModel();
    std::string GetDeviceID();
    std::string GetPushRegId();
    std::string GetPlatform() { return "android"; }
    bool IsConnectedToNetwork();
    bool isMainThread();
    void KeepScreenOn(bool keepOn);
    double GetAudioFileDuration(const std::string& path);

    // Web pages.
    void OpenURL(const std::string& url);
    void OpenFacebookPage(const std::string& pageId, const std::string& pageLink);
    void ShowSupportWebView();
    void ShowWebView(const std::string& url);
    void HideWebView();
    void LikeScreenView(const std::string& url);
    void CrossPromoView(const std::string& url);

    // Dialogs.
    void ShowAlert(const std::string& title, const std::string& message);
    void ShowQuitAlert();
    void ShowNativeForceUpdateAlert(const std::string& title, const std::string& message,
                                    const std::string& buttonTitle, const std::string& storeUrl);
    // Asks the player for a text, which CustFeedbackResponse sends to the support desk.
    void ShowNativeCustFeedbackAlert();
    void CustFeedbackResponse(engine::Object* text);

    // Reminders.
    void SetLocalNotificationForHourlyBonus();
    void SetLocalNotificationForHourlyBonusWithTimeRemaining(int seconds);
    void CancelAllLocalNotification();

    // Both arrays hold engine::Strings, a version for each address. Each icon arrives as kGotSlotIconImage.
    void DownloadSlotImages(const engine::Array& urls, const engine::Array& versions);
    // The image arrives as kGotNewAdImage.
    void LoadAdImageInBackground(const std::string& imageUrl, const std::string& adName);
    // The body arrives on TSYNotificationCenter under that name, as an engine::String.
    void HttpRequest(const std::string& url, const std::string& notificationName);

    // Never none: a file that is not a readable PNG gives an empty texture.
    engine::Ref<engine::Texture> GetImageFromPath(const std::string& path);
    engine::Ref<engine::Texture> ConvertImageFileToTexture(const std::string& path);

    // Services that this platform does not have.
    std::string GetIdentifierForVendor() { return {}; }
    std::string GetAdvertisingIdentifier() { return {}; }
    bool checkForSubmission(const std::string& /*value*/) { return true; }
    void ShowLoader() {}
    void HideLoader();
    void ShowSearch() {}
    void HideSearch() {}
    void ShowAchievement() {}
    void ShowLeaderboard() {}

private:
    MiscAdapter();
};

}  // namespace tessaly
