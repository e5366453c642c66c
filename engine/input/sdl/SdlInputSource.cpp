/*
 * Translates SDL events into InputEvents and holds them until the frame asks for them. The window
 * host passes events to Feed, which queues what it recognises, and Poll hands over the queue in
 * arrival order and empties it. Feed's result tells the host whether the event was taken as input.
 */
#include "engine/input/sdl/SdlInputSource.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {

// SDL numbers the middle button before the right one, so the buttons are mapped by name. Extra
// buttons give -1.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL measures y downwards from the top, the engine upwards from the bottom: in a window 720 high,
// y = 20 becomes 700. The height must be in the same units as the event's coordinates.
Vector2 ScreenPoint(int x, int y, int windowHeight) {
    return {static_cast<float>(x), static_cast<float>(windowHeight - y)};
}

}  // namespace

KeyCode SdlInputSource::KeyFromSdl(int sdlKey) {
    // Printable keys, Escape, Return, Backspace, Tab and Delete share their numbers.
    if ((sdlKey >= SDLK_a && sdlKey <= SDLK_z) || (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)) {
        // SDL uses the character codes of lowercase letters and digits, as KeyCode does: SDLK_a is
        // 97, the same as KeyCode::A.
        return static_cast<KeyCode>(sdlKey);
    }
    switch (sdlKey) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        // Android's back button arrives as this key and shares Escape's handling.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            break;
    }
    // Both numberings run without gaps from F1 to F12, so an offset is enough: F5 is 282 + 4 =
    // 286.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    }
    return KeyCode::None;
}

// Returns true when the event was consumed, even if nothing was queued, and false when it is of no
// use here, so the host can handle it elsewhere.
bool SdlInputSource::Feed(const SDL_Event& event, int windowHeight) {
    InputEvent e;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            e.type = InputEvent::Type::MouseMove;
            e.position = ScreenPoint(event.motion.x, event.motion.y, windowHeight);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.id = ButtonIndex(event.button.button);
            // Leaves before queuing, so Input does not receive a button number of -1.
            if (e.id < 0) return false;
            e.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown
                                                       : InputEvent::Type::MouseUp;
            e.position = ScreenPoint(event.button.x, event.button.y, windowHeight);
            break;
        case SDL_MOUSEWHEEL:
            e.type = InputEvent::Type::Scroll;
            e.vector = {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y), 0.0f};
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Counted as consumed but not queued, since Input keeps a key held until its KeyUp.
            if (event.key.repeat) return true;  // held keys stay down on their own
            e.key = KeyFromSdl(event.key.keysym.sym);
            if (e.key == KeyCode::None) return false;
            e.type =
                event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            break;
        case SDL_TEXTINPUT:
            e.type = InputEvent::Type::Text;
            // Copies the text into the event's own string, because the SDL event's buffer need not
            // outlive this call.
            e.text = event.text.text;
            break;
        default:
            return false;
    }
    pending_.push_back(std::move(e));
    return true;
}

// Appends to out and then clears the queue, so no event is delivered twice. Events fed after this
// call wait for the next frame.
void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace engine
