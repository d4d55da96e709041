package com.pellucano.kelvarion2;

import java.io.File;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** Stands in for the game's activity and checks the bridge. Takes the paths of the game's library and the probe. */
public class kelvarion {
    static final int GET_LOW_ID = 5, OPEN_URL = 11, SHOW_NOTICE = 13, NEW_USER_ID = 21;
    static final int PUT_LOW_ID = 102, PUT_UPDATE_WEB = 109, PUT_USER_ID = 111, GET_AGE = 112, SET_AGE = 113,
            RESET_USER = 116;

    static final kelvarion activity = new kelvarion();
    static final List<String> calls = new ArrayList<>();

    native int nativeCall(int command, int value, String text);
    native int nativeGetAppInfo();

    static native void useDirectory(String directory);
    static native int sendPushedText(int operation, int argument);
    static native int pushedTextBytes();
    static native String userId();

    public static int C_J_func(int operation, int argument, String text) {
        calls.add(operation + "," + argument + "," + text);
        if (operation == GET_LOW_ID) activity.nativeCall(PUT_LOW_ID, 0, "device");
        if (operation == NEW_USER_ID) activity.nativeCall(PUT_USER_ID, 0, "abc");
        if (operation == OPEN_URL) throw new IllegalStateException("no browser");
        return argument + 1;
    }

    static void expect(String what, Object expected, Object found) {
        if (!Objects.equals(expected, found)) throw new AssertionError(what + ": " + found + ", not " + expected);
    }

    static void checkCommands() {
        expect("app info", 0, activity.nativeGetAppInfo());
        expect("an unknown command", 0, activity.nativeCall(101, 7, ""));

        activity.nativeCall(RESET_USER, 0, "");
        expect("operations, with null texts", List.of("21,0,null", "5,0,null"), calls);
        expect("an answer inside the operation", "900150983cd24fb0d6963f7d28e17f72", userId());

        expect("no age yet", -1, activity.nativeCall(GET_AGE, 0, ""));
        activity.nativeCall(SET_AGE, 16, null);
        expect("the age", 16, activity.nativeCall(GET_AGE, 0, ""));
    }

    static void checkOperations() {
        String text = "a\u00e9\u4e2d\ud83d\ude00";
        activity.nativeCall(PUT_UPDATE_WEB, 0, text);
        expect("bytes of plain UTF-8", 1 + 2 + 3 + 4, pushedTextBytes());

        calls.clear();
        expect("the result", 42, sendPushedText(SHOW_NOTICE, 41));
        expect("an operation out of range", 0, sendPushedText(36, 41));
        expect("what arrived", List.of("13,41," + text), calls);

        expect("an operation that throws", 0, sendPushedText(OPEN_URL, 41));
        expect("the one after it", 2, sendPushedText(SHOW_NOTICE, 1));
    }

    public static void main(String[] libraries) throws Exception {
        for (String library : libraries) System.load(library);
        File directory = Files.createTempDirectory("kelvarion").toFile();
        useDirectory(directory.getPath());
        try {
            checkCommands();
            checkOperations();
        } finally {
            for (File file : directory.listFiles()) file.delete();
            directory.delete();
        }
    }
}
