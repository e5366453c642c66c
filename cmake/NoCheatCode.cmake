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
string(REGEX MATCHALL
       "[^\n]*(CheatMenu|GetLoodCheat|LevelUpCheatREMOVETHIS|KillAllEnemyShips|AddGemsCheat|CheatsAllowed|IAPTestMode)[^\n]*"
       found "${symbols}")
if(found)
  list(LENGTH found count)
  list(GET found 0 first)
  message(FATAL_ERROR "NoCheatCode: ${BINARY} holds ${count} cheat symbols, e.g. ${first}")
endif()
message(STATUS "NoCheatCode: ${BINARY} holds no cheat code")
