#pragma once

#include "game/foundation/core/StaticMember.h"

// Builds the members of a static event hub from its event table: a slot per event, the
// registration that empties it again for the tests (engine/core/StaticState.h) and its raiser.
// Parenthesised types may hold commas.
#define SALTREIGN_HUB_UNPAREN_(...) __VA_ARGS__
#define SALTREIGN_HUB_UNPAREN(x) SALTREIGN_HUB_UNPAREN_ x

// A hub whose slots live in the class (inline): every unit that includes it builds and
// registers them, so a library may include the hub without linking any unit of it.
#define SALTREIGN_HUB_EVENT(event, raiser, handler, params, args) \
    SALTREIGN_HUB_SLOT(event, SALTREIGN_HUB_UNPAREN(handler))     \
    static void raiser params {                                   \
        event.Raise args;                                         \
    }

#define SALTREIGN_HUB_REQUEST(event, raiser, handler, result, fallback, params, args) \
    SALTREIGN_HUB_SLOT(event, SALTREIGN_HUB_UNPAREN(handler))                         \
    static SALTREIGN_HUB_UNPAREN(result) raiser params {                              \
        return event.Request(static_cast<SALTREIGN_HUB_UNPAREN(result)>(fallback)     \
                                 SALTREIGN_HUB_COMMA_ARGS args);                      \
    }

#define SALTREIGN_HUB_CUSTOM(event, raiser, handler, params, args) \
    SALTREIGN_HUB_SLOT(event, SALTREIGN_HUB_UNPAREN(handler))      \
    static void raiser params;

// A hub whose slots and raisers its own .cpp defines: the class declares them, and the .cpp
// expands the table once more with the SALTREIGN_HUB_DEFINED_ forms after defining
// SALTREIGN_HUB_OWNER as the hub's class. A unit that includes such a hub builds none of its
// slots and reads none of their handler lists, which makes a large hub far cheaper to include.
#define SALTREIGN_HUB_DECLARED_EVENT(event, raiser, handler, params, args) \
    static EventSlot<SALTREIGN_HUB_UNPAREN(handler)> event;                \
    static void raiser params;

#define SALTREIGN_HUB_DECLARED_REQUEST(event, raiser, handler, result, fallback, params, args) \
    static EventSlot<SALTREIGN_HUB_UNPAREN(handler)> event;                                    \
    static SALTREIGN_HUB_UNPAREN(result) raiser params;

#define SALTREIGN_HUB_DECLARED_CUSTOM SALTREIGN_HUB_DECLARED_EVENT

// The slot's definition and its registration, in the hub's .cpp.
#define SALTREIGN_HUB_DEFINED_SLOT(event, handler)                        \
    EventSlot<SALTREIGN_HUB_UNPAREN(handler)> SALTREIGN_HUB_OWNER::event; \
    SALTREIGN_RESET_STATIC_IN(Events, SALTREIGN_HUB_OWNER::event,         \
                              SALTREIGN_HUB_OWNER::event.Clear());

#define SALTREIGN_HUB_DEFINED_EVENT(event, raiser, handler, params, args) \
    SALTREIGN_HUB_DEFINED_SLOT(event, handler)                            \
    void SALTREIGN_HUB_OWNER::raiser params {                             \
        event.Raise args;                                                 \
    }

#define SALTREIGN_HUB_DEFINED_REQUEST(event, raiser, handler, result, fallback, params, args) \
    SALTREIGN_HUB_DEFINED_SLOT(event, handler)                                                \
    SALTREIGN_HUB_UNPAREN(result) SALTREIGN_HUB_OWNER::raiser params {                        \
        return event.Request(static_cast<SALTREIGN_HUB_UNPAREN(result)>(fallback)             \
                                 SALTREIGN_HUB_COMMA_ARGS args);                              \
    }

// A custom row's raiser is written out in the .cpp by hand.
#define SALTREIGN_HUB_DEFINED_CUSTOM(event, raiser, handler, params, args) \
    SALTREIGN_HUB_DEFINED_SLOT(event, handler)

// A slot registers with the other event hubs and listener lists, so it is empty again before
// the state that may listen is put back. Each unit that includes the hub runs it once.
#define SALTREIGN_HUB_SLOT_RESET(event) SALTREIGN_RESET_MEMBER_IN(Events, event, event.Clear());

// A hub's slot written out by hand, for a hub whose raisers do more than raise: the slot of the
// handler type and its registration, in the class.
//
//   SALTREIGN_HUB_SLOT(OnMatchFound, GenericDelegate<std::shared_ptr<NetworkPlayer>>)
#define SALTREIGN_HUB_SLOT(event, ...)          \
    static inline EventSlot<__VA_ARGS__> event; \
    SALTREIGN_HUB_SLOT_RESET(event)

// (a, b) -> , a, b   and   () -> nothing
#define SALTREIGN_HUB_COMMA_ARGS(...) __VA_OPT__(, ) __VA_ARGS__
