package com.tessaly.desktop;

import java.io.IOException;
import java.net.URLDecoder;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.NoSuchFileException;
import java.util.Map;
import java.util.TreeMap;

/**
 * Values by key, on disk before a change returns: a line "key=value" for each, both percent-encoded. A boolean is
 * kept as 1 or 0, so that it can be read as a number and a number as a boolean.
 */
public final class KeyValueStore {
    private final Folder folder;
    private final String file;
    private final Map<String, String> values = new TreeMap<>();
    private boolean saved = true;

    /** A missing file gives an empty store; damaged lines are logged and left out. */
    public KeyValueStore(Folder folder, String file) {
        this.folder = folder;
        this.file = file;
        try {
            for (String line : folder.read(file).split("\n")) load(line);
        } catch (NoSuchFileException e) {
            // The first start.
        } catch (IOException e) {
            Shell.log("Cannot read " + file + ": " + e);
        }
    }

    public synchronized String getString(String key, String fallback) {
        return values.getOrDefault(key, fallback);
    }

    /** The fallback also stands in for a value that is not a whole number. */
    public long getLong(String key, long fallback) {
        String text = getString(key, null);
        try {
            return text == null ? fallback : Long.parseLong(text);
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public synchronized void put(String key, String value) {
        boolean unchanged = value.equals(values.put(key, value));
        if (!unchanged || !saved) save();
    }

    private void load(String line) {
        if (line.isEmpty()) return;
        try {
            int equals = line.indexOf('=');
            values.put(decode(line.substring(0, equals)), decode(line.substring(equals + 1)));
        } catch (IllegalArgumentException | IndexOutOfBoundsException e) {
            Shell.log("Left out a damaged line of " + file);
        }
    }

    private void save() {
        StringBuilder text = new StringBuilder();
        for (Map.Entry<String, String> entry : values.entrySet()) {
            text.append(encode(entry.getKey())).append('=').append(encode(entry.getValue())).append('\n');
        }
        try {
            folder.replace(file, text.toString());
            saved = true;
        } catch (IOException e) {
            saved = false;
            Shell.log("Cannot write " + file + ": " + e);
        }
    }

    private static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8);
    }

    private static String decode(String text) {
        return URLDecoder.decode(text, StandardCharsets.UTF_8);
    }
}
