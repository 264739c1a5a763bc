package com.tessaly.desktop;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** A folder that no name can leave, whose files are replaced in one step. */
public final class Folder {
    private final Path root;

    public Folder(Path root) throws IOException {
        this.root = Files.createDirectories(root).toAbsolutePath().normalize();
    }

    /** Takes a relative name, or an absolute path inside the folder. */
    public Path resolve(String name) throws IOException {
        try {
            Path path = root.resolve(name).normalize();
            if (path.startsWith(root)) return path;
        } catch (InvalidPathException e) {
            throw new IOException(e);
        }
        throw new IOException(name + " is outside " + root);
    }

    /** The same for a file, which the folder itself is not. */
    public Path resolveFile(String name) throws IOException {
        Path path = resolve(name);
        if (path.equals(root)) throw new IOException("\"" + name + "\" is not a file name");
        return path;
    }

    /** Bytes that are not UTF-8 read as U+FFFD. */
    public String read(String name) throws IOException {
        return new String(Files.readAllBytes(resolveFile(name)), StandardCharsets.UTF_8);
    }

    public void replace(String name, String text) throws IOException {
        replace(name, text.getBytes(StandardCharsets.UTF_8));
    }

    public void replace(String name, byte[] content) throws IOException {
        replace(name, new ByteArrayInputStream(content));
    }

    /** Writes under a temporary name and renames, so that a killed process leaves the old file or the new one. */
    public synchronized void replace(String name, InputStream content) throws IOException {
        Path file = resolveFile(name);
        Path temporary = file.resolveSibling(file.getFileName() + ".new");
        if (!Files.isDirectory(file.getParent())) Files.createDirectories(file.getParent());
        try {
            try (OutputStream output = Files.newOutputStream(temporary)) {
                content.transferTo(output);
            }
            Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            Files.deleteIfExists(temporary);
            throw e;
        }
    }
}
