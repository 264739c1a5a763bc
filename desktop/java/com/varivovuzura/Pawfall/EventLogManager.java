package com.varivovuzura.Pawfall;

import com.tessaly.desktop.Shell;

/** The second analytics service, which on a desktop is the log. */
public final class EventLogManager {
    private EventLogManager() {}

    public static void SetUserID(String id) { log("user", id); }
    /** The key is a secret and stays out of the log. */
    public static void StartSession(String key, int mode) { log("session started", Integer.toString(mode)); }
    public static void StopSession() { log("session stopped"); }
    public static void EnableDebug() { log("debug on"); }
    public static void DisableDebug() { log("debug off"); }

    public static void LogEvent(String name, String kind, String label, String value, String level, String extra) {
        log("event", name, kind, label, value, level, extra);
    }

    public static void SendEvent(String category, String action, String name, int amount) {
        log("amount", category, action, name, Integer.toString(amount));
    }

    private static void log(String... fields) {
        Shell.log("[EventLog] " + String.join("|", fields));
    }
}
