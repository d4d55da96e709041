/*
 * Serves the game over HTTP from inside its own process, on two ports of one random loopback
 * address. start_local_services draws the keys, starts both listeners and only then points the
 * settings at them. A POST goes through open_request, which decrypts and checks it, then to the
 * answer function of its port, which picks a JSON reply by the request's number. Two GET routes on
 * the game port hand out configuration. Dropping the returned object stops the servers and joins
 * their threads.
 */
#include "desktop/local_services.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <random>
#include <thread>

#include "desktop/archive_folder.h"
#include "desktop/random_text.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "services/online/access_text.h"
#include "services/online/cipher.h"
#include "services/online/cloud_save.h"
#include "services/online/json.h"
#include "services/online/remote_config.h"
#include "services/online/request_body.h"
#include "services/storage/local_date.h"
#include "services/storage/md5.h"
#include "shell/ui/text_format.h"

// The handlers run on the servers' threads. They read the settings and the clock, and they never log.

namespace desktop {

namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr int HTTP_BAD_REQUEST = 400;
constexpr int ADDRESS_TRIES = 16;

// Nothing unless head, cipher and checksum are all right.
std::optional<JsonObject> open_request(std::string_view body) {
    if (!body.starts_with(REQUEST_HEAD)) return std::nullopt;
    body.remove_prefix(REQUEST_HEAD.size());
    // An empty remainder passes this test and is left to decrypt_data to judge.
    if (body.size() % KEYLEN != 0 || body.size() >= MAX_AES_STRING_LEN) return std::nullopt;

    CipherBuffer plain;
    const int length = decrypt_data({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, plain);
    if (length < 0) return std::nullopt;
    // Only the first length bytes of the buffer are text; copying them into a string also gives
    // the parser its closing NUL.
    auto request = JsonObject::parse(std::string(plain.begin(), plain.begin() + length).c_str());
    if (!request) return std::nullopt;

    // The checksum covers the bare values, joined without separators in the order that members()
    // gives. With req "1" followed by uuid "ab", the text is "1ab". The checksum's own value is
    // left out, since it cannot cover itself.
    std::string values;
    for (const auto& [key, value] : request->members()) {
        if (key != "checksum") values += value;
    }
    // A request without a checksum compares unequal here and is refused like one with a wrong
    // checksum.
    return request->text("checksum") == request_checksum(values) ? request : std::nullopt;
}

// The same uuid gives the same code at every start, so nothing has to be stored. A digest that
// begins with 3fa9c1e gives L3FA9C1E.
std::string user_code(const std::string& uuid) {
    std::string code = 'L' + count_md5(uuid).substr(0, 7);
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

// The game takes the day from a timestamp's UTC date. Moved by the zone's offset, it turns at the player's midnight.
long long local_timestamp() {
    const std::time_t now = engine::wall_clock();
    std::tm local{};
    // At UTC+9 the offset is 32400 seconds, so 15:00 UTC becomes 00:00 of the next day, just as
    // the player's own day begins. If the conversion fails, the time stays in UTC. localtime_r
    // fills a local object, which suits handlers on several threads.
    return localtime_r(&now, &local) ? now + local.tm_gmtoff : now;
}

// A missing number counts as 0. The empty string returned for an unknown request becomes a
// bad-request status in Listener.
std::string answer_game_request(const JsonObject& request) {
    switch (request.integer("req").value_or(0)) {
        case REQ_START_UP:
            return format_text(R"({"sharetimes":0,"addgem":0,"unlockgift":0,"usercode":"%s","upperunlock":0,)"
                               R"("timestamp":%lld,"bangameflg":0,"bandevflg":0,"min_version":0,)"
                               R"("update_web":"","update_apk":"","update_force":0,"skip_rn":1})",
                               user_code(request.text("uuid").value_or("")).c_str(), local_timestamp());
        case REQ_INVITER_CODE: return R"({"code_available":0,"addgem":0})";
        case REQ_LOW_ID_UPDATE: return R"({"lowidupdated":1})";
        default: return "";
    }
}

bool has_archive(const std::string& account) {
    const auto package = archived_package(CLOUD_STORAGE_FOLDER, account);
    std::error_code unreadable;
    // With the error code, exists() does not throw on a folder that cannot be read; the archive
    // then counts as absent.
    return package && std::filesystem::exists(*package, unreadable);
}

// No transfer is remembered: the game's own limits of one upload a day and one download a week are the only ones.
std::string answer_cloud_request(const JsonObject& request) {
    switch (request.integer("req").value_or(0)) {
        case REQ_CLOUD_QUERY:
            return format_text(R"({"exist":%d,"banflg":0,"downloadtime":"","uploadtime":"","curtime":"%s",)"
                               R"("accounttype":"%s","accessinfo":"%s","invitecode":""})",
                               has_archive(request.text("accountuuid").value_or("")), local_day_string().c_str(),
                               get_cloud_account_type(), scramble_access_text(random_text(), random_text()).c_str());
        case REQ_CLOUD_REPORT: return R"({"success":1})";
        default: return "";
    }
}

// One port, served until the object dies.
class Listener {
public:
    explicit Listener(std::string (*answer)(const JsonObject&)) {
        // httplib takes ownership of the pool and deletes it.
        server.new_task_queue = [] { return new httplib::ThreadPool(2); };
        // By default the port would be shared with another game that drew the same address.
        server.set_socket_options([](socket_t) {});
        // A connection that is kept open would hold one of the two pool threads while it idles.
        server.set_keep_alive_max_count(1);
        server.set_payload_max_length(MAX_AES_STRING_LEN);
        server.Post("/", [answer](const httplib::Request& request, httplib::Response& response) {
            const auto opened = open_request(request.body);
            // A request that cannot be opened and one that has no answer both end with an empty
            // body, and so with the same status below.
            response.set_content(opened ? answer(*opened) : "", JSON_TYPE);
            if (response.body.empty()) response.status = HTTP_BAD_REQUEST;
        });
    }

    ~Listener() {
        // The order matters: join waits for the listening loop, which returns only after the stop.
        // A thread still joinable when destroyed would end the whole program.
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    bool start(const std::string& address, int port) {
        // Binding happens on the caller's thread, so a port that is taken is known at once and no
        // thread is started.
        if (!server.bind_to_port(address, port)) return false;
        thread_ = std::thread([this] {
            server.listen_after_bind();
            // Set also when listening fails at once; without it the wait below would never end.
            finished_ = true;
        });
        // A stop before the server runs would be lost.
        while (!server.is_running() && !finished_) std::this_thread::yield();
        return !finished_;
    }

    // Open to the owner, which adds its own routes before start().
    httplib::Server server;

private:
    std::thread thread_;
    std::atomic<bool> finished_ = false;
};

class LoopbackServices final : public LocalServices {
public:
    bool start(const std::string& address) {
        // The address is captured by value because the handler outlives this call.
        game_.server.Get(std::string("/qzrconf_") + CHANNEL_NAME, [address](const auto&, httplib::Response& response) {
            response.set_content(format_text(R"({"server":"%s","skip_rn":1})", address.c_str()), JSON_TYPE);
        });
        game_.server.Get("/qzrconf_rep", [](const auto&, httplib::Response& response) {
            if (!g_settings.visit_page.empty()) {
                response.set_content(format_text(R"({"taskweb":"%s"})", g_settings.visit_page.c_str()), JSON_TYPE);
                return;
            }
            // The game reads no status code: only a broken transfer tells it that there is no address to be had.
            response.set_content_provider(1, JSON_TYPE,
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        });
        // If the second port fails, the first is already being served; it is released when the
        // caller drops this object.
        return game_.start(address, GAME_SERVER_PORT) && cloud_.start(address, CLOUD_SERVER_PORT);
    }

private:
    Listener game_{answer_game_request};
    Listener cloud_{answer_cloud_request};
};

void draw_secrets(std::random_device& entropy) {
    const auto byte = [&] { return static_cast<std::uint8_t>(entropy()); };
    std::ranges::generate(g_aes_key, byte);
    std::ranges::generate(g_aes_iv, byte);
    g_settings.checksum_salt = static_cast<std::int32_t>(entropy());
}

}  // namespace

std::unique_ptr<LocalServices> start_local_services() {
    if (g_settings.names_outside_server()) return nullptr;

    std::random_device entropy;
    // Done before any server thread exists, since the handlers work with these values; all
    // attempts share them.
    draw_secrets(entropy);
    std::uniform_int_distribution<int> octet(1, 254);
    for (int attempt = 0; attempt < ADDRESS_TRIES; ++attempt) {
        const std::string address = format_text("127.%d.%d.%d", octet(entropy), octet(entropy), octet(entropy));
        // Each attempt has a new object, so a failed one closes whatever it had bound before the
        // next address is drawn.
        auto services = std::make_unique<LoopbackServices>();
        if (!services->start(address)) continue;
        // Reached only when both ports are served, so a failed start leaves these four settings as
        // they were.
        g_settings.local_services = true;
        g_settings.scheme = "http";
        g_settings.server = address;
        g_settings.config_base = format_text("http://%s:%d/", address.c_str(), GAME_SERVER_PORT);
        return services;
    }
    engine::log("Error, the local services cannot listen on the ports %d and %d\n", GAME_SERVER_PORT,
                CLOUD_SERVER_PORT);
    return nullptr;
}

}  // namespace desktop
