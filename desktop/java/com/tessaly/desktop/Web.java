package com.tessaly.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

/** Downloads over http and https, and the thread that makes them. */
public final class Web {
    public interface Task {
        void run() throws IOException;
    }

    private static final int TIMEOUT_MILLISECONDS = 15_000;
    private static final int MAX_BYTES = 8 << 20; // well within the JVM's small heap

    private static final Executor worker = Executors.newSingleThreadExecutor();

    private Web() {}

    /** Tasks run one at a time, in order. A failure is logged. */
    public static void inBackground(String url, Task task) {
        worker.execute(() -> {
            try {
                task.run();
            } catch (IOException | RuntimeException e) {
                Shell.log("Cannot download " + url + ": " + e);
            }
        });
    }

    /** The whole body; an error status or a body that breaks off throws. */
    public static byte[] get(String url) throws IOException {
        URL address = new URL(url);
        if (!address.getProtocol().equals("http") && !address.getProtocol().equals("https")) {
            throw new IOException("not a web address");
        }
        HttpURLConnection connection = (HttpURLConnection) address.openConnection();
        connection.setConnectTimeout(TIMEOUT_MILLISECONDS);
        connection.setReadTimeout(TIMEOUT_MILLISECONDS);
        connection.setRequestProperty("User-Agent", Device.userAgent());
        connection.setRequestProperty("Connection", "close");
        try (InputStream input = connection.getInputStream()) {
            if (connection.getResponseCode() != HttpURLConnection.HTTP_OK) {
                throw new IOException("status " + connection.getResponseCode());
            }
            byte[] body = input.readNBytes(MAX_BYTES);
            if (input.read() >= 0) throw new IOException("the body is too large");
            if (body.length < connection.getContentLengthLong()) throw new IOException("the body breaks off");
            return body;
        } finally {
            connection.disconnect();
        }
    }

    /** The last component of the address's path. */
    public static String fileName(String url) throws IOException {
        String path = new URL(url).getPath();
        return path.substring(path.lastIndexOf('/') + 1);
    }
}
