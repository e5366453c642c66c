#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

// A timeline of input for tests and the headless host. Frames count from 0: the first frame
// polled after the script was installed.
//
//   ScriptedInput script;
//   script.At(0).TouchBegin(0, {100, 200});
//   script.At(2).TouchMove(0, {130, 200}).KeyDown(KeyCode::Escape);
//   script.At(3).TouchEnd(0).KeyUp(KeyCode::Escape);
//   Input::SetSource(&script);
class ScriptedInput : public InputSource {
public:
    class Frame {
    public:
        Frame& TouchBegin(int fingerId, Vector2 position, float pressure = 0.0f);
        Frame& TouchMove(int fingerId, Vector2 position, float pressure = 0.0f);
        // Lifts the finger where it last was, or at `position`.
        Frame& TouchEnd(int fingerId);
        Frame& TouchEnd(int fingerId, Vector2 position);
        Frame& TouchCancel(int fingerId);
        Frame& MouseMove(Vector2 position);
        Frame& MouseDown(int button, Vector2 position);
        Frame& MouseUp(int button, Vector2 position);
        Frame& Scroll(Vector2 steps);
        Frame& KeyDown(KeyCode key);
        Frame& KeyUp(KeyCode key);
        // Down in this frame, up in the next.
        Frame& KeyPress(KeyCode key);
        Frame& Type(std::string text);
        Frame& Accelerate(Vector3 g);

    private:
        friend class ScriptedInput;
        Frame(ScriptedInput& owner, int index) : owner_(&owner), index_(index) {}
        Frame& Add(InputEvent e);
        ScriptedInput* owner_;
        int index_;
    };

    Frame At(int frame) { return Frame(*this, frame); }
    // The frame that the next Poll delivers.
    int currentFrame() const { return next_; }
    // True once every scripted frame has been delivered.
    bool Finished() const;
    void Rewind() { next_ = 0; }

    void Poll(std::vector<InputEvent>& out) override;

private:
    std::map<int, std::vector<InputEvent>> frames_;
    int next_ = 0;
};

}  // namespace engine
