/*
 * Holds the calls from C++ into two Java classes, one for general device services and one for slot
 * icons. Each function makes a single static call, with the Java method named by a string and the
 * result type given as the template argument. MiscAdapter and MessageUIAdapter sit on top and add
 * little, so a change to a Java method's name or parameters is matched here. No results are
 * stored, and arrays are turned into string lists before they cross.
 */
#include "platform/bridges/MiscManagerJni.h"

#include "engine/jni/JavaClass.h"
#include "platform/bridges/JavaTexts.h"

namespace tessaly {
namespace {

// Both names use JNI's slashes and must follow the Java classes if those are moved or renamed.
const engine::jni::JavaClass kMiscManager{"com/varivovuzura/Pawfall/MiscManager"};
const engine::jni::JavaClass kIconDownloader{"com/varivovuzura/Pawfall/SlotIconDownloader"};

}  // namespace

// No other function here calls this. It runs from MiscAdapter's constructor, on the first
// GetInstance.
void InitJni() {
    kMiscManager.Call("Init");
}

void SaveBooleanJni(const std::string& key, bool value) {
    kMiscManager.Call("SaveBoolean", key, value);
}

void SaveIntegerJni(const std::string& key, int value) {
    kMiscManager.Call("SaveInteger", key, value);
}

// std::int64_t has the 64 bits of a Java long on every device, whereas C++ long has only 32 on
// 32-bit Android.
void SaveLongJni(const std::string& key, std::int64_t value) {
    kMiscManager.Call("SaveLong", key, value);
}

void SaveStringJni(const std::string& key, const std::string& value) {
    kMiscManager.Call("SaveString", key, value);
}

bool GetBooleanJni(const std::string& key, bool fallback) {
    return kMiscManager.Call<bool>("GetBoolean", key, fallback);
}

int GetIntegerJni(const std::string& key, int fallback) {
    return kMiscManager.Call<int>("GetInteger", key, fallback);
}

std::int64_t GetLongJni(const std::string& key, std::int64_t fallback) {
    return kMiscManager.Call<std::int64_t>("GetLong", key, fallback);
}

std::string GetStringJni(const std::string& key, const std::string& fallback) {
    return kMiscManager.Call<std::string>("GetString", key, fallback);
}

// The version code comes as text. Convert it before comparing, since as texts "9" sorts after
// "10".
std::string GetGameVersionJNI() {
    return kMiscManager.Call<std::string>("GetVersionCode");
}

std::string GetGameVersionNameJni() {
    return kMiscManager.Call<std::string>("GetVersionName");
}

std::string GetDeviceModelJni() {
    return kMiscManager.Call<std::string>("GetDeviceModel");
}

std::string GetDeviceIDJni() {
    return kMiscManager.Call<std::string>("GetDeviceID");
}

std::string GetPushRegIdJni() {
    return kMiscManager.Call<std::string>("GetPushRegId");
}

bool IsConnectedToNetworkJni() {
    return kMiscManager.Call<bool>("IsConnectedToNetwork");
}

bool isMainThreadJni() {
    return kMiscManager.Call<bool>("isMainThread");
}

void KeepScreenOnJni(bool keepOn) {
    kMiscManager.Call("KeepScreenOn", keepOn);
}

// The full 64-bit value. MiscAdapter::GetAudioFileDuration narrows it for its callers.
std::int64_t getAudioDurationJni(const std::string& path) {
    return kMiscManager.Call<std::int64_t>("getAudioDuration", path);
}

void RemoveFileJni(const std::string& path) {
    kMiscManager.Call("RemoveFile", path);
}

void OpenURLJni(const std::string& url) {
    kMiscManager.Call("OpenURL", url);
}

void OpenFacebookPageJni(const std::string& pageId, const std::string& pageLink) {
    kMiscManager.Call("OpenFacebookPage", pageId, pageLink);
}

// Expects a finished address: MiscAdapter::ShowSupportWebView has already encoded the user id and
// version in it.
void ShowSupportTicketJni(const std::string& url) {
    kMiscManager.Call("ShowSupportTicket", url);
}

void ShowWebViewJni(const std::string& url) {
    kMiscManager.Call("ShowWebView", url);
}

void HideWebViewJni() {
    kMiscManager.Call("HideWebView");
}

void ShowLikeScreenJni(const std::string& url) {
    kMiscManager.Call("ShowLikeScreen", url);
}

void ShowCrossPromoViewJni(const std::string& url) {
    kMiscManager.Call("ShowCrossPromo", url);
}

void ShowAlertJni(const std::string& title, const std::string& message) {
    kMiscManager.Call("ShowAlert", title, message);
}

void ShowQuitAlertJni() {
    kMiscManager.Call("ShowQuitAlert");
}

void ShowUpdateAlertJni(const std::string& title, const std::string& message, const std::string& buttonTitle,
                        const std::string& storeUrl) {
    kMiscManager.Call("ShowUpdateAlert", title, message, buttonTitle, storeUrl);
}

// The Java method has quite another name, so a search for this function's name will not find it.
// The player's text does not come back from this call but through
// kSendUserSupportMailNotification, which MiscAdapter observes.
void showNativeCustFeedbackAlertJni(const std::string& title, const std::string& message, const std::string& sendButton,
                                    const std::string& cancelButton) {
    kMiscManager.Call("UserSupportDialogueBox", title, message, sendButton, cancelButton);
}

// MiscAdapter::ShowLoader does not lead here: it is an empty function. The same holds for
// ShowSearch and HideSearch below.
void ShowLoaderJni() {
    kMiscManager.Call("ShowLoader");
}

void HideLoaderJni() {
    kMiscManager.Call("HideLoader");
}

void ShowSearchJni() {
    kMiscManager.Call("ShowSearch");
}

void HideSearchJni() {
    kMiscManager.Call("HideSearch");
}

// Used by MessageUIAdapter, which asks Java only about text messages and answers true for e-mail
// by itself.
bool IsMessagingSupportedJni() {
    return kMiscManager.Call<bool>("IsMessagingSupported");
}

void ShowEmailUIJni(const std::string& body) {
    kMiscManager.Call("ShowEmailUI", body);
}

void ShowMessageUIJni() {
    kMiscManager.Call("ShowMessageUI");
}

void SetLocalNotificationForHourlyBonusJni() {
    kMiscManager.Call("SetLocalNotificationForHourlyBonus");
}

// The count of seconds is passed on unchecked, so zero and negative values reach Java too.
void SetLocalNotificationForHourlyBonusWithTimeRemainingJni(int seconds) {
    kMiscManager.Call("SetLocalNotificationForHourlyBonusWithTimeRemaining", seconds);
}

void CancelAllLocalNotificationJni() {
    kMiscManager.Call("CancelAllLocalNotification");
}

// The one function that uses the icon downloader class. An element that is not a String crosses as
// "" instead of being dropped, so the later addresses keep their own versions.
void DownloadSlotImagesJni(const engine::Array& urls, const engine::Array& versions) {
    kIconDownloader.Call("DownloadImages", TextsOf(urls), TextsOf(versions));
}

void LoadAdImageInBackgroundJni(const std::string& imageUrl, const std::string& adName) {
    kMiscManager.Call("LoadAdImageInBackground", imageUrl, adName);
}

// The name travels to Java with the request and comes back as the name of the notification that
// carries the body. Requests that run at the same time need different names if their observers are
// to tell them apart.
void HttpRequestJni(const std::string& url, const std::string& notificationName) {
    kMiscManager.Call("HttpRequest", url, notificationName);
}

}  // namespace tessaly
