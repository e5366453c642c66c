/*
 * Plays with unhappy animals and offers each to the trainer every frame, using the list built in
 * Start. Training makes the trainer unavailable until a delayed call.
 */
#include "game/foundation/devtools/debug/Circus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"

void Trainer::Awake() {
    // This name must match the string Train passes to Invoke.
    engine::Messages::Register<Trainer>("BecomeAvailable", &Trainer::BecomeAvailable);
}

void Trainer::Train() {
    Available = false;
    Invoke("BecomeAvailable", RestSeconds);
}

void Circus::Start() {
    animals = {dog, cat, elephant};
}

void Circus::Update() {
    if (engine::Time::time() >= TimeBetweenFeeding + LastFeedTime) {
        for (auto& animal : animals) {
            if (animal) animal->Feed();
        }
    }
    for (auto& animal : animals) {
        // Happiness 4 becomes 9, while 5 is left alone.
        if (animal && animal->Happiness <= 4) animal->Play();
    }
    for (auto& animal : animals) {
        if (!animal) continue;
        engine::GameObject* object = engine::GameObject::Find("Trainer");
        Trainer* trainer = object ? object->GetComponent<Trainer>() : nullptr;
        // Availability is checked again for each animal, so once one is trained the rest are
        // skipped.
        if (!trainer || !trainer->Available) continue;
        // The cast picks the TrainAnimal overload, as none takes a plain Animal.
        if (auto* d = dynamic_cast<Dog*>(animal.get())) {
            trainer->TrainAnimal(*d);
        } else if (auto* c = dynamic_cast<Cat*>(animal.get())) {
            trainer->TrainAnimal(*c);
        } else if (auto* e = dynamic_cast<Elephant*>(animal.get())) {
            trainer->TrainAnimal(*e);
        }
    }
}
