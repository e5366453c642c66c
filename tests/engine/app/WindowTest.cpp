/*
 * Runs the SDL window backend on a private virtual display and checks input, drawing, resizing,
 * closing and frame timing through it. The suite starts one Xvfb server, exports its number as
 * DISPLAY and stops it at the end; without a server each test is skipped. Input is made up as SDL
 * events pushed into the queue before BeginFrame, which picks them up ahead of the engine's frame
 * and EndFrame. Screenshots are read back by a small PNG reader, so pixel checks cover the written
 * file as well as the drawing.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/app/WindowBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "tests/fixtures/window/SeaBattleScene.h"

namespace window_test {

using namespace engine;
using engine::testing::SeaBattleScene;

namespace {

// The picture of a PNG as this engine writes it (8-bit RGBA, no filters), rows top first.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Callers count y from the bottom, as the engine's screen does, while rows are stored from the
    // top. In a picture 720 high, y = 200 is row 519. Both coordinates must lie inside the
    // picture.
    const unsigned char* At(int x, int yFromBottom) const {
        return &rgba[(static_cast<std::size_t>(height - 1 - yFromBottom) * width + x) * 4];
    }
};

// PNG stores its numbers with the highest byte first: 00 00 05 00 reads as 1280. Four bytes must
// be available from at.
std::uint32_t ReadU32(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
           (std::uint32_t(b[at + 2]) << 8) | std::uint32_t(b[at + 3]);
}

// Walks the chunks, joins the IDAT data, inflates it in one go and strips each row's filter byte.
// Pixels are appended, so out must start empty. A file that cannot be opened yields no bytes and
// returns false.
bool ReadPng(const std::filesystem::path& path, Picture& out) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
    if (bytes.size() < 8 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return false;
    std::vector<unsigned char> packed;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence the 12
    // bytes besides the data. The first one follows the 8-byte signature.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t size = ReadU32(bytes, at);
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        if (type == "IHDR") {
            out.width = static_cast<int>(ReadU32(bytes, at + 8));
            out.height = static_cast<int>(ReadU32(bytes, at + 12));
        } else if (type == "IDAT") {
            // IDAT chunks are pieces of a single zlib stream, so they must be joined in file order
            // before inflating.
            packed.insert(packed.end(), bytes.begin() + at + 8, bytes.begin() + at + 8 + size);
        }
        at += 12 + size;
    }
    // Each row carries one filter byte ahead of its pixels: a width of 1280 gives 5121 bytes.
    const std::size_t row = static_cast<std::size_t>(out.width) * 4 + 1;
    std::vector<unsigned char> raw(row * out.height);
    // Goes in as the room available and comes back as the size written; data too large for the
    // header's dimensions makes uncompress fail.
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, packed.data(), packed.size()) != Z_OK) return false;
    for (int y = 0; y < out.height; ++y) {
        // Under any other filter the bytes would be differences from neighbouring pixels, not
        // colours.
        if (raw[y * row] != 0) return false;
        out.rgba.insert(out.rgba.end(), raw.begin() + y * row + 1, raw.begin() + (y + 1) * row);
    }
    return true;
}

// Within a few percent (a selected button is tinted slightly darker).
bool Near(const unsigned char* px, const Color& c) {
    const Color32 want(c);
    // The bytes are promoted to int before subtracting, so a darker pixel gives a negative
    // difference and does not wrap. Up to 15 steps of 255 are tolerated per channel; alpha is
    // ignored.
    return std::abs(px[0] - want.r) < 16 && std::abs(px[1] - want.g) < 16 &&
           std::abs(px[2] - want.b) < 16;
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        // Without a further colon, find returns npos and min cuts it to the string's end. For
        // "/usr/bin:/bin" the parts end at 8 and 13; start then becomes 14 and the loop stops.
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate =
            std::filesystem::path(dirs.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// One virtual display for the whole suite: Xvfb picks a free display number and reports it.
class WindowTest : public ::testing::Test {
protected:
    // Each early return leaves display_ empty, which SetUp takes as the sign to skip.
    static void SetUpTestSuite() {
        const std::string xvfb = FindOnPath("Xvfb");
        if (xvfb.empty()) return;
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = ::fork();
        if (server_ == 0) {
            ::close(fds[0]);
            // Xvfb writes its display number and a newline to this descriptor, which must
            // therefore stay open across the exec.
            const std::string fd = std::to_string(fds[1]);
            ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
                    "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        // If the exec failed, the child exits, the pipe closes and the read loop ends with nothing
        // gathered. That works because the parent has closed its own write end.
        if (number.empty()) return;
        // The number 99 becomes ":99". Setting it in the environment serves SDL here and also the
        // game started as a separate process.
        display_ = ":" + number;
        ::setenv("DISPLAY", display_.c_str(), 1);
    }
    static void TearDownTestSuite() {
        // The check matters: -1 stands for no server, and kill with -1 would signal every process
        // this user may signal.
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
            server_ = -1;
        }
    }
    void SetUp() override {
        if (FindOnPath("Xvfb").empty()) {
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): no display to open a "
                            "window on";
        }
        if (display_.empty()) GTEST_SKIP() << "Xvfb did not start";
        Engine::Reset();
    }
    void TearDown() override { Engine::Reset(); }

    // One frame as the host runs it; the events are pushed into the window's queue first.
    static void Frame(WindowBackend& window, const std::vector<SDL_Event>& events = {}) {
        // Taken by value because SDL_PushEvent wants a pointer to a non-const event.
        for (SDL_Event e : events) SDL_PushEvent(&e);
        float dt = 0.0f;
        ASSERT_TRUE(window.BeginFrame(dt));
        Engine::Frame(dt);
        window.EndFrame();
    }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        // SDL_Event is a union, so just the member that matches the type is filled in.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    static inline pid_t server_ = -1;
    static inline std::string display_;
};

TEST_F(WindowTest, AClickThroughTheWindowReachesTheButtonAndTheScreenshotShowsTheBattle) {
    SeaBattleScene scene;
    scene.Build();
    WindowOptions options;
    options.frameTime = 1.0f / 30.0f;
    std::unique_ptr<WindowBackend> window = WindowBackend::Create(options);
    ASSERT_NE(window, nullptr) << "no GL 3.3 context on the virtual display";

    for (int i = 0; i < 3; ++i) Frame(*window);
    // The window's coordinates run from the top left.
    const int x = static_cast<int>(SeaBattleScene::kFireX) - 50;
    // kFireY counts from the bottom and the window from the top, so it is subtracted from the
    // height; the + 25 then moves the point 25 pixels down the screen.
    const int y = 720 - static_cast<int>(SeaBattleScene::kFireY) + 25;
    Frame(*window, {Mouse(SDL_MOUSEMOTION, x, y), Mouse(SDL_MOUSEBUTTONDOWN, x, y)});
    // A frame between press and release means the button is really held, and the two events are
    // not handled within one frame.
    Frame(*window);
    Frame(*window, {Mouse(SDL_MOUSEBUTTONUP, x, y)});
    // Away again, so the button shows in its own colour.
    Frame(*window, {Mouse(SDL_MOUSEMOTION, 640, 360)});
    for (int i = 0; i < 3; ++i) Frame(*window);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.status->text(), "Fire! Broadside away");

    // The interface is batched: far fewer draw calls than interface elements.
    EXPECT_GE(window->renderer()->interfaceItemsLastFrame(), scene.interfaceElements);
    EXPECT_LT(window->renderer()->drawCallsLastFrame(), scene.interfaceElements / 4);

    TempFolder dir("window");
    ASSERT_TRUE(window->WriteScreenshot((dir.path() / "shot.png").string()));
    Picture shot;
    ASSERT_TRUE(ReadPng(dir.path() / "shot.png", shot));
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    // Not blank: the sea in the open water, the button in its colour at its edge, and text.
    EXPECT_TRUE(Near(shot.At(640, 200), SeaBattleScene::kSea));
    EXPECT_TRUE(Near(shot.At(static_cast<int>(SeaBattleScene::kFireX) + 70,
                             static_cast<int>(SeaBattleScene::kFireY) - 30),
                     SeaBattleScene::kFireButton));
    std::set<int> colours;
    int white = 0;
    // Counted from the bottom, 690 to 709 are the rows 10 to 29 from the top. More than 200 of
    // these 20 x 380 = 7600 pixels must be nearly white.
    for (int py = 690; py < 710; ++py) {
        for (int px = 20; px < 400; ++px) {
            const unsigned char* p = shot.At(px, py);
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
        }
    }
    // Every seventh pixel both ways is enough to tell a drawn scene from a flat fill without
    // visiting all 921600.
    for (int py = 0; py < 720; py += 7) {
        for (int px = 0; px < 1280; px += 7) {
            const unsigned char* p = shot.At(px, py);
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    EXPECT_GT(white, 200) << "the title's letters are missing";
    EXPECT_GT(colours.size(), 10u);
}

#ifdef SALTREIGN_GAME
TEST_F(WindowTest, TheGameRunsInAWindowAndWritesItsLastFrame) {
    TempFolder dir("window-game");
    const std::filesystem::path shot = dir.path() / "game.png";
    // Single quotes keep paths with spaces whole; the paths themselves must not contain one. Both
    // output streams go to the log that is searched below.
    const std::string command =
        std::string("'") + SALTREIGN_GAME + "' --frames 20 --frame-time 0.033" + " --data-dir '" +
        (dir.path() / "data").string() + "' --screenshot '" + shot.string() + "' > '" +
        (dir.path() / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream logFile(dir.path() / "log.txt");
    const std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("[info] Window 1280x720"), std::string::npos) << log;
    EXPECT_NE(log.find("Stopped after 20 frames"), std::string::npos) << log;
    Picture picture;
    ASSERT_TRUE(ReadPng(shot, picture));
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
}
#endif

TEST_F(WindowTest, ResizingChangesTheScreenAndClosingEndsTheLoop) {
    std::unique_ptr<WindowBackend> window = WindowBackend::Create({});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Screen::width(), 1280);
    SDL_Event resize{};
    // The event alone is made up; the real window is not resized. The new Screen size must
    // therefore come from data1 and data2.
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 800;
    resize.window.data2 = 600;
    SDL_PushEvent(&resize);
    float dt = 0.0f;
    EXPECT_TRUE(window->BeginFrame(dt));
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    window->EndFrame();

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // False tells the caller to leave the loop, so no EndFrame follows.
    EXPECT_FALSE(window->BeginFrame(dt));

    // Once another backend draws (as after an engine reset), the window says it no longer does.
    Rendering::SetBackend(nullptr);
    EXPECT_EQ(window->renderer(), nullptr);
    EXPECT_FALSE(window->WriteScreenshot("/nonexistent/never.png"));
}

}  // namespace

// A slow frame (here a pause between frames) runs for its wall-clock time, unless the window
// steps by the frame: then every frame is the target frame time, as in a headless run.
TEST_F(WindowTest, AFixedStepWindowIgnoresTheWallClock) {
    Application::SetTargetFrameRate(30);
    for (const bool fixedStep : {false, true}) {
        WindowOptions options;
        options.visible = false;
        options.fixedStep = fixedStep;
        std::unique_ptr<WindowBackend> window = WindowBackend::Create(options);
        ASSERT_NE(window, nullptr);
        float dt = 0.0f;
        // The first frame gives the window's clock a starting point; the measured gap is the one
        // up to the next BeginFrame.
        ASSERT_TRUE(window->BeginFrame(dt));
        window->EndFrame();
        SDL_Delay(200);
        ASSERT_TRUE(window->BeginFrame(dt));
        if (fixedStep) {
            EXPECT_FLOAT_EQ(dt, 1.0f / 30.0f);
        } else {
            // The pause is 0.2 s; the lower bound of 0.15 leaves room for timer error yet stays
            // far above the 0.033 of a fixed step.
            EXPECT_GT(dt, 0.15f);
        }
        window->EndFrame();
    }
}

}  // namespace window_test
