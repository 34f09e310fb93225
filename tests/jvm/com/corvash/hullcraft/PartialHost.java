package com.corvash.hullcraft;

/**
 * An activity that lacks most of the methods, or has them with other signatures: the game must
 * call only the one that matches and do nothing for the rest.
 */
public final class PartialHost {
    private PartialHost() {}

    public static void igawAdbrixRT(String eventName) { hullcraft.record("PartialHost.igawAdbrixRT", eventName); }
    public static void setPush(long flag) { hullcraft.record("PartialHost.setPush(long)", flag); }
    public static void updateTopScore1(float distance) { hullcraft.record("PartialHost.updateTopScore1(float)", distance); }
    public static int igaworksPop() { hullcraft.record("PartialHost.igaworksPop(int)", null); return 0; }
    public void share(String link) { hullcraft.record("PartialHost.share(instance)", link); }
}
