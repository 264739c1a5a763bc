package com.tessaly.desktop;

import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Path;
import java.security.SecureRandom;
import java.util.HexFormat;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/** This installation of the application: its version, its package and what it keeps in its data folder. */
public final class Device {
    public interface AssetReader {
        void read(InputStream content) throws IOException;
    }

    private static volatile Device current;

    public final Folder documents;
    /** Files that can be fetched again. */
    public final Folder cache;
    public final Folder downloads;
    public final KeyValueStore settings;
    public final String versionName;
    public final Thread mainThread = Thread.currentThread();

    private final Folder data;
    private final String packagePath;

    private Device(Path dataFolder, String packagePath, String versionName) throws IOException {
        this.packagePath = packagePath;
        this.versionName = versionName;
        data = new Folder(dataFolder);
        documents = new Folder(dataFolder.resolve("documents"));
        cache = new Folder(dataFolder.resolve("cache"));
        downloads = new Folder(dataFolder.resolve("downloads"));
        settings = new KeyValueStore(data, "settings.txt");
    }

    public static void open(String dataFolder, String packagePath, String versionName) throws IOException {
        current = new Device(Path.of(dataFolder), packagePath, versionName);
    }

    public static Device get() {
        return current;
    }

    public static String model() {
        return System.getProperty("os.name") + " " + System.getProperty("os.arch");
    }

    public static String userAgent() {
        return "Pawfall/" + current.versionName + " (" + model() + ")";
    }

    /** Two digits for each part of the version name: 1.2.3 is 10203. */
    public int versionCode() {
        int code = 0;
        for (String part : versionName.split("\\.")) code = code * 100 + Integer.parseInt(part);
        return code;
    }

    /** Sixteen hexadecimal digits, made once. It has a file of its own, since a guest's account hangs on it. */
    public synchronized String id() {
        KeyValueStore identity = new KeyValueStore(data, "device.txt");
        String id = identity.getString("id", "");
        if (id.isEmpty()) {
            id = HexFormat.of().toHexDigits(new SecureRandom().nextLong() >>> 1);
            identity.put("id", id);
        }
        return id;
    }

    /** Hands over the file of that name under "assets/" in the application package. */
    public void readAsset(String name, AssetReader reader) throws IOException {
        try (ZipFile zip = new ZipFile(packagePath)) {
            ZipEntry entry = zip.getEntry("assets/" + name);
            if (entry == null) throw new FileNotFoundException(name + " is not in the package");
            reader.read(zip.getInputStream(entry));
        }
    }
}
