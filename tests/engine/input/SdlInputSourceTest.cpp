/*
 * Builds SDL events by hand, feeds them to an SdlInputSource and checks the engine events that
 * come back, so no window or real device is needed. Feed translates one event and tells whether it
 * was taken; Poll hands over what has gathered since the last call. The height given to each Feed
 * turns SDL's y, counted from the top, into one counted from the bottom. The last test plugs the
 * source into Input and runs an engine frame, which carries the events on to touches and key
 * state.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputSource.h"

namespace engine::sdl_input_source_test {
namespace {

// SDL_Event is a union, so the type decides which member is read; the braces zero the fields a
// test does not set.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(SdlInputSourceTest, KeysMapToTheGamesKeysAndUnknownOnesAreDropped) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // Two SDL keys, escape and the Android back key, share one engine key. Caps lock stands for
    // the keys that have no engine key and give None.
    const Case cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdl);
        EXPECT_EQ(SdlInputSource::KeyFromSdl(c.sdl), c.key);
        // A fresh source for each case, so the event count below can only come from this one key.
        SdlInputSource source;
        EXPECT_EQ(source.Feed(Key(SDL_KEYDOWN, c.sdl), 720), c.key != KeyCode::None);
        std::vector<InputEvent> events;
        source.Poll(events);
        ASSERT_EQ(events.size(), c.key != KeyCode::None ? 1u : 0u);
        if (!events.empty()) {
            EXPECT_EQ(events[0].key, c.key);
        }
    }
}

TEST(SdlInputSourceTest, EventsArriveInOrderWithPositionsFromTheBottomLeft) {
    SdlInputSource source;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ä");
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    EXPECT_TRUE(source.Feed(motion, 720));
    EXPECT_TRUE(source.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 700), 720));
    // The extra X1 button has no engine id, so Feed refuses it and the count below does not
    // include it.
    EXPECT_FALSE(source.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 100, 700), 720));
    EXPECT_TRUE(source.Feed(Key(SDL_KEYDOWN, SDLK_a, true), 720));  // a repeat: no new press
    EXPECT_TRUE(source.Feed(text, 720));
    EXPECT_FALSE(source.Feed(window, 720));
    EXPECT_TRUE(source.Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 700), 720));

    std::vector<InputEvent> events;
    source.Poll(events);
    // Five feeds returned true but four events come out: the key repeat is taken without giving an
    // event.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEvent::Type::MouseMove);
    EXPECT_EQ(events[0].position, Vector2(10, 700));
    EXPECT_EQ(events[1].type, InputEvent::Type::MouseDown);
    EXPECT_EQ(events[1].id, 0);
    // The flip with a height of 720: 720 - 700 = 20 here, and 720 - 20 = 700 for the motion above.
    EXPECT_EQ(events[1].position, Vector2(100, 20));
    EXPECT_EQ(events[2].type, InputEvent::Type::Text);
    EXPECT_EQ(events[2].text, "ä");
    EXPECT_EQ(events[3].type, InputEvent::Type::MouseUp);
    EXPECT_EQ(events[3].id, 1);
    events.clear();
    // Polling again shows that events are handed out once and do not stay in the source.
    source.Poll(events);
    EXPECT_TRUE(events.empty());
}

TEST(SdlInputSourceTest, TheLeftButtonIsFingerZeroAndEscapeTheBackKey) {
    Engine::Reset();
    SdlInputSource source;
    Input::SetSource(&source);
    source.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100), 720);
    source.Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE), 720);
    Engine::Frame(1.0f / 30.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 620));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Input was given the address of a local, so it has to let go of it before the source goes out
    // of scope.
    Input::SetSource(nullptr);
    Engine::Reset();
}

}  // namespace
}  // namespace engine::sdl_input_source_test
