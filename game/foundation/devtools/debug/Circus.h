#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"

// The class-hierarchy test scene: three animals whose play actions the circus runs when they
// are unhappy, and a trainer (the scene object "Trainer") who can train one animal every five
// seconds.
class Animal {
public:
    virtual ~Animal() = default;
    int Happiness = 10;
    virtual void Feed() {}  // feeding does nothing
    virtual void Play() = 0;
};
class Dog : public Animal {
public:
    void ThrowStick() { Happiness += 5; }
    void Play() override { ThrowStick(); }
};
class Cat : public Animal {
public:
    void GiveMouseToy() { Happiness += 5; }
    void Play() override { GiveMouseToy(); }
};
class Elephant : public Animal {
public:
    void GiveBall() { Happiness += 5; }
    void Play() override { GiveBall(); }
};

class Trainer : public engine::Behaviour {
public:
    static constexpr float RestSeconds = 5.0f;
    bool Available = true;

    void Awake() override;
    void TrainAnimal(Dog& dog) { Train(); }
    void TrainAnimal(Cat& cat) { Train(); }
    void TrainAnimal(Elephant& elephant) { Train(); }
    void BecomeAvailable() { Available = true; }

private:
    void Train();
};

class Circus : public engine::Behaviour {
public:
    std::shared_ptr<Dog> dog = std::make_shared<Dog>();
    std::shared_ptr<Cat> cat = std::make_shared<Cat>();
    std::shared_ptr<Elephant> elephant = std::make_shared<Elephant>();
    std::array<std::shared_ptr<Animal>, 3> animals;
    float TimeBetweenFeeding = 10.0f;  // s
    float LastFeedTime = 0.0f;         // never updated

    void Start() override;
    void Update() override;
};
