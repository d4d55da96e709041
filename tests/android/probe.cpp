// Lets the Java test reach the game's side of the bridge.

#include <jni.h>

#include "engine/files.h"
#include "services/bridge/bridge.h"
#include "services/online/remote_config.h"
#include "services/storage/stored_values.h"

extern "C" {

// The JVM finds this function by its name, which spells out the Java package, class and method, so
// renaming either side breaks the link.
JNIEXPORT void JNICALL Java_com_pellucano_kelvarion2_kelvarion_useDirectory(JNIEnv* env, jclass, jstring directory) {
    const char* path = env->GetStringUTFChars(directory, nullptr);
    engine::files::set_writable_path(path);
    // The characters are borrowed from the JVM and must be given back; path is invalid from here
    // on.
    env->ReleaseStringUTFChars(directory, path);
}

// Sends the text that NCALL_PUT_UPDATE_WEB last brought.
JNIEXPORT jint JNICALL Java_com_pellucano_kelvarion2_kelvarion_sendPushedText(JNIEnv*, jclass, jint operation,
                                                                              jint argument) {
    return C_J_func(operation, argument, g_oss_instructions_from_java.update_web.c_str());
}

// Counts bytes, not characters: a letter that takes two bytes in UTF-8 adds 2.
JNIEXPORT jint JNICALL Java_com_pellucano_kelvarion2_kelvarion_pushedTextBytes(JNIEnv*, jclass) {
    return static_cast<jint>(g_oss_instructions_from_java.update_web.size());
}

JNIEXPORT jstring JNICALL Java_com_pellucano_kelvarion2_kelvarion_userId(JNIEnv* env, jclass) {
    return env->NewStringUTF(get_str_tap_new_fcm_user_id());
}
}
