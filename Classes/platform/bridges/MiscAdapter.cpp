/*
 * Gives the game one object for the Java side's stored values, device data, web pages, dialogs and
 * reminders. Nearly all methods pass their arguments unchanged to a free function in
 * MiscManagerJni, which makes the Java call, so nothing is cached here and each read asks Java
 * again. Downloads and HTTP requests return nothing, and their results arrive as notifications.
 * Loading a texture stays in C++. The support-desk methods are defined in MiscAdapterSupport.cpp.
 */
#include "platform/bridges/MiscAdapter.h"

#include "engine/core/Log.h"
#include "platform/bridges/MiscManagerJni.h"

namespace tessaly {

// The first call creates the object, and C++ makes that initialisation safe when threads race for
// it. The object is never deleted, so references to it stay valid even while other static objects
// are destroyed at exit.
MiscAdapter& MiscAdapter::GetInstance() {
    static auto& instance = *new MiscAdapter;
    return instance;
}

// Runs once, inside the first GetInstance, so Java's Init comes before any call made through this
// object.
MiscAdapter::MiscAdapter() {
    InitJni();
}

void MiscAdapter::SaveBoolean(const std::string& key, bool value) {
    SaveBooleanJni(key, value);
}

void MiscAdapter::SaveInteger(const std::string& key, int value) {
    SaveIntegerJni(key, value);
}

void MiscAdapter::SaveLong(const std::string& key, std::int64_t value) {
    SaveLongJni(key, value);
}

void MiscAdapter::SaveString(const std::string& key, const std::string& value) {
    SaveStringJni(key, value);
}

// The fallback is handed to Java, which decides when to use it; nothing is replaced on this side.
bool MiscAdapter::GetBoolean(const std::string& key, bool fallback) {
    return GetBooleanJni(key, fallback);
}

int MiscAdapter::GetInteger(const std::string& key, int fallback) {
    return GetIntegerJni(key, fallback);
}

std::int64_t MiscAdapter::GetLong(const std::string& key, std::int64_t fallback) {
    return GetLongJni(key, fallback);
}

std::string MiscAdapter::GetString(const std::string& key, const std::string& fallback) {
    return GetStringJni(key, fallback);
}

std::string MiscAdapter::GetGameVersion() {
    return GetGameVersionJNI();
}

std::string MiscAdapter::GetGameVersionName() {
    return GetGameVersionNameJni();
}

std::string MiscAdapter::GetDeviceModel() {
    return GetDeviceModelJni();
}

std::string MiscAdapter::GetDeviceID() {
    return GetDeviceIDJni();
}

std::string MiscAdapter::GetPushRegId() {
    return GetPushRegIdJni();
}

bool MiscAdapter::IsConnectedToNetwork() {
    return IsConnectedToNetworkJni();
}

bool MiscAdapter::isMainThread() {
    return isMainThreadJni();
}

void MiscAdapter::KeepScreenOn(bool keepOn) {
    KeepScreenOnJni(keepOn);
}

void MiscAdapter::OpenURL(const std::string& url) {
    OpenURLJni(url);
}

void MiscAdapter::OpenFacebookPage(const std::string& pageId, const std::string& pageLink) {
    OpenFacebookPageJni(pageId, pageLink);
}

void MiscAdapter::ShowWebView(const std::string& url) {
    ShowWebViewJni(url);
}

void MiscAdapter::HideWebView() {
    HideWebViewJni();
}

void MiscAdapter::LikeScreenView(const std::string& url) {
    ShowLikeScreenJni(url);
}

void MiscAdapter::CrossPromoView(const std::string& url) {
    ShowCrossPromoViewJni(url);
}

void MiscAdapter::ShowAlert(const std::string& title, const std::string& message) {
    ShowAlertJni(title, message);
}

void MiscAdapter::ShowQuitAlert() {
    ShowQuitAlertJni();
}

void MiscAdapter::ShowNativeForceUpdateAlert(const std::string& title, const std::string& message,
                                             const std::string& buttonTitle, const std::string& storeUrl) {
    ShowUpdateAlertJni(title, message, buttonTitle, storeUrl);
}

void MiscAdapter::SetLocalNotificationForHourlyBonus() {
    SetLocalNotificationForHourlyBonusJni();
}

void MiscAdapter::SetLocalNotificationForHourlyBonusWithTimeRemaining(int seconds) {
    SetLocalNotificationForHourlyBonusWithTimeRemainingJni(seconds);
}

void MiscAdapter::CancelAllLocalNotification() {
    CancelAllLocalNotificationJni();
}

// The arrays are matched by position, so they need the same length and order: versions[2] belongs
// to urls[2].
void MiscAdapter::DownloadSlotImages(const engine::Array& urls, const engine::Array& versions) {
    DownloadSlotImagesJni(urls, versions);
}

void MiscAdapter::LoadAdImageInBackground(const std::string& imageUrl, const std::string& adName) {
    LoadAdImageInBackgroundJni(imageUrl, adName);
}

// Register the observer under notificationName before calling, or the body may be posted while
// nobody listens.
void MiscAdapter::HttpRequest(const std::string& url, const std::string& notificationName) {
    HttpRequestJni(url, notificationName);
}

double MiscAdapter::GetAudioFileDuration(const std::string& path) {
    // The 64-bit answer is narrowed to 32 bits and then widened to double, so the result is a
    // whole number in Java's unit: 1500 gives 1500.0.
    return static_cast<std::int32_t>(getAudioDurationJni(path));
}

// Builds a new texture from the file on each call. Nothing is cached here, so a caller that needs
// the image again should keep the reference.
engine::Ref<engine::Texture> MiscAdapter::GetImageFromPath(const std::string& path) {
    return engine::MakeRef<engine::Texture>(path);
}

engine::Ref<engine::Texture> MiscAdapter::ConvertImageFileToTexture(const std::string& path) {
    return GetImageFromPath(path);
}

// Writes to the log and does nothing else, just as ShowLoader shows nothing.
void MiscAdapter::HideLoader() {
    engine::Log("HideLoader");
}

}  // namespace tessaly
