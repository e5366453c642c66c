#pragma once

// What the story missions drive of a scripted enemy ship (the AI's story enemy implements it):
// hold it back, release it into the battle, and whether it is still afloat.
class IStoryShip {
public:
    virtual ~IStoryShip() = default;
    virtual void Wait() = 0;
    virtual void BecomeHostile() = 0;
    virtual bool IsAfloat() = 0;
};
