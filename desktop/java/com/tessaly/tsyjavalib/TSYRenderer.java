package com.tessaly.tsyjavalib;

import java.util.LinkedHashMap;
import java.util.Map;

/** Drives the engine. Everything here runs on the thread that owns the GL context. */
public final class TSYRenderer {
    private record Finger(float x, float y) {}

    private static final int BEGAN = 0;
    private static final int MOVED = 1;
    private static final int CANCELLED = 3;

    private static final Map<Integer, Finger> fingers = new LinkedHashMap<>();

    private TSYRenderer() {}

    /** One finger lands, moves or lifts. A move reports every finger that is down, as a touch screen does. */
    static void onTouch(int phase, int id, float x, float y) {
        if (phase != BEGAN && !fingers.containsKey(id)) return;
        Finger finger = new Finger(x, y);
        if (phase == BEGAN || phase == MOVED) {
            fingers.put(id, finger);
        } else {
            fingers.remove(id);
        }
        send(phase, phase == MOVED ? fingers : Map.of(id, finger));
    }

    static void cancelTouches() {
        if (!fingers.isEmpty()) send(CANCELLED, fingers);
        fingers.clear();
    }

    private static void send(int phase, Map<Integer, Finger> changed) {
        int[] ids = new int[changed.size()];
        float[] xs = new float[ids.length];
        float[] ys = new float[ids.length];
        int index = 0;
        for (Map.Entry<Integer, Finger> entry : changed.entrySet()) {
            ids[index] = entry.getKey();
            xs[index] = entry.getValue().x;
            ys[index++] = entry.getValue().y;
        }
        nativeTouches(phase, ids, xs, ys);
    }

    static native boolean nativeSetPaths(String packagePath, String writableFolder);

    static native void nativeShowStatistics(String font);

    static native void nativeInit(int width, int height);

    static native double nativeGetFrameInterval();

    static native void nativeRender();

    static native void nativeOnPause();

    static native void nativeOnResume();

    private static native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);
}
