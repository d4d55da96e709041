/*
 * Runs two HTTP servers on threads of their own and points the global settings and cipher values
 * at them, so that client code under test talks to them over real sockets. GETs and enciphered
 * POSTs both end in serve(), which files the request under its path or number and picks the reply
 * scripted under that same key. A test calls answer() before the request and received() after it;
 * one mutex guards the script and the records, as the servers' threads use them too.
 */
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "services/fixtures.h"
#include "services/online/cipher.h"
#include "services/online/remote_config.h"
#include "shell/ui/text_format.h"

namespace fixtures {

inline const std::string START_UP_REPLY =
    R"({"sharetimes":2,"addgem":30,"unlockgift":1,"usercode":"LOWN1","upperunlock":0,"timestamp":1714651200,)"
    R"("bangameflg":0,"bandevflg":0,"min_version":2,"update_web":"http://w.test","update_apk":"http://a.test",)"
    R"("update_force":7,"skip_rn":1})";

// Both servers, the configuration storage and the time services on one loopback address, answering from a script.
class Peers {
public:
    static constexpr const char* CUT = "(cut)";    // breaks off in mid-reply; also the answer to anything unscripted
    static constexpr const char* SLOW = "(slow)";  // answers after the time-out

    Peers() {
        std::random_device entropy;
        // Each of the three parts lies between 1 and 250, so none is 0 or 255. The ports are
        // fixed, and a random address keeps test processes that run side by side from colliding.
        address = format_text("127.%u.%u.%u", 1 + entropy() % 250, 1 + entropy() % 250, 1 + entropy() % 250);
        listen(game_, GAME_SERVER_PORT);
        listen(cloud_, CLOUD_SERVER_PORT);
        g_aes_key = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        g_aes_iv.fill(0xa5);
        g_settings.checksum_salt = 4242;
        g_settings.server = address;
        g_settings.geo_time_host = g_settings.time_zone_host = address + ":8225";
        g_settings.config_base = "http://" + address + ":8225/";
        qzr_get_server_url_from_oss_instruction();
        qzr_get_cloudserver_url_from_oss_instruction();
    }

    ~Peers() {
        // Set before the servers stop, as it ends the wait of a handler that is holding back a
        // SLOW reply.
        stopping_ = true;
        game_.stop();
        cloud_.stop();
    }

    // `what` is a request's number, or the path of a GET.
    void answer(const std::string& what, const std::string& reply) {
        const std::lock_guard lock(mutex_);
        script_[what] = reply;
    }

    // The deciphered bodies, or the targets of the GETs.
    std::vector<std::string> received(const std::string& what) {
        const std::lock_guard lock(mutex_);
        return received_[what];
    }

    // Empty after a GET, for which serve() gets no raw body.
    std::string last_raw_body() {
        const std::lock_guard lock(mutex_);
        return last_raw_body_;
    }

    std::string address;

private:
    void listen(httplib::Server& server, int port) {
        server.new_task_queue = [] { return new httplib::ThreadPool(2); };
        server.Get(".*",
                   [this](const auto& request, auto& response) { serve(request.path, request.target, response); });
        server.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
            // Zeroed because it is read as a C string below: a zero left behind the text ends it.
            CipherBuffer plain{};
            decrypt_data(
                Bytes(reinterpret_cast<const std::uint8_t*>(request.body.data()), request.body.size()).subspan(4),
                plain);
            const std::string json = reinterpret_cast<const char*>(plain.data());
            // The prefix is 7 characters long, so {"req":5 is filed under "5". One digit is taken.
            serve(json.substr(std::size(R"({"req":)") - 1, 1), json, response, request.body);
        });
        ASSERT_TRUE(server.bind_to_port(address, port));
        threads_.emplace_back([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void serve(const std::string& what, const std::string& request, httplib::Response& response,
               const std::string& raw_body = "") {
        std::unique_lock lock(mutex_);
        received_[what].push_back(request);
        last_raw_body_ = raw_body;
        const std::string reply = script_.contains(what) ? script_[what] : CUT;
        // Released before the wait, so that a SLOW reply holds up neither the test nor other
        // requests.
        lock.unlock();
        while (reply == SLOW && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (reply != CUT) return response.set_content(reply, "text/plain");
        // Promises 100 bytes, sends 2 and gives up, so the client sees the body break off.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("{}", 2);
            return false;
        });
    }

    std::mutex mutex_;
    std::map<std::string, std::string> script_;
    std::map<std::string, std::vector<std::string>> received_;
    std::string last_raw_body_;
    std::atomic<bool> stopping_ = false;
    httplib::Server game_;
    httplib::Server cloud_;
    // Declared last, so destroyed first: the threads are joined while the servers and the script
    // still exist.
    std::vector<std::jthread> threads_;
};

}  // namespace fixtures
