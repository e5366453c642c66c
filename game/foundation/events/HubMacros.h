#pragma once

// Builds the members of a static event hub from its event table: a slot per event and its
// raiser. Parenthesised types may hold commas.
#define SALTREIGN_HUB_UNPAREN_(...) __VA_ARGS__
#define SALTREIGN_HUB_UNPAREN(x) SALTREIGN_HUB_UNPAREN_ x

#define SALTREIGN_HUB_EVENT(event, raiser, handler, params, args)  \
    static inline EventSlot<SALTREIGN_HUB_UNPAREN(handler)> event; \
    static void raiser params {                                    \
        event.Raise args;                                          \
    }

#define SALTREIGN_HUB_REQUEST(event, raiser, handler, result, fallback, params, args) \
    static inline EventSlot<SALTREIGN_HUB_UNPAREN(handler)> event;                    \
    static SALTREIGN_HUB_UNPAREN(result) raiser params {                              \
        return event.Request(static_cast<SALTREIGN_HUB_UNPAREN(result)>(fallback)     \
                                 SALTREIGN_HUB_COMMA_ARGS args);                      \
    }

#define SALTREIGN_HUB_CUSTOM(event, raiser, handler, params, args) \
    static inline EventSlot<SALTREIGN_HUB_UNPAREN(handler)> event; \
    static void raiser params;

// (a, b) -> , a, b   and   () -> nothing
#define SALTREIGN_HUB_COMMA_ARGS(...) __VA_OPT__(, ) __VA_ARGS__
