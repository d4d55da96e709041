/*
 * Loads the settings from environment variables and checks the globals that they fill, or the
 * message that load_settings() returns when it refuses one; nullopt means success. The environment
 * outlives each step, so name_outside_server() puts back a valid set before a single variable is
 * spoiled or removed.
 */
#include "services/settings.h"

#include "support/expect.h"

namespace {

void name_outside_server() {
    setenv("KELVARION_SERVER", "game.test", 1);
    // The last byte is in capitals, and is expected to be read as 0xff.
    setenv("KELVARION_CIPHER_KEY", "000102030405060708090a0b0c0d0eFF", 1);
    setenv("KELVARION_CIPHER_IV", "a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5", 1);
    setenv("KELVARION_CHECKSUM", "-77", 1);
}

TEST(Settings, AreReadFromTheEnvironment) {
    ASSERT_EQ(load_settings(), std::nullopt);
    EXPECT_FALSE(g_settings.names_outside_server());

    name_outside_server();
    setenv("KELVARION_CONFIG_URL", "https://store.test/game", 1);
    ASSERT_EQ(load_settings(), std::nullopt);
    EXPECT_TRUE(g_settings.names_outside_server());
    // The variable had no slash at its end; loading adds it.
    EXPECT_EQ(g_settings.config_base, "https://store.test/game/");
    EXPECT_EQ(g_settings.checksum_salt, -77);
    EXPECT_EQ(g_aes_key[1], 1);
    EXPECT_EQ(g_aes_key[15], 0xff);
}

TEST(Settings, AFaultNamesTheVariableButNotItsValue) {
    const std::pair<std::string, std::string> faults[] = {
        {"KELVARION_SERVER", "http://game.test"},
        {"KELVARION_SCHEME", "ftp"},
        {"KELVARION_CIPHER_KEY", "0123"},
        {"KELVARION_CIPHER_IV", "zz0102030405060708090a0b0c0d0e0f"},
        {"KELVARION_CHECKSUM", "99999999999"},
        {"KELVARION_GEO_TIME_HOST", "time.test:port"},
        {"KELVARION_WEB_URL", "file:///etc/passwd"},
        {"KELVARION_VISIT_URL", "http://a.test/\"x"},
        {"KELVARION_MAIL", "two\nlines"},
    };
    for (const auto& [variable, value] : faults) {
        name_outside_server();
        setenv(variable.c_str(), value.c_str(), 1);
        // A value that is wrongly let through becomes "accepted", which fails the check of the
        // prefix.
        const std::string fault = load_settings().value_or("accepted");
        EXPECT_THAT(fault, testing::StartsWith(variable + " must be"));
        EXPECT_THAT(fault, testing::Not(testing::HasSubstr(value)));
        // A refused load leaves no server set, even where the server's own variable was valid.
        EXPECT_EQ(g_settings.server, "");
        unsetenv(variable.c_str());
    }

    name_outside_server();
    unsetenv("KELVARION_CIPHER_KEY");
    EXPECT_EQ(load_settings(), "KELVARION_CIPHER_KEY must be set when an outside server is used");
}

}  // namespace
