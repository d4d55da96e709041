#include "engine/renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

using engine::RendererKind;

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
    // No GL to ask: GL is tried, with its own fallback.
    {nullptr, std::nullopt, RendererKind::Gl},
    // A renderer asked for by name is taken, whatever GL is.
    {"software", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", RendererKind::Software},
    {"Software", std::nullopt, RendererKind::Software},
    {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Gl},
    {"opengles2", "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Gl},
};

}  // namespace

TEST(RendererChoice, ASoftwareRasteriserLeadsToTheSoftwareRendererAndACardKeepsGl) {
    for (const Case& test : CASES) {
        const std::string name = test.gl_renderer.value_or("no GL");
        int asked_gl = 0;
        const engine::RendererChoice choice = engine::choose_renderer(test.asked, [&] {
            ++asked_gl;
            return test.gl_renderer;
        });
        EXPECT_EQ(choice.kind, test.expected) << name;
        const bool named = test.asked && *test.asked;
        EXPECT_EQ(asked_gl, named ? 0 : 1) << name;
        // One line says why, and only where the game chose by itself.
        const bool chose_software = !named && test.expected == RendererKind::Software;
        EXPECT_EQ(choice.why.empty(), !chose_software) << name;
        if (chose_software) {
            EXPECT_NE(choice.why.find(name), std::string::npos) << choice.why;
        }
    }
}

// The offscreen video driver gives GL through EGL, on Mesa's llvmpipe on these machines. The child that asks leaves
// none of GL's libraries in this process.
TEST(RendererChoice, TheProbeAsksGlInAChildAndLoadsNoGlHere) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::optional<std::string> name = engine::probe_gl_renderer();
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(name->empty());
    std::printf("GL here: %s\n", name->c_str());
    std::ifstream maps("/proc/self/maps");
    const std::regex gl_library(R"(/lib(GL|EGL)[^/]*\.so|_dri\.so|libLLVM)");
    for (std::string line; std::getline(maps, line);) EXPECT_FALSE(std::regex_search(line, gl_library)) << line;
}
