/*
 * Moves and turns objects in two ways. The simple components apply a small step in their update
 * callbacks, while the punch and path components run tweens whose completion callback starts the
 * next one, so each chain keeps itself going until it is killed or runs out of steps. Those
 * callbacks hold a Ref to their component and test it before use. The timeline part works by name:
 * a clip looks up its event in the EventTable of the bound object, and the resulting playable
 * raises that event.
 */
#include "game/presentation/menus/Movers.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ships/core/Ship.h"

namespace {

// Draws each axis on its own, so the vector can be longer than `strength`: at strength 5 it
// reaches about 8.7 when all three axes are at their limit.
engine::Vector3 RandomPunch(float strength) {
    return {engine::Random::Range(-strength, strength), engine::Random::Range(-strength, strength),
            engine::Random::Range(-strength, strength)};
}

}  // namespace

void Rotate::Update() {
    // Multiplying on the right applies the step in the object's own axes. `Direction` is a rate
    // per second: 90 on one axis with a 0.02 s frame turns it by 1.8.
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::Euler(Direction * engine::Time::deltaTime()));
}

void AxisRotator::Update() {
    transform()->Rotate(Axis * (engine::Time::deltaTime() * smooth));
}

void ObjectRotator::Update() {
    if (target) transform()->Rotate(speed);
}

void ObjectRotator::RemapReferences(const engine::CloneMap& map) {
    target = map.Remap(target);
}

void VelocityRotate::Update() {
    // The parents are searched once, on the first update, so a ship that becomes a parent later is
    // not picked up. Until then FixedUpdate finds no ship and does nothing.
    if (initialized) return;
    initialized = true;
    ship_ = GetComponentInParent<Ship>();
}

void VelocityRotate::FixedUpdate() {
    if (!ship_) return;
    // At speed 10 and a fixed step of 0.02 s this is 0.6 degrees about x; a negative speed turns
    // it the other way.
    dir = {engine::Time::fixedDeltaTime() * ship_->CurrentSpeed() * 3.0f, 0.0f, 0.0f};
    transform()->Rotate(dir);
}

void FaceCamera::Update() {
    if (engine::Camera* cam = engine::Camera::main()) {
        transform()->LookAt(cam->transform()->position());
    }
}

void LookRotation::Update() {
    if (engine::Camera* cam = engine::Camera::main()) {
        transform()->LookAt(cam->transform()->position(), engine::Vector3(0.0f, 1.0f, 0.0f));
    }
}

void FallowObject::LateUpdate() {
    // Looked up only while the reference is empty, so the main camera found first stays in use
    // even if another becomes the main one.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform* cam = camera->transform();
    transform()->SetPosition(cam->TransformPoint(Offset));
    if (CanRotate) {
        transform()->SetRotation(cam->rotation() * engine::Quaternion::Euler(RotationOffset));
    }
}

void FallowObject::RemapReferences(const engine::CloneMap& map) {
    camera = map.Remap(camera);
}

void RandomTransformMovement::Start() {
    engine::Ref<RandomTransformMovement> self(this);
    // Position and rotation draw separate delays, so the two chains normally start out of step.
    positionDelay_ = engine::tween::Tweens::DelayedCall(engine::Random::Range(0.0f, 5.0f), [self] {
        if (self) self->PunchPosition();
    });
    rotationDelay_ = engine::tween::Tweens::DelayedCall(engine::Random::Range(0.0f, 5.0f), [self] {
        if (self) self->PunchRotation();
    });
}

// A chain is either waiting in its delay or running a punch, so both handles of both chains are
// killed.
void RandomTransformMovement::OnDestroy() {
    positionDelay_.Kill();
    rotationDelay_.Kill();
    position_.Kill();
    rotation_.Kill();
}

void RandomTransformMovement::PunchPosition() {
    const engine::Vector3 punch = RandomPunch(PositionStrength);
    engine::Ref<RandomTransformMovement> self(this);
    // The duration grows with the size of the punch: (3, 0, 4) has length 5 and takes 10 s.
    // Completion draws a fresh punch, which makes the chain endless.
    position_ = engine::tween::PunchPosition(transform(), punch, 2.0f * punch.Magnitude(), 0, 1.0f)
                    .OnComplete([self] {
                        if (self) self->PunchPosition();
                    });
}

