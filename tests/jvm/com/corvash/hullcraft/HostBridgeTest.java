package com.corvash.hullcraft;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.stream.Stream;

/**
 * Loads the game's JNI library into this VM, calls its entry points as the activity does, makes
 * the game send every host call, and checks what arrived on the Java side, argument types included.
 * Arguments: the path of libhullcraft_jni.so, then the path of the test hooks library.
 */
public final class HostBridgeTest {
    private static int passed = 0;
    private static int failed = 0;

    private static final String SHARE_LINK = "https://example.com/hullcraft?msg=\uC6B0\uC8FC \uD83D\uDE80 100%";
    private static final String DEVICE_ID = "device-\uD55C\uAE00-\uD83D\uDE80";

    private HostBridgeTest() {}

    private static void check(String what, boolean ok, String detail) {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            System.out.println("FAILED: " + what + ": " + detail);
        }
    }

    private static void checkEqual(String what, Object want, Object got) {
        check(what, Objects.equals(want, got), "want " + want + ", got " + got);
    }

    /** What one call must look like on arrival: the argument's value and Java class, or null. */
    private static final class Expected {
        final String method;
        final Object argument;

        Expected(String method, Object argument) {
            this.method = method;
            this.argument = argument;
        }
    }

    private static List<Expected> everyHostCall() {
        List<Expected> list = new ArrayList<>();
        list.add(new Expected("igawAdbrixFTE", "FirstloadingComplete"));
        list.add(new Expected("igawAdbrixRT", "InGame_Play"));
        list.add(new Expected("igawStartSession", null));
        list.add(new Expected("igawEndSession", null));
        list.add(new Expected("setPush", Integer.valueOf(1)));
        list.add(new Expected("setPush", Integer.valueOf(0)));
        list.add(new Expected("setClientPush", null));
        list.add(new Expected("setScreenKeepOn", Integer.valueOf(0)));
        list.add(new Expected("setScreenKeepOn", Integer.valueOf(1)));
        list.add(new Expected("share", SHARE_LINK));
        list.add(new Expected("updateTopScore1", Double.valueOf(78000000.5)));
        list.add(new Expected("updateTopScore2", Double.valueOf(9999999999999.0)));
        list.add(new Expected("GooglePlayLeaderBoards", null));
        list.add(new Expected("googleAchievement", "CgkI_hullcraft_section_3"));
        list.add(new Expected("igaworksPop", null));
        return list;
    }

    private static void checkCalls(String what, List<Expected> want, List<hullcraft.Call> got) {
        checkEqual(what + ": number of calls " + got, want.size(), got.size());
        for (int i = 0; i < Math.min(want.size(), got.size()); ++i) {
            Expected w = want.get(i);
            hullcraft.Call g = got.get(i);
            String at = what + ": call " + i;
            checkEqual(at + " method", w.method, g.method);
            checkEqual(at + " argument", w.argument, g.argument);
            String wantType = w.argument == null ? "none" : w.argument.getClass().getSimpleName();
            String gotType = g.argument == null ? "none" : g.argument.getClass().getSimpleName();
            checkEqual(at + " argument type", wantType, gotType);
        }
    }

    private static List<hullcraft.Call> takeCalls() {
        synchronized (hullcraft.calls) {
            List<hullcraft.Call> copy = new ArrayList<>(hullcraft.calls);
            hullcraft.calls.clear();
            return copy;
        }
    }

    private static String resourceTable() {
        StringBuilder xml = new StringBuilder("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resource>\n");
        for (int i = 0; i < 20; ++i) {
            xml.append(String.format("<resourcedata><no>res_%02d</no><name>Ore %02d</name><time>1</time>"
                    + "<probability>99</probability><price>10</price></resourcedata>\n", i, i));
        }
        return xml.append("</resource>\n").toString();
    }

    private static void deleteTree(Path root) throws IOException {
        try (Stream<Path> paths = Files.walk(root)) {
            paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 2) {
            System.out.println("usage: HostBridgeTest <libhullcraft_jni.so> <libhullcraft_jni_testhooks.so>");
            System.exit(2);
        }
        Path temp = Files.createTempDirectory("hullcraft-jvm");
        try {
            run(args[0], args[1], temp);
        } finally {
            deleteTree(temp);
        }
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    private static void run(String library, String hooks, Path temp) throws Exception {
        System.load(library);
        System.load(hooks);
        check("loading installs the JNI host", TestHooks.jniHostInstalled(), "the desktop host is still installed");

        Path content = temp.resolve("content");
        Files.createDirectories(content.resolve("data/en"));
        Files.write(content.resolve("data/en/resource_en.xml"), resourceTable().getBytes(StandardCharsets.UTF_8));
        Path files = temp.resolve("files");
        Files.createDirectories(files);

        // The activity's first call: where the game may write and where its assets are.
        hullcraft.nativeSetPaths(files.toString(), content.toString());
        checkEqual("the store lives in the files folder", files.resolve("hullcraft.db").toString(),
                TestHooks.storePath());
        TestHooks.loadResourceTable();
        TestHooks.storeInteger("res_19", 500);
        check("the store is kept on disk", TestHooks.storeIsPersistent(), "the store runs in memory only");
        check("the store file is in the files folder", Files.exists(files.resolve("hullcraft.db")), "no file");

        // The device id arrives before anything else has made the player state; it is applied on
        // the game thread at its next frame.
        check("no player state before the host calls", !TestHooks.hasPlayerState(), "a player state exists");
        hullcraft.setUUID(DEVICE_ID);
        check("a host call waits for the next frame", !TestHooks.hasPlayerState(), "applied at once");
        TestHooks.runFrame();
        check("setUUID creates the player state", TestHooks.hasPlayerState(), "no player state");
        checkEqual("setUUID keeps the device id", DEVICE_ID, TestHooks.deviceId());

        // The reward lands on the saved balance and is saved.
        hullcraft.addItemIgaworks(250);
        TestHooks.runFrame();
        checkEqual("addItemIgaworks adds antimatter", 750, TestHooks.antimatter());
        checkEqual("addItemIgaworks saves antimatter", 750, TestHooks.storedInteger("res_19"));
        hullcraft.addItemIgaworks(0);
        hullcraft.addItemIgaworks(-100);
        TestHooks.runFrame();
        checkEqual("a reward of 0 or less changes nothing", 750, TestHooks.antimatter());

        // Rewards sent from other Java threads are all applied, on the game thread's next frame.
        List<Thread> senders = new ArrayList<>();
        for (int t = 0; t < 4; ++t) {
            Thread sender = new Thread(() -> {
                for (int i = 0; i < 25; ++i) {
                    hullcraft.addItemIgaworks(1);
                }
            });
            senders.add(sender);
            sender.start();
        }
        for (Thread sender : senders) {
            sender.join(10000);
        }
        TestHooks.runFrame();
        checkEqual("rewards from other threads are all applied", 850, TestHooks.antimatter());
        checkEqual("rewards from other threads are all saved", 850, TestHooks.storedInteger("res_19"));

        hullcraft.setUUID(null);
        TestHooks.runFrame();
        checkEqual("a null device id is kept as empty", "", TestHooks.deviceId());
        hullcraft.setUUID(DEVICE_ID);
        TestHooks.runFrame();

        // Every outgoing call, with the Java types of the activity's signatures.
        takeCalls();
        TestHooks.sendEveryHostCall();
        List<hullcraft.Call> calls = takeCalls();
        checkCalls("every host call", everyHostCall(), calls);
        boolean onMain = calls.stream().allMatch(c -> c.thread == Thread.currentThread());
        check("calls from a Java thread run on it", onMain, "some call ran on another thread");

        // A host method that throws: the game goes on and no exception reaches Java code.
        hullcraft.throwFrom = "share";
        try {
            TestHooks.sendEveryHostCall();
            check("a throwing host method is contained", true, "");
        } catch (Throwable t) {
            check("a throwing host method is contained", false, "escaped: " + t);
        }
        checkCalls("calls around a throwing host method", everyHostCall(), takeCalls());

        // A thread the VM has never seen is attached for the call and detached after it.
        TestHooks.sendFromNewThread("FromWorker");
        calls = takeCalls();
        checkEqual("a call from a native thread arrives", 1, calls.size());
        if (calls.size() == 1) {
            hullcraft.Call c = calls.get(0);
            checkEqual("the native thread's event", "FromWorker", c.argument);
            check("the native thread is not this one", c.thread != Thread.currentThread(), "same thread");
            checkEqual("the native thread's name", "hullcraft-native", c.thread.getName());
            c.thread.join(10000);
            check("the native thread is detached after the call", !c.thread.isAlive(), "still attached");
        }

        // A class that is missing, or has other signatures: only what matches is called.
        TestHooks.sendEveryCallTo("com/corvash/hullcraft/NoSuchHost");
        checkEqual("a missing activity class gets no calls", 0, takeCalls().size());
        TestHooks.sendEveryCallTo("com/corvash/hullcraft/PartialHost");
        calls = takeCalls();
        List<Expected> partial = new ArrayList<>();
        partial.add(new Expected("PartialHost.igawAdbrixRT", "InGame_Play"));
        checkCalls("only matching signatures are called", partial, calls);

        // Many calls in one native frame (with -Xcheck:jni a leaked reference is reported).
        TestHooks.sendRepeatedly(2000);
        calls = takeCalls();
        checkEqual("every repeated call arrives", 2000, calls.size());
        check("repeated calls carry their text", calls.stream().allMatch(c -> SHARE_LINK.equals(c.argument)),
                "a text was changed on the way");

        // The surface, back-key and lifecycle entry points are linked and reach the app layer.
        hullcraft.nativeSurfaceCreated(720, 1280);
        checkEqual("the first surface launches with its design size", "640x1136", TestHooks.designSize());
        hullcraft.nativeBackKey();
        hullcraft.nativeEnterBackground();
        hullcraft.nativeEnterForeground();
        hullcraft.nativeTerminate();
        check("the lifecycle entry points return", true, "");
    }
}
