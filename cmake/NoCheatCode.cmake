# Fails when the program holds any developer-cheat code: run on the built program of a build
# without SALTREIGN_CHEATS (the release build), so a cheat that slips into the game breaks it.
#   cmake -DBINARY=<program> -P NoCheatCode.cmake
if(NOT BINARY OR NOT EXISTS "${BINARY}")
  message(FATAL_ERROR "NoCheatCode: no program to check (${BINARY})")
endif()
find_program(NM_PROGRAM nm REQUIRED)
execute_process(COMMAND ${NM_PROGRAM} -C "${BINARY}" OUTPUT_VARIABLE symbols
                ERROR_VARIABLE nm_error RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "NoCheatCode: nm failed on ${BINARY}: ${nm_error}")
endif()
set(cheats "CheatMenu|GetLoodCheat|LevelUpCheatREMOVETHIS|KillAllEnemyShips|AddGemsCheat|CheatsAllowed|IAPTestMode")
# A plain search first: the match of whole lines below tries every position of the listing, which
# takes over a minute on a program's ten megabytes of symbols; only a program that holds a cheat
# needs the lines, for the message.
string(REGEX MATCH "(${cheats})" any "${symbols}")
if(any)
  string(REGEX MATCHALL "[^\n]*(${cheats})[^\n]*" found "${symbols}")
  list(LENGTH found count)
  list(GET found 0 first)
  message(FATAL_ERROR "NoCheatCode: ${BINARY} holds ${count} cheat symbols, e.g. ${first}")
endif()
message(STATUS "NoCheatCode: ${BINARY} holds no cheat code")
