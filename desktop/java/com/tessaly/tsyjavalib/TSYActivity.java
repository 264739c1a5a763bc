package com.tessaly.tsyjavalib;

/** The life of an application on the framework: its two buttons, the background and the foreground. */
public class TSYActivity {
    protected TSYActivity() {}

    static void onPause() {
        // A finger that is down as the application leaves never lifts.
        TSYRenderer.cancelTouches();
        TSYRenderer.nativeOnPause();
        // Last, since it pauses the music, which would then be noted as not playing and never be resumed.
        nativeHandleHomeButton();
    }

    static void onResume() {
        TSYRenderer.nativeOnResume();
    }

    static native void nativeHandleHomeButton();

    static native boolean nativeHandleBackButton();
}
