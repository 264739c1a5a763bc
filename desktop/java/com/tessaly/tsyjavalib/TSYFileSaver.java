package com.tessaly.tsyjavalib;

import com.tessaly.desktop.Device;
import com.tessaly.desktop.Folder;
import com.tessaly.desktop.Shell;
import com.tessaly.desktop.Web;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Collections;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * The documents folder, for the library. A name is relative to it or an absolute path inside it; any other name, like
 * any other failure, is logged and changes nothing. Called from any thread.
 */
public final class TSYFileSaver {
    private TSYFileSaver() {}

    public static void SaveFileContentToDocuments(String name, String content) {
        try {
            documents().replace(name, content);
        } catch (IOException e) {
            logFailure("save", name, e);
        }
    }

    public static void AppendFileContentToDocuments(String name, String content) {
        try {
            Files.write(documents().resolveFile(name), content.getBytes(StandardCharsets.UTF_8),
                    StandardOpenOption.CREATE, StandardOpenOption.APPEND);
        } catch (IOException e) {
            logFailure("append to", name, e);
        }
    }

    /** Returns when the file is there. */
    public static void SaveFileContentFromURL(String url, String name) {
        try {
            documents().replace(name, Web.get(url));
        } catch (IOException e) {
            logFailure("download", name, e);
        }
    }

    public static boolean SaveFileToDocumentsFromDownloads(String name) {
        try {
            Path download = Device.get().downloads.resolveFile(name);
            try (InputStream content = Files.newInputStream(download)) {
                documents().replace(name, content);
            }
            Files.delete(download);
            return true;
        } catch (IOException e) {
            logFailure("move", name, e);
            return false;
        }
    }

    public static void CreateFolderInPath(String path) {
        try {
            Files.createDirectories(documents().resolve(path));
        } catch (IOException e) {
            logFailure("create", path, e);
        }
    }

    public static void CopyFromAssets(String name) {
        try {
            Device.get().readAsset(name, content -> documents().replace(name, content));
        } catch (IOException e) {
            logFailure("copy", name, e);
        }
    }

    public static void RemoveFileInDocuments(String name) {
        try {
            Files.deleteIfExists(documents().resolveFile(name));
        } catch (IOException e) {
            logFailure("remove", name, e);
        }
    }

    /** The empty name gives the folder with a closing slash, ready for a name; a refused name gives "". */
    public static String getFilePathInDocuments(String name) {
        try {
            return documents().resolve(name) + (name.isEmpty() || name.endsWith("/") ? "/" : "");
        } catch (IOException e) {
            logFailure("find", name, e);
            return "";
        }
    }

    public static String getFileContents(String name) {
        try {
            return documents().read(name);
        } catch (IOException e) {
            logFailure("read", name, e);
            return "";
        }
    }

    public static void ExtractFiles(String archive, String folder) {
        try (ZipFile zip = new ZipFile(documents().resolveFile(archive).toFile())) {
            Folder target = new Folder(documents().resolve(folder));
            for (ZipEntry entry : Collections.list(zip.entries())) {
                if (!entry.isDirectory()) target.replace(entry.getName(), zip.getInputStream(entry));
            }
        } catch (IOException e) {
            logFailure("unpack", archive, e);
        }
    }

    public static String getUserAgent() {
        return Device.userAgent();
    }

    public static void testFunction() {
        Shell.log("TSYFileSaver is reachable");
    }

    private static Folder documents() {
        return Device.get().documents;
    }

    private static void logFailure(String action, String name, IOException cause) {
        Shell.log("Cannot " + action + " " + name + ": " + cause);
    }
}
