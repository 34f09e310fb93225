package com.corvash.hullcraft;

/** Test-only natives (libhullcraft_jni_testhooks): reach into the loaded game to drive it and read its state. */
final class TestHooks {
    private TestHooks() {}

    /** Loads the resource table from the asset root given to nativeSetPaths. */
    static native void loadResourceTable();
    static native String storePath();
    static native boolean storeIsPersistent();
    /** One frame of the game thread (here: this thread): host calls queued so far are applied. */
    static native void runFrame();
    static native void storeInteger(String key, int value);
    static native int storedInteger(String key);

    static native boolean jniHostInstalled();
    static native boolean hasPlayerState();
    static native String deviceId();
    static native int antimatter();
    static native String designSize();

    /** The game sends each of the thirteen host calls (some twice) through the installed host. */
    static native void sendEveryHostCall();
    /** The same, through a bridge aimed at another class. */
    static native void sendEveryCallTo(String className);
    /** One retention event from a thread the VM has never seen. */
    static native void sendFromNewThread(String eventName);
    /** Many calls inside one native frame: a leaked local reference would pile up. */
    static native void sendRepeatedly(int times);
}
