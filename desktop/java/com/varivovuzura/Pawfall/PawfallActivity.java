package com.varivovuzura.Pawfall;

import com.tessaly.desktop.Device;
import com.tessaly.desktop.Shell;
import com.tessaly.tsyjavalib.TSYActivity;
import java.io.IOException;

/** The application. Loading this class loads the game's library. */
public final class PawfallActivity extends TSYActivity {
    static {
        System.loadLibrary("pawfall");
    }

    private PawfallActivity() {}

    /** False when the data folder cannot be used. */
    static boolean onCreate(String dataFolder, String packagePath, String versionName) {
        try {
            Device.open(dataFolder, packagePath, versionName);
            return true;
        } catch (IOException e) {
            Shell.log("Cannot use the data folder: " + e);
            return false;
        }
    }

    public static void QuitGame() {
        Shell.quit();
    }

    static native boolean nativeSetSetting(String name, String value);

    static native boolean nativeContinueSaving();
}
