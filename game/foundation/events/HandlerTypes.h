#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

// The handler types of the game's event hubs and of many components' callback fields. Each is
// a multicast list of handlers with one fixed signature; a handler is an operation bound to an
// owner (an object and its member function, or a lambda under an owner key) or a free function.
// Two handlers are equal when they have the same owner and the same operation, so a handler
// built afresh for an unsubscribe removes the one built for the subscribe. A handler whose
// owner is a destroyed engine object is never called again.
//
//   GenericDelegate<float> onSpeed;
//   onSpeed.Add(this, &Sail::OnSpeed);
//   onSpeed.Invoke(0.5f);
//   onSpeed.Remove(this, &Sail::OnSpeed);

// No argument, no result.
using Event = engine::Event<>;

template <class T>
using GenericDelegate = engine::Event<T>;

template <class T, class Y>
using GenericDoubleDelegate = engine::Event<T, Y>;

template <class T, class Y, class Z>
using GenericTripleDelegate = engine::Event<T, Y, Z>;

template <class T, class X, class Y, class Z>
using GenericQuadrupleDelegate = engine::Event<T, X, Y, Z>;

template <class T, class W, class X, class Y, class Z>
using GenericQuantipleDelegate = engine::Event<T, W, X, Y, Z>;

// No argument, answers a T. Invoke gives the last handler's answer (std::nullopt when no
// handler ran).
template <class T>
using GenericReturn = engine::Delegate<T()>;

// ReturnDelegate<T> takes a T and answers a T; ReturnDelegate<T, Y> takes a Y and answers a T.
template <class T, class Y = T>
using ReturnDelegate = engine::Delegate<T(Y)>;
