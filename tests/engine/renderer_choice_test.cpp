#include "engine/renderer_choice.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

using engine::GlFound;
using engine::RendererKind;
using namespace std::chrono_literals;

namespace {

struct Case {
    const char* asked;                       // SDL_RENDER_DRIVER
    std::optional<std::string> gl_renderer;  // what GL says it is; nothing where there is no GL
    RendererKind expected;
};

const Case CASES[]{
    // Mesa's rasterisers on the processor.
    {nullptr, "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Software},
    {"", "llvmpipe (LLVM 11.0.1, 128 bits)", RendererKind::Software},
    {nullptr, "softpipe", RendererKind::Software},
    {nullptr, "Software Rasterizer", RendererKind::Software},
    // Graphics cards, one of them compiled by LLVM too.
    {nullptr, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RendererKind::Gl},
    {nullptr, "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", RendererKind::Gl},
    {nullptr, "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", RendererKind::Gl},
    {nullptr, "Mali-G78", RendererKind::Gl},
    // No GL found, whatever the reason: GL is not tried, for a GL that fails may end the process.
    {nullptr, std::nullopt, RendererKind::Software},
    // A renderer asked for by name is taken, whatever GL is.
    {"software", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", RendererKind::Software},
    {"Software", std::nullopt, RendererKind::Software},
    {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Gl},
    {"opengles2", std::nullopt, RendererKind::Gl},
};

// The write end of the pipe that the next child will answer on: a pipe takes the two lowest free descriptors.
int next_answer_pipe() {
    const int read_end = dup(STDIN_FILENO);
    const int write_end = dup(STDIN_FILENO);
    close(read_end);
    close(write_end);
    return write_end;
}

std::string kernel_wait_of(pid_t process) {
    std::ifstream wchan("/proc/" + std::to_string(process) + "/wchan");
    std::string where;
    std::getline(wchan, where);
    return where;
}

std::optional<std::string> ask(const std::function<bool(std::string&)>& question, std::string& fault,
                               std::chrono::milliseconds limit = 10s) {
    return engine::ask_in_a_child(question, limit, fault);
}

// Set in the child by the exit handler of the test process, which the child must not run.
int g_exit_handler_out = -1;
pid_t g_test_process = 0;

void report_a_foreign_exit() {
    if (getpid() != g_test_process && g_exit_handler_out >= 0) (void)!write(g_exit_handler_out, "x", 1);
}

void ignore(int) {}

}  // namespace

TEST(RendererChoice, ACardKeepsGlAndAnythingElseLeadsToTheSoftwareRenderer) {
    for (const Case& test : CASES) {
        const std::string name = test.gl_renderer.value_or("no GL");
        int asked_gl = 0;
        const engine::RendererChoice choice = engine::choose_renderer(test.asked, [&] {
            ++asked_gl;
            return GlFound{test.gl_renderer, test.gl_renderer ? "" : "GLX is not supported"};
        });
        EXPECT_EQ(choice.kind, test.expected) << name;
        const bool named = test.asked && *test.asked;
        EXPECT_EQ(asked_gl, named ? 0 : 1) << name;
        // One line says why, and only where the game chose by itself.
        const bool chose_software = !named && test.expected == RendererKind::Software;
        EXPECT_EQ(choice.why.empty(), !chose_software) << name;
        if (chose_software && test.gl_renderer) {
            EXPECT_NE(choice.why.find(name), std::string::npos) << choice.why;
        } else if (chose_software) {
            EXPECT_EQ(choice.why, "Warning, no usable GL found (GLX is not supported): drawing in software instead");
        }
    }
}

// The offscreen video driver gives GL through EGL, on Mesa's llvmpipe on these machines. The child that asks leaves
// none of GL's libraries in this process.
TEST(RendererChoice, TheProbeAsksGlInAChildAndLoadsNoGlHere) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const GlFound found = engine::probe_gl_renderer();
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(found.renderer.has_value()) << found.fault;
    EXPECT_FALSE(found.renderer->empty());
    std::printf("GL here: %s\n", found.renderer->c_str());
    std::ifstream maps("/proc/self/maps");
    const std::regex gl_library(R"(/lib(GL|EGL)[^/]*\.so|_dri\.so|libLLVM)");
    for (std::string line; std::getline(maps, line);) EXPECT_FALSE(std::regex_search(line, gl_library)) << line;
}

// A child that fails to answer, in each way that a GL may make it fail, gives no answer and says why.
TEST(RendererChoice, AChildThatDoesNotAnswerGivesNothingAndSaysWhy) {
    static const bool registered = [] {
        g_test_process = getpid();
        return std::atexit(report_a_foreign_exit) == 0;
    }();
    ASSERT_TRUE(registered);
    std::array<int, 2> exit_handler{};
    ASSERT_EQ(pipe2(exit_handler.data(), O_NONBLOCK), 0);
    g_exit_handler_out = exit_handler[1];

    struct Failure {
        const char* what;
        std::function<bool(std::string&)> question;
        std::string fault;
    };
    const Failure failures[]{
        {"says why", [](std::string& text) { return text = "GLX is not supported", false; }, "GLX is not supported"},
        // As the X library does on an error from the server; the status that it gives is not taken for an answer.
        {"calls exit()", [](std::string&) -> bool { std::exit(EXIT_SUCCESS); },
         "the process that asked ended with status 1"},
        {"crashes", [](std::string&) -> bool { std::abort(); },
         "the process that asked was ended by signal 6 (Aborted)"},
        {"never answers", [](std::string&) { return pause(), true; }, "no answer within 300 ms"},
        // The limit holds for the whole answer, not for each part of it.
        {"never stops answering",
         [out = next_answer_pipe()](std::string&) {
             for (;;) (void)!write(out, "llvmpipe ", 9), usleep(1000);
             return true;
         },
         "no answer within 300 ms"},
    };
    for (const Failure& failure : failures) {
        std::string fault;
        EXPECT_EQ(ask(failure.question, fault, 300ms), std::nullopt) << failure.what;
        EXPECT_EQ(fault.substr(0, failure.fault.size()), failure.fault) << failure.what;
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << failure.what << ": a child was left behind";
    }
    std::array<char, 1> ran{};
    EXPECT_EQ(read(exit_handler[0], ran.data(), ran.size()), -1) << "the child ran an exit handler of this process";
    g_exit_handler_out = -1;
    close(exit_handler[0]);
    close(exit_handler[1]);
}

// The pipe does not reach programs that the child starts, which would hold it open after the child has answered.
TEST(RendererChoice, AnAnswerIsTakenWhenTheChildEndsThoughAProgramThatItStartedRunsOn) {
    std::string fault;
    const auto answer = ask(
        [](std::string& text) {
            pid_t program = 0;
            std::array<char*, 3> argv{const_cast<char*>("sleep"), const_cast<char*>("60"), nullptr};
            if (posix_spawnp(&program, "sleep", nullptr, nullptr, argv.data(), environ) != 0) return false;
            text = std::to_string(program);
            return true;
        },
        fault);
    ASSERT_TRUE(answer.has_value()) << fault;
    kill(std::stoi(*answer), SIGKILL);
}

// A signal that interrupts the wait for the child neither leaves the child behind nor turns its failure into an
// answer.
TEST(RendererChoice, AnInterruptedWaitIsWaitedAgain) {
    struct sigaction handler {};
    struct sigaction kept {};
    handler.sa_handler = ignore;  // and no SA_RESTART: the wait is interrupted
    ASSERT_EQ(sigaction(SIGUSR1, &handler, &kept), 0);
    std::string fault;
    const auto answer = ask(
        [out = next_answer_pipe()](std::string&) {
            const std::string pid = std::to_string(getpid());
            (void)!write(out, pid.data(), pid.size());
            close(out);
            // The answer is read whole; the signal is sent once the test process waits for this one to end.
            for (int tries = 0; tries < 10000 && kernel_wait_of(getppid()) != "do_wait"; ++tries) usleep(1000);
            kill(getppid(), SIGUSR1);
            return false;
        },
        fault);
    sigaction(SIGUSR1, &kept, nullptr);
    EXPECT_EQ(answer, std::nullopt);
    ASSERT_FALSE(fault.empty());
    EXPECT_EQ(waitpid(std::stoi(fault), nullptr, WNOHANG), -1) << "the child was left behind";
}

// A signal that interrupts the wait for the child's answer does not end the reading: the answer that follows is taken.
TEST(RendererChoice, AnInterruptedWaitForTheAnswerWaitsOn) {
    struct sigaction handler {};
    struct sigaction kept {};
    handler.sa_handler = ignore;  // and no SA_RESTART
    ASSERT_EQ(sigaction(SIGUSR1, &handler, &kept), 0);
    std::string fault;
    const auto answer = ask(
        [](std::string& text) {
            // Sent once the test process waits for the answer, which follows it.
            for (int tries = 0; tries < 10000 && kernel_wait_of(getppid()).find("poll") == std::string::npos; ++tries)
                usleep(1000);
            kill(getppid(), SIGUSR1);
            usleep(20000);
            text = "answered after the signal";
            return true;
        },
        fault);
    sigaction(SIGUSR1, &kept, nullptr);
    EXPECT_EQ(answer, "answered after the signal") << fault;
}

TEST(RendererChoice, AProcessOfMoreThanOneThreadIsNotForked) {
    std::mutex mutex;
    std::condition_variable done;
    bool ended = false;
    std::thread other([&] {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return ended; });
    });
    std::string fault;
    const auto answer = ask([](std::string& text) { return text = "asked", true; }, fault);
    {
        const std::lock_guard lock(mutex);
        ended = true;
    }
    done.notify_one();
    other.join();
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(fault, "this process runs 2 threads, and only one may fork");
}
