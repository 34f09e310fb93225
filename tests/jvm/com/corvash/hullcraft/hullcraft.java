package com.corvash.hullcraft;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Stands in for the activity: every static method the game calls records its name, its argument and the thread. */
public final class hullcraft {
    /** One call the game made. The argument keeps its Java type (boxed): Integer, Double or String; null for none. */
    public static final class Call {
        public final String method;
        public final Object argument;
        public final Thread thread;

        Call(String method, Object argument, Thread thread) {
            this.method = method;
            this.argument = argument;
            this.thread = thread;
        }

        @Override
        public String toString() {
            String type = argument == null ? "" : argument.getClass().getSimpleName() + " ";
            return method + "(" + type + (argument == null ? "" : argument) + ")";
        }
    }

    public static final List<Call> calls = Collections.synchronizedList(new ArrayList<>());
    /** The method whose next call throws, to see that the game survives a failing host. */
    public static volatile String throwFrom = null;

    private hullcraft() {}

    static void record(String method, Object argument) {
        calls.add(new Call(method, argument, Thread.currentThread()));
        if (method.equals(throwFrom)) {
            throwFrom = null;
            throw new IllegalStateException("host failure in " + method);
        }
    }

    public static void igawAdbrixFTE(String eventName) { record("igawAdbrixFTE", eventName); }
    public static void igawAdbrixRT(String eventName) { record("igawAdbrixRT", eventName); }
    public static void igawStartSession() { record("igawStartSession", null); }
    public static void igawEndSession() { record("igawEndSession", null); }
    public static void setPush(int flag) { record("setPush", flag); }
    public static void setClientPush() { record("setClientPush", null); }
    public static void setScreenKeepOn(int value) { record("setScreenKeepOn", value); }
    public static void share(String link) { record("share", link); }
    public static void updateTopScore1(double distance) { record("updateTopScore1", distance); }
    public static void updateTopScore2(double money) { record("updateTopScore2", money); }
    public static void GooglePlayLeaderBoards() { record("GooglePlayLeaderBoards", null); }
    public static void googleAchievement(String id) { record("googleAchievement", id); }
    public static void igaworksPop() { record("igaworksPop", null); }

    // The library's entry points, as the activity declares them.
    public static native void nativeSetPaths(String filesFolder, String assetRoot);
    public static native void setUUID(String deviceId);
    public static native void addItemIgaworks(int antimatter);
    public static native void nativeSurfaceCreated(int width, int height);
    public static native void nativeBackKey();
    public static native void nativeEnterBackground();
    public static native void nativeEnterForeground();
    public static native void nativeTerminate();
}
