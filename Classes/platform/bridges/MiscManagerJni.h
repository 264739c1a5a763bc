#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Array.h"

// The static methods of the Java classes MiscManager and SlotIconDownloader. The game uses them through MiscAdapter
// and MessageUIAdapter.
namespace tessaly {

void InitJni();

void SaveBooleanJni(const std::string& key, bool value);
void SaveIntegerJni(const std::string& key, int value);
void SaveLongJni(const std::string& key, std::int64_t value);
void SaveStringJni(const std::string& key, const std::string& value);
bool GetBooleanJni(const std::string& key, bool fallback);
int GetIntegerJni(const std::string& key, int fallback);
std::int64_t GetLongJni(const std::string& key, std::int64_t fallback);
std::string GetStringJni(const std::string& key, const std::string& fallback);

std::string GetGameVersionJNI();
std::string GetGameVersionNameJni();
std::string GetDeviceModelJni();
std::string GetDeviceIDJni();
std::string GetPushRegIdJni();
bool IsConnectedToNetworkJni();
bool isMainThreadJni();
void KeepScreenOnJni(bool keepOn);
std::int64_t getAudioDurationJni(const std::string& path);
void RemoveFileJni(const std::string& path);

void OpenURLJni(const std::string& url);
void OpenFacebookPageJni(const std::string& pageId, const std::string& pageLink);
void ShowSupportTicketJni(const std::string& url);
void ShowWebViewJni(const std::string& url);
void HideWebViewJni();
void ShowLikeScreenJni(const std::string& url);
void ShowCrossPromoViewJni(const std::string& url);

void ShowAlertJni(const std::string& title, const std::string& message);
void ShowQuitAlertJni();
void ShowUpdateAlertJni(const std::string& title, const std::string& message, const std::string& buttonTitle,
                        const std::string& storeUrl);
void showNativeCustFeedbackAlertJni(const std::string& title, const std::string& message, const std::string& sendButton,
                                    const std::string& cancelButton);
void ShowLoaderJni();
void HideLoaderJni();
void ShowSearchJni();
void HideSearchJni();

bool IsMessagingSupportedJni();
void ShowEmailUIJni(const std::string& body);
void ShowMessageUIJni();

void SetLocalNotificationForHourlyBonusJni();
void SetLocalNotificationForHourlyBonusWithTimeRemainingJni(int seconds);
void CancelAllLocalNotificationJni();

void DownloadSlotImagesJni(const engine::Array& urls, const engine::Array& versions);
void LoadAdImageInBackgroundJni(const std::string& imageUrl, const std::string& adName);
void HttpRequestJni(const std::string& url, const std::string& notificationName);

}  // namespace tessaly
