import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Paths;

/**
 * Runs the bridge test with the stand-in activity and the test itself loaded through a class loader
 * of their own, as an app's classes are on Android: the system class loader (the only one a thread
 * the library attached itself can reach by name) does not know them. This class is the only one on
 * the class path. Arguments: the folder of the test classes, then HostBridgeTest's arguments.
 */
public final class OwnClassLoaderLauncher {
    private OwnClassLoaderLauncher() {}

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.out.println("usage: OwnClassLoaderLauncher <classes folder> <libhullcraft_jni.so> <hooks.so>");
            System.exit(2);
        }
        URL classes = Paths.get(args[0]).toUri().toURL();
        try (URLClassLoader loader = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader())) {
            try {
                ClassLoader.getSystemClassLoader().loadClass("com.corvash.hullcraft.hullcraft");
                System.out.println("FAILED: the activity class is on the system class path; the test would prove nothing");
                System.exit(1);
            } catch (ClassNotFoundException expected) {
                // As on the phone.
            }
            Class<?> test = loader.loadClass("com.corvash.hullcraft.HostBridgeTest");
            Method main = test.getMethod("main", String[].class);
            main.invoke(null, (Object) new String[] {args[1], args[2]});
        }
    }
}