void RandomTransformMovement::PunchRotation() {
    const engine::Vector3 punch = RandomPunch(RotationStrength);
    engine::Ref<RandomTransformMovement> self(this);
    rotation_ = engine::tween::PunchRotation(transform(), punch, 2.0f * punch.Magnitude(), 0, 1.0f)
                    .OnComplete([self] {
                        if (self) self->PunchRotation();
                    });
}

void TweenPathRotation::Start() {
    path_ = GetComponent<engine::tween::PathAnimation>();
    if (!path_) return;
    path_->hasOnStepComplete = true;
    path_->OnStepComplete.Add(this, &TweenPathRotation::Resetloop);
    loop = path_->loops == -1;
    // A 12 s path with 4 entries gives steps of 3 s. The empty case is split off to avoid dividing
    // by zero.
    duration = ZRotations.empty() ? 0.0f : path_->duration / static_cast<float>(ZRotations.size());
    Animate();
}

void TweenPathRotation::OnDestroy() {
    test.Kill();
    if (path_) path_->OnStepComplete.RemoveAll(this);
}

void TweenPathRotation::Animate() {
    // The size is cast to int before subtracting; unsigned, an empty list would wrap to a huge
    // number. With 4 entries the indices 0, 1 and 2 are played and the chain stops at 3.
    if (currentIndex >= static_cast<int>(ZRotations.size()) - 1) return;
    engine::Ref<TweenPathRotation> self(this);
    test = engine::tween::Rotate(transform(), engine::Vector3(0.0f, 0.0f, ZRotations[currentIndex]),
                                 duration)
               .OnComplete([self] {
                   if (self) self->Animate();
               });
    // Without a database or with an index outside its curves, the step keeps the tween's default
    // ease.
    if (CurveDatabase && CurveIndex >= 0 &&
        CurveIndex < static_cast<int>(CurveDatabase->Curves.size())) {
        test.SetEase(CurveDatabase->Curves[CurveIndex].Acurve);
    }
    // Advanced once the step is set up, so the Animate call made on completion takes the next
    // entry.
    ++currentIndex;
}

void TweenPathRotation::Resetloop() {
    currentIndex = 0;
    // The unfinished step has to go before a new one starts; its completion would otherwise call
    // Animate as well and advance the index a second time.
    test.Kill();
    Animate();
}

engine::Event<>* EventTable::GetEvent(const std::string& key, bool addIfNotFound) {
    for (Entry& entry : m_Entries) {
        if (entry.m_Key == key) return entry.m_Event.get();
    }
    if (!addIfNotFound) return nullptr;
    // The event is held through a pointer, so its address stays valid when the vector grows and
    // moves its entries.
    m_Entries.push_back({key, std::make_shared<engine::Event<>>()});
    return m_Entries.back().m_Event.get();
}

int EventTable::IndexOf(const engine::Event<>* event) const {
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].m_Event.get() == event) return static_cast<int>(i);
    }
    return -1;
}

namespace TimelineExtension {

void EventPlayable::OnBehaviourPlay(float clipTime, bool playingNormally) {
    const float previous = lastCall;
    lastCall = clipTime;
    // From the initial 0 the first play raises the event. Going on from 0.5 to 1.2 does not, while
    // dropping from 1.8 to 0.1 does. The time is stored before this test, so preview calls update
    // it too.
    if ((previous <= 0.0f || previous > clipTime) && playingNormally && clipEvent) {
        clipEvent->Invoke();
    }
}

EventPlayable EventClip::CreatePlayable(const engine::GameObject* bound) const {
    EventPlayable playable;
    if (eventName.empty() || !bound) return playable;
    if (auto* table = bound->GetComponent<EventTable>()) {
        // Passing false keeps an unknown name from adding an entry to the table. The playable only
        // borrows the event, which the table's entry owns.
        playable.clipEvent = table->GetEvent(eventName, false);
    }
    return playable;
}

int EventTrack::CreateTrackMixer(int inputCount) {
    for (EventClip& clip : clips) clip.displayName = clip.eventName;
    return inputCount;
}

}  // namespace TimelineExtension

void OnCustomTriggerEnter::OnTriggerEnter(engine::Collider& other) {
    OnCustomTriggerEnterAction.Invoke(this, &other);
}
