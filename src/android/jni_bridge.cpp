// The bridge's far side on Android: the activity's static method C_J_func, and the native methods that it calls.

#include <jni.h>

#include <string>

#include "engine/log.h"
#include "engine/utf8.h"
#include "services/bridge/bridge.h"
#include "services/settings.h"

namespace {

constexpr const char* ACTIVITY_CLASS = "com/pellucano/kelvarion2/kelvarion";
constexpr const char* METHOD_SIGNATURE = "(IILjava/lang/String;)I";

// JNI's own "UTF" calls speak a dialect that spells characters beyond U+FFFF differently and may abort on a broken
// sequence, so texts cross the bridge as UTF-16.
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xd800;
constexpr char32_t LOW_SURROGATE = 0xdc00;
constexpr char32_t SURROGATE_BITS = 0x3ff;

jstring to_java(JNIEnv* env, const char* text) {
    if (!text) return nullptr;
    std::u16string units;
    for (const char32_t c : engine::utf8::decode(text)) {
        if (c >= FIRST_PAIRED) units += static_cast<char16_t>(HIGH_SURROGATE + ((c - FIRST_PAIRED) >> 10));
        units += static_cast<char16_t>(c >= FIRST_PAIRED ? LOW_SURROGATE + (c & SURROGATE_BITS) : c);
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

void append_utf8(std::string& text, char32_t c) {
    const int further_bytes = c < 0x80 ? 0 : c < 0x800 ? 1 : c < FIRST_PAIRED ? 2 : 3;
    constexpr unsigned char LEADS[] = {0x00, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(LEADS[further_bytes] | c >> (6 * further_bytes));
    for (int i = further_bytes - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3f));
}

std::string from_java(JNIEnv* env, jstring string) {
    std::u16string units(env->GetStringLength(string), u'\0');
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // Past the last unit lies the terminator, which is no surrogate.
        if ((c & ~SURROGATE_BITS) == HIGH_SURROGATE && (units[i + 1] & ~SURROGATE_BITS) == LOW_SURROGATE) {
            c = FIRST_PAIRED + ((c & SURROGATE_BITS) << 10 | (units[++i] & SURROGATE_BITS));
        }
        append_utf8(text, c);
    }
    return text;
}

// No JNI call may be made while an exception is pending.
bool drop_exception(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

class JavaPlatform final : public Platform {
public:
    JavaPlatform(JavaVM* vm, jclass activity, jmethodID method) : vm_(vm), activity_(activity), method_(method) {}

    int call(int operation, int argument, const char* text) override {
        JNIEnv* env = nullptr;
        if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
            engine::log("Error, C_J_func was called on a thread that Java does not know\n");
            return 0;
        }
        const jstring string = to_java(env, text);
        const jint result =
            env->ExceptionCheck() ? 0 : env->CallStaticIntMethod(activity_, method_, operation, argument, string);
        const bool failed = drop_exception(env);
        if (string) env->DeleteLocalRef(string);
        if (failed) engine::log("Error, C_J_func, operation %d threw an exception\n", operation);
        return failed ? 0 : result;
    }

private:
    JavaVM* vm_;
    jclass activity_;  // a global reference, held for as long as the process runs
    jmethodID method_;
};

}  // namespace

extern "C" {

// The class is looked up here, because later calls may come from a thread whose class loader cannot see it. Without
// the class or its method no platform is installed, and every operation is logged and answers 0.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    if (const auto fault = load_settings()) {
        engine::log("Error, %s\n", fault->c_str());
        return JNI_ERR;
    }
    const jclass activity = env->FindClass(ACTIVITY_CLASS);
    const jmethodID method = activity ? env->GetStaticMethodID(activity, "C_J_func", METHOD_SIGNATURE) : nullptr;
    if (!drop_exception(env) && method) {
        install_platform(std::make_shared<JavaPlatform>(vm, static_cast<jclass>(env->NewGlobalRef(activity)), method));
    }
    return JNI_VERSION_1_6;
}

JNIEXPORT jint JNICALL Java_com_pellucano_kelvarion2_kelvarion_nativeCall(JNIEnv* env, jobject, jint command,
                                                                          jint value, jstring text) {
    return nativeCall(command, value, text ? from_java(env, text).c_str() : nullptr);
}

JNIEXPORT jint JNICALL Java_com_pellucano_kelvarion2_kelvarion_nativeGetAppInfo(JNIEnv*, jobject) {
    engine::log("nativeGetAppInfo, just return\n");
    return 0;
}
}
