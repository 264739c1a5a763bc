package com.tessaly.desktop;

import java.util.ArrayDeque;
import java.util.Locale;
import java.util.Queue;
import java.util.function.IntConsumer;

/** What only the program around the JVM can do. It registers the natives (see desktop/host/Shell.h). */
public final class Shell {
    private record Dialog(String title, String message, String[] buttons, IntConsumer onClosed) {}

    /** The first one is on the screen. Game thread only. */
    private static final Queue<Dialog> dialogs = new ArrayDeque<>();

    private Shell() {}

    public static native void log(String line);

    public static native boolean isOnline();

    public static native void keepScreenOn(boolean keepOn);

    public static native void quit();

    /** Addresses may come from the server, so only web pages and e-mail are handed to the desktop. */
    public static void openLink(String url) {
        String address = url.toLowerCase(Locale.ROOT);
        if (address.startsWith("http://") || address.startsWith("https://") || address.startsWith("mailto:")) {
            nativeOpenLink(url);
        } else {
            log("Refused to open the link " + url);
        }
    }

    /** Returns at once. {@code onClosed} later gets the index of the button pressed, or -1 for none. */
    public static void showDialog(String title, String message, IntConsumer onClosed, String... buttons) {
        dialogs.add(new Dialog(title, message, buttons, onClosed));
        if (dialogs.size() == 1) showFirstDialog();
    }

    public static void logUnsupported(String what) {
        log("Not available on a desktop: " + what);
    }

    /** Called by the host. */
    private static void onDialogClosed(int button) {
        Dialog dialog = dialogs.poll();
        if (dialog == null) return;
        showFirstDialog();
        dialog.onClosed.accept(button);
    }

    private static void showFirstDialog() {
        Dialog dialog = dialogs.peek();
        if (dialog != null) nativeShowDialog(dialog.title, dialog.message, dialog.buttons);
    }

    private static native void nativeOpenLink(String url);

    private static native void nativeShowDialog(String title, String message, String[] buttons);
}
