package com.varivovuzura.Pawfall;

import com.tessaly.desktop.Device;
import com.tessaly.desktop.Folder;
import com.tessaly.desktop.Web;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Fetches the machines' icons on a Java thread, each version of each icon once. */
public final class SlotIconDownloader {
    private SlotIconDownloader() {}

    /** Reports each icon's file, named as in its address. An icon that cannot be had is logged and left out. */
    public static void DownloadImages(String[] urls, String[] versions) {
        for (int i = 0; i < urls.length; i++) {
            String url = urls[i];
            String version = versions[i];
            Web.inBackground(url, () -> nativeIconImageCallBack(fetch(url, version).toString()));
        }
    }

    private static Path fetch(String url, String version) throws IOException {
        Folder icons = new Folder(Device.get().cache.resolve("icons"));
        String name = "v" + version + "/" + Web.fileName(url);
        Path file = icons.resolveFile(name);
        if (!Files.isRegularFile(file)) icons.replace(name, Web.get(url));
        return file;
    }

    static native void nativeIconImageCallBack(String path);
}
