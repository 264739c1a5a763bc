package com.varivovuzura.Pawfall;

import com.tessaly.desktop.Device;
import com.tessaly.desktop.Folder;
import com.tessaly.desktop.Shell;
import com.tessaly.desktop.Web;
import com.tessaly.tsyjavalib.TSYFileSaver;
import java.io.File;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioSystem;
import javax.sound.sampled.UnsupportedAudioFileException;

/** The key/value store and the device's services, for the library's MiscAdapter. */
public final class MiscManager {
    private static final String TITLE = "Pawfall Slots";

    private MiscManager() {}

    public static void Init() {
        Shell.log(TITLE + " " + GetVersionName() + " on " + GetDeviceModel());
    }

    // The key/value store.

    public static void SaveString(String key, String value) { Device.get().settings.put(key, value); }
    public static void SaveLong(String key, long value) { SaveString(key, Long.toString(value)); }
    public static void SaveInteger(String key, int value) { SaveLong(key, value); }
    public static void SaveBoolean(String key, boolean value) { SaveLong(key, value ? 1 : 0); }

    public static String GetString(String key, String fallback) {
        return Device.get().settings.getString(key, fallback);
    }

    public static long GetLong(String key, long fallback) { return Device.get().settings.getLong(key, fallback); }
    public static boolean GetBoolean(String key, boolean fallback) { return GetLong(key, fallback ? 1 : 0) != 0; }

    public static int GetInteger(String key, int fallback) {
        return (int) Math.max(Integer.MIN_VALUE, Math.min(GetLong(key, fallback), Integer.MAX_VALUE));
    }

    // The application and the device.

    public static String GetVersionCode() { return Integer.toString(Device.get().versionCode()); }
    public static String GetVersionName() { return Device.get().versionName; }
    public static String GetDeviceModel() { return Device.model(); }
    public static String GetDeviceID() { return Device.get().id(); }
    public static boolean IsConnectedToNetwork() { return Shell.isOnline(); }
    public static boolean isMainThread() { return Thread.currentThread() == Device.get().mainThread; }
    public static void KeepScreenOn(boolean keepOn) { Shell.keepScreenOn(keepOn); }
    public static void RemoveFile(String path) { TSYFileSaver.RemoveFileInDocuments(path); }

    /** In milliseconds; 0 for anything but a WAV file on disk. */
    public static long getAudioDuration(String path) {
        try {
            AudioFileFormat file = AudioSystem.getAudioFileFormat(new File(path));
            return Math.max(0, Math.round(1000.0 * file.getFrameLength() / file.getFormat().getFrameRate()));
        } catch (IOException | UnsupportedAudioFileException e) {
            Shell.log("Cannot tell the duration of " + path + ": " + e);
            return 0;
        }
    }

    // Web pages and e-mail, which open in the desktop's own programs.

    public static void OpenURL(String url) { Shell.openLink(url); }
    public static void ShowSupportTicket(String url) { Shell.openLink(url); }
    public static void ShowWebView(String url) { Shell.openLink(url); }
    public static void ShowLikeScreen(String url) { Shell.openLink(url); }
    public static void ShowCrossPromo(String url) { Shell.openLink(url); }
    public static void OpenFacebookPage(String pageId, String pageLink) { Shell.openLink(pageLink); }

    public static void ShowEmailUI(String body) {
        Shell.openLink("mailto:?subject=" + percentEncode(TITLE) + "&body=" + percentEncode(body));
    }

    // Dialogs.

    public static void ShowAlert(String title, String message) {
        Shell.showDialog(title, message, button -> {}, "OK");
    }

    public static void ShowQuitAlert() {
        Shell.showDialog(TITLE, "Do you want to quit the game?", button -> {
            if (button == 0) PawfallActivity.QuitGame();
        }, "Quit", "Keep playing");
    }

    public static void ShowUpdateAlert(String title, String message, String buttonTitle, String storeUrl) {
        Shell.showDialog(title, message, button -> {
            if (button == 0) Shell.openLink(storeUrl);
        }, buttonTitle);
    }

    // Downloads. One that fails is logged and never answered.

    public static void HttpRequest(String url, String notificationName) {
        Web.inBackground(url, () ->
                nativeHttpRequestCallBack(notificationName, new String(Web.get(url), StandardCharsets.UTF_8)));
    }

    /** The library finds the ad again by the file's name. */
    public static void LoadAdImageInBackground(String url, String adName) {
        Web.inBackground(url, () -> {
            Folder ads = new Folder(Device.get().cache.resolve("ads"));
            ads.replace(adName + ".png", Web.get(url));
            nativeAdImageCallBack(ads.resolve(adName + ".png").toString());
        });
    }

    // What a desktop lacks.

    public static boolean IsMessagingSupported() { return false; }
    public static String GetPushRegId() { return ""; }
    public static void ShowMessageUI() { Shell.logUnsupported("ShowMessageUI"); }
    public static void HideWebView() { Shell.logUnsupported("HideWebView"); }
    public static void ShowLoader() { Shell.logUnsupported("ShowLoader"); }
    public static void HideLoader() { Shell.logUnsupported("HideLoader"); }
    public static void ShowSearch() { Shell.logUnsupported("ShowSearch"); }
    public static void HideSearch() { Shell.logUnsupported("HideSearch"); }
    public static void CancelAllLocalNotification() { Shell.logUnsupported("cancelling reminders"); }
    public static void SetLocalNotificationForHourlyBonus() { Shell.logUnsupported("a reminder in an hour"); }

    public static void SetLocalNotificationForHourlyBonusWithTimeRemaining(int seconds) {
        Shell.logUnsupported("a reminder in " + seconds + " s");
    }

    public static void UserSupportDialogueBox(String title, String message, String send, String cancel) {
        Shell.logUnsupported("the form \"" + title + "\"");
    }

    private static String percentEncode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    static native void nativeAdImageCallBack(String path);
    static native void nativeHttpRequestCallBack(String notificationName, String body);
    static native void nativeTextCallBack(String text);
    static native void nativeCrossPromoCallBack();
}
