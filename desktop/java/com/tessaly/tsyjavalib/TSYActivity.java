package com.tessaly.tsyjavalib;

/** The life of an application on the framework: its two buttons, the background and the foreground. */
public class TSYActivity {
    protected TSYActivity() {}

    /** A finger that is down as the application leaves never lifts, so it is cancelled. */
    static void onPause() {
        TSYRenderer.cancelTouches();
        TSYRenderer.nativeOnPause();
    }

    static void onResume() {
        TSYRenderer.nativeOnResume();
    }

    static native void nativeHandleHomeButton();

    static native boolean nativeHandleBackButton();
}
