package com.varivovuzura.Pawfall;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/**
 * The account that stands in for Facebook on a desktop, read from a properties file. Only the id is required:
 *
 * <pre>
 * id=1000123
 * name=Robin Doe
 * firstName=Robin
 * lastName=Doe
 * email=robin@example.com
 * gender=female
 * friends=1000124:Sam Poe, 1000125:Kim Roe
 * nonPlayingFriends=1000126:Alex Moe
 * </pre>
 */
final class FacebookProfile {
    record Friend(String id, String name) {}

    /** Nobody is signed in. */
    static final FacebookProfile NONE = new FacebookProfile();

    private final Properties fields = new Properties();

    private FacebookProfile() {}

    static FacebookProfile read(String file) throws IOException {
        FacebookProfile profile = new FacebookProfile();
        try (Reader reader = Files.newBufferedReader(Path.of(file))) {
            profile.fields.load(reader);
        } catch (IllegalArgumentException e) {
            throw new IOException(e);
        }
        if (profile.field("id").isEmpty()) throw new IOException(file + " has no id");
        return profile;
    }

    String field(String name) {
        return fields.getProperty(name, "").strip();
    }

    List<Friend> friends(String listName) {
        List<Friend> friends = new ArrayList<>();
        for (String entry : field(listName).split(",")) {
            String[] parts = entry.split(":", 2);
            if (parts.length == 2) friends.add(new Friend(parts[0].strip(), parts[1].strip()));
        }
        return friends;
    }
}
